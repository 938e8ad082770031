// The dynamics graph's maths: its square input/output axes, the transfer curve as pixel rows, the key-level
// followers and the area a meter tick repaints.
#pragma once

#include <functional>
#include <vector>

namespace graphs
{
/**
    The plot is a square of axisPixels = W pixels: column c (0..W - 1) shows the input level (1 - c/W) x floorDb,
    and a level L sits trunc(L x scale + 0.5) rows below the plot's top (scale = W / floorDb, negative).
    Gates (the standard gate and the ducker) use the extended range down to -80 dB, every other model -60 dB.
*/
struct DynAxes
{
    bool extendedRange = false;
    float floorDb = -60.0f;
    int axisPixels = 0;
    float scale = 0.0f;

    static DynAxes forHeight(int height, bool extendedRange);

    /** The input level that column c shows. */
    float inputAt(float column) const { return (1.0f - column / (float) axisPixels) * floorDb; }
    /** The row of a level below the plot's top, rounded; levels that are not numbers have no row. */
    int rowOf(float levelDb) const;
    /** The column of an input level, rounded: trunc((1 - level / floorDb) x W + 0.5 + shift). */
    int columnOf(float levelDb, float shift = 0.0f) const;
    /** The threshold line's row: trunc(threshold x scale), not rounded. */
    int thresholdRow(float thresholdDb) const;
    /** Pixels between two dotted grid rows: 5 dB either way. */
    int gridStep() const { return extendedRange ? 21 : 28; }
    /** The threshold line starts 16 pixels in (clearing the meter) while it is above this row. */
    int meterClearRow() const { return extendedRange ? 344 : 150; }
};

/** Model ids of the gates that take the extended range. */
bool usesExtendedRange(int modelId);

/** Marks a column whose transfer level is not a number: nothing is drawn there. */
constexpr int noRow = -0x40000000;

/**
    The transfer curve as one row per column of the plot: rows[c] = rowOf(curve(inputAt(c))). The graph computes it
    when a parameter changes and paints from it, so painting and meter ticks never run the model's curve.
*/
std::vector<int> transferRows(const DynAxes& axes, const std::function<float(float)>& curve);

/**
    One drawn stretch of the curve: the blocks of column c run from the previous column's row (its own for the
    first column, or after a gap) one row at a time towards row, stopping within one row of it, so the curve has no
    vertical gaps. Calls block(column, row) for each block.
*/
void forEachCurveBlock(const std::vector<int>& rows, const std::function<void(int, int)>& block);

/** The two followers of the key level, both starting at -144 dB. */
struct KeyFollowers
{
    static constexpr float restDb = -144.0f;
    float dip = restDb;
    float peak = restDb;

    /** A new key level m (dB): each follower jumps towards it in its own direction, else eases by 10 %. */
    void follow(float m);
};

/** The key level in dB from the meter value (1/256 dB); an RMS detector on a compressor reports it doubled. */
float keyLevelDb(int meterValue, bool halved);

/** A rectangle in the graph's own pixels. */
struct PixelArea
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool isEmpty() const { return width <= 0 || height <= 0; }
};

/**
    What a meter tick must repaint when the followers move from before to after: every curve block (3 x 3, or 5 x 5
    on the key stretch) and key dot (4 x 4) the two states draw between the leftmost dip and the rightmost peak,
    with the columns between them that the curve's vertical steps reach. It covers at least the area the
    console's own rule repaints; the drawn result is the same.
*/
PixelArea keyRepaintArea(const DynAxes& axes, const std::vector<int>& rows, const std::function<float(float)>& curve,
                         const KeyFollowers& before, const KeyFollowers& after);

/** Top-left of the 4 x 4 key dot for the peak follower; curve is the transfer function (input dB to output dB). */
struct DotPlace
{
    int x;
    int y;
};
DotPlace keyDotPlace(const DynAxes& axes, const std::function<float(float)>& curve, float peakDb);
} // namespace graphs
