// The channel icons beside strip, source and group names: 125 one-colour pictures in 7 categories, drawn at 32, 48
// or 64 pixels, and the pictures of the icon categories and of the routing groups.
#pragma once

#include "resources/ChannelIconPictures.h"

#include <juce_graphics/juce_graphics.h>

/*
    Who calls whom: strips, selectors and pop-ups call these on the message thread while they paint. Each call asks
    the image catalogue for the picture it needs; the catalogue draws a picture strip once and keeps it, so later
    calls only copy one cell.
*/

namespace strips
{
/** Icons per category 0..6. */
constexpr int iconCategoryCount = resources::iconCategoryCount;
/** The number of icons of category 0..6; 0 for any other category. */
int iconCategorySize(int category);

/**
    Where icon number n (category n / 100, picture n mod 100) lies, after normalisation: the low 16 bits as a signed
    value; outside -99..699 icon 0; a picture beyond its category's size the category's first picture.
*/
struct IconCell
{
    int category = 0;
    int index = 0;
};
IconCell normaliseIcon(int iconNumber);

/**
    Draw icon iconNumber as a 32 x 32, 48 x 48 or 64 x 64 picture at (x, y): the picture's shape filled with colour
    and nothing else (its alpha times the colour's), so an icon always comes out in one flat colour, translucent
    when the colour is. Icon 0 is empty.
*/
void drawChannelIcon(juce::Graphics& g, int x, int y, int iconNumber, juce::Colour colour);
void drawChannelIconLarge(juce::Graphics& g, int x, int y, int iconNumber, juce::Colour colour);
void drawChannelIcon64(juce::Graphics& g, int x, int y, int iconNumber, juce::Colour colour);

/** The 32, 48 and 64 pixel picture strips of the catalogue, one per category: cell k of strip c is icon c*100 + k. */
inline constexpr const char* iconStrips32[iconCategoryCount] = {
    "_32px_chnicons_white_00LAX16Y16H32_png", "_32px_chnicons_white_01LAX16Y16H32_png",
    "_32px_chnicons_white_02LAX16Y16H32_png", "_32px_chnicons_white_03LAX16Y16H32_png",
    "_32px_chnicons_white_04LAX16Y16H32_png", "_32px_chnicons_white_05LAX16Y16H32_png",
    "_32px_chnicons_white_06LAX16Y16H32_png"};
inline constexpr const char* iconStrips48[iconCategoryCount] = {
    "_48px_chnicons_white_00LAX24Y24H48_png", "_48px_chnicons_white_01LAX24Y24H48_png",
    "_48px_chnicons_white_02LAX24Y24H48_png", "_48px_chnicons_white_03LAX24Y24H48_png",
    "_48px_chnicons_white_04LAX24Y24H48_png", "_48px_chnicons_white_05LAX24Y24H48_png",
    "_48px_chnicons_white_06LAX24Y24H48_png"};
inline constexpr const char* iconStrips64[iconCategoryCount] = {
    "_64px_chnicons_white_00LAX32Y32H64_png", "_64px_chnicons_white_01LAX32Y32H64_png",
    "_64px_chnicons_white_02LAX32Y32H64_png", "_64px_chnicons_white_03LAX32Y32H64_png",
    "_64px_chnicons_white_04LAX32Y32H64_png", "_64px_chnicons_white_05LAX32Y32H64_png",
    "_64px_chnicons_white_06LAX32Y32H64_png"};

/** The 48 x 48 pictures of the categories (the icon selector's category keys). */
inline constexpr const char* iconCategoryPictures[iconCategoryCount] = {
    "_48px_group_00LAX24Y24_png", "_48px_group_01LAX24Y24_png", "_48px_group_02LAX24Y24_png",
    "_48px_group_03LAX24Y24_png", "_48px_group_04LAX24Y24_png", "_48px_group_05LAX24Y24_png",
    "_48px_group_06LAX24Y24_png"};

/** Number of routing groups with a picture; a source or output list's group number minus 1 indexes them. */
constexpr int routingGroupCount = 18;

/** The pictures of the source groups "LOCAL IN" .. "MONITOR". */
inline constexpr const char* sourceGroupPictures[routingGroupCount] = {
    "grp_xlrinX24Y28LA_png",      "grp_auxinX25Y25LA_png",    "grp_ethcon_aX24Y28LA_png", "grp_ethcon_bX24Y28LA_png",
    "grp_ethcon_cX24Y28LA_png",   "grp_txX24Y28LA_png",       "grp_usbX25Y24LA_png",      "grp_cardX24Y24LA_png",
    "grp_aoipX25Y25LA_png",       "grp_recorderX25Y25LA_png", "grp_aesinX24Y28LA_png",    "grp_usersignalX25Y25LA_png",
    "grp_oscillatorX24Y28LA_png", "channel_busX25Y25LA_png",  "channel_mainX25Y25LA_png", "channel_matrixX25Y25LA_png",
    "grp_externalfxX25Y25LA_png", "monitorX25Y25LA_png"};

/** The pictures of the output groups: those of the sources but "LOCAL OUT" and "AES/EBU OUT". */
inline constexpr const char* outputGroupPictures[routingGroupCount] = {
    "grp_xlroutX24Y28LA_png",     "grp_auxinX25Y25LA_png",    "grp_ethcon_aX24Y28LA_png", "grp_ethcon_bX24Y28LA_png",
    "grp_ethcon_cX24Y28LA_png",   "grp_txX24Y28LA_png",       "grp_usbX25Y24LA_png",      "grp_cardX24Y24LA_png",
    "grp_aoipX25Y25LA_png",       "grp_recorderX25Y25LA_png", "grp_aesoutX24Y28LA_png",   "grp_usersignalX25Y25LA_png",
    "grp_oscillatorX24Y28LA_png", "channel_busX25Y25LA_png",  "channel_mainX25Y25LA_png", "channel_matrixX25Y25LA_png",
    "grp_externalfxX25Y25LA_png", "monitorX25Y25LA_png"};

/** The direct-source selector's strip kinds: channel, aux, bus, main, matrix. */
inline constexpr const char* dirSourceGroupPictures[] = {"channel_normX25Y25LA_png", "channel_auxX25Y25LA_png",
                                                         "channel_busX25Y25LA_png", "channel_mainX25Y25LA_png",
                                                         "channel_matrixX25Y25LA_png"};

/** The direct-source selector's other list: channel, aux, AES/EBU input, monitor. */
inline constexpr const char* dirInputGroupPictures[] = {"channel_normX25Y25LA_png", "channel_auxX25Y25LA_png",
                                                        "grp_aesinX24Y28LA_png", "monitorX25Y25LA_png"};

/** The pictures of the tables above by index; an empty (null) image outside them, which draws nothing. */
juce::Image iconCategoryImage(int category);
juce::Image sourceGroupImage(int index);
juce::Image outputGroupImage(int index);
juce::Image dirSourceGroupImage(int index);
juce::Image dirInputGroupImage(int index);
} // namespace strips
