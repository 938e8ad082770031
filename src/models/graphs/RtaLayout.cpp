// The RTA graph's drawing rules: bars, colour, keyboard, taps by page and messages.
#include "models/graphs/RtaLayout.h"

#include <algorithm>

namespace graphs
{
namespace
{
// Works out what the RTA graph draws from its arguments and constant tables alone, keeping no
// state between calls. Bar geometry is looked up by graph width, and the peak search reuses
// rtaBarHeight so that it judges bars by their drawn pixels. rtaKeyRects checks the band, then
// hands over to the keyboard routine for the width; those routines and rtaBlackKey share keyStep,
// so key shapes and key kinds agree. rtaTapForPage gives the tap a page wants, which can then be
// held against the console's configuration in rtaMessage.
struct WidthGeometry
{
    int width;
    RtaBarGeometry geometry;
};

// Pitch, bar width, offset. At width 840 band 0 starts at 7 - 2 = 5 and at width 600 at 5 - 2 = 3,
// the same left edges the keyboard routines use, so a change here must be matched there.
constexpr WidthGeometry barTable[] = {
    {360, {3, 2, -1}},
    {600, {5, 4, -2}},
    {840, {7, 6, -2}},
    {960, {8, 7, -3}},
};

constexpr uint32_t coloursByGroup[] = {0xffff7a7a, 0xffe0a040, 0xff4a90e2};
// Three colours with three alpha steps each.
constexpr int colourPreferenceCount = 9;

int keyStep(int band)
{
    // Band 0 falls on step 4, and band 8 is the first on step 0.
    return (band + 4) % 12;
}

int keys840(int height, int band, bool overlay, RtaKey keys[2])
{
    const int top = overlay ? height - 14 : 0;
    const int x = 5 + 7 * band;
    // Step 4 would normally reach 3 pixels to the left, but no band lies there, so the first key
    // is a plain rectangle.
    if (band == 0)
    {
        keys[0] = {5, top, 6, 14};
        return 1;
    }
    // Band 118 is on step 2, which normally widens to both sides; as the last one drawn it only
    // reaches left.
    if (band == rtaDrawnBands - 1)
    {
        keys[0] = {831, top, 6, 14};
        keys[1] = {828, top + 8, 3, 6};
        return 2;
    }
    // White keys widen at their lower part into the room beside the shorter black keys: steps 0
    // and 5 to the right, 4 and 11 to the left, 2, 7 and 9 both ways. Band 8 (step 0) has x = 61,
    // so its extension covers 67 to 70.
    switch (keyStep(band))
    {
        case 0:
        case 5:
            keys[0] = {x, top, 6, 14};
            keys[1] = {x + 6, top + 8, 4, 6};
            return 2;
        case 4:
            keys[0] = {x, top, 6, 14};
            keys[1] = {x - 3, top + 8, 3, 6};
            return 2;
        case 11:
            keys[0] = {x, top, 6, 14};
            keys[1] = {x - 4, top + 8, 4, 6};
            return 2;
        case 2:
        case 7:
            keys[0] = {x - 3, top + 8, 13, 6};
            keys[1] = {x, top, 6, 8};
            return 2;
        case 9:
            keys[0] = {x - 3, top + 8, 12, 6};
            keys[1] = {x, top, 6, 8};
            return 2;
        // Black keys: one rectangle, half the strip's height.
        default:
            keys[0] = {x, top, 6, 7};
            return 1;
    }
}

int keys600(int height, int band, RtaKey keys[2])
{
    const int x = 3 + 5 * band;
    if (band == 0)
    {
        keys[0] = {3, height - 8, 4, 8};
        return 1;
    }
    // Same edge rule as at width 840: the last key widens only to the left.
    if (band == rtaDrawnBands - 1)
    {
        keys[0] = {593, height - 8, 4, 4};
        keys[1] = {590, height - 4, 7, 4};
        return 2;
    }
    switch (keyStep(band))
    {
        case 0:
        case 5:
            keys[0] = {x, height - 8, 4, 4};
            keys[1] = {x, height - 4, 6, 4};
            return 2;
        case 4:
        case 11:
            keys[0] = {x, height - 8, 4, 4};
            keys[1] = {x - 3, height - 4, 7, 4};
            return 2;
        case 2:
        case 7:
        case 9:
            keys[0] = {x - 3, height - 4, 9, 4};
            keys[1] = {x, height - 8, 4, 4};
            return 2;
        // Black keys stop at 3 pixels, leaving a row free above the widened white parts that start
        // at height - 4.
        default:
            keys[0] = {x, height - 8, 4, 3};
            return 1;
    }
}
} // namespace

RtaBarGeometry rtaBarGeometry(int width)
{
    for (const auto& row : barTable)
        if (row.width == width)
            return row.geometry;
    return {};
}

int rtaBarHeight(int displayValue, int height)
{
    // Truncates, so only a full-scale value fills the graph: at height 200, 2048 gives 100 and
    // 4095 gives 199.
    return (int) ((float) displayValue * ((float) height * (1.0f / (float) rtaFullScale)));
}

int rtaPeakBand(const int16_t* displayValues, int height)
{
    int peak = -1;
    // Starting from a quarter of the height makes quiet signals report no peak: at height 200 a
    // bar needs at least 51 pixels.
    int highest = height / 4;
    for (int i = 0; i < rtaDrawnBands; ++i)
    {
        const int h = rtaBarHeight(displayValues[i], height);
        // The strict comparison keeps the lowest band among bars of equal pixel height, even if a
        // later one has a slightly larger value.
        if (h > highest)
        {
            highest = h;
            peak = i;
        }
    }
    return peak;
}

RtaColour rtaColour(int fixedRgb, int fixedAlpha, int colourIndex)
{
    // 0 counts as a fixed colour (black), so only a negative value selects the preference.
    if (fixedRgb >= 0)
        return {0xff000000u | (uint32_t) fixedRgb, std::clamp(fixedAlpha, 0, 255)};
    if (colourIndex < 0)
        return {coloursByGroup[0], 64};
    const int c = std::min(colourIndex, colourPreferenceCount - 1);
    // Index 5 gives the second colour with alpha 2 x 64 + 64 = 192; indexes above 8 are held at 8,
    // the third colour at 192.
    return {coloursByGroup[c / 3], (c % 3) * 64 + 64};
}

bool rtaBlackKey(int band)
{
    switch (keyStep(band))
    {
        case 1:
        case 3:
        case 6:
        case 8:
        case 10:
            return true;
        default:
            return false;
    }
}

int rtaKeyRects(int width, int height, int band, bool overlay, RtaKey keys[2])
{
    // Bands outside the drawn range leave keys untouched; otherwise the caller's array must have
    // room for two rectangles.
    if (band < 0 || band >= rtaDrawnBands)
        return 0;
    if (width == 840)
        return keys840(height, band, overlay, keys);
    if (width == 600)
        return keys600(height, band, keys);
    return 0;
}

RtaPageTap rtaTapForPage(int page, bool eqTapPost, bool filterTapPost, bool speakers)
{
    switch (page)
    {
        case 4:
            return {RtaPageTap::fixedTap, eqTapPost ? rtaTapPostEq : rtaTapPreEq, RtaPageTap::channelEqTap};
        case 5:
        case 6:
            // Callers must test kind before using tap: the 0 here does not ask for rtaTapIn.
            return {RtaPageTap::insert, 0, RtaPageTap::noPreference};
        case 9:
            return {RtaPageTap::fixedTap, rtaTapGateKey, RtaPageTap::noPreference};
        case 10:
            return {RtaPageTap::fixedTap, rtaTapDynKey, RtaPageTap::noPreference};
        case 11:
            return {RtaPageTap::fixedTap, rtaTapDynCrossover, RtaPageTap::noPreference};
        case 12:
            return {RtaPageTap::fixedTap, rtaTapPreTap, RtaPageTap::noPreference};
        case 13:
            return {RtaPageTap::fixedTap, filterTapPost ? rtaTapFilter : rtaTapIn, RtaPageTap::channelFilterTap};
        case 23:
            return {RtaPageTap::fixedTap, speakers ? rtaTapMonitorSpeakers : rtaTapMonitorPhones,
                    RtaPageTap::noPreference};
        default:
            // The default result has kind unchanged, so pages not listed leave the wanted tap
            // alone.
            return {};
    }
}

bool rtaFxModel(int modelId)
{
    // The graphic equaliser and the combinator.
    return modelId == 37 || modelId == 47;
}

const char* rtaMessageText(RtaMessage message)
{
    switch (message)
    {
        case RtaMessage::checkMixer:
            return "RTA in use! Check mixer settings.";
        case RtaMessage::selectInserted:
            return "RTA in use! Select INSERTED channel.";
        case RtaMessage::anotherWindow:
            return "RTA in use on another window!";
        default:
            return "";
    }
}

RtaMessage rtaMessage(const RtaConfigState& config, int wantedSource, int wantedTap, bool fxPage,
                      bool selectedStripIsInserted)
{
    // Tested first, so a request the console has not taken up outranks a mismatch with this graph.
    // Decay matters only here.
    if (config.requestedSource != config.activeSource || config.requestedTap != config.activeTap ||
        config.requestedDecay != config.activeDecay)
        return RtaMessage::checkMixer;
    // Requested and active settings are equal by now, so it makes no difference that the source is
    // read from one and the tap from the other.
    if (config.requestedSource != wantedSource || config.activeTap != wantedTap)
        return fxPage && !selectedStripIsInserted ? RtaMessage::selectInserted : RtaMessage::anotherWindow;
    return RtaMessage::none;
}
} // namespace graphs
