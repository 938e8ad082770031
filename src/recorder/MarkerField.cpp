// The marker row: its number and time, and how it paints.
#include "recorder/MarkerField.h"

#include "gui_modules/Palette.h"
#include "shell/SdRecorderWindowRules.h"

namespace
{
constexpr juce::uint32 amber = 0xfffac536;
// Black, to stand out on the amber block that paint puts behind the number of a selected row.
constexpr juce::uint32 selectedNumber = 0xff000000;
constexpr int bold = 1;
} // namespace

MarkerField::MarkerField(int width, int height, int cardIn, int rowIn)
    : number(60, height, 20.0f, gui_modules::paletteColour(gui_modules::grey6), {}, juce::Justification::centred, bold),
      time(120, 24, 18.0f, gui_modules::paletteColour(gui_modules::grey8), {}, juce::Justification::centredLeft, 0),
      card(cardIn), row(rowIn)
{
    number.setTopLeftPosition(0, 0);
    time.setTopLeftPosition(76, 20);
    addAndMakeVisible(number);
    addAndMakeVisible(time);
    // The second false extends this to the two labels, so a press on the text passes through as
    // well.
    setInterceptsMouseClicks(false, false);
    setSize(width, height);
}

MarkerField::~MarkerField() = default;

void MarkerField::setEntry(unsigned index, const char* timeText)
{
    // The index counts from 0 and the text from 1: index 0 reads "M1".
    number.setText("M" + juce::String(index + 1), juce::dontSendNotification);
    time.setText(sdrec::markerTimeText(timeText), juce::dontSendNotification);
}

void MarkerField::setSelected(bool on)
{
    selected = on;
    number.setColour(juce::Label::textColourId,
                     on ? juce::Colour(selectedNumber) : gui_modules::paletteColour(gui_modules::grey6));
    repaint();
}

void MarkerField::paint(juce::Graphics& g)
{
    g.fillAll(gui_modules::paletteColour(gui_modules::grey1));
    if (!selected)
        return;
    g.setColour(juce::Colour(amber));
    // The block runs from x 2 to 60, where the number label ends. Child components paint after
    // their parent, so the number lies on top of it. The frame's 3 pixel line is centred 2 pixels
    // in and so stays within the row.
    g.fillRect(2, 2, 58, getHeight() - 4);
    g.drawRoundedRectangle(2.0f, 2.0f, (float) getWidth() - 4.0f, (float) getHeight() - 4.0f, 2.0f, 3.0f);
}
