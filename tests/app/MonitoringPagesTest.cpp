// The monitoring, mute groups and meter bridge pages in the running editor, reached as a user reaches them: the
// MONITOR and METERS page buttons, the top bar's mute-group key and its settings key for the meter set-up; with
// screenshots of each.
#include "ae/Caeconfig.h"
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Cchinput.h"
#include "ae/Cgroup.h"
#include "ae/Cmoncfg.h"
#include "app/ChannelSection.h"
#include "app/TopView.h"
#include "ce/Clocalprefs.h"
#include "engine/EngineStart.h"
#include "gui_modules/Encoder.h"
#include "gui_modules/EqGraph.h"
#include "gui_modules/IconButton.h"
#include "routing/MeterView.h"
#include "routing/Monitor.h"
#include "routing/MuteGroupsView.h"
#include "routing/TalkOverlay.h"
#include "shell/PageTable.h"
#include "support/ConnectedScope.h"
#include "support/EditorWindowRig.h"
#include "support/WindowShots.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <set>

using zarn::test::pumpMessages;
using zarn::test::pumpPostedMessages;

namespace
{
// The rig is a member, so each test builds its own window, whereas the engine is stopped only
// once, after the last test. Parameters one test changes can therefore still stand in the next
// unless they are put back.
class MonitoringPagesTest : public ::testing::Test
{
protected:
    static void TearDownTestSuite() { stopEngine(); }

    // Runs after a fatal assertion too, and while the rig's window still exists, so the state
    // restored here is restored however the test ended.
    void TearDown() override
    {
        // The two literals join into one comma-separated command list, so the comma that ends the
        // first must stay.
        run("/cfg.talk.assign=CH40,/mgrp.2.mute=0,/ch.12.tags=,/ch.3.tags=,/io.in.LCL.1.tags=,/io.in.LCL.2.tags=,"
            "/io.in.LCL.3.tags=,/cfg.mon.1.tags=");
        // The monitoring test switches to modelRack.
        local().localPrefs->consoleModel->setIndex(modelFull);
        // Tool 0 is the value the meter set-up's close button also leaves behind.
        local().toolValue->setIndex(0);
        local().pageIndex->setIndex(0);
        pumpMessages(30);
    }

    /** A left click on target delivered through the main window, as the platform delivers a real one. */
    void clickThroughWindow(juce::Component& target)
    {
        zarn::test::clickThroughWindow(*rig.window, target, juce::ModifierKeys::leftButtonModifier);
        // Handles what the click posted before returning, so that a test can check the page index
        // on its next line.
        pumpPostedMessages();
    }

    static CcontrolEngine& local() { return *CcontrolEngine::getLocal(); }
    ChannelSection& section() { return rig.main().getChannelSection(); }

    // Executes comma-separated parameter commands and returns once their effects can be checked.
    // The wait comes before the pumping: messages posted by work still in progress would otherwise
    // be left in the queue.
    static void run(const char* commands)
    {
        audioEngine->execText(commands);
        audioEngine->waitIdle();
        pumpPostedMessages();
    }

    /** The channel section's picture, written as name into $ZARN_SCREENSHOTS (or the test's home folder). */
    juce::Image screenshot(const char* name)
    {
        auto& s = section();
        // The width is fixed at 1330 whatever the section's own, and the scale of 1 keeps image
        // pixels equal to component coordinates, which the area counted below relies on.
        const auto shot = s.createComponentSnapshot(s.getLocalBounds().withWidth(1330), true, 1.0f);
        EXPECT_TRUE(zarn::test::writeScreenshot(shot, name)) << name;
        EXPECT_GT(colourCount(shot, {96, 48, 1230, 440}), 8u) << name << " is not blank";
        return shot;
    }

    // Counts distinct colours on a grid of every third pixel, so the result can be lower than the
    // true number. The screenshot area of 1230 by 440 gives 410 by 147 samples; positions past the
    // image's right or bottom edge are skipped.
    static size_t colourCount(const juce::Image& image, juce::Rectangle<int> area)
    {
        std::set<juce::uint32> colours;
        for (int y = area.getY(); y < area.getBottom() && y < image.getHeight(); y += 3)
            for (int x = area.getX(); x < area.getRight() && x < image.getWidth(); x += 3)
                colours.insert(image.getPixelAt(x, y).getARGB());
        return colours.size();
    }

    zarn::test::EditorWindowRig rig;
};
} // namespace

TEST_F(MonitoringPagesTest, TheMonitorButtonShowsTheMonitoringPage)
{
    clickThroughWindow(section().getPageButton(app::monitorButton));
    ASSERT_EQ(local().pageIndex->getIndex(), app::monitorPage);
    auto* monitor = dynamic_cast<Monitor*>(&section().getPageView(app::PageView::monitor));
    ASSERT_NE(monitor, nullptr);
    EXPECT_TRUE(monitor->isShowing());
    run("/cfg.talk.assign=CH40,/cfg.talk.A.B1=1,/cfg.talk.A.B3=1,/cfg.talk.A.MX2=1,/cfg.talk.A.M1=1,"
        "/cfg.mon.1.tags='#D1,FOH',/cfg.mon.1.dly.on=1");
    screenshot("monitor-phones.png");

    local().localPrefs->consoleModel->setIndex(modelRack);
    // Tabs count from 0, so this is the second one.
    clickThroughWindow(*monitor->childAt(Monitor::Layout::monitorTabs, 1));
    EXPECT_EQ(monitor->settingsTitle->getText(), "SPEAKERS SETTINGS");
    EXPECT_TRUE(monitor->talkLevel->isShowing());
    screenshot("monitor-speakers-rack.png");

    // Taking the assignment away is what brings up the overlay, so this follows the two pictures
    // that need the page without it.
    run("/cfg.talk.assign=OFF");
    EXPECT_TRUE(monitor->overlay->isShowing());
    screenshot("monitor-talkback-disabled.png");

    // The EQ well turns to the monitor EQ page.
    clickThroughWindow(*monitor->eqCurve);
    EXPECT_EQ(local().pageIndex->getIndex(), app::monitorEqPage);
}

TEST_F(MonitoringPagesTest, TheTopBarsMuteGroupKeyShowsTheMuteGroups)
{
    // The mixer view's top bar carries the section keys; from the home page, its button opens it.
    local().pageIndex->setIndex(0, ncl::noForce, ncl::editorSource);
    pumpPostedMessages();
    clickThroughWindow(section().getPageButton(app::mixviewButton));
    ASSERT_EQ(local().pageIndex->getIndex(), app::mixviewPage);
    auto& top = section().getTopView();
    // Index 2 is the third section key.
    auto& key = *top.childAt(TopView::Layout::sectionPageButtons, 2);
    ASSERT_TRUE(key.isShowing());
    clickThroughWindow(key);
    ASSERT_EQ(local().pageIndex->getIndex(), app::muteGroupsPage);
    auto* groups = dynamic_cast<MuteGroupsView*>(&section().getPageView(app::PageView::muteGroups));
    ASSERT_NE(groups, nullptr);
    EXPECT_TRUE(groups->isShowing());
    // Commands count from 1 and the view from 0: group 2's mute is checked on strip(1), and
    // channel 12's colour on stripDot(11). Six sources carry the tag #M1, yet the count dot is
    // expected to read 3, so it does not count them all.
    run("/mgrp.1.name=DRUMS,/mgrp.2.name=BAND,/mgrp.2.mute=1,/ch.12.col=5,/ch.12.tags=#M1,/ch.3.tags=#M1,"
        "/io.in.LCL.1.tags=#M1,/io.in.LCL.2.tags=#M1,/io.in.LCL.3.tags=#M1,/cfg.mon.1.tags=#M1");
    ASSERT_TRUE(
        zarn::test::pumpMessagesUntil([&] { return groups->strip(0).getAssignField().countDot().getText() == "3"; }));
    EXPECT_EQ(groups->strip(0).getAssignField().stripDot(11).getColour(), 0xff01b23eu);
    EXPECT_TRUE(groups->strip(1).getAssignField().showsMuted());
    screenshot("mute-groups.png");
}

TEST_F(MonitoringPagesTest, TheMetersButtonShowsTheBridgeAndTheSettingsKeyItsSetup)
{
    zarn::test::ConnectedScope connected(true);
    clickThroughWindow(section().getPageButton(app::metersButton));
    ASSERT_EQ(local().pageIndex->getIndex(), app::metersPage);
    auto* bridge = dynamic_cast<MeterView*>(&section().getPageView(app::PageView::meters));
    ASSERT_NE(bridge, nullptr);
    EXPECT_TRUE(bridge->isShowing());
    // Channel 9 is strips[8], the first one in block(1). Its mode is kept to be put back at the
    // end.
    auto& mode9 = *audioEngine->strips[8]->input->mode;
    const int wasMode9 = mode9.getIndex();
    mode9.setIndex(0, ncl::force, 1);
    run("/cfg.mtr.mtrpage.in=PRE,/bus.3.busmono=1");
    // Mute states as a connected console reports them: channel 2 muted, channel 5 muted through a group.
    audioEngine->strips[1]->effectiveMute->setIndex(1, ncl::force, 1);
    audioEngine->strips[4]->effectiveMute->setIndex(2, ncl::force, 1);
    // Spreads levels from 0 down to -12032 in steps of 256: strip 1 gets -1792 and -2816, while
    // strip 7 wraps round to -256 and -7424. Neither 7 nor 11 shares a factor with 48, so 48
    // strips in a row all differ.
    for (int s = 0; s < CaudioEngine::stripCount; ++s)
        for (uint8_t pair : {0, 1})
            audioEngine->strips[s]->setMeters(-256 * ((s * 7) % 48), -256 * ((s * 11) % 48), pair);
    // The DCAs fall steadily instead: index 2 gets -1536 and -1024.
    for (int d = 0; d < console::dcaCount; ++d)
        for (uint8_t pair : {0, 1})
            audioEngine->dcas[d]->setMeters(-256 * (d * 3), -256 * (d * 2), pair);
    // Notified once, after all levels are set, so that listeners find the complete set.
    audioEngine->meterTrigger->notifyChange();
    pumpPostedMessages();
    EXPECT_TRUE(bridge->block(1).showsMono(0)) << "channel 9, MONO, before the fader";
    screenshot("meter-bridge.png");

    auto& top = section().getTopView();
    clickThroughWindow(*top.childAt(TopView::Layout::settingsButton));
    EXPECT_EQ(local().toolValue->getIndex(), MeterView::settingsTool);
    ASSERT_TRUE(bridge->getSetup().isShowing());
    screenshot("meter-bridge-setup.png");
    clickThroughWindow(bridge->getSetup().getCloseButton());
    // isVisible reads the set-up's own flag, whereas isShowing would also be false if merely a
    // parent were hidden.
    EXPECT_FALSE(bridge->getSetup().isVisible());
    EXPECT_EQ(local().toolValue->getIndex(), 0);
    // Puts back what TearDown does not cover: the meter point, the mono bus, both mute states and
    // channel 9's mode.
    run("/cfg.mtr.mtrpage.in=POST,/bus.3.busmono=0");
    for (int s : {1, 4})
        audioEngine->strips[s]->effectiveMute->setIndex(0, ncl::force, 1);
    mode9.setIndex(wasMode9, ncl::force, 1);
}
