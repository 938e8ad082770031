// The CLIP tab's rules at their edges: digits and the 9:59:59 limit, the remaining sign, the format boxes, the reels,
// the console player's rate warning, the gain law and the waveform view's zoom, scroll and follow arithmetic.
#include "shell/ClipRules.h"

#include <gtest/gtest.h>

using namespace clip;

// Feeds plain numbers to the tab's arithmetic, with no player, file or display behind it. Most
// inputs sit on or just beside a limit, where a wrong comparison or rounding would show first. The
// view functions take a range and return a new one, so their cases compare both the position and
// the length that must survive clamping. The cases are independent of each other.
TEST(ClipRules, DigitsSplitHoursTensMinutesTensSecondsAndStopAtTheStripsLastGlyph)
{
    struct Case
    {
        int seconds;
        TimeDigits digits;
    };
    // 3725 s is 3600 + 2 * 60 + 5, so 1:02:05. Negative times are held at zero.
    const Case cases[] = {
        {3725, {1, 0, 2, 0, 5}},
        {0, {0, 0, 0, 0, 0}},
        {-5, {0, 0, 0, 0, 0}},
        {35999, {9, 5, 9, 5, 9}},
        // Ten hours or more would read past the ten-glyph strip: held at 9:59:59.
        {36000, {9, 5, 9, 5, 9}},
        {100000, {9, 5, 9, 5, 9}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(timeDigits(c.seconds), c.digits) << c.seconds;
}

TEST(ClipRules, RemainingTimeIsBlankAndZeroOnceTheTotalIsReached)
{
    auto running = timeDisplay(10.7, 65.0);
    EXPECT_EQ(running.elapsed, (TimeDigits{0, 0, 0, 1, 0}));
    EXPECT_EQ(running.sign, minusGlyph);
    // Shows 55, which is 65 less the 10 whole seconds on display; cutting the true rest of 54.3
    // would give 54, and the two displays would not add up to the total.
    EXPECT_EQ(running.remaining, (TimeDigits{0, 0, 0, 5, 5}));

    // Exactly 65.0 already counts as ended, and running past the total must not produce negative
    // digits.
    for (const double elapsed : {65.0, 65.9, 80.0})
    {
        const auto ended = timeDisplay(elapsed, 65.0);
        EXPECT_EQ(ended.sign, blankGlyph) << elapsed;
        EXPECT_EQ(ended.remaining, (TimeDigits{0, 0, 0, 0, 0})) << elapsed;
    }
}

TEST(ClipRules, FormatBoxesNameTheUsualRatesAndEmptyWithoutAFile)
{
    const auto stereo = formatLabels(true, 44100, 2, 24);
    EXPECT_EQ(stereo.format, "WAV");
    EXPECT_EQ(stereo.channels, "2-CH");
    EXPECT_EQ(stereo.rate, "44k1");
    EXPECT_EQ(stereo.bits, "24 bit");
    EXPECT_EQ(rateLabel(48000), "48k");
    // A rate without a short name is written out in full.
    EXPECT_EQ(rateLabel(96000), "96000");
    // Without a file the remaining arguments are ignored, even though they are valid here.
    const auto none = formatLabels(false, 44100, 2, 24);
    EXPECT_TRUE(none.format.empty() && none.channels.empty() && none.rate.empty() && none.bits.empty());
}

TEST(ClipRules, ReelsWrapAfterTwentyFourStepsAndDrawTwoFramesHalfATurnApart)
{
    EXPECT_EQ(nextReel(22), 23);
    EXPECT_EQ(nextReel(23), 0);
    EXPECT_EQ(reelFramesOf(0), (std::array<int, 2>{0, 6}));
    // The expected pairs fit step / 2 for the first frame and (step + 6) % 12 for the second: step
    // 7 gives 3 and 13 % 12 = 1, step 23 gives 11 and 29 % 12 = 5.
    EXPECT_EQ(reelFramesOf(7), (std::array<int, 2>{3, 1}));
    EXPECT_EQ(reelFramesOf(23), (std::array<int, 2>{11, 5}));
}

TEST(ClipRules, RateWarnsOnlyForAnOpenFileOfTheOtherRate)
{
    // The switch-over lies at 46000 Hz: anything below counts as index 0, the value itself as
    // index 1.
    EXPECT_EQ(consoleRateIndex(45999.0f), 0);
    EXPECT_EQ(consoleRateIndex(46000.0f), 1);
    EXPECT_TRUE(rateMismatch(true, 0, 48000.0f));
    EXPECT_FALSE(rateMismatch(true, 1, 48000.0f));
    EXPECT_TRUE(rateMismatch(true, 1, 44100.0f));
    // The rates differ here as well, but no file is open.
    EXPECT_FALSE(rateMismatch(false, 0, 48000.0f));
}

TEST(ClipRules, GainLawMapsTheEndsOfTheEncoder)
{
    EXPECT_NEAR(gainOfDecibels(-60.0f), 0.001f, 1e-7f);
    EXPECT_FLOAT_EQ(gainOfDecibels(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(decibelsOfGain(1.0f, -60.0f), 0.0f);
    // Silence has no finite decibel value, so the floor passed as the second argument is returned.
    EXPECT_FLOAT_EQ(decibelsOfGain(0.0f, -60.0f), -60.0f);
}

TEST(ClipRules, ZoomKeepsTheMiddleAndNeverShowsLessThanAMillisecond)
{
    const VisibleRange whole{0.0, 100.0};
    EXPECT_EQ(zoomed(whole, 100.0, 0.0), whole);
    const auto closest = zoomed(whole, 100.0, 1.0);
    EXPECT_NEAR(closest.length(), 1.0, 1e-9);
    // Full zoom shows 1 s of the 100; kept around the middle at 50, it starts at 50 - 0.5.
    EXPECT_NEAR(closest.start, 49.5, 1e-9);
    // A hundredth of a 10 ms file would be far below a millisecond, so near full zoom the length
    // is held at minVisibleLength.
    EXPECT_NEAR(zoomed({0.0, 0.01}, 0.01, 0.99).length(), minVisibleLength, 1e-12);
    // Without a file nothing changes.
    EXPECT_EQ(zoomed({2.0, 3.0}, 0.0, 0.5), (VisibleRange{2.0, 3.0}));
}

TEST(ClipRules, PixelsAndTimesMapThroughTheVisibleRange)
{
    const VisibleRange view{10.0, 20.0};
    EXPECT_DOUBLE_EQ(timeAtX(view, 50.0, 100.0), 15.0);
    // 15 s lies at pixel 50 of this view; the marker is drawn 0.75 to the left of it.
    EXPECT_DOUBLE_EQ(markerX(view, 15.0, 100.0), 49.25);
    // An empty range must not lead to a division by zero: the position counts as 0 and only the
    // offset remains.
    EXPECT_DOUBLE_EQ(markerX({0.0, 0.0}, 15.0, 100.0), -0.75);
}

TEST(ClipRules, TheWheelScrollsWithinTheFileAndFollowingCentresThePosition)
{
    const VisibleRange view{10.0, 20.0};
    EXPECT_EQ(scrolledByWheel(view, 100.0, 1.0), (VisibleRange{9.0, 19.0}));
    // Clamping moves the range and keeps its length of 10 s; it stops at 0 here and at the file's
    // end, 25, in the next check.
    EXPECT_EQ(scrolledByWheel(view, 100.0, 50.0), (VisibleRange{0.0, 10.0}));
    EXPECT_EQ(scrolledByWheel(view, 25.0, -50.0), (VisibleRange{15.0, 25.0}));
    // Half of the 10 s lies on each side of 40. No file length is passed, so this result is not
    // limited to the file.
    EXPECT_EQ(centredOn(view, 40.0), (VisibleRange{35.0, 45.0}));

    EXPECT_TRUE(viewIsFree(false, true));
    EXPECT_TRUE(viewIsFree(true, false));
    // Only both flags together take the view away from the user; either one being false leaves it
    // free.
    EXPECT_FALSE(viewIsFree(true, true));
}
