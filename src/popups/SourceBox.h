// The large routing source tile of the channel views: one source's colour, icon, name, connector, stereo mode,
// phantom power and mute state, with a signal outline; a press tells its owner.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/ParameterBinding.h"
#include "gui_modules/Placement.h"
#include "gui_modules/TextLabel.h"
#include "popups/RoutingTileNodes.h"

#include <juce_gui_basics/juce_gui_basics.h>

/**
    A 112 x 112 tile showing source list entry or source node set with setSource. It only displays: it writes
    nothing into the tree. Its press posts CallbackEvent::sourceTileClicked with its click value and itself as sender
    to its parent's message listener (a parent that is no listener, or none, hears nothing). The 100 ms tick refreshes
    the signal outline, only while the tile is showing; a hidden tile does not hear it. Message thread only.
*/
class SourceBox : public juce::Component, public juce::MessageListener, public ncl::ClistenCallbackHandler
{
public:
    static constexpr int size = 112;
    /** The listener tags: the source, and the tick. */
    static constexpr int sourceTag = 0;
    static constexpr int tickTag = 9;
    /** The empty tile's symbol: the add symbol, or the none symbol. */
    static constexpr bool withAddSymbol = true;
    static constexpr bool withNoneSymbol = false;

    struct Layout
    {
        enum Child : int
        {
            nameLabel,
            numberLabel,
            connectorLabel,
            groupKeyLabel,
            phantomLabel,
            muteLabel,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    /** clickValue goes with every press; addSymbol chooses the empty tile's symbol. Labels start hidden. */
    SourceBox(int clickValue, bool addSymbol, const RoutingTileNodes& nodes);
    ~SourceBox() override;

    /**
        entry > 0 shows that entry of the source list (none outside it), otherwise source (null: none). Rebinds
        without a notice, then shows the source at once.
    */
    void setSource(int entry, ae::Csource* source);

    ae::Csource* getSource() const { return source; }
    int getClickValue() const { return clickValue; }
    bool isSignalPresent() const { return signalPresent; }
    /** 0 no head amp, 1 head amp with phantom off, 2 phantom on. */
    int getPhantomState() const { return phantomState; }

    void handleMessage(const juce::Message&) override {}
    void listenCallback(int tag, ncl::Cnode* node) override;
    void mouseDown(const juce::MouseEvent& event) override;
    void paint(juce::Graphics& g) override;
    void resized() override;

    juce::Component* childAt(int child, int n);

    gui_modules::TextLabel nameLabel;
    gui_modules::TextLabel numberLabel;
    gui_modules::TextLabel connectorLabel;
    gui_modules::TextLabel groupKeyLabel;
    gui_modules::TextLabel phantomLabel;
    gui_modules::TextLabel muteLabel;

private:
    void showSource();
    void followSignal();

    const int clickValue;
    const bool addSymbol;
    const RoutingTileNodes nodes;
    ae::Csource* source = nullptr;
    bool signalPresent = false;
    int mode = tiles::mono;
    int phantomState = 0;
    gui_modules::ParameterBinding sourceBinding{*this, sourceTag};
    gui_modules::BindingSet ticks;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SourceBox)
};
