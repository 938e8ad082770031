// The small routing source tile.
#include "popups/SourceBoxSmall.h"

#include "ae/CparTag.h"
#include "ae/Csource.h"
#include "gui_modules/Palette.h"
#include "gui_modules/ParameterText.h"
#include "resources/ImageCatalogue.h"
#include "strips/ChannelIcon.h"
#include "strips/StripNodes.h"

using gui_modules::paletteColour;
using gui_modules::Placement;
using L = SourceBoxSmall::Layout;

namespace
{
// Shows one routing source in a small tile. setSource picks the node, rebinds the three bindings
// and settles what depends on the kind of source, then calls listenCallback itself to fill in the
// rest. showSource copies name, label texts, colours and phantom state out of the node, while
// paint still reads colour, icon, mute and polarity from it directly. A notice from the tags or
// the usage therefore needs no more than a repaint.
constexpr int W = SourceBoxSmall::width;
constexpr int H = SourceBoxSmall::height;

const char* const smallConnectorImage = "routingConnectorSmall_png";
constexpr juce::uint32 iconTint = 0xffcbcbcb;
constexpr juce::uint32 gainText = 0xfff0cb5c;
/** How much an unused or missing source's bar and body are darkened. */
constexpr float darkening = 0.7f;
} // namespace

// The connector and the gain share the row at y 52. showSource can narrow the connector from 72 to
// 20 pixels, x 2 to 22, so that the right-aligned gain, which ends at x 66, fits beside it. With W
// at 76 the two pills start at x 46 and the meter at x 67.
constexpr Placement SourceBoxSmall::Layout::placements[] = {
    {L::numberLabel, W - 43, 23, 36, 20},   {L::connectorLabel, 2, 52, 72, 16},    {L::gainLabel, 14, 52, 52, 16},
    {L::groupKeyLabel, W - 32, 52, 28, 12}, {L::phantomLabel, W - 30, 20, 20, 12}, {L::muteLabel, W - 30, 36, 20, 12},
    {L::meter, W - 9, 20, 6, 44},
};

SourceBoxSmall::SourceBoxSmall(int idIn, bool compactIn, const RoutingTileNodes& nodesIn)
    : numberLabel(36, 20, 16.0f, juce::Colour(iconTint), "00", juce::Justification::centred, juce::Font::plain),
      connectorLabel(72, 16, 14.0f, juce::Colour(tiles::monoConnector), "CONNECTOR", juce::Justification::centred,
                     juce::Font::plain),
      gainLabel(52, 16, 14.0f, juce::Colour(gainText), "GAIN", juce::Justification::centredRight, juce::Font::plain),
      groupKeyLabel(28, 12, 11.0f, juce::Colours::black, "FIXTXT", juce::Justification::centred, juce::Font::plain),
      phantomLabel(20, 12, 11.0f, juce::Colours::black, "48", juce::Justification::centred, juce::Font::plain),
      muteLabel(20, 12, 12.0f, juce::Colours::black, "M", juce::Justification::centred, juce::Font::plain),
      meter(6, 44, graphs::meters::level15, graphs::meters::inputSource, gui_modules::Meter::verticalMeter,
            nodesIn.meters),
      id(idIn), compact(compactIn), nodes(nodesIn)
{
    for (auto* label : {&numberLabel, &connectorLabel, &gainLabel, &groupKeyLabel, &phantomLabel, &muteLabel})
        addChildComponent(*label);
    addAndMakeVisible(meter);
    // Changing the size triggers resized, which puts the labels and the meter at their placements.
    setSize(W, H);
}

SourceBoxSmall::~SourceBoxSmall() = default;

void SourceBoxSmall::setSource(int entry, ae::Csource* sourceIn)
{
    // A positive entry wins and sourceIn is then ignored. The member must be set before the
    // bindings below, which take their nodes from it.
    source = entry > 0 ? nodes.source(entry) : sourceIn;
    sourceBinding.bindQuietly(source);
    // Only a source taken from the list has its tags followed; a node passed in directly gets no
    // tags binding.
    tagsBinding.bindQuietly(entry > 0 && source != nullptr ? source->tags : nullptr);
    usageBinding.bindQuietly(source != nullptr ? source->usage : nullptr);
    if (source == nullptr)
    {
        // Hides the meter as well as the labels. paint stops after the background for a null
        // source, so the other members may keep their old values.
        for (auto* child : getChildren())
            child->setVisible(false);
        nameShown = false;
        repaint();
        return;
    }
    const auto facts = sourceFactsOf(source);
    // Availability is settled here and holds until the next setSource; showSource does not read it
    // again.
    available = facts.available;
    nameShown = true;
    numberLabel.setVisible(facts.fixedPair);
    groupKeyLabel.setVisible(facts.fixedPair);
    connectorLabel.setVisible(!facts.fixedPair);
    muteLabel.setVisible(!facts.fixedPair);
    // showSource returns early for a fixed pair, before the lines that set these two visibilities,
    // so they are hidden here. For other sources showSource decides them.
    if (facts.fixedPair)
    {
        gainLabel.setVisible(false);
        phantomLabel.setVisible(false);
    }
    meter.setType(facts.fixedPair ? graphs::meters::level9 : graphs::meters::level15);
    meter.sourceIndex = source->number;
    // Odd source numbers take side 0 and even ones side 1: source 5 gives 0, source 6 gives 1.
    meter.side = source->number % 2 == 0 ? 1 : 0;
    // Also brings the meter back after an earlier null source hid it.
    meter.setVisible(available);
    // The quiet binds above send no notice, so the first display has to be started by hand.
    listenCallback(sourceTag, source);
}

bool SourceBoxSmall::isInUse() const
{
    return source != nullptr && isSourceInUse(*source);
}

// The null check guards showSource, which uses the source unchecked. Other notices just repaint,
// because paintInputSource asks isInUse afresh each time.
void SourceBoxSmall::listenCallback(int tag, ncl::Cnode*)
{
    if (tag == sourceTag && source != nullptr)
        showSource();
    else
        repaint();
}

void SourceBoxSmall::showSource()
{
    const auto facts = sourceFactsOf(source);
    nameText = gui_modules::copiedText(source->name);
    // A fixed pair shows its number and group key in place of a connector, so the connector,
    // phantom and gain steps below are skipped.
    if (facts.fixedPair)
    {
        numberLabel.setText(tiles::fixedPairNumber(facts, true), juce::dontSendNotification);
        groupKeyLabel.setText(tiles::groupKey(facts.group), juce::dontSendNotification);
        muteLabel.setText("M", juce::dontSendNotification);
        repaint();
        return;
    }
    mode = facts.mode;
    const auto connector = tiles::smallTileConnector(facts, compact);
    // resized gives the label its full width, so the width is set again with every text. Either
    // value lasts because this class sizes the tile only once.
    connectorLabel.setSize(tiles::narrowConnector(facts, compact) ? narrowConnectorWidth : W - 4, 16);
    connectorLabel.setText(connector.text, juce::dontSendNotification);
    connectorLabel.setColour(juce::Label::textColourId, juce::Colour(connector.colour));

    phantomState = tiles::phantomState(ncl::indexOf(source->headampType), ncl::isOn(source->phantom));
    phantomLabel.setVisible(facts.headamp);
    // The gain appears only when both conditions hold: a head amp and the compact form.
    gainLabel.setVisible(facts.headamp && compact);
    if (facts.headamp && source->gain != nullptr)
        gainLabel.setText(gui_modules::shownValue(*source->gain), juce::dontSendNotification);
    gainLabel.setColour(juce::Label::textColourId,
                        juce::Colour(tiles::smallTileGainColour(isInUse(), available, compact, phantomState == 2)));
    // The letter comes from the same two parameters that choose the pill's colour in
    // paintInputSource.
    muteLabel.setText(tiles::mutePillLetter(ncl::isOn(source->effectiveMute), ncl::isOn(source->polarity)),
                      juce::dontSendNotification);
    repaint();
}

// Paints in layers: body, colour bar, icon, the parts for the kind of source, then the cover for
// an unavailable one. The labels and the meter are children, so they are drawn on top of all this.
void SourceBoxSmall::paint(juce::Graphics& g)
{
    g.fillAll(paletteColour(gui_modules::grey2));
    if (source == nullptr)
        return;
    const auto colour = strips::colourOf(source->colour);
    g.setColour(colour);
    g.fillRect(0, 0, W, 16);
    if (const int icon = ncl::indexOf(source->icon); icon != 0)
        strips::drawChannelIcon(g, 4, 18, icon, juce::Colour(iconTint));

    if (source->internal)
    {
        g.setColour(juce::Colours::black);
        g.setFont(juce::Font("Arial", 14.0f, juce::Font::plain));
        g.drawText(nameText, 2, 0, W - 4, 16, juce::Justification::centred, false);
        g.setColour(paletteColour(gui_modules::grey4));
        // The final true uses the image as a mask filled with the current colour, so the grey must
        // be set first.
        g.drawImageAt(resources::getImage(smallConnectorImage), 4, 52, true);
        g.setColour(colour);
        // This is the backing for groupKeyLabel: it starts at x 44, as the label does.
        g.fillRoundedRectangle(W - 32.0f, 51.0f, 29.0f, 13.0f, 2.0f);
    }
    else
        paintInputSource(g);

    // Comes last so that it blacks out the icon and pills already drawn from y 16 down; the bar
    // with the name stays visible.
    if (!available)
    {
        g.setColour(juce::Colours::black);
        g.fillRect(0, 16, W, H - 16);
        g.setColour(juce::Colour(tiles::unavailableText));
        g.setFont(juce::Font("Arial", 16.0f, juce::Font::plain));
        g.drawText("n/a", 0, H / 2 - 10, W, 20, juce::Justification::centred, false);
    }
}

// Shades by state: an available source in use is left bright, an available unused one has bar and
// body darkened, and an unavailable one only its bar, since paint then covers the body. Needs a
// non-null source, which paint has checked.
void SourceBoxSmall::paintInputSource(juce::Graphics& g)
{
    const bool inUse = isInUse();
    // An alpha of 0.7 leaves 30 percent of what lies beneath: a colour channel of 200 ends near
    // 60.
    const auto shade = juce::Colours::black.withAlpha(darkening);
    if (!(available && inUse))
    {
        g.setColour(shade);
        g.fillRect(0, 0, W, 16);
    }
    if (available && !inUse)
    {
        g.setColour(shade);
        g.fillRect(0, 16, W, H - 16);
    }
    if (nameShown)
    {
        g.setColour(available && !inUse ? paletteColour(gui_modules::grey5) : juce::Colours::black);
        g.setFont(juce::Font("Arial", 14.0f, juce::Font::plain));
        g.drawText(nameText, 4, 0, W - 8, 16, juce::Justification::centred, false);
    }
    const auto idle = paletteColour(inUse ? gui_modules::grey4 : gui_modules::grey1);
    // Mute outranks polarity: with both on, the pill is red.
    const auto muteColour = ncl::isOn(source->effectiveMute) ? juce::Colour(tiles::alertRed)
                            : ncl::isOn(source->polarity)    ? juce::Colour(tiles::polarityAmber)
                                                             : idle;
    g.setColour(muteColour);
    // Follows the label's position: a label at x 46 and 20 wide gets a 16 wide pill from x 48 to
    // 64, centred behind its letter.
    g.fillRoundedRectangle((float) muteLabel.getX() + 2.0f, 35.0f, 16.0f, 13.0f, 2.0f);
    // State 0 draws no pill, 1 an idle one and 2 a red one.
    if (phantomState > 0)
    {
        g.setColour(phantomState == 2 ? juce::Colour(tiles::alertRed) : idle);
        g.fillRoundedRectangle((float) phantomLabel.getX() + 2.0f, 20.0f, 16.0f, 13.0f, 2.0f);
    }
}

void SourceBoxSmall::resized()
{
    gui_modules::place(Layout::placements, getWidth(), getHeight(),
                       [this](int child, int n) { return childAt(child, n); });
}

juce::Component* SourceBoxSmall::childAt(int child, int)
{
    switch (child)
    {
        case L::numberLabel:
            return &numberLabel;
        case L::connectorLabel:
            return &connectorLabel;
        case L::gainLabel:
            return &gainLabel;
        case L::groupKeyLabel:
            return &groupKeyLabel;
        case L::phantomLabel:
            return &phantomLabel;
        case L::muteLabel:
            return &muteLabel;
        case L::meter:
            return &meter;
        default:
            return nullptr;
    }
}
