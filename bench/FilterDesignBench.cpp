// Timings of the heaviest filter designs and of a response graph's evaluation.
#include "models/filters/BilinearDesigns.h"
#include "models/filters/Biquad.h"
#include "models/filters/CorrectedDesigns.h"
#include "models/filters/CrossoverDesigns.h"
#include "models/filters/MatchedDesigns.h"
#include "models/filters/ResponseEvaluation.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cmath>

namespace
{
// The designs that take a layout write their coefficients in this order and cascadeResponseDb
// reads them in it, so both sides must use the same value.
constexpr unsigned layout = layoutB2B0B1A2A1;

// Centres of a 31-band graphic equaliser, 20 Hz to 20 kHz in third octaves.
std::array<float, 31> thirdOctaveCentres()
{
    std::array<float, 31> f{};
    // Index 17 is the 1 kHz band and three steps make an octave: i = 0 gives about 19.7 Hz, i = 30
    // about 20.2 kHz.
    for (int i = 0; i < 31; ++i)
        f[static_cast<size_t>(i)] = 1000.0f * std::pow(2.0f, static_cast<float>(i - 17) / 3.0f);
    return f;
}

void matchedBell(benchmark::State& state)
{
    float s[5];
    float freq = 20.0f;
    for (auto _ : state)
    {
        designPeakingMatched(s, freq, 9.0f, 1.4f, static_cast<int>(layout));
        benchmark::DoNotOptimize(s);
        // Each iteration designs at a frequency 10 % higher, so the time averages over the range;
        // about 73 designs pass before it returns to 20 Hz.
        freq = freq > 19000.0f ? 20.0f : freq * 1.1f;
    }
}
BENCHMARK(matchedBell);

void thirtyOneBandSet(benchmark::State& state)
{
    const auto centres = thirdOctaveCentres();
    float s[31 * 5];
    for (auto _ : state)
    {
        // One iteration is all 31 designs; band b fills s[5b] to s[5b + 4], with boosts and cuts
        // alternating.
        for (size_t b = 0; b < centres.size(); ++b)
            designPeakingMatched(s + 5 * b, centres[b], (b % 2 == 0) ? 6.0f : -4.5f, 4.3f, static_cast<int>(layout));
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(thirtyOneBandSet);

void bw48CrossoverPair(benchmark::State& state)
{
    // 48 dB per octave is eighth order: four sections of five coefficients. The second design
    // overwrites the first.
    float s[20];
    for (auto _ : state)
    {
        designCrossover(s, crossoverBw48, true, 1800.0f);
        designCrossover(s, crossoverBw48, false, 1800.0f);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(bw48CrossoverPair);

void correctedShelves(benchmark::State& state)
{
    float s[5];
    for (auto _ : state)
    {
        designLowShelf1Corrected(s, 9000.0f, 7.0f, layout);
        designLowShelf2Corrected(s, 9000.0f, 7.0f, layout);
        designHighShelf2Corrected(s, 9000.0f, 7.0f, layout);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(correctedShelves);

void cascadeResponse500Points(benchmark::State& state)
{
    // Ten sections in cascade: high-pass at 0, low shelf at 5, six bells at 10 to 39, high shelf
    // at 40, low-pass at 45.
    float s[10 * 5];
    designHighPass2(s, 40.0f, 0.70710677f, layout);
    designLowShelf2Corrected(s + 5, 120.0f, 4.0f, layout);
    // Bells at 400 to 2400 Hz in 400 Hz steps, gains falling from 3 to -2 dB.
    for (int b = 0; b < 6; ++b)
        designPeakingMatched(s + 10 + 5 * b, 200.0f * static_cast<float>(b + 1) * 2.0f, 3.0f - b, 1.5f,
                             static_cast<int>(layout));
    designHighShelf2Corrected(s + 40, 9000.0f, -3.0f, layout);
    designLowPass2Matched(s + 45, 18000.0f, 0.70710677f, layout);
    std::array<float, 500> freqs{};
    // Logarithmic spacing from 20 Hz to 20 kHz, computed before the loop so that only the
    // evaluation is timed.
    for (size_t i = 0; i < freqs.size(); ++i)
        freqs[i] = 20.0f * std::pow(1000.0f, static_cast<float>(i) / 499.0f);
    std::array<float, 500> db{};
    for (auto _ : state)
    {
        for (size_t i = 0; i < freqs.size(); ++i)
            db[i] = cascadeResponseDb(freqs[i], s, 10, layout);
        benchmark::DoNotOptimize(db);
    }
}
BENCHMARK(cascadeResponse500Points);
} // namespace
