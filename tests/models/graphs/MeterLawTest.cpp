// The meter laws: threshold lists and the type table against the published values, lit segments and counts, the
// pixels a change repaints and the scale labels.
#include "models/graphs/MeterLaw.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
using namespace graphs::meters;

/** The thresholds of a list as published: top, then base - 256 x d for each d. */
std::vector<int> published(int top, int base, const std::vector<int>& decibels)
{
    // The top value stands outside the formula, since the first segment does not sit on the
    // 256-per-decibel grid: published(-76, -25, {1, 2}) gives -76, -281, -537.
    std::vector<int> values{top};
    for (int d : decibels)
        values.push_back(base - 256 * d);
    return values;
}

// Copies as many thresholds as the geometry says it has segments, so comparing the vectors checks
// the count as well. Call it with level types only: Type::gain has a null list with a non-zero
// segment count, and the copy would read through null.
std::vector<int> thresholdsOf(Type type)
{
    const auto g = meterGeometry(type, 0);
    return std::vector<int>(g.thresholds, g.thresholds + g.segments);
}
} // namespace

TEST(MeterLawTest, EveryThresholdListHasThePublishedDecibelSteps)
{
    // Each list holds one entry fewer than the meter has segments, because published() adds the
    // top. This one has 36 steps for the 37 segments of level37: 1 dB apart down to 12, then 2 dB.
    const std::vector<int> a = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 14, 16, 18, 20, 22, 24,
                                26, 28, 30, 32, 34, 36, 38, 40, 42, 44, 46, 48, 50, 52, 54, 56, 58, 60};
    const std::vector<int> b = {2, 4, 6, 8, 10, 12, 16, 20, 24, 28, 32, 36, 40, 44, 48, 52, 56, 60};
    const std::vector<int> c = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 12, 14, 16, 18, 20, 22,
                                24, 26, 28, 30, 34, 38, 42, 46, 50, 54, 58, 62, 66, 70, 74};
    const std::vector<int> d = {2, 4, 6, 12, 18, 24, 30, 36, 48, 60};
    const std::vector<int> e = {2, 4, 6, 9, 12, 15, 18, 24, 30, 36, 42, 48, 54, 60};
    const std::vector<int> f = {3, 6, 12, 18, 24, 36, 48, 60};
    const std::vector<int> g = {3, 6, 12, 18, 24, 30, 36, 48, 60};
    const std::vector<int> h = {2, 4, 6, 8, 10, 12, 16, 20, 24, 30, 36, 42, 48, 54, 60};

    // Types that differ only in drawn size share a list, such as level37 and level37Slim. level16
    // is the one type with another top and base, both 23 units higher than the rest.
    const std::pair<std::vector<int>, std::vector<int>> lists[] = {
        {thresholdsOf(level37), published(-76, -25, a)},     {thresholdsOf(level37Slim), published(-76, -25, a)},
        {thresholdsOf(level19), published(-76, -25, b)},     {thresholdsOf(level19Wide), published(-76, -25, b)},
        {thresholdsOf(level32), published(-76, -25, c)},     {thresholdsOf(level11), published(-76, -25, d)},
        {thresholdsOf(level11Long), published(-76, -25, d)}, {thresholdsOf(level15), published(-76, -25, e)},
        {thresholdsOf(level9), published(-76, -25, f)},      {thresholdsOf(level10), published(-76, -25, g)},
        {thresholdsOf(level16), published(-53, -2, h)},
    };
    for (const auto& [built, expected] : lists)
        EXPECT_EQ(built, expected);

    // Worked by hand as a check on published() itself: -25 - 256 x 60 = -15385, and for level32
    // -25 - 256 x 74 = -18969.
    EXPECT_EQ(thresholdsOf(level37).back(), -15385);
    EXPECT_EQ(thresholdsOf(level32).back(), -18969);
    // Gain meters have no thresholds; their lit count comes from gainLitCount instead.
    EXPECT_EQ(meterGeometry(Type::gain, 60).thresholds, nullptr);
}

TEST(MeterLawTest, EveryTypeHasThePublishedGeometry)
{
    struct Row
    {
        // Kept as a plain int so that the rows can also pass 18 and -1, which lie outside the
        // types and must yield the harmless one-segment geometry of kind none.
        int type;
        MeterKind kind;
        // length runs along the meter and thickness across it. pitch is the distance between the
        // starts of two segments, so pitch - length is the gap: 7 - 4 = 3 pixels for type 0, and
        // no gap for type 9.
        int segments, thickness, length, pitch, yellowEnd;
    };
    constexpr auto level = MeterKind::level;
    constexpr auto gain = MeterKind::gain;
    constexpr auto none = MeterKind::none;
    // Gain types at a height of 60: types 12, 13 and 15 count height / 3, type 14 height / 5.
    const Row rows[] = {
        {0, level, 37, 12, 4, 7, 15}, {1, level, 19, 12, 6, 9, 7},  {2, level, 32, 4, 5, 6, 13},
        {3, level, 11, 7, 2, 3, 5},   {4, level, 11, 7, 3, 5, 5},   {5, level, 37, 10, 2, 3, 15},
        {6, level, 19, 13, 6, 9, 7},  {7, level, 15, 6, 2, 3, 7},   {8, level, 9, 6, 2, 3, 4},
        {9, level, 10, 6, 2, 2, 4},   {10, level, 16, 12, 6, 9, 3}, {11, none, 1, 1, 1, 1, 0},
        {12, gain, 20, 7, 2, 3, -1},  {13, gain, 20, 7, 2, 3, -1},  {14, gain, 12, 10, 3, 5, -1},
        {15, gain, 20, 7, 2, 3, -1},  {16, gain, 5, 7, 2, 3, -1},   {17, gain, 10, 7, 2, 3, -1},
        {18, none, 1, 1, 1, 1, 0},    {-1, none, 1, 1, 1, 1, 0},
    };
    for (const auto& row : rows)
    {
        const auto g = meterGeometry(row.type, 60);
        EXPECT_EQ(g.kind, row.kind) << row.type;
        EXPECT_EQ(g.segments, row.segments) << row.type;
        EXPECT_EQ(g.thickness, row.thickness) << row.type;
        EXPECT_EQ(g.length, row.length) << row.type;
        EXPECT_EQ(g.pitch, row.pitch) << row.type;
        EXPECT_EQ(g.yellowEnd, row.yellowEnd) << row.type;
    }
}

TEST(MeterLawTest, ALevelLightsFromTheFirstThresholdItReaches)
{
    const auto a = meterGeometry(level37, 0);
    // The result is the index of the first threshold that the level is equal to or above, in a
    // list that runs from high to low. -281 equals threshold 1 and gives 1, while -282 falls
    // through to 2. Below the last threshold the result is the segment count, 37, which means
    // nothing is lit.
    const std::pair<int, int> cases[] = {{0, 0},    {-76, 0},     {-77, 1},     {-281, 1},
                                         {-282, 2}, {-15385, 36}, {-15386, 37}, {noValueLevel, 37}};
    for (const auto& [levelValue, first] : cases)
        EXPECT_EQ(firstLitSegment(a.thresholds, a.segments, levelValue), first) << levelValue;

    // The no-value mark lights nothing on any level type.
    for (int type = level37; type <= level16; ++type)
    {
        // The loop walks the enumerators as integers, so the level types must stay contiguous from
        // level37 to level16. Each type is held to its own segment count, one past its last index.
        const auto g = meterGeometry(type, 0);
        EXPECT_EQ(firstLitSegment(g.thresholds, g.segments, noValueLevel), g.segments) << type;
    }
    const auto h = meterGeometry(level16, 0);
    EXPECT_EQ(firstLitSegment(h.thresholds, h.segments, -53), 0);
    EXPECT_EQ(firstLitSegment(h.thresholds, h.segments, -54), 1);
}

TEST(MeterLawTest, GainAndInsertMetersCountTheirLitSegments)
{
    struct Case
    {
        Type type;
        int count;
        float g;
        bool on;
        int lit;
    };
    // A plain gain meter lights count x g, 20 x 0.25 = 5, and tripleScaleGain three times that, 20
    // x 0.1 x 3 = 6. markerTop counts the other way: 0 lights one segment, -0.5 lights six of ten
    // and 0.1 none. Switched off, it keeps the one segment of zero gain instead of going dark.
    // markerCentred returns a signed count, the sign giving the side.
    const Case cases[] = {
        {Type::gain, 20, 0.25f, true, 5},     {Type::gain, 20, 0.25f, false, 0},
        {tripleScaleGain, 20, 0.1f, true, 6}, {tripleScaleGain, 20, 0.1f, false, 0},
        {markerTop, 10, -0.5f, true, 6},      {markerTop, 10, 0.0f, true, 1},
        {markerTop, 10, 0.025f, true, 1},     {markerTop, 10, 0.1f, true, 0},
        {markerTop, 10, -0.5f, false, 1},     {markerCentred, 5, 0.4f, true, 2},
        {markerCentred, 5, -0.4f, true, -2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gainLitCount(c.type, c.count, c.g, c.on), c.lit) << c.type << " " << c.g << " " << c.on;

    // One segment is lit for each 256 below zero, so -30720 gives 120. Values above zero light
    // nothing, even the extreme 32767.
    const std::pair<int, int> inserts[] = {{0, 0}, {-256, 1}, {-30720, 120}, {128, 0}, {129, 0}, {32767, 0}};
    for (const auto& [value, lit] : inserts)
        EXPECT_EQ(insertLitCount(value), lit) << value;
}

TEST(MeterLawTest, AChangeRepaintsOnlyTheSegmentsBetweenTheOldAndTheNewBoundary)
{
    const auto a = meterGeometry(level37, 0);
    const auto b = meterGeometry(level19Wide, 0);
    struct Case
    {
        // A reference, so the geometries a and b must outlive the table of cases.
        const MeterGeometry& geometry;
        int from, to;
        bool horizontal;
        PixelRect span;
    };
    // The span covers the segments from the smaller boundary up to, but not including, the larger
    // one, in whole pitches: 4 to 2 repaints segments 2 and 3, from y = 14 for 14 pixels.
    // unsetBoundary stands for the end of the meter on either side, so unset to 4 covers 37 - 4 =
    // 33 segments. Equal boundaries give an empty rectangle.
    const Case cases[] = {
        {a, unsetBoundary, 4, false, {0, 28, 12, 33 * 7}},
        {a, 4, 2, false, {0, 14, 12, 14}},
        {a, 2, 2, false, {}},
        {a, 2, unsetBoundary, false, {0, 14, 12, 35 * 7}},
        {b, 5, 2, true, {9 * 14, 0, 27, 13}},
        {b, unsetBoundary, 0, true, {0, 0, 19 * 9, 13}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(boundarySpan(c.geometry, c.from, c.to, c.horizontal), c.span) << c.from << " " << c.to;

    // Segment 0 of a horizontal meter is at its right end: 18 x 9 for type 6.
    EXPECT_EQ(levelSegment(b, 0, true), (PixelRect{162, 0, 6, 13}));
    EXPECT_EQ(levelSegment(b, 18, true), (PixelRect{0, 0, 6, 13}));
    // A vertical meter counts from the top, 3 x 7 = 21, and the rectangle is only the 4 lit pixels
    // without the gap.
    EXPECT_EQ(levelSegment(a, 3, false), (PixelRect{0, 21, 12, 4}));
    // The hold span takes the full pitch of segment 0, gap included: 9 pixels here where the
    // segment itself has 6.
    EXPECT_EQ(holdSpan(b, true), (PixelRect{162, 0, 9, 13}));
    EXPECT_EQ(holdSpan(a, false), (PixelRect{0, 0, 12, 7}));
}

TEST(MeterLawTest, ScaleLabelsSitLevelWithTheThresholdsTheyName)
{
    for (const Type type : {level37, level19, level37Slim})
    {
        const auto scale = meterScale(type);
        const auto g = meterGeometry(type, 0);
        ASSERT_EQ(scale.labels, 7);
        EXPECT_STREQ(scale.texts[0], "CLIP");
        EXPECT_EQ(scale.verticalTops[0], 0);
        // Starts at 1 because the first label is the word CLIP, which has no number to convert.
        for (int i = 1; i < scale.labels; ++i)
        {
            // Turns the label back into a raw threshold with the lists' own base. A label of -6
            // gives -25 - 1536 = -1561, which is segment 6 of level37, so its top must be 6 x 7 =
            // 42.
            const int threshold = -25 + 256 * std::atoi(scale.texts[i]);
            const int segment = firstLitSegment(g.thresholds, g.segments, threshold);
            EXPECT_EQ(scale.verticalTops[i], segment * g.pitch) << type << " " << scale.texts[i];
        }
    }
    EXPECT_EQ(meterScale(level37).horizontalLefts[0], 330);
    EXPECT_EQ(meterScale(level32).verticalTops[6], 162);
    EXPECT_EQ(meterScale(level16).labels, 6);
    EXPECT_STREQ(meterScale(level16).texts[4], "-48");
    // A scale can have labels and still no horizontal positions, so the pointer has to be checked
    // apart from the label count.
    EXPECT_EQ(meterScale(level16).horizontalLefts, nullptr);
    EXPECT_EQ(meterScale(level11).labels, 0);
}
