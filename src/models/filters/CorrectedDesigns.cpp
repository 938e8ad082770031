// High-pass and shelving designs corrected from per-rate tables above their threshold frequency.
#include "models/filters/CorrectedDesigns.h"

#include "models/filters/BilinearDesigns.h"
#include "models/filters/Biquad.h"
#include "models/filters/FilterMath.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float nominalQ = 0.70710677f;
constexpr float tabledQ = 0.4f;
constexpr float threshold = 2500.0f;
constexpr float logThreshold = 200.0f;

// Position on a linear grid: interpolate between node i - 1 and node i with weight x.
struct GridPosition
{
    int i;
    double x;
};

// Nodes every 2500 Hz from 2500 Hz; lastInterval is the highest i (7 for eight nodes, 5 for six).
GridPosition linearPosition(float f, int lastInterval)
{
    const int i = std::clamp(static_cast<int>(f * 0.0004), 1, lastInterval);
    return {i, (f - 2500.0 * i) * 0.0004};
}

template <typename Value> double interpolate(const GridPosition& p, Value at)
{
    return (1.0 - p.x) * at(p.i - 1) + p.x * at(p.i);
}

struct ColumnPosition
{
    int j;
    double c;
};

// The interval below column scaled, limited at both ends: a huge gain takes the last interval (and extrapolates
// beyond it), and a NaN never becomes an index.
int columnIndex(float scaled, int last)
{
    if (scaled >= static_cast<float>(last))
        return last;
    return scaled > 0.0f ? static_cast<int>(scaled) : 0;
}

ColumnPosition columnPosition(float gainDb, bool fiveColumns)
{
    if (fiveColumns)
    {
        const float a = std::min(std::fabs(gainDb), 12.0f);
        const int j = columnIndex(a / 3.0f, 3);
        return {j, (a - 3.0 * j) / 3.0};
    }
    const float a = std::fabs(gainDb);
    const int j = columnIndex(a * 4.0f / 15.0f, 5);
    return {j, (a - 3.75 * j) * 4.0 / 15.0};
}

// Bilinear interpolation over node and gain column; gains beyond the last column extrapolate.
float shelfValue(const ShelfCorrectionTable& t, const float* values, const GridPosition& p, const ColumnPosition& col)
{
    auto at = [&](int node, int column) { return static_cast<double>(values[node * t.columns + column]); };
    const double low = interpolate(p, [&](int node) { return at(node, col.j); });
    const double high = interpolate(p, [&](int node) { return at(node, col.j + 1); });
    return static_cast<float>((1.0 - col.c) * low + col.c * high);
}

// Logarithmic grid of quarter decades from 200 Hz: geometric along frequency, linear along gain.
CorrectionValues logShelfValues(const ShelfCorrectionTable& t, float f, float gainDb)
{
    const double l = 4.0 * (std::log10(static_cast<double>(f)) - 2.301029996);
    const int i = std::clamp(static_cast<int>(l), 0, 7);
    const double x = l - i;
    const auto col = columnPosition(gainDb, false);
    auto geometric = [&](const float* values, int column)
    {
        const double v0 = values[i * t.columns + column];
        const double v1 = values[(i + 1) * t.columns + column];
        return v0 * std::pow(v1 / v0, x);
    };
    const double fc = (1.0 - col.c) * geometric(t.fc, col.j) + col.c * geometric(t.fc, col.j + 1);
    const bool firstColumn = std::fabs(gainDb) * 4.0f / 15.0f < 1.0f;
    const double e0 = firstColumn ? 0.0 : geometric(t.e, col.j);
    const double e = (1.0 - col.c) * e0 + col.c * geometric(t.e, col.j + 1);
    return {static_cast<float>(fc), 0.0f, static_cast<float>(e)};
}

// What a shelf design is handed: the table's values above the threshold, the request with the nominal Q at or
// below it (q is 0 for first-order shelves).
struct ShelfRequest
{
    float fc;
    float q;
    float gainDb;
};

ShelfRequest shelfRequest(ShelfCorrection design, float f, float gainDb, float thresholdHz, float nominal)
{
    if (f <= thresholdHz)
        return {f, nominal, gainDb};
    const auto v = lookUpShelfCorrection(design, f, gainDb, currentSampleClock().fs);
    return {v.fc, v.d > 0.0f ? 1.0f / v.d : 0.0f, v.gainDb};
}

float signedLike(float magnitude, float gainDb)
{
    return gainDb > 0.0f ? magnitude : -magnitude;
}

// A gain that is no number asks for no shelf at all.
bool setIdentityUnlessFinite(float* s, float gainDb, unsigned layout)
{
    if (std::isfinite(gainDb))
        return false;
    biquadSetIdentity(s, layout);
    return true;
}
} // namespace

CorrectionValues lookUpHighPassCorrection(bool secondOrder, float f, float fs)
{
    const bool family48k = isRate48kFamily(fs);
    const HighPassCorrection* table =
        secondOrder ? highPass2CorrectionTable(family48k) : highPass1CorrectionTable(family48k);
    GridPosition p;
    int offset = 0;
    if (f < 20000.0f)
    {
        p = linearPosition(f, 7);
    }
    else
    {
        const int i = std::clamp(static_cast<int>(f * 0.0002), 4, 9);
        p = {i, (f - 5000.0 * i) * 0.0002};
        offset = 4; // nodes i + 3 and i + 4 of the table
    }
    auto value = [&](float HighPassCorrection::*field)
    { return static_cast<float>(interpolate(p, [&](int node) { return double(table[node + offset].*field); })); };
    return {value(&HighPassCorrection::fc), value(&HighPassCorrection::d), value(&HighPassCorrection::gainDb)};
}

CorrectionValues lookUpShelfCorrection(ShelfCorrection design, float f, float gainDb, float fs)
{
    const auto& t = shelfCorrectionTable(design, isRate48kFamily(fs));
    if (design == ShelfCorrection::lowShelf1)
    {
        auto v = logShelfValues(t, f, gainDb);
        v.gainDb = signedLike(v.gainDb, gainDb);
        return v;
    }
    const auto p = linearPosition(f, t.nodes - 1);
    const auto col = columnPosition(gainDb, t.columns == 5);
    const float d = t.d != nullptr ? shelfValue(t, t.d, p, col) : 0.0f;
    return {shelfValue(t, t.fc, p, col), d, signedLike(shelfValue(t, t.e, p, col), gainDb)};
}

void designHighPass1Corrected(float* s, float freq, unsigned layout)
{
    const auto clock = currentSampleClock();
    const float f = std::min(freq, 50000.0f);
    const CorrectionValues v =
        f > threshold ? lookUpHighPassCorrection(false, f, clock.fs) : CorrectionValues{f, 0.0f, 0.0f};
    const float g = lin(v.gainDb);
    const float k = prewarp(v.fc, clock);
    biquadStore(s, {g / (1.0f + k), -g / (1.0f + k), 0.0f, (1.0f - k) / (1.0f + k), 0.0f}, layout);
}

void designHighPass2Corrected(float* s, float freq, unsigned layout)
{
    const auto clock = currentSampleClock();
    const float f = std::min(freq, 50000.0f);
    const CorrectionValues v =
        f > threshold ? lookUpHighPassCorrection(true, f, clock.fs) : CorrectionValues{f, 1.0f / nominalQ, 0.0f};
    const float q = f > threshold ? 1.0f / v.d : nominalQ;
    const float g = lin(v.gainDb);
    const float k = prewarp(v.fc, clock);
    const float n = 1.0f / (1.0f + k / q + k * k);
    biquadStore(s, {g * n, -2.0f * g * n, g * n, 2.0f * (1.0f - k * k) * n, -(1.0f - k / q + k * k) * n}, layout);
}

void designLowShelf1Corrected(float* s, float freq, float gainDb, unsigned layout)
{
    if (setIdentityUnlessFinite(s, gainDb, layout))
        return;
    const auto v = shelfRequest(ShelfCorrection::lowShelf1, std::min(freq, 20000.0f), gainDb, logThreshold, 0.0f);
    designLowShelf1(s, v.fc, v.gainDb, layout);
    biquadScale(s, static_cast<float>(linDouble(static_cast<double>(gainDb) - v.gainDb)), layout);
}

void designLowShelf2Corrected(float* s, float freq, float gainDb, unsigned layout)
{
    if (setIdentityUnlessFinite(s, gainDb, layout))
        return;
    // The table extrapolates above 20 kHz, but not past the limit the design itself keeps to.
    const float f = limitBelowNyquist(freq, currentSampleClock());
    const auto v = shelfRequest(ShelfCorrection::lowShelf2, f, gainDb, threshold, nominalQ);
    designLowShelf2(s, v.fc, v.gainDb, v.q, layout);
    biquadScale(s, static_cast<float>(linDouble(static_cast<double>(gainDb) - v.gainDb)), layout);
}

void designHighShelf1Corrected(float* s, float freq, float gainDb, unsigned layout)
{
    if (setIdentityUnlessFinite(s, gainDb, layout))
        return;
    const auto v = shelfRequest(ShelfCorrection::highShelf1, std::min(freq, 20000.0f), gainDb, threshold, 0.0f);
    designHighShelf1(s, v.fc, v.gainDb, layout);
}

void designHighShelf2Corrected(float* s, float freq, float gainDb, unsigned layout)
{
    if (setIdentityUnlessFinite(s, gainDb, layout))
        return;
    const float f = limitBelowNyquist(freq, currentSampleClock());
    const auto v = shelfRequest(ShelfCorrection::highShelf2, f, gainDb, threshold, nominalQ);
    designHighShelf2(s, v.fc, v.gainDb, v.q, layout);
}

void designHighShelf2Tabled(float* s, float freq, float gainDb, unsigned layout)
{
    if (setIdentityUnlessFinite(s, gainDb, layout))
        return;
    const auto v = shelfRequest(ShelfCorrection::highShelf2Tabled, std::min(freq, 15000.0f),
                                std::clamp(gainDb, -12.0f, 12.0f), threshold, tabledQ);
    designHighShelf2(s, v.fc, v.gainDb, v.q, layout);
}
