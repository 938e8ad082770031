// A destination tile of the channel tool box.
#include "popups/ToolBoxDestField.h"

#include "ae/Cchannel.h"
#include "gui_modules/Palette.h"
#include "gui_modules/ParameterText.h"
#include "strips/ChannelIcon.h"
#include "strips/StripNodes.h"

namespace
{
// The tags under which setStrip binds the strip's parameters and refresh looks them up again, so
// the tile keeps no pointer to the strip.
enum Tag : int
{
    colourTag = 1,
    nameTag = 2,
    iconTag = 3
};

void placeLabel(gui_modules::TextLabel& label, juce::Component& parent, int x, int y)
{
    label.setTopLeftPosition(x, y);
    label.setInterceptsMouseClicks(false, false);
    parent.addAndMakeVisible(label);
}
} // namespace

ToolBoxDestField::ToolBoxDestField()
    : nameLabel(56, 16, 12.0f, juce::Colours::black, {}, juce::Justification::centred, juce::Font::plain),
      stripLabel(56, 16, 12.0f, juce::Colour(0xffcbcbcb), {}, juce::Justification::centred, juce::Font::plain)
{
    setInterceptsMouseClicks(false, false);
    placeLabel(nameLabel, *this, 2, 0);
    placeLabel(stripLabel, *this, 2, 45);
    setSize(size, size);
}

ToolBoxDestField::~ToolBoxDestField() = default;

// Points the tile at another strip, so tiles are reused when the kind changes. Without a strip,
// null parameters are bound and the number is blank.
void ToolBoxDestField::setStrip(int stripIndex)
{
    strip = stripIndex;
    auto* node = strips::stripAt(stripIndex);
    bindings.bindQuietly(colourTag, node != nullptr ? node->activeCol : nullptr, [this] { refresh(); });
    bindings.bindQuietly(nameTag, node != nullptr ? node->activeName : nullptr, [this] { refresh(); });
    bindings.bindQuietly(iconTag, node != nullptr ? node->activeIcon : nullptr, [this] { refresh(); });
    stripLabel.setText(node != nullptr ? strips::labelOf(node) : juce::String(), juce::dontSendNotification);
    // Called once after the three quiet bindings, so the tile is redrawn from a complete set and
    // not from a mix of two strips.
    refresh();
}

// Shared by all three bindings: whichever parameter changes, colour, icon and name are read again
// together.
void ToolBoxDestField::refresh()
{
    colour = gui_modules::channelColour(ncl::indexOf(bindings.parameterOf(colourTag)));
    icon = ncl::indexOf(bindings.parameterOf(iconTag));
    nameLabel.setText(gui_modules::copiedText(bindings.parameterOf(nameTag)), juce::dontSendNotification);
    repaint();
}

void ToolBoxDestField::paint(juce::Graphics& g)
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();
    g.fillAll(juce::Colour(0xff373737));
    g.setColour(colour);
    g.fillRoundedRectangle(0.0f, 0.0f, w, 16.0f, 3.0f);
    // Index 0 means that the strip has no icon.
    if (icon != 0)
        strips::drawChannelIcon(g, 14, 16, icon, gui_modules::paletteColour(gui_modules::grey8));
    // Drawn after the icon on purpose: the translucent black dims everything below the 16 pixel
    // name band, the icon included.
    g.setColour(juce::Colours::black.withAlpha(0.25f));
    g.fillRoundedRectangle(0.0f, 16.0f, w, h - 16.0f, 3.0f);
}
