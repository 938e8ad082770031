// The meters of the dynamics model pages as plain arithmetic.
#include "models/graphs/DynPageMeters.h"

#include <cmath>
#include <limits>

namespace graphs::dynmeters
{
namespace
{
// Rounded to nine decimals. needleTip truncates its results, so a different constant could move a
// tip by a pixel.
constexpr double pi = 3.141592654;

/** A single-precision value truncated toward zero; the values these rules give stay far inside the int range. */
int truncateFloat(float value)
{
    return truncateToInt(static_cast<double>(value));
}
} // namespace

int truncateToInt(double value)
{
    constexpr double lowest = static_cast<double>(std::numeric_limits<int>::min());
    constexpr double highest = static_cast<double>(std::numeric_limits<int>::max());
    // NaN fails both comparisons below and would reach the cast, which is undefined for NaN and
    // for values outside the int range.
    if (std::isnan(value))
        return 0;
    if (value <= lowest)
        return std::numeric_limits<int>::min();
    if (value >= highest)
        return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

int needlePosition(float gainReduction, float scale)
{
    // The product is rounded to single precision before it is widened; multiplying in double could
    // change the truncated position.
    const double x = static_cast<double>(gainReduction * scale);
    // At x = -20 the terms nearly cancel, leaving about 0.03, which truncates to 0.
    const double p = (0.1841082 * x * x * x) + ((9.110569 * x * x) + (158.6987 * x + 1002.646));
    return truncateToInt(p);
}

NeedleTip needleTip(int position, int centre, int divisor, int radius)
{
    // The divisor is the number of positions in half a turn, so an offset of half the divisor is a
    // right angle and gives dx = radius, dy = 0.
    const double theta = static_cast<double>(static_cast<float>(position - centre)) * pi / divisor;
    // The negative radius points the needle up: at the centre position the tip is (0, -radius).
    return {truncateToInt(std::sin(theta) * radius), truncateToInt(std::cos(theta) * -radius)};
}

int limiterAmpNeedle(float gainReduction)
{
    const int p = needlePosition(gainReduction, 20.0f);
    return p < 1100 ? p : 1100;
}

int kelm160Needle(float gainReduction)
{
    // The factors amount to -670, so a reading of 0 gives 670 and 1 gives 0. The steps stay
    // separate because each one rounds in single precision before the truncation.
    const float swing = (((gainReduction * -20.0f) * 5.0f) * 67.0f) / 10.0f;
    return truncateFloat(swing + 670.0f);
}

int thresholdLampState(int meterState)
{
    return meterState + 1;
}

int kelm560ThresholdState(int meterState, bool easyOn)
{
    const int state = thresholdLampState(meterState);
    // Only state 2 depends on EASY; the others pass through.
    return state == 2 && !easyOn ? 3 : state;
}

int kelm560GainCount(float b)
{
    // One lamp per unit up to 10, one per 2 up to 14, then one per 3. The pieces meet at 10 and at
    // 14 (12 lamps), and b = 26 gives 4 + 12 = 16.
    if (b < 10.0f)
        return truncateFloat(b);
    if (b < 14.0f)
        return truncateFloat(0.5f * b + 5.0f);
    return truncateFloat((b - 14.0f) / 3.0f + 12.0f);
}

int kelm560LevelCount(int keyLevel)
{
    // c is the level above -60 dB. A key level of -5120 is -20 dB, so c = 40 and the count is 40 -
    // 27 = 13; just below -60 dB the count falls from 1 to 0.
    const float c = static_cast<float>(static_cast<double>(keyLevel) * 0.00390625 + 60.0);
    float count;
    if (c >= 59.0f)
        count = 19.0f;
    else if (c >= 50.0f)
        count = 18.0f;
    else if (c >= 46.0f)
        count = 17.0f;
    else if (c >= 42.0f)
        count = 0.5f * c - 6.0f;
    else if (c >= 34.0f)
        count = c - 27.0f;
    else if (c >= 30.0f)
        count = 0.5f * c - 10.0f;
    else if (c >= 20.0f)
        count = c / 5.0f - 1.0f;
    else
        count = c / 10.0f + 1.0f;
    return truncateFloat(count);
}

int vesperGainCount(float b)
{
    return truncateToInt(static_cast<double>(b) / 1.5);
}

int hollinCompressorCount(float b)
{
    // Truncation turns these pieces into lamps that come on at 1, 2, 4, 6, 10, 15, 20 and 29.
    float count;
    if (b >= 29.0f)
        count = 8.0f;
    else if (b >= 20.0f)
        count = 7.0f;
    else if (b >= 10.0f)
        count = b / 5.0f + 3.0f;
    else if (b >= 6.0f)
        count = 4.0f;
    else if (b >= 2.0f)
        count = 0.5f * b + 1.0f;
    else
        count = b;
    return truncateFloat(count);
}

int hollinPeakCount(int meterState)
{
    if (meterState >= 290)
        return 8;
    if (meterState >= 200)
        return 7;
    // Integer division drops the tenths first, so 159 becomes 15 and gives 6 lamps. The bounds are
    // those of hollinCompressorCount times ten.
    const float e = static_cast<float>(meterState / 10);
    float count;
    if (meterState >= 100)
        count = e / 5.0f + 3.0f;
    else if (meterState >= 60)
        count = 4.0f;
    else if (meterState >= 20)
        count = 0.5f * e + 1.0f;
    else
        count = e;
    return truncateFloat(count);
}

int ovetaNeedle(float gainReduction)
{
    return truncateFloat((gainReduction * 20.0f) * 50.0f);
}

int oveta88Count(float x, bool on)
{
    if (!on)
        return 0;
    if (x >= 49.0f)
        return 9;
    if (x >= 35.0f)
        return 8;
    if (x >= 25.0f)
        return 7;
    if (x >= 18.0f)
        return 6;
    // This already gives 6 from x = 15. The fixed 6 above holds that count up to 25, where the
    // formula would have reached 7 at 18.
    if (x >= 0.5f)
        return truncateFloat(x / 3.0f + 1.0f);
    return 0;
}

int brisa9kCount(float x)
{
    if (x >= 19.0f)
        return 5;
    if (x >= 14.0f)
        return 4;
    if (x >= 10.0f)
        return 3;
    if (x >= 6.0f)
        return 2;
    return x >= 3.0f ? 1 : 0;
}

int kelm902Level(float x)
{
    if (x >= 19.0f)
        return 10;
    if (x >= 15.0f)
        return 9;
    if (x >= 10.0f)
        return 8;
    if (x >= 8.0f)
        return 7;
    // One step per unit up to 6, then held at 6 until x reaches 8. Negative values pass through
    // truncated.
    return truncateFloat(x < 6.0f ? x : 6.0f);
}

int auxComboNeedle(float gainReduction)
{
    // The negative scale mirrors the law: here a reading of 1 brings the needle to 0, while
    // quin100Needle needs -1.
    return needlePosition(gainReduction, -20.0f);
}

int quin100Needle(float gainReduction)
{
    return needlePosition(gainReduction, 20.0f);
}

int tavi2250Count(float v)
{
    if (v >= 12.0f)
        return 5;
    if (v >= 6.0f)
        return 4;
    if (v >= 3.0f)
        return 3;
    if (v >= 2.0f)
        return 2;
    return v >= 1.0f ? 1 : 0;
}

bool crestSignal(float x)
{
    // NaN compares false, so the lamp stays dark.
    return std::fabs(x) >= 1.0f;
}

int riderPointer(float x)
{
    // Truncation is toward zero on both sides: x = 10 gives 52 and x = -10 gives -52.
    return truncateFloat(x * 105.0f / 20.0f);
}

namespace
{
/** The key level in dB onto a ladder of 30 steps over 54 dB, 0 dB three steps above the top. */
int riderIndex(double decibels)
{
    // One step is 1.8 dB. The full frame, 30, is reached at about -5.4 dB; higher indices need
    // ladderFrame to hold them at the top.
    return truncateToInt(decibels * 30.0 / 54.0 + 3.0 + 30.0);
}

// A power of two, so scaling a key level by it adds no rounding.
constexpr double keyLevelStep = 1.0 / 512.0;
} // namespace

int riderInIndex(int keyLevel)
{
    return riderIndex(keyLevel * keyLevelStep);
}

int riderOutIndex(int keyLevel, float x)
{
    // Amounts to 0.75 dB per unit of x: x = 12 adds 9 dB, which moves the index by 5.
    const float applied = (x / 20.0f) * 15.0f;
    return riderIndex(keyLevel * keyLevelStep + static_cast<double>(applied));
}
} // namespace graphs::dynmeters
