// The meter laws as plain data and arithmetic: segment geometry and thresholds of every meter type, which segments
// a level or a gain lights, which pixels a change repaints, and where the scale labels sit.
#include "models/graphs/MeterLaw.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace graphs::meters
{
namespace
{
// The one table the threshold lists come from. Threshold 0 is "top"; each further threshold is base - 256 x d for
// every d, in dB, that the runs give in order.
struct Run
{
    int from;
    int to;
    // The empty {} runs leave this at 0, which generate reads as "no run here".
    int step;
};

struct ListRecipe
{
    int top;
    int base;
    Run runs[3];
};

enum ListName : int
{
    listA,
    listB,
    listC,
    listD,
    listE,
    listF,
    listG,
    listH,
    listCount,
    noList = -1
};

// Indexed by ListName, so the rows must keep the order of that enum.
constexpr ListRecipe recipes[listCount] = {
    /* A */ {-76, -25, {{1, 12, 1}, {14, 60, 2}, {}}},
    /* B */ {-76, -25, {{2, 12, 2}, {16, 60, 4}, {}}},
    /* C */ {-76, -25, {{1, 10, 1}, {12, 30, 2}, {34, 74, 4}}},
    /* D */ {-76, -25, {{2, 6, 2}, {12, 36, 6}, {48, 60, 12}}},
    /* E */ {-76, -25, {{2, 6, 2}, {9, 18, 3}, {24, 60, 6}}},
    /* F */ {-76, -25, {{3, 6, 3}, {12, 24, 6}, {36, 60, 12}}},
    /* G */ {-76, -25, {{3, 6, 3}, {12, 36, 6}, {48, 60, 12}}},
    /* H */ {-53, -2, {{2, 12, 2}, {16, 24, 4}, {30, 60, 6}}},
};

struct ThresholdList
{
    // The lowest value any recipe gives is list C's -25 - 256 x 74 = -18969, which fits in 16
    // bits.
    std::array<int16_t, maxThresholds> values{};
    int count = 0;
};

// Runs at compile time, so a recipe with more than maxThresholds entries fails the build instead
// of writing past the array. List A gives 1 + 12 + 24 = 37, exactly the capacity.
constexpr ThresholdList generate(const ListRecipe& recipe)
{
    ThresholdList list;
    list.values[(size_t) list.count++] = (int16_t) recipe.top;
    // The step test skips unused runs; without it an empty run (0 to 0, step 0) would never end.
    for (const auto& run : recipe.runs)
        for (int d = run.from; run.step > 0 && d <= run.to; d += run.step)
            list.values[(size_t) list.count++] = (int16_t) (recipe.base - 256 * d);
    return list;
}

constexpr std::array<ThresholdList, listCount> generateAll()
{
    std::array<ThresholdList, listCount> lists{};
    for (int i = 0; i < listCount; ++i)
        lists[(size_t) i] = generate(recipes[i]);
    return lists;
}

constexpr auto thresholdLists = generateAll();

// The type table. Gain types 12 to 15 count their segments from the height (heightDivisor).
struct TypeRow
{
    int segments;
    int thickness;
    int length;
    // Distance between the starts of neighbouring segments. Pitch 7 with length 4 leaves a gap of
    // 3 pixels; type 9 has both at 2 and so no gap.
    int pitch;
    int yellowEnd;
    int list;
    // Pixels of height per segment; 0 means the fixed segments count applies.
    int heightDivisor;
};

constexpr int firstGainType = gain;
constexpr int lastGainType = markerTop;

// Indexed directly by the meter type number, so a new type needs its row at the matching position.
constexpr TypeRow typeRows[lastGainType + 1] = {
    /* 0 */ {37, 12, 4, 7, 15, listA, 0},
    /* 1 */ {19, 12, 6, 9, 7, listB, 0},
    /* 2 */ {32, 4, 5, 6, 13, listC, 0},
    /* 3 */ {11, 7, 2, 3, 5, listD, 0},
    /* 4 */ {11, 7, 3, 5, 5, listD, 0},
    /* 5 */ {37, 10, 2, 3, 15, listA, 0},
    /* 6 */ {19, 13, 6, 9, 7, listB, 0},
    /* 7 */ {15, 6, 2, 3, 7, listE, 0},
    /* 8 */ {9, 6, 2, 3, 4, listF, 0},
    /* 9 */ {10, 6, 2, 2, 4, listG, 0},
    /* 10 */ {16, 12, 6, 9, 3, listH, 0},
    /* 11 */ {1, 1, 1, 1, 0, noList, 0},
    /* 12 */ {0, 7, 2, 3, keepYellowEnd, noList, 3},
    /* 13 */ {0, 7, 2, 3, keepYellowEnd, noList, 3},
    /* 14 */ {0, 10, 3, 5, keepYellowEnd, noList, 5},
    /* 15 */ {0, 7, 2, 3, keepYellowEnd, noList, 3},
    /* 16 */ {5, 7, 2, 3, keepYellowEnd, noList, 0},
    /* 17 */ {10, 7, 2, 3, keepYellowEnd, noList, 0},
};

// firstLitSegment walks as many thresholds as it is told to, so a row whose segment count differed
// from its list would light wrong segments or read unused zero entries. The assertion below turns
// such a mismatch into a build error.
constexpr bool tableAgrees()
{
    for (const auto& row : typeRows)
        if (row.list != noList && thresholdLists[(size_t) row.list].count != row.segments)
            return false;
    return true;
}
static_assert(tableAgrees(), "every level type has one threshold per segment");

constexpr const char* scaleTexts[] = {"CLIP", "-6", "-12", "-24", "-36", "-48", "-60"};
constexpr const char* scaleTexts10[] = {"CLIP", "-6", "-12", "-24", "-48", "-60"};
// The tops follow the segments of type 0: -6 dB is threshold 6 of list A, and 6 x pitch 7 = 42;
// -24 dB is threshold 18, at 126.
constexpr int tops0[] = {0, 42, 84, 126, 168, 210, 252};
constexpr int lefts0[] = {330, 275, 220, 165, 110, 55, 0};
constexpr int tops1[] = {0, 27, 54, 81, 108, 135, 162};
constexpr int lefts1[] = {168, 140, 112, 84, 56, 28, 0};
constexpr int tops5[] = {0, 18, 36, 54, 72, 90, 108};
constexpr int tops10[] = {0, 27, 54, 81, 108, 135};
} // namespace

MeterGeometry meterGeometry(int type, int height)
{
    // Must come before the table access: an unknown type takes row 11, which draws nothing.
    if (type < 0 || type > lastGainType)
        type = 11;
    const auto& row = typeRows[type];
    MeterGeometry g;
    // The gain test comes first because gain rows have no list either and would otherwise be
    // classed as none.
    g.kind = type >= firstGainType ? MeterKind::gain : row.list != noList ? MeterKind::level : MeterKind::none;
    // Whole-number division drops the rest: type 12 at height 100 has 33 segments, type 14 has 20.
    g.segments = row.heightDivisor > 0 ? height / row.heightDivisor : row.segments;
    g.thickness = row.thickness;
    g.length = row.length;
    g.pitch = row.pitch;
    g.yellowEnd = row.yellowEnd;
    g.thresholds = levelThresholds(type);
    return g;
}

const int16_t* levelThresholds(int type)
{
    if (type < 0 || type > lastGainType || typeRows[type].list == noList)
        return nullptr;
    // Points into the constant table, so the pointer stays valid for the whole run and the caller
    // must not free it.
    return thresholdLists[(size_t) typeRows[type].list].values.data();
}

int firstLitSegment(const int16_t* thresholds, int count, int level)
{
    // Relies on descending thresholds, so the first match is the loudest segment reached. In list
    // A, level -1600 misses threshold 6 (-1561) but reaches threshold 7 (-1817), giving 7. The
    // stored no-value level of -30720 is below every threshold and gives count.
    for (int i = 0; i < count; ++i)
        if (level >= thresholds[i])
            return i;
    return count;
}

int gainLitCount(int type, int count, float g, bool on)
{
    if (type == markerTop)
    {
        // A block that is switched off still shows the top marker, unlike the other gain types,
        // which go dark.
        if (!on)
            return 1;
        // The dead band of 0.025 around zero keeps tiny reductions on the single resting segment.
        // With 10 segments, g = -0.5 gives 1.75 + 4.5 = 6.25, so 6 are lit, and g = -1 gives 10.
        if (g < -0.025f)
            return (int) std::floor(1.75f - g * (float) (count - 1));
        return g <= 0.025f ? 1 : 0;
    }
    if (!on)
        return 0;
    const float scale = type == tripleScaleGain ? 3.0f : 1.0f;
    // Adding 0.5 before the floor rounds to the nearest segment: 33 segments at g = 0.25 give 8,
    // and 25 with the tripled scale.
    return (int) std::floor((float) count * g * scale + 0.5f);
}

int insertLitCount(int v)
{
    // The guard keeps the shifted number from being negative. The 128 makes the shift round to the
    // nearest 256: -383 gives 511 >> 8 = 1, -384 gives 512 >> 8 = 2.
    return v > 128 ? 0 : (128 - v) >> 8;
}

PixelRect levelSegment(const MeterGeometry& g, int i, bool horizontal)
{
    // Mirrored so that segment 0 ends up rightmost: with 37 segments at pitch 7 it starts at x =
    // 252 and segment 36 at x = 0.
    if (horizontal)
        return {(g.segments - 1 - i) * g.pitch, 0, g.length, g.thickness};
    return {0, i * g.pitch, g.thickness, g.length};
}

PixelRect boundarySpan(const MeterGeometry& g, int oldBoundary, int newBoundary, bool horizontal)
{
    if (oldBoundary == newBoundary)
        return {};
    // An unset boundary lights nothing: it stands where the last segment ends.
    const int from = std::clamp(oldBoundary, 0, g.segments);
    const int to = std::clamp(newBoundary, 0, g.segments);
    // Ordering the two ends makes a rising and a falling level repaint the same pixels. For type
    // 0, a move between 10 and 12 gives y = 70, height 14 when vertical, and x = 7 x (37 - 12) =
    // 175, width 14 when horizontal.
    const int lo = std::min(from, to);
    const int hi = std::max(from, to);
    if (horizontal)
        return {g.pitch * (g.segments - hi), 0, (hi - lo) * g.pitch, g.thickness};
    return {0, lo * g.pitch, g.thickness, (hi - lo) * g.pitch};
}

PixelRect holdSpan(const MeterGeometry& g, bool horizontal)
{
    // Spans a full pitch, so the gap beside the segment is repainted along with it.
    if (horizontal)
        return {g.pitch * (g.segments - 1), 0, g.pitch, g.thickness};
    return {0, 0, g.thickness, g.pitch};
}

ScaleLayout meterScale(int type)
{
    switch (type)
    {
        case level37:
            return {7, scaleTexts, tops0, lefts0};
        case level19:
        case level32:
            return {7, scaleTexts, tops1, lefts1};
        case level37Slim:
            return {7, scaleTexts, tops5, lefts1};
        // Six labels, without -36, and no horizontal positions: callers must check horizontalLefts
        // for null before using it.
        case level16:
            return {6, scaleTexts10, tops10, nullptr};
        default:
            return {};
    }
}
} // namespace graphs::meters
