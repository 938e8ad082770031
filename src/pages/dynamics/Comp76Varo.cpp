// The limiter-amplifier page.
#include "pages/dynamics/Comp76Varo.h"

#include "models/dynamics/Cdynamics.h"

namespace
{
using namespace dynpages;
using graphs::dynmeters::fixedColour;
using graphs::dynmeters::paletteGrey;

constexpr const char* ratioKey = "LimitSwitch1_2X24Y40H48_png";
constexpr const char* bigKnob = "LimitKnob1_69X60Y60H120_png";
constexpr const char* smallKnob = "LimitKnob2_59X36Y36H72_png";
// The four ratio keys also light at "ALL" (step 4), the console's way of showing all four pressed.
constexpr int allStep = 4;

// Row order must match Comp76Varo::Row, whose enumerators are positions in this table. The five
// ratio rows share number 8 and differ in value: 0 is the lowest key, and each next key lies 48
// pixels higher (216, 168, 120, 72). The "ALL" area starts at y = 264, exactly where the lowest
// key ends (216 + 48), so the two do not overlap.
constexpr WidgetRow rows[] = {
    radio(48, 48, 0, ratioKey, flagOff, clickable, allStep, 697, 216, 8),
    radio(48, 48, 1, ratioKey, flagOff, clickable, allStep, 697, 168, 8),
    radio(48, 48, 2, ratioKey, flagOff, clickable, allStep, 697, 120, 8),
    radio(48, 48, 3, ratioKey, flagOff, clickable, allStep, 697, 72, 8),
    // No picture of its own: it lies over the "ALL" caption of the background.
    radio(80, 80, allStep, nullptr, flagOff, clickable, allStep, 681, 264, 8),
    knob(168, 168, bigKnob, 69, 1, 60, 84, 4),
    knob(168, 168, bigKnob, 69, 1, 284, 84, 5),
    knob(128, 128, smallKnob, 59, 1, 512, 40, 6),
    knob(128, 128, smallKnob, 59, 1, 512, 168, 7),
};
} // namespace

// The window spans x 778 to 998 and y 72 to 179. The pivot (888, 212) is centred across it but 33
// pixels below its lower edge, so window and pivot have to move together.
const graphs::dynmeters::NeedleMeter Comp76Varo::needle{778,
                                                        72,
                                                        220,
                                                        107,
                                                        888,
                                                        212,
                                                        112,
                                                        500,
                                                        2040,
                                                        {paletteGrey(6), paletteGrey(4)},
                                                        {fixedColour(0xffc06a1f, 0.5f), paletteGrey(0, 0.5f)},
                                                        2,
                                                        {paletteGrey(5), paletteGrey(2)}};

Comp76Varo::Comp76Varo(ncl::Cnode* meterTick) : DynTablePage("Limiting_AmpRGB_png", rows)
{
    listenToMeterTick(meterTick);
}

void Comp76Varo::onMeterTick(ae::Cdynamics& dyn)
{
    // The gain reduction goes in unscaled here, whereas the lamp-ladder pages multiply it by 20
    // first.
    needlePosition = graphs::dynmeters::limiterAmpNeedle(dyn.getGainReduction());
    repaint(windowOf(needle));
}

void Comp76Varo::paintMeters(juce::Graphics& g)
{
    // The position is what the last tick stored, 0 before the first one, while the on state is
    // asked for at paint time.
    drawNeedleMeter(g, needle, needlePosition, dynamicsOn());
}
