// A rounded tab that stands for one step index of a list parameter, with a caption and an optional picture.
#include "gui_modules/TabButton.h"

#include "gui_modules/Fonts.h"
#include "gui_modules/Palette.h"
#include "ncl/Cpar.h"

namespace gui_modules
{
namespace
{
constexpr float smallPoints = 20.0f;
constexpr float largePoints = 28.0f;
/** Tabs up to this height always use the small caption. */
constexpr int smallTabHeight = 48;
constexpr float cornerSize = 2.0f;
} // namespace

TabButton::TabButton(int width, int height, int valueIndexIn, juce::Image iconIn, const char* text,
                     const void* secondCaptionMarker, bool ownerFlagIn)
    : ZarnButton(width, height, nullptr), icon(std::move(iconIn)), textColour(paletteColour(grey8)),
      ownerFlag(ownerFlagIn)
{
    valueIndex = valueIndexIn;
    if (text == nullptr)
        return;

    // A tall tab without picture has room for a larger caption.
    const float points = height <= smallTabHeight || icon.isValid() ? smallPoints : largePoints;
    addCaption(caption, points, text);
    if (secondCaptionMarker != nullptr)
        addCaption(secondCaption, smallPoints, text);
}

void TabButton::addCaption(juce::Label& label, float points, const char* text)
{
    label.setBorderSize({});
    label.setFont(arialFont(points));
    label.setJustificationType(juce::Justification::centred);
    label.setColour(juce::Label::textColourId, textColour);
    label.setText(juce::String::fromUTF8(text), juce::dontSendNotification);
    label.setInterceptsMouseClicks(false, false);
    label.setBounds(getLocalBounds());
    addAndMakeVisible(label);
}

void TabButton::listenCallback(int, ncl::Cnode* node)
{
    if (const auto* par = node != nullptr ? node->asPar() : nullptr)
        setToggleState(par->getIndex() == valueIndex, juce::dontSendNotification);

    const auto colour = getToggleState() ? offColour : textColour;
    caption.setColour(juce::Label::textColourId, colour);
    secondCaption.setColour(juce::Label::textColourId, colour);
    repaint();
}

void TabButton::paint(juce::Graphics& g)
{
    const bool on = getToggleState();
    g.setColour(on ? onColour : offColour);
    g.fillRoundedRectangle(getLocalBounds().toFloat(), cornerSize);

    if (icon.isValid())
    {
        g.setColour(on ? paletteColour(grey0) : textColour);
        g.drawImageAt(icon, 0, 0, true);
    }
}
} // namespace gui_modules
