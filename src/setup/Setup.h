// The SETUP page of the main window: the CONNECT, GENERAL, AUDIO and REMOTE tabs, INIT CONSOLE and SHORTCUT KEYS.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/Placement.h"

#include <array>
#include <functional>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

class ConnectPage;

namespace ce
{
class Cscopes;
}
namespace ncl
{
class Cpar;
}
namespace gui_modules
{
class IconButton;
class TabField;
class jButton;
} // namespace gui_modules

/** The tab index of the setup page: a parentless integer 1..4 whose step index 0..3 picks the tab. */
ncl::Cpar& setupTabIndex();

/** The connection page while the setup page exists, else null; the console link reaches it the same way. */
ConnectPage* getConnectPage();

/**
    Built once by the channel section at start-up and kept until exit; it owns the four setup pages and shows the
    one the tab index names. Building it starts the connection page's discovery.
*/
class Setup : public juce::Component, public juce::Button::Listener
{
public:
    static constexpr int pageCount = 4;
    static constexpr int initConsoleCode = 9999;

    /** The page's children as its placement table names them, and the table (one row each) it lays out from. */
    struct Layout
    {
        enum Child : int
        {
            tabs,
            connectPage,
            generalPage,
            audioPage,
            remotePage,
            shortcutButton,
            initButton,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    /**
        The owner is the main component; the remote page takes it. commands: the application's command
        manager, whose key mappings SHORTCUT KEYS edits; it outlives the page. probes: as ConnectPage's (empty: the
        console link's discovery probe).
    */
    Setup(juce::Component* owner, juce::ApplicationCommandManager& commands,
          std::function<void(const juce::String&)> probes = {});
    ~Setup() override;

    void resized() override;
    void paint(juce::Graphics&) override;
    void buttonClicked(juce::Button*) override;

    ConnectPage& getConnectPage() { return *connectPage; }
    juce::Component& getPage(int index) { return *pages[(size_t) index]; }
    gui_modules::TabField& getTab(int index) { return *tabs[(size_t) index]; }
    gui_modules::IconButton& getInitButton() { return *initButton; }
    gui_modules::IconButton& getShortcutButton() { return *shortcutButton; }
    /** The invisible button the scope editor clicks to confirm INIT CONSOLE. */
    juce::Button& getInitTrigger();
    ce::Cscopes& getInitScope() { return *initScope; }
    /** Child n of a placement row; null for none. */
    juce::Component* childAt(int child, int n = 0);

private:
    void buildTabs();
    void buildPages(std::function<void(const juce::String&)> probes);
    void buildActions();
    /** Shows the page of the tab index; an index outside the tabs leaves every page hidden. */
    void showTab();

    juce::Component* owner;
    juce::ApplicationCommandManager& commands;
    std::array<std::unique_ptr<gui_modules::TabField>, pageCount> tabs;
    ConnectPage* connectPage = nullptr;
    std::array<std::unique_ptr<juce::Component>, pageCount> pages;
    std::unique_ptr<ce::Cscopes> initScope;
    std::unique_ptr<gui_modules::IconButton> initButton;
    std::unique_ptr<gui_modules::jButton> initTrigger;
    std::unique_ptr<gui_modules::IconButton> shortcutButton;
    // After the pages its callback shows, so that it goes before them.
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(Setup)
};
