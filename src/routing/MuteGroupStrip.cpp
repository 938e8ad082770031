// The mute group columns.
#include "routing/MuteGroupStrip.h"

#include "ae/Cgroup.h"
#include "gui_modules/Palette.h"
#include "gui_modules/ParameterText.h"
#include "strips/StripNodes.h"

using gui_modules::paletteColour;
using gui_modules::Placement;
using L = MuteGroupStrip::Layout;

// The member field takes the column below the name field.
constexpr Placement L::placements[L::childCount] = {
    {field, 26, 2, 80, 48},
    {assignField, 0, 56, 0, -56, 1, 0, 0, Placement::stretchWidth | Placement::stretchHeight},
};

namespace
{
constexpr juce::uint32 nameBand = 0xfff25056;
// The band, the name label and the number's top all use this height. The number label's 28 pixels
// fill the rest of the 48 pixel field.
constexpr int nameHeight = 20;
} // namespace

MuteGroupField::MuteGroupField(int width, int height, int group)
    : nameLabel(width - 4, nameHeight, 16.0f, paletteColour(gui_modules::grey0), {}, juce::Justification::centred,
                juce::Font::plain),
      numberLabel(width - 4, 28, 20.0f, paletteColour(gui_modules::grey5), juce::String(group + 1),
                  juce::Justification::centred, juce::Font::bold)
{
    nameLabel.setTopLeftPosition(2, 0);
    numberLabel.setTopLeftPosition(2, nameHeight);
    addAndMakeVisible(nameLabel);
    addAndMakeVisible(numberLabel);
    setInterceptsMouseClicks(false, false);
    setSize(width, height);
    // Without a node the name stays empty and the field shows only its number.
    if (auto* node = strips::muteGroupAt(group))
        bindings.bind(0, node->name,
                      [this, node]
                      { nameLabel.setText(gui_modules::copiedText(node->name), juce::dontSendNotification); });
}

void MuteGroupField::paint(juce::Graphics& g)
{
    g.setColour(juce::Colour(nameBand));
    g.fillRoundedRectangle(0.0f, 0.0f, (float) getWidth(), (float) nameHeight, 2.0f);
    g.setColour(paletteColour(gui_modules::grey2));
    g.fillRoundedRectangle(0.0f, (float) nameHeight, (float) getWidth(), (float) (getHeight() - nameHeight), 2.0f);
}

// popups is kept by reference, so the caller's object must outlive the column. The member field's
// row stretches, so its size is worked out here first: a 132 by 382 column gives it 132 by 326.
MuteGroupStrip::MuteGroupStrip(int width, int height, int groupIn, ncl::Cpar* tick, const MuteGroupPopups& popupsIn)
    : group(groupIn), popups(popupsIn), field(L::placements[L::field].w, L::placements[L::field].h, groupIn),
      assignField(L::placements[L::assignField].boundsOf(0, width, height).getWidth(),
                  L::placements[L::assignField].boundsOf(0, width, height).getHeight(), groupIn, tick)
{
    addAndMakeVisible(field);
    addAndMakeVisible(assignField);
    setSize(width, height);
}

void MuteGroupStrip::resized()
{
    gui_modules::place(L::placements, getWidth(), getHeight(), [this](int child, int n) { return childAt(child, n); });
}

juce::Component* MuteGroupStrip::childAt(int child, int)
{
    if (child == L::field)
        return &field;
    return child == L::assignField ? &assignField : nullptr;
}

void MuteGroupStrip::mouseDown(const juce::MouseEvent& e)
{
    // The two fields let presses through, so this position is counted from the column's own top.
    const int y = e.getPosition().y;
    auto* node = strips::muteGroupAt(group);
    // Tested before the null node, since the name editor needs only the group's number while both
    // pickers need the node itself.
    if (y <= nameAreaBottom)
    {
        if (popups.openName)
            popups.openName(field, group);
    }
    else if (node == nullptr)
    {
        return;
    }
    else if (y < getHeight() - sourceAreaHeight)
    {
        if (popups.openStrips)
            popups.openStrips(assignField, *node);
    }
    else if (popups.openSources)
    {
        popups.openSources(assignField, *node);
    }
}
