// The SD recorder's parts on a started engine: transport presses and what they write, the tape machine's time,
// reels and meters, the time bar's look, totals, range points, play-mode changes and jog locates, the marker bar's
// tags, and the SD card settings pop-up with its format confirmation.
#include "SdRecorderTestSupport.h"
#include "UsbRecorderTestSupport.h"
#include "ae/Ccards.h"
#include "ae/Cglobals.h"
#include "ae/RecorderTestSupport.h"
#include "gui_modules/ListenerCount.h"
#include "recorder/BandControl.h"
#include "recorder/BandMaschine.h"
#include "recorder/MarkerBar.h"
#include "recorder/SdCardSettings.h"
#include "recorder/TimeBar.h"
#include "shell/SdRecorderRules.h"
#include "support/ChangeCounter.h"

namespace
{
using zarn::test::WriteLog;
using Strings = std::vector<std::string>;

using SdRecorderPartsTest = zarn::test::SdRecorderTest;

TEST_F(SdRecorderPartsTest, TransportPressesWriteByTheZoneAndState)
{
    BandControl strip(608, 64, 0, 0, *nodes);
    auto& s = stat(0);
    // The console at 48 kHz, a 48 kHz session open, a card ready.
    engine->globals->clkrate->setIndex(0);
    report({{&s.sessionpos, 1}, {&s.rate, 1}, {&s.sdstate, 1}, {&s.etime, 12340.0f}});
    struct Case
    {
        const char* what;
        int state;
        int x;
        Strings writes;
        int status;
    };
    // The zones of the strip depend on the state: 290 sets a marker while recording, whereas 300
    // starts a recording from stop, and 100 pauses a playing card where 68 starts a stopped one.
    // The pair 67 and 68 sits on the edge between stop and play; presses at 0 and 360 write
    // nothing.
    const Case cases[] = {
        {"stop at 67", sdrec::stateStop, 67, {"control=0"}, 0},
        {"play at 68", sdrec::stateStop, 68, {"control=2"}, 0},
        {"record at 300", sdrec::stateStop, 300, {"control=3"}, sdrec::statusStarting},
        {"pause at 100 while playing", sdrec::statePlay, 100, {"control=1"}, 0},
        {"nothing at 0", sdrec::stateStop, 0, {}, 0},
        {"nothing at 360", sdrec::stateStop, 360, {}, 0},
        {"nothing at 250 while recording", sdrec::stateRec, 250, {}, 0},
        {"finish at 150 while recording", sdrec::stateRec, 150, {"control=0"}, sdrec::statusFinalizing},
        {"marker at 290 while recording", sdrec::stateRec, 290, {"stime=12340", "setmarker=1"}, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // For a press expected to write control=0 the value below starts from 2, for the others
        // from 0. The empty() test has to come first there, as writes[0] does not exist for the
        // presses that write nothing.
        report({{&s.state, (float) c.state}});
        // "control" away from what the press writes, so that a write shows.
        ctl(0).control.setIndex(c.writes.empty() || c.writes[0] != "control=0" ? 0 : 2);
        status().setIndex(0);
        deliver();
        WriteLog log(*engine);
        strip.press(c.x);
        EXPECT_EQ(log.take(), c.writes);
        EXPECT_EQ(status().getIndex(), c.status);
    }
}

TEST_F(SdRecorderPartsTest, PlayAndRecordRefuseWhatTheSessionOrCardCannotDo)
{
    BandControl strip(608, 64, 0, 0, *nodes);
    auto& s = stat(0);
    engine->globals->clkrate->setIndex(0);
    // The console runs at 48 kHz and the session at 44.1 (rate 0), so play is refused with a
    // message. Record is refused because the slot's sdstate is 2, and writes nothing either; the
    // empty log covers both presses.
    report({{&s.sessionpos, 1}, {&s.rate, 0}, {&s.sdstate, 2}, {&s.state, sdrec::stateStop}});
    WriteLog log(*engine);
    strip.press(100);
    EXPECT_EQ(status().getIndex(), sdrec::statusRateMismatch);
    strip.press(300);
    EXPECT_EQ(log.take(), Strings{});

    // "STARTING SESSION" stays until the console reports the slot again.
    status().setIndex(0);
    // With sdstate 1 record goes through although the session's rate still differs from the
    // console's: the mismatch holds back play, not record.
    report({{&s.sdstate, 1}});
    log.take();
    strip.press(300);
    EXPECT_EQ(log.take(), Strings{"control=3"});
    EXPECT_EQ(status().getIndex(), sdrec::statusStarting);
    deliver();
    EXPECT_EQ(status().getIndex(), sdrec::statusStarting);
    report({{&s.markers, 2}});
    EXPECT_EQ(status().getIndex(), 0);
}

TEST_F(SdRecorderPartsTest, TapeMachineShowsTimeReelsAndTheCardsMeters)
{
    auto& s = stat(0);
    BandMaschine machine(608, 204, 0, false, *nodes);
    // "etime" moves in steps of 10 ms.
    report({{&s.etime, 3723450.0f}});
    // 3723450 ms is 1 h (3600000) + 2 min (120000) + 3 s (3000) + 450 ms, shown as 45 hundredths.
    // The value reported next is exactly 100 hours, where the hours start again at 0.
    EXPECT_EQ(machine.getTimeDisplay().getValues(), (std::array<int, 4>{1, 2, 3, 45}));
    report({{&s.etime, 360000000.0f}});
    EXPECT_EQ(machine.getTimeDisplay().getValues()[0], 0);

    // Meters off: the reels show and turn only while playing or recording, and hear the tick only then.
    report({{&cards().meters, 0}, {&s.state, sdrec::stateStop}});
    EXPECT_TRUE(machine.getReels().isVisible());
    EXPECT_FALSE(machine.getMeterBox(0)->isVisible());
    auto& trigger = *local().tickTrigger;
    // The listener count while stopped is the base for the checks below: play adds one listener,
    // pause takes it away again and leaves the reels' counter where it stood.
    const int standing = zarn::test::countListeners(trigger);
    tick();
    tick();
    EXPECT_EQ(machine.getReels().getCounter(), 0);
    report({{&s.state, sdrec::statePlay}});
    EXPECT_EQ(zarn::test::countListeners(trigger), standing + 1);
    tick();
    tick();
    tick();
    EXPECT_EQ(machine.getReels().getCounter(), 3);
    report({{&s.state, sdrec::statePause}});
    EXPECT_EQ(zarn::test::countListeners(trigger), standing);
    tick();
    EXPECT_EQ(machine.getReels().getCounter(), 3);

    // Playing: the card's inputs; recording: its outputs.
    report({{&cards().meters, 1}, {&s.state, sdrec::statePlay}});
    EXPECT_FALSE(machine.getReels().isVisible());
    auto& box = *machine.getMeterBox(0);
    EXPECT_TRUE(box.isVisible());
    // The samples pin both ends of the run of 32 meters: while playing the sources go from 257 to
    // 288 with the sides alternating, while recording from 240 to 271 with side 0.
    for (int i : {0, 1, 30, 31})
    {
        EXPECT_EQ(box.meter(i).sourceIndex, 257 + i);
        EXPECT_EQ(box.meter(i).getMeterSlot(), graphs::meters::inputSource);
        EXPECT_EQ(box.meter(i).side, i % 2);
    }
    report({{&s.state, sdrec::stateRec}});
    for (int i : {0, 1, 31})
    {
        EXPECT_EQ(box.meter(i).sourceIndex, 240 + i);
        EXPECT_EQ(box.meter(i).getMeterSlot(), graphs::meters::outputSignal);
        EXPECT_EQ(box.meter(i).side, 0);
    }
}

TEST_F(SdRecorderPartsTest, LinkedMachineShowsBothBanksAndMovesItsStateIcon)
{
    report({{&cards().meters, 1}, {&stat(0).state, sdrec::statePlay}});
    BandMaschine machine(1244, 204, 0, true, *nodes);
    ASSERT_NE(machine.getMeterBox(1), nullptr);
    EXPECT_EQ(machine.getMeterBox(0)->getBank(), 0);
    EXPECT_EQ(machine.getMeterBox(1)->getBank(), 1);
    EXPECT_EQ(machine.getMeterBox(1)->meter(0).sourceIndex, 289);
    EXPECT_EQ(machine.stateIconArea().getX(), 690);
    report({{&cards().meters, 0}});
    EXPECT_EQ(machine.stateIconArea().getX(), 498);
    EXPECT_FALSE(machine.getMeterBox(1)->isVisible());
}

TEST_F(SdRecorderPartsTest, TimeBarPaintsProgressAndTheRecordingTotal)
{
    auto& s = stat(0);
    // 150000 of 600000 ms is a quarter, which puts the playhead a quarter of the way across the
    // 576 pixels, at x 144.
    report({{&cards().cfg(0).playmode, sdrec::modePlay},
            {&s.sessionlen, 600000.0f},
            {&s.etime, 150000.0f},
            {&s.state, sdrec::statePlay}});
    TimeBar bar(576, 64, 0, *nodes);
    const auto image = zarn::test::snapshot(bar);
    const juce::Colour amber(0xfffac536);
    const auto background = palette(gui_modules::grey1);
    // The half-amber fill covers x 2..144 - 1, the playhead 144..146.
    const auto fill = image.getPixelAt(2, 40);
    EXPECT_NE(fill, background);
    EXPECT_NE(fill, amber);
    EXPECT_EQ(image.getPixelAt(143, 40), fill);
    EXPECT_EQ(image.getPixelAt(1, 40), background);
    for (int x : {144, 146})
        EXPECT_EQ(image.getPixelAt(x, 40), amber) << x;
    EXPECT_EQ(image.getPixelAt(147, 40), background);

    // Card 1 recording: what has been recorded plus what still fits.
    auto& s1 = stat(1);
    // While recording the total is etime plus sdfree, 60000 + 3600000 = 3660000 ms, so the
    // remaining time is the free hour.
    report({{&s1.sdfree, 3600000.0f}, {&s1.etime, 60000.0f}, {&s1.state, sdrec::stateRec}});
    TimeBar second(576, 64, 1, *nodes);
    EXPECT_EQ(second.getElapsedLabel().getText(), "00:01:00.00");
    EXPECT_EQ(second.getRemainingLabel().getText(), "-01:00:00.00");
    EXPECT_EQ(second.getTotal(), 3660000u);
}

TEST_F(SdRecorderPartsTest, LoopReleasesSetTheRangeAndLocateOnTheSecondPoint)
{
    auto& s = stat(0);
    report({{&cards().cfg(0).playmode, sdrec::modeLoop},
            {&s.sessionlen, 100000.0f},
            {&s.stop, 50000.0f},
            {&s.start, 10000.0f},
            {&s.sessionpos, 1},
            {&s.state, sdrec::stateStop},
            {&s.etime, 70000.0f}});
    TimeBar bar(576, 64, 0, *nodes);
    WriteLog log(*engine);
    // The new point is etime, not the clicked position, which would be about 52000. 70000 becomes
    // the stop and the old stop, 50000, the start. In the log start and stop count steps of 10 ms,
    // so they read 5000 and 7000. The flag then says that a second point is due.
    zarn::test::click(bar, {300.0f, 40.0f});
    EXPECT_EQ(log.take(), (Strings{"start=5000", "stop=7000"}));
    EXPECT_EQ(s.start.getValue(), 50000.0f);
    EXPECT_EQ(s.stop.getValue(), 70000.0f);
    EXPECT_TRUE(rangeStepFlag);

    report({{&s.etime, 20000.0f}});
    // Reported values can be logged too, so what the report left is taken out before the click.
    log.take();
    // 20000 lies before the start, so the old start, 50000, becomes the stop and the new point the
    // start; the range stays in order. This second release also locates: stime, unlike the two
    // ends, is logged in ms, and gotomarker goes out after it. The flag is off again.
    zarn::test::click(bar, {100.0f, 40.0f});
    EXPECT_EQ(log.take(), (Strings{"stop=5000", "start=2000", "stime=20000", "gotomarker=101"}));
    EXPECT_FALSE(rangeStepFlag);
    deliver();
    // The clamps found the range in order and wrote nothing more.
    EXPECT_EQ(log.take(), Strings{});

    // A play-mode change while stopped starts a new pair; while playing it stops the card.
    rangeStepFlag = true;
    report({{&cards().cfg(0).playmode, sdrec::modeAToB}});
    EXPECT_FALSE(rangeStepFlag);
    report({{&s.state, sdrec::statePlay}});
    // The control value is moved off 0, so that the stop sent by the mode change shows up as a
    // write.
    ctl(0).control.setIndex(2);
    deliver();
    log.take();
    report({{&cards().cfg(0).playmode, sdrec::modeLoop}});
    EXPECT_EQ(log.take(), (Strings{"playmode=2", "control=0"}));
}

TEST_F(SdRecorderPartsTest, TheJogLocatesOnTwoTicksOfAFixedBarWhileMidiIsOn)
{
    auto& s = stat(0);
    report({{&s.sessionlen, 100000.0f}, {&s.sessionpos, 1}, {&s.state, sdrec::stateStop}, {&s.etime, 5000.0f}});
    TimeBar fixed(576, 64, 0, *nodes);
    TimeBar panel(576, 64, -1, *nodes);
    auto& midi = *local().localPrefs->midiEnabled;

    midi.setIndex(0);
    s.jogLocateCountdown = 2;
    WriteLog log(*engine);
    // With MIDI off a tick neither locates nor uses up the countdown, so both locates are still to
    // come when MIDI goes on.
    tick();
    EXPECT_EQ(log.take(), Strings{});
    EXPECT_EQ(s.jogLocateCountdown.load(), 2);

    midi.setIndex(1);
    deliver();
    tick();
    EXPECT_EQ(log.take(), (Strings{"stime=5000", "gotomarker=101"}));
    // The jog moved on: the second tick sends the new position.
    report({{&s.etime, 6000.0f}});
    log.take();
    // gotomarker already stands at 101 from the first tick, and an unchanged value leaves no
    // entry, so the second tick logs stime alone.
    tick();
    EXPECT_EQ(log.take(), Strings{"stime=6000"});
    EXPECT_EQ(ctl(0).gotomarker.getIndex(), 101);
    report({{&s.etime, 7000.0f}});
    log.take();
    tick();
    EXPECT_EQ(log.take(), Strings{});
    EXPECT_EQ(s.jogLocateCountdown.load(), 0);
    midi.setIndex(0);
}

TEST_F(SdRecorderPartsTest, SurfaceRefreshesFollowTheBridgeAndMidi)
{
    auto& s = stat(0);
    auto& midi = *local().localPrefs->midiEnabled;
    midi.setIndex(1);
    zarn::test::FakeDorvik bridge;
    TimeBar bar(576, 64, 0, *nodes);
    MarkerBar fixedMarkers(592, 32, 0, 10, *nodes);
    MarkerBar panelMarkers(592, 32, -1, 10, *nodes);
    // Building the bars may already call the bridge; such calls are dropped here. Below, one
    // transport call comes for the marker position although two marker bars are there.
    bridge.takeCalls();
    report({{&s.etime, 1000.0f}});
    EXPECT_EQ(bridge.takeCalls(), Strings{"time 1"});
    report({{&s.markerpos, 1}});
    EXPECT_EQ(bridge.takeCalls(), Strings{"transport 1"});
    midi.setIndex(0);
    deliver();
    report({{&s.etime, 2000.0f}, {&s.markerpos, 0}});
    EXPECT_EQ(bridge.takeCalls(), Strings{});
    // The state's lights need no MIDI preference.
    report({{&s.state, sdrec::statePlay}});
    EXPECT_EQ(bridge.takeCalls(), Strings{"transport 1"});
}

TEST_F(SdRecorderPartsTest, MarkerTagsStandAtTheirTimesAndKeepTheHighlightWithinASession)
{
    auto& s = stat(0);
    s.markerlist.setCount(3);
    s.markerlist.setItem(0, "00:00:25.00");
    s.markerlist.setItem(1, "00:00:50.00");
    s.markerlist.setItem(2, "junk");
    report({{&s.markers, 3}, {&s.sessionlen, 100000.0f}, {&s.markerpos, 2}});
    MarkerBar bar(592, 32, 0, 10, *nodes);
    // The tags fit x = 1 + 572 * time / length, cut to whole pixels: 25 of 100 s gives 144, 50 s
    // gives 287, and after the change below 10 s gives 58.
    EXPECT_EQ(bar.tag(0).getX(), 144);
    EXPECT_EQ(bar.tag(1).getX(), 287);
    // A malformed entry stands at time 0, never beyond the list.
    EXPECT_EQ(bar.tag(2).getX(), 1);
    EXPECT_TRUE(bar.tag(2).isVisible());
    EXPECT_FALSE(bar.tag(3).isVisible());
    // markerpos counts from 1, so position 2 is tag 1, which carries the number 2.
    EXPECT_TRUE(bar.tag(1).isSelected());
    EXPECT_EQ(bar.tag(1).getNumberLabel().getText(), "2");

    s.markerlist.setItem(0, "00:00:10.00");
    s.markerlist.notifyChange();
    deliver();
    EXPECT_EQ(bar.tag(0).getX(), 58);
    EXPECT_TRUE(bar.tag(1).isSelected());

    // A changed session length is taken as another session, and the highlight goes; the edited
    // marker list above kept it. With length 0 there is no scale to place a tag on, and the tags
    // are hidden.
    report({{&s.sessionlen, 200000.0f}});
    EXPECT_FALSE(bar.tag(1).isSelected());
    report({{&s.sessionlen, 0.0f}});
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(bar.tag(i).isVisible()) << i;
}

TEST_F(SdRecorderPartsTest, SettingsPopUpClosesOutsideAndFormatsOnlyAfterConfirm)
{
    SdCardSettings settings(1280, 620, 448, 120, *nodes);
    settings.setVisible(true);
    popup().setIndex(sdrec::settingsPopup);
    zarn::test::click(settings, {600.0f, 300.0f});
    EXPECT_EQ(popup().getIndex(), sdrec::settingsPopup);
    // The box starts at x 448, so 447 is the first pixel outside it and closes the pop-up.
    zarn::test::click(settings, {447.0f, 300.0f});
    EXPECT_EQ(popup().getIndex(), 0);

    // The switches show the short names.
    EXPECT_EQ(settings.getInputSwitch(0).getCaption(1)->getText(), "1");
    EXPECT_EQ(settings.getInputSwitch(0).getCaption(2)->getText(), "2");
    for (int row = 1; row < 4; ++row)
        EXPECT_EQ(settings.getInputSwitch(row).getCaption(2)->getText(), "ALT") << row;

    popup().setIndex(sdrec::settingsPopup);
    zarn::test::ChangeCounter formats[2] = {zarn::test::ChangeCounter(ctl(0).formatsdcard),
                                            zarn::test::ChangeCounter(ctl(1).formatsdcard)};
    auto& alert = settings.getAlert();
    // buttonClicked is called directly and shows the alert at once. The alert's own keys go
    // through triggerClick, which posts a message, hence the deliver() after them.
    settings.buttonClicked(&settings.getFormatButton(1));
    ASSERT_TRUE(alert.isVisible());
    EXPECT_EQ(alert.line1Label->getText(), "FORMAT SD-CARD 2");
    EXPECT_EQ(alert.line1Label->findColour(juce::Label::textColourId), juce::Colour(0xfff25056));
    EXPECT_EQ(alert.line3Label->getText(), "ALL DATA WILL BE ERASED");
    // button2 refuses: neither card's format counter moves and the settings stay open. button1
    // later formats the card whose key was pressed, index 1 and named 2 in the text, and closes
    // the settings.
    alert.button2->triggerClick();
    deliver();
    EXPECT_FALSE(alert.isVisible());
    EXPECT_EQ(formats[0].count + formats[1].count, 0);
    EXPECT_EQ(popup().getIndex(), sdrec::settingsPopup);

    settings.buttonClicked(&settings.getFormatButton(1));
    alert.button1->triggerClick();
    deliver();
    EXPECT_EQ(formats[0].count, 0);
    EXPECT_EQ(formats[1].count, 1);
    EXPECT_EQ(status().getIndex(), sdrec::statusErasing);
    EXPECT_EQ(popup().getIndex(), 0);
    EXPECT_FALSE(alert.isVisible());
}
} // namespace
