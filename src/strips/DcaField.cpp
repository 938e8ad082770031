// The DCA source field of the fader-layer page.
#include "strips/DcaField.h"

#include "ae/Cgroup.h"
#include "gui_modules/Palette.h"
#include "gui_modules/ParameterText.h"
#include "strips/ChannelIcon.h"
#include "strips/StripNodes.h"

namespace
{
constexpr int headerHeight = 16;
constexpr float corner = 3.0f;
constexpr int iconSize = 32;

using gui_modules::paletteColour;
} // namespace

DcaField::DcaField(int width, int height, ae::Cgroup* group)
    : nameLabel(width - 4, 18, 16.0f, paletteColour(gui_modules::grey0), "", juce::Justification::centred,
                juce::Font::plain),
      numberLabel(50, 24, 20.0f, paletteColour(gui_modules::grey5), "", juce::Justification::centredLeft,
                  juce::Font::plain)
{
    numberLabel.setTopLeftPosition(4, 20);
    nameLabel.setTopLeftPosition(2, 0);
    addAndMakeVisible(numberLabel);
    addAndMakeVisible(nameLabel);
    // The labels are already children here; setGroup fills in their texts and binds the first
    // group.
    setGroup(group);
    setSize(width, height);
}

DcaField::~DcaField() = default;

void DcaField::setGroup(ae::Cgroup* group)
{
    if (group != nullptr)
    {
        // After the quiet binds the current values are read by hand below, so the new group shows
        // at once instead of at its next change. All three parameters are rebound together, or a
        // later callback would mix two groups.
        colourBinding.bindQuietly(group->col);
        nameBinding.bindQuietly(group->name);
        iconBinding.bindQuietly(group->icon);
        colour = strips::colourOf(group->col);
        icon = ncl::indexOf(group->icon);
        // groupNumber counts from 0, so group 0 reads "D1".
        numberLabel.setText("D" + juce::String(group->groupNumber + 1), juce::dontSendNotification);
        nameLabel.setText(gui_modules::copiedText(group->name), juce::dontSendNotification);
    }
    repaint();
}

void DcaField::listenCallback(int tag, ncl::Cnode*)
{
    if (tag == colourTag)
    {
        // Reads the bound parameter, not the node handed in, so the value is that of the group
        // shown now.
        colour = strips::colourOf(colourBinding.getParameter());
        repaint();
    }
    else if (tag == nameTag)
    {
        // No repaint of the field is needed: the label redraws itself when its text changes.
        nameLabel.setText(gui_modules::copiedText(nameBinding.getParameter()), juce::dontSendNotification);
    }
    else if (tag == iconTag)
    {
        icon = ncl::indexOf(iconBinding.getParameter());
        repaint();
    }
}

void DcaField::paint(juce::Graphics& g)
{
    const int w = getWidth();
    const int h = getHeight();
    g.setColour(colour);
    g.fillRoundedRectangle(0.0f, 0.0f, (float) w, (float) headerHeight, corner);
    g.setColour(paletteColour(gui_modules::grey2));
    g.fillRect(0, headerHeight, w, h - headerHeight);
    // Icon 0 draws nothing. Any other sits in the bottom right corner: in a field 64 wide it
    // starts at x = 64 - 32 = 32.
    if (icon != 0)
        strips::drawChannelIcon(g, w - iconSize, h - iconSize, icon, paletteColour(gui_modules::grey5));
}
