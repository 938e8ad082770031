// The axes shared by the response graphs: the logarithmic frequency axis, its grid, the level rows of the
// equaliser and filter curves, and where the frequency handles and their labels sit.
#pragma once

#include <array>

namespace graphs
{
/** ln 20 and 1 / ln 1000: position p = (ln f - ln 20) / ln 1000 puts 20 Hz at 0 and 20 kHz at 1. */
constexpr float lnTwentyHz = 2.995732274f;
constexpr float perLnThousand = 0.144764827f;

/**
    The graph position of f Hz, in single precision: 0 at 20 Hz, 1 at 20 kHz, beyond 1 above it. A frequency of
    0 is taken as 1 Hz, as is anything that is not a positive number, so the result is always finite.
*/
float frequencyPosition(float hz);

/** The frequency shown at position p (20 Hz x 1000^p); p is not limited. */
float positionFrequency(float position);

/**
    trunc(position x width) as a pixel column, for any position: positions that are not numbers give 0, and huge
    ones are held a screen's width beyond either edge, so a caller can always add or compare it safely.
*/
int positionColumn(float position, int width);

/** The column of f Hz on a graph width pixels wide: trunc(p(f) x width), not limited to the graph. */
int frequencyColumn(float hz, int width);

/** The same column kept on the graph: at most width - 1 (markers and labels, which must stay visible). */
int frequencyColumnOnGraph(float hz, int width);

/**
    The position at which column x of a graph width pixels wide reads its curve: x / width, always within 0..1
    (0 for a graph without width), so that no curve cache is read beyond its last point.
*/
float columnPosition(int x, int width);

/** Number of vertical grid lines: 100 Hz, 1 kHz, 20..90 Hz, 200..900 Hz, 2..9 kHz, 10 kHz and 20 kHz. */
constexpr int gridLineCount = 28;

/**
    The columns of the vertical grid lines in drawing order. 100 Hz, 1, 10 and 20 kHz use the fixed fractions
    0.23299001, 0.56632334, 0.8996567 and 0.9999928; the others their single-precision position; a line whose
    position falls outside 0..1 sits at column 0.
*/
std::array<int, gridLineCount> gridColumns(int width);

/** Rows of the horizontal grid: rangeDb / 5 divisions (rangeDb / 10 from 100 dB up), none when height < 3n. */
int gridDivisions(int rangeDb, int height);

/** A level as a graph shows it: a value that is not a finite number counts as 0 dB, so the curve stays flat. */
float finiteLevel(float db);

/**
    The y of the equaliser and filter curves for a level of levelDb over reference referenceDb:
    clamp(R g - 0.5 - L g, -(height/2) - 5, height/2 + 5) + height/2 with g = height / rangeDb pixels per dB.
*/
float curveY(float levelDb, float referenceDb, int height, int rangeDb);

/** The y of the dynamic-EQ curves: clamp(-L g, -(height/2) - 5, height/2 + 5) + height/2. */
float centredCurveY(float levelDb, int height, int rangeDb);

/** The y of the side-chain curve, whose 0 dB line lies a quarter down: (int)(height / 4) - L x height / range. */
float quarterCurveY(float levelDb, int height, float rangeDb);

/** The offset d of a band cross from the centre row: trunc(R g - 0.5 - L g), clamped to -(height/2)..height/2. */
int crossOffset(float levelDb, float referenceDb, int height, int rangeDb);

// Equaliser bands -------------------------------------------------------------------------------------------------

/** Where the frequency, gain and Q of each band of one equaliser type sit in the node's band slots. */
struct EqBandLayout
{
    int bandCount;
    int frequency[8];
    int gain[8];
    /** -1: the band has no Q. */
    int q[8];
};

/** The band layout of equaliser type 0..4; an unknown type has no bands. */
const EqBandLayout& eqBandLayout(int eqType);

/** The handle margin: trunc((1 - 30 / rangeDb) x (height / 2)), the gain range laid over the middle 30 dB. */
int eqHandleMargin(int height, int rangeDb);

/** The gain fraction a handle shows: exactly 0.5 on the middle step (steps / 2), else the position. */
float eqGainFraction(int index, int steps, float position);

/** Top-left of a 40 x 40 band handle for a band frequency and gain fraction. */
struct HandlePlace
{
    int x;
    int y;
};
HandlePlace eqHandlePlace(float bandHz, float gainFraction, int width, int height, int rangeDb);

/** Band-type code of an outer band (bits 8 to 11 of its gain parameter's flags): 3 or more marks a cut. */
constexpr unsigned cutBandCode = 3;

/**
    Whether band j of a bus equaliser gets a cross on the setup view: a cut filter on band 0 (code c0) or band 7
    (code c7) uses crossoverSectionCount(code - 2) sections and takes the places of the bands next to it.
*/
bool eqBandCrossShown(int band, unsigned c0, unsigned c7);

/** x of label k (0..14) of the frequency scale under a graph: "20" at 2, "20K" 17 left of its line, the rest 10. */
int eqScaleLabelX(int label, int width, int margin);

/** The frequencies of the scale's 15 labels, in Hz. */
extern const std::array<float, 15> eqScaleFrequencies;

// Filter and side-chain handles -----------------------------------------------------------------------------------

/** x of a filter handle's label: trunc(min(p x width, width - 1) - 16). */
int filterLabelX(float hz, int width);

/** x of the side-chain graph's label for a handle centre column x: -3 near the left, width - 50 near the right. */
int sideChainLabelX(int column, int width);
} // namespace graphs
