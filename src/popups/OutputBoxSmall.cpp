// The output routing page's output tile.
#include "popups/OutputBoxSmall.h"

#include "ae/Ciooutnode.h"
#include "ae/Csource.h"
#include "ae/IoGroups.h"
#include "gui_modules/Palette.h"
#include "gui_modules/ParameterText.h"
#include "resources/ImageCatalogue.h"
#include "strips/ChannelIcon.h"
#include "strips/StripNodes.h"

using gui_modules::paletteColour;
using gui_modules::Placement;
using L = OutputBoxSmall::Layout;

namespace
{
constexpr int W = OutputBoxSmall::size;
constexpr int H = OutputBoxSmall::size;

const char* const unassignedImage = "routingUnassignedX24Y24_png";

/** Where the number stands: right of the routed source's icon, or in the middle of an empty tile. */
const juce::Rectangle<int> routedNumber{4, 22, 48, 20};
const juce::Rectangle<int> emptyNumber{4, 18, 48, 20};
} // namespace

// The number label has no entry here, because showRouted moves it between two fixed places. The
// meter's x of W - 23 with a width of 20 leaves a margin of 3 pixels at the right edge.
constexpr Placement OutputBoxSmall::Layout::placements[] = {
    {L::nameLabel, 0, 0, 56, 13},
    {L::connectorLabel, 4, 40, 48, 16},
    {L::meter, W - 23, 17, 20, 6},
    {L::clickArea, 0, 0, W, H},
};

// The label texts given here are placeholders until setOutput and showRouted replace them. The
// name, the connector and the meter start hidden, since they appear only for a routed output.
OutputBoxSmall::OutputBoxSmall(int boxIdIn, const RoutingTileNodes& nodesIn, ncl::Cpar* outputGroupIn,
                               ncl::Cpar* selectedOutputIn)
    : nameLabel(56, 13, 11.0f, paletteColour(gui_modules::grey0), "NAME", juce::Justification::centred,
                juce::Font::plain),
      numberLabel(48, 20, 18.0f, paletteColour(gui_modules::grey6), "00", juce::Justification::centredRight,
                  juce::Font::plain),
      connectorLabel(48, 16, 12.0f, juce::Colour(tiles::monoConnector), "CONNECTOR", juce::Justification::centred,
                     juce::Font::plain),
      meter(20, 6, graphs::meters::level10, graphs::meters::outputSignal, gui_modules::Meter::horizontalMeter,
            nodesIn.meters),
      boxId(boxIdIn), nodes(nodesIn), outputGroup(outputGroupIn), selectedOutput(selectedOutputIn)
{
    addChildComponent(nameLabel);
    addAndMakeVisible(numberLabel);
    addChildComponent(connectorLabel);
    addChildComponent(meter);
    // Added last, so it lies above the labels and the meter and receives the clicks on them.
    addAndMakeVisible(clickArea);
    clickArea.addListener(this);
    // Set by hand because resized places only the children of the table.
    numberLabel.setBounds(emptyNumber);
    setSize(W, H);
}

OutputBoxSmall::~OutputBoxSmall()
{
    clickArea.removeListener(this);
}

// Points the tile at another output, or empties it when the index yields none. The tile then
// follows two nodes: the output itself and the source routed to it.
void OutputBoxSmall::setOutput(int outputIndex)
{
    output = nodes.output(outputIndex);
    outputBinding.bindQuietly(output);
    if (output == nullptr)
    {
        // Without an output the old source must be let go too, otherwise its changes would still
        // reach this tile.
        routedBinding.bindQuietly(nullptr);
        for (auto* child : {&nameLabel, &numberLabel, &connectorLabel})
            child->setVisible(false);
        meter.setVisible(false);
        routed = false;
        repaint();
        return;
    }
    // Kept as a member because listenCallback, showRouted and paint all go by it; it has to be set
    // before the listenCallback call below.
    available = output->exists.load();
    // Positions count from 0 and the shown numbers from 1, so position 0 reads "1".
    numberLabel.setText(juce::String(output->position + 1), juce::dontSendNotification);
    numberLabel.setVisible(available);
    meter.sourceIndex = outputIndex;
    meter.side = 0;
    // Runs the same path as a change of the output, which binds the routed source and fills the
    // labels.
    listenCallback(outputTag, output);
}

// The source feeding the output, or null when there is no output, no source for its id, or the
// source's group is 0 or less. Null is what the tile shows as unassigned.
ae::Csource* OutputBoxSmall::routedSource() const
{
    auto* source = output != nullptr ? nodes.source(ncl::indexOf(output->sourceId)) : nullptr;
    return source != nullptr && source->group > 0 ? source : nullptr;
}

void OutputBoxSmall::listenCallback(int tag, ncl::Cnode*)
{
    if (output == nullptr)
        return;
    if (tag == outputTag)
    {
        // A change of the output may mean another source id, so the source is looked up and bound
        // again. A callback with another tag skips this and only refreshes what is shown.
        routedBinding.bindQuietly(nodes.source(ncl::indexOf(output->sourceId)));
        meter.setVisible(available && routedSource() != nullptr);
    }
    showRouted();
}

// Copies the source's look into the labels and into routed, routedColour and routedIcon, so that
// paint need not read the source.
void OutputBoxSmall::showRouted()
{
    auto* source = routedSource();
    routed = source != nullptr;
    if (routed)
    {
        const auto connector = tiles::outputConnector(sourceFactsOf(source), available);
        connectorLabel.setText(connector.text, juce::dontSendNotification);
        connectorLabel.setColour(juce::Label::textColourId, juce::Colour(connector.colour));
        connectorLabel.setVisible(true);
        nameLabel.setText(gui_modules::copiedText(source->name), juce::dontSendNotification);
        nameLabel.setVisible(true);
        numberLabel.setBounds(routedNumber);
        numberLabel.setJustificationType(juce::Justification::centredRight);
        numberLabel.setColour(juce::Label::textColourId, paletteColour(gui_modules::grey6));
        routedColour = strips::colourOf(source->colour);
        routedIcon = ncl::indexOf(source->icon);
    }
    else
    {
        // The colour and icon of the last source stay in their members; paint ignores them while
        // routed is false.
        nameLabel.setVisible(false);
        connectorLabel.setVisible(false);
        numberLabel.setBounds(emptyNumber);
        numberLabel.setJustificationType(juce::Justification::centred);
        numberLabel.setColour(juce::Label::textColourId, paletteColour(gui_modules::grey4));
    }
    repaint();
}

// Selects the output by the tile's place in the current group, not by the output the tile shows.
void OutputBoxSmall::buttonClicked(juce::Button*)
{
    if (outputGroup == nullptr || selectedOutput == nullptr)
        return;
    const auto& group = ae::outputGroup(outputGroup->getIndex());
    // A tile beyond its group's outputs names none of them.
    if (boxId < 1 || boxId > group.count)
        return;
    // boxId counts from 1: in a group whose first output is 16, box 3 gives 16 + 3 - 1 = 18.
    const int position = group.firstOutput + boxId - 1;
    // A click on the output already selected leaves the index alone and only notifies, so
    // listeners still hear of the click.
    if (selectedOutput->getIndex() == position)
        selectedOutput->notifyChange();
    else
        selectedOutput->setIndex(position, ncl::noForce, ncl::editorSource);
}

// Draws what lies behind the children: JUCE paints them afterwards, so the name stands on the
// colour band and the number beside the icon.
void OutputBoxSmall::paint(juce::Graphics& g)
{
    g.fillAll(paletteColour(gui_modules::grey2));
    if (output == nullptr)
        return;
    if (!routed)
    {
        g.setColour(paletteColour(gui_modules::grey4));
        g.drawImageAt(resources::getImage(unassignedImage), 4, 4, true);
    }
    else
    {
        g.setColour(routedColour);
        g.fillRect(0, 0, W, 14);
        // Icon index 0 draws nothing, and an unavailable output leaves the place free for its
        // "n/a".
        if (routedIcon != 0 && available)
            strips::drawChannelIcon(g, 2, 14, routedIcon, paletteColour(gui_modules::grey5));
    }
    if (!available)
    {
        // The half-transparent layer dims only what was painted above it in this method, not the
        // child labels; the "n/a" comes after it to keep its full colour.
        g.setColour(paletteColour(gui_modules::grey0).withAlpha(0.5f));
        g.fillAll();
        g.setColour(juce::Colour(tiles::unavailableText));
        g.setFont(juce::Font("Arial", 16.0f, juce::Font::plain));
        g.drawText("n/a", 0, H / 2 - 10, W, 20, juce::Justification::centred, false);
    }
}

void OutputBoxSmall::resized()
{
    // The table's ids are turned into components by childAt, so a new entry there also needs a
    // case in its switch.
    gui_modules::place(Layout::placements, getWidth(), getHeight(),
                       [this](int child, int n) { return childAt(child, n); });
}

// The second argument is ignored, as the tile has one child for each id.
juce::Component* OutputBoxSmall::childAt(int child, int)
{
    switch (child)
    {
        case L::nameLabel:
            return &nameLabel;
        case L::connectorLabel:
            return &connectorLabel;
        case L::meter:
            return &meter;
        case L::clickArea:
            return &clickArea;
        default:
            return nullptr;
    }
}
