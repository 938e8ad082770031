// The PHASER page.
#include "pages/fx/FxPhaser.h"

#include "ncl/Cpar.h"
#include "pages/fx/FxEnvelopeDisplay.h"

namespace
{
using namespace dynpages;

constexpr const char* small = "StereoChorusKnob3_65X32Y32H64_png";
constexpr const char* large = "KelmKnob3_65X36Y36H72_png";
// Parameter numbers shared by the knob rows, the binding and layOutEnvelope, so the display shows
// the same three parameters the knobs edit.
constexpr int attack = 6;
constexpr int hold = 7;
constexpr int release = 8;
constexpr int envelopeTag = 0;

constexpr WidgetRow rows[] = {
    knob(104, 104, small, 65, 2, 572, 22, 0),
    knob(104, 104, "FlangerKnob1_65X40Y40H80_png", 65, 2, 636, 120, 1),
    knob(104, 104, small, 65, 2, 572, 208, 2),
    knob(128, 128, large, 65, 2, 112, 202, 3),
    knob(128, 128, large, 65, 2, 236, 202, 4),
    knob(128, 128, large, 65, 2, 360, 202, 5),
    knob(104, 120, small, 65, 2, 766, 200, attack),
    knob(104, 120, small, 65, 2, 852, 200, hold),
    knob(104, 120, small, 65, 2, 934, 200, release),
    knob(104, 104, small, 65, 2, 111, 27, 9),
    // The stages cap rides horizontally (a fader row marked stacked).
    {WidgetKind::fader, 280, 72, "PhaseKnob1_1X40Y36_png", 1, false, true, true, 40, 0, 0, 0, 148, 138, 10},
    knob(128, 128, large, 65, 2, 360, 6, 11),
};
} // namespace

FxPhaser::FxPhaser() : FxTablePage("PhaserRGB_png", rows) {}

// The bound callback captures this, so it must be gone before the page's members are.
FxPhaser::~FxPhaser()
{
    bindings.unbindAll();
}

void FxPhaser::bind(ncl::Cpar* insertOn, ncl::Cpar** unitParams)
{
    // The base goes first because layOutEnvelope reads params and does nothing while that is null.
    FxTablePage::bind(insertOn, unitParams);
    bindings.bind(envelopeTag, {unitParams[attack], unitParams[hold], unitParams[release]},
                  [this] { layOutEnvelope(); });
}

// Runs when one of the three parameters calls back. It recomputes the whole layout from their
// current values, keeps it for paintOver and repaints the envelope window alone, leaving the knobs
// untouched.
void FxPhaser::layOutEnvelope()
{
    if (params == nullptr)
        return;
    envelope = graphs::fxmeters::envelopeLayout(params[attack]->getValue(), params[hold]->getValue(),
                                                params[release]->getValue());
    repaint(fxpages::envelopeWindow);
}

// Uses the stored layout, so painting reads no parameter.
void FxPhaser::paintOver(juce::Graphics& g)
{
    fxpages::paintEnvelope(g, envelope);
}
