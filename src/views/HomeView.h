// The channel editor page: the editor strip, the processing-order blocks and send-tap handle of the selected strip,
// the tap wire, and one of fourteen channel views chosen by "pageidx"; it also holds the channel tool box.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/Placement.h"
#include "views/ChannelViews.h"

#include <array>
#include <functional>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

class ChannelStrip;
class SetupProcess;
class SetupSendTap;
class ToolBox;

/*
    Who calls whom: the channel section builds one home view at start-up and shows it while "pageidx" is below 14.
    Everything runs on the message thread. The page follows four parameters of the editor-local control engine:
    "pageidx" (which view), "selidx" (which strip), the tool state (the tool box) and, for a selected channel, its
    "proc" and "ptap". It builds a view the first time its page is chosen and keeps it; the views bind themselves
    to the selected strip, and after every page change the home view re-announces "selidx" so that every view,
    hidden or shown, rebinds once more. A page change hides the old view and writes 0 to the tool state.
*/
class HomeView : public juce::Component
{
public:
    /** Builds the view of page 0..13, sized by itself; the program's is makeChannelView. */
    using ViewFactory = std::function<std::unique_ptr<juce::Component>(int page, juce::Component& mainComponent)>;

    struct Layout
    {
        enum Child : int
        {
            editorStrip,
            editToggle,
            toolBox,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    /** mainComponent: the main window's content, which the insert views are handed. */
    explicit HomeView(juce::Component& mainComponent, ViewFactory factory = makeChannelView);
    ~HomeView() override;

    /** Hides the shown view and shows (building it on first use) the view of page 0..13; other pages: nothing. */
    void showPage(int page);

    /** The page whose view is shown; 15 before the first. */
    int getCurrentPage() const { return currentPage; }
    /** The view of page 0..13, null until built. */
    juce::Component* getView(int page) const;
    /** Where page 0..13's view stands: the setup view leaves the blocks' column free. */
    static juce::Point<int> viewTopLeft(int page);

    ChannelStrip& getEditorStrip() const { return *editorStrip; }
    SetupProcess& getBlock(int type) const { return *blocks[(size_t) type]; }
    SetupSendTap& getSendTap() const { return *sendTap; }
    gui_modules::IconButton& getEditToggle() const { return *editToggle; }
    ToolBox& getToolBox() const { return *toolBox; }

    /** Child n of a placement row's id. */
    juce::Component* childAt(int child, int n = 0) const;

    void paint(juce::Graphics& g) override;
    void resized() override;

private:
    enum Tag : int
    {
        pageTag,
        tapTag,
        selectionTag,
        toolTag,
        orderTag
    };

    void pageChanged();
    /** Shows the page "pageidx" names when it differs from the shown one, or always after a selection. */
    void followPage(bool selection);
    void selectionChanged();
    void rebindLeftColumn();
    void toolChanged();
    void tapChanged();
    void orderChanged();
    void placeBlocks();
    void showView(int page);

    juce::Component& mainComponent;
    ViewFactory factory;
    int currentPage = 15;
    bool busLike = false;
    /** The selected strip's kind (0 channel .. 4 matrix), -1 for none. */
    int kind = -1;

    std::unique_ptr<ChannelStrip> editorStrip;
    std::unique_ptr<SetupSendTap> sendTap;
    std::array<std::unique_ptr<SetupProcess>, 5> blocks;
    std::unique_ptr<gui_modules::IconButton> editToggle;
    std::unique_ptr<ToolBox> toolBox;
    std::array<std::unique_ptr<juce::Component>, channelViewCount> views;

    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(HomeView)
};
