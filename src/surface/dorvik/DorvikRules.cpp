// What a Dorvik surface shows, as plain rules.
#include "surface/dorvik/DorvikRules.h"

#include "ce/MainFader.h"
#include "console/ConsoleLayout.h"
#include "surface/dorvik/DorvikMessages.h"

#include <algorithm>
#include <cstdio>

namespace sfc::dorvik
{
namespace
{
// Turns mixer settings and readings into what a surface shows: channel numbers, short texts, ring
// and meter levels and LED velocities. The functions hold no state and work from their arguments
// and the constant tables here. Channels travel as one number, strips first and DCAs from dcaBase,
// with noChannel for nothing. Out-of-range input mostly ends in a clamp or a neutral result, so
// callers can pass raw parameter steps.
constexpr int editorLayerCount = 11;

// One row of the meter table: a level under "below" that no earlier row caught gets "level". The
// rows must stay in rising order, because meterLevel stops at the first match.
struct MeterStep
{
    int below;
    int level;
};
// Levels in 1/256 dB: -60, -48, -36, -24, -18, -12, -6 and -0.2 dB.
constexpr MeterStep meterSteps[] = {{-15360, 0}, {-12288, 2}, {-9216, 4},  {-6144, 6},
                                    {-4608, 8},  {-3072, 10}, {-1536, 11}, {-51, 12}};
constexpr int meterFull = 14;

constexpr const char* modeTexts[] = {" GAIN ", " TRIM ", "  PAN ", "  CC ", "  EQ ", "  -- "};
constexpr const char* modeNames[] = {"GN ", "TR ", "PAN", "CC ", "EQ ", "-- "};
constexpr const char* layerNames[] = {"CC1", "CC2", "CC3", "CC4", "CC5", "CC6", "CC7", "CC8",
                                      "CC9", "C10", "C11", "C12", "C13", "C14", "C15", "C16"};
constexpr int firstNumberedLayerStep = 6;
constexpr const char* recorderNames[] = {"USB", "SD1", "SD2"};

std::string twoDigits(int64_t value)
{
    const int v = (int) (value % 100);
    return {(char) ('0' + v / 10), (char) ('0' + v % 10)};
}

// Hours as two characters, the tens blank below 10.
std::string hourField(int64_t hours)
{
    const int h = (int) (hours % 100);
    return h < 10 ? " " + std::to_string(h) : std::to_string(h);
}
} // namespace

int slotOfStrip(int strip, int bankOffset, bool secondSurfaceInUse, int faderOffset, int surfaceIndex)
{
    int pos = strip + bankOffset;
    // The offset preference names a surface counting from 1: with offset 2, surface 1 is shifted.
    // Its strip 3 at bank offset 8 then shows slot 3 + 8 + 8 = 19.
    if (secondSurfaceInUse && faderOffset == surfaceIndex + 1)
        pos += 8;
    return pos >= 0 && pos < slotsPerLayer ? pos : noChannel;
}

int shownLayer(int layerPreference, int editorLayer)
{
    const int layer = layerPreference > 0 ? layerPreference - 1 : editorLayer;
    return std::clamp(layer, 0, editorLayerCount - 1);
}

int channelOfSlot(int type, int index)
{
    switch (type)
    {
        case ce::faderChannel:
            return index >= 1 && index <= console::strips::inputs.count ? console::strips::inputs.first + index - 1
                                                                        : noChannel;
        case ce::faderBus:
            return index >= 1 && index <= console::destinations::count ? console::destinations::toStrip(index - 1)
                                                                       : noChannel;
        case ce::faderDca:
            return index >= 1 && index <= console::dcaCount ? dcaBase + index - 1 : noChannel;
        default:
            return noChannel;
    }
}

bool isValidFxSlot(int unit, int parameter)
{
    // The upper bound on the parameter is inclusive because 0 is the mix and the real parameters
    // count from 1.
    return unit >= 0 && unit < console::fxUnitCount && parameter >= 0 && parameter <= console::fxParameterCount;
}

bool isValidSendSource(int source)
{
    return source >= 0 && source <= console::strips::count;
}

int bankStep(bool midiEnabled, bool secondSurfaceInUse, bool linked, int connectedCount, int faderOffset)
{
    return midiEnabled && secondSurfaceInUse && linked && connectedCount == 2 && faderOffset != 0 ? 16 : 8;
}

std::string sendLabel(const std::string& sourceName, int destination)
{
    const char* letter;
    int number;
    if (console::destinations::buses.contains(destination))
        letter = "B", number = console::destinations::buses.offsetOf(destination) + 1;
    else if (console::destinations::mains.contains(destination))
        letter = "M", number = console::destinations::mains.offsetOf(destination) + 1;
    else if (console::destinations::matrices.contains(destination))
        letter = "MX", number = console::destinations::matrices.offsetOf(destination) + 1;
    else
        return {};

    // The format is picked by name length, so a one-digit bus or main fills seven characters: "A >
    // B1 ", "AB> B1 ", "ABC>B1 ". A longer destination pushes the trailing blank to an eighth
    // place, which the final cut removes, as in "ABC>B12".
    static constexpr const char* formats[] = {"%s > %s%d ", "%s> %s%d ", "%s>%s%d "};
    const size_t length = sourceName.size();
    if (length < 1 || length > 3)
        return {};
    char text[16];
    std::snprintf(text, sizeof text, formats[length - 1], sourceName.c_str(), letter, number);
    return std::string(text).substr(0, 7);
}

int ringPosition(int index, int steps)
{
    if (steps <= 0)
        return 0;
    // Splits the steps into eleven equal bands counted from 1. Index 50 of 101 steps gives 550 /
    // 101 = 5, so position 6; the last index, 100, gives position 11.
    return (index * 11 / steps + 1) & 15;
}

int panRingPosition(int index, float value)
{
    // The divisor expects a pan of 201 steps. Indices 92 to 109 fall in band 5, where the sign of
    // the value decides, so only an exact zero lights position 6. Index 91 gives band 4 and
    // position 5, index 110 band 6 and position 7, which join up with the signed results.
    const int band = index * 11 / 201;
    if (band != 5)
        return band + 1;
    return value > 0.0f ? 7 : value < 0.0f ? 5 : 6;
}

int meterLevel(int levelDb256)
{
    // The comparison is strict, so a level equal to a threshold belongs to the next row: -15360
    // gives 2, and -51 passes the whole table and reads as full.
    for (const MeterStep& step : meterSteps)
        if (levelDb256 < step.below)
            return step.level;
    return meterFull;
}

std::string sdTimeField(int64_t milliseconds)
{
    const int64_t t = std::max<int64_t>(milliseconds, 0);
    // A negative time counts as zero, which keeps twoDigits away from negative remainders. 3723450
    // ms becomes " 1020345 ": 1 h, 02 min, 03 s, 45 hundredths. Hours wrap at 100.
    return hourField(t / 3600000) + twoDigits(t / 60000 % 60) + twoDigits(t / 1000 % 60) + twoDigits(t / 10 % 100) +
           " ";
}

std::string usbTimeField(int64_t seconds)
{
    const int64_t t = std::max<int64_t>(seconds, 0);
    return hourField(t / 3600) + twoDigits(t / 60 % 60) + twoDigits(t % 60) + "   ";
}

std::string recorderNumberField(int number)
{
    char text[8];
    // Three characters come out either way: 7 gives "07 ", 1234 wraps to "234", and a negative
    // number gives "00 ".
    if (number >= 100)
        std::snprintf(text, sizeof text, "%03d", number % 1000);
    else
        std::snprintf(text, sizeof text, "%02d ", std::max(number, 0));
    return text;
}

const char* modeText(int mode)
{
    return modeTexts[mode >= 0 && mode < (int) std::size(modeTexts) ? mode : (int) std::size(modeTexts) - 1];
}

const char* modeName(int mode)
{
    return modeNames[mode >= 0 && mode < (int) std::size(modeNames) ? mode : (int) std::size(modeNames) - 1];
}

const char* customLayerName(int layerStepIndex)
{
    // Step 6 is the first numbered layer: it gives entry 0, "CC1", and step 21 gives entry 15,
    // "C16".
    const int k = layerStepIndex - firstNumberedLayerStep;
    return k >= 0 && k < (int) std::size(layerNames) ? layerNames[k] : modeNames[modeCustom];
}

const char* recorderName(int recorder)
{
    return recorder >= 0 && recorder < (int) std::size(recorderNames) ? recorderNames[recorder] : modeNames[5];
}

const char* assignmentName(const AssignmentField& field)
{
    if (field.sendsOnFader)
        return "SOF";
    if (field.modeNameShown)
        return field.mode == modeCustom ? customLayerName(field.layerStepIndex) : modeName(field.mode);
    if (field.recorderNameShown)
        return recorderName(field.recorder);
    return nullptr;
}

int masterFaderChannel(int selection)
{
    if (selection < 0 || selection > ce::lastMainFaderEntry)
        return noChannel;
    const ce::MainFaderTarget target = ce::mainFaderTarget(selection);
    return target.dca ? dcaBase + target.index : target.index;
}

std::array<int, modeNoteCount> modeLeds(int mode, bool sendsOnFader)
{
    std::array<int, modeNoteCount> leds{};
    if (sendsOnFader)
        return leds;
    if (mode >= 0 && mode < modeNoteCount - 1)
        leds[(size_t) mode] = ledOn;
    // The custom-control mode lights two LEDs: its own key, set above, and the layer key in the
    // last element.
    if (mode == modeCustom)
        leds[modeNoteCount - 1] = ledOn;
    return leds;
}
} // namespace sfc::dorvik
