// The SPRING REVERB page.
#include "pages/fx/FxSpringReverb.h"

#include "gui_modules/FxRotary.h"
#include "resources/ImageCatalogue.h"

namespace
{
using dynpages::knob;
using fxpages::knobFrames;
using fxpages::topLabel;

constexpr const char* knobStrip = "SpringReverbKnob1_65X36Y36H72_png";

// The last number of each row is the unit parameter the knob turns.
constexpr dynpages::WidgetRow rows[] = {
    knob(128, 128, knobStrip, knobFrames, topLabel, 164, 200, 0),
    knob(128, 128, knobStrip, knobFrames, topLabel, 400, 200, 1),
    knob(128, 128, knobStrip, knobFrames, topLabel, 638, 200, 2),
    knob(128, 128, knobStrip, knobFrames, topLabel, 872, 200, 3),
};

constexpr juce::Point<int> screenAt{155, 72};
} // namespace

FxSpringReverb::FxSpringReverb() : FxTablePage("SpringReverbRGB_png", rows)
{
    // Each row of the table is a knob, so an index can be used as a rotary without a check; a row
    // of another kind would need this loop changed.
    for (int i = 0; i < getWidgets().size(); ++i)
        getWidgets().rotaryAt(i)->highlightColour = juce::Colour(highlightColour);
}

void FxSpringReverb::paintOver(juce::Graphics& g)
{
    // Drawn unscaled, with its top left corner at (155, 72).
    g.drawImageAt(resources::getImage("SpringReverb_ScreenLeftX393Y56_png"), screenAt.x, screenAt.y);
}
