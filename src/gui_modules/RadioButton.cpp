// The rounded radio key of the pages' groups of choices (filter types, bands): one step index of a list parameter.
#include "gui_modules/RadioButton.h"

#include "gui_modules/Fonts.h"
#include "gui_modules/Palette.h"
#include "ncl/Cpar.h"

namespace gui_modules
{
namespace
{
// Shows one choice of a list parameter as a key with optional captions and a picture. The
// constructor builds the captions and colours but binds no parameter. Once one is bound,
// listenCallback compares its index with valueIndex and keeps the result as the toggle state,
// which paint reads for the fill and picture colours. The captions are child labels, so their
// colours are changed in listenCallback and not in paint.
constexpr float captionPoints = 20.0f;
constexpr float cornerSize = 2.0f;
constexpr float outlineThickness = 2.0f;
} // namespace

RadioButton::RadioButton(int width, int height, int valueIndexIn, const char* sideText, const char* text,
                         bool captionInsetIn)
    : ZarnButton(width, height, nullptr), captionInset(captionInsetIn), textColour(paletteColour(grey6))
{
    valueIndex = valueIndexIn;
    addCaption(sideLabel, sideText);
    addCaption(caption, text);
    onColour = paletteColour(grey8);
    offColour = paletteColour(grey2);
    // Virtual calls made while the base class was being constructed could not reach this class's
    // resized, so the captions get their bounds here.
    resized();
}

// A null text leaves the label invisible and without a parent; setCaption and setImage later use
// that visibility to tell whether the key has a caption.
void RadioButton::addCaption(juce::Label& label, const char* text)
{
    if (text == nullptr)
        return;

    label.setBorderSize({});
    label.setFont(arialFont(captionPoints));
    label.setJustificationType(juce::Justification::centred);
    label.setColour(juce::Label::textColourId, textColour);
    label.setText(juce::String::fromUTF8(text), juce::dontSendNotification);
    // Clicks on the text pass through to the key.
    label.setInterceptsMouseClicks(false, false);
    addAndMakeVisible(label);
}

void RadioButton::setCaption(const char* text)
{
    if (!caption.isVisible())
        return;
    caption.setText(juce::String::fromUTF8(text != nullptr ? text : ""), juce::dontSendNotification);
    icon = {};
    repaint();
}

void RadioButton::setImage(const juce::Image& image)
{
    icon = image;
    if (caption.isVisible())
        caption.setText({}, juce::dontSendNotification);
    resized();
    repaint();
}

void RadioButton::resized()
{
    const int w = getWidth();
    const int h = getHeight();
    if (captionInset)
        caption.setBounds(captionIndent, 0, w - captionIndent - 2, h);
    else
        caption.setBounds(0, 0, w, h);
    sideLabel.setBounds(0, 0, w / 2 - 5, h);
}

void RadioButton::listenCallback(int, ncl::Cnode* node)
{
    // Any change notice, even one that leaves the key as it was, ends a hold display.
    holdActive = false;
    holdSegments = 0;

    const auto* par = node != nullptr ? node->asPar() : nullptr;
    if (par == nullptr)
        return;

    const bool on = par->getIndex() == valueIndex;
    // A new key is off with its captions in textColour, so a first notice that finds it off has
    // nothing to change.
    if (on == getToggleState())
        return;

    setToggleState(on, juce::dontSendNotification);
    const auto colour = on ? offColour : textColour;
    caption.setColour(juce::Label::textColourId, colour);
    // While the key is disabled, the side caption keeps the colour it has.
    if (isEnabled())
        sideLabel.setColour(juce::Label::textColourId, colour);
    repaint();
}

void RadioButton::paint(juce::Graphics& g)
{
    const int w = getWidth();
    const int h = getHeight();
    const bool on = getToggleState();

    g.setColour(on ? onColour : offColour);
    g.fillRoundedRectangle(getLocalBounds().toFloat(), cornerSize);

    if (icon.isValid())
    {
        // The picture is a square inset from top and bottom: a key 120 by 36 with iconInset 4
        // gives a side of 28, at x 4 with captionInset, clear of the caption at 40, and at x 84
        // without.
        const int side = h - 2 * iconInset;
        const int x = captionInset ? 4 : w - h;
        g.setColour(on ? paletteColour(grey0) : textColour);
        g.drawImage(icon, juce::Rectangle<int>(x, iconInset, side, side).toFloat(),
                    juce::RectanglePlacement::stretchToFit, true);
    }

    if (outlined)
    {
        g.setColour(paletteColour(grey0));
        g.drawRoundedRectangle(juce::Rectangle<int>(1, 1, w - 2, h - 2).toFloat(), cornerSize, outlineThickness);
    }

    paintHoldProgress(g);
}
} // namespace gui_modules
