// The BUS CHANNEL effects page.
#include "pages/fx/FxBusChannel.h"

#include "models/graphs/ChannelStripMeters.h"

namespace
{
using namespace dynpages;
using fxstrip::labelAbove;
using fxstrip::labelBelow;
using fxstrip::noLabel;
namespace sm = graphs::stripmeters;
namespace dm = graphs::dynmeters;

// Describes a warmth, an equaliser and a compressor section as constexpr widget tables for
// FxChannelStrip, which builds the widgets, binds them and shows one section at a time. Parameter
// indexes run on through the tables: 0 to 5, 6 to 15, then 16 to 21. The compressor's needle state
// is stored by the base and drawn by paintMeter, which also looks up whether the compressor is on.
constexpr const char* gainKnob = "OvetaKnob9_65X36Y36H72_png";
constexpr const char* stepKnob6 = "OvetaKnob5_6X36Y36H72_png";
// Shared by the switch row and paintMeter, so the needle's dimming follows the same parameter the
// switch controls.
constexpr int compressorOnParameter = 21;

constexpr WidgetRow warmKnob(const char* strip, int x, int y, int par)
{
    return knob(128, 128, strip, 65, labelAbove, x, y, par);
}
constexpr WidgetRow squareSwitch(const char* strip, int x, int y, int par)
{
    return toggle(64, 64, strip, flagOn, clickable, x, y, par);
}
/** A band's frequency knob; its gain knob follows it in the table, so it lies on top in the centre. */
constexpr WidgetRow frequencyKnob(const char* strip, int frames, int x, int y, int par)
{
    return knob(160, 160, strip, frames, labelBelow, x, y, par);
}
constexpr WidgetRow bandGainKnob(int x, int y, int par)
{
    // At 72 square, placed 44 right of and 44 below its 160-square frequency knob, it shares that
    // knob's centre: corners (224, 132) and (268, 176) both give (304, 212).
    return knob(72, 72, gainKnob, 65, noLabel, x, y, par);
}
constexpr WidgetRow dynKnob(const char* strip, int frames, int labelMode, int x, int y, int par)
{
    return knob(136, 136, strip, frames, labelMode, x, y, par);
}

constexpr WidgetRow warmRows[] = {
    warmKnob("BrisaKnob2_65X36Y36H72_png", 307, 100, 0),
    warmKnob("BrisaKnob1_65X36Y36H72_png", 128, 196, 1),
    warmKnob("BrisaKnob1_65X36Y36H72_png", 664, 100, 2),
    warmKnob("BrisaKnob3_65X36Y36H72_png", 486, 196, 3),
    warmKnob("BrisaKnob4_65X36Y36H72_png", 843, 196, 4),
    toggle(88, 64, "BrisaSwitch4_2X44Y32H88_png", flagOff, clickable, 148, 108, 5),
    toggle(24, 24, "BrisaLED1_2X12Y12H24_png", flagOn, lampOnly, 228, 128, 5),
};

// Keep each gain row after its frequency row. The other way round, the larger frequency knob would
// cover the gain knob and take its clicks.
constexpr WidgetRow eqRows[] = {
    squareSwitch("OvetaSwitch7_2X40Y32H80_png", 968, 180, 6),
    knob(128, 128, "OvetaKnob8_61X36Y36H72_png", 61, labelAbove, 80, 148, 7),
    frequencyKnob("OvetaKnob16_5X52Y52H104_png", 5, 224, 132, 8),
    bandGainKnob(268, 176, 9),
    frequencyKnob("OvetaKnob15_7X52Y52H104_png", 7, 480, 132, 10),
    bandGainKnob(524, 176, 11),
    squareSwitch("OvetaSwitch4_2X40Y32H80_png", 396, 180, 12),
    frequencyKnob("OvetaKnob14_4X52Y52H104_png", 4, 640, 132, 13),
    bandGainKnob(684, 176, 14),
    knob(128, 128, "OvetaKnob2_65bX36Y36H72_png", 65, labelAbove, 816, 148, 15),
};

// The 136-square knobs at y 80 and y 208 overlap from 208 to 216, and the later row lies on top:
// the upper knob at x 484, the lower one at x 684.
constexpr WidgetRow dynRows[] = {
    dynKnob("OvetaKnob4_65X36Y36H72_png", 65, labelAbove, 484, 208, 16),
    dynKnob(stepKnob6, 6, noLabel, 884, 80, 17),
    dynKnob(stepKnob6, 6, noLabel, 484, 80, 18),
    dynKnob(stepKnob6, 6, noLabel, 684, 80, 19),
    dynKnob("OvetaKnob4_65X36Y36H72_png", 65, labelAbove, 684, 208, 20),
    toggle(88, 64, "BrisaSwitch7_2X36Y24H72_png", flagOn, clickable, 908, 244, compressorOnParameter),
};

// Its x, y, w and h are also the section's repaint rectangle below, so moving the needle here
// moves both together.
constexpr dm::NeedleMeter needle = {144,
                                    96,
                                    220,
                                    132,
                                    254,
                                    272,
                                    126,
                                    sm::needleCentre,
                                    sm::wideDivisor,
                                    {dm::paletteGrey(4), dm::paletteGrey(6)},
                                    {dm::paletteGrey(0, 0.75f)},
                                    1,
                                    {dm::paletteGrey(1), dm::paletteGrey(4)}};

// Extra meter 0 is shown in section 2, and the base files its state under the section, which is
// why the header reads meterState(2). The base refers to this array without copying it.
constexpr fxstrip::Sections pageSections = {
    fxstrip::plainSection("STRIP_WARMX33Y19H72_png", "Brisa_WarmthRGB_png", warmRows),
    fxstrip::plainSection("STRIP_EQX33Y19H72_png", "Oveta84RGB_png", eqRows),
    fxstrip::meterSection("STRIP_DYNX33Y19H72_png", "Brisa_G_Bus_ComRGB_png", dynRows, 0, sm::compressorNeedle,
                          needle.x, needle.y, needle.w, needle.h),
};
} // namespace

FxBusChannel::FxBusChannel(ncl::Cnode* meterTrigger) : FxChannelStrip(pageSections, meterTrigger) {}

void FxBusChannel::paintMeter(juce::Graphics& g, int s, int state)
{
    // The on state is looked up at each paint rather than stored with the needle value.
    if (s == 2)
        dynpages::drawNeedleMeter(g, needle, state, unitParamOn(compressorOnParameter));
}
