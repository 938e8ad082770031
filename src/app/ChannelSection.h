// The left and central part of the main window: the page column, the top bar, the page area with one page view at a
// time, and the alert, busy screen and FX slot chooser that every page shares.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/TextLabel.h"
#include "gui_modules/TxtButton.h"
#include "shell/PageTable.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

class TopView;
class AlertWin;
class BusyScreen;
class LibraryAlerts;

/*
    Who calls whom: "pageidx" of the editor-local control engine decides the page; the page buttons write it and the
    section follows it through its listener, so every other writer (commands, the top bar, pages) switches the page
    the same way. The section also follows the console model (logo and SURFACE buttons) and the open marks of the
    seven surface windows, and any of these or the selection brings the open pop-ups to the front. Nothing runs at
    binding: the main component shows the stored page once its children are in place. Everything runs on the
    message thread.
*/

/** Opaque, 6336 x 488 at the main component's top left; it lays out its pages inside itself. */
class ChannelSection : public juce::Component, public juce::Button::Listener
{
public:
    static constexpr int width = 6336;
    static constexpr int height = 488;

    /** commands: the application's command manager, handed on to the pages that edit its keys. */
    ChannelSection(juce::Component& owner, juce::ApplicationCommandManager& commands);
    ~ChannelSection() override;

    /** Moves to the neighbouring channel view (step -1 or +1); used by the previous- and next-view commands. */
    void stepHomePage(int step);

    /** Shows the page "pageidx" names, as a change of it does. */
    void followPage();

    void resized() override;
    void paint(juce::Graphics& g) override;
    void mouseDown(const juce::MouseEvent& event) override;
    bool keyPressed(const juce::KeyPress&) override { return false; }
    void buttonClicked(juce::Button* button) override;

    // What the section shows, for the main component and the tests.
    TopView& getTopView() { return *topView; }
    juce::Component& getPageView(app::PageView view) { return *pageViews[(size_t) view]; }
    juce::ImageButton& getPageButton(int index) { return *pageButtons[(size_t) index]; }
    gui_modules::TextLabel& getPageLabel(int index) { return *pageLabels[(size_t) index]; }
    gui_modules::TxtButton& getSurfaceButton(int index) { return *surfaceButtons[(size_t) index]; }
    /** The page button whose column row is highlighted for the current page. */
    int getHighlightedButton() const;
    /** The page a page button returns to when the shown page's button is clicked; -1 while none. */
    int getRememberedPage() const { return rememberedPage; }

private:
    void bringPopUpsToFront();
    void followModel();
    void applyPage(int page);
    void applyPageButtons(int page);
    void applyModel();
    void applySurfaceMarks();
    void clickPageButton(int index);
    int currentPage() const;

    juce::Component& owner;
    std::unique_ptr<TopView> topView;
    /** Indexed by app::PageView; none holds no view. */
    std::array<std::unique_ptr<juce::Component>, app::pageViewCount + 1> pageViews;
    std::array<std::unique_ptr<juce::ImageButton>, app::pageButtonCount> pageButtons;
    std::array<std::unique_ptr<gui_modules::TextLabel>, app::pageButtonCount> pageLabels;
    std::array<std::unique_ptr<gui_modules::TxtButton>, app::surfaceButtonCount> surfaceButtons;
    std::unique_ptr<AlertWin> alert;
    std::unique_ptr<BusyScreen> busy;
    /** The library's alerts and busy screen in the two above; made after them and gone before them. */
    std::unique_ptr<LibraryAlerts> libraryAlerts;
    std::unique_ptr<juce::Component> fxSlots;

    int model = app::fullModel;
    int month = 1;
    int rememberedPage = -1;

    // Last, so that it goes first: its callbacks reach everything above.
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ChannelSection)
};
