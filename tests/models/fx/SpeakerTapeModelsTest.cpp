// SPEAKER MANAGER and TAPE MACHINE: the distance delays and their limit, the word groups each change code sends,
// the dynamic EQ and limiter switches, the crossover type names, and the tape's speed curves and gains.
#include "models/fx/SpeakerTapeModels.h"

#include "FxModelRig.h"
#include "models/filters/BilinearDesigns.h"
#include "models/filters/Biquad.h"
#include "models/filters/CrossoverDesigns.h"
#include "models/filters/FilterMath.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace
{
using zarn::test::FxModelRig;

// A new fixture is made for each test, and each test must choose its model before it sets or reads
// anything.
class SpeakerTapeModelsTest : public ::testing::Test
{
protected:
    FxModelRig r;

    // Program words are raw 32-bit patterns, read here as floats. The result is dereferenced
    // unchecked, so word k must have been sent.
    float sentProgramFloat(int k) { return FxModelRig::asFloat(*r.sentProgram(k)); }
};

TEST_F(SpeakerTapeModelsTest, SpeakerDistanceDelays)
{
    r.choose("SPKMAN");
    struct Case
    {
        float fs;
        const char* settings;
        int32_t left, right;
    };
    // The last case, the farthest setting at the fastest clock, stays well inside the 4000-sample line.
    const Case cases[] = {
        {48000.0f, "dist=1,pos=0", 278, 278},
        {48000.0f, "dist=0,pos=-5", 0, 1398},
        {48000.0f, "dist=0,pos=2", 2 * 279, 0},
        {48500.0f, "dist=5,pos=5", 2 * 1413, 2 * 706},
    };
    for (const auto& c : cases)
    {
        r.setRate(c.fs);
        // Starts from 2 and 1, which no case uses, so both controls really change and the delays
        // are sent again after the rate change.
        r.set(std::string("dist=2,pos=1,") + c.settings);
        EXPECT_EQ((int32_t) *r.sentProgram(2), c.left) << c.fs << " " << c.settings;
        EXPECT_EQ((int32_t) *r.sentProgram(3), c.right) << c.fs << " " << c.settings;
    }
}

TEST_F(SpeakerTapeModelsTest, SpeakerSendsOnlyTheGroupsWhoseCodesArrived)
{
    auto& unit = r.choose("SPKMAN");
    zarn::test::FxTestRig::tickOut(unit);
    struct Case
    {
        const char* settings;
        const char* ranges;
    };
    // TILTG reaches furthest: besides its coefficients it resends the delay words 2 and 3 and the
    // same three limiter groups that LIMTHR sends.
    const Case cases[] = {
        {"deqg=-15", "p22-43,p62-63,c102-111"},
        {"limthr=-6", "p70-73,p88-89,p96-97"},
        {"tiltg=3", "p2-3,p70-73,p88-89,p96-97,c2-101,m2-101"},
    };
    for (const auto& c : cases)
    {
        r.driver().clear();
        r.set(c.settings);
        EXPECT_EQ(r.sentWordRanges(), c.ranges) << c.settings;
    }

    // A type change writes the limiter's threshold word twice: the type change's word, then the limiter's value.
    r.set("lim=1,limthr=-10");
    r.driver().clear();
    r.set("hptype=lr24");
    const auto writes = r.driver().writesCovering(unit.dspBlock()->programAddress() + 88);
    ASSERT_EQ(writes.size(), 2u);
    // The order matters, since the later write stands. At 0.005190504 per dB the first word equals
    // 80 dB, and the second is the 10 dB set above.
    EXPECT_FLOAT_EQ(writes[0]->floatAt(unit.dspBlock()->programAddress() + 88), 0.41524032f);
    EXPECT_FLOAT_EQ(writes[1]->floatAt(unit.dspBlock()->programAddress() + 89), 0.05190504f);
}

TEST_F(SpeakerTapeModelsTest, SpeakerDynamicEqAndLimiterSwitches)
{
    r.choose("SPKMAN");
    r.set("dyneq=0,deqg=6,deqfilt=off,deqthr=-30");
    EXPECT_EQ(sentProgramFloat(62), 0.0f) << "DYN EQ off: no depth";
    EXPECT_EQ(sentProgramFloat(63), 0.0f);
    EXPECT_EQ(sentProgramFloat(22), 1.0f) << "the band's words still go out";
    EXPECT_NEAR(sentProgramFloat(32), (5.0f + 30.0f) / 6.0f, 1e-5f) << "D of the knee above -30 dB";
    EXPECT_EQ(*r.sentCoefficient(104), 1.0f) << "FILTER OFF: b0 of the identity";
    r.set("dyneq=1");
    // Depth is the linear gain less one, so a depth of 0 means that the band changes nothing.
    EXPECT_FLOAT_EQ(sentProgramFloat(63), lin(6.0f) - 1.0f);

    // With the limiter off the word is -1 whatever the threshold. An active threshold gives a
    // positive word, 24 dB being about 0.125, so the two cannot be confused.
    for (const char* thr : {"0", "-12", "-24"})
    {
        r.set(std::string("lim=0,limthr=") + thr);
        EXPECT_EQ(sentProgramFloat(88), -1.0f) << thr;
    }
    r.set("lim=1,limthr=-24,limrms=0,limrel=50");
    EXPECT_FLOAT_EQ(sentProgramFloat(88), 0.005190504f * 24.0f);
    EXPECT_EQ(sentProgramFloat(70), 1.0f);
    EXPECT_EQ(sentProgramFloat(72), 0.0f);
    // A release of 50 ms is 2400 samples at 48 kHz, and 1 / 2400 equals 20 / 48000.
    EXPECT_FLOAT_EQ(sentProgramFloat(97), 20.0f / 48000.0f);
}

TEST_F(SpeakerTapeModelsTest, SpeakerTypeNamesFollowTheCrossoverTypes)
{
    // The name table holds all short names first and then all long ones, so a new crossover type
    // needs an entry in both halves, in the same order.
    for (int t = 0; t < crossoverTypeCount; ++t)
    {
        EXPECT_STREQ(ae::fxmodels::speakerTapeModels::speaker::crossoverTypeNames[t], crossoverShortName(t)) << t;
        EXPECT_STREQ(ae::fxmodels::speakerTapeModels::speaker::crossoverTypeNames[crossoverTypeCount + t],
                     crossoverLongName(t))
            << t;
    }
}

TEST_F(SpeakerTapeModelsTest, TapeSpeedCurvesAndGains)
{
    r.choose("TAPE");
    r.set("spd=15,hi=0");
    // At 15 ips every curve reads its middle point.
    float shelf[5];
    designHighShelfTwoQ(shelf, 14684.8f, 19.723f, 0.4105259f, 0.505843f, layoutB2B0B1A2A1);
    // Each shelf coefficient goes out twice in a row, in words 2 and 3, then 4 and 5, up to 10 and
    // 11.
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_NEAR(*r.sentCoefficient(2 + 2 * i), shelf[i], std::fabs(shelf[i]) * 1e-4f + 1e-6f) << i;
        EXPECT_EQ(*r.sentCoefficient(3 + 2 * i), *r.sentCoefficient(2 + 2 * i)) << i;
    }
    EXPECT_NEAR(*r.sentCoefficient(50), 1.0231f, 1e-5f);
    EXPECT_NEAR(*r.sentCoefficient(154), 2.0f * std::sin((float) M_PI / 48000.0f * 30.4f), 1e-6f);

    r.set("spd=7.5");
    EXPECT_NEAR(*r.sentCoefficient(42), -1.904302f, 1e-5f);
    r.set("spd=30");
    EXPECT_NEAR(*r.sentCoefficient(42), 0.218941f, 1e-5f);

    r.set("drv=25,out=-12,low=1");
    EXPECT_FLOAT_EQ(*r.sentCoefficient(0), 0.63f * lin(25.0f));
    // The output takes the drive back out: -12 - 25 = -37 dB. The fixed factors nearly cancel as
    // well, 0.63 * 1.587 being about 0.9998.
    EXPECT_FLOAT_EQ(*r.sentCoefficient(161), 1.587f * lin(-37.0f));
    EXPECT_FLOAT_EQ(*r.sentCoefficient(156), 0.79887f);

    // HI is still 0 from the first setting, so this is the value of the other shelf.
    const float off = *r.sentCoefficient(92);
    r.set("hi=1");
    EXPECT_NE(*r.sentCoefficient(92), off) << "HIGH SHELV picks the other shelf";
}
} // namespace
