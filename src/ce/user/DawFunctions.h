// The DAW functions that user-control buttons offer: names, display texts, and the Mackie note and HUI switch of each.
#pragma once

#include <array>

namespace ce
{
constexpr int dawFunctionCount = 118;
/** Functions 112..117 select what the strip buttons do (fader touch, V-pot, record ready, auto, V-select, insert). */
constexpr int firstSelectFunction = 112;
/** The DAW engine's button lights: Mackie notes 40..115, HUI zones 8..28. */
constexpr int dawButtonLightCount = 168;

/** The HUI switch of a function as it is stored: port × 100 + zone. */
constexpr int huiCode(int zone, int port)
{
    return port * 100 + zone;
}

/** One DAW function. A select function carries marker values that only make it available, and is never sent. */
struct DawFunction
{
    const char* shortName;
    const char* longName;
    /** The text "$fname" shows after "|DAW ". */
    const char* display;
    /** 0 when the Mackie emulation has no such button; 128..130 mark the select functions 112..114. */
    int mackieNote;
    /** port × 100 + zone; 0 when the HUI emulation has no such button; 1000..1005 mark the select functions. */
    int huiCode;

    bool hasMackieNote() const { return mackieNote > 0; }
    bool hasHuiCode() const { return huiCode > 0; }
    /** zone·8 + port: the switch number the HUI messages carry. */
    int huiSwitch() const { return (huiCode % 100) * 8 + huiCode / 100; }
};

/** Function 0..117, or null. */
const DawFunction* getDawFunction(int function);

/** The short names, then the long names: the items of the DAW button assignment parameter. */
extern const std::array<const char*, 2 * dawFunctionCount> dawFunctionNames;

/**
    The button light that shows a function below 112: Mackie note − 40, or HUI zone·8 + port − 64; -1 when the
    emulation has no such button or the number falls outside the 168 lights.
*/
int getDawButtonLight(int function, bool hui);
} // namespace ce
