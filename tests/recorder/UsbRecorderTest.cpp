// The USB player and recorder page on a started engine: its layout, the transport writes and the keys each state
// enables, counters, reels on the meter tick, meters, the information boxes, the file line, the recorder switches
// at full speed, and scrubbing the time bar.
#include "recorder/UsbRecorder.h"

#include "UsbRecorderTestSupport.h"
#include "ae/CaudioEngine.h"
#include "ae/Csysconfig.h"
#include "shell/UsbRecorderRules.h"
#include "support/RepaintRecorder.h"

#include <set>

namespace
{
using L = UsbRecorder::Layout;
using zarn::test::Gesture;

// Each test follows one pattern: change the engine's nodes, call deliver() so the page hears of
// it, then read what the page shows or what was written. A check made before deliver() would see
// the old page.
class UsbRecorderTest : public zarn::test::UsbPageTest
{
protected:
    void SetUp() override
    {
        // The base comes first: it starts the engine and empties the song list, and the page below
        // is built from that engine's nodes.
        UsbPageTest::SetUp();
        page = std::make_unique<UsbRecorder>(UsbRecorder::Nodes::of(*engine));
        // Shown, as in its window: a hidden component neither repaints nor takes hits.
        page->setVisible(true);
        deliver();
    }

    void TearDown() override
    {
        // The page goes before the base tears down, because it was built on the engine's nodes and
        // must not outlive them.
        page.reset();
        UsbPageTest::TearDown();
    }

    void press(int child)
    {
        // Calls the page's click handler directly instead of clicking with the mouse, so the press
        // arrives even when the key is disabled. Whatever refuses it must then be in the handler
        // itself.
        page->buttonClicked(&page->key(child));
        deliver();
    }

    std::vector<bool> enabled(std::initializer_list<int> children)
    {
        // The answers keep the order of the arguments, so an expected list has to be written in
        // the same order as the keys passed in.
        std::vector<bool> out;
        for (int child : children)
            out.push_back(page->childAt(child)->isEnabled());
        return out;
    }

    std::unique_ptr<UsbRecorder> page;
};
} // namespace

TEST_F(UsbRecorderTest, ChildrenStandWhereTheTablePutsThem)
{
    // The meters reach below their panels into the key strips, and the file name's label overlaps the folder's.
    zarn::test::expectStandsAsTableSays(
        *page, L::placements, {{L::playerMeters, L::play}, {L::recorderMeters, L::rec}, {L::fileName, L::folder}});
    EXPECT_EQ(page->getBounds().getWidth(), 1200);
    for (int i = 0; i < 4; ++i)
    {
        // The four player meters take sources 385 to 388 and alternate sides 0, 1, 0, 1. The
        // recorder's take 368 to 371, all on side 0, and read a different meter slot.
        EXPECT_EQ(page->meter(L::playerMeters, i).sourceIndex, 385 + i);
        EXPECT_EQ(page->meter(L::playerMeters, i).side, i % 2);
        EXPECT_EQ(page->meter(L::playerMeters, i).getMeterSlot(), graphs::meters::inputSource);
        EXPECT_EQ(page->meter(L::recorderMeters, i).sourceIndex, 368 + i);
        EXPECT_EQ(page->meter(L::recorderMeters, i).side, 0);
        EXPECT_EQ(page->meter(L::recorderMeters, i).getMeterSlot(), graphs::meters::outputSignal);
    }
}

TEST_F(UsbRecorderTest, PlayWritesTheCursorSongThenPlayAndRepeatsOnEveryPress)
{
    // The cursor counts from 0 and the song number written counts from 1, so row 4 of these six
    // songs must go out as "$actionidx=5".
    storeSongs(6);
    player().browseIndex.setIndex(4);
    deliver();
    // The log records only while it lives, so it is made after the cursor has moved and starts
    // with the key presses.
    zarn::test::WriteLog log(*engine);
    press(L::play);
    EXPECT_EQ(log.take(), (std::vector<std::string>{"$actionidx=5", "$action=2"}));
    // The song number is still 5 and is not written again, but the action must go out although its
    // value is 2 as before. Otherwise a second PLAY would do nothing.
    press(L::play);
    EXPECT_EQ(log.take(), (std::vector<std::string>{"$action=2"}));

    const std::pair<int, const char*> keys[] = {{L::playerPause, "$action=3"},
                                                {L::playerStop, "$action=1"},
                                                {L::previous, "$action=5"},
                                                {L::next, "$action=4"}};
    // Each of these keys must produce its action alone, with no song number in front of it.
    for (const auto& [child, write] : keys)
    {
        press(child);
        EXPECT_EQ(log.take(), std::vector<std::string>{write}) << write;
    }
}

TEST_F(UsbRecorderTest, RecorderKeysWriteOnlyWhereTheStateAllows)
{
    zarn::test::WriteLog log(*engine);
    struct Case
    {
        int state;
        int child;
        std::vector<std::string> writes;
    };
    const Case cases[] = {
        {0, L::rec, {"$action=2"}},
        {1, L::rec, {}},
        {2, L::rec, {"$action=2"}},
        {0, L::newFile, {}},
        {3, L::newFile, {}},
        {1, L::newFile, {"$action=4"}},
        {2, L::newFile, {"$action=4"}},
        {3, L::recorderStop, {"$action=1"}},
        {1, L::recorderPause, {"$action=3"}},
    };
    // The node states carry over from row to row, so each row sets the one it needs. An empty list
    // of writes means that the press must be swallowed.
    for (const auto& c : cases)
    {
        recorder().actstate.setIndex(c.state);
        deliver();
        // Throws away what setting the state itself wrote. take() also waits for the engine to go
        // idle, so no late write can slip into the next check.
        log.take();
        // The handler is called even where the key is disabled, as for REC in state 1. This proves
        // that the state is checked on the press and not just shown by greying the key.
        page->buttonClicked(&page->key(c.child));
        EXPECT_EQ(log.take(), c.writes) << "state " << c.state << " key " << c.child;
    }
}

TEST_F(UsbRecorderTest, EachStateEnablesExactlyTheKeysItLists)
{
    // PAUSE, STOP of the player; PLAY and REPEAT are never disabled.
    const std::vector<bool> player[] = {{false, false}, {true, true}, {false, true}, {false, false}};
    for (int s = 0; s < 4; ++s)
    {
        // The local tables named player and recorder hide the fixture's methods of the same names,
        // so the calls need "this->".
        this->player().actstate.setIndex(s);
        deliver();
        EXPECT_EQ(enabled({L::playerPause, L::playerStop}), player[s]) << s;
        EXPECT_TRUE(page->childAt(L::play)->isEnabled());
        EXPECT_TRUE(page->childAt(L::repeat)->isEnabled());
    }
    // REC, PAUSE, STOP, NEW FILE of the recorder.
    const std::vector<bool> recorder[] = {
        {true, false, false, false}, {false, true, true, true}, {true, false, true, true}, {true, false, true, false}};
    for (int s = 0; s < 4; ++s)
    {
        this->recorder().actstate.setIndex(s);
        deliver();
        EXPECT_EQ(enabled({L::rec, L::recorderPause, L::recorderStop, L::newFile}), recorder[s]) << s;
    }
}

TEST_F(UsbRecorderTest, PreviousAndNextNeedTwoSongs)
{
    // SetUp stored an empty list, so both keys start out disabled.
    EXPECT_EQ(enabled({L::previous, L::next}), (std::vector<bool>{false, false}));
    // The last row drops from 400 songs to none, which shows that the keys are switched off again
    // and not only on. Only the first pair names its type; the braces after it take theirs from
    // it.
    for (const auto& [count, on] : {std::pair{1, false}, {2, true}, {400, true}, {0, false}})
    {
        storeSongs(count);
        EXPECT_EQ(enabled({L::previous, L::next}), (std::vector<bool>{on, on})) << count;
    }
}

TEST_F(UsbRecorderTest, CountersShowTheTimesAndNeverANegativeRemainder)
{
    EXPECT_EQ(page->getPlayerCells().sign, clip::blankGlyph);
    // The position is put past the total on purpose: 3725.2 less 3726 is below zero, and the page
    // must show that as zeros without a minus sign.
    player().total.setValue(3725.2f);
    player().pos.setValue(3725.7f);
    recorder().time.setValue(3723.0f);
    deliver();
    // "$pos" steps by whole seconds: 3725.7 is stored as 3726, still past the total.
    EXPECT_EQ(page->getPlayerCells().elapsed, (clip::TimeDigits{1, 0, 2, 0, 6}));
    EXPECT_EQ(page->getPlayerCells().sign, clip::blankGlyph);
    EXPECT_EQ(page->getPlayerCells().remaining, (clip::TimeDigits{0, 0, 0, 0, 0}));
    // The cells hold one digit of hours, two of minutes and two of seconds: 3723 seconds are 1
    // hour, 2 minutes and 3 seconds.
    EXPECT_EQ(page->getRecorderCells(), (clip::TimeDigits{1, 0, 2, 0, 3}));
    EXPECT_EQ(page->getTimeBar().getRemainingLabel().getText(), " 00:00:00");

    // With a longer total, 3800 less 3726 leaves 74 seconds, so the minus sign returns and the
    // label reads one minute and fourteen seconds.
    player().total.setValue(3800.0f);
    deliver();
    EXPECT_EQ(page->getPlayerCells().sign, clip::minusGlyph);
    EXPECT_EQ(page->getTimeBar().getElapsedLabel().getText(), "01:02:06");
    EXPECT_EQ(page->getTimeBar().getRemainingLabel().getText(), "-00:01:14");
}

TEST_F(UsbRecorderTest, ReelsStepOncePerMeterTickOnlyWhileTheirMachineRuns)
{
    auto* recorded = new zarn::test::RepaintRecorder(*page);
    // The page takes ownership of the recorder here, which is why it is made with a bare new and
    // never deleted by the test.
    page->setCachedComponentImage(recorded);
    auto& tick = *engine->meterTrigger;
    struct Case
    {
        int playerState, recorderState;
        int playerReel, recorderReel;
        zarn::test::AreaSet repainted;
    };
    // The reel positions add up from row to row, starting at 0 for the player and 2 for the
    // recorder. Only state 1 moves a reel: in the fourth row both machines run, so the player goes
    // from 1 to 2 and the recorder from 3 to 4. The rows cannot be reordered without new numbers.
    const Case cases[] = {
        {0, 0, 0, 2, {}},
        {1, 0, 1, 2, {UsbRecorder::playerReelArea}},
        {2, 1, 1, 3, {UsbRecorder::recorderReelArea}},
        {1, 1, 2, 4, {UsbRecorder::playerReelArea, UsbRecorder::recorderReelArea}},
        {3, 2, 2, 4, {}},
    };
    for (const auto& c : cases)
    {
        player().actstate.setIndex(c.playerState);
        recorder().actstate.setIndex(c.recorderState);
        deliver();
        // Cleared after the state change has been delivered, so that only repaints caused by the
        // tick are counted.
        recorded->areas.clear();
        tick.setIndex(1);
        deliver();
        EXPECT_EQ(page->getPlayerReel(), c.playerReel) << c.playerState;
        EXPECT_EQ(page->getRecorderReel(), c.recorderReel) << c.recorderState;
        const zarn::test::AreaSet areas(recorded->areas.begin(), recorded->areas.end());
        // Only the reels: the meters repaint themselves.
        zarn::test::AreaSet pageAreas;
        // Areas 20 pixels wide or less are taken for meters and left out. A reel area as narrow as
        // that would be missed here.
        for (const auto& a : areas)
            if (a.getWidth() > 20)
                pageAreas.insert(a);
        EXPECT_EQ(pageAreas, c.repainted) << c.playerState << "/" << c.recorderState;
    }
    // Deletes the recorder, so the pointer above must not be used after this line.
    page->setCachedComponentImage(nullptr);
}

TEST_F(UsbRecorderTest, InfoBoxesShowTheFileAndWarnOfARateThatIsNotTheConsoles)
{
    // Rate index 0 reads 44K1, which differs from the 48000 set here, while index 1 matches it.
    // The scope object keeps that rate until the test ends.
    zarn::test::ScopedSampleRate fs(48000.0f);
    player().rate.setIndex(0);
    player().format.setIndex(2);
    player().channels.setIndex(1);
    player().resolution.setIndex(1);
    deliver();
    // The rates already differ, but with no file loaded the boxes stay blank and nothing warns.
    // Setting the file below is what turns both on.
    EXPECT_FALSE(page->rateBoxWarns());
    EXPECT_EQ(page->label(L::formatBox).getText(), "");

    player().actfile.setFromText("U:/MUSIC/SONG~1.WAV");
    deliver();
    EXPECT_EQ(page->label(L::formatBox).getText(), "FLAC");
    EXPECT_EQ(page->label(L::channelsBox).getText(), "2-CH");
    EXPECT_EQ(page->label(L::rateBox).getText(), "44K1");
    EXPECT_EQ(page->label(L::resolutionBox).getText(), "24 bit");
    EXPECT_TRUE(page->rateBoxWarns());
    // The pixel is read two pixels in from the lower left corner, where it should show the box's
    // fill and not its text.
    const auto box = page->childAt(L::rateBox)->getBounds();
    EXPECT_EQ(zarn::test::snapshot(*page).getPixelAt(box.getX() + 2, box.getBottom() - 2), juce::Colour(0xfff25056));
    player().rate.setIndex(1);
    deliver();
    EXPECT_FALSE(page->rateBoxWarns());
    EXPECT_EQ(zarn::test::snapshot(*page).getPixelAt(box.getX() + 2, box.getBottom() - 2), juce::Colour(0xff8e8e8e));
}

TEST_F(UsbRecorderTest, FileLineShowsNameAndFolderOrTheHint)
{
    EXPECT_EQ(page->label(L::folder).getText(), usbrec::noPlaylistHint);
    struct Case
    {
        int songs;
        const char* path;
        const char* name;
        const char* folder;
    };
    const Case cases[] = {
        {3, "U:/MUSIC/SONG~1.WAV", "SONG", "MUSIC"},
        {3, "I:/LIST/A.WAV", "A", "INT: LIST"},
        {3, "U:/A.WAV", "A", ""},
        {3, "U:/DEMO/README", "", "DEMO"},
        {3, "", "", ""},
        {0, "", "", usbrec::noPlaylistHint},
    };
    for (const auto& c : cases)
    {
        storeSongs(c.songs);
        player().actfile.setFromText(c.path);
        deliver();
        EXPECT_EQ(page->label(L::fileName).getText(), c.name) << c.path;
        EXPECT_EQ(page->label(L::folder).getText(), c.folder) << c.path;
    }

    // The longest path the console sends keeps a folder of 100 characters.
    const std::string longest = "U:/" + std::string(244, 'F') + "/AB.WAV";
    // 3 characters of drive, 244 of folder and 7 of file name make 254. The check guards the
    // test's own arithmetic before the cut to 100 is tested.
    ASSERT_EQ(longest.size(), 254u);
    player().actfile.setFromText(longest.c_str());
    deliver();
    EXPECT_EQ(page->label(L::folder).getText(), juce::String(std::string(100, 'F')));
}

TEST_F(UsbRecorderTest, AtFullSpeedTheRecorderSwitchesShowButIgnoreClicks)
{
    auto& speed = engine->sysconfig->usbspdAct;
    for (const auto& [hostSpeed, takesClicks] : {std::pair{0, false}, {1, true}})
    {
        speed.setIndex(hostSpeed, ncl::force);
        // Back to the first position each time, so that an index of 1 afterwards can only come
        // from the click.
        recorder().channels.setIndex(0);
        deliver();
        auto& channels = page->recorderSwitch(L::channelsSwitch);
        // A point 10 pixels from the right edge at mid height, which lies on the switch's second
        // position.
        const auto second = channels.getBounds().getCentre().withX(channels.getRight() - 10);
        auto* hit = page->getComponentAt(second);
        // click() is aimed at the switch itself, so the page is first asked what a mouse would hit
        // there. If the switch lets clicks pass through, none is sent and the index has to stay 0.
        if (hit != nullptr && (hit == &channels || channels.isParentOf(hit)))
            zarn::test::click(channels, (second - channels.getPosition()).toFloat());
        deliver();
        EXPECT_EQ(recorder().channels.getIndex(), takesClicks ? 1 : 0) << hostSpeed;
        EXPECT_EQ(channels.selected, recorder().channels.getIndex());
    }
}

TEST_F(UsbRecorderTest, DraggingTheTimeBarScrubsOnlyWhileStoppedOrPaused)
{
    auto& bar = page->getTimeBar();
    player().actfile.setFromText("U:/A.WAV");
    player().total.setValue(500.0f);
    for (const auto& [state, moves] : {std::pair{1, false}, {3, false}, {2, true}, {0, true}})
    {
        player().actstate.setIndex(state);
        // Put back to 100 for every state, so that a drag that moved the position cannot affect
        // the next row.
        player().pos.setValue(100.0f);
        deliver();
        Gesture drag(bar, {100.0f, 30.0f});
        drag.dragBy(20.0f, 0.0f);
        drag.dragBy(50.0f, 0.0f);
        drag.release();
        deliver();
        if (moves)
            EXPECT_NEAR(player().pos.getValue(), 150.0f, 1.5f) << state;
        else
            EXPECT_EQ(player().pos.getValue(), 100.0f) << state;
    }

    // Never past the total.
    player().pos.setValue(480.0f);
    deliver();
    // The loop ended in state 0, where scrubbing is allowed. Only 20 seconds remain from 480 to
    // 500, far less than this drag covers, so the position must stop exactly at the total.
    Gesture far(bar, {10.0f, 30.0f});
    far.dragBy(300.0f, 0.0f);
    far.release();
    EXPECT_EQ(player().pos.getValue(), 500.0f);
}
