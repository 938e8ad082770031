// The large routing source tile.
#include "popups/SourceBox.h"

#include "ae/Csource.h"
#include "gui_modules/OnScreen.h"
#include "gui_modules/Palette.h"
#include "gui_modules/ParameterText.h"
#include "resources/ImageCatalogue.h"
#include "strips/ChannelIcon.h"
#include "strips/StripNodes.h"
#include "views/CallbackEvent.h"

using gui_modules::paletteColour;
using gui_modules::Placement;
using L = SourceBox::Layout;

namespace
{
constexpr int W = SourceBox::size;
constexpr int H = SourceBox::size;

const char* const addSymbolImage = "routingAddX24Y24_png";
const char* const noneSymbolImage = "routingNoneX16Y16_png";
const char* const connectorImage = "routingConnector_png";
// Indexed by the source's mode in paint, so the order of the pictures must match the mode values 0
// to 2.
const char* const modeImages[] = {"routingMonoX16Y8_png", "routingStereoX16Y8_png", "routingMidSideX16Y8_png"};
/** The symbols drawn in their own colours: the connector's grey, each mode in its connector colour. */
constexpr juce::uint32 connectorSymbolColour = 0xffa0a0a0;

std::vector<juce::Component*> allLabels(SourceBox& box)
{
    // The order counts: childAt picks from this list by the index in a placement, so a label added
    // or moved here must keep matching its Layout index.
    return {&box.nameLabel,     &box.numberLabel,  &box.connectorLabel,
            &box.groupKeyLabel, &box.phantomLabel, &box.muteLabel};
}

} // namespace

// Each entry is a label's index, then x, y, width and height. Some areas overlap, such as the
// number (y 35 to 73) with 48V and MUTE, or the connector with the group key; setSource and
// showSource show one side of each pair at a time.
constexpr Placement SourceBox::Layout::placements[] = {
    {L::nameLabel, 4, 2, 104, 24},      {L::numberLabel, 56, 35, 44, 38},  {L::connectorLabel, 10, 88, 92, 16},
    {L::groupKeyLabel, 60, 84, 44, 16}, {L::phantomLabel, 64, 48, 40, 14}, {L::muteLabel, 64, 65, 40, 14},
};

SourceBox::SourceBox(int clickValueIn, bool addSymbolIn, const RoutingTileNodes& nodesIn)
    : nameLabel(104, 24, 18.0f, paletteColour(gui_modules::grey0), "NAME", juce::Justification::centred,
                juce::Font::plain),
      numberLabel(44, 38, 24.0f, paletteColour(gui_modules::grey8), "00", juce::Justification::centredRight,
                  juce::Font::plain),
      connectorLabel(92, 16, 16.0f, juce::Colour(tiles::monoConnector), "CONNECTOR", juce::Justification::centred,
                     juce::Font::plain),
      groupKeyLabel(44, 16, 16.0f, paletteColour(gui_modules::grey0), "FIXTXT", juce::Justification::centred,
                    juce::Font::plain),
      phantomLabel(40, 14, 12.0f, paletteColour(gui_modules::grey0), "48V", juce::Justification::centred,
                   juce::Font::plain),
      muteLabel(40, 14, 12.0f, paletteColour(gui_modules::grey0), "MUTE", juce::Justification::centred,
                juce::Font::plain),
      clickValue(clickValueIn), addSymbol(addSymbolIn), nodes(nodesIn)
{
    // Added hidden, so the placeholder texts given above do not show before setSource has picked
    // the labels that fit a source.
    for (auto* child : allLabels(*this))
        addChildComponent(*child);
    // Hidden, the tile never read the signal: back in sight it reads it on the first tick, as it always did.
    ticks.bindWhileShowing(
        tickTag, *this, nodes.tick, [this] { followSignal(); }, gui_modules::BindingSet::nothingOnShow);
    // JUCE calls resized from here when the size changes, and that places the labels, which are
    // already built as members.
    setSize(W, H);
}

SourceBox::~SourceBox() = default;

void SourceBox::setSource(int entry, ae::Csource* sourceIn)
{
    // A positive entry is looked up through nodes and sourceIn is then ignored; for 0 or less the
    // given pointer is taken, null included. A lookup that yields null empties the tile in the
    // same way.
    source = entry > 0 ? nodes.source(entry) : sourceIn;
    sourceBinding.bindQuietly(source);
    if (source == nullptr)
    {
        for (auto* child : allLabels(*this))
            child->setVisible(false);
        repaint();
        return;
    }
    const bool fixedPair = source->internal;
    nameLabel.setVisible(true);
    // An internal source shows its number and group key, any other its connector and MUTE. For the
    // others the 48V label is left to showSource, since it depends on the headamp fact.
    numberLabel.setVisible(fixedPair);
    groupKeyLabel.setVisible(fixedPair);
    connectorLabel.setVisible(!fixedPair);
    muteLabel.setVisible(!fixedPair);
    if (fixedPair)
    {
        phantomLabel.setVisible(false);
        // The number is written here and not in showSource, so a later change reported by the
        // source does not renew it.
        numberLabel.setText(tiles::fixedPairNumber(sourceFactsOf(source), false), juce::dontSendNotification);
    }
    // The first filling takes the same path as a later change of the source, so its name and
    // connector are read in one place.
    listenCallback(sourceTag, source);
}

void SourceBox::listenCallback(int tag, ncl::Cnode*)
{
    if (tag == tickTag)
        followSignal();
    else if (tag == sourceTag && source != nullptr)
        showSource();
}

void SourceBox::followSignal()
{
    // Off screen signalPresent stays as it is, so the first tick back on screen compares with the
    // last value used.
    if (!gui_modules::isOnScreen(*this))
        return;
    // Stays false without a source, so an emptied tile loses its red frame at the next tick on
    // screen.
    bool present = false;
    if (source != nullptr)
        source->getSignalPresent(&present);
    // Ticks keep coming, so a repaint is asked for when the value changes and not on each of them.
    if (present != signalPresent)
    {
        signalPresent = present;
        repaint();
    }
}

// Needs a source; listenCallback tests for it. mode and phantomState are stored for paint. A fixed
// pair leaves both at their old values, which does no harm because its branch in paint reads
// neither.
void SourceBox::showSource()
{
    const auto facts = sourceFactsOf(source);
    nameLabel.setText(gui_modules::copiedText(source->name), juce::dontSendNotification);
    if (facts.fixedPair)
        groupKeyLabel.setText(tiles::groupKey(facts.group), juce::dontSendNotification);
    else
    {
        mode = facts.mode;
        const auto connector = tiles::sourceBoxConnector(facts);
        connectorLabel.setText(connector.text, juce::dontSendNotification);
        connectorLabel.setColour(juce::Label::textColourId, juce::Colour(connector.colour));
        phantomState = tiles::phantomState(ncl::indexOf(source->headampType), ncl::isOn(source->phantom));
        phantomLabel.setVisible(facts.headamp);
    }
    repaint();
}

void SourceBox::mouseDown(const juce::MouseEvent&)
{
    // The owner acts on it later; a parent that does not listen hears nothing.
    if (auto* owner = dynamic_cast<juce::MessageListener*>(getParentComponent()))
        postCallbackEvent(owner, CallbackEvent::sourceTileClicked, clickValue, this);
}

void SourceBox::paint(juce::Graphics& g)
{
    g.fillAll(paletteColour(gui_modules::grey0));
    // Without a source the body takes the background's own colour, so only the header bar and the
    // symbol stand out.
    g.setColour(paletteColour(source != nullptr ? gui_modules::grey2 : gui_modules::grey0));
    g.fillRect(4, 24, W - 8, 58);
    g.fillRect(4, 82, W - 8, H - 86);

    if (source == nullptr)
    {
        g.setColour(paletteColour(gui_modules::grey4));
        g.fillRect(4, 4, W - 8, 20);
        g.setColour(paletteColour(gui_modules::grey5).withAlpha(0.5f));
        // Half of the drawn size is taken off the centre: 24 for a picture 48 wide, 16 for one 32
        // wide.
        if (addSymbol)
            g.drawImageAt(resources::getImage(addSymbolImage), W / 2 - 24, H / 2 - 24, true);
        else
            g.drawImageAt(resources::getImage(noneSymbolImage), W / 2 - 16, H / 2 - 16, true);
    }
    else
    {
        const auto colour = strips::colourOf(source->colour);
        const int icon = ncl::indexOf(source->icon);
        g.setColour(colour);
        g.fillRect(4, 4, W - 8, 20);
        if (source->internal)
        {
            if (icon != 0)
                strips::drawChannelIcon(g, 8, 30, icon, paletteColour(gui_modules::grey8));
            g.setColour(juce::Colour(connectorSymbolColour));
            g.drawImageAt(resources::getImage(connectorImage), 10, 84, true);
            g.setColour(colour);
            // This plate lies under the group key label. JUCE paints child components after their
            // parent, so the label's text comes out on top; the 48V and MUTE plates below rely on
            // the same order.
            g.fillRoundedRectangle(W - 50.0f, 83.0f, 40.0f, 19.0f, 2.0f);
        }
        else
        {
            if (icon != 0)
                strips::drawChannelIcon(g, 6, 30, icon, paletteColour(gui_modules::grey8));
            g.setColour(paletteColour(gui_modules::grey4));
            g.fillRect(8, 83, 96, 2);
            // Keeps the index inside modeImages: -1 would become 0 and 5 would become 2.
            const int shownMode = juce::jlimit(0, 2, mode);
            // Just the colour is used here, so the facts carry the clamped mode and zeros for the
            // rest; the text was set by showSource.
            g.setColour(juce::Colour(tiles::sourceBoxConnector({0, 0, shownMode}).colour));
            g.drawImageAt(resources::getImage(modeImages[shownMode]), shownMode == tiles::mono ? 76 : 70, 28, true);
            // State 0 draws no plate, 2 a red one and any other positive state a grey one.
            if (phantomState > 0)
            {
                g.setColour(phantomState == 2 ? juce::Colour(tiles::alertRed) : paletteColour(gui_modules::grey4));
                g.fillRoundedRectangle(W - 46.0f, 48.0f, 36.0f, 14.0f, 2.0f);
            }
            g.setColour(ncl::isOn(source->effectiveMute) ? juce::Colour(tiles::alertRed)
                                                         : paletteColour(gui_modules::grey4));
            g.fillRoundedRectangle(W - 46.0f, 65.0f, 36.0f, 14.0f, 2.0f);
        }
    }

    g.setColour(signalPresent ? juce::Colour(tiles::alertRed) : juce::Colours::black);
    g.drawRoundedRectangle(getLocalBounds().toFloat().reduced(2.0f), 2.0f, 4.0f);
}

void SourceBox::resized()
{
    gui_modules::place(Layout::placements, getWidth(), getHeight(),
                       [this](int child, int n) { return childAt(child, n); });
}

juce::Component* SourceBox::childAt(int child, int)
{
    auto labels = allLabels(*this);
    // An index outside the list gives null instead of reading past its end.
    return child >= 0 && child < (int) labels.size() ? labels[(size_t) child] : nullptr;
}
