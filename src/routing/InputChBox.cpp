// The channel input page's strip box.
#include "routing/InputChBox.h"

#include "ae/Cchannel.h"
#include "ae/Cchinput.h"
#include "ae/Cio.h"
#include "ae/Csource.h"
#include "gui_modules/Palette.h"
#include "gui_modules/ParameterText.h"
#include "shell/RoutingPatch.h"
#include "strips/ChannelIcon.h"
#include "strips/StripNodes.h"

using gui_modules::paletteColour;
using gui_modules::Placement;
using L = InputChBox::Layout;

namespace
{
// Shows one input strip and the source patched to it, and turns a click into a selection.
// Parameter callbacks all lead to refresh, which reads the strip and its source again, stores
// colour, icon and connection state, and asks for a repaint; paint draws from those stored values
// only. The source is found through the connection parameters, so its binding is renewed whenever
// the connection may have changed.
constexpr int S = InputChBox::size;
constexpr int bandHeight = 16;
constexpr float corner = 3.0f;
/** The strip's icon sits below the band, left of the source label's column. */
constexpr int iconX = 12;
constexpr int iconY = 14;
/** Nothing connected: the band is covered again with black at this opacity. */
constexpr float unconnectedCover = 0.75f;
} // namespace

constexpr Placement InputChBox::Layout::placements[] = {
    {L::topLabel, 2, 0, 52, 16},
    {L::bottomLabel, 2, 40, 52, 16},
    {L::clickArea, 0, 0, S, S},
};

InputChBox::InputChBox(int stripIndexIn, ae::Cchannel* stripIn, const ae::Cio* ioIn, ncl::Cpar& selectionIn)
    : topLabel(52, 16, 12.0f, paletteColour(gui_modules::grey0), "", juce::Justification::centred, juce::Font::plain),
      bottomLabel(52, 16, 12.0f, paletteColour(gui_modules::grey5), "", juce::Justification::centred,
                  juce::Font::plain),
      stripIndex(stripIndexIn), strip(stripIn), io(ioIn), selection(selectionIn)
{
    addAndMakeVisible(topLabel);
    addAndMakeVisible(bottomLabel);
    // Added last so that it lies above the labels and receives clicks anywhere in the box.
    addAndMakeVisible(clickArea);
    clickArea.addListener(this);
    setSize(S, S);
    if (strip == nullptr)
        return;
    bindings.bindQuietly(connectionTag, strip->input != nullptr ? strip->input->connection : nullptr,
                         [this] { refresh(connectionTag); });
    bindings.bindQuietly(colourTag, strip->activeCol, [this] { refresh(colourTag); });
    bindings.bindQuietly(nameTag, strip->activeName, [this] { refresh(nameTag); });
    bindings.bindQuietly(iconTag, strip->activeIcon, [this] { refresh(iconTag); });
    // The connection tag is used for the first fill because it also binds the source; any other
    // tag would leave the source unfollowed.
    refresh(connectionTag);
}

InputChBox::~InputChBox()
{
    // The callbacks capture this, so they are removed before any member they use is destroyed.
    bindings.unbindAll();
    clickArea.removeListener(this);
}

void InputChBox::setConnection(int connectionIn)
{
    connection = connectionIn;
    // The other connection may lead to another source, so this must pass the tag that rebinds it.
    refresh(connectionTag);
}

// The tag decides only whether the source is bound anew; names, colours and icon are read again
// for every tag. Without a strip or io it returns early and the fields keep their initial values,
// with the box counted as unconnected.
void InputChBox::refresh(int tag)
{
    if (strip == nullptr || io == nullptr)
        return;
    auto* source = patch::connectedSource(*io, *strip, connection);
    // Any change of the connection may name another source: follow that one from here on.
    if (tag == connectionTag)
        bindings.bindQuietly(sourceTag, source, [this] { refresh(sourceTag); });

    colour = strips::colourOf(strip->activeCol);
    iconId = ncl::indexOf(strip->activeIcon);
    topLabel.setText(gui_modules::copiedText(strip->activeName), juce::dontSendNotification);
    unconnected = source == nullptr;
    if (!unconnected)
    {
        const auto facts = sourceFactsOf(source);
        topLabel.setColour(juce::Label::textColourId, paletteColour(gui_modules::grey0));
        bottomLabel.setText(patch::inputBoxLabel(facts), juce::dontSendNotification);
        bottomLabel.setColour(juce::Label::textColourId, juce::Colour(patch::sourceModeColour(facts.mode)));
    }
    else
    {
        topLabel.setColour(juce::Label::textColourId, paletteColour(gui_modules::grey5));
        bottomLabel.setText(strips::labelOf(strip), juce::dontSendNotification);
        bottomLabel.setColour(juce::Label::textColourId, paletteColour(gui_modules::grey5));
    }
    repaint();
}

void InputChBox::buttonClicked(juce::Button*)
{
    // Setting the index it already holds would change nothing, so a click on the selected strip
    // sends the notification explicitly. The page answers a selection change by resyncing its
    // picker.
    if (selection.getIndex() == stripIndex)
        selection.notifyChange();
    else
        selection.setIndex(stripIndex, ncl::noForce, ncl::editorSource);
}

void InputChBox::paint(juce::Graphics& g)
{
    g.fillAll(paletteColour(gui_modules::grey2));
    const auto band = juce::Rectangle<float>(0.0f, 0.0f, (float) getWidth(), (float) bandHeight);
    g.setColour(colour);
    g.fillRoundedRectangle(band, corner);
    if (iconId != 0)
        strips::drawChannelIcon(g, iconX, iconY, iconId, paletteColour(gui_modules::grey5));
    if (unconnected)
    {
        // Drawn after the icon, so the cover also darkens any part of the icon that reaches into
        // the band.
        g.setColour(paletteColour(gui_modules::grey0).withAlpha(unconnectedCover));
        g.fillRoundedRectangle(band, corner);
    }
}

void InputChBox::resized()
{
    gui_modules::place(Layout::placements, getWidth(), getHeight(),
                       [this](int child, int n) { return childAt(child, n); });
}

// The index n is ignored and a known child is returned for any value. A loop that counts n up
// until null, as InputEdit's constructor does over its own children, would not end here.
juce::Component* InputChBox::childAt(int child, int)
{
    switch (child)
    {
        case L::topLabel:
            return &topLabel;
        case L::bottomLabel:
            return &bottomLabel;
        case L::clickArea:
            return &clickArea;
        default:
            return nullptr;
    }
}
