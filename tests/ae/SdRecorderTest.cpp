// Tests of the expansion-card nodes and the SD recorder operations: time texts, stepping, markers, play from marker.
#include "ae/SdRecorder.h"

#include "AeTestSupport.h"
#include "RecorderTestSupport.h"
#include "ae/CaudioEngine.h"
#include "ae/Caudioplayer.h"
#include "ae/Caudiorecorder.h"
#include "ae/Ccards.h"
#include "ncl/Croot.h"
#include "support/StartedTree.h"
#include "support/TestEnvironment.h"

#include <chrono>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <vector>

namespace
{
using Bytes = std::vector<uint8_t>;

/** Records the path of every parameter handed to its change sink, in order. */
class SinkLog
{
public:
    // Registered as a plain function pointer, so the log object comes back through context. Nodes
    // that are not parameters are dropped, and only the node's own name is kept, without its path
    // or slot.
    static void sink(void* context, ncl::Cnode* node)
    {
        auto* self = static_cast<SinkLog*>(context);
        if (node->asPar() == nullptr)
            return;
        // The change thread appends here while the test thread may be in take(), so both hold the
        // lock.
        std::lock_guard<std::mutex> hold(self->lock);
        self->names.emplace_back(node->getName());
    }

    // Moves the names out, which leaves the list empty: the next call returns only what was
    // recorded since this one.
    std::vector<std::string> take()
    {
        std::lock_guard<std::mutex> hold(lock);
        return std::move(names);
    }

private:
    std::mutex lock;
    std::vector<std::string> names;
};

// A root that holds just the cards, without the rest of the engine, so that the log shows nothing
// but changes below "/cards".
class CardsNodes : public ncl::Croot
{
public:
    CardsNodes() : ncl::Croot("ae") { registerSink(1, &log, &SinkLog::sink); }

    /** Waits for the change thread and hands over what the sink saw. */
    std::vector<std::string> changes()
    {
        // Changes reach the sink from another thread. Without this wait the log could still lack
        // the latest writes, and they would turn up in the next call instead.
        waitIdle();
        return log.take();
    }

    ae::Ccards cards{this};
    SinkLog log;
};
using CardsRoot = zarn::test::StartedTree<CardsNodes>;

// Cuts off the fraction, so float values such as etime and stime can be compared with whole
// milliseconds.
int valueOf(const ncl::Cpar& par)
{
    return (int) par.getValue();
}

/** A slot with an open session, its markers at the given times, the position and the transport state. */
void prepareSlot(ae::Ccards& cards, int slot, const std::vector<const char*>& markerTimes, float positionMs, int state)
{
    // Leaves markerpos and the ctl values alone: a test that needs a current marker sets it
    // itself, and what an earlier case wrote there stays until it is reset.
    auto& stat = cards.stat(slot);
    for (unsigned i = 0; i < markerTimes.size(); ++i)
        stat.markerlist.setItem(i, markerTimes[i]);
    // Texts left from an earlier, longer list may remain behind the count, so the count has to be
    // set anew along with the items.
    stat.markerlist.setCount((unsigned) markerTimes.size());
    stat.markers.setInt((int) markerTimes.size());
    stat.sessions.setInt(1);
    stat.sessionpos.setInt(1);
    // A test that wants a slot without a card overrides this after the call, as it does with
    // sessionpos for no open session.
    stat.sdstate.setIndex(ae::Czarnlive_stat::sdReady);
    stat.etime.setValue(positionMs);
    stat.state.setIndex(state);
}
} // namespace

TEST(SdRecorder, MarkerTimeTextsConvertBothWays)
{
    struct Parse
    {
        const char* text;
        unsigned ms;
    };
    // The text must have exactly the form hh:mm:ss.cc, 11 characters, where a blank may stand for
    // a leading zero: " 1: 2: 3. 4" is 3600000 + 120000 + 3000 + 40 = 3723040 ms. Anything else
    // gives 0, which cannot be told from the real time 00:00:00.00.
    const Parse parses[] = {
        {"12:34:56.78", 45296780u},  {"00:00:00.00", 0u},
        {"99:59:59.99", 359999990u}, {"1:02:03.04", 0u},
        {"01:02:03.045", 0u},        {"ab:cd:ef.gh", 0u},
        {" 1: 2: 3. 4", 3723040u},   {"-1:00:00.00", 0u},
        {"12345678901", 0u},         {"", 0u},
    };
    for (const auto& p : parses)
        EXPECT_EQ(ae::parseMarkerTime(p.text), p.ms) << p.text;
    EXPECT_EQ(ae::parseMarkerTime(nullptr), 0u);

    char text[12];
    // 90061990 ms are 25 h (90000000), 1 min (60000) and 1990 ms. The buffer holds the 11
    // characters and the terminator.
    ae::formatMarkerTime(90061990u, text);
    EXPECT_STREQ(text, "25:01:01.99");
    // 100 hours do not fit the two digits, so the hours start again at 00.
    ae::formatMarkerTime(360000000u, text);
    EXPECT_STREQ(text, "00:00:00.00");
    // The round trip holds for multiples of 10 ms below 100 hours, because the text has no digit
    // for single milliseconds.
    for (unsigned ms : {0u, 10u, 45296780u, 359999990u})
    {
        ae::formatMarkerTime(ms, text);
        EXPECT_EQ(ae::parseMarkerTime(text), ms) << text;
    }

    char clock[9];
    // This one takes seconds, unlike the marker and duration texts, which take milliseconds: 3723
    // = 3600 + 2 * 60 + 3. It wraps at 100 hours too.
    ae::formatClockTime(3723u, clock);
    EXPECT_STREQ(clock, "01:02:03");
    ae::formatClockTime(360000u + 59u, clock);
    EXPECT_STREQ(clock, "00:00:59");

    char duration[12];
    ae::formatDuration(0u, duration);
    EXPECT_STREQ(duration, "-");
    ae::formatDuration(3723000u, duration);
    EXPECT_STREQ(duration, "01h 02m 03s");
}

TEST(Ccards, TreeShapeRangesAndValuesWhenBuilt)
{
    CardsRoot root;
    auto& cards = root.cards;
    // The comparison covers the order of the children as well as their names, so inserting or
    // moving a node fails here.
    EXPECT_EQ(zarn::test::childKeys(cards), (std::vector<std::string>{"$type", "$ver", "zlive", "zmadi"}));
    EXPECT_EQ(zarn::test::childKeys(cards.zlive),
              (std::vector<std::string>{"sdlink", "$actlink", "$battstate", "autoin", "meters", "auto_stop",
                                        "auto_play", "auto_rec", "1", "2"}));
    EXPECT_EQ(zarn::test::childKeys(cards.ctl(1)),
              (std::vector<std::string>{"control", "opensession", "editmarker", "gotomarker", "deletemarker",
                                        "deletesession", "stime", "namesession", "setmarker", "formatsdcard"}));
    EXPECT_EQ(zarn::test::childKeys(cards.stat(0)),
              (std::vector<std::string>{"state",       "etime",      "sdfree",    "sdsize",       "sdstate",
                                        "sessionlist", "markerlist", "snamelist", "sessions",     "markers",
                                        "sessionlen",  "sessionpos", "markerpos", "tracks",       "rate",
                                        "linkedpos",   "start",      "stop",      "errormessage", "errorcode"}));
    EXPECT_EQ(zarn::test::childKeys(cards.zmadi),
              (std::vector<std::string>{"mode", "rxclock", "$sfp1stat", "$sfp2stat", "$bncstat"}));

    // Paths count the slots from 1 and the accessors from 0: "zlive.2" is stat(1).
    EXPECT_EQ(root.resolvePath("/cards.zlive.2.$stat.markers"), &cards.stat(1).markers);
    EXPECT_EQ(root.resolvePath("/cards.zlive.1.cfg.playmode"), &cards.cfg(0).playmode);
    EXPECT_EQ(cards.ctl(1).getSlot(), 1);
    EXPECT_EQ(cards.sync.getParent(), nullptr);

    // Nothing has been written yet, so these are the values the nodes are built with.
    EXPECT_TRUE(cards.meters.isOn());
    EXPECT_TRUE(cards.rxfifo.isOn());
    EXPECT_FALSE(cards.txfifo.isOn());
    EXPECT_TRUE(cards.stat(0).markerlist.isReadOnly());
    EXPECT_EQ(cards.stat(0).markerlist.getCapacity(), 101u);

    // "gotomarker" reaches the session start (101); every other marker and session number stops at 100.
    auto& ctl = cards.ctl(0);
    for (ncl::Cpar* number : {(ncl::Cpar*) &ctl.opensession, (ncl::Cpar*) &ctl.editmarker,
                              (ncl::Cpar*) &ctl.deletemarker, (ncl::Cpar*) &ctl.deletesession,
                              (ncl::Cpar*) &cards.stat(0).sessionpos, (ncl::Cpar*) &cards.stat(0).markerpos})
    {
        number->setInt(101);
        EXPECT_EQ(valueOf(*number), 100) << number->getName();
    }
    ctl.gotomarker.setInt(101);
    EXPECT_EQ(valueOf(ctl.gotomarker), 101);
    // Drops the changes made by the range checks, so that the comparison below sees the trigger
    // alone.
    root.changes();

    // A trigger notifies on every write, changed or not.
    ctl.setmarker.setIndex(1);
    // Lets the first write be delivered before the second is made, so the two cannot be taken for
    // one.
    root.waitIdle();
    ctl.setmarker.setIndex(1);
    EXPECT_EQ(root.changes(), (std::vector<std::string>{"setmarker", "setmarker"}));
}

TEST(Ccards, StatusListsTakeTheirDataBlocksUpToTheEnd)
{
    CardsRoot root;
    auto& list = root.cards.stat(1).markerlist;
    // Three entries announced (length, text, one spare byte); the third is cut by the block's end.
    Bytes items;
    // Each full entry takes 1 + 11 + 1 = 13 bytes. With the 3 bytes of the cut one the block
    // carries 29 bytes of items, while its count still says 3.
    for (const char* text : {"00:00:07.00", "00:00:09.50"})
    {
        items.push_back(11);
        items.insert(items.end(), text, text + 11);
        items.push_back(0);
    }
    items.insert(items.end(), {11, '0', '0'});
    // The path hash picks the list, so the block must land in the second slot and leave the first
    // slot's list empty.
    const Bytes token = zarn::test::dataBlockToken(list.getPathHash(), 3, items);
    EXPECT_EQ(root.execBinary(token.data(), (int) token.size(), 1, nullptr, false), 0u);

    // The cut entry is dropped as a whole; the count follows what was read, not what was
    // announced.
    EXPECT_EQ(list.getCount(), 2u);
    EXPECT_EQ(list.getItem(1), "00:00:09.50");
    EXPECT_EQ(root.cards.stat(0).markerlist.getCount(), 0u);
    // Slot and marker index both count from 0 here, so this is the second marker, 9.5 s. An index
    // behind the count gives 0.
    EXPECT_EQ(ae::sdMarkerTimeMs(1, 1), 9500u);
    EXPECT_EQ(ae::sdMarkerTimeMs(1, 100), 0u);
}

TEST(SdRecorder, SessionsStepAndWrap)
{
    CardsRoot root;
    auto& ctl = root.cards.ctl(0);
    auto& stat = root.cards.stat(0);
    struct Case
    {
        bool next;
        int sessions, position, state;
        int opened; // 0: nothing happens
    };
    // Position 0 means that no session is selected: back from there goes to the last session,
    // forward to the first. Back from 1 and forward from the last do nothing, and neither does a
    // step while recording or without sessions.
    const Case cases[] = {
        {false, 3, 0, ae::Czarnlive_stat::stateStop, 3}, {false, 3, 1, ae::Czarnlive_stat::stateStop, 0},
        {false, 3, 3, ae::Czarnlive_stat::statePlay, 2}, {false, 0, 2, ae::Czarnlive_stat::stateStop, 0},
        {false, 3, 3, ae::Czarnlive_stat::stateRec, 0},  {true, 3, 3, ae::Czarnlive_stat::stateStop, 0},
        {true, 3, 0, ae::Czarnlive_stat::stateStop, 1},  {true, 3, 2, ae::Czarnlive_stat::statePause, 3},
        {true, 3, 1, ae::Czarnlive_stat::stateRec, 0},
    };
    // Indices 0 to 3 must exist, since the cases use the position itself as the list index.
    stat.sessionlist.setCount(4);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.next ? "next" : "prev") + " from " + std::to_string(c.position));
        stat.sessionlist.setIndex(c.position, ncl::force);
        stat.sessions.setInt(c.sessions);
        stat.sessionpos.setInt(c.position);
        stat.state.setIndex(c.state);
        // Start values that no successful step leaves behind: a step sends stop and a session from
        // 1 to 3, so play and 77 still standing prove that nothing was written.
        ctl.control.setIndex(ae::Czarnlive_ctl::controlPlay);
        ctl.opensession.setInt(77);
        c.next ? ae::sdNextSession(0) : ae::sdPrevSession(0);
        if (c.opened == 0)
        {
            EXPECT_EQ(valueOf(stat.sessionpos), c.position);
            EXPECT_EQ(valueOf(ctl.opensession), 77);
            EXPECT_EQ(ctl.control.getIndex(), ae::Czarnlive_ctl::controlPlay);
        }
        else
        {
            EXPECT_EQ(valueOf(stat.sessionpos), c.opened);
            EXPECT_EQ(stat.sessionlist.getIndex(), c.opened);
            EXPECT_EQ(valueOf(ctl.opensession), c.opened);
            EXPECT_EQ(ctl.control.getIndex(), ae::Czarnlive_ctl::controlStop);
        }
    }

    // Opening the selected session includes position 0, refuses while recording, and is logged under "carddrv".
    zarn::test::ConsoleLines console;
    // The log flags are global, so the flag is cleared again right after the call.
    logFlags[logCarddrv] = 1;
    stat.sessionpos.setInt(0);
    stat.state.setIndex(ae::Czarnlive_stat::stateStop);
    ctl.opensession.setInt(77);
    ae::sdOpenSelectedSession(0);
    logFlags[logCarddrv] = 0;
    EXPECT_EQ(valueOf(ctl.opensession), 0);
    EXPECT_EQ(console.text(), "SD: 0 openSession: 0, actlink:0\n");
    stat.state.setIndex(ae::Czarnlive_stat::stateRec);
    ctl.opensession.setInt(77);
    ae::sdOpenSelectedSession(0);
    EXPECT_EQ(valueOf(ctl.opensession), 77);
}

TEST(SdRecorder, PreviousMarkerKeepsAMarginThatDependsOnTheTransport)
{
    CardsRoot root;
    auto& ctl = root.cards.ctl(1);
    auto& stat = root.cards.stat(1);
    struct Case
    {
        int state;
        float positionMs;
        int sdstate;
        int target; // gotomarker afterwards; 101 = start of the session
        int markerpos;
    };
    // The markers lie at 7000 and 9000 ms. Playing at 10000, the one 1000 ms back is too near and
    // the one 3000 ms back is taken. Stopped, 1000 ms is far enough, but 400 ms (7400 - 7000) is
    // not, which leaves the session start. Without a card the markers do not count at all.
    const Case cases[] = {
        {ae::Czarnlive_stat::statePlay, 10000.0f, ae::Czarnlive_stat::sdReady, 1, 1},
        {ae::Czarnlive_stat::stateStop, 10000.0f, ae::Czarnlive_stat::sdReady, 2, 2},
        {ae::Czarnlive_stat::stateStop, 7400.0f, ae::Czarnlive_stat::sdReady, 101, 0},
        {ae::Czarnlive_stat::stateStop, 10000.0f, ae::Czarnlive_stat::sdNone, 101, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.positionMs);
        prepareSlot(root.cards, 1, {"00:00:07.00", "00:00:09.00"}, c.positionMs, c.state);
        stat.sdstate.setIndex(c.sdstate);
        stat.markerpos.setInt(2);
        // A jump to the session start also sets stime to 0, while a jump to a marker leaves it
        // alone; 1234 tells the two apart.
        ctl.stime.setValue(1234.0f);
        ctl.gotomarker.setInt(0);
        ae::sdPrevMarker(1);
        EXPECT_EQ(valueOf(ctl.gotomarker), c.target);
        EXPECT_EQ(valueOf(stat.markerpos), c.markerpos);
        EXPECT_EQ(valueOf(ctl.stime), c.target == 101 ? 0 : 1234);
    }

    // Recording, or no open session: nothing.
    for (int pos : {1, 0})
    {
        prepareSlot(root.cards, 1, {"00:00:07.00"}, 10000.0f,
                    pos == 1 ? ae::Czarnlive_stat::stateRec : ae::Czarnlive_stat::stateStop);
        // Must follow prepareSlot, which sets the position to 1.
        stat.sessionpos.setInt(pos);
        ctl.gotomarker.setInt(0);
        ae::sdPrevMarker(1);
        EXPECT_EQ(valueOf(ctl.gotomarker), 0);
    }
}

TEST(SdRecorder, NextMarkerSkipsMarkersWithin50Ms)
{
    CardsRoot root;
    auto& ctl = root.cards.ctl(0);
    auto& stat = root.cards.stat(0);
    // At 10000 ms the second marker is 40 ms ahead and is skipped, so the third is the target.
    // Marker numbers count from 1.
    const std::vector<const char*> markers = {"00:00:03.00", "00:00:10.04", "00:00:12.00"};
    prepareSlot(root.cards, 0, markers, 10000.0f, ae::Czarnlive_stat::statePlay);
    ae::sdNextMarker(0);
    EXPECT_EQ(valueOf(ctl.gotomarker), 3);
    EXPECT_EQ(valueOf(stat.markerpos), 3);

    // Past the last marker, or with no card: nothing.
    for (auto [position, sdstate] :
         {std::pair{12000.0f, ae::Czarnlive_stat::sdReady}, std::pair{1000.0f, ae::Czarnlive_stat::sdNone}})
    {
        prepareSlot(root.cards, 0, markers, position, ae::Czarnlive_stat::statePlay);
        stat.sdstate.setIndex(sdstate);
        ctl.gotomarker.setInt(0);
        stat.markerpos.setInt(0);
        ae::sdNextMarker(0);
        EXPECT_EQ(valueOf(ctl.gotomarker), 0);
        EXPECT_EQ(valueOf(stat.markerpos), 0);
    }
}

TEST(SdRecorder, MarkersAreMovedAndAddedAtThePosition)
{
    CardsRoot root;
    auto& ctl = root.cards.ctl(0);
    auto& stat = root.cards.stat(0);
    prepareSlot(root.cards, 0, {"00:00:03.00", "00:00:09.00"}, 5000.0f, ae::Czarnlive_stat::statePause);
    stat.markerpos.setInt(2);
    ae::sdMoveMarkerToPosition(0);
    EXPECT_EQ(valueOf(ctl.stime), 5000);
    EXPECT_EQ(valueOf(ctl.editmarker), 2);

    // With no current marker the move must not name one; clearing editmarker first makes a stray
    // write visible.
    ctl.editmarker.setInt(0);
    stat.markerpos.setInt(0);
    ae::sdMoveMarkerToPosition(0);
    EXPECT_EQ(valueOf(ctl.editmarker), 0);

    // A position other than the 5000 already in stime, so that the new time counts as a change and
    // reaches the sink.
    stat.etime.setValue(6000.0f);
    root.changes();
    ae::sdAddMarker(0);
    EXPECT_EQ(valueOf(ctl.stime), 6000);
    // The order matters: the time goes out before the trigger.
    EXPECT_EQ(root.changes(), (std::vector<std::string>{"stime", "setmarker"}));
}

TEST(SdRecorder, PlayFromMarkerReturnsAfterHalfASecondWithoutBlockingTheCaller)
{
    CardsRoot root;
    auto& ctl = root.cards.ctl(0);
    auto& stat = root.cards.stat(0);
    prepareSlot(root.cards, 0, {"00:00:07.00", "00:00:09.00"}, 4000.0f, ae::Czarnlive_stat::stateStop);
    stat.markerpos.setInt(2);
    root.changes();

    // The second argument says whether the key is released: false is the press, true the release.
    ae::sdPlayFromMarker(0, false);
    EXPECT_EQ(root.changes(), (std::vector<std::string>{"gotomarker", "control"}));
    EXPECT_EQ(valueOf(ctl.gotomarker), 2);
    EXPECT_EQ(ctl.control.getIndex(), ae::Czarnlive_ctl::controlPlay);

    // The console plays on; the key comes up.
    stat.state.setIndex(ae::Czarnlive_stat::statePlay);
    // Nothing answers in this tree, so the test plays the console's part. Position and gotomarker
    // are moved away from the marker so that the return shows as a change.
    stat.etime.setValue(15000.0f);
    ctl.gotomarker.setInt(0);
    root.changes();
    const std::chrono::milliseconds returnDelay(ae::playFromMarkerReturnMs);
    const auto released = std::chrono::steady_clock::now();
    ae::sdPlayFromMarker(0, true);
    // A release that waited for the return would take the whole delay, however fast the machine.
    EXPECT_LT(std::chrono::steady_clock::now() - released, returnDelay);
    // The pause goes out within the release itself; the jump back must not have happened yet.
    EXPECT_EQ(ctl.control.getIndex(), ae::Czarnlive_ctl::controlPause);
    EXPECT_EQ(valueOf(ctl.gotomarker), 0);

    ASSERT_TRUE(zarn::test::pumpMessagesUntil([&] { return valueOf(ctl.gotomarker) == 2; }));
    // The 50 ms allow for a return that comes slightly early by this clock.
    EXPECT_GE(std::chrono::steady_clock::now() - released, returnDelay - std::chrono::milliseconds(50));
    // The return also writes the marker's own time, 00:00:09.00, into the position.
    EXPECT_EQ(valueOf(stat.etime), 9000);
    EXPECT_EQ(root.changes(), (std::vector<std::string>{"control", "gotomarker", "etime"}));

    // Held while playing: nothing is sent, but the release still returns to the marker.
    ctl.control.setIndex(ae::Czarnlive_ctl::controlPlay);
    ctl.gotomarker.setInt(0);
    root.changes();
    ae::sdPlayFromMarker(0, false);
    EXPECT_TRUE(root.changes().empty());
    ae::sdPlayFromMarker(0, true);
    EXPECT_EQ(ctl.control.getIndex(), ae::Czarnlive_ctl::controlPause);
    ASSERT_TRUE(zarn::test::pumpMessagesUntil([&] { return valueOf(ctl.gotomarker) == 2; }));

    // No current marker: neither the press nor the release does anything. The other slot's key, held while playing
    // and released after, returns to its marker on the same delay: once it has, this slot's return would have come.
    stat.markerpos.setInt(0);
    stat.state.setIndex(ae::Czarnlive_stat::stateStop);
    auto& otherCtl = root.cards.ctl(1);
    prepareSlot(root.cards, 1, {"00:00:05.00"}, 8000.0f, ae::Czarnlive_stat::statePlay);
    root.cards.stat(1).markerpos.setInt(1);
    root.changes();
    ae::sdPlayFromMarker(0, false);
    ae::sdPlayFromMarker(0, true);
    ae::sdPlayFromMarker(1, false);
    ae::sdPlayFromMarker(1, true);
    ASSERT_TRUE(zarn::test::pumpMessagesUntil([&] { return valueOf(otherCtl.gotomarker) == 1; }));
    EXPECT_EQ(valueOf(root.cards.stat(1).etime), 5000);
    // The log has no slot in its names, so a single set of three shows that the first slot sent
    // nothing.
    EXPECT_EQ(root.changes(), (std::vector<std::string>{"control", "gotomarker", "etime"}));
}

// Uses the whole engine instead of the bare cards root, to check where the root puts the nodes and
// that data blocks find them there.
class RecorderWiringTest : public zarn::test::AudioEngineTest
{
};

TEST_F(RecorderWiringTest, RootPlacesThePlayerTheRecorderAndTheCards)
{
    EXPECT_EQ(engine->resolvePath("/play"), engine->player);
    EXPECT_EQ(engine->resolvePath("/rec"), engine->recorder);
    EXPECT_EQ(engine->resolvePath("/cards"), engine->cards);
    EXPECT_EQ(ae::Ccards::getInstance(), engine->cards);

    // Each song is two texts, each behind its length byte: "Intr" with "S", then "Coda!" with an
    // empty one. The second name comes out right only if the first song's second text is read to
    // its end.
    const Bytes songs = {4, 'I', 'n', 't', 'r', 1, 'S', 5, 'C', 'o', 'd', 'a', '!', 0};
    const Bytes playList = zarn::test::dataBlockToken(engine->player->songs.getPathHash(), 2, songs);
    const Bytes markers =
        zarn::test::dataBlockToken(engine->cards->stat(1).markerlist.getPathHash(), 1,
                                   Bytes{11, '0', '0', ':', '0', '1', ':', '0', '0', '.', '5', '0', 0});
    zarn::test::ConsoleLines console;
    for (const Bytes* token : {&playList, &markers})
        EXPECT_EQ(engine->execBinary(token->data(), (int) token->size(), 1, nullptr, false), 0u);
    EXPECT_EQ(engine->player->getSongCount(), 2u);
    EXPECT_STREQ(engine->player->getSong(1).name, "Coda!");
    // 00:01:00.50 is 60000 + 500 ms.
    EXPECT_EQ(ae::sdMarkerTimeMs(1, 0), 60500u);
}
