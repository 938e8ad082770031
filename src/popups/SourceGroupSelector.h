// The group chooser of the source selector and of the output routing page: a grid of group tiles, each with its
// picture and name; a click on one chooses that group and closes the chooser.
#pragma once

#include "gui_modules/ParameterBinding.h"
#include "gui_modules/Placement.h"
#include "gui_modules/TextLabel.h"
#include "gui_modules/jButton.h"
#include "popups/RoutingTileNodes.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

/**
    One group's 88 x 88 tile. It frames itself in amber while the group parameter's step index is its number - 1,
    and writes that index when clicked, then ends its call-out box. The EXP CARD tile follows the card's type while it
    is open; the MODULE tile shows the module as it was when the chooser opened. Absent hardware dims the tile but
    still lets it be chosen. The group parameter must outlive the tile. Message thread only.
*/
class SourceGroupItem : public juce::Component, public ncl::ClistenCallbackHandler, public juce::Button::Listener
{
public:
    static constexpr int size = tiles::chooserTileSize;
    /** The listener tags: the card type (EXP CARD tile only), and the group parameter. */
    static constexpr int cardTag = 0;
    static constexpr int groupTag = 1;
    static constexpr bool outputGroups = true;

    struct Layout
    {
        enum Child : int
        {
            nameLabel,
            clickArea,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    /** number is the 1-based group; isOutput picks the output pictures and card name. */
    SourceGroupItem(ncl::Cpar* groupPar, int number, const char* label, bool isOutput, const RoutingTileNodes& nodes);
    ~SourceGroupItem() override;

    int getNumber() const { return number; }
    bool isAbsent() const { return absent; }
    /** Whether the group parameter names this tile's group. */
    bool isCurrent() const;

    void listenCallback(int tag, ncl::Cnode* node) override;
    void buttonClicked(juce::Button* button) override;
    void buttonStateChanged(juce::Button*) override {}
    void paint(juce::Graphics& g) override;
    void resized() override;

    juce::Component* childAt(int child, int n);

    gui_modules::TextLabel nameLabel;
    gui_modules::jButton clickArea;

private:
    void followHardware();

    ncl::Cpar* const groupPar;
    const int number;
    const bool isOutput;
    const RoutingTileNodes nodes;
    bool absent = false;
    gui_modules::ParameterBinding cardBinding{*this, cardTag};
    gui_modules::ParameterBinding groupBinding{*this, groupTag};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SourceGroupItem)
};

/**
    The chooser, made per opening and owned by its call-out box: the tiles its type offers (tiles::chooserType) on the
    fixed grid, inside a grey frame. Types 0 to 6 offer source groups, type 7 the output groups; any other type
    none.
*/
class SourceGroupSelector : public juce::Component
{
public:
    static constexpr int maxTiles = 18;

    struct Layout
    {
        /** Child k - 1 is the tile of group k. */
        static const gui_modules::Placement placements[maxTiles];
    };

    SourceGroupSelector(ncl::Cpar* groupPar, int type, const RoutingTileNodes& nodes);
    ~SourceGroupSelector() override;

    int getType() const { return type; }
    int getTileCount() const { return tileCount; }
    /** The tile of group 1..tile count, or null. */
    SourceGroupItem* getItem(int group) const;

    void paint(juce::Graphics& g) override;
    void resized() override;

    juce::Component* childAt(int child, int n);

private:
    const int type;
    const tiles::ChooserType shape;
    int tileCount = 0;
    std::array<std::unique_ptr<SourceGroupItem>, maxTiles> items;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SourceGroupSelector)
};

/** The group field a chooser opens from (page coordinates of the source selector and the output page): the group's
    picture, its name's frame and the drop-down column. */
void paintGroupField(juce::Graphics& g, const juce::Image& groupPicture);
