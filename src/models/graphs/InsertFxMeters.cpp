// The meters of the stereo imager, pitch correction and sub-bass pages.
#include "models/graphs/InsertFxMeters.h"

#include <algorithm>
#include <cmath>

namespace graphs::insertmeters
{
namespace
{
/** The ladder's thresholds from the top LED down. */
constexpr double thresholds[ledSteps] = {-0.2, -2, -4, -6, -9, -12, -15, -18, -24, -30, -36, -42, -48, -60};
constexpr double unity = 2048.0;
constexpr double extraOffsetDb = 6.0;
constexpr int semitonesPerOctave = 12;
constexpr double centsPerOctave = 1200.0;
// One above 50, so a deviation of exactly 50 cents stays with the lower semitone.
constexpr int halfSemitone = 51;
constexpr int centsPerSemitone = 100;
/** e1 carries the note number 1 (C) .. 12 (B) in units of 2048. */
constexpr int noteUnit = 2048;
constexpr int firstNoteWord = noteUnit;
// Exclusive end: the first word past the twelfth note.
constexpr int endNoteWord = 13 * noteUnit;
constexpr double bandStep = 1.5;
// The square of bandStep, which puts f on the third band; the two have to change together.
constexpr double lowestBand = 2.25;
/** What a silent bar's formula gives before the clamp: trunc(-10010 / 72). */
constexpr int silentBar = -10010 / 72;

int clampArc(int degrees)
{
    return std::clamp(degrees, -arcLimit, arcLimit);
}
} // namespace

int ladderLeds(double dB)
{
    // The first threshold passed from the top decides, so the table has to stay in falling order.
    // A level of -5 dB passes -6 at i = 3 and lights 11; NaN passes none.
    for (int i = 0; i < ledSteps; ++i)
        if (dB > thresholds[i])
            return ledSteps - i;
    return 0;
}

int levelLeds(int raw)
{
    return ladderLeds(raw / 256.0);
}

int extraLeds(int raw)
{
    const double v = raw / unity;
    // A word of 2048 reads as -6 dB, which does not pass the -6 threshold but does pass -9, so 10
    // LEDs light.
    return v > silence ? ladderLeds(20.0 * std::log10(v) - extraOffsetDb) : 0;
}

int correlationPosition(int raw)
{
    // Widened first, since raw times 46 can exceed an int. Half of unity is added for rounding:
    // 1024 gives 23.
    const long long scaled = ((long long) raw * correlationSteps + (long long) unity / 2) / (long long) unity;
    return (int) std::clamp<long long>(scaled, 0, correlationSteps);
}

int centsFromSemitone(double r)
{
    const double semitone = std::log(2.0) / semitonesPerOctave;
    // The semitone at or below r; the next line measures the cents above it, and anything from 51
    // up is counted from the semitone above instead. A ratio of 1.05 lies 84 cents up and becomes
    // -16.
    const double n = std::floor(std::log(r) / semitone);
    int c = (int) std::trunc(centsPerOctave * std::log2(r * std::pow(2.0, -n / semitonesPerOctave)) + 0.5);
    if (c >= halfSemitone)
        c -= centsPerSemitone;
    return c;
}

PitchArcs pitchArcs(double period, double ratio, double reference)
{
    if (!(period > 0 && ratio > 0 && reference > 0))
        return {};
    const int c = centsFromSemitone(reference / period);
    // Starts from the folded deviation c, so both arcs refer to the same semitone. At 3 degrees
    // per cent they reach their limit at 45 cents.
    const int d = (int) std::trunc(centsPerOctave * std::log2(ratio) + c + 0.5);
    return {clampArc(degreesPerCent * c), clampArc(degreesPerCent * d)};
}

double referenceRatio(double sampleRate, double a4)
{
    return a4 > 0 ? sampleRate / a4 : 1.0;
}

int detectedNote(int e1, double period)
{
    if (!(period > 0) || e1 < firstNoteWord || e1 >= endNoteWord)
        return -1;
    // The range check above keeps this within 0..11; a word of 4096 gives 1.
    return e1 / noteUnit - 1;
}

std::array<double, bandCount> bandFrequencies(double f)
{
    std::array<double, bandCount> bands{};
    // An f of 90 gives 40, 60, 90, 135 and 202.5.
    double band = f / lowestBand;
    for (auto& b : bands)
    {
        b = band;
        band *= bandStep;
    }
    return bands;
}

int barHeight(double v)
{
    // A level of 0.1 is -20 dB, so 52 of the 72 dB remain and the bar is 131 pixels high.
    const int h =
        v > silence ? (int) std::trunc((20.0 * std::log10(v) + barRangeDb) * barFullHeight / barRangeDb) : silentBar;
    return std::clamp(h, 0, barFullHeight);
}
} // namespace graphs::insertmeters
