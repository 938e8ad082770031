// The TREMOLO/PANNER page: speed, phase, wave, depth and envelope knobs, and the envelope display of attack, hold and
// release.
#pragma once

#include "gui_modules/BindingSet.h"
#include "models/graphs/FxPageMeters.h"
#include "pages/fx/FxTablePage.h"

class FxTremolo final : public FxTablePage
{
public:
    enum Row : int
    {
        attackKnob,
        holdKnob,
        releaseKnob,
        envSpeedKnob,
        envDepthKnob,
        speedKnob,
        phaseKnob,
        waveKnob,
        depthKnob
    };

    FxTremolo();
    ~FxTremolo() override;

    /** Binds the rows and follows the unit's ATTACK, HOLD and RELEASE, laying the envelope out at once. */
    void bind(ncl::Cpar* insertOn, ncl::Cpar** unitParams) override;

    const graphs::fxmeters::EnvelopeLayout& getEnvelope() const { return envelope; }

protected:
    void paintOver(juce::Graphics& g) override;

private:
    void layOutEnvelope();

    graphs::fxmeters::EnvelopeLayout envelope;
    gui_modules::BindingSet bindings;
};
