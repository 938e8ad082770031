// The "OUTPUT GROUP" page: one output group at a time as a grid of output tiles, a group chooser, and a source
// picker that patches a source to the selected output.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/IconSwitch.h"
#include "gui_modules/Placement.h"
#include "gui_modules/TextLabel.h"
#include "gui_modules/jButton.h"
#include "popups/AesDevChain.h"
#include "popups/SourceSelector.h"
#include "popups/TxOptionbox.h"
#include "routing/OutputBoxes.h"
#include "routing/OutputEditViewport.h"
#include "routing/RoutingPageParts.h"

/**
    Made once by the channel section and kept for the run. The selected output ("outidx", step = output position) and
    the shown group are handed in (the top bar and other pages read and set them); auto-increment, the picker's source
    group and input and the selection group (the group shown when the selection last changed) are the page's own.
    The picker shows only while the shown group is the selection group. A pick (code 6 value 1) is patched only while
    the shared routing lock is open; otherwise the picker goes back to the output's source. Message thread only.
*/
class OutputEdit : public juce::Component, public juce::MessageListener, public juce::Button::Listener
{
    // The page's own parameters come first, so that they outlive the widgets and picker bound to them.
    ncl::CparInt autoIncrement{nullptr};
    ncl::CparInt sourceGroup{nullptr};
    ncl::CparInt sourceInput{nullptr};

public:
    /** The binding tags. */
    enum Tag : int
    {
        selectionTag = 0,
        outputTag = 1,
        groupTag = 2,
        lockTag = 3,
        streamCountTag = 4,
        autoIncrementTag = 5
    };

    struct Layout
    {
        enum Child : int
        {
            title,
            groupName,
            groupField,
            viewport,
            autoIncrement,
            lock,
            linkPanel,
            deviceChain,
            picker,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    OutputEdit(ncl::Cpar& selection, ncl::Cpar& outputGroup, const RoutingPageNodes& nodes);
    ~OutputEdit() override;

    int getShownGroup() const { return outputGroup.getIndex(); }
    int getSelectionGroup() const { return selectionGroup; }
    OutputBoxes& getGrid() { return grid; }
    OutputEditViewport& getViewport() { return viewport; }
    SourceSelector& getPicker() { return picker; }
    ncl::CparInt& getAutoIncrement() { return autoIncrement; }
    ncl::CparInt& getSourceGroup() { return sourceGroup; }
    ncl::CparInt& getSourceInput() { return sourceInput; }
    /** The grey band behind the tiles: as high as the shown group's rows. */
    juce::Rectangle<int> tileBand() const;

    void handleMessage(const juce::Message& message) override;
    void buttonClicked(juce::Button* button) override;
    void buttonStateChanged(juce::Button*) override {}
    void paint(juce::Graphics& g) override;
    void resized() override;
    juce::Component* childAt(int child, int n);

    gui_modules::TextLabel title;
    gui_modules::TextLabel groupName;
    gui_modules::jButton groupField;
    gui_modules::IconButton autoIncrementButton;
    gui_modules::IconSwitch lockSwitch;
    TxOptionbox linkPanel;
    AesDevChain deviceChain;

private:
    void followSelection();
    void resyncPicker();
    void refreshGroup(bool rebind);
    void showPicker();
    void applyPick();
    void paintHeadphoneMarks(juce::Graphics& g) const;
    ae::Ciooutnode* selectedOutput() const;
    bool isUnlocked() const;

    ncl::Cpar& selection;
    ncl::Cpar& outputGroup;
    const RoutingPageNodes nodes;
    int selectionGroup = 0;
    SourceSelector picker;
    OutputBoxes grid;
    OutputEditViewport viewport;
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(OutputEdit)
};
