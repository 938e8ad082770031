// The RTA graph's drawing rules: bar geometry per graph width, bar heights, the loudest band, the bar colour, the
// piano keys under the bars, which tap a page asks for, and which message the graph shows.
#pragma once

#include <cstdint>

namespace graphs
{
/** Bands of the console's analyser; the last one (119) is never drawn. */
constexpr int rtaBandCount = 120;
constexpr int rtaDrawnBands = 119;
/** The display value of a full-height bar. */
constexpr int rtaFullScale = 4096;

/** Geometry of the bars at one graph width: band i fills ((i + 1) m + offset, H - h, barWidth, h). */
struct RtaBarGeometry
{
    int pitch = 0;
    int barWidth = 0;
    int offset = 0;
    bool valid() const { return pitch > 0; }
};

/** The bar geometry for widths 360, 600, 840 and 960; any other width draws nothing (invalid geometry). */
RtaBarGeometry rtaBarGeometry(int width);

/** A bar's height for a display value 0..4096: (int)(value x (height x 1/4096)) in single precision. */
int rtaBarHeight(int displayValue, int height);

/**
    The loudest drawn band: the first band whose height is strictly above every earlier one and above height / 4;
    -1 when no band rises above a quarter of the height.
*/
int rtaPeakBand(const int16_t* displayValues, int height);

/** The bars' colour (ARGB, opaque) and alpha 0..255. */
struct RtaColour
{
    uint32_t argb = 0;
    int alpha = 0;
};

/** Colour of the bars: a fixed RGB (0 or more) with its alpha, else from the colour preference (-1: none). */
RtaColour rtaColour(int fixedRgb, int fixedAlpha, int colourIndex);

/** Kinds of key in the 12-step pattern of band j: step (j + 4) mod 12. */
bool rtaBlackKey(int band);

/** A key rectangle of the keyboard strip. */
struct RtaKey
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/**
    The rectangles of band j's key on a graph of width 840 or 600 (none at other widths): up to two, written to
    keys; returns how many. overlay (display modes OVL/3 and OVL) puts the 840 keyboard at the bottom.
*/
int rtaKeyRects(int width, int height, int band, bool overlay, RtaKey keys[2]);

/** The console's RTA taps, in the order of the tap lists. */
enum RtaTap : int
{
    rtaTapIn = 0,
    rtaTapPost,
    rtaTapFilter,
    rtaTapPreEq,
    rtaTapPostEq,
    rtaTapPreFader,
    rtaTapGateKey,
    rtaTapDynKey,
    rtaTapDynCrossover,
    rtaTapPreTap,
    rtaTapSolo,
    rtaTapMonitorPhones,
    rtaTapMonitorSpeakers,
    rtaTapFxIn,
    rtaTapFxOut
};

/** What a page wants of the RTA. */
struct RtaPageTap
{
    enum Kind
    {
        /** The page shows no RTA: the wanted tap stays as it was and nothing is written. */
        unchanged,
        /** The tap below; the tap listener follows the tap preference named by preference. */
        fixedTap,
        /** An insert page: the insert-source step decides. */
        insert
    } kind = unchanged;
    int tap = 0;
    enum Preference
    {
        noPreference,
        channelEqTap,
        channelFilterTap
    } preference = noPreference;
};

/** The tap for a page, given the channel EQ and filter tap preferences (true: POST) and the monitor selector. */
RtaPageTap rtaTapForPage(int page, bool eqTapPost, bool filterTapPost, bool speakers);

/** Effects models whose pages show an RTA of the unit's input. */
bool rtaFxModel(int modelId);

/** The message the graph shows over its bars. */
enum class RtaMessage
{
    none,
    /** "RTA in use! Check mixer settings." */
    checkMixer,
    /** "RTA in use! Select INSERTED channel." */
    selectInserted,
    /** "RTA in use on another window!" */
    anotherWindow
};

/** The text of a message (empty for none). */
const char* rtaMessageText(RtaMessage message);

/** The RTA configuration as the message test reads it: step indices of the requested and the active settings. */
struct RtaConfigState
{
    int requestedSource = 0;
    int activeSource = 0;
    int requestedTap = 0;
    int activeTap = 0;
    int requestedDecay = 0;
    int activeDecay = 0;
};

/**
    The message: the console runs something other than what was requested, or what was requested is not what this
    graph wants (an effects page whose unit is not inserted on the selected strip asks for that strip).
*/
RtaMessage rtaMessage(const RtaConfigState& config, int wantedSource, int wantedTap, bool fxPage,
                      bool selectedStripIsInserted);
} // namespace graphs
