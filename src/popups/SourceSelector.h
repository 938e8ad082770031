// The routing source picker of seven owners: one source group at a time as a grid of small source tiles, a group
// chooser, and the pick written into the owner's group and index targets (or, for a mute group, its members).
#pragma once

#include "gui_modules/ActionButton.h"
#include "gui_modules/BindingSet.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/Meter.h"
#include "gui_modules/MultiSwitch.h"
#include "gui_modules/MuteSoloButton.h"
#include "gui_modules/MyViewport.h"
#include "gui_modules/Placement.h"
#include "gui_modules/TextLabel.h"
#include "gui_modules/TxtButton.h"
#include "gui_modules/jButton.h"
#include "popups/AlertWin.h"
#include "popups/NameEditor.h"
#include "popups/SourceBoxes.h"
#include "popups/SourceTagBox.h"
#include "popups/TxOptionbox.h"
#include "views/CallbackEvent.h"

#include <memory>

class SourceSelector;

/** What the owners of some modes hand the selector besides its targets. */
struct SourceSelectorHanded
{
    /** Mode 1: the input routing page's copy-mode list ("KEEP", "SRC->CH", "CH->SRC"). */
    ncl::Cpar* copyMode = nullptr;
    /** Mode 4: the source editor's selection; RENAME edits its absolute source and NEXT advances it. */
    SourceSelection editedSource;
};

/** Shows a grid of routing tiles in a viewport as the routing pages do: a 12-pixel vertical bar only, in the
    palette's greys, and dragging scrolls. The grid stays its owner's. */
void showTileGrid(juce::MyViewport& viewport, juce::Component& grid);

/** The viewport of the selector's grid: a scroll lays the selector out again. */
class SourceSelectorViewport : public juce::MyViewport
{
public:
    explicit SourceSelectorViewport(SourceSelector& selector);
    void visibleAreaChanged(const juce::Rectangle<int>& area) override;

private:
    SourceSelector& selector;
};

/**
    The selector in one of the modes of selector::Mode (the mode's row of selector::modeRules decides its pages, its
    header children and what it posts). Owners of modes 0 to 5 keep one for their life and point it at their targets
    with setTarget; the mute-group strip makes one per opening with its group as target and hands it to a call-out
    box. A pick writes the targets (mode 6: toggles the group's tag in the source's tags) and, in modes 1, 4 and 5,
    posts CallbackEvent code 6 value 1 to the parent's message listener; in mode 4 every page change posts value 3
    with the page parameter as sender. The page is the group page parameter's step index; mode 6 shares one
    (muteGroupSelectorPage) so it opens where it was left. Message thread only.
*/
class SourceSelector : public juce::Component,
                       public juce::MessageListener,
                       public juce::Button::Listener,
                       public MarkedTilesOwner
{
public:
    /** The binding tags. */
    enum Tag : int
    {
        groupTag = 0,
        indexTag = 1,
        pageTag = 2,
        streamCountTag = 3,
        soloEnableTag = 4,
        sourceModeTag = 5,
        editSwitchTag = 6
    };
    /** The values of the CallbackEvent::sourceSelectorDone notices: a pick or NONE, and a page change. */
    static constexpr int pickedNotice = 1;
    static constexpr int pageChangedNotice = 3;

    struct Layout
    {
        enum Child : int
        {
            titleArea,
            title,
            groupName,
            tagBox,
            sourceSolo,
            modeSwitch,
            none,
            rename,
            copyCaption,
            copyButtons,
            unassign,
            confirmation,
            linkPanel,
            close,
            meter,
            meterScale,
            viewport,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    using Handed = SourceSelectorHanded;

    /** target: the mute group of mode 6 (null otherwise); multiSelect: the source editor's several marks. */
    SourceSelector(int mode, ae::Cgroup* target, bool multiSelect, const RoutingTileNodes& nodes, Handed handed = {});
    /** The program's nodes. */
    explicit SourceSelector(int mode, ae::Cgroup* target = nullptr, bool multiSelect = false);
    ~SourceSelector() override;

    /** Points the selector at its targets; the first call (and the first after requestGroupJump) moves the page to
        the target's group. */
    void setTarget(ncl::Cpar* groupPar, ncl::Cpar* indexPar);
    /** The next setTarget moves the page to the target's group. */
    void requestGroupJump() { groupJumpPending = true; }
    /** The pick of tile boxIndex (negative: no tile, only the notice). */
    void selectSource(int boxIndex);
    /** Whether tile boxIndex is marked (multi-select selectors, shown tiles only). */
    bool isSelected(int boxIndex) const;
    void clearMarks() override;

    int getMode() const { return mode; }
    const selector::ModeRule& getRule() const { return rule; }
    bool isMultiSelect() const { return multiSelect; }
    ae::Cgroup* getTarget() const { return target; }
    int getPage() const;
    ncl::Cpar& getPageParameter() const { return *pagePar; }
    /** The list entry of the shown source, or -1 (the shown-source rule). */
    int shownEntry() const;
    SourceBoxes& getGrid() { return grid; }
    bool isGroupJumpPending() const { return groupJumpPending; }

    void handleMessage(const juce::Message&) override {}
    void buttonClicked(juce::Button* button) override;
    void buttonStateChanged(juce::Button*) override {}
    void paint(juce::Graphics& g) override;
    void resized() override;
    /** Child n of an id of the table; null for one this mode does not add. */
    juce::Component* childAt(int child, int n = 0);
    /** The children this mode adds, visible or not (the table's rows of the mode). */
    bool adds(int child) const;

    gui_modules::jButton titleArea;
    gui_modules::TextLabel titleLabel;
    gui_modules::TextLabel groupNameLabel;
    SourceTagBox tagBox;
    gui_modules::MuteSoloButton sourceSoloButton;
    gui_modules::MultiSwitch modeSwitch;
    gui_modules::IconButton noneButton;
    gui_modules::IconButton renameButton;
    gui_modules::TextLabel copyCaption;
    gui_modules::TxtButton copyButtons[2];
    gui_modules::ActionButton unassignButton;
    AlertWin confirmation;
    TxOptionbox linkPanel;
    gui_modules::IconButton closeButton;
    gui_modules::Meter sourceMeter;
    gui_modules::MeterScale meterScale;
    SourceSelectorViewport viewport;

private:
    void refresh(int tag);
    void refreshMarks();
    void followModeSwitch();
    void rebuildPage(bool pageChanged);
    void followSourceSolo();
    void showNone();
    void followMeter();
    void notifyParent(int value, CallbackSender sender);
    void hideOwner();
    void rename();
    void unassignAll();
    ae::Csource* shownSource() const;
    bool editSwitchOn() const;

    const int mode;
    const selector::ModeRule& rule;
    const bool multiSelect;
    ae::Cgroup* const target;
    const RoutingTileNodes nodes;
    const Handed handed;
    ncl::Cpar* groupPar = nullptr;
    ncl::Cpar* indexPar = nullptr;
    std::unique_ptr<ncl::CparInt> ownPage;
    ncl::Cpar* pagePar = nullptr;
    bool groupJumpPending = true;
    SourceBoxes grid;
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SourceSelector)
};

/** The page parameter all mute-group selectors share ("dev" 1..18); made at start-up, kept for the run. */
ncl::CparInt& muteGroupSelectorPage();

/** A selector held at a position over a dimmed area (the source editor's overlay); the owner sizes it. */
class SourceSelectorOvl : public juce::Component
{
public:
    SourceSelectorOvl(int mode, int x, int y);
    SourceSelectorOvl(int mode, int x, int y, const RoutingTileNodes& nodes);

    void setTarget(ncl::Cpar* groupPar, ncl::Cpar* indexPar) { selector.setTarget(groupPar, indexPar); }
    void paint(juce::Graphics& g) override;

    SourceSelector selector;
};
