// The OVETA CHANNEL effects page.
#include "pages/fx/FxOvetaChannel.h"

#include "models/graphs/ChannelStripMeters.h"

namespace
{
using namespace dynpages;
using fxstrip::labelAbove;
using fxstrip::noLabel;
namespace sm = graphs::stripmeters;
namespace dm = graphs::dynmeters;

constexpr const char* yellowLed = "BrisaLED1_2X12Y12H24_png";
constexpr const char* redLed = "KelmLED1_2X12Y12H24_png";
constexpr const char* dynSwitch = "OvetaSwitch2_2X24Y44H48_png";
constexpr const char* stepKnob6 = "OvetaKnob5_6X36Y36H72_png";

// The three knob helpers differ mainly in cell size: 148 x 148 for the gate, 108 x 108 for the
// equaliser and 128 x 128 for the dynamics. They fix what their section's knobs have in common, so
// a row names just its strip, its place and its parameter.
constexpr WidgetRow gateKnob(const char* strip, int x, int y, int par)
{
    return knob(148, 148, strip, 65, labelAbove, x, y, par);
}
constexpr WidgetRow eqKnob(const char* strip, int x, int y, int par)
{
    return knob(108, 108, strip, 65, noLabel, x, y, par);
}
// Takes the frame count and label mode as arguments because this section mixes 65-frame knobs with
// stepped ones of 5, 6 and 7 frames.
constexpr WidgetRow dynKnob(const char* strip, int frames, int labelMode, int x, int y, int par)
{
    return knob(128, 128, strip, frames, labelMode, x, y, par);
}
constexpr WidgetRow wideSwitch(const char* strip, int x, int y, int par)
{
    return toggle(88, 64, strip, flagOff, clickable, x, y, par);
}
/** The 64 x 64 switches: the equaliser's are inverted, the dynamics' are not. */
constexpr WidgetRow squareSwitch(const char* strip, bool inverted, int x, int y, int par)
{
    return toggle(64, 64, strip, inverted, clickable, x, y, par);
}
// Shows a parameter without taking clicks, so it can sit beside the switch that edits the same
// one.
constexpr WidgetRow led(const char* strip, int x, int y, int par)
{
    return toggle(24, 24, strip, flagOn, lampOnly, x, y, par);
}

// Parameters 4, 5 and 6 each appear twice, once as a switch and once as the lamp to its right, so
// the lamp follows its switch through the parameter and needs no code of its own. The three
// section tables together cover unit parameters 0 to 32 without a gap: 0 to 6 here, 7 to 22 in the
// equaliser, 23 to 32 in the dynamics.
constexpr WidgetRow gateRows[] = {
    gateKnob("OvetaKnob2_65X36Y36H72_png", 480, 120, 0),      gateKnob("OvetaKnob1_65X36Y36H72_png", 280, 120, 1),
    gateKnob("OvetaKnob3_65X36Y36H72_png", 680, 120, 2),      gateKnob("OvetaKnob1_65X36Y36H72_png", 880, 120, 3),
    wideSwitch("Oveta88Switch3_2X44Y32H88_png", 172, 258, 4), led(redLed, 255, 279, 4),
    wideSwitch("Oveta88Switch2_2X44Y32H88_png", 445, 258, 5), led(redLed, 528, 279, 5),
    wideSwitch("BrisaSwitch1_2X44Y32H88_png", 80, 92, 6),     led(yellowLed, 160, 114, 6),
};

constexpr bool eqInverted = true;
// The rows stand in parameter order, not in screen order. The last knob calls knob directly
// because it alone has a label here and needs a cell 20 higher than eqKnob gives.
constexpr WidgetRow eqRows[] = {
    squareSwitch("OvetaSwitch7_2X40Y32H80_png", eqInverted, 40, 76, 7),
    eqKnob("OvetaKnob1_65X36Y36H72_png", 18, 214, 8),
    eqKnob("OvetaKnob1_65X36Y36H72_png", 210, 214, 9),
    squareSwitch("OvetaSwitch4_2X40Y32H80_png", eqInverted, 136, 248, 10),
    squareSwitch("OvetaSwitch9_2X40Y32H80_png", eqInverted, 40, 156, 11),
    eqKnob("OvetaKnob9_65X36Y36H72_png", 306, 102, 12),
    eqKnob("OvetaKnob9_65X36Y36H72_png", 402, 214, 13),
    eqKnob("OvetaKnob12_65X36Y36H72_png", 114, 102, 14),
    eqKnob("OvetaKnob10_65X36Y36H72_png", 498, 102, 15),
    eqKnob("OvetaKnob10_65X36Y36H72_png", 594, 214, 16),
    eqKnob("OvetaKnob13_65X36Y36H72_png", 690, 102, 17),
    eqKnob("OvetaKnob3_65X36Y36H72_png", 978, 214, 18),
    eqKnob("OvetaKnob3_65X36Y36H72_png", 786, 214, 19),
    squareSwitch("OvetaSwitch4_2X40Y32H80_png", eqInverted, 904, 248, 20),
    squareSwitch("OvetaSwitch8_2X40Y32H80_png", eqInverted, 1000, 156, 21),
    knob(108, 128, "OvetaKnob2_65X36Y36H72_png", 65, labelAbove, 882, 92, 22),
};

constexpr bool dynInverted = false;
// A knob's frame count has to agree with its strip: 65 for the smooth knobs, 6 for stepKnob6, and
// 5 and 7 for the two other stepped ones. A new strip with another number of steps needs its count
// changed here too.
constexpr WidgetRow dynRows[] = {
    squareSwitch(dynSwitch, dynInverted, 624, 108, 23),
    dynKnob("OvetaKnob4_65X36Y36H72_png", 65, labelAbove, 488, 220, 24),
    dynKnob(stepKnob6, 6, noLabel, 488, 76, 25),
    squareSwitch(dynSwitch, dynInverted, 624, 252, 26),
    squareSwitch(dynSwitch, dynInverted, 384, 108, 27),
    dynKnob("OvetaKnob4_65X36Y36H72_png", 65, labelAbove, 88, 220, 28),
    dynKnob("OvetaKnob7_5X36Y36H72_png", 5, noLabel, 248, 220, 29),
    dynKnob(stepKnob6, 6, noLabel, 88, 76, 30),
    squareSwitch(dynSwitch, dynInverted, 384, 252, 31),
    dynKnob("OvetaKnob6_7X36Y36H72_png", 7, noLabel, 248, 76, 32),
};

// Used both for the meter area in pageSections and for drawing the LEDs, so the two cannot drift
// apart sideways.
constexpr int ladderX = 102;
/** The compressor's meter window; the needle's pivot lies below it. */
constexpr dm::NeedleMeter needle = {786,
                                    80,
                                    222,
                                    102,
                                    897,
                                    230,
                                    128,
                                    sm::needleCentre,
                                    sm::narrowDivisor,
                                    {dm::paletteGrey(4), dm::paletteGrey(6)},
                                    {},
                                    0,
                                    {dm::paletteGrey(4), dm::paletteGrey(6)}};

// The order matters: GATE is section 0 and DYN section 2, which are also the numbers of their
// extra meters, and paintMeter tests for exactly these. The gate's area, y 165 to 325, encloses
// the whole ladder, and the needle's area is taken from needle itself. If a meter is moved or
// resized, its area must still cover all that paintMeter draws for it.
constexpr fxstrip::Sections pageSections = {
    fxstrip::meterSection("STRIP_GATEX33Y19H72_png", "OVETA88_GateRGB_png", gateRows, 0, sm::ovetaGateLeds, ladderX,
                          165, 48, 160),
    fxstrip::plainSection("STRIP_EQX33Y19H72_png", "Oveta88_FormantRGB_png", eqRows),
    fxstrip::meterSection("STRIP_DYNX33Y19H72_png", "Oveta_CompressorRGB_png", dynRows, 2, sm::compressorNeedle,
                          needle.x, needle.y, needle.w, needle.h),
};

constexpr const char* ladderLed = "OvetaLED1_2X24Y16H48_png";
constexpr int ladderLeds = 9;
// LED 0 is the lowest and the others climb from it: LED 8 stands at 293 - 16 * 8 = 165, the top of
// the gate's meter area. With a height of 32, twice the pitch, LED 0 ends at 325, the bottom of
// that area.
constexpr int lowestLedY = 293;
/** Neighbouring LEDs overlap by half their height. */
constexpr int ledPitch = 16;
} // namespace

// The section table is a constant at namespace scope, so it outlives every page built from it.
FxOvetaChannel::FxOvetaChannel(ncl::Cnode* meterTrigger) : FxChannelStrip(pageSections, meterTrigger) {}

// Draws from the state it is handed and reads no meter itself. EQ has no meter, so section 1 falls
// through both tests and draws nothing.
void FxOvetaChannel::paintMeter(juce::Graphics& g, int s, int state)
{
    // All nine lamps are drawn each time, lit or dark. Going upwards, each lamp is painted over
    // the upper half of the one below it, so reversing the loop would change how the overlaps
    // look.
    if (s == 0)
        for (int k = 0; k < ladderLeds; ++k)
            dynpages::drawLamp(g, ladderLed, ladderX, lowestLedY - ledPitch * k, dm::lampLit(state, k));
    else if (s == 2)
        dynpages::drawNeedleMeter(g, needle, state, true);
}
