// The output routing page's tile of one output: its number, the source routed to it and its level; a click makes
// it the output the page edits.
#pragma once

#include "gui_modules/Meter.h"
#include "gui_modules/ParameterBinding.h"
#include "gui_modules/Placement.h"
#include "gui_modules/TextLabel.h"
#include "gui_modules/jButton.h"
#include "popups/RoutingTileNodes.h"

#include <juce_gui_basics/juce_gui_basics.h>

/**
    A 56 x 56 tile for output position setOutput names. It shows the output's number within its group and the
    source its "$id" names (none for an id outside the source list), and its meter while a source is routed and the
    console model has the output. A click writes the page's selected output ("outidx": the page's output group's
    first output + box id - 1), or re-announces it when it is already that one. Message thread only.
*/
class OutputBoxSmall : public juce::Component, public ncl::ClistenCallbackHandler, public juce::Button::Listener
{
public:
    static constexpr int size = 56;
    /** The listener tags: the output, and the source routed to it. */
    static constexpr int outputTag = 0;
    static constexpr int routedTag = 1;

    struct Layout
    {
        enum Child : int
        {
            nameLabel,
            connectorLabel,
            meter,
            clickArea,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    /**
        boxId is the tile's 1-based place on the page; outputGroup is the page's output group (step index 0..10)
        and selectedOutput its "outidx" (step index = output position).
    */
    OutputBoxSmall(int boxId, const RoutingTileNodes& nodes, ncl::Cpar* outputGroup, ncl::Cpar* selectedOutput);
    ~OutputBoxSmall() override;

    /** Shows output position 0..373; any other shows nothing. */
    void setOutput(int outputIndex);

    int getBoxId() const { return boxId; }
    bool isAvailable() const { return available; }
    /** The source routed to the output, or null when none is (an "$id" of 0 or outside the list). */
    ae::Csource* routedSource() const;

    void listenCallback(int tag, ncl::Cnode* node) override;
    void buttonClicked(juce::Button* button) override;
    void buttonStateChanged(juce::Button*) override {}
    void paint(juce::Graphics& g) override;
    void resized() override;

    juce::Component* childAt(int child, int n);

    gui_modules::TextLabel nameLabel;
    gui_modules::TextLabel numberLabel;
    gui_modules::TextLabel connectorLabel;
    gui_modules::Meter meter;
    gui_modules::jButton clickArea;

private:
    void showRouted();

    const int boxId;
    const RoutingTileNodes nodes;
    ncl::Cpar* const outputGroup;
    ncl::Cpar* const selectedOutput;
    ae::Ciooutnode* output = nullptr;
    bool available = true;
    juce::Colour routedColour;
    int routedIcon = 0;
    bool routed = false;
    gui_modules::ParameterBinding outputBinding{*this, outputTag};
    gui_modules::ParameterBinding routedBinding{*this, routedTag};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(OutputBoxSmall)
};
