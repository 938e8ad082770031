// The channel copy and initialise tool box of the home view: which sections of which strips are copied from a
// source strip, or reset to the factory state.
#pragma once

#include "ce/Cscopes.h"
#include "gui_modules/ActionButton.h"
#include "gui_modules/BindingSet.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/Placement.h"
#include "gui_modules/RadioSwitch.h"
#include "gui_modules/TextLabel.h"
#include "popups/SnapshotScopeDot.h"
#include "popups/ToolBoxDestField.h"
#include "shell/ChannelCopy.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

class ChannelSelBox;

/*
    Who calls whom: the home view builds one tool box, keeps it hidden, and on a tool state of 2 (initialise) or 3
    (copy) calls setup with its page and shows it; on any page change it hides it and calls closeAlert. The box
    holds the user's choices: its four scope strings (parameters outside any tree), the destination kind, the
    selection, and the one program-wide source parameter, which the channel picker in its copy-source mode writes.
    INIT and COPY run channeltool::initChannels and channeltool::copyChannel with those choices; a missing target
    is reported in the page area's alert. Message thread only.
*/
class ToolBox : public juce::Component, public juce::Button::Listener
{
public:
    struct Layout
    {
        enum Child : int
        {
            title,
            heading,
            closeKey,
            noneKey,
            allKey,
            sourceBox,
            initKey,
            copyKey,
            kindSwitch,
            /** Five rows of eight destination tiles. */
            firstDestRow,
            firstDot = firstDestRow + 5,
            childCount = firstDot + channeltool::dotCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    /** The program's tool box source: 1..76, its step index the source strip. Made on first use, kept to the end. */
    static ncl::CparInt& sourceParameter();

    /** applyDefaults: the factory restore INIT runs (the program's applyFactoryDefaults unless given). */
    explicit ToolBox(channeltool::ApplyDefaults applyDefaults = {});
    ~ToolBox() override;

    /** Prepares the box for channel view page 0..13, copying (true) or initialising; the home view then shows it. */
    void setup(int page, bool copy);
    /** Hides the alert when it still shows this box's warning. */
    void closeAlert();

    /** The choices as INIT and COPY see them. */
    channeltool::Choices choices() const;
    /** The two operations, as their keys run them: each resets the selection to the source alone afterwards. */
    void initChannels();
    void copyChannel();

    bool isCopyMode() const { return copyMode; }
    juce::String getTitle() const { return titleLabel.getText(); }
    int getDestinationCount() const { return count; }
    bool isSelected(int i) const { return i >= 0 && i < count && selected[(size_t) i]; }
    /** Selects or clears destination i, as a click on its tile does. */
    void setSelected(int i, bool on);

    ncl::CparStr& getSectionScope() { return sectionScope; }
    ncl::CparStr& getMainSendScope() { return mainSendScope; }
    ncl::CparStr& getSendScope() { return sendScope; }
    ncl::CparStr& getFeedScope() { return feedScope; }
    ncl::CparInt& getDestinationKind() { return destinationKind; }
    SnapshotScopeDot& getDot(int dot) { return *dots[(size_t) dot]; }
    ToolBoxDestField& getField(int i) { return *fields[(size_t) i]; }
    ChannelSelBox& getSourceBox() { return *sourceBox; }
    gui_modules::ActionButton& getInitButton() { return *initButton; }
    gui_modules::ActionButton& getCopyButton() { return *copyButton; }
    gui_modules::IconButton& getCloseButton() { return *closeButton; }
    gui_modules::IconButton& getNoneButton() { return *noneButton; }
    gui_modules::IconButton& getAllButton() { return *allButton; }

    /** Child n of a placement row's id. */
    juce::Component* childAt(int child, int n = 0) const;

    void buttonClicked(juce::Button* button) override;
    void mouseDown(const juce::MouseEvent& event) override;
    void mouseDrag(const juce::MouseEvent& event) override;
    void mouseUp(const juce::MouseEvent& event) override;
    void paint(juce::Graphics& g) override;
    void resized() override;

private:
    enum Tag : int
    {
        kindTag = 1,
        sourceTag = 3
    };

    int sourceStrip() const;
    int sourceKind() const;
    void sourceChanged();
    void kindChanged();
    void showWarning(const char* line1);
    void openSubSelect(int dot);
    SnapshotScopeDot* dotAt(juce::Point<int> at) const;
    int fieldAt(juce::Point<int> at) const;

    channeltool::ApplyDefaults applyDefaults;
    ncl::CparStr sectionScope{nullptr};
    ncl::CparStr mainSendScope{nullptr};
    ncl::CparStr sendScope{nullptr};
    ncl::CparStr feedScope{nullptr};
    ncl::CparInt destinationKind{nullptr};
    ce::Cscopes workScopes{nullptr, false, 0};

    gui_modules::TextLabel titleLabel;
    gui_modules::TextLabel headingLabel;
    std::unique_ptr<gui_modules::IconButton> closeButton, noneButton, allButton;
    std::unique_ptr<gui_modules::ActionButton> initButton, copyButton;
    std::unique_ptr<ChannelSelBox> sourceBox;
    std::array<std::unique_ptr<gui_modules::RadioSwitch>, channeltool::kindCount> kindSwitches;
    std::array<std::unique_ptr<SnapshotScopeDot>, channeltool::dotCount> dots;
    std::array<std::unique_ptr<ToolBoxDestField>, channeltool::maxDestinations> fields;
    std::array<bool, channeltool::maxDestinations> selected{};
    int count = 0;
    bool copyMode = true;
    bool paintValue = false;
    bool sectionDrag = false;
    bool destinationDrag = false;
    bool warningShown = false;

    // Last, so that it goes first.
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ToolBox)
};
