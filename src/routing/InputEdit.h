// The "CHANNEL INPUT" page: the 48 input strips as boxes and a source picker that patches a source to the main or
// alternative connection of the selected one, optionally with its name, colour and icon.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/IconSwitch.h"
#include "gui_modules/Placement.h"
#include "gui_modules/TextLabel.h"
#include "gui_modules/TxtButton.h"
#include "popups/SourceSelector.h"
#include "routing/InputChBox.h"
#include "routing/RoutingPageParts.h"

#include <array>
#include <memory>

/**
    Made once by the channel section and kept for the run; its listeners keep the boxes current while it is hidden.
    The input selection ("inpidx", step = strip index) and the copy mode are handed in and shared with the top bar
    and the picker; the connection choice, auto-increment and the picker's source group and input are the page's own.
    It follows the editor's selected channel while that is an input strip. A pick (the picker's notice, code 6 value
    1) is patched only while the shared routing lock is open; otherwise the picker goes back to the strip's source.
    Message thread only.
*/
class InputEdit : public juce::Component, public juce::MessageListener
{
    // The page's own parameters come first, so that they outlive the widgets and picker bound to them.
    ncl::CparEnum connection{nullptr};
    ncl::CparInt autoIncrement{nullptr};
    ncl::CparInt sourceGroup{nullptr};
    ncl::CparInt sourceInput{nullptr};

public:
    static constexpr int stripCount = 48;
    /** The binding tags. */
    enum Tag : int
    {
        connectionTag = 0,
        selectionTag = 1,
        editorSelectionTag = 2,
        lockTag = 3,
        autoIncrementTag = 4
    };

    struct Layout
    {
        enum Child : int
        {
            title,
            connectionButtons,
            autoIncrement,
            lock,
            channelRow1,
            channelRow2,
            channelRow3,
            channelRow4,
            channelRow5,
            auxRow,
            picker,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    /** selection is "inpidx" and copyMode the shared copy-mode list; nodes: those of the picker and the boxes. */
    InputEdit(ncl::Cpar& selection, ncl::Cpar& copyMode, const RoutingPageNodes& nodes);
    ~InputEdit() override;

    InputChBox& getBox(int strip) { return *boxes[(size_t) strip]; }
    SourceSelector& getPicker() { return picker; }
    ncl::CparEnum& getConnection() { return connection; }
    ncl::CparInt& getAutoIncrement() { return autoIncrement; }
    ncl::CparInt& getSourceGroup() { return sourceGroup; }
    ncl::CparInt& getSourceInput() { return sourceInput; }
    /** The box the selection frame surrounds, or null. */
    InputChBox* selectedBox() const;

    void handleMessage(const juce::Message& message) override;
    void paint(juce::Graphics& g) override;
    void resized() override;
    juce::Component* childAt(int child, int n);

    gui_modules::TextLabel title;
    std::array<gui_modules::TxtButton, 2> connectionButtons;
    gui_modules::IconButton autoIncrementButton;
    gui_modules::IconSwitch lockSwitch;

private:
    void followConnection();
    void followEditorSelection();
    void resyncPicker();
    void applyPick();
    ae::Cchannel* selectedStrip() const;
    bool isUnlocked() const;

    ncl::Cpar& selection;
    ncl::Cpar& copyMode;
    const RoutingPageNodes nodes;
    std::array<std::unique_ptr<InputChBox>, stripCount> boxes;
    SourceSelector picker;
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(InputEdit)
};
