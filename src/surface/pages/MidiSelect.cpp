// The MIDI selector of the fader-layer page.
#include "surface/pages/MidiSelect.h"

#include "gui_modules/Palette.h"

namespace
{
using gui_modules::paletteColour;

// Builds a grid of narrow tiles, each with a caption above its controller number, which drag and
// drop through the base gesture. The number doubles as the index into the page's marks, and the
// labels are set once, on construction.
constexpr juce::uint32 captionBar = 0xff7f3d3d;
/** The element is 40 pixels narrower than the slots it is dropped on; it reports a left edge as if centred. */
constexpr int reportShift = -16;
} // namespace

MidiElement::MidiElement(int controller, SelectorHost& hostIn)
    : SelectorElement(hostIn, controller, {0, 3.0f, 2.0f, paletteColour(gui_modules::paletteAmber).getARGB()}),
      caption(width, 12, 12.0f, paletteColour(gui_modules::grey0), "CC", juce::Justification::centred,
              juce::Font::plain),
      numberLabel(width, 16, 16.0f, paletteColour(gui_modules::grey6), juce::String(controller),
                  juce::Justification::centred, juce::Font::plain)
{
    // Shifts only the x that trackDrag() gets; the tile's own position and the drop band test do
    // not use it.
    reportedShiftX = reportShift;
    caption.setTopLeftPosition(0, 2);
    numberLabel.setTopLeftPosition(0, 18);
    addAndMakeVisible(caption);
    addAndMakeVisible(numberLabel);
    setSize(width, height);
}

int MidiElement::typeCode() const
{
    return app::layeredit::typeMidi;
}

void MidiElement::paint(juce::Graphics& g)
{
    // On the 44 x 40 tile this is 40: the bar covers y 2 to 14 and the body y 14 to 38, leaving a
    // 2 pixel margin.
    const float w = (float) getWidth() - 4.0f;
    g.setColour(juce::Colour(captionBar));
    g.fillRoundedRectangle(2.0f, 2.0f, w, 12.0f, 2.0f);
    g.setColour(paletteColour(gui_modules::grey2));
    g.fillRect(2.0f, 14.0f, w, (float) getHeight() - 16.0f);
}

MidiSelect::MidiSelect(int width, int height, SelectorHost& host) : SelectorPopup(width, height)
{
    // The run's element size is ignored, as the tile has a fixed one. Controller 17 lands in the
    // second row and column, at x 200 + 46 = 246, y 4 + 42 = 46.
    addRuns(app::selectors::midiRuns,
            [&host](int controller, int, int) -> std::unique_ptr<SelectorElement>
            { return std::make_unique<MidiElement>(controller, host); });
}
