// The TREMOLO/PANNER page.
#include "pages/fx/FxTremolo.h"

#include "ncl/Cpar.h"
#include "pages/fx/FxEnvelopeDisplay.h"

namespace
{
using namespace dynpages;
using namespace fxpages;

// Shows nine knobs and a drawing of the envelope that three of them set. A change to attack, hold
// or release recomputes the kept layout and repaints its window; painting only draws that layout.
constexpr const char* small = "StereoChorusKnob3_65X32Y32H64_png";
constexpr const char* large = "KelmKnob3_65X36Y36H72_png";
constexpr int attack = 0;
constexpr int hold = 1;
constexpr int release = 2;
constexpr int envelopeTag = 0;

// The first three rows use the same constants as the envelope binding, so the knobs and the
// drawing follow the same parameters.
constexpr WidgetRow rows[] = {
    knob(104, 116, small, knobFrames, bottomLabel, 762, 202, attack),
    knob(104, 116, small, knobFrames, bottomLabel, 846, 202, hold),
    knob(104, 116, small, knobFrames, bottomLabel, 928, 202, release),
    knob(128, 128, large, knobFrames, bottomLabel, 130, 184, 3),
    knob(128, 128, large, knobFrames, bottomLabel, 130, 56, 4),
    knob(104, 104, small, knobFrames, bottomLabel, 572, 22, 5),
    knob(104, 104, "FlangerKnob1_65X40Y40H80_png", knobFrames, bottomLabel, 636, 120, 6),
    knob(104, 104, small, knobFrames, bottomLabel, 572, 208, 7),
    knob(128, 128, large, knobFrames, bottomLabel, 254, 132, 8),
};
} // namespace

FxTremolo::FxTremolo() : FxTablePage("TremoloRGB_png", rows) {}

FxTremolo::~FxTremolo()
{
    // The binding's callback captures this page, so it is released before the envelope it writes.
    bindings.unbindAll();
}

void FxTremolo::bind(ncl::Cpar* insertOn, ncl::Cpar** unitParams)
{
    // Must come first: it stores params, which layOutEnvelope reads when the binding below runs it
    // at once. The binding indexes unitParams, so that must not be null.
    FxTablePage::bind(insertOn, unitParams);
    bindings.bind(envelopeTag, {unitParams[attack], unitParams[hold], unitParams[release]},
                  [this] { layOutEnvelope(); });
}

void FxTremolo::layOutEnvelope()
{
    if (params == nullptr)
        return;
    // A long HOLD can leave the attack or the release without a column; the fill then draws none for it.
    envelope = graphs::fxmeters::envelopeLayout(params[attack]->getValue(), params[hold]->getValue(),
                                                params[release]->getValue());
    repaint(fxpages::envelopeWindow);
}

void FxTremolo::paintOver(juce::Graphics& g)
{
    fxpages::paintEnvelope(g, envelope);
}
