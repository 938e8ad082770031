// The SD recorder window's parts on a started engine: the player field's texts and rate box, the session rows (and
// their refresh on showing), the lists' scrolling and clicks, the card fields' list switch and title press, the
// sessions panel's card change, visibility, deletions and rename, and the window's dimming, link button, messages and
// card errors.
#include "SdRecorderTestSupport.h"
#include "ae/Cglobals.h"
#include "ae/RecorderTestSupport.h"
#include "gui_modules/ListenerCount.h"
#include "popups/NameEditor.h"
#include "recorder/RecorderControl.h"
#include "recorder/SdCardSelector.h"
#include "support/CallOutRecorder.h"
#include "support/ShownOnDesktop.h"

#include <gtest/gtest.h>

namespace
{
using zarn::test::WriteLog;
using Strings = std::vector<std::string>;

// The console's clock and a session's rate count in opposite order: clkrate 0 is 48 kHz and 1 is
// 44.1, while a session's rate 0 is 44.1 and 1 is 48.
constexpr int clock48k = 0;
constexpr int clock44k = 1;

class SdRecorderWindowParts : public zarn::test::SdRecorderTest
{
protected:
    void SetUp() override
    {
        // The base SetUp has to run first: report(), stat() and cards() need its started engine.
        // After it both cards are put into one known state, stopped and without sessions, markers
        // or errors, which the tests start from.
        SdRecorderTest::SetUp();
        sdCardSelector().setIndex(0);
        engine->globals->clkrate->setIndex(clock48k);
        for (int card = 0; card < 2; ++card)
        {
            report({{&stat(card).sessionpos, 0},
                    {&stat(card).markerpos, 0},
                    {&stat(card).state, 0},
                    {&stat(card).sdstate, 0},
                    {&stat(card).errorcode, 0}});
            storeSessions(card, 0);
            storeMarkers(card, 0);
        }
        report({{&cards().sdlink, 0}, {&cards().actlink, 0}, {&cards().cfg(0).playmode, 0}});
    }

    void TearDown() override
    {
        sdCardSelector().setIndex(0);
        SdRecorderTest::TearDown();
    }

    /** n sessions "2026-03-dd 18:05:59 +01" (44.1 kHz, 16 tracks), named by names in turn ("" = unnamed). */
    void storeSessions(int card, int n, const std::vector<std::string>& names = {""})
    {
        auto& s = stat(card);
        for (int i = 0; i < n; ++i)
        {
            const std::string entry =
                "2026-03-" + std::string(i < 9 ? "0" : "") + std::to_string(i + 1) + " 18:05:59 +01";
            s.sessionlist.setItem((unsigned) i, entry.c_str());
            // The names repeat in turn, so the vector must hold at least one entry; an empty one
            // would make the remainder divide by 0.
            s.snamelist.setItem((unsigned) i, names[(size_t) i % names.size()].c_str());
        }
        // The entries are written before the counts, and the number of sessions is reported last,
        // so a part that refreshes on either finds the texts in place.
        s.snamelist.setCount((unsigned) n);
        s.sessionlist.setCount((unsigned) n);
        report({{&s.sessions, (float) n}});
    }

    void storeMarkers(int card, int n)
    {
        auto& s = stat(card);
        for (int i = 0; i < n; ++i)
        {
            char text[16];
            // Marker 1 stands at 10 s, marker 2 at 20 s, up to 50 s for marker 5; marker 6 wraps
            // to 0 and the times repeat from there.
            std::snprintf(text, sizeof text, "00:00:%02d.00", 10 * (i + 1) % 60);
            s.markerlist.setItem((unsigned) i, text);
        }
        s.markerlist.setCount((unsigned) n);
        report({{&s.markers, (float) n}});
    }

    static juce::String text(const juce::Label& label) { return label.getText(); }
};

bool containsPrefix(const Strings& writes, const std::string& prefix)
{
    // rfind with position 0 matches at the start of the text and nowhere else. It is a prefix
    // test, so "markerpos=2" would also accept "markerpos=20"; it serves presses that may log more
    // entries than the test names.
    for (const auto& w : writes)
        if (w.rfind(prefix, 0) == 0)
            return true;
    return false;
}

TEST_F(SdRecorderWindowParts, PlayerFieldShowsTheConsolesRateWithoutASessionAndMarksAForeignOne)
{
    PlayerField field(380, 396, 0, false, *nodes);
    auto& s = stat(0);
    engine->globals->clkrate->setIndex(clock44k);
    // With no session open the tracks come from the recording setting, where 1 means 16, and the
    // rate from the console's clock, so there is nothing to mismatch.
    report({{&cards().cfg(0).rectracks, 1}});
    EXPECT_EQ(text(field.getTracksLabel()), "16");
    EXPECT_EQ(text(field.getNameLabel()), "");
    EXPECT_EQ(text(field.getRateLabel()), "44.1 kHz");
    EXPECT_FALSE(field.hasRateMismatch());
    engine->globals->clkrate->setIndex(clock48k);
    deliver();
    EXPECT_EQ(text(field.getRateLabel()), "48 kHz");
    EXPECT_FALSE(field.hasRateMismatch());

    // An unnamed 44.1 kHz session on a 48 kHz console.
    storeSessions(0, 2);
    // Position 2 is entry 1 of the list. Now the session's own figures show: tracks 0 gives 32 and
    // rate 0 gives 44.1 kHz, against the console's 48. The unnamed session shows its entry without
    // the last three characters, which leaves the space at the end.
    report({{&s.sessionpos, 2}, {&s.rate, 0}, {&s.tracks, 0}});
    EXPECT_EQ(text(field.getTracksLabel()), "32");
    EXPECT_EQ(text(field.getNameLabel()), "2026-03-02 18:05:59 ");
    EXPECT_EQ(text(field.getRateLabel()), "44.1 kHz");
    EXPECT_TRUE(field.hasRateMismatch());
    const auto shot = field.createComponentSnapshot(field.getLocalBounds(), true, 1.0f);
    EXPECT_EQ(shot.getPixelAt(field.rateBox().getX() + 4, 20).getARGB(), PlayerField::mismatchColour);

    // A renamed session shows its new name without another position.
    s.snamelist.setItem(1, "ENCORE");
    s.snamelist.setCount(2);
    deliver();
    EXPECT_EQ(text(field.getNameLabel()), "ENCORE");

    // No free time shows as a dash, not as zeros. Further down, 3723000 ms is 3600000 + 120000 +
    // 3000, so 01h 02m 03s.
    report({{&s.sdfree, 0.0f}, {&s.sdsize, 64}});
    EXPECT_EQ(text(field.getTimeLeftLabel()), "-");
    EXPECT_EQ(text(field.getSizeLabel()), "64 GB");
    report({{&s.sdfree, 3723000.0f}});
    EXPECT_EQ(text(field.getTimeLeftLabel()), "01h 02m 03s");
}

TEST_F(SdRecorderWindowParts, LinkedPlayerFieldShowsTheSecondSlotsFigures)
{
    PlayerField field(768, 396, 0, true, *nodes);
    auto& s2 = stat(1);
    // Argument 1 of the getters below asks for the second slot's labels. Without a session they
    // follow rectracks, 2 for 8 tracks; once a session is open its own tracks value, 1 for 16,
    // takes over.
    report({{&cards().cfg(1).rectracks, 2}, {&s2.sdsize, 32}, {&s2.sdfree, 3723000.0f}});
    EXPECT_EQ(text(field.getTracksLabel(1)), "8");
    EXPECT_EQ(text(field.getSizeLabel(1)), "32 GB");
    EXPECT_EQ(text(field.getTimeLeftLabel(1)), "01h 02m 03s");
    report({{&s2.sessionpos, 1}, {&s2.tracks, 1}});
    EXPECT_EQ(text(field.getTracksLabel(1)), "16");
}

TEST_F(SdRecorderWindowParts, SessionRowsShowTheirEntryAndGreyASessionOfAnotherRate)
{
    SessionField wide(304, 64, 0, 0, engine->globals->clkrate);
    SessionField narrow(184, 64, 0, 0, engine->globals->clkrate);
    const auto grey = [](int level) { return gui_modules::paletteColour(level); };

    // A row's number is the session count minus its index, so the list counts down: index 0 of 7
    // is number 7, and index 2, used further below, is 5. The entry is a 44.1 kHz session, grey
    // while the console runs at 48.
    wide.setEntry(0, 0, 7, "2026-03-14 18:05:59 +01", "");
    EXPECT_EQ(text(wide.getNumberLabel()), "7");
    EXPECT_EQ(text(wide.getDateLabel()), "2026-03-14");
    EXPECT_EQ(text(wide.getTimeLabel()), "18:05:59");
    EXPECT_FALSE(wide.getNameLabel().isVisible());
    EXPECT_TRUE(wide.isGreyed());
    EXPECT_EQ(wide.getDateLabel().findColour(juce::Label::textColourId), grey(gui_modules::grey5));
    engine->globals->clkrate->setIndex(clock44k);
    wide.updateColours();
    EXPECT_FALSE(wide.isGreyed());
    EXPECT_EQ(wide.getDateLabel().findColour(juce::Label::textColourId), grey(gui_modules::grey8));
    EXPECT_EQ(wide.getTimeLabel().findColour(juce::Label::textColourId), grey(gui_modules::grey6));

    // A name hides the date on a narrow row only.
    wide.setEntry(0, 2, 7, "2026-03-14 18:05:59 +01", "LIVE");
    narrow.setEntry(0, 2, 7, "2026-03-14 18:05:59 +01", "LIVE");
    EXPECT_EQ(text(wide.getNumberLabel()), "5");
    EXPECT_TRUE(wide.getDateLabel().isVisible());
    EXPECT_FALSE(narrow.getDateLabel().isVisible());
    EXPECT_TRUE(narrow.getNameLabel().isVisible());

    narrow.setEntry(0, 0, 1, "2026-03-14 ", "");
    EXPECT_EQ(text(narrow.getDateLabel()), "???");
    EXPECT_EQ(text(narrow.getTimeLabel()), "???");
    EXPECT_EQ(narrow.getEntry().link, sdrec::linkNone);
    EXPECT_EQ(sdrec::trackText(narrow.getEntry().tracks), nullptr);
}

TEST_F(SdRecorderWindowParts, SessionListScrollsToTheOpenSessionAndBackWhenSessionsGo)
{
    SessionList list(360, 512, 0, 7, *nodes);
    auto& s = stat(0);
    storeSessions(0, 20);
    // Position 12 is index 11. The list scrolls just far enough for it to be the last of 7 rows:
    // the first index is 11 - 6 = 5, and the top row is numbered 20 - 5 = 15. Position 3, reported
    // next, lies above the view, so index 2 becomes the top row.
    report({{&s.sessionpos, 12}});
    EXPECT_EQ(list.getFirst(), 5);
    EXPECT_TRUE(list.row(6).isSelected());
    EXPECT_EQ(text(list.row(0).getNumberLabel()), "15");
    report({{&s.sessionpos, 3}});
    EXPECT_EQ(list.getFirst(), 2);

    list.getScrollParameter().setIndex(10);
    deliver();
    EXPECT_EQ(list.getFirst(), 10);
    // Four sessions fit into 7 rows, so the old scroll position of 10 falls back to 0 and the rows
    // past the fourth are hidden.
    storeSessions(0, 4);
    EXPECT_EQ(list.getFirst(), 0);
    for (int r = 0; r < 7; ++r)
        EXPECT_EQ(list.row(r).isVisible(), r < 4) << r;
}

TEST_F(SdRecorderWindowParts, AHiddenSessionListHearsNoTickAndRefreshesItsRowsTheMomentItShowsAgain)
{
    SessionList list(360, 512, 0, 7, *nodes);
    // The list has to be on screen here, since a JUCE component without a desktop window above it
    // does not count as showing, whatever its own visible flag says.
    const zarn::test::ShownOnDesktop onScreen(list);
    storeSessions(0, 3);
    tick();
    ASSERT_EQ(text(list.row(0).getNumberLabel()), "3");
    auto& trigger = *local().tickTrigger;
    const int heard = zarn::test::countListeners(trigger);

    // The rows number the sessions from the card's count, which notifies the list of nothing: the tick reads it.
    list.setVisible(false);
    tick();
    EXPECT_EQ(zarn::test::countListeners(trigger), heard - 1);
    report({{&stat(0).sessions, 9}});
    tick();
    tick();
    EXPECT_EQ(text(list.row(0).getNumberLabel()), "3") << "out of sight the rows stay as they were";

    // Shown, the rows are refreshed before anything paints them, not on a later tick.
    list.setVisible(true);
    // There must be no deliver() or tick() between showing the list and this check, or a refresh
    // that comes late would pass too.
    EXPECT_EQ(text(list.row(0).getNumberLabel()), "9");
    EXPECT_EQ(zarn::test::countListeners(trigger), heard);
}

TEST_F(SdRecorderWindowParts, SessionClicksOpenOnlyWhileStoppedAndAboveTheLastEntry)
{
    SessionList list(360, 512, 0, 7, *nodes);
    storeSessions(0, 20);
    list.getScrollParameter().setIndex(4);
    deliver();
    // This is 20 pixels into the third visible row. With the list scrolled to 4 that is index 4 +
    // 2 = 6, so session 7.
    const int thirdRow = sdrec::firstRowY + 2 * sdrec::rowPitch + 20;
    for (int state : {sdrec::statePlay, sdrec::stateRec})
    {
        report({{&stat(0).state, (float) state}});
        WriteLog log(*engine);
        list.pressAt(thirdRow);
        EXPECT_EQ(log.take(), Strings{}) << state;
    }
    report({{&stat(0).state, sdrec::stateStop}});
    WriteLog log(*engine);
    list.pressAt(thirdRow);
    EXPECT_TRUE(containsPrefix(log.take(), "opensession=7"));
    storeSessions(0, 2);
    // Storing the shorter list can leave entries in the log; they are taken out so that what
    // follows comes from the press. With 2 sessions the third row is empty and the press has
    // nothing to open.
    log.take();
    list.pressAt(thirdRow);
    EXPECT_EQ(log.take(), Strings{});
}

TEST_F(SdRecorderWindowParts, MarkerClicksLocateInPlayModeAndOnlyMoveARangeEndInAToB)
{
    SdMarkerList list(296, 512, 0, 7, *nodes);
    auto& s = stat(0);
    storeMarkers(0, 12);
    report({{&s.sessionpos, 1}, {&s.sessionlen, 100000.0f}, {&s.state, sdrec::stateStop}});
    list.getScrollParameter().setIndex(3);
    deliver();
    EXPECT_EQ(list.getFirst(), 3);
    report({{&s.sessionpos, 2}});
    EXPECT_EQ(list.getFirst(), 0);
    EXPECT_EQ(text(list.row(1).getNumberLabel()), "M2");
    EXPECT_EQ(text(list.row(1).getTimeLabel()), "00:00:20.00");

    const int secondRow = sdrec::firstRowY + sdrec::rowPitch + 20;
    {
        WriteLog log(*engine);
        // In play mode the press selects the marker, locates there and moves the shown time at
        // once: etime is 20000 without a report from the console.
        list.pressAt(secondRow);
        const auto writes = log.take();
        EXPECT_TRUE(containsPrefix(writes, "markerpos=2"));
        EXPECT_TRUE(containsPrefix(writes, "gotomarker=2"));
        EXPECT_EQ(s.etime.getValue(), 20000.0f);
    }
    report({{&cards().cfg(0).playmode, sdrec::modeAToB}});
    {
        WriteLog log(*engine);
        // One row further down is marker 3. It is selected, but no locate goes out; instead the
        // press writes an end of the range, and the check accepts either end.
        list.pressAt(secondRow + sdrec::rowPitch);
        const auto writes = log.take();
        EXPECT_TRUE(containsPrefix(writes, "markerpos=3"));
        EXPECT_FALSE(containsPrefix(writes, "gotomarker"));
        EXPECT_TRUE(containsPrefix(writes, "start") || containsPrefix(writes, "stop"));
    }
    report({{&s.state, sdrec::stateRec}});
    WriteLog log(*engine);
    list.pressAt(secondRow);
    EXPECT_EQ(log.take(), Strings{});
}

TEST_F(SdRecorderWindowParts, CardFieldsSwitchListsAndTheirTitleOpensThePanel)
{
    RecorderControl control(1280, 620, *nodes);
    deliver();
    auto& first = control.getField(0);
    auto& second = control.getField(1);
    // The title reaches down to y 47; a press at 48 is below it and neither selects the card nor
    // opens the panel.
    second.pressAt(48);
    deliver();
    EXPECT_EQ(sdCardSelector().getIndex(), 0);
    EXPECT_FALSE(control.getPanel().isVisible());
    second.pressAt(47);
    deliver();
    EXPECT_EQ(sdCardSelector().getIndex(), 1);
    EXPECT_TRUE(control.getPanel().isVisible());
    EXPECT_EQ(control.getPanel().getCard(), 1);

    // Recording switches slot 1's field to its markers; an opened session switches back.
    report({{&stat(0).state, sdrec::stateRec}});
    EXPECT_TRUE(first.getMarkerList().isVisible());
    EXPECT_FALSE(first.getSessionList().isVisible());
    EXPECT_EQ(text(first.getListTitle()), "MARKERS");
    EXPECT_FALSE(first.getMarkerBar().isVisible());
    EXPECT_TRUE(second.getSessionList().isVisible());
    report({{&stat(0).state, sdrec::stateStop}, {&stat(0).sessionpos, 1}});
    EXPECT_TRUE(first.getSessionList().isVisible());
    EXPECT_EQ(text(first.getListTitle()), "SESSIONS");

    // The linked field shows both lists and has no switch.
    auto& linked = control.getLinkedField();
    EXPECT_EQ(linked.getListSwitch(), nullptr);
    EXPECT_TRUE(linked.getSessionList().isVisible());
    EXPECT_TRUE(linked.getMarkerList().isVisible());
    EXPECT_NE(first.getListSwitch(), nullptr);
}

TEST_F(SdRecorderWindowParts, AnOpenedSessionRefreshesTheSurfacesNumberWhileMidiIsOn)
{
    SdRecorderField field(628, 620, 1, false, *nodes);
    zarn::test::FakeDorvik bridge;
    auto& midi = *local().localPrefs->midiEnabled;
    midi.setIndex(0);
    report({{&stat(1).sessionpos, 1}});
    EXPECT_EQ(bridge.takeCalls(), Strings{});
    midi.setIndex(1);
    report({{&stat(1).sessionpos, 2}});
    const auto calls = bridge.takeCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "number 2 active"), calls.end());
    midi.setIndex(0);
}

TEST_F(SdRecorderWindowParts, PanelFollowsTheSelectedCardAndItsState)
{
    SdRecorder panel(1280, 620, *nodes);
    storeMarkers(1, 12);
    report({{&stat(1).sdstate, sdrec::sdReady}, {&stat(1).sessionpos, 1}});
    sdCardSelector().setIndex(1);
    deliver();
    EXPECT_EQ(panel.getCard(), 1);
    EXPECT_EQ(panel.getPlayerField().getCard(), 1);
    EXPECT_EQ(panel.getTimeBar().getCard(), 1);
    EXPECT_EQ(panel.getMarkerBar().getCard(), 1);
    EXPECT_EQ(panel.getSessionList().getCard(), 1);
    EXPECT_EQ(panel.getMarkerList().getCard(), 1);
    EXPECT_EQ(panel.getMarkerList().getCount(), 12);
    panel.getMarkerList().getScrollParameter().setIndex(2);
    deliver();
    // A new session on the panel's own card would send the marker list back to the top. This one
    // is on card 0 while the panel shows card 1, so the scroll position of 2 has to stay.
    report({{&stat(0).sessionpos, 3}});
    EXPECT_EQ(panel.getMarkerList().getFirst(), 2);

    struct Case
    {
        int sdstate;
        int state;
        bool parts;
        bool markerBar;
        bool modeClickable;
    };
    // The parts follow the card: sdReady and sdProtect show them, while sdNone, 3 and 4 hide them.
    // The marker bar also goes while recording. The mode button follows the state instead and
    // takes clicks when stopped, even without a card.
    const Case cases[] = {
        {sdrec::sdNone, sdrec::stateStop, false, false, true},
        {4, sdrec::stateStop, false, false, true},
        {3, sdrec::statePlay, false, false, false},
        {sdrec::sdReady, sdrec::stateStop, true, true, true},
        {sdrec::sdProtect, sdrec::statePause, true, true, false},
        {sdrec::sdReady, sdrec::stateRec, true, false, false},
    };
    for (const auto& c : cases)
    {
        report({{&stat(1).sdstate, (float) c.sdstate}, {&stat(1).state, (float) c.state}});
        SCOPED_TRACE(std::to_string(c.sdstate) + "/" + std::to_string(c.state));
        EXPECT_EQ(panel.getPlayerField().isVisible(), c.parts);
        EXPECT_EQ(panel.getTimeBar().isVisible(), c.parts);
        EXPECT_EQ(panel.getMarkerBar().isVisible(), c.markerBar);
        EXPECT_EQ(panel.getModeButton().clickable, c.modeClickable);
        bool clicks = false;
        bool childClicks = false;
        panel.getModeButton().getInterceptsMouseClicks(clicks, childClicks);
        EXPECT_EQ(clicks, c.modeClickable);
    }
    report({{&stat(1).markerpos, 0}, {&stat(1).sessionpos, 0}});
    EXPECT_FALSE(panel.getNameButton().isVisible());
    EXPECT_FALSE(panel.getUpdateButton().isVisible());
    report({{&stat(1).markerpos, 2}, {&stat(1).sessionpos, 1}});
    EXPECT_TRUE(panel.getNameButton().isVisible());
    EXPECT_TRUE(panel.getSessionDeleteButton().isVisible());
    EXPECT_TRUE(panel.getMarkerDeleteButton().isVisible());
}

TEST_F(SdRecorderWindowParts, PanelDeletesMarkersAtOnceAndSessionsAfterConfirming)
{
    SdRecorder panel(1280, 620, *nodes);
    auto& s = stat(0);
    storeSessions(0, 4);
    storeMarkers(0, 3);
    report({{&s.markerpos, 2}, {&s.sessionpos, 3}});
    {
        WriteLog log(*engine);
        panel.buttonClicked(&panel.getMarkerDeleteButton());
        EXPECT_EQ(log.take(), Strings{"deletemarker=2"});
    }
    WriteLog log(*engine);
    panel.buttonClicked(&panel.getSessionDeleteButton());
    auto& alert = panel.getAlert();
    EXPECT_TRUE(alert.isVisible());
    EXPECT_EQ(text(*alert.line1Label), "DELETE SELECTED SESSION?");
    EXPECT_EQ(text(*alert.line2Label), "ARE YOU SURE?");
    EXPECT_EQ(log.take(), Strings{});
    panel.buttonClicked(alert.button1.get());
    EXPECT_FALSE(alert.isVisible());
    EXPECT_EQ(log.take(), Strings{"deletesession=3"});
    EXPECT_EQ(status().getIndex(), sdrec::statusDeleting);

    // Without a selection nothing is sent and the status clears.
    report({{&s.sessionpos, 0}});
    log.take();
    panel.buttonClicked(&panel.getSessionDeleteButton());
    panel.buttonClicked(alert.button1.get());
    EXPECT_EQ(log.take(), Strings{});
    EXPECT_EQ(status().getIndex(), sdrec::statusNone);
    panel.buttonClicked(&panel.getSessionDeleteButton());
    panel.buttonClicked(alert.button2.get());
    EXPECT_FALSE(alert.isVisible());
}

TEST_F(SdRecorderWindowParts, ReturnInTheRenameDialogSendsANonEmptyNameOnce)
{
    SdRecorder panel(1280, 620, *nodes);
    auto& s = stat(0);
    storeSessions(0, 3, {"", "OLD NAME", ""});
    report({{&s.sessionpos, 2}});
    zarn::test::CallOutRecorder callOuts;
    // The launch argument counts the opened dialogs from 0, so the first rename uses 0 and the
    // second 1. A missing editor or field is recorded as a failure and the lambda returns, which
    // keeps the null pointer from being used.
    auto typeAndReturn = [&](size_t launch, const char* typed)
    {
        auto* editor = callOuts.contentOf<NameEditor>(launch);
        EXPECT_NE(editor, nullptr);
        if (editor == nullptr)
            return;
        EXPECT_EQ(editor->getMode(), NameEditor::sessionName);
        auto* field = dynamic_cast<juce::TextEditor*>(editor->childAt(NameEditor::Layout::field, 0));
        EXPECT_NE(field, nullptr);
        if (field == nullptr)
            return;
        field->setText(typed, false);
        editor->textEditorReturnKeyPressed(*field);
        deliver();
    };
    panel.buttonClicked(&panel.getNameButton());
    EXPECT_EQ(juce::String(panel.getSessionName().getText(false)), "OLD NAME");
    WriteLog log(*engine);
    typeAndReturn(0, "ENCORE");
    // The log's entry does not carry the text, so the name is read back from the node. The single
    // entry shows that one return sends one name.
    EXPECT_EQ(log.take(), Strings{"namesession=6"});
    EXPECT_STREQ(cards().ctl(0).namesession.getText(false), "ENCORE");
    panel.buttonClicked(&panel.getNameButton());
    typeAndReturn(1, "");
    EXPECT_EQ(log.take(), Strings{});
}

TEST_F(SdRecorderWindowParts, MissingCardsDimTheirHalfHideTheLinkAndMoveTheSettings)
{
    RecorderControl control(1280, 620, *nodes);
    report({{&stat(0).sdstate, sdrec::sdReady}, {&cards().sdlink, 1}});
    // The other card was reported as 0 in SetUp and counts as missing too, so both halves are
    // dimmed now. Losing the card also drops the link: the button is hidden and sdlink falls back
    // to independent.
    report({{&stat(0).sdstate, sdrec::sdNone}});
    EXPECT_TRUE(control.getOverlay(0).isVisible());
    EXPECT_TRUE(control.getOverlay(1).isVisible());
    EXPECT_FALSE(control.getLinkButton().isVisible());
    EXPECT_EQ(control.getSettingsButton().getPosition(), juce::Point<int>(412, 52));
    EXPECT_EQ(cards().sdlink.getIndex(), sdrec::linkIndependent);
    report({{&stat(1).sdstate, sdrec::sdReady}});
    EXPECT_TRUE(control.getOverlay(0).isVisible());
    EXPECT_FALSE(control.getOverlay(1).isVisible());
    EXPECT_EQ(control.getSettingsButton().getPosition(), juce::Point<int>(768, 52));
    // The link button returns with both cards, yet sdlink was reset when the card went, so it has
    // to be reported as 1 again for the linked field to show.
    report({{&stat(0).sdstate, sdrec::sdReady}});
    EXPECT_TRUE(control.getLinkButton().isVisible());
    report({{&cards().sdlink, 1}});
    EXPECT_TRUE(control.getLinkedField().isVisible());
    EXPECT_TRUE(control.getLinkButton().getToggleState());
}

TEST_F(SdRecorderWindowParts, TheLinkButtonWaitsForStoppedPlayers)
{
    RecorderControl control(1280, 620, *nodes);
    report({{&stat(0).sdstate, sdrec::sdReady}, {&stat(1).sdstate, sdrec::sdReady}});
    auto& alert = control.getAlert();

    report({{&cards().sdlink, 1}, {&cards().actlink, 1}, {&stat(0).state, sdrec::statePlay}});
    // One running card is enough to refuse: sdlink stays as it was and the alert gives the reason.
    // The next case refuses in the other direction, with card 1 recording while the players are
    // unlinked.
    control.buttonClicked(&control.getLinkButton());
    deliver();
    EXPECT_EQ(cards().sdlink.getIndex(), sdrec::linkParallel);
    EXPECT_TRUE(alert.isVisible());
    EXPECT_EQ(text(*alert.line1Label), "CANNOT UNLINK PLAYERS");
    EXPECT_EQ(text(*alert.line2Label), "STOP BOTH PLAYERS FIRST");
    control.buttonClicked(alert.button1.get());
    deliver();

    report({{&cards().sdlink, 0}, {&cards().actlink, 0}, {&stat(0).state, 0}, {&stat(1).state, sdrec::stateRec}});
    control.buttonClicked(&control.getLinkButton());
    deliver();
    EXPECT_EQ(status().getIndex(), sdrec::statusCannotLink);
    EXPECT_EQ(text(*alert.line1Label), "CANNOT LINK PLAYERS");
    status().setIndex(0);
    // sdlink is 0 but actlink 1. While the two differ and a card still runs, the press neither
    // links nor sets the message. Once card 1 has stopped, the press links, though actlink has not
    // changed.
    report({{&cards().actlink, 1}});
    control.buttonClicked(&control.getLinkButton());
    deliver();
    EXPECT_EQ(status().getIndex(), sdrec::statusNone);
    EXPECT_EQ(cards().sdlink.getIndex(), sdrec::linkIndependent);
    report({{&stat(1).state, sdrec::stateStop}});
    control.buttonClicked(&control.getLinkButton());
    deliver();
    EXPECT_EQ(cards().sdlink.getIndex(), sdrec::linkParallel);
}

TEST_F(SdRecorderWindowParts, MessagesCardErrorsAndTheRerequestingCounts)
{
    RecorderControl control(1280, 620, *nodes);
    auto& alert = control.getAlert();
    auto& info = control.getInfo();

    // The texts are set before the error codes, because the code's arrival opens the alert, which
    // needs the text by then.
    stat(0).errormessage.setFromText("CARD FULL", -1, ncl::force, 1);
    stat(1).errormessage.setFromText("NO FILESYSTEM", -1, ncl::force, 1);
    // Both cards report an error in one go, the second card's first in the list. The alert names
    // the first card, and one press on button1 clears both codes.
    report({{&stat(1).errorcode, 7}, {&stat(0).errorcode, 3}});
    EXPECT_EQ(status().getIndex(), sdrec::statusCardError);
    EXPECT_TRUE(alert.isVisible());
    EXPECT_EQ(text(*alert.line1Label), "SD-CARD 1 ERROR!");
    EXPECT_EQ(text(*alert.line2Label), "CARD FULL");
    alert.button1->triggerClick();
    deliver();
    EXPECT_EQ(stat(0).errorcode.getIndex(), 0);
    EXPECT_EQ(stat(1).errorcode.getIndex(), 0);
    EXPECT_EQ(status().getIndex(), sdrec::statusNone);
    EXPECT_FALSE(alert.isVisible());

    status().setIndex(sdrec::statusDeleting);
    deliver();
    EXPECT_TRUE(info.isVisible());
    EXPECT_EQ(text(info.getMessageLabel()), "DELETING SESSION");
    // These status numbers leave the message box as it is, so it still shows the text of the
    // status before them.
    for (int ignored : {1, 2, 11})
    {
        status().setIndex(ignored);
        deliver();
        EXPECT_TRUE(info.isVisible()) << ignored;
        EXPECT_EQ(text(info.getMessageLabel()), "DELETING SESSION") << ignored;
    }
    status().setIndex(sdrec::statusDeleting);
    storeSessions(0, 5);
    // Storing 5 sessions changed the count, so the status is set once more; the check that follows
    // is then about a report of the same count, 5.
    status().setIndex(sdrec::statusDeleting);
    deliver();
    // The same count again clears the message.
    report({{&stat(0).sessions, 5}});
    EXPECT_EQ(status().getIndex(), sdrec::statusNone);
    EXPECT_FALSE(info.isVisible());
    // A count of 0 empties the lists.
    report({{&stat(0).sessions, 0}});
    EXPECT_EQ(stat(0).sessionlist.getCount(), 0u);
    EXPECT_EQ(stat(0).snamelist.getCount(), 0u);
}
} // namespace
