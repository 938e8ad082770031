// The dynamic-EQ graph's sections and curves: the drawing Q, the dual model's live shape, meter gains, the speaker
// manager's fixed sections, and curves that stay finite.
#include "models/graphs/DynEqCurves.h"

#include "DynEqParams.h"
#include "models/filters/Biquad.h"
#include "models/filters/CorrectedDesigns.h"
#include "models/filters/CrossoverDesigns.h"
#include "models/filters/MatchedDesigns.h"
#include "models/filters/ResponseEvaluation.h"
#include "support/RecordingDriver.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace
{
using namespace graphs;

// The order of the five coefficients in a section. The same constant goes to the designs and to
// the response evaluation, since a section read in another order gives a wrong response without
// any error.
constexpr unsigned layout = layoutB2B0B1A2A1;
using zarn::test::DynEqParams;

// Compares one section, five coefficients. Given a longer cascade, it checks only the first
// section. The comparison allows a few units in the last place, so expected values must come from
// the same frequency and Q as the section.
void expectSectionsEqual(const float* a, const float* b)
{
    for (int k = 0; k < 5; ++k)
        EXPECT_FLOAT_EQ(a[k], b[k]) << "coefficient " << k;
}

float responseOf(const float* section, float hz)
{
    return cascadeResponseDb(hz, section, 1, layout);
}

class DynEqCurvesTest : public ::testing::Test
{
protected:
    // gtest builds a new fixture for each test, so the rate is in place before a test body designs
    // or evaluates anything.
    zarn::test::ScopedSampleRate rate{48000.0f};
};

TEST_F(DynEqCurvesTest, CutsAreDrawnWithTwiceTheirQExceptOnTheDualModel)
{
    // Only a gain below 0 dB doubles the Q: -6 dB turns 2 into 4, and even -0.1 dB turns 0.5 into
    // 1. Exactly 0 dB counts as no cut, and the dual flag keeps the Q as set.
    const struct
    {
        float q;
        float gain;
        bool dual;
        float drawn;
    } cases[] = {{2.0f, -6.0f, false, 4.0f},
                 {2.0f, -6.0f, true, 2.0f},
                 {2.0f, 0.0f, false, 2.0f},
                 {1.5f, 6.0f, false, 1.5f},
                 {0.5f, -0.1f, false, 1.0f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(dynEqDrawingQ(c.q, c.gain, c.dual), c.drawn) << c.q << " " << c.gain << " " << c.dual;
}

TEST_F(DynEqCurvesTest, ADynamicEqCutAtQ2IsDrawnAsABellOfQ4AndTheDualKeepsQ2)
{
    DynEqParams single(19);
    single.band(dynEqBandFilter(0), dynEqBandPass, -6.0f, 1000.0f, 2.0f);
    DynEqParams dual(19);
    dual.band(dynEqBandFilter(0), dynEqBandPass, -6.0f, 1000.0f, 2.0f);
    // The second band gets proper ranges too. Until band() defines them, its frequency and Q are
    // the constructor's linear placeholders from -100 to 100.
    dual.band(dynEqBandFilter(1), dynEqOff, 0.0f, 1000.0f, 2.0f);

    // The parameters hold the nearest of their steps.
    const float f = single.at(6).getValue();
    // Read back rather than taken as 2, because the step nearest to 2 may differ by more than
    // expectSectionsEqual allows. Band 0 starts at parameter 4, so 6 is its frequency and 7 its Q.
    const float q = single.at(7).getValue();
    ASSERT_NEAR(q, 2.0f, 0.01f);

    DynEqCurves curves;
    curves.designDynamicEq(single.get());
    float expected[5];
    designPeakingMatched(expected, f, -6.0f, 2.0f * q, (int) layout);
    expectSectionsEqual(curves.staticSection(0), expected);

    DynEqCurves dualCurves;
    dualCurves.designDualDynamicEq(dual.get());
    // f and q come from the single model's parameters. The dual's first band was set by an
    // identical call and so sits on the same steps.
    designPeakingMatched(expected, f, -6.0f, q, (int) layout);
    expectSectionsEqual(dualCurves.staticSection(0), expected);
}

TEST_F(DynEqCurvesTest, EachFilterTypeHasItsDesignAndUnknownTypesLeaveTheSection)
{
    float section[5];
    float expected[5];
    // Off is a plain gain, not a bypass: the section gives -6 dB at 100 Hz and at 10 kHz alike.
    designDynEqSection(section, dynEqOff, 1000.0f, -6.0f, 1.0f);
    EXPECT_NEAR(responseOf(section, 100.0f), -6.0f, 0.01f);
    EXPECT_NEAR(responseOf(section, 10000.0f), -6.0f, 0.01f);

    designDynEqSection(section, dynEqLowShelf12, 200.0f, 9.0f, 1.0f);
    // The shelf designs take no Q, so the 1.0 given to designDynEqSection has no part in the
    // expected section.
    designLowShelf2Corrected(expected, 200.0f, 9.0f, layout);
    expectSectionsEqual(section, expected);

    designDynEqSection(section, dynEqHighShelf6, 5000.0f, -4.0f, 1.0f);
    designHighShelf1Corrected(expected, 5000.0f, -4.0f, layout);
    expectSectionsEqual(section, expected);

    // The types run from 0 to 5, so 6 and -1 lie just outside on either side. Neither call writes
    // to the section, so a caller must already have something valid in it.
    const float before[5] = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f};
    std::copy(before, before + 5, section);
    designDynEqSection(section, 6, 1000.0f, 3.0f, 1.0f);
    designDynEqSection(section, -1, 1000.0f, 3.0f, 1.0f);
    expectSectionsEqual(section, before);
}

// The last argument of designDualLiveSection is the live gain as a linear factor less one: +6 dB
// is 10^(6/20) - 1, about 0.995, and 0 means no change.
TEST_F(DynEqCurvesTest, TheDualModelsLiveSectionIsTheBandsShapeAtTheLiveGain)
{
    float band[5];
    designPeakingMatched(band, 2000.0f, 6.0f, 1.0f, (int) layout);
    float live[5];

    // At the full set gain the live shape is the static one; at no gain it is flat.
    designDualLiveSection(live, band, 6.0f, std::pow(10.0f, 6.0f / 20.0f) - 1.0f);
    for (float hz : {100.0f, 2000.0f, 8000.0f})
        EXPECT_NEAR(responseOf(live, hz), responseOf(band, hz), 0.01f) << hz;
    designDualLiveSection(live, band, 6.0f, 0.0f);
    EXPECT_NEAR(responseOf(live, 2000.0f), 0.0f, 0.01f);

    // A band set to exactly 0 dB draws flat whatever its meter says.
    float flat[5];
    // At 0 dB the set gain's factor less one is 0 and cannot serve as a divisor. The live value
    // 0.7, about 4.6 dB, must still give a flat section.
    designPeakingMatched(flat, 2000.0f, 0.0f, 1.0f, (int) layout);
    designDualLiveSection(live, flat, 0.0f, 0.7f);
    EXPECT_NEAR(responseOf(live, 2000.0f), 0.0f, 0.01f);
}

TEST_F(DynEqCurvesTest, ExtraMetersGiveLiveGainsHeldToFifteenDecibels)
{
    // The cases fit a linear gain of 1 + meter / 2048, turned into dB. -1024 gives 0.5, or -6.02
    // dB, and 2048 gives 2, or 6.02 dB. At -2048 the factor is 0 and below that negative, where no
    // logarithm exists, so both give the lower limit.
    const struct
    {
        int meter;
        float db;
    } cases[] = {{0, 0.0f}, {-2048, -15.0f}, {-4096, -15.0f}, {2048, 6.0206f}, {-1024, -6.0206f}, {40000, 15.0f}};
    for (const auto& c : cases)
        EXPECT_NEAR(extraMeterGainDb(c.meter), c.db, 0.001f) << c.meter;
}

TEST_F(DynEqCurvesTest, TheSpeakerManagerDrawsItsBandFlatWhileOffButKeepsCrossoversAndTilt)
{
    DynEqParams speaker(40);
    speaker.crossover(speakerHighPassType, crossoverLr24, speakerHighPassFreq, 80.0f);
    speaker.crossover(speakerLowPassType, crossoverBw12, speakerLowPassFreq, 12000.0f);
    // DynEqParams has no helper for the tilt, so its two parameters get their ranges here, each
    // before its value.
    speaker.at(speakerTiltFreq).defineLog("tiltf", "TILT FREQ", 0, 100.0f, 10000.0f, 121, "%.0f", 1000.0f);
    speaker.at(speakerTiltFreq).setValue(1000.0f);
    speaker.at(speakerTiltGain).defineLin("tiltg", "TILT", 0, -6.0f, 6.0f, 0.0f, "%.1f", 0.0f);
    speaker.at(speakerTiltGain).setValue(3.0f);
    speaker.onOff(speakerDynamicOn, false);
    // The set gain is 9 dB and the meter below reads 2048, so a flat band 0 can only come from the
    // switch.
    speaker.band(speakerDynamicFilter, dynEqBandPass, 9.0f, 1000.0f, 2.0f);

    DynEqCurves curves;
    curves.designSpeakerManager(speaker.get());
    curves.showSpeakerManagerLive(speaker.get(), 2048);
    for (float hz : {100.0f, 1000.0f, 10000.0f})
    {
        EXPECT_NEAR(responseOf(curves.staticSection(0), hz), 0.0f, 0.01f) << hz;
        EXPECT_NEAR(responseOf(curves.liveSection(0), hz), 0.0f, 0.01f) << hz;
    }
    // Crossovers and tilt shape both sets alike.
    float highPass[20];
    // The false asks for the high-pass half. Its first section is compared with section 1, where
    // the crossovers begin after the dynamic band in section 0.
    designCrossover(highPass, crossoverLr24, false, speaker.at(speakerHighPassFreq).getValue());
    expectSectionsEqual(curves.staticSection(1), highPass);
    // Starts at 1 because section 0 is the dynamic band, the one that may differ between the two
    // sets.
    for (int k = 1; k < DynEqCurves::maxSections; ++k)
        expectSectionsEqual(curves.liveSection(k), curves.staticSection(k));
    // Section 9 is the tilt. A setting of +3 raises the low end by 3 dB and lowers the high end by
    // as much, 6 dB from end to end.
    EXPECT_NEAR(responseOf(curves.staticSection(9), 30.0f), 3.0f, 0.3f);
    EXPECT_NEAR(responseOf(curves.staticSection(9), 19000.0f), -3.0f, 0.3f);

    // Switched on, the band takes its set gain statically and the meter's live.
    speaker.onOff(speakerDynamicOn, true);
    curves.designSpeakerManager(speaker.get());
    curves.showSpeakerManagerLive(speaker.get(), 2048);
    EXPECT_NEAR(responseOf(curves.staticSection(0), 1000.0f), 9.0f, 0.05f);
    // The meter's gain replaces the set gain and is not added to it: 1 + 2048 / 2048 is 2, hence
    // 6.02 dB and not 15.
    EXPECT_NEAR(responseOf(curves.liveSection(0), 1000.0f), 6.02f, 0.05f);
}

TEST_F(DynEqCurvesTest, LiveSectionsFollowTheirMeters)
{
    DynEqParams deq(19);
    deq.band(dynEqBandFilter(0), dynEqBandPass, -6.0f, 1000.0f, 2.0f);
    // No design call comes first: the live section needs only the parameters and the meter. The
    // set gain of -6 dB does not enter the expected section.
    DynEqCurves curves;
    // A gain reduction of -0.25 is -3.75 dB, a cut, so drawn with twice the Q.
    curves.showDynamicEqLive(deq.get(), -0.25f);
    float expected[5];
    designPeakingMatched(expected, deq.at(6).getValue(), -3.75f, 2.0f * deq.at(7).getValue(), (int) layout);
    expectSectionsEqual(curves.liveSection(0), expected);

    DynEqParams triple(40);
    // The bands lie at 200, 800 and 1800 Hz with a set gain of 0 dB, so what the live sections
    // show comes from the meters alone.
    for (int b = 0; b < 3; ++b)
        triple.band(dynEqBandFilter(b), dynEqBandPass, 0.0f, 200.0f * (float) (b + 1) * (float) (b + 1), 1.0f);
    const int meters[3] = {-2048, 0, 2048};
    curves.showTripleDynamicEqLive(triple.get(), meters);
    EXPECT_NEAR(responseOf(curves.liveSection(0), 200.0f), -15.0f, 0.05f);
    EXPECT_NEAR(responseOf(curves.liveSection(1), 800.0f), 0.0f, 0.01f);
    EXPECT_NEAR(responseOf(curves.liveSection(2), 1800.0f), 6.02f, 0.05f);
}

TEST_F(DynEqCurvesTest, CurvesHoldOneFiniteLevelPerColumn)
{
    DynEqParams deq(19);
    deq.band(dynEqBandFilter(0), dynEqBandPass, 12.0f, 1000.0f, 2.0f);
    DynEqCurves curves;
    curves.designDynamicEq(deq.get());
    curves.evaluateStatic(1, 408);
    curves.evaluateLive(1, 408);
    // A width of 408 gives 407 levels, one fewer than the columns asked for.
    ASSERT_EQ(curves.staticCurve().size(), 407u);
    ASSERT_EQ(curves.liveCurve().size(), 407u);
    const auto peak = std::max_element(curves.staticCurve().begin(), curves.staticCurve().end());
    EXPECT_NEAR(*peak, 12.0f, 0.2f);
    // The axis is logarithmic from 20 Hz to 20 kHz: log(1000 / 20) / log(1000) is 0.5663, which
    // puts the peak near column 231.
    EXPECT_NEAR((float) (peak - curves.staticCurve().begin()), 408.0f * 0.5663f, 2.0f);
    // No live section has been set on this object, so its live curve is exactly flat although the
    // static one peaks at 12 dB.
    for (float level : curves.liveCurve())
        EXPECT_FLOAT_EQ(level, 0.0f);

    // A width of 0 must not reach the size as width - 1. It also drops the 407 levels of the
    // earlier call.
    curves.evaluateStatic(1, 0);
    EXPECT_TRUE(curves.staticCurve().empty());
}
} // namespace
