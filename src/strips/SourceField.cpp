// The source field of the section strips.
#include "strips/SourceField.h"

#include "ae/Cchannel.h"
#include "ae/Cchinput.h"
#include "ae/Csource.h"
#include "ae/IoGroups.h"
#include "gui_modules/Fonts.h"
#include "gui_modules/Palette.h"
#include "gui_modules/ParameterText.h"
#include "resources/ImageCatalogue.h"
#include "strips/ChannelIcon.h"
#include "strips/StripLayout.h"
#include "strips/StripNodes.h"
#include "strips/StripRules.h"
#include "strips/StripText.h"

using gui_modules::Placement;
using Layout = SourceField::Layout;

// Right of the icon, from the field's bottom: the group over the number, which reaches a pixel into it.
constexpr Placement Layout::placements[Layout::childCount] = {
    {groupLabel, 28, 28, -28, 14, 1, 0, 0, Placement::fromBottom | Placement::stretchWidth},
    {numberLabel, 28, 15, -28, 14, 1, 0, 0, Placement::fromBottom | Placement::stretchWidth},
};

namespace
{
// The constructor and labelInset read rows as placements[id], so a row out of order would size or
// place the wrong label.
static_assert(strips::rowsInChildOrder(Layout::placements), "a child's row is found by its id");

/** The labels' column, right of the icon; a simple source's bar is painted there too. */
constexpr int labelInset = Layout::placements[Layout::groupLabel].x;

constexpr float labelFont = 12.0f;
constexpr juce::uint32 labelColour = 0xff4175c8;
constexpr int barHeight = 12;
constexpr float corner = 2.0f;
constexpr float nameFont = 12.0f;
constexpr float clearIconAlpha = 0.5f;

/** The short name of source group 0..18 ("OFF", "LCL" ... "MON"). */
juce::String groupShortName(int group)
{
    return group >= 0 && group < ae::sourceGroupCount ? ae::outputSourceGroupNames[group] : "?";
}
} // namespace

// Each label is built at the width and height of its own placement row. The strip pointer starts
// at strip 0, but nothing is bound and source stays null, so setChannel has to run before the
// field shows or follows a source.
SourceField::SourceField(int width, int height)
    : groupLabel(strips::widthIn(Layout::placements[Layout::groupLabel], width),
                 Layout::placements[Layout::groupLabel].h, labelFont, juce::Colour(labelColour), "CONN",
                 juce::Justification::centred, juce::Font::plain),
      numberLabel(strips::widthIn(Layout::placements[Layout::numberLabel], width),
                  Layout::placements[Layout::numberLabel].h, labelFont, juce::Colour(labelColour), "IDX",
                  juce::Justification::centred, juce::Font::plain),
      strip(strips::stripAt(0))
{
    addChildComponent(groupLabel);
    addChildComponent(numberLabel);
    // The second false covers the two labels as well, so a click anywhere on the field reaches the
    // component behind it.
    setInterceptsMouseClicks(false, false);
    // Setting the size triggers resized, which places the labels through childAt, so it comes
    // after they are added.
    setSize(width, height);
}

SourceField::~SourceField() = default;

// Guards every use of strip->input in this class: the alternative switch and the connection are
// read only after this has returned true.
bool SourceField::selectsSource() const
{
    return strip != nullptr && strip->input != nullptr && strip->input->mainId != nullptr;
}

// Points all three listeners at the new strip before showing it. A strip that selects no source
// binds null to the switch and the connection, so no listener stays on the previous strip's
// parameters.
void SourceField::setChannel(int index)
{
    strip = strips::stripAt(index);
    source = strip != nullptr ? strips::activeSourceOf(*strip) : nullptr;
    sourceBinding.bindQuietly(source);
    altSourceBinding.bindQuietly(selectsSource() ? strip->input->altsrc : nullptr);
    connectionBinding.bindQuietly(selectsSource() ? strips::activeConnectionOf(*strip) : nullptr);
    showSource();
}

void SourceField::followConnection()
{
    source = selectsSource() ? strips::activeSourceOf(*strip) : nullptr;
    sourceBinding.bindQuietly(source);
    showSource();
}

// Fills the labels and the name copy from source; paint draws the rest. A source without a mode
// swaps the labels' roles: the upper one takes the number and the lower one the group name, which
// sits on the bar painted there.
void SourceField::showSource()
{
    const bool shown = source != nullptr;
    if (shown)
    {
        // paint draws this copy, so a changed name appears only once a source notice has led back
        // here.
        sourceName = gui_modules::copiedText(source->name);
        if (source->mode == nullptr)
        {
            // Two neighbouring positions share one number: positions 4 and 5 both give 3.
            groupLabel.setText(juce::String(source->position / 2 + 1), juce::dontSendNotification);
            groupLabel.setColour(juce::Label::textColourId, gui_modules::paletteColour(gui_modules::grey6));
            numberLabel.setText(groupShortName(source->group), juce::dontSendNotification);
            numberLabel.setColour(juce::Label::textColourId, gui_modules::paletteColour(gui_modules::grey0));
        }
        else
        {
            const int mode = source->mode->getIndex();
            const juce::Colour colour(strips::sourceModeColour(mode));
            numberLabel.setText(strips::sourceNumberText(mode, source->position), juce::dontSendNotification);
            groupLabel.setText(groupShortName(source->group), juce::dontSendNotification);
            numberLabel.setColour(juce::Label::textColourId, colour);
            groupLabel.setColour(juce::Label::textColourId, colour);
        }
    }
    else
    {
        sourceName.clear();
    }
    groupLabel.setVisible(shown);
    numberLabel.setVisible(shown);
    // The bar, name and icon are painted by the field itself, so updating the labels alone would
    // leave them stale.
    repaint();
}

// A notice from the source changes only its look, so the labels are refilled without a new lookup.
// A notice from the switch or the connection can mean another source, which is looked up again.
void SourceField::listenCallback(int tag, ncl::Cnode*)
{
    if (tag == sourceTag)
    {
        showSource();
        return;
    }
    if (!selectsSource())
        return;
    // Flipping the switch changes which parameter holds the source number, so the listener moves
    // to that one first; otherwise later changes of the connection now in use would go unnoticed.
    if (tag == altSourceTag)
        connectionBinding.bindQuietly(strips::activeConnectionOf(*strip));
    followConnection();
}

void SourceField::paint(juce::Graphics& g)
{
    const int w = getWidth();
    const int h = getHeight();
    g.fillAll(gui_modules::paletteColour(gui_modules::grey2));
    if (source != nullptr)
    {
        const auto colour = strips::colourOf(source->colour);
        g.setColour(colour);
        g.fillRoundedRectangle(0.0f, 0.0f, (float) w, (float) barHeight, corner);
        const bool simple = source->mode == nullptr;
        // Index 0 draws no icon.
        const int icon = ncl::indexOf(source->icon);
        if (icon != 0)
            strips::drawChannelIcon(g, 0, barHeight, icon,
                                    simple ? gui_modules::paletteColour(gui_modules::grey6)
                                           : juce::Colour(strips::sourceModeColour(source->mode->getIndex())));
        g.setColour(gui_modules::paletteColour(gui_modules::grey0));
        g.setFont(gui_modules::arialFont(nameFont));
        strips::drawSqueezedText(g, sourceName, {0, 0, w, barHeight}, juce::Justification::centred);
        if (simple)
        {
            // Starts at 28 + 4 = 32 and is w - 36 wide, so it ends at w - 4 and leaves 4 pixels
            // free on both sides of the label column. The number label is a child and draws its
            // text over it.
            g.setColour(colour);
            g.fillRoundedRectangle((float) labelInset + 4, (float) (h - 14), (float) (w - 36), (float) barHeight,
                                   corner);
        }
        return;
    }
    // Strips that select no source keep just the plain background.
    if (!selectsSource())
        return;
    g.setColour(gui_modules::paletteColour(gui_modules::grey4));
    g.fillRoundedRectangle(0.0f, 0.0f, (float) w, (float) barHeight, corner);
    g.setColour(gui_modules::paletteColour(gui_modules::grey5).withAlpha(clearIconAlpha));
    // The last argument makes JUCE use the image's alpha as a mask for the current colour, so the
    // icon appears in the half-transparent grey set above.
    g.drawImageAt(resources::getImage("clearIconSX16Y16_png"), w / 2 - 16, h / 2 - 10, true);
}

void SourceField::resized()
{
    strips::placeChildren(Layout::placements, *this);
}

juce::Component* SourceField::childAt(int child, int)
{
    // The order has to follow Layout::Child: childOfId checks the number of entries at compile
    // time, not their order.
    juce::Component* const children[] = {&groupLabel, &numberLabel};
    return strips::childOfId<Layout::childCount>(children, child);
}
