// Designs asked for at or above Nyquist stay finite and stable; the rate can be 40 kHz while ranges reach 20 kHz.
#include "FilterTestSupport.h"
#include "models/filters/BilinearDesigns.h"
#include "models/filters/CorrectedDesigns.h"
#include "models/filters/CrossoverDesigns.h"
#include "models/filters/FilterMath.h"
#include "models/filters/MatchedDesigns.h"
#include "models/filters/ResponseEvaluation.h"
#include "support/RecordingDriver.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{
using zarn::test::load;
using zarn::test::ScopedSampleRate;
using zarn::test::Section;

constexpr unsigned layout = layoutB2B0B1A2A1;

// Pairs a name for the failure message with a call that takes just the section and the frequency.
// The lambdas in the table fix gain, Q and layout, so designs with different signatures run
// through one loop.
struct Design
{
    const char* name;
    std::function<void(float*, float)> design;
};

TEST(NyquistLimitTest, DesignsAtOrAboveNyquistAreFiniteAndStable)
{
    const Design designs[] = {
        {"lowPass1", [](float* s, float f) { designLowPass1(s, f, layout); }},
        {"highPass1", [](float* s, float f) { designHighPass1(s, f, layout); }},
        {"allPass1", [](float* s, float f) { designAllPass1(s, f, layout); }},
        {"lowPass2", [](float* s, float f) { designLowPass2(s, f, 0.7f, layout); }},
        {"highPass2", [](float* s, float f) { designHighPass2(s, f, 2.0f, layout); }},
        {"bandPass2", [](float* s, float f) { designBandPass2(s, f, 1.0f, layout); }},
        {"peaking", [](float* s, float f) { designPeaking(s, f, 12.0f, 2.0f, layout); }},
        {"peakingCut", [](float* s, float f) { designPeaking(s, f, -12.0f, 2.0f, layout); }},
        {"lowShelf1", [](float* s, float f) { designLowShelf1(s, f, 9.0f, layout); }},
        {"highShelf1", [](float* s, float f) { designHighShelf1(s, f, -9.0f, layout); }},
        {"lowShelf2", [](float* s, float f) { designLowShelf2(s, f, -9.0f, 0.7f, layout); }},
        {"highShelf2", [](float* s, float f) { designHighShelf2(s, f, 9.0f, 0.7f, layout); }},
        {"phaseRotator", [](float* s, float f) { designPhaseRotator(s, f, 0.05f, layout); }},
        {"peakingMatched", [](float* s, float f) { designPeakingMatched(s, f, 12.0f, 1.0f, int(layout)); }},
        {"peakingMatchedCut", [](float* s, float f) { designPeakingMatched(s, f, -15.0f, 4.0f, int(layout)); }},
        {"soloBandPass", [](float* s, float f) { designPeakingSoloBandPass(s, f, 2.0f, layout); }},
        {"lowPass1Matched", [](float* s, float f) { designLowPass1Matched(s, f, layout); }},
        {"lowPass2Matched", [](float* s, float f) { designLowPass2Matched(s, f, 0.7071f, layout); }},
        {"lowPass2MatchedResonant", [](float* s, float f) { designLowPass2Matched(s, f, 1.0f, layout); }},
        {"lowShelf2Corrected", [](float* s, float f) { designLowShelf2Corrected(s, f, 12.0f, layout); }},
        {"highShelf2Corrected", [](float* s, float f) { designHighShelf2Corrected(s, f, -12.0f, layout); }},
    };
    // At 40000 Hz the inner loop asks for about 19999, 20000, 20000, 22000 and 36000 Hz. At 44100
    // Hz it asks for 22049, 22050, 20000, 24255 and 39690 Hz, so there the 20000 entry lies below
    // Nyquist.
    for (float fs : {40000.0f, 44100.0f})
    {
        // The designs take no rate argument, so the rate has to be in place before the first of
        // them is called.
        ScopedSampleRate rate(fs);
        for (const auto& d : designs)
            for (float f : {0.5f * fs - 1.0f, 0.5f * fs, 20000.0f, 0.55f * fs, 0.9f * fs})
            {
                Section s{};
                d.design(s.data(), f);
                const Biquad c = load(s);
                EXPECT_TRUE(zarn::test::isFinite(c)) << d.name << " at " << f << " Hz, fs " << fs;
                // The stability test is strict, so a pole on the unit circle fails too: a
                // first-order section with a1 = -1 has its pole at z = -1, the Nyquist point, and
                // 1 < 1 + 0 is false.
                EXPECT_TRUE(zarn::test::isStable(c)) << d.name << " at " << f << " Hz, fs " << fs;
                // The response is also read at the requested frequency itself, which may lie above
                // Nyquist. Only NaN is ruled out here, because the level at these points differs
                // from design to design.
                for (float at : {20.0f, 1000.0f, f, 0.5f * fs})
                    EXPECT_FALSE(std::isnan(cascadeResponseDb(at, s.data(), 1, layout))) << d.name << " " << f;
            }
    }
}

TEST(NyquistLimitTest, CrossoversAt20kHzOn40kHzAreFinite)
{
    ScopedSampleRate rate(40000.0f);
    for (int type = 1; type <= 10; ++type)
        for (bool lowPass : {false, true})
        {
            // Room for four sections of five words. The array starts uninitialised and all four
            // sections are checked for every type, so designCrossover has to write all 20 words
            // even when a type needs fewer sections.
            float h[20];
            designCrossover(h, type, lowPass, 20000.0f);
            for (int k = 0; k < 4; ++k)
            {
                const Biquad c = biquadLoad(h + 5 * k, layout);
                EXPECT_TRUE(zarn::test::isFinite(c)) << type << " " << lowPass;
                EXPECT_TRUE(zarn::test::isStable(c)) << type << " " << lowPass;
            }
        }
}

TEST(NyquistLimitTest, FrequenciesBelowTheLimitAreUntouched)
{
    ScopedSampleRate rate(40000.0f);
    // Nyquist is 20000 Hz here. The exact comparison shows that 19900 Hz passes through unscaled,
    // while the next two lines place the limited value strictly between 19900 and 20000 Hz.
    EXPECT_EQ(limitBelowNyquist(19900.0f, currentSampleClock()), 19900.0f);
    EXPECT_LT(limitBelowNyquist(20000.0f, currentSampleClock()), 20000.0f);
    EXPECT_GT(limitBelowNyquist(20000.0f, currentSampleClock()), 19900.0f);
}
} // namespace
