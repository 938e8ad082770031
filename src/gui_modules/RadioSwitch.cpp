// A small captioned key that always writes its own index: rows of them choose "USER", "GPIO", "CHAN", "BUS" ...
#include "gui_modules/RadioSwitch.h"

#include "gui_modules/Palette.h"
#include "ncl/Cpar.h"

namespace gui_modules
{
namespace
{
// Builds a key that writes one fixed index and shows whether its parameter stands there. The
// constructor sets the indices, creates the labels and then calls listenCallback to colour them.
// Later notices take the same path: the base class handles them first, then the captions take the
// colour that fits the toggle state. paintButton draws only the fill and outline, as the text
// belongs to the child labels.
constexpr float captionPoints = 18.0f;
constexpr float sidePoints = 24.0f;
/** Width the side caption leaves at the left. */
constexpr int sideWidth = 40;
constexpr float cornerSize = 2.0f;
constexpr float outlineThickness = 2.0f;
} // namespace

RadioSwitch::RadioSwitch(int width, int height, int valueIndexIn, const char* text, ncl::Cpar* par,
                         juce::Colour onFillIn, bool withSideLabelIn)
    : ZarnButton(width, height, par), onFill(onFillIn), withSideLabel(withSideLabelIn)
{
    // All three must be set before the listenCallback call below, which shows the key's state for
    // this index.
    fixedIndexMode = true;
    fixedIndex = valueIndexIn;
    valueIndex = valueIndexIn;

    const juce::Colour black(onTextColour);
    if (withSideLabel)
    {
        caption = std::make_unique<TextLabel>(width - sideWidth, height, captionPoints, black, "16",
                                              juce::Justification::centred, juce::Font::plain);
        caption->setTopLeftPosition(sideWidth, 0);
        // The side label stays at x 0 and is half the key's width less 5, so it ends before the
        // caption at 40 in keys up to 91 wide; at 80 it is 35 wide.
        sideLabel = std::make_unique<TextLabel>(width / 2 - 5, height, sidePoints, black, "8",
                                                juce::Justification::centred, juce::Font::plain);
        addAndMakeVisible(*sideLabel);
    }
    else
    {
        caption = std::make_unique<TextLabel>(width, height, captionPoints, black, "16", juce::Justification::centred,
                                              juce::Font::plain);
    }
    if (text != nullptr)
        caption->setText(juce::String::fromUTF8(text), juce::dontSendNotification);
    addAndMakeVisible(*caption);

    // A notice sent while the base class was being constructed could not reach this override, and
    // the labels did not exist yet, so the first colouring is done here.
    listenCallback(ParameterBinding::mainTag, par);
}

void RadioSwitch::listenCallback(int tag, ncl::Cnode* node)
{
    ZarnButton::listenCallback(tag, node);
    const juce::Colour colour(getToggleState() ? onTextColour : offTextColour);
    caption->setColour(juce::Label::textColourId, colour);
    // Without the side label this pointer stays null.
    if (sideLabel != nullptr)
        sideLabel->setColour(juce::Label::textColourId, colour);
}

void RadioSwitch::paintButton(juce::Graphics& g, bool, bool)
{
    const int w = getWidth();
    const int h = getHeight();
    g.setColour(getToggleState() ? onFill : offFill);
    g.fillRoundedRectangle(getLocalBounds().toFloat(), cornerSize);
    g.setColour(paletteColour(grey0));
    // Drawn 1 pixel inside the edge, so the 2 pixel stroke is not clipped.
    g.drawRoundedRectangle(juce::Rectangle<int>(1, 1, w - 2, h - 2).toFloat(), cornerSize, outlineThickness);
}
} // namespace gui_modules
