// The combo page.
#include "pages/dynamics/DynAuxCombo.h"

#include "models/dynamics/Cdynamics.h"

namespace
{
using namespace dynpages;
using graphs::dynmeters::fixedColour;
using graphs::dynmeters::paletteGrey;

constexpr const char* levelKnob = "LevelKnob1_57X56Y56H112_png";
constexpr const char* activeStrip = "CalmoLED2_2X12Y12H24_png";

// No row is bound to entry 0, which the power switches use on other pages; the painting code reads
// the on state through getOn() and dynamicsOn() instead.
constexpr WidgetRow rows[] = {
    toggle(64, 64, "Tesk_fastX22Y22H43_png", flagOff, clickable, 174, 109, 6),
    toggle(64, 64, "Tesk_peakX22Y22H43_png", flagOff, clickable, 174, 184, 7),
    knob(148, 148, "Tesk_Knob1_65X46Y46H92_png", 65, 2, 30, 112, 4),
    knob(148, 148, "Tesk_Knob2_65X46Y46H92_png", 65, 2, 234, 112, 5),
    toggle(64, 64, "LuskSwitch1_2X24Y24H48_png", flagOn, clickable, 575, 228, 10),
    knob(180, 180, levelKnob, 57, 2, 681, 107, 8),
    knob(180, 180, levelKnob, 57, 2, 881, 107, 9),
};
} // namespace

// The pivot (528, 195) is centred on the window, 417 + 111 = 528, and lies 35 pixels below its
// lower edge at 160. Moving the window means moving the pivot by the same amount.
const graphs::dynmeters::NeedleMeter DynAuxCombo::needle{417,
                                                         24,
                                                         223,
                                                         136,
                                                         528,
                                                         195,
                                                         124,
                                                         500,
                                                         2040,
                                                         {paletteGrey(6), paletteGrey(4)},
                                                         {fixedColour(0xffc06a1f, 0.5f), paletteGrey(0, 0.5f)},
                                                         2,
                                                         {paletteGrey(4), paletteGrey(2)}};

DynAuxCombo::DynAuxCombo(ncl::Cnode* meterTick) : DynTablePage("AuxComboRGB_png", rows)
{
    listenToMeterTick(meterTick);
}

void DynAuxCombo::onMeterTick(ae::Cdynamics& dyn)
{
    needlePosition = graphs::dynmeters::auxComboNeedle(dyn.getGainReduction());
    // The && binds before the ?:, so the lamp needs both the on switch and a non-zero meter state:
    // state 1 with the switch off gives 0. The result is stored, so the lamp follows the switch at
    // the next tick, whereas the needle's on state is read at paint time.
    active = dyn.getOn().isOn() && dyn.getMeterState() != 0 ? 1 : 0;
    // The two areas are repainted separately because they lie apart: the lamp's ends at x 326 and
    // the needle's window starts at 417.
    repaint(windowOf(needle));
    repaint(activeLampArea);
}

void DynAuxCombo::paintMeters(juce::Graphics& g)
{
    drawLamp(g, activeStrip, activeLamp.x, activeLamp.y, active == 1);
    drawNeedleMeter(g, needle, needlePosition, dynamicsOn());
}
