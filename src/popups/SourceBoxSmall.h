// The small routing source tile of the source selector's grid and the input source overlay: one source's colour,
// icon, name, connector, phantom and mute pills, its meter, and whether it is in use or available at all.
#pragma once

#include "gui_modules/Meter.h"
#include "gui_modules/ParameterBinding.h"
#include "gui_modules/Placement.h"
#include "gui_modules/TextLabel.h"
#include "popups/RoutingTileNodes.h"

#include <juce_gui_basics/juce_gui_basics.h>

/**
    A 76 x 68 tile showing source list entry or source node set with setSource. It only displays and has no mouse
    handler of its own: the grid that owns it hit-tests its tiles. The compact form (the selector's mode 4) shows a
    head-amp source's number alone with its gain beside it. Its meter follows the meter tick by itself. Message thread
    only.
*/
class SourceBoxSmall : public juce::Component, public ncl::ClistenCallbackHandler
{
public:
    static constexpr int width = 76;
    static constexpr int height = 68;
    /** The listener tags: the source, its "tags", and its "usage" (kept outside the tree, so it notifies alone). */
    static constexpr int sourceTag = 0;
    static constexpr int tagsTag = 1;
    static constexpr int usageTag = 2;
    static constexpr bool compactForm = true;
    /** The width of the connector label beside the gain in the compact form. */
    static constexpr int narrowConnectorWidth = 20;

    struct Layout
    {
        enum Child : int
        {
            numberLabel,
            connectorLabel,
            gainLabel,
            groupKeyLabel,
            phantomLabel,
            muteLabel,
            meter,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    /** id is kept for the owner; labels start hidden, the meter shown. */
    SourceBoxSmall(int id, bool compact, const RoutingTileNodes& nodes);
    ~SourceBoxSmall() override;

    /** entry > 0 shows that entry of the source list (none outside it), otherwise source (null: none). */
    void setSource(int entry, ae::Csource* source);

    ae::Csource* getSource() const { return source; }
    int getId() const { return id; }
    bool isAvailable() const { return available; }
    bool isCompact() const { return compact; }
    int getPhantomState() const { return phantomState; }
    /** Whether the source is in use as the grey body shows it. */
    bool isInUse() const;
    /** The name drawn on the bar, and whether it is drawn. */
    const juce::String& getNameText() const { return nameText; }
    bool isNameShown() const { return nameShown; }

    void listenCallback(int tag, ncl::Cnode* node) override;
    void paint(juce::Graphics& g) override;
    void resized() override;

    juce::Component* childAt(int child, int n);

    /** Read and written by the selector grid. */
    bool mark = false;

    gui_modules::TextLabel numberLabel;
    gui_modules::TextLabel connectorLabel;
    gui_modules::TextLabel gainLabel;
    gui_modules::TextLabel groupKeyLabel;
    gui_modules::TextLabel phantomLabel;
    gui_modules::TextLabel muteLabel;
    gui_modules::Meter meter;

private:
    void showSource();
    void paintInputSource(juce::Graphics& g);

    const int id;
    const bool compact;
    const RoutingTileNodes nodes;
    ae::Csource* source = nullptr;
    int mode = tiles::mono;
    int phantomState = 0;
    bool available = true;
    juce::String nameText;
    bool nameShown = false;
    gui_modules::ParameterBinding sourceBinding{*this, sourceTag};
    gui_modules::ParameterBinding tagsBinding{*this, tagsTag};
    gui_modules::ParameterBinding usageBinding{*this, usageTag};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SourceBoxSmall)
};
