// The body of the compressor pages with one needle.
#include "pages/dynamics/DynNeedlePage.h"

#include "models/dynamics/Cdynamics.h"

void DynNeedlePage::onMeterTick(ae::Cdynamics& dyn)
{
    needlePosition = rule(dyn.getGainReduction());
    // An empty repaintArea stands for the meter's own window; pages whose dark overlay reaches
    // further can pass a larger one.
    repaint(repaintArea.isEmpty() ? dynpages::windowOf(needle) : repaintArea);
}

void DynNeedlePage::paintMeters(juce::Graphics& g)
{
    const bool on = dynamicsOn();
    if (!on)
        paintDarkOverlay(g);
    // Drawn last, so the needle lies over the overlay.
    dynpages::drawNeedleMeter(g, needle, needlePosition, on);
}
