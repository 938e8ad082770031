// The main window's frame under the virtual display: the channel section's page table, page keys and column
// presses, the alert on a page change, SURFACE keys, the window title, the fold key, the layer keys, following the
// console's page, the top bar's keys and header, and a screenshot of the whole window.
#include "app/MainComponent.h"

#include "ae/Caeconfig.h"
#include "ae/CaudioEngine.h"
#include "ae/Ctalkback.h"
#include "ae/Dorvik.h"
#include "app/ChannelSection.h"
#include "app/ControlSurfaces.h"
#include "app/FaderSection.h"
#include "app/MainSoFFrame.h"
#include "app/MainWindow.h"
#include "app/MasterSection.h"
#include "app/MousePad.h"
#include "app/PageParameters.h"
#include "app/TopView.h"
#include "ce/CcontrolEngine.h"
#include "console/NetworkStatus.h"
#include "engine/EngineStart.h"
#include "gui_modules/MouseGestures.h"
#include "gui_modules/Palette.h"
#include "library/LibraryFeedback.h"
#include "popups/AlertWin.h"
#include "popups/BusyScreen.h"
#include "strips/ChInfoField.h"
#include "support/DeliverNotices.h"
#include "support/ScopedPreferences.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <thread>

using namespace app;
using zarn::test::pumpMessagesUntil;
using zarn::test::pumpPostedMessages;

namespace
{
// Each test gets its own main component, standing on page 0 over a plain window that is never
// shown. The engine behind it is started by the first component and then shared by the whole
// suite, so a value that a test writes into the engine's nodes outlives that test unless TearDown
// or the test itself puts it back.
class MainComponentTest : public ::testing::Test
{
protected:
    // Runs once, after the last test of the suite; the components of the single tests come and go
    // while the engine keeps running.
    static void TearDownTestSuite() { stopEngine(); }

    void SetUp() override
    {
        // This has to come first: building the component starts the engine, and both the
        // preferences below and setPage() reach into the engine's nodes.
        main = std::make_unique<MainComponent>(window, commands);
        preferences.emplace();
        section = &main->getChannelSection();
        setPage(0);
    }

    void TearDown() override
    {
        // The component goes while the engine and the held preferences are still there. The
        // connection is then dropped, so a test that connected the console doesn't leave the next
        // component following the console's page.
        main.reset();
        local().setConnected(false);
        preferences.reset();
    }

    static CcontrolEngine& local() { return *CcontrolEngine::getLocal(); }
    static int page() { return local().pageIndex->getIndex(); }

    /** Writes "pageidx" and lets the listeners hear it. */
    void setPage(int p)
    {
        // Written with the editor as its source, the way a change made in the program itself is.
        // Pumping before returning means a caller can check the display on the next line.
        local().pageIndex->setInt(p, ncl::noForce, ncl::editorSource);
        pumpPostedMessages();
    }

    /** The view the section shows, by the page table's names. */
    PageView shownView()
    {
        PageView shown = PageView::none;
        // Counts from 1 because `none` is the answer when no view is visible. All the views are
        // looked at even after a hit, so a view left standing from the previous page fails the
        // check inside the loop instead of going unnoticed.
        for (int v = 1; v <= pageViewCount; ++v)
            if (section->getPageView((PageView) v).isVisible())
            {
                EXPECT_EQ(shown, PageView::none) << "two views shown";
                shown = (PageView) v;
            }
        return shown;
    }

    int litButton()
    {
        int lit = noPageButton;
        // With no key lit the answer is noPageButton. Two lit keys aren't reported here: the one
        // with the higher index wins, and a comparison with the expected key shows the difference
        // only if that one is wrong.
        for (int i = 0; i < pageButtonCount; ++i)
            if (section->getPageButton(i).getToggleState())
                lit = i;
        return lit;
    }

    juce::ApplicationCommandManager commands;
    // Declared, like the command manager, before `main`: members are destroyed in reverse order,
    // so both outlive the component that was built with them.
    juce::DocumentWindow window{"ZARN-Edit", juce::Colours::black, 0};
    std::unique_ptr<MainComponent> main;
    /** Taken once the main component has started the engine. */
    std::optional<zarn::test::ScopedPreferences> preferences;
    // Points into `main` and owns nothing. A test that replaces `main` has to fetch it again
    // before using it or any helper above that reads it.
    ChannelSection* section = nullptr;
};
} // namespace

TEST_F(MainComponentTest, EachPageShowsItsViewLitKeyAndHighlightedRow)
{
    using V = PageView;
    struct Row
    {
        V view;
        int lit;
        int highlighted;
    };
    // The rows start at page 14, and the 17 of them reach page 30. The lit key and the highlighted
    // row are separate columns because they differ: page 23 (row 9, the monitor EQ) lights no key,
    // yet the MONITOR row stays highlighted.
    const Row upper[] = {{V::effects, effectsButton, effectsButton},
                         {V::meters, metersButton, metersButton},
                         {V::inputEdit, routingButton, routingButton},
                         {V::sourceEdit, routingButton, routingButton},
                         {V::outputEdit, routingButton, routingButton},
                         {V::setup, setupButton, setupButton},
                         {V::library, libraryButton, libraryButton},
                         {V::assignEdit, ccEditButton, ccEditButton},
                         {V::monitor, monitorButton, monitorButton},
                         {V::monitorEq, noPageButton, monitorButton},
                         {V::none, mixviewButton, mixviewButton},
                         {V::none, noPageButton, homeButton},
                         {V::muteGroups, noPageButton, assignButton},
                         {V::faderAssign, assignButton, assignButton},
                         {V::none, noPageButton, homeButton},
                         {V::none, noPageButton, homeButton},
                         {V::none, noPageButton, homeButton}};
    // One component walks through all the pages in order, so each step also proves that the view,
    // key and highlight of the page before have been taken away.
    for (int p = 0; p <= 30; ++p)
    {
        setPage(p);
        // Pages 0 to 13 all belong to HOME. From there the row is the page less 14: page 19 takes
        // upper[5], the setup view.
        const Row expected = p < 14 ? Row{V::home, homeButton, homeButton} : upper[p - 14];
        EXPECT_EQ(shownView(), expected.view) << p;
        EXPECT_EQ(litButton(), expected.lit) << p;
        EXPECT_EQ(section->getHighlightedButton(), expected.highlighted) << p;
        EXPECT_TRUE(section->getTopView().isVisible());
        // The caption's colour goes with the lit key, not with the highlighted row: on page 23 all
        // the captions are grey6, the MONITOR one included.
        for (int i = 0; i < pageButtonCount; ++i)
            EXPECT_EQ(section->getPageLabel(i).findColour(juce::Label::textColourId),
                      gui_modules::paletteColour(i == expected.lit ? gui_modules::grey8 : gui_modules::grey6));
        // MIXVIEW puts the section behind what the main component shows under it.
        EXPECT_EQ(main->getIndexOfChildComponent(section) == 0, p == mixviewPage) << p;
    }
}

TEST_F(MainComponentTest, ANewMainComponentOpensOnTheStoredPage)
{
    // The stored page decides, from the first paint, which view shows and whether the section stands behind.
    for (const int p : {(int) mixviewPage, (int) setupPage, 0})
    {
        // The page is stored while the old component still stands. Nothing is pumped after the new
        // one is built, so what the checks below see was set up by its constructor and not by a
        // later notice.
        setPage(p);
        // The new component is complete before the assignment destroys the old one. From then on
        // the old `section` pointer is dangling, which is why the next line fetches it again.
        main = std::make_unique<MainComponent>(window, commands);
        section = &main->getChannelSection();
        // The expected values come from the application's own page table here; the test above is
        // the one that holds literal values against the display.
        const auto& row = pageRow(p);
        EXPECT_EQ(shownView(), row.view) << p;
        EXPECT_EQ(litButton(), row.litButton) << p;
        // JUCE counts children from the back, so index 0 is the rearmost one. Comparing two truth
        // values checks both directions: behind on the MIXVIEW page, and not behind on the others.
        EXPECT_EQ(main->getIndexOfChildComponent(section) == 0, p == mixviewPage) << p;
    }
}

TEST_F(MainComponentTest, AMainComponentBuiltOverAnotherLeavesNoSeamOfEitherOnceBothHaveGone)
{
    // The new one is made before the old one goes, as a replaced window's is.
    main = std::make_unique<MainComponent>(window, commands);
    // By now the old component has been destroyed after the new one was built. If its destructor
    // cleared the seams without looking whose bridge they hold, the checks below would find null
    // instead of the new bridge.
    auto* bridge = getControlSurfaces()->bridge();
    ASSERT_NE(bridge, nullptr);
    // The same object is seen through two of its base types. Their addresses may differ, so each
    // comparison casts to the type that the seam holds.
    EXPECT_EQ(dorvikSeam.get(), static_cast<Dorvik*>(bridge));
    EXPECT_EQ(sfc::dorvikBridgeSeam.get(), static_cast<sfc::DorvikBridge*>(bridge));
    EXPECT_NE(sfc::dorvikCommandSeam.get(), nullptr);

    // The tree's threads would call a bridge still installed after the next engine starts.
    main.reset();
    // TearDown resets `main` once more afterwards, which does nothing on an empty pointer.
    EXPECT_EQ(dorvikSeam.get(), nullptr);
    EXPECT_EQ(sfc::dorvikBridgeSeam.get(), nullptr);
    EXPECT_EQ(sfc::dorvikCommandSeam.get(), nullptr);
    EXPECT_EQ(sfc::dorvikCustomLayoutSeam.get(), nullptr);
    EXPECT_EQ(sfc::dorvikEqLayoutSeam.get(), nullptr);
}

TEST_F(MainComponentTest, PageKeysRememberThePreviousPageAndHomeOnHomeStaysHome)
{
    auto& home = section->getPageButton(homeButton);
    ASSERT_TRUE(home.getToggleState());
    home.triggerClick();
    // The page is 0 before and after, so there is no change to wait for. All the notices are
    // delivered instead, and only then is the page read.
    zarn::test::deliverNotices();
    EXPECT_EQ(page(), 0); // -1 written, clamped to 0
    EXPECT_EQ(section->getRememberedPage(), -1);
    EXPECT_TRUE(home.getToggleState());

    setPage(3);
    // The first press leaves page 3 and remembers it. The second one, on the key of the page now
    // showing, goes back to the remembered page instead of opening the effects again. Each press
    // is waited for, because triggerClick() only posts the click.
    section->getPageButton(effectsButton).triggerClick();
    ASSERT_TRUE(pumpMessagesUntil([] { return page() == effectsPage; }));
    section->getPageButton(effectsButton).triggerClick();
    ASSERT_TRUE(pumpMessagesUntil([] { return page() == 3; }));

    // ROUTING goes to the routing page last used.
    local().viewValueE->setIndex(2);
    // The value 2 written above counts from zero through the input, source and output pages, so
    // the key has to land on the output page.
    section->getPageButton(routingButton).triggerClick();
    EXPECT_TRUE(pumpMessagesUntil([] { return page() == outputPage; }));
}

TEST_F(MainComponentTest, APressInTheColumnActsOnTheRowsKey)
{
    struct Case
    {
        int row;
        int y;
        int target;
    };
    // The rows are 38 pixels high from y = 52, so row r covers 52 + 38r to 89 + 38r. The points
    // sit on the edges: 127 is the last pixel of row 1, 242 the first of row 5 and 431 the last of
    // row 9. A row that is off by one pixel would open its neighbour's page.
    const Case cases[] = {{0, 52, 0}, {1, 89 + 38, mixviewPage}, {5, 52 + 38 * 5, setupPage}, {9, 431, ccEditPage}};
    for (const auto& c : cases)
    {
        // Each press starts from the meters page, which is none of the targets, so arriving at a
        // target can only come from the press.
        setPage(metersPage);
        zarn::test::click(*section, {60.0f, (float) c.y});
        EXPECT_TRUE(pumpMessagesUntil([&] { return page() == c.target; })) << c.row;
    }
    setPage(metersPage);
    // y = 433 lies below the last row, which ends at 431, so the press must not reach any key.
    zarn::test::click(*section, {60.0f, 433.0f});
    // A check that nothing happened is worth something only once everything pending has been
    // delivered; read too early, the page would be unchanged in any case.
    zarn::test::deliverNotices();
    EXPECT_EQ(page(), metersPage);
}

TEST_F(MainComponentTest, APageChangeAnswersTheOpenQuestionWithItsSecondButton)
{
    // Stands in for the code that asked the question and records which button it is told about.
    // The pointer stays null if no answer comes.
    struct Owner : juce::Button::Listener
    {
        void buttonClicked(juce::Button* b) override { answer = b; }
        juce::Button* answer = nullptr;
    } owner;
    ASSERT_NE(alertWin, nullptr);
    alertWin->setKind(AlertWin::confirm, true);
    alertWin->setQuestion(&owner, 7);
    alertWin->setVisible(true);
    // Nobody presses a button here: the page's notice alone answers with button2 and lets go of
    // the owner. The owner is a local object, so an alert that still held it after the test would
    // point at a dead listener.
    setPage(metersPage);
    EXPECT_EQ(owner.answer, alertWin->button2.get());
    EXPECT_EQ(alertWin->getQuestionOwner(), nullptr);
}

TEST_F(MainComponentTest, TheLibrarysAlertsAndBusyScreenShowInTheWindow)
{
    ASSERT_NE(alertWin, nullptr);
    // Hidden first, so that a visible alert below can only come from showError().
    alertWin->setVisible(false);
    library::showError("SNAPSHOT ERROR", "FILE TOO OLD", "PLEASE USE RESTORE TO LOAD");
    // On the message thread the alert is up as soon as the call returns, so nothing is pumped
    // before these checks.
    EXPECT_TRUE(alertWin->isVisible());
    EXPECT_EQ(alertWin->line1Label->getText(), "SNAPSHOT ERROR");
    EXPECT_EQ(alertWin->line2Label->getText(), "FILE TOO OLD");
    EXPECT_EQ(alertWin->line3Label->getText(), "PLEASE USE RESTORE TO LOAD");
    alertWin->setVisible(false);

    // From another thread the alert comes over to the message thread.
    std::thread([] { library::showError("FX ERROR", "FX ENGINE IS SAFE"); }).join();
    // join() only waits until the call has returned on the other thread. The window itself changes
    // when the message loop runs, so the alert is waited for here.
    EXPECT_TRUE(pumpMessagesUntil([] { return alertWin->isVisible(); }));
    EXPECT_EQ(alertWin->line2Label->getText(), "FX ENGINE IS SAFE");
    alertWin->setVisible(false);

    // Nested library actions hold the window's busy screen once, until the last one ends.
    const int before = getBusyCount();
    library::beginBusy();
    library::beginBusy();
    EXPECT_EQ(getBusyCount(), before + 1);
    library::endBusy();
    EXPECT_EQ(getBusyCount(), before + 1);
    library::endBusy();
    EXPECT_EQ(getBusyCount(), before);
}

TEST_F(MainComponentTest, SurfaceKeysFollowTheConsoleModelAndTheWindowsMarks)
{
    // Indexed by the console model, not by the order of the loop: 1 gives REV, 2 gives CEV and 0
    // gives LCR. The loop ends on 0 so that the three surface keys are there for the marks checked
    // after it.
    const char* expected[] = {"LCR", "REV", "CEV"};
    for (int model : {1, 2, 0})
    {
        local().localPrefs->consoleModel->setIndex(model);
        // Joins the captions of the visible keys in key order, so one comparison covers which keys
        // show, what they say and how they are ordered.
        const auto shown = [&]
        {
            std::string keys;
            for (int i = 0; i < surfaceButtonCount; ++i)
                if (section->getSurfaceButton(i).isVisible())
                    keys += section->getSurfaceButton(i).onText.toStdString();
            return keys;
        };
        // The result is ignored on purpose: after a timeout the comparison below fails and prints
        // the keys that were really showing.
        pumpMessagesUntil([&] { return shown() == expected[model]; });
        EXPECT_EQ(shown(), expected[model]);
    }
    auto& mark = *local().localPrefs->windows[2]->activePage; // the centre surface
    // The key is lit by the window's mark and not by a press. Window 2 belongs to surface key 1,
    // so the two indexes are one apart.
    mark.setIndex(1);
    EXPECT_TRUE(pumpMessagesUntil([&] { return section->getSurfaceButton(1).getToggleState(); }));
    mark.setIndex(0);
    EXPECT_TRUE(pumpMessagesUntil([&] { return !section->getSurfaceButton(1).getToggleState(); }));
}

TEST_F(MainComponentTest, TheTitleFollowsTheConnectionStatus)
{
    using console::NetworkStatus;
    auto& status = *local().localState->setup->network->status;
    // Either status gives the unconnected title. The test writes whichever one isn't set now, so
    // the write is a real change and the component has a notice to act on.
    const bool listed = status.getIndex() == console::toInt(NetworkStatus::consolesListed);
    status.setIndex(console::toInt(listed ? NetworkStatus::noConsole : NetworkStatus::consolesListed));
    EXPECT_TRUE(pumpMessagesUntil([&] { return window.getName() == "ZARN Edit[Mixer: (Not Connected)]"; }));
    // The connected title is checked through the static function, as no console answers in the
    // test. The two forms differ in more than their text: only the connected one has a space
    // before the bracket.
    EXPECT_EQ(MainComponent::windowTitle(true, "FOH", "10.0.0.9"), "ZARN Edit [FOH, IP: 10.0.0.9]");
}

TEST_F(MainComponentTest, ALayersNewNameShowsOnItsKey)
{
    auto& name = *CcontrolEngine::getMirror()->getArea(ce::editArea)->getLayer(5)->name;
    // Kept as a juce::String, which copies the characters, because the node's own text is
    // overwritten on the next line.
    const juce::String before = name.getText(false);
    name.setFromText("DRUMS");
    EXPECT_TRUE(pumpMessagesUntil([&] { return main->getLayerButton(5).onText == "DRUMS"; }));
    // The engine lives on into the next test, so the layer gets its old name back.
    name.setFromText(before.toRawUTF8());
}

TEST_F(MainComponentTest, ASnapshotLoadedOnTheConsoleClearsTheEditorsOwnActiveSnapshot)
{
    // Two nodes with the same path in two trees: the editor's own active snapshot, and the one
    // that the mirror holds for the console.
    auto& own = *local().library->activeScene;
    auto& console = *CcontrolEngine::getMirror()->library->activeScene;
    own.setFromText("MINE");
    console.setFromText("SHOW 2");
    // An empty text is recognised by its first character being the terminator.
    EXPECT_TRUE(pumpMessagesUntil([&] { return *own.getText(false) == 0; }));

    // Only a load clears it: a window built while the console shows a snapshot leaves it alone.
    own.setFromText("MINE");
    // The notices of this write are used up while the old component still stands, so only the
    // building of the new one is left that could clear the name.
    pumpPostedMessages();
    main = std::make_unique<MainComponent>(window, commands);
    zarn::test::deliverNotices();
    EXPECT_STREQ(own.getText(false), "MINE");
    console.setFromText("");
    own.setFromText("");
}

TEST_F(MainComponentTest, TheFoldKeyNarrowsTheMasterSectionAndWidensTheFaders)
{
    // Laid out by hand, so that the widths read next are those of a finished layout.
    main->resized();
    const int viewportWidth = main->getViewport().getWidth();
    EXPECT_EQ(main->getMasterSection().getWidth(), MainComponent::fullMasterWidth);
    main->getFoldButton().triggerClick();
    // Folding takes the section from 196 to 74 pixels, and the 122 that become free go to the
    // faders' viewport. The section stays at the right edge of the 1400 wide content, so its left
    // edge moves to 1326.
    ASSERT_TRUE(pumpMessagesUntil([&] { return main->getMasterSection().getWidth() == 74; }));
    EXPECT_EQ(main->getViewport().getWidth(), viewportWidth + 122);
    EXPECT_EQ(main->getMasterSection().getX(), 1400 - 74);
    // The key moves along with the section's left edge. It starts 20 pixels to the left of it and
    // is 21 wide, so it covers x = 1306 to 1326 and overlaps the section by one pixel.
    EXPECT_EQ(main->getFoldButton().getBounds(), juce::Rectangle<int>(1400 - 74 - 20, 6, 21, 40));
}

TEST_F(MainComponentTest, LayerKeysSelectALayerAndEscapeGoesBack)
{
    auto& layer = *local().localPrefs->surfaces[7]->layer;
    layer.setIndex(0);
    pumpPostedMessages();
    // Calling the handler directly makes the switch happen at once, so the five checks that follow
    // need no pumping. A triggerClick() would only arrive with the message loop.
    main->buttonClicked(&main->getLayerButton(3));
    EXPECT_EQ(layer.getIndex(), 3);
    // The layer just left is kept here; Escape reads its way back from it below.
    EXPECT_EQ(local().localState->lastBank->getIndex(), 0);
    EXPECT_TRUE(main->getLayerButton(3).getToggleState());
    EXPECT_FALSE(main->getLayerButton(0).getToggleState());
    EXPECT_EQ(main->getLayerButton(3).onText, "CH 1-40");

    // A true result tells JUCE that the key has been used, so it isn't offered to another
    // component.
    EXPECT_TRUE(main->keyPressed(juce::KeyPress(juce::KeyPress::escapeKey)));
    EXPECT_TRUE(pumpMessagesUntil([&] { return main->getLayerButton(0).getToggleState(); }));
    EXPECT_EQ(layer.getIndex(), 0);
}

TEST_F(MainComponentTest, AnyOtherKeyEndsTheStripMove)
{
    // A real click would flip the key before the handler runs. The handler is called directly
    // here, so the test flips the key itself, without a notification that would call the handler a
    // second time.
    main->getMoveButton().setToggleState(true, juce::dontSendNotification);
    main->buttonClicked(&main->getMoveButton());
    ASSERT_NE(main->getMoveOverlay(), nullptr);
    // The overlay covers the whole fader section in that section's own coordinates, and localFlag
    // is on for as long as the move lasts.
    EXPECT_EQ(main->getMoveOverlay()->getBounds(), main->getFaderSection().getLocalBounds());
    EXPECT_TRUE(local().localFlag->isOn());

    // The clear-solo key has nothing to do with moving strips. Passing through the same handler is
    // enough to remove the overlay and put out the move key.
    main->buttonClicked(&main->getClearSoloButton());
    EXPECT_EQ(main->getMoveOverlay(), nullptr);
    EXPECT_FALSE(main->getMoveButton().getToggleState());
}

TEST_F(MainComponentTest, TheConsolesPageIsFollowedOnlyAsThePreferencesSay)
{
    auto* mirror = CcontrolEngine::getMirror();
    ASSERT_NE(mirror, nullptr);
    struct Case
    {
        bool connected, pageSync, homeSync;
        int consolePage;
        int expected; // -1: the editor's page stays
    };
    // The first two cases fail for want of a connection and of pageSync. With both sync
    // preferences on, page 5 is followed but 14 is not. With pageSync alone, 26 and 27 are
    // followed, while 25 and 30, on either side of them, are not.
    const Case cases[] = {{false, true, false, 5, -1}, {true, false, false, 5, -1}, {true, true, true, 5, 5},
                          {true, true, true, 14, -1},  {true, true, false, 25, -1}, {true, true, false, 30, -1},
                          {true, true, false, 26, 26}, {true, true, false, 27, 27}};
    for (const auto& c : cases)
    {
        // Disconnected before the console's page goes back to 0, so that this reset isn't followed
        // itself. The connection is set only after the editor stands on page 2, and the console's
        // later write is then a change in each case.
        local().setConnected(false);
        mirror->pageIndex->setIndex(0);
        pumpPostedMessages();
        setPage(2);
        local().setConnected(c.connected);
        local().localPrefs->pageSync->setIndex(c.pageSync ? 1 : 0);
        local().localPrefs->homeSync->setIndex(c.homeSync ? 1 : 0);
        // The main component follows at the page's notice, or not at all.
        mirror->pageIndex->setIndex(c.consolePage);
        zarn::test::deliverNotices();
        EXPECT_EQ(page(), c.expected < 0 ? 2 : c.expected) << c.consolePage << " " << c.connected << c.pageSync;
    }
}

TEST(MainComponentRules, FaderCommandsMoveTheBusShownOnTheFaders)
{
    struct Case
    {
        int kind, busMaster;
        bool fine;
        FaderStep::Target target;
        int index, steps;
    };
    // The index counts within the target: bus master 17 is main send 1 (17 - 16), while 20, the
    // first matrix, is matrix send 16, behind the 16 buses. A send moves by 2 steps, or 1 when
    // fine; the strip's own fader moves by 12, or 6 when fine. Bus master 28 stands for no bus, so
    // the fader moves.
    const Case cases[] = {{0, 3, false, FaderStep::busSend, 3, 2},      {2, 17, true, FaderStep::mainSend, 1, 1},
                          {3, 20, false, FaderStep::matrixSend, 16, 2}, {3, 5, false, FaderStep::fader, 0, 12},
                          {4, 20, true, FaderStep::fader, 0, 6},        {1, 28, false, FaderStep::fader, 0, 12}};
    for (const auto& c : cases)
    {
        const auto step = faderStepFor(c.kind, c.busMaster, c.fine);
        EXPECT_EQ(step.target, c.target) << c.kind << " " << c.busMaster;
        EXPECT_EQ(step.steps, c.steps) << c.kind << " " << c.busMaster;
        // The index has a meaning only for a send; the 0 that the fader rows hold in the table is
        // just a filler.
        if (c.target != FaderStep::fader)
        {
            EXPECT_EQ(step.index, c.index) << c.kind << " " << c.busMaster;
        }
    }
}

TEST_F(MainComponentTest, TopBarKeysSwitchPagesAndMarkTheStripSafe)
{
    auto& top = section->getTopView();
    auto& pages = pageParameters();

    // The network icon opens the setup page and a second click returns.
    setPage(4);
    zarn::test::click(top, {960.0f, 20.0f});
    pumpPostedMessages();
    EXPECT_EQ(page(), setupPage);
    EXPECT_EQ(pages.setupTab.getIndex(), 0);
    // The same icon now works as a way back: the first click stored page 4, and the second one
    // returns there.
    zarn::test::click(top, {960.0f, 20.0f});
    pumpPostedMessages();
    EXPECT_EQ(page(), 4);

    // The status boxes open the AUDIO tab without remembering the page.
    setPage(6);
    zarn::test::click(top, {550.0f, 20.0f});
    pumpPostedMessages();
    EXPECT_EQ(page(), setupPage);
    EXPECT_EQ(pages.setupTab.getIndex(), 2);
    // Still the 4 from the icon's click and not 6: the status boxes leave the remembered page
    // alone.
    EXPECT_EQ(top.getPageBeforeSetup(), 4);

    // The safe key marks the selected strip in the console's safes, and clears it again.
    setPage(0);
    local().selectedStrip->setIndex(41); // aux 2
    pumpPostedMessages();
    auto* safes = CcontrolEngine::getMirror()->scopes->aux;
    // Strips 40 to 47 are the auxes, so strip 41 is flag 1 of the console's aux safes. The key's
    // own light follows that flag, which is why the test waits for the flag first and then for the
    // key before it presses again.
    top.getSafeButton().triggerClick();
    ASSERT_TRUE(pumpMessagesUntil([&] { return safes->isFlagSet(1); }));
    EXPECT_TRUE(pumpMessagesUntil([&] { return top.getSafeButton().getToggleState(); }));
    top.getSafeButton().triggerClick();
    EXPECT_TRUE(pumpMessagesUntil([&] { return !safes->isFlagSet(1); }));
}

TEST_F(MainComponentTest, TheHoldOnTheHeaderStopsAfterSixPixelsOfDrag)
{
    auto& top = section->getTopView();
    setPage(3);
    {
        // The press starts the timer, and moving a little doesn't stop it: 5 pixels leave it
        // running, 6 end it. The inner block finishes this gesture before the next click begins.
        zarn::test::Gesture hold(top, {200.0f, 20.0f});
        EXPECT_TRUE(top.isHoldTimerRunning());
        hold.dragBy(5.0f, 0.0f);
        EXPECT_TRUE(top.isHoldTimerRunning());
        hold.dragBy(6.0f, 0.0f);
        EXPECT_FALSE(top.isHoldTimerRunning());
        hold.release();
    }
    // A short click there returns to page 0.
    zarn::test::click(top, {200.0f, 20.0f});
    pumpPostedMessages();
    EXPECT_EQ(page(), 0);

    // With the hold off, a plain click does nothing.
    local().localPrefs->touchHoldOn->setIndex(0);
    setPage(3);
    zarn::test::click(top, {200.0f, 20.0f});
    // The page must stay as it is, so all the notices are delivered before it is read.
    zarn::test::deliverNotices();
    EXPECT_EQ(page(), 3);
}

TEST_F(MainComponentTest, TheHeaderShowsTheSelectedStripAndItsTalkbackRole)
{
    auto& top = section->getTopView();
    setPage(0);
    // Strips count from 0 and the header from 1, so strip 39 reads "40".
    local().selectedStrip->setIndex(39); // channel 40
    EXPECT_TRUE(pumpMessagesUntil([&] { return top.getNumberLabel().getText() == "40"; }));
    EXPECT_NE(top.getHeaderColour(), gui_modules::paletteColour(gui_modules::grey0));

    // Talkback on channel 40 frames the header in red with its caption.
    auto* talkback = audioEngine->config->talkback;
    talkback->assign->setIndex(1);
    ASSERT_TRUE(pumpMessagesUntil([&] { return top.getStatusHeader().getRoles().talkbackSelected; }));
    // The talkback assignment belongs to the engine's configuration, which the next test shares.
    talkback->assign->setIndex(0);
}

TEST_F(MainComponentTest, AStripsNamePlateOpensItsPopUpThroughTheOpenersTheStartUpInstalled)
{
    // This plate stands alone, outside the main component. It can open its pop-up only because
    // building the fixture's component installed the openers, and it selects its own strip, 4, on
    // the way.
    ChInfoField plate(64, 48, false);
    plate.setChannel(4);
    zarn::test::click(plate, {10.0f, 10.0f}, zarn::test::mods::none, true);
    EXPECT_TRUE(pumpMessagesUntil([] { return zarn::test::openCallOutBoxes() == 1; }));
    EXPECT_EQ(local().selectedStrip->getIndex(), 4);
    // Closed while the plate that opened the box still exists.
    EXPECT_TRUE(zarn::test::closeCallOutBoxes());
}

TEST(MainWindowScreenshot, TheStartedWindowShowsTheTopBarAndTheChannelSection)
{
    // The test program's home is a temporary folder of its own.
    const auto folder = juce::File::getSpecialLocation(juce::File::userHomeDirectory);
    {
        // The inner block destroys the window, and after it the command manager it was given,
        // before the engine is stopped below. There is no fixture here to do that.
        juce::ApplicationCommandManager commands;
        ZARNEditApplication::MainWindow window("ZARN-Edit", commands);
        // The window's asynchronous start: the key mappings, then what they and the first notices post.
        ASSERT_TRUE(pumpMessagesUntil([&] { return commands.getNumCommands() > 0; }));
        zarn::test::deliverNotices();
        auto* content = window.getContentComponent();
        ASSERT_NE(content, nullptr);
        ASSERT_EQ(content->getBounds().getWidth(), 1400);
        ASSERT_EQ(content->getBounds().getHeight(), 1000);
        const auto shot = content->createComponentSnapshot(content->getLocalBounds(), true, 1.0f);
        const auto file = folder.getChildFile("main-window.png");
        {
            // The stream has a block of its own so that it is closed, with everything written to
            // disk, before the file is read back.
            juce::FileOutputStream out(file);
            ASSERT_TRUE(out.openedOk());
            ASSERT_TRUE(juce::PNGImageFormat().writeImageToStream(shot, out));
        }
        const auto read = juce::ImageFileFormat::loadFrom(file);
        // An image that failed to load has a width of 0, so the size check also catches an
        // unreadable file.
        ASSERT_EQ(read.getWidth(), 1400);
        ASSERT_EQ(read.getHeight(), 1000);

        std::set<juce::uint32> colours;
        // Every seventh pixel both ways gives 200 x 143 = 28600 samples, enough to tell a drawn
        // window from a few flat areas without visiting all 1.4 million pixels.
        for (int y = 0; y < read.getHeight(); y += 7)
            for (int x = 0; x < read.getWidth(); x += 7)
                colours.insert(read.getPixelAt(x, y).getARGB());
        EXPECT_GT(colours.size(), 20u);
        // The top bar's header, the page column and the area below the channel section are all painted.
        EXPECT_NE(read.getPixelAt(300, 25), read.getPixelAt(48, 300));
        EXPECT_NE(read.getPixelAt(1000, 2), juce::Colours::transparentBlack);
    }
    stopEngine();
}
