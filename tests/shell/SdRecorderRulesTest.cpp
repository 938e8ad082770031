// The SD recorder parts' rules at their edges: the transport press table and the strip's looks, time digits, meter
// sources and places, the time bar's total, remaining time and pixels, the range clamps and range points.
#include "shell/SdRecorderRules.h"

#include <gtest/gtest.h>
#include <string>

using namespace sdrec;

// Plain state values go into the sdrec rules, and the tests check the action, text, place or time
// that comes back, mostly right at the limits of a zone or range. No card or recorder is involved;
// where a real slot would change between two calls, as with the two points of a range, the test
// writes the new values into its input itself. Compound results are flattened into short strings
// first, so one comparison covers content and order. Times are floats in milliseconds, and the
// exact comparisons rely on values a float can hold exactly.
TEST(SdRecorderRules, TransportPressesFollowTheZonesAndTheSlotsState)
{
    using A = TransportAction;
    // The variants below are copies with one thing changed, so an unexpected action points to that
    // field. The order matters: slow is copied from mismatch after its rate was set to 0, and
    // differs from it in the clock alone.
    TransportState stopped{stateStop, 1, rate48k, 48000.0f, 1};
    TransportState noSession = stopped;
    noSession.sessionpos = 0;
    TransportState mismatch = stopped;
    mismatch.rate = 0;
    TransportState slow = mismatch;
    slow.clockRate = 44100.0f;
    TransportState protectedCard = stopped;
    protectedCard.sdstate = 2;
    // Captures by reference but copies the stopped slot, so the base state is not altered between
    // rows.
    auto in = [&](int state)
    {
        TransportState s = stopped;
        s.state = state;
        return s;
    };
    struct Case
    {
        int x;
        TransportState slot;
        A action;
    };
    // The numbers are the first and last pixels of the zones: stop 1 to 67, play 68 to 131,
    // previous 132 to 195, next 196 to 259, then a dead strip up to 295. While recording the zones
    // differ: 199 still finishes, 200 to 284 do nothing and 285 adds a marker. The outer pixels 0
    // and 360 do nothing in either layout.
    const Case cases[] = {
        {0, stopped, A::none},
        {360, stopped, A::none},
        {1, stopped, A::stop},
        {67, stopped, A::stop},
        {68, stopped, A::play},
        {131, stopped, A::play},
        {100, noSession, A::none},
        {100, mismatch, A::rateMismatch},
        // 44.1 kHz session on a console below 46 kHz: the rates agree.
        {100, slow, A::play},
        {100, in(statePlay), A::pause},
        {100, in(statePause), A::play},
        {132, stopped, A::previousMarker},
        {195, stopped, A::previousMarker},
        {196, stopped, A::nextMarker},
        {259, stopped, A::nextMarker},
        {260, stopped, A::none},
        {295, stopped, A::none},
        {300, stopped, A::record},
        {300, protectedCard, A::none},
        {359, stopped, A::record},
        {300, in(statePlay), A::addMarker},
        {300, in(statePause), A::addMarker},
        {150, in(stateRec), A::finish},
        {199, in(stateRec), A::finish},
        {200, in(stateRec), A::none},
        {250, in(stateRec), A::none},
        {284, in(stateRec), A::none},
        {285, in(stateRec), A::addMarker},
        {290, in(stateRec), A::addMarker},
        {360, in(stateRec), A::none},
    };
    for (const auto& c : cases)
        EXPECT_EQ(transportPress(c.x, c.slot), c.action) << "x " << c.x << " state " << c.slot.state;
}

TEST(SdRecorderRules, StripLooksDrawTheirIconsInTheStatesColours)
{
    // Writes a look as text: the first four letters of the image, its x, then its grey level or
    // tint, with the separators last. "stop@8 g5;" is the stop icon at 8 in grey 5.
    auto describe = [](const StripLook& look)
    {
        std::string out;
        for (int i = 0; i < look.iconCount; ++i)
        {
            const auto& icon = look.icons[(size_t) i];
            out += std::string(icon.image).substr(0, 4) + "@" + std::to_string(icon.x);
            // A grey level of 0 or more hides the tint, so a tint set as well would not appear in
            // the text; an unknown tint shows as "?" and fails the comparison.
            if (icon.grey >= 0)
                out += " g" + std::to_string(icon.grey);
            else if (icon.tint != 0)
                out += icon.tint == 0xfffac536 ? " amber" : icon.tint == 0xfff25056 ? " red" : " ?";
            out += ";";
        }
        for (int i = 0; i < look.separatorCount; ++i)
            out += "|" + std::to_string(look.separators[(size_t) i]);
        return out;
    };
    EXPECT_EQ(describe(stripLook(stateRec, 1, sdReady, 1, 3)), "stop@8;addM@296;|208|284");
    EXPECT_EQ(describe(stripLook(stateStop, 0, sdReady, 0, 0)),
              "stop@8 g5;play@72 g5;prev@136 g5;next@200 g5;reco@296 red;|284");
    // Against the case above just the card state differs, and it takes the record icon from red to
    // grey 2.
    EXPECT_EQ(describe(stripLook(stateStop, 0, 0, 0, 0)),
              "stop@8 g5;play@72 g5;prev@136 g5;next@200 g5;reco@296 g2;|284");
    // The last two arguments are the current marker and the marker count. At 1 of 3 the previous
    // key has grey 5 and next has grey 8; at 3 of 3 it is the other way round, and at 2 both have
    // grey 8.
    EXPECT_EQ(describe(stripLook(stateStop, 2, sdReady, 1, 3)),
              "stop@8 amber;play@72 g8;prev@136 g5;next@200 g8;reco@296 red;|284");
    EXPECT_EQ(describe(stripLook(statePlay, 2, sdReady, 3, 3)),
              "stop@8 g8;play@72 amber;prev@136 g8;next@200 g5;addM@296 g8;|284");
    EXPECT_EQ(describe(stripLook(statePause, 2, 0, 2, 3)),
              "stop@8 g8;play@72 g8;prev@136 g8;next@200 g8;addM@296 g8;|284");
}

TEST(SdRecorderRules, TimeDigitsTruncateAndWrapHoursAt100)
{
    // 3723456 ms is 1 h, 2 min, 3 s and 456 ms; the last part is cut to 45 hundredths, not rounded
    // to 46.
    EXPECT_EQ(timeDigits(3723456.0f), (std::array<int, 4>{1, 2, 3, 45}));
    // 360000000 ms is exactly 100 hours and wraps to zero, while 99:59:24 is still shown in full.
    EXPECT_EQ(timeDigits(360000000.0f), (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(timeDigits(359964000.0f), (std::array<int, 4>{99, 59, 24, 0}));
    // Less than one hundredth shows as zero, and a negative time does too.
    EXPECT_EQ(timeDigits(9.9f), (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(timeDigits(-5.0f), (std::array<int, 4>{0, 0, 0, 0}));
}

TEST(SdRecorderRules, MetersReadTheCardsInputsWhilePlayingAndItsOutputsWhileRecording)
{
    struct Case
    {
        int bank;
        bool playback;
        int i;
        MeterSource source;
    };
    // The index is a base plus 32 per bank plus the meter number. Playing starts at 257, so bank 1
    // meter 31 is 257 + 32 + 31 = 320, and odd meters take side 1. Recording starts at 240, giving
    // 303 for the same meter, and the side stays 0.
    const Case cases[] = {
        {0, true, 0, {257, 2, 0}},  {0, true, 1, {258, 2, 1}},  {0, true, 31, {288, 2, 1}}, {1, true, 0, {289, 2, 0}},
        {1, true, 31, {320, 2, 1}}, {0, false, 0, {240, 3, 0}}, {0, false, 1, {241, 3, 0}}, {1, false, 31, {303, 3, 0}},
    };
    for (const auto& c : cases)
    {
        const auto s = meterSource(c.bank, c.playback, c.i);
        EXPECT_EQ(s.index, c.source.index) << c.bank << " " << c.i;
        EXPECT_EQ(s.slot, c.source.slot) << c.bank << " " << c.i;
        EXPECT_EQ(s.side, c.source.side) << c.bank << " " << c.i;
    }
    // Two rows of 16 in groups of 8 at x 8..78 and 96..166.
    const std::pair<int, Point> places[] = {{0, {8, 0}},    {7, {78, 0}},  {8, {96, 0}},
                                            {15, {166, 0}}, {16, {8, 64}}, {31, {166, 64}}};
    for (const auto& [i, p] : places)
    {
        EXPECT_EQ(meterPosition(i).x, p.x) << i;
        EXPECT_EQ(meterPosition(i).y, p.y) << i;
    }
}

TEST(SdRecorderRules, StateIconAndReels)
{
    EXPECT_STREQ(stateIcon(stateStop, 1), "stopX24Y24_png");
    EXPECT_STREQ(stateIcon(statePause, 1), "pauseX24Y24_png");
    EXPECT_STREQ(stateIcon(statePlay, 1), "playX24Y24_png");
    EXPECT_STREQ(stateIcon(stateRec, 1), "recordX24Y24_png");
    // With the second argument 0 recording keeps its icon, while playing has none and returns
    // null, which a caller must expect.
    EXPECT_STREQ(stateIcon(stateRec, 0), "recordX24Y24_png");
    EXPECT_EQ(stateIcon(statePlay, 0), nullptr);
    // The x is the first argument plus 304, and a further 192 when both flags are set: 194 + 304 +
    // 192 = 690. With one flag missing the 192 is left out.
    EXPECT_EQ(stateIconX(194, true, true), 690);
    EXPECT_EQ(stateIconX(194, false, true), 498);
    EXPECT_EQ(stateIconX(0, true, false), 304);
    EXPECT_FALSE(reelsTurn(stateStop));
    EXPECT_FALSE(reelsTurn(statePause));
    EXPECT_TRUE(reelsTurn(statePlay));
    EXPECT_TRUE(reelsTurn(stateRec));
    // Each of the four frames lasts two counts, so the sequence starts again at count 8.
    const int frames[] = {0, 0, 1, 1, 2, 2, 3, 3, 0};
    for (int c = 0; c < 9; ++c)
        EXPECT_EQ(reelFrame(c), frames[c]) << c;
}

TEST(SdRecorderRules, BarTotalAndRemainingTime)
{
    // The values are state, elapsed time, session length and the time still free on the card. A
    // stopped card shows the session: total 600000, remaining 600000 - 150000 = 450000. A
    // recording one has no fixed length, so its total is elapsed plus free, 60000 + 3600000 =
    // 3660000.
    const CardTimes stopped{stateStop, 150000.0f, 600000.0f, 3600000.0f};
    const CardTimes recording{stateRec, 60000.0f, 0.0f, 3600000.0f};
    const CardTimes idle{};
    struct Case
    {
        const char* what;
        int card;
        CardTimes self;
        CardTimes card1;
        bool sdlink;
        unsigned total;
        unsigned remaining;
    };
    // The row past the end matters because the results are unsigned: 600000 - 700000 must become 0
    // and not wrap to a huge number. In the linked rows the smaller free time wins, 3600000
    // against 5000000, since both cards must have room. That needs the link, card 0 as the asking
    // card and card 1 recording.
    const Case cases[] = {
        {"stopped: the session", 0, stopped, idle, false, 600000, 450000},
        {"card 1 recording", 1, recording, idle, false, 3660000, 3600000},
        {"past the end: no time left", 0, {stateStop, 700000.0f, 600000.0f, 0.0f}, idle, false, 600000, 0},
        // Parallel mode: card 0 reckons with card 1 when card 1 fills first.
        {"linked, card 1 fuller", 0, {stateRec, 60000.0f, 0.0f, 5000000.0f}, recording, true, 3660000, 3600000},
        {"linked, card 0 fuller", 0, {stateRec, 60000.0f, 0.0f, 1000000.0f}, recording, true, 1060000, 1000000},
        {"not linked: own card", 0, {stateRec, 60000.0f, 0.0f, 5000000.0f}, recording, false, 5060000, 5000000},
        {"linked, card 1 stopped", 0, {stateRec, 60000.0f, 0.0f, 5000000.0f}, idle, true, 5060000, 5000000},
        {"card 1 is never linked to 0", 1, {stateRec, 60000.0f, 0.0f, 5000000.0f}, recording, true, 5060000, 5000000},
    };
    for (const auto& c : cases)
    {
        const auto t = barTimes(c.card, c.self, c.card1, c.sdlink);
        EXPECT_EQ(t.total, c.total) << c.what;
        EXPECT_EQ(t.remaining, c.remaining) << c.what;
    }
}

TEST(SdRecorderRules, BarLooksAndPixels)
{
    // A quarter of the session lands at a quarter of the width, 572 / 4 = 143. A total of 0 gives
    // pixel 0 instead of a division by zero.
    EXPECT_EQ(barPixel(150000.0f, 572, 600000), 143);
    EXPECT_EQ(barPixel(150000.0f, 572, 0), 0);
    // The result fits 1 plus the marker's share of 592 less 10 at both ends: 1 + 572 / 4 = 144.
    EXPECT_EQ(markerTagX(25000, 592, 10, 100000), 144);
    EXPECT_EQ(markerTagX(0, 592, 10, 100000), 1);
    // A session of length 0 is tested first and leaves the bar empty even in loop mode. Recording
    // likewise comes before the mode, as there is no range to show yet.
    EXPECT_EQ(barLook(0, statePlay, modeLoop), BarLook::empty);
    EXPECT_EQ(barLook(1000, statePlay, modePlay), BarLook::progress);
    EXPECT_EQ(barLook(1000, stateRec, modeLoop), BarLook::progress);
    EXPECT_EQ(barLook(1000, stateStop, modeAToB), BarLook::rangeStopped);
    EXPECT_EQ(barLook(1000, statePause, modeLoop), BarLook::rangeRunning);
    EXPECT_EQ(rangeColour(modeLoop), 0xff1ed760u);
    EXPECT_EQ(rangeColour(modeAToB), 0xff4a90e2u);
    EXPECT_EQ(playheadColour(stateRec), 0xfff25056u);
    EXPECT_EQ(playheadColour(statePlay), 0xfffac536u);
    // Dragging across the drawable width moves across the whole session.
    EXPECT_EQ(scrubSteps(572, 600000.0f, 576), 60000);
    // One pixel is about 1048.95 ms, or 104.9 steps, cut toward zero to -104.
    EXPECT_EQ(scrubSteps(-1, 600000.0f, 576), -104);
    // A bar of width 4 has no drawable width left, so the result is 0 and nothing is divided by
    // zero.
    EXPECT_EQ(scrubSteps(10, 600000.0f, 4), 0);
    EXPECT_TRUE(locateAllowed(stateStop, 1));
    EXPECT_TRUE(locateAllowed(statePause, 1));
    EXPECT_FALSE(locateAllowed(statePlay, 1));
    EXPECT_FALSE(locateAllowed(stateStop, 0));
    // Marker counts are held between 0 and 100, so a bad count cannot run a drawing loop past
    // that.
    EXPECT_EQ(shownMarkers(-3), 0);
    EXPECT_EQ(shownMarkers(100), 100);
    EXPECT_EQ(shownMarkers(255), 100);
}

TEST(SdRecorderRules, RangeClampsPullAChangedEndBack)
{
    // The arguments are start, stop and session length. A start past the stop is set back to the
    // stop, and one at the session's end to one millisecond before it.
    EXPECT_EQ(clampedStart(60000.0f, 50000.0f, 100000.0f), 50000.0f);
    EXPECT_EQ(clampedStart(100000.0f, 100000.0f, 100000.0f), 99999.0f);
    // No value means the end is already valid and nothing needs to be written.
    EXPECT_EQ(clampedStart(10000.0f, 50000.0f, 100000.0f), std::nullopt);
    // A stop before the start is moved up to the start, and one past the session to 99999.
    EXPECT_EQ(clampedStop(60000.0f, 50000.0f, 100000.0f), 60000.0f);
    EXPECT_EQ(clampedStop(10000.0f, 120000.0f, 100000.0f), 99999.0f);
    EXPECT_EQ(clampedStop(10000.0f, 50000.0f, 100000.0f), std::nullopt);
    // No session: nothing to pull back to, so no endless write against the range's minimum.
    EXPECT_EQ(clampedStart(0.0f, 0.0f, 0.0f), std::nullopt);
    EXPECT_EQ(clampedStop(0.0f, 0.0f, 0.0f), std::nullopt);
}

TEST(SdRecorderRules, RangePointsSetTheRangeWhileStoppedInABOrLoop)
{
    auto describe = [](const RangeStep& step)
    {
        std::string out = step.locate ? "locate" : "stay";
        out += step.secondPointNext ? " second" : " first";
        // Writes are listed in the order they are to be made, so a swapped order fails as well as
        // a wrong value.
        for (int i = 0; i < step.writeCount; ++i)
        {
            const auto& w = step.writes[(size_t) i];
            out += w.field == RangeField::start ? " start=" : w.field == RangeField::stop ? " stop=" : " etime=";
            out += std::to_string((int) w.value);
        }
        return out;
    };
    // The values are mode, state, position, start, stop and session length. The first point at
    // 70000 lies after the old stop at 50000, so the old stop becomes the start and the point
    // becomes the stop.
    RangeInput loop{modeLoop, stateStop, 70000.0f, 10000.0f, 50000.0f, 100000.0f};
    EXPECT_EQ(describe(rangePoint(loop, false)), "stay second start=50000 stop=70000");
    // Start and stop take the values that the first point produced, as a slot would after those
    // writes, and the position moves for the second point.
    loop.etime = 20000.0f;
    loop.start = 50000.0f;
    loop.stop = 70000.0f;
    // The second point at 20000 lies before the start, so the ends swap: stop takes the old start,
    // 50000, and then start takes the point.
    EXPECT_EQ(describe(rangePoint(loop, true)), "locate first stop=50000 start=20000");
    loop.etime = 90000.0f;
    // The input still has its start at 50000, since rangePoint returns its writes and does not
    // apply them. A point after the start becomes the stop, and the position goes back to the
    // start.
    EXPECT_EQ(describe(rangePoint(loop, true)), "locate first stop=90000 etime=50000");
    // First point before the old end: the range runs from the point, the position shows the end.
    RangeInput ab{modeAToB, stateStop, 20000.0f, 0.0f, 50000.0f, 100000.0f};
    EXPECT_EQ(describe(rangePoint(ab, false)), "stay second start=20000 etime=50000");
    // An old end at the session's length counts one millisecond before it.
    ab.stop = 100000.0f;
    ab.etime = 100000.0f;
    // The old end counts as 99999, so the point at 100000 lies after it and the ends swap, which
    // leaves a range of one millisecond and not an empty one.
    EXPECT_EQ(describe(rangePoint(ab, false)), "stay second start=99999 stop=100000");
    // "PLAY" mode, or a running slot: locate at once, the pair stays as it was.
    EXPECT_EQ(describe(rangePoint({modePlay, stateStop, 1.0f, 0.0f, 0.0f, 10.0f}, true)), "locate second");
    EXPECT_EQ(describe(rangePoint({modeLoop, statePause, 1.0f, 0.0f, 0.0f, 10.0f}, false)), "locate first");
}
