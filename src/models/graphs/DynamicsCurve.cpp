// The dynamics graph's maths: axes, the transfer curve as rows, the key followers and the tick's repaint area.
#include "models/graphs/DynamicsCurve.h"

#include <algorithm>
#include <cmath>

namespace graphs
{
namespace
{
// The plot's top lies 19 or 20 pixels below the component's: blocks at row + 19 (or + 18 for the 5 x 5 ones).
constexpr int plotTop = 20;

/** trunc(v) for any v, held within a range that is safe to add to. */
int truncated(double v)
{
    // NaN passes through a clamp unchanged and cannot be cast, so it becomes the marker. The
    // clamp's limits lie far from noRow, so a real value never collides with it.
    if (std::isnan(v))
        return noRow;
    return (int) std::clamp(v, -1.0e6, 1.0e6);
}
} // namespace

DynAxes DynAxes::forHeight(int height, bool extended)
{
    DynAxes axes;
    axes.extendedRange = extended;
    axes.floorDb = extended ? -80.0f : -60.0f;
    axes.axisPixels = height - (extended ? 38 : 36);
    // Negative, so lower levels get larger row numbers. A height of 372 without the extended range
    // gives 336 pixels and -5.6 rows per dB, which puts -30 dB at row 168.
    axes.scale = (float) axes.axisPixels / axes.floorDb;
    return axes;
}

int DynAxes::rowOf(float levelDb) const
{
    // Infinite levels also get no row, rather than being held at an edge.
    if (!std::isfinite(levelDb))
        return noRow;
    return truncated((double) (levelDb * scale + 0.5f));
}

int DynAxes::columnOf(float levelDb, float shift) const
{
    // Inverse of inputAt. Levels below floorDb give negative columns, so callers must bound the
    // result before indexing.
    return truncated((double) ((1.0f - levelDb / floorDb) * (float) axisPixels + 0.5f + shift));
}

int DynAxes::thresholdRow(float thresholdDb) const
{
    return truncated((double) (thresholdDb * scale));
}

bool usesExtendedRange(int modelId)
{
    return modelId == 0 || modelId == 1;
}

std::vector<int> transferRows(const DynAxes& axes, const std::function<float(float)>& curve)
{
    // A component too short for its margins has a negative axisPixels and gets no rows.
    std::vector<int> rows((size_t) std::max(axes.axisPixels, 0));
    for (size_t c = 0; c < rows.size(); ++c)
        rows[c] = axes.rowOf(curve(axes.inputAt((float) c)));
    return rows;
}

void forEachCurveBlock(const std::vector<int>& rows, const std::function<void(int, int)>& block)
{
    int previous = noRow;
    for (size_t c = 0; c < rows.size(); ++c)
    {
        const int r = rows[c];
        if (r == noRow)
        {
            previous = noRow;
            continue;
        }
        int row = previous == noRow ? r : previous;
        block((int) c, row);
        // Stops one row short because the next column starts at r: going from row 10 to 14 draws
        // 10, 11, 12 and 13 here.
        while (std::abs(row - r) > 1)
        {
            row += row < r ? 1 : -1;
            block((int) c, row);
        }
        previous = r;
    }
}

void KeyFollowers::follow(float m)
{
    // Each follower feeds its own next value, so a single NaN or infinity would stay in it for
    // good.
    if (!std::isfinite(m))
        return;
    // From rest, a level of -20 dB takes peak straight to -20, while dip moves a tenth of the 124
    // dB gap, to -131.6.
    peak = m > peak ? m : peak + 0.1f * (m - peak);
    dip = m < dip ? m : dip + 0.1f * (m - dip);
}

float keyLevelDb(int meterValue, bool halved)
{
    return (float) meterValue / (halved ? 512.0f : 256.0f);
}

DotPlace keyDotPlace(const DynAxes& axes, const std::function<float(float)>& curve, float peakDb)
{
    const int x = axes.columnOf(peakDb);
    // Uses the level of the rounded column, not peakDb itself, so the dot sits on the curve as
    // transferRows samples it.
    const float out = curve(axes.inputAt((float) x));
    if (!std::isfinite(out))
        return {x - 1, noRow};
    return {x - 1, truncated((double) (out * axes.scale + (float) plotTop + 0.5f - 1.0f))};
}

PixelArea keyRepaintArea(const DynAxes& axes, const std::vector<int>& rows, const std::function<float(float)>& curve,
                         const KeyFollowers& before, const KeyFollowers& after)
{
    // Both states count: the old stretch has to be erased as well as the new one drawn.
    const int columns[] = {axes.columnOf(before.dip), axes.columnOf(before.peak), axes.columnOf(after.dip),
                           axes.columnOf(after.peak)};
    const int first = *std::min_element(std::begin(columns), std::end(columns));
    const int last = *std::max_element(std::begin(columns), std::end(columns));

    // The blocks of a column may start at the previous column's row, so one column more on the left.
    int top = 0x7fffffff;
    // The bounds start inverted, so if no column or dot has a row, top stays above bottom and the
    // area is empty.
    int bottom = -0x7fffffff;
    const int lastColumn = (int) rows.size() - 1;
    // At the rest level of -144 dB the columns are far left of the plot, hence the limits on both
    // ends.
    for (int c = std::max(first - 1, 0); c <= std::min(last, lastColumn); ++c)
    {
        if (rows[(size_t) c] == noRow)
            continue;
        // Sized for the larger 5 x 5 blocks, which run from row + 18 up to but not including row +
        // 23.
        top = std::min(top, rows[(size_t) c] + plotTop - 2);
        bottom = std::max(bottom, rows[(size_t) c] + plotTop + 3);
    }
    for (const auto* followers : {&before, &after})
    {
        const auto dot = keyDotPlace(axes, curve, followers->peak);
        if (dot.y == noRow)
            continue;
        top = std::min(top, dot.y);
        bottom = std::max(bottom, dot.y + 4);
    }
    if (top > bottom)
        return {};

    PixelArea area;
    area.x = std::max(first - 2, 0);
    area.y = std::max(top, 0);
    // The right edge is exclusive and takes in the dot, which reaches last + 2. If the whole
    // stretch lies left of the component, the width is not positive and isEmpty reports it.
    area.width = last + 3 - area.x;
    area.height = bottom - area.y;
    return area;
}
} // namespace graphs
