// The home header and the view marker of the editor strip.
#include "strips/HomeField.h"

#include "gui_modules/Fonts.h"
#include "gui_modules/Palette.h"

namespace
{
constexpr float labelFont = 20.0f;
constexpr juce::uint8 markerAlpha = 0x40;
constexpr float markerCorner = 2.0f;
constexpr float markerThickness = 2.0f;

void styleLabel(juce::Label& label, gui_modules::PaletteEntry colour, const char* text)
{
    label.setFont(gui_modules::arialFont(labelFont));
    label.setJustificationType(juce::Justification::centred);
    label.setColour(juce::Label::textColourId, gui_modules::paletteColour(colour));
    label.setText(text, juce::dontSendNotification);
    label.setInterceptsMouseClicks(false, false);
}
} // namespace

// The label gets its bounds here and nowhere else, as the class has no resized(); a later change
// of size leaves the text where it was built.
HomeField::HomeField(int width, int height)
{
    styleLabel(label, gui_modules::grey6, "HOME");
    label.setBounds(0, 0, width, height - 2);
    addAndMakeVisible(label);
    setInterceptsMouseClicks(false, false);
    setSize(width, height);
}

void HomeField::paint(juce::Graphics& g)
{
    g.fillAll(gui_modules::paletteColour(gui_modules::grey2));
}

ActiveField::ActiveField(int width, int height)
{
    styleLabel(label, gui_modules::grey0, " ");
    addAndMakeVisible(label);
    setInterceptsMouseClicks(false, false);
    // Leads to resized(), which places the label, so the constructor gives it no bounds itself.
    setSize(width, height);
}

void ActiveField::paint(juce::Graphics& g)
{
    const auto amber = gui_modules::paletteColour(gui_modules::paletteAmber);
    g.fillAll(amber.withAlpha(markerAlpha));
    g.setColour(amber);
    // A stroke is centred on its path, so the rectangle shrinks by half the thickness, 1 pixel a
    // side; otherwise the outer half of the line would fall outside the component and be clipped.
    g.drawRoundedRectangle(getLocalBounds().toFloat().reduced(markerThickness / 2), markerCorner, markerThickness);
}

void ActiveField::resized()
{
    label.setBounds(0, 0, getWidth(), 20);
}
