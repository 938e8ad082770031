// The axes shared by the response graphs, the equaliser band layouts and the handle placements.
#include "models/graphs/GraphAxes.h"

#include "models/filters/CrossoverDesigns.h"

#include <algorithm>
#include <cmath>

namespace graphs
{
namespace
{
// Columns are held this far beyond either edge: far enough to be off any screen, small enough to add to safely.
constexpr double columnLimit = 1.0e6;

constexpr float fraction100Hz = 0.23299001f;
constexpr float fraction1kHz = 0.56632334f;
constexpr float fraction10kHz = 0.8996567f;
// Just under 1, so the line truncates to the last column instead of one past the edge: 999 at
// width 1000.
constexpr float fraction20kHz = 0.9999928f;

// Indexed by equaliser type, so the order of the rows matters. Entries past bandCount are 0, which
// is also a real slot number; loops have to stop at bandCount.
const EqBandLayout layouts[] = {
    // 0: input channel
    {6, {1, 5, 8, 11, 14, 17}, {0, 4, 7, 10, 13, 16}, {2, 6, 9, 12, 15, 18}},
    // 1: bus, main and matrix
    {8, {1, 5, 8, 11, 14, 17, 20, 23}, {0, 4, 7, 10, 13, 16, 19, 22}, {2, 6, 9, 12, 15, 18, 21, 24}},
    // 2: pre-EQ
    {3, {1, 4, 7}, {0, 3, 6}, {2, 5, 8}},
    // 3: aux channel
    {6, {1, 5, 8, 11, 14, 17}, {0, 4, 7, 10, 13, 16}, {2, 6, 9, 12, 15, 18}},
    // 4: monitor: its outer bands are shelves without Q
    {8, {1, 3, 6, 9, 12, 15, 18, 21}, {0, 2, 5, 8, 11, 14, 17, 20}, {-1, 4, 7, 10, 13, 16, 19, -1}},
};
// A namespace-scope object because eqBandLayout returns a reference, which has to outlive the
// call.
const EqBandLayout noBands{0, {}, {}, {}};

int sectionsOfCut(unsigned code)
{
    // The test also keeps the unsigned subtraction from wrapping for codes below 2.
    return code >= cutBandCode ? crossoverSectionCount(code - 2) : 0;
}
} // namespace

const std::array<float, 15> eqScaleFrequencies = {20.0f,   40.0f,   60.0f,   100.0f,   200.0f,
                                                  300.0f,  400.0f,  600.0f,  1000.0f,  2000.0f,
                                                  3000.0f, 4000.0f, 6000.0f, 10000.0f, 20000.0f};

float frequencyPosition(float hz)
{
    // 0 Hz reads as 1 Hz (ln 1 = 0); so does anything else the logarithm cannot take.
    const float lnF = hz > 0.0f && std::isfinite(hz) ? std::log(hz) : 0.0f;
    // For 1 kHz this is (6.908 - 2.996) * 0.14476 = 0.566; the 1 Hz substitute gives about -0.434,
    // left of the graph.
    return (lnF - lnTwentyHz) * perLnThousand;
}

float positionFrequency(float position)
{
    // Inverts frequencyPosition; position 0.5 gives about 632 Hz, the geometric middle of 20 Hz
    // and 20 kHz.
    return (float) std::exp((double) (position / perLnThousand + lnTwentyHz));
}

int positionColumn(float position, int width)
{
    const double x = (double) position * (double) width;
    if (!std::isfinite(x))
        return std::isnan(x) ? 0 : (x > 0.0 ? (int) columnLimit : -(int) columnLimit);
    // Limited before the cast, because converting a double outside the int range is undefined.
    return (int) std::clamp(x, -columnLimit, columnLimit);
}

int frequencyColumn(float hz, int width)
{
    return positionColumn(frequencyPosition(hz), width);
}

int frequencyColumnOnGraph(float hz, int width)
{
    // Only the right edge is limited: 10 Hz at width 1000 still gives column -100.
    return std::min(frequencyColumn(hz, width), width - 1);
}

float columnPosition(int x, int width)
{
    if (width <= 0)
        return 0.0f;
    return std::clamp((float) x / (float) width, 0.0f, 1.0f);
}

std::array<int, gridLineCount> gridColumns(int width)
{
    std::array<int, gridLineCount> columns{};
    size_t k = 0;
    // Each call fills the next entry, so the order of the calls is the drawing order. Two fixed
    // lines, three decades of eight multiples and two more fixed lines make exactly gridLineCount;
    // another call needs a larger array.
    auto add = [&](float fraction)
    { columns[k++] = fraction >= 0.0f && fraction <= 1.0f ? positionColumn(fraction, width) : 0; };

    add(fraction100Hz);
    add(fraction1kHz);
    for (float decade : {10.0f, 100.0f, 1000.0f})
        for (int m = 2; m <= 9; ++m)
            add(frequencyPosition((float) m * decade));
    add(fraction10kHz);
    add(fraction20kHz);
    return columns;
}

int gridDivisions(int rangeDb, int height)
{
    const int n = rangeDb >= 100 ? rangeDb / 10 : rangeDb / 5;
    // Divisions narrower than three pixels are dropped altogether: 60 dB makes 12 and needs a
    // height of 36.
    return height < 3 * n ? 0 : n;
}

float finiteLevel(float db)
{
    return std::isfinite(db) ? db : 0.0f;
}

float curveY(float levelDb, float referenceDb, int height, int rangeDb)
{
    const float g = (float) height / (float) rangeDb;
    const float half = (float) (height / 2);
    const float d = finiteLevel(referenceDb) * g - 0.5f - finiteLevel(levelDb) * g;
    // The limit lies 5 pixels outside the graph, so an extreme curve runs off it rather than along
    // its edge. At height 200 and 40 dB, a level of 6 over reference 0 gives -30.5 + 100 = 69.5.
    return std::clamp(d, -half - 5.0f, half + 5.0f) + half;
}

float centredCurveY(float levelDb, int height, int rangeDb)
{
    const float g = (float) height / (float) rangeDb;
    const float half = (float) (height / 2);
    return std::clamp(-finiteLevel(levelDb) * g, -half - 5.0f, half + 5.0f) + half;
}

float quarterCurveY(float levelDb, int height, float rangeDb)
{
    // Unlike the other curves this one is not limited, so y may lie far outside the graph. At
    // height 200 and 80 dB, a level of 10 gives 50 - 25 = 25.
    return (float) (int) ((float) height * 0.25f) - finiteLevel(levelDb) * ((float) height / rangeDb);
}

int crossOffset(float levelDb, float referenceDb, int height, int rangeDb)
{
    const float g = (float) height / (float) rangeDb;
    const int half = height / 2;
    // The levels are finite, so the product stays far inside the int range after the clamp.
    const float d = std::clamp(finiteLevel(referenceDb) * g - 0.5f - finiteLevel(levelDb) * g, -(float) half - 1.0f,
                               (float) half + 1.0f);
    // The float limit above is one pixel wider than the graph half, so the whole number is limited
    // again.
    return std::clamp((int) d, -half, half);
}

const EqBandLayout& eqBandLayout(int eqType)
{
    return eqType >= 0 && eqType < (int) std::size(layouts) ? layouts[eqType] : noBands;
}

int eqHandleMargin(int height, int rangeDb)
{
    // A range of 60 dB at height 400 leaves 100 pixels above and below; at 30 dB the margin is 0.
    return (int) ((1.0f - 30.0f / (float) rangeDb) * (float) (height / 2));
}

float eqGainFraction(int index, int steps, float position)
{
    // Forces the centre row for the middle step, whatever rounding the position carries.
    return index == steps / 2 ? 0.5f : position;
}

HandlePlace eqHandlePlace(float bandHz, float gainFraction, int width, int height, int rangeDb)
{
    const int margin = eqHandleMargin(height, rangeDb);
    const int span = (int) ((float) (height - 2 * margin) * std::clamp(finiteLevel(gainFraction), 0.0f, 1.0f));
    // The 20s are half the handle's size, turning its centre into its top-left corner. At height
    // 400, 60 dB and fraction 0.5, margin and span are 100 each, so y is 180 and the centre is on
    // row 200.
    return {frequencyColumn(bandHz, width) - 20, height - (margin + span + 20)};
}

bool eqBandCrossShown(int band, unsigned c0, unsigned c7)
{
    const int n0 = sectionsOfCut(c0);
    const int n7 = sectionsOfCut(c7);
    // Both conditions have to hold, so a band can lose its cross to a cut at either end. An outer
    // band is exempt only from its own cut, and a code below cutBandCode hides nothing.
    return (band == 0 || c0 < cutBandCode || band >= n0 - 1) && (band == 7 || c7 < cutBandCode || band < 8 - n7);
}

int eqScaleLabelX(int label, int width, int margin)
{
    if (label <= 0)
        return 2;
    const int column =
        positionColumn(frequencyPosition(eqScaleFrequencies[(size_t) std::min(label, 14)]), width - 2 * margin);
    // The scale runs between the margins: at width 1040 and margin 20, label 8 (1 kHz) is at 20 +
    // 566 - 10 = 576.
    return margin + column - (label >= 14 ? 17 : 10);
}

int filterLabelX(float hz, int width)
{
    const float x = std::min(frequencyPosition(hz) * (float) width, (float) (width - 1)) - 16.0f;
    return (int) std::max(x, -(float) columnLimit);
}

// The limits join without a jump: column 22 gives -3 and column width - 25 gives width - 50 by the
// plain rule too.
int sideChainLabelX(int column, int width)
{
    if (column < 22)
        return -3;
    if (column > width - 25)
        return width - 50;
    return column - 25;
}
} // namespace graphs
