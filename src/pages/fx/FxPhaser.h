// The PHASER page: speed, phase, wave, range, depth and envelope modulation, the stages fader, and the envelope
// display of attack, hold and release.
#pragma once

#include "gui_modules/BindingSet.h"
#include "models/graphs/FxPageMeters.h"
#include "pages/fx/FxTablePage.h"

class FxPhaser final : public FxTablePage
{
public:
    enum Row : int
    {
        speedKnob,
        phaseKnob,
        waveKnob,
        rangeKnob,
        depthKnob,
        envModKnob,
        attackKnob,
        holdKnob,
        releaseKnob,
        mixKnob,
        stagesFader,
        resoKnob
    };

    FxPhaser();
    ~FxPhaser() override;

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
