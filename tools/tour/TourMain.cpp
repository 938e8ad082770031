// The tour: starts the editor's engine and main window under the (virtual) display, visits every page, window and
// pop-up as a user reaches them, and writes their pictures as one contact sheet per area.
//
//   zarn_tour <output folder>
//
// Exits with 1 when a view is blank, of one colour or the same picture as another view, when a view cannot be
// reached, or when a sheet cannot be written.
#include "Tour.h"
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "app/ChannelSection.h"
#include "app/FloatingWindow.h"
#include "app/FloatingWindowSlots.h"
#include "app/ZarnSurface.h"
#include "ce/CcontrolEngine.h"
#include "engine/EngineStart.h"
#include "gui_modules/MouseGestures.h"
#include "gui_modules/Palette.h"
#include "library/FileTypes.h"
#include "library/pages/Library.h"
#include "models/dynamics/Cdynamics.h"
#include "models/eq/Cequalizer.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "routing/Monitor.h"
#include "routing/SourceEdit.h"
#include "setup/Setup.h"
#include "strips/ChannelStrip.h"
#include "strips/StripActions.h"
#include "support/AppWindows.h"
#include "support/DeliverNotices.h"
#include "support/EditorWindowRig.h"
#include "support/ProgramLoop.h"
#include "views/ChannelViews.h"
#include "views/DynView.h"
#include "views/HomeView.h"

#include <X11/Xlib.h>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <tuple>
#include <utility>

namespace
{
using app::PageView;
using zarn::test::EditorWindowRig;

CcontrolEngine& local()
{
    return *CcontrolEngine::getLocal();
}

/** Lets the notices of a change, and what they post in turn, arrive before a picture is taken, however slow the
    machine: a fixed pause lets a loaded machine take the picture of the page before. */
void settle()
{
    zarn::test::deliverNotices();
}

/** Clicks a tab or key as a user does, and lets the page follow. */
void clickOn(juce::Component& target)
{
    zarn::test::click(target, zarn::test::localCentre(target));
    settle();
}

class Tour
{
public:
    explicit Tour(EditorWindowRig& rigIn) : rig(rigIn) {}

    void run()
    {
        pagesByKey();
        floatingWindows();
        homeViews();
        routingAndMonitoring();
        models();
        libraryAndSetup();
        popups();
    }

    tour::Album album;

private:
    MainComponent& main() { return rig.main(); }
    juce::Component& pageView(PageView view) { return main().getChannelSection().getPageView(view); }

    void press(const char* key)
    {
        if (!rig.press(key))
            album.missing("keys", key, "the key does nothing");
        settle();
    }

    /** The ten page keys, each picture the whole main window. */
    void pagesByKey()
    {
        static constexpr const char* keys[] = {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10"};
        for (int k = 0; k < app::pageButtonCount; ++k)
        {
            press(keys[k]);
            album.take("pages", "Page keys", juce::String(keys[k]) + "  " + app::pageButtonRow(k).label, main());
        }
    }

    /** Every window of the floating-window table, opened by its key (the Dorvik panel by its setup key's action). */
    void floatingWindows()
    {
        struct Window
        {
            const char* row;
            const char* key;
            int slot;
        };
        static constexpr Window windows[] = {
            {"Custom controls", "shift + F1", firstCustomControlSlot},
            {"Custom controls", "shift + F2", firstCustomControlSlot + 1},
            {"Custom controls", "shift + F3", firstCustomControlSlot + 2},
            {"Custom controls", "shift + F4", firstCustomControlSlot + 3},
            {"Surfaces", "shift + F5", firstSurfaceSlot},
            {"Surfaces", "shift + F6", firstSurfaceSlot + 1},
            {"Surfaces", "shift + F7", firstSurfaceSlot + 2},
            {"Surfaces", "shift + F8", firstSurfaceSlot + 3},
            {"Surfaces", "shift + F9", firstSurfaceSlot + 4},
            {"Surfaces", "shift + F10", firstSurfaceSlot + 5},
            {"Surfaces", "shift + F11", firstSurfaceSlot + 6},
            {"Effects", "alt + 1", 0},
            {"Effects", "alt + 2", 1},
            {"Effects", "alt + 3", 2},
            {"Effects", "alt + 4", 3},
            {"Effects", "alt + 5", 4},
            {"Effects", "alt + 6", 5},
            {"Effects", "alt + 7", 6},
            {"Effects", "alt + 8", 7},
            {"Effects", "ctrl + alt + 1", 8},
            {"Effects", "ctrl + alt + 2", 9},
            {"Effects", "ctrl + alt + 3", 10},
            {"Effects", "ctrl + alt + 4", 11},
            {"Effects", "ctrl + alt + 5", 12},
            {"Effects", "ctrl + alt + 6", 13},
            {"Effects", "ctrl + alt + 7", 14},
            {"Effects", "ctrl + alt + 8", 15},
        };
        // As a show in use has them: each unit inserted on a channel of its own (as the console reports it), each
        // custom-control block on a layer of its own, and each surface on a layer of its own.
        for (int unit = 0; unit < effectsWindowCount; ++unit)
            insertUnit(unit, unit);
        for (int block = 0; block < customControlBlockCount; ++block)
            EditorWindowRig::preferences().customControls[block]->setIndex(block, ncl::noForce, ncl::editorSource);
        settle();
        for (const auto& w : windows)
        {
            press(w.key);
            if (w.slot >= firstSurfaceSlot && w.slot < firstSurfaceSlot + surfaceWindowCount)
                chooseSurfaceLayer(w.slot);
            takeWindow(w.row, w.key, w.slot);
            press(w.key);
        }
        // The recorders are the console's: their keys open them only while connected, so the tour opens them as
        // the keys would then.
        for (const auto& [open, slot, name] : {std::tuple{&toggleUsbRecorderWindow, usbRecorderSlot, "USB RECORDER"},
                                               {&toggleSdRecorderWindow, sdRecorderSlot, "SD RECORDER"}})
        {
            open(true);
            settle();
            takeWindow("Recorders", name, slot);
            open(true);
            settle();
        }
        toggleDorvikWindow(main(), true);
        settle();
        takeWindow("Dorvik", "DORVIK CONTROL", dorvikPanelSlot);
        toggleDorvikWindow(main(), false);
        settle();
    }

    /** Unit 0..15 put on strip 0..39's post-fader insert as a user does; the strip's state and the unit's place
        as the console then reports them. */
    static void insertUnit(int unit, int strip)
    {
        const auto ch = "/ch." + std::to_string(strip + 1) + ".postins.";
        const auto fx = "/fx." + std::to_string(unit + 1) + ".";
        for (const auto& command : {ch + "ins=FX" + std::to_string(unit + 1), ch + "mode=FX", ch + "$stat=OK",
                                    fx + "$a_pos=1", fx + "$a_chn=" + std::to_string(strip + 1)})
            if (audioEngine->execText(command.c_str()) != 0)
                std::fprintf(stderr, "zarn_tour: \"%s\" refused\n", command.c_str());
        settle();
    }

    /** Clicks the layer key of the surface window's own number, or its first when it has fewer keys. */
    static void chooseSurfaceLayer(int slot)
    {
        auto* surface = dynamic_cast<ZarnSurface*>(floatingContents[slot]);
        if (surface == nullptr)
            return;
        const int wanted = slot - firstSurfaceSlot;
        clickOn(surface->getLayerKey(surface->getLayerKey(wanted).isVisible() ? wanted : 0));
    }

    void takeWindow(const char* row, const juce::String& how, int slot) { takeWindow("windows", row, how, slot); }

    void takeWindow(const char* area, const char* row, const juce::String& how, int slot)
    {
        auto* window = getFloatingWindow(slot);
        auto* content = window != nullptr ? window->getContentComponent() : nullptr;
        if (content == nullptr)
        {
            album.missing(area, how, "no window opened");
            return;
        }
        album.take(area, row, window->getName() + "  (" + how + ")", *content);
    }

    /** The fourteen views of the channel editor's home view for one strip of each kind. */
    void homeViews()
    {
        struct Strip
        {
            const char* row;
            int index;
        };
        static constexpr Strip strips[] = {
            {"Channel 1", 0}, {"Aux 1", 40}, {"Bus 1", 48}, {"Main 1", 64}, {"Matrix 1", 68}};
        press("F1");
        auto* home = dynamic_cast<HomeView*>(&pageView(PageView::home));
        if (home == nullptr)
        {
            album.missing("home", "HOME", "no home view");
            return;
        }
        for (const auto& strip : strips)
        {
            local().selectedStrip->setIndex(strip.index, ncl::noForce, ncl::editorSource);
            settle();
            for (int page = 0; page < channelViewCount; ++page)
            {
                local().pageIndex->setIndex(page, ncl::noForce, ncl::editorSource);
                settle();
                auto* view = home->getView(page);
                // A strip without the view's block (no gate on a bus, no sends on a matrix) has no such page.
                if (view == nullptr || !view->isVisible())
                    continue;
                album.take("home", strip.row, juce::String(page) + "  " + channelViewTitle(page), *home);
            }
        }
        local().selectedStrip->setIndex(0, ncl::noForce, ncl::editorSource);
        local().pageIndex->setIndex(0, ncl::noForce, ncl::editorSource);
        settle();
    }

    void showPage(int page)
    {
        local().pageIndex->setIndex(page, ncl::noForce, ncl::editorSource);
        settle();
    }

    /** The routing pages from the top bar's I/O keys (the source page's three tabs), the monitor page with its
        talkback and monitor tabs, its EQ, the meter bridge and the mute groups. */
    void routingAndMonitoring()
    {
        static constexpr const char* ioPages[] = {"CHANNEL INPUT", "SOURCES", "OUTPUTS"};
        press("F5");
        for (int tab = 0; tab < 3; ++tab)
        {
            local().viewValueE->setIndex(tab, ncl::noForce, ncl::editorSource);
            settle();
            const auto view = (PageView) ((int) PageView::inputEdit + tab);
            if (tab != 1)
            {
                album.take("routing", "Routing", ioPages[tab], pageView(view));
                continue;
            }
            auto* sources = dynamic_cast<SourceEdit*>(&pageView(view));
            if (sources == nullptr)
            {
                album.missing("routing", ioPages[tab], "no source page");
                continue;
            }
            static constexpr const char* sourceTabs[] = {"SETTINGS", "ICON/COLOR", "TAGS"};
            for (int t = 0; t < SourceEdit::tabCount; ++t)
            {
                clickOn(*sources->tabs[(size_t) t]);
                album.take("routing", "Sources", sourceTabs[t], *sources);
            }
        }

        press("F7");
        auto* monitor = dynamic_cast<Monitor*>(&pageView(PageView::monitor));
        if (monitor == nullptr)
            album.missing("monitoring", "MONITOR", "no monitor page");
        else
        {
            // Each pair of the talkback and monitor tabs once.
            struct Step
            {
                Monitor::Layout::Child tabs;
                int tab;
                const char* caption;
            };
            static constexpr Step steps[] = {{Monitor::Layout::talkTabs, 0, "talkback A, monitor A"},
                                             {Monitor::Layout::talkTabs, 1, "talkback B, monitor A"},
                                             {Monitor::Layout::monitorTabs, 1, "talkback B, monitor B"},
                                             {Monitor::Layout::talkTabs, 0, "talkback A, monitor B"}};
            for (const auto& step : steps)
                if (auto* tab = monitor->childAt(step.tabs, step.tab))
                {
                    clickOn(*tab);
                    album.take("monitoring", "Monitor", step.caption, *monitor);
                }
        }
        showPage(app::monitorEqPage);
        album.take("monitoring", "Monitor EQ", "MONITOR EQ", pageView(PageView::monitorEq));
        press("F4");
        album.take("monitoring", "Meters", "METERS", pageView(PageView::meters));
        showPage(app::muteGroupsPage);
        album.take("monitoring", "Mute groups", "MUTE GROUPS", pageView(PageView::muteGroups));
        showPage(app::faderAssignPage);
        album.take("monitoring", "Fader layers", "FADER LAYERS", pageView(PageView::faderAssign));
    }

    /** Every effects model on unit 1 in its window; every dynamics, gate and EQ model on channel 1's pages. */
    void models()
    {
        auto& unit = audioEngine->fx->unit(0);
        // Another strip than in the windows above, so no model's picture repeats unit 1's window there.
        insertUnit(0, 16);
        press("alt + 1");
        for (int row = 0; row < unit.model().getSteps(); ++row)
        {
            unit.model().setIndex(row, ncl::noForce, ncl::editorSource);
            settle();
            takeWindow("effects", "Unit 1", unit.model().getItemText(row, false), 0);
        }
        press("alt + 1");

        auto& channel = *audioEngine->strips[0];
        local().selectedStrip->setIndex(0, ncl::noForce, ncl::editorSource);
        press("F1");
        auto* home = dynamic_cast<HomeView*>(&pageView(PageView::home));
        if (home == nullptr)
            return;
        struct Slot
        {
            const char* area;
            const char* row;
            int page;
            ncl::Cpar* on;
            ncl::Cpar* model;
        };
        const Slot slots[] = {
            {"dynamics", "Gate", 2, &channel.gate->getOn(), &channel.gate->getModel()},
            {"dynamics", "Dynamics", 3, &channel.dynamics->getOn(), &channel.dynamics->getModel()},
            {"equaliser", "EQ", 4, nullptr, channel.eq->modelParam()},
        };
        for (const auto& slot : slots)
        {
            if (slot.model == nullptr)
                continue;
            if (slot.on != nullptr)
                slot.on->setIndex(1, ncl::noForce, ncl::editorSource);
            showPage(slot.page);
            for (int row = 0; row < slot.model->getSteps(); ++row)
            {
                slot.model->setIndex(row, ncl::noForce, ncl::editorSource);
                settle();
                album.take(slot.area, slot.row, slot.model->getItemText(row, false), *home);
            }
            slot.model->setIndex(0, ncl::noForce, ncl::editorSource);
        }
        showPage(0);
    }

    /** The library's six tabs and the setup page's four. */
    void libraryAndSetup()
    {
        press("F8");
        if (auto* library = dynamic_cast<Library*>(&pageView(PageView::library)))
            for (int tab = libraryTabShow; tab <= libraryTabChan; ++tab)
            {
                clickOn(library->getTab(tab));
                album.take("library", "Library", library->getTab(tab).caption.getText(), *library);
            }
        else
            album.missing("library", "LIBRARY", "no library page");

        press("F6");
        if (auto* setup = dynamic_cast<Setup*>(&pageView(PageView::setup)))
            for (int tab = 0; tab < Setup::pageCount; ++tab)
            {
                clickOn(setup->getTab(tab));
                album.take("setup", "Setup", setup->getTab(tab).caption.getText(), *setup);
            }
        else
            album.missing("setup", "SETUP", "no setup page");
        press("F1");
    }

    /** The pop-ups a strip opens, each drawn over the main window where it stands. */
    void popups()
    {
        auto* home = dynamic_cast<HomeView*>(&pageView(PageView::home));
        if (home == nullptr)
            return;
        auto& strip = home->getEditorStrip();
        struct Popup
        {
            const char* caption;
            std::function<void()> open;
        };
        const Popup popups[] = {
            {"name, icon and colour of channel 1", [&] { strips::openNameIconColour(strip, 0); }},
            {"name, icon and colour of DCA 1", [&] { strips::openDcaNameIconColour(strip, 0); }},
            {"tags of the selected strip", [&] { strips::openTagEditor(strip); }},
            {"channels of DCA 1", [&] { strips::openChannelSelect(strip, *audioEngine->dcas[0]); }},
        };
        for (const auto& popup : popups)
        {
            rig.settleWindowEvents();
            popup.open();
            settle();
            zarn::test::pumpMessagesUntil([] { return openBox() != nullptr; });
            auto* box = openBox();
            if (box == nullptr)
            {
                album.missing("popups", popup.caption, "no pop-up opened");
                continue;
            }
            // The box is a window of its own and may stand out over the main window's edges: the picture holds both.
            const auto boxArea = box->getScreenBounds() - main().getScreenPosition();
            const auto canvas = main().getLocalBounds().getUnion(boxArea);
            juce::Image shot(juce::Image::RGB, canvas.getWidth(), canvas.getHeight(), true);
            {
                juce::Graphics g(shot);
                g.fillAll(juce::Colours::black);
                g.drawImageAt(main().createComponentSnapshot(main().getLocalBounds(), true, 1.0f), -canvas.getX(),
                              -canvas.getY());
                g.drawImageAt(box->createComponentSnapshot(box->getLocalBounds(), true, 1.0f),
                              boxArea.getX() - canvas.getX(), boxArea.getY() - canvas.getY());
            }
            album.add("popups", "Strip pop-ups", popup.caption, shot);
            zarn::test::closeCallOutBoxes();
        }
    }

    static juce::CallOutBox* openBox()
    {
        auto& desktop = juce::Desktop::getInstance();
        for (int i = 0; i < desktop.getNumComponents(); ++i)
            if (auto* box = dynamic_cast<juce::CallOutBox*>(desktop.getComponent(i)))
                return box;
        return nullptr;
    }

    EditorWindowRig& rig;
};

/** Other programs share the virtual display: a window gone before it is queried just finds nothing. */
int ignoreVanishedWindows(Display*, XErrorEvent* event)
{
    if (event->error_code == BadWindow || event->error_code == BadDrawable)
        return 0;
    char text[128] = {};
    XGetErrorText(event->display, event->error_code, text, sizeof text);
    std::fprintf(stderr, "zarn_tour: X error %d (%s)\n", event->error_code, text);
    return 0;
}

/** A home of its own below the temporary folder: the tour never touches the user's preferences or library. */
juce::File makeTemporaryHome()
{
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp != nullptr && *tmp != 0 ? tmp : "/tmp") + "/zarn-tour-home-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr)
        return {};
    setenv("HOME", pattern.c_str(), 1);
    return juce::File(pattern);
}

/**
    The figures of the editor the tour leaves behind: its resident memory fresh and after every view was opened once,
    and its idle processor share once the windows and pop-ups are closed again and HOME shows.
*/
void reportFigures(EditorWindowRig& rig, Tour& tour)
{
    // A window keeps its display-rate timer for three seconds after its last paint; idle starts after that.
    constexpr int settleMs = 5000;
    constexpr int measureMs = 10000;
    zarn::test::runAsTheProgramDoes(settleMs);
    const auto fresh = zarn::test::residentKilobytes();
    const double freshIdle = zarn::test::coreShareWhileRunning(measureMs);
    const auto begin = juce::Time::getMillisecondCounterHiRes();
    tour.run();
    const double tourSeconds = (juce::Time::getMillisecondCounterHiRes() - begin) / 1000.0;
    zarn::test::closeCallOutBoxes();
    closeAllWindows();
    rig.press("F1");
    zarn::test::runAsTheProgramDoes(settleMs);
    const auto after = zarn::test::residentKilobytes();
    // Said at once, so that a profiler can be attached for the measurement.
    std::printf("zarn_tour figures: measuring the idle editor after the tour for %d s\n", measureMs / 1000);
    std::fflush(stdout);
    const double afterIdle = zarn::test::coreShareWhileRunning(measureMs);
    std::printf("zarn_tour figures: %d views in %.1f s\n", (int) tour.album.size(), tourSeconds);
    std::printf("zarn_tour figures: resident memory fresh %.1f MB, after the tour %.1f MB (%.2f times)\n",
                (double) fresh / 1024.0, (double) after / 1024.0, fresh > 0 ? (double) after / (double) fresh : 0.0);
    std::printf("zarn_tour figures: idle, %% of one core: fresh %.2f, after the tour %.2f\n", freshIdle, afterIdle);
}
} // namespace

int main(int argc, char** argv)
{
    // --figures: no pictures, the editor's memory and idle processor share before and after the tour instead.
    const bool figures = argc == 2 && juce::String(argv[1]) == "--figures";
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: zarn_tour <output folder> | --figures\n");
        return 2;
    }
    const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile(juce::String(argv[1]));
    const auto home = makeTemporaryHome();
    if (home == juce::File())
    {
        std::fprintf(stderr, "zarn_tour: cannot make a temporary home\n");
        return 1;
    }
    // Discovery probes never leave this computer.
    setenv(linkBindVariable, "127.0.0.1", 1);
    XSetErrorHandler(&ignoreVanishedWindows);
    zarn::test::internWindowManagerAtoms();

    int failures = 0;
    {
        const juce::ScopedJuceInitialiser_GUI gui;
        if (!figures && !folder.createDirectory())
        {
            std::fprintf(stderr, "zarn_tour: cannot create %s\n", folder.getFullPathName().toRawUTF8());
            return 1;
        }
        EngineStartOptions options;
        options.setPaletteGamma = &gui_modules::setPaletteGamma;
        startEngine(options);
        {
            // The display's pointer rests where its server put it, the middle of the screen, and a window opened
            // there finds itself under it, with the control beneath highlighted as hovered. The pictures show the
            // views untouched, so the pointer waits in the screen's far corner, clear of every window.
            auto& desktop = juce::Desktop::getInstance();
            desktop.setMousePosition(desktop.getDisplays().getTotalBounds(true).getBottomRight() -
                                     juce::Point<int>(1, 1));
            EditorWindowRig rig;
            Tour tour(rig);
            if (figures)
            {
                tour.album.keepNoPictures();
                reportFigures(rig, tour);
            }
            else
                tour.run();
            failures = figures ? 0 : tour.album.write(folder);
            for (const auto& failure : tour.album.getFailures())
                std::fprintf(stderr, "zarn_tour: %s\n", failure.toRawUTF8());
            std::printf("zarn_tour: %d views, %d failures\n", (int) tour.album.size(), failures);
        }
        stopEngine();
    }
    home.deleteRecursively();
    return failures == 0 ? 0 : 1;
}
