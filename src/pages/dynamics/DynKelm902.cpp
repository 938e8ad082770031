// The Kelm 902 de-esser page.
#include "pages/dynamics/DynKelm902.h"

#include "models/dynamics/Cdynamics.h"
#include "models/dynamics/Cdynsidechain.h"

namespace
{
using namespace dynpages;

// Shared by the two lamp rows of the table and by paintMeters, which draws the gain-reduction
// ladder from the same strip.
constexpr const char* keySwitch = "KelmSwitch1_2X24Y24H48_png";
constexpr const char* lampStrip = "KelmLED1_2X12Y12H24_png";
// SOLO is the side-chain's switch, not an entry of the node's array: the page binds it itself.
constexpr int sideChainSolo = -1;

// The order must match the Row enum in the header, because bind picks the SOLO widgets by row
// index. The last figure is the node entry: 0 is the on switch, and 6 is the model's own parameter
// 6 - 4 = 2.
constexpr WidgetRow rows[] = {
    toggle(48, 48, keySwitch, flagOff, clickable, 112, 208, 0),
    toggle(48, 48, keySwitch, flagOff, clickable, 248, 208, sideChainSolo),
    toggle(48, 48, keySwitch, flagOff, clickable, 384, 208, 6),
    toggle(24, 24, lampStrip, flagOn, lampOnly, 124, 172, 0),
    toggle(24, 24, lampStrip, flagOn, lampOnly, 260, 172, sideChainSolo),
    toggle(24, 24, lampStrip, flagOn, lampOnly, 396, 172, 6),
    knob(160, 160, "KelmKnob1_65X40Y40H80_png", 65, 1, 543, 151, 4),
    knob(160, 160, "KelmKnob2_65X40Y40H80_png", 65, 1, 839, 151, 5),
};
} // namespace

DynKelm902::DynKelm902(ncl::Cnode* meterTick) : DynTablePage("Kelm902RGB_png", rows)
{
    listenToMeterTick(meterTick);
}

void DynKelm902::bind(ae::Cdynamics* nodeIn)
{
    // Goes first: entry -1 resolves to no parameter, so binding the table afterwards would detach
    // SOLO again.
    DynTablePage::bind(nodeIn);
    auto* sideChain = nodeIn != nullptr ? nodeIn->getKeyFilter() : nullptr;
    // Stays null without a node or a key filter, and bindRow then detaches both the switch and its
    // lamp.
    ncl::Cpar* solo = sideChain != nullptr ? &sideChain->getSolo() : nullptr;
    pageWidgets().bindRow(soloSwitch, solo);
    pageWidgets().bindRow(soloLamp, solo);
}

void DynKelm902::onMeterTick(ae::Cdynamics& dyn)
{
    // While the dynamics is off the level is held at 0, whatever the gain reduction reads.
    level = dyn.getOn().isOn() ? graphs::dynmeters::kelm902Level(20.0f * dyn.getGainReduction()) : 0;
    repaint(ladderArea);
}

void DynKelm902::paintMeters(juce::Graphics& g)
{
    for (int k = 0; k < ladderLamps; ++k)
    {
        // The left edges run from x = 612 for lamp 0 down to 612 - 32 * 9 = 324 for lamp 9, which
        // is the left edge of ladderArea.
        const auto at = ladderLamp(k);
        drawLamp(g, lampStrip, at.x, at.y, graphs::dynmeters::lampLit(level, k));
    }
}
