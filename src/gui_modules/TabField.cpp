// A page tab: a coloured top bar and a bold coloured caption while selected, a plain grey caption otherwise.
#include "gui_modules/TabField.h"

#include "gui_modules/Fonts.h"
#include "ncl/Cpar.h"

namespace gui_modules
{
namespace
{
// Shows whether a list parameter stands at this tab's step index. A parameter notice sets the
// toggle state, swaps the two stacked captions and repaints; paint then picks its colours from
// that same toggle state. Both captions share one rectangle, so switching only changes visibility
// and never moves the text.
constexpr float captionPoints = 18.0f;
constexpr juce::uint32 selectedBody = 0xff373737;
constexpr juce::uint32 plainBody = 0xff2b2b2b;
constexpr int footHeight = 6;
constexpr int topBarHeight = 4;
constexpr float cornerSize = 2.0f;
/** Left edge of the captions when a picture is given. */
constexpr int iconIndent = 48;

void setUpCaption(juce::Label& label, int styleFlags, juce::Colour colour, const char* text)
{
    label.setFont(arialFont(captionPoints, styleFlags));
    label.setJustificationType(juce::Justification::centred);
    // The label keeps its own colour: changing selectedColour or plainColour later alters what
    // paint draws, not the captions.
    label.setColour(juce::Label::textColourId, colour);
    if (text != nullptr)
        label.setText(juce::String::fromUTF8(text), juce::dontSendNotification);
    label.setInterceptsMouseClicks(false, false);
}
} // namespace

TabField::TabField(int width, int height, ncl::Cpar* par, int valueIndexIn, const char* text, juce::Image iconIn,
                   juce::Colour selectedColourIn)
    : ZarnButton(width, height, nullptr), icon(std::move(iconIn)), selectedColour(selectedColourIn)
{
    valueIndex = valueIndexIn;
    setUpCaption(caption, juce::Font::bold, selectedColour, text);
    setUpCaption(plainCaption, juce::Font::plain, plainColour, text);
    addChildComponent(caption);
    addChildComponent(plainCaption);
    showCaptionFor(false);
    // Virtual calls made while the base is constructed cannot reach this override, so the captions
    // get their bounds here.
    resized();
    // Binding comes last, so a notice finds valueIndex and both captions ready.
    setParameter(par);
}

void TabField::resized()
{
    const int w = getWidth();
    const int h = getHeight();
    // The captions end where the body ends, at w - 2 and h - 8. A tab of 120 by 60 gives a width
    // of 118 without a picture and 70 with one, 48 high in both cases.
    const auto bounds = icon.isValid() ? juce::Rectangle<int>(iconIndent, 4, w - iconIndent - 2, h - 12)
                                       : juce::Rectangle<int>(0, 4, w - 2, h - 12);
    caption.setBounds(bounds);
    plainCaption.setBounds(bounds);
}

void TabField::showCaptionFor(bool on)
{
    caption.setVisible(on);
    plainCaption.setVisible(!on);
}

void TabField::listenCallback(int, ncl::Cnode* node)
{
    // A notice without a parameter keeps the previous state. Setting the state silently keeps a
    // shown value from being reported as a click.
    if (const auto* par = node != nullptr ? node->asPar() : nullptr)
        setToggleState(par->getIndex() == valueIndex, juce::dontSendNotification);
    showCaptionFor(getToggleState());
    repaint();
}

void TabField::paint(juce::Graphics& g)
{
    const int w = getWidth();
    const int h = getHeight();
    const bool on = getToggleState();

    g.setColour(juce::Colour(on ? selectedBody : plainBody));
    // At a height of 60 the body fills rows 0 to 51 and the foot starts at 54, leaving two rows
    // unpainted between them.
    g.fillRect(0, 0, w - 2, h - 8);
    g.setColour(juce::Colour(plainBody));
    g.fillRect(0, h - footHeight, w, footHeight);
    g.setColour(on ? selectedColour : juce::Colour(plainBody));
    g.fillRoundedRectangle(juce::Rectangle<int>(0, 0, w - 2, topBarHeight).toFloat(), cornerSize);

    if (icon.isValid())
    {
        g.setColour(on ? selectedColour : plainColour);
        // The last argument makes the picture's alpha channel a stencil for the current colour, so
        // the colour must be set first.
        g.drawImageAt(icon, 4, 0, true);
    }
}
} // namespace gui_modules
