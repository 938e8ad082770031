// One dot of the audio page's input-select overview.
#include "setup/SetupAudioAutoDot.h"

#include "gui_modules/Palette.h"
#include "gui_modules/TextLabel.h"
#include "shell/SetupRules.h"

namespace
{
// Draws one numbered tile whose fill colour alone carries its state; the number is a child label
// built once, and setState only swaps the colour that paint reads.
constexpr float numberPoints = 14.0f;
constexpr float corner = 2.0f;
} // namespace

SetupAudioAutoDot::SetupAudioAutoDot(int numberIn) : colour(gui_modules::paletteColour(gui_modules::grey0))
{
    number = std::make_unique<gui_modules::TextLabel>(width, height, numberPoints,
                                                      gui_modules::paletteColour(gui_modules::grey0),
                                                      juce::String(numberIn), juce::Justification::centred, 0);
    // The number fills the dot edge to edge.
    number->setBorderSize({});
    // JUCE paints children after their parent, so the number lies on top of the fill.
    addAndMakeVisible(*number);
    setSize(width, height);
}

SetupAudioAutoDot::~SetupAudioAutoDot() = default;

void SetupAudioAutoDot::setState(bool onAlt, bool autoSwitch)
{
    const juce::Colour next(setup::inputSelectDotColour(autoSwitch, onAlt));
    // The page may hand over the same state on each refresh, so an unchanged colour queues no
    // repaint.
    if (next == colour)
        return;
    colour = next;
    repaint();
}

void SetupAudioAutoDot::paint(juce::Graphics& g)
{
    g.setColour(colour);
    g.fillRoundedRectangle(getLocalBounds().toFloat(), corner);
}
