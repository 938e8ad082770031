// The source extractor page.
#include "pages/dynamics/DynTesk545.h"

#include "models/dynamics/Cdynamics.h"

namespace
{
using namespace dynpages;

constexpr WidgetRow rows[] = {
    toggle(80, 64, "CalmoLED3_2X12Y12H24_png", flagOn, lampOnly, 54, 44, 0),
    toggle(88, 64, "Tesk_fastX22Y22H43_png", flagOff, clickable, 939, 109, 6),
    toggle(88, 64, "Tesk_peakX22Y22H43_png", flagOff, clickable, 939, 185, 7),
    knob(148, 148, "Tesk_Knob1_65X46Y46H92_png", 65, 2, 443, 123, 4),
    knob(148, 148, "Tesk_Knob2_65X46Y46H92_png", 65, 2, 650, 123, 5),
};
} // namespace

DynTesk545::DynTesk545(ncl::Cnode* meterTick) : DynTablePage("Tesk545SourceExtractorRGB_png", rows)
{
    listenToMeterTick(meterTick);
}

void DynTesk545::onMeterTick(ae::Cdynamics& dyn)
{
    // The meter-state word alone does not keep the strip's meters subscribed: ask for them as the other readers do.
    dyn.wantMeters();
    active = dyn.getOn().isOn() && dyn.getMeterState() != 0;
    repaint(activeArea);
}

void DynTesk545::paintMeters(juce::Graphics& g)
{
    drawLamp(g, "CalmoLED2_2X12Y12H24_png", activeLamp.x, activeLamp.y, active);
}
