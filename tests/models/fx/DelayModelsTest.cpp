// Tests of the delay models: re-typing and presets, the tap addresses at the lines' limits, the many-tap gains,
// pans and tap count, and the program-40 delay words.
#include "models/fx/DelayModels.h"

#include "FxModelRig.h"
#include "ncl/Cstr.h"

#include <cmath>
#include <gtest/gtest.h>

namespace
{
using zarn::test::FxModelRig;

// These rows exist in the full table only, since the reduced one leaves out rows 2 to 27.
constexpr int rowStereoDelay = 19;
constexpr int rowManytap = 20;
constexpr int rowTape = 21;
constexpr int rowTinpot = 22;
constexpr int rowBbd = 23;

TEST(DelayModelsTest, EachModelRetypesItsControlsAndRunsItsPreset)
{
    const struct
    {
        int row;
        int count;
        const char* dump;
    } cases[] = {
        {rowStereoDelay, 10, "time=333,mode=ST,fact=1,pat=1\\:1,offs=0,feed=35,flc=101,fhc=8k0,lc=101,hc=9k6"},
        {rowManytap, 10, "time=300,rep=4,slp=-3.0,fact=1,pdel=0,mode=MOVE,wid=70,diff=0,lc=20,hc=20k0"},
        {rowTape, 4, "time=300,sust=20,drv=0,wf=0"},
        {rowTinpot, 4, "time=6.50,sust=4.0,wb=0.0,tone=5.0"},
        {rowBbd, 2, "dly=65.0,fb=30"},
    };
    for (const auto& c : cases)
    {
        FxModelRig rig(c.row);
        // The model's controls fill the first places without a gap, so exactly the first count
        // parameters are visible and the rest stay hidden.
        for (int i = 0; i < 40; ++i)
            EXPECT_EQ(rig.unit().param(i)->isVisible(), i < c.count) << c.row << " param " << i;
        Cstr<1024> out;
        rig.unit().dumpText(out, false);
        // A search and not a comparison, because the dump begins with the model and the FX mix.
        EXPECT_NE(std::string(out.getText()).find(c.dump), std::string::npos) << out.getText();
    }
}

TEST(DelayModelsTest, StereoDelayTapsReachTheLineEndAndTheLongestDelay)
{
    FxModelRig rig(rowStereoDelay);
    // A quarter of a millisecond is 12 samples: shorter than the 16-sample minimum, so the taps read the line end.
    rig.set("time=1,fact=1/4,offs=-50");
    // A tap's address is the line end minus the delay plus 16. For 12 samples that would lie 4
    // words past the end, so the address is held at the end itself.
    EXPECT_EQ(rig.pairWord(0), 480000);
    EXPECT_EQ(rig.pairWord(2), 480000);
    // The offset adds to the quarter millisecond: 50.25 ms x 48 = 2412 samples.
    EXPECT_EQ(rig.pairWord(3), 960000 - 2412 + 16) << "the right offset tap is 50.25 ms";

    // 3000 ms x 2 x 3/2 = 9000 ms on the right, inside the 480000-word line at 48 kHz.
    rig.set("time=3000,fact=2,pat=1:3/2,offs=0");
    // The left tap has no pattern factor: 3000 ms x 2 = 6000 ms, or 288000 samples. The right
    // tap's 432000 samples still fit the line.
    EXPECT_EQ(rig.pairWord(0), 480000 - 288000 + 16);
    EXPECT_EQ(rig.pairWord(1), 960000 - 432000 + 16);
}

TEST(DelayModelsTest, StereoDelayFeedbackByMode)
{
    FxModelRig rig(rowStereoDelay);
    const struct
    {
        const char* text;
        float words[4];
    } cases[] = {
        {"mode=st,pat=1/2:1,feed=50", {0.25f, 0.125f, 0.0f, 0.0f}},
        {"mode=st,pat=1:3/2,feed=50", {0.25f, 0.25f / 1.5f, 0.0f, 0.0f}},
        {"mode=x,feed=60", {0.0f, 0.0f, 0.36f, 0.36f}},
        {"mode=m,feed=100", {0.5f, 0.5f, 0.5f, 0.5f}},
    };
    for (const auto& c : cases)
    {
        rig.set(c.text);
        for (int i = 0; i < 4; ++i)
            EXPECT_FLOAT_EQ(rig.coefficient(10 + i), c.words[i]) << c.text << " word " << 10 + i;
    }
}

TEST(DelayModelsTest, ManytapSlopeSetsTheLoudestTapAndSilencesTheFarOnes)
{
    FxModelRig rig(rowManytap);
    rig.set("slp=0,rep=16,time=100,mode=move");
    // Each tap has a left and a right gain in words 2i and 2i + 1. Their sum is the tap's level
    // whatever its pan, which is why the tests add them.
    for (int i = 0; i < 15; ++i)
        EXPECT_FLOAT_EQ(rig.coefficient(2 * i) + rig.coefficient(2 * i + 1), 1.0f) << "tap " << i;
    EXPECT_FLOAT_EQ(rig.coefficient(0), 1.0f) << "MOVE starts hard left";
    EXPECT_EQ(rig.coefficientWord(30), 0u) << "REPEATS 16 still sounds 15 taps";

    rig.set("slp=-24");
    // Four steps of -24 dB put the fifth tap at -96 dB, and 0.115129255 is ln(10)/20, which turns
    // dB into a natural exponent. The next tap would be at -120 dB, and from there on the words
    // are exactly zero.
    const float fifth = rig.coefficient(8) + rig.coefficient(9);
    EXPECT_NEAR(fifth, std::exp(-96.0 * 0.115129255), 1e-10) << "the fifth tap is at -96 dB";
    for (int word = 10; word < 32; ++word)
        EXPECT_EQ(rig.coefficientWord(word), 0u) << word;

    // The level is set relative to the loudest tap, so a rising slope does not go above 1: the
    // third tap stays at 1 and the first falls two steps of 6 dB below it.
    rig.set("slp=6,rep=3");
    EXPECT_FLOAT_EQ(rig.coefficient(4) + rig.coefficient(5), 1.0f) << "a rising slope makes the last tap loudest";
    EXPECT_NEAR(rig.coefficient(0) + rig.coefficient(1), std::exp(-12.0 * 0.115129255), 1e-6);
}

TEST(DelayModelsTest, ManytapPansByMode)
{
    FxModelRig rig(rowManytap);
    const struct
    {
        const char* text;
        float pans[5];
    } cases[] = {
        {"mode=move", {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f}},
        {"mode=jump", {-1.0f, 1.0f, -1.0f, 1.0f, -1.0f}},
        {"mode=focus", {-1.0f, 1.0f, -0.5f, 0.5f, 0.0f}},
        {"mode=spread", {0.0f, -0.5f, 0.5f, -1.0f, 1.0f}},
    };
    for (const auto& c : cases)
    {
        rig.set(std::string("slp=0,rep=5,") + c.text);
        // Right minus left gives the pan, from -1 for hard left to 1 for hard right. This holds
        // because slope 0 keeps every sounding tap at a level of 1.
        for (int i = 0; i < 5; ++i)
            EXPECT_FLOAT_EQ(rig.coefficient(2 * i + 1) - rig.coefficient(2 * i), c.pans[i]) << c.text << " tap " << i;
    }
    // One tap sits in the middle whatever the mode.
    rig.set("rep=1,mode=jump");
    EXPECT_FLOAT_EQ(rig.coefficient(0), 0.5f);
    EXPECT_FLOAT_EQ(rig.coefficient(1), 0.5f);
}

TEST(DelayModelsTest, ManytapTapCountIsLimitedByTheLine)
{
    FxModelRig rig(rowManytap);
    // 2000 ms x 2 after 500 ms: the line holds 9583.33 ms at 48 kHz, so two taps at most.
    for (int repeats : {3, 9, 16})
        EXPECT_EQ(ae::fxmodels::manytapDelay::tapCount(repeats, 4000.0f, 500.0f), 2) << repeats;
    EXPECT_EQ(ae::fxmodels::manytapDelay::tapCount(16, 10.0f, 0.0f), 15);
    EXPECT_EQ(ae::fxmodels::manytapDelay::tapCount(1, 10.0f, 0.0f), 1);

    rig.set("time=2000,fact=2,pdel=500,rep=9,slp=0");
    EXPECT_FLOAT_EQ(rig.coefficient(2) + rig.coefficient(3), 1.0f);
    // The third tap is beyond the line, so its gains are zero even though REPEATS asks for nine.
    EXPECT_EQ(rig.coefficient(4) + rig.coefficient(5), 0.0f);
    // All 16 tap addresses follow the structure, the first at 4.5 s.
    EXPECT_EQ(rig.pairWord(0), 460000 - 216000 + 16);
    EXPECT_EQ(rig.pairWord(1), 920000 - 216000 + 16);
}

TEST(DelayModelsTest, ManytapSendsItsTapAddressesOnlyForAStructureChange)
{
    FxModelRig rig(rowManytap);
    rig.driver().clear();
    rig.set("slp=-6,wid=20,lc=50");
    // Slope, width and filter change gains and coefficients only. Rewriting the addresses for them
    // would move taps that have not changed.
    EXPECT_EQ(rig.pairWrites(), 0);
    rig.set("pdel=10");
    EXPECT_EQ(rig.pairWrites(), 2) << "first and second members of pairs 0 to 15";
}

TEST(DelayModelsTest, BucketBrigadeDelayRunsFromItsShortestToItsLongestTime)
{
    FxModelRig rig(rowBbd);
    rig.set("dly=0,fb=100");
    EXPECT_FLOAT_EQ(ae::fxmodels::bbdDelay::delayMs(0.0f), 17.9f);
    // 17.9 ms x 48 = 859.2 samples, and times 16384 that is 14077132.8, of which the whole part is
    // kept.
    EXPECT_EQ(rig.program(92), 14077132u) << "17.9 ms with 14 fraction bits at 48 kHz";
    EXPECT_EQ(rig.program(93), 14077132u);
    EXPECT_FLOAT_EQ(rig.coefficient(24), 1.3f);
    rig.set("dly=100");
    EXPECT_EQ(rig.program(92), 232862520u) << "296.1 ms";
    // The control is not linear in time: half-way between 17.9 and 296.1 ms would be 157 ms, but
    // position 50 already gives 211.36 ms.
    EXPECT_FLOAT_EQ(ae::fxmodels::bbdDelay::delayMs(50.0f), 211.36f);
}

TEST(DelayModelsTest, TapeAndTinpotWords)
{
    FxModelRig tape(rowTape);
    tape.set("time=650,sust=100,drv=50,wf=0");
    // Like the bucket-brigade words, this one has 14 fraction bits, but here it is rounded to
    // nearest by the added 0.5: 650 ms are 31200 samples, times 16384.
    EXPECT_EQ(tape.program(106), (uint32_t) (48000.0 * 0.65 * 16384.0 + 0.5));
    EXPECT_FLOAT_EQ(tape.coefficient(24), 0.74f);
    EXPECT_FLOAT_EQ(tape.coefficient(10), 1.0f);
    EXPECT_FLOAT_EQ(tape.coefficient(13), 0.6f);
    EXPECT_EQ(tape.program(104), 0u);

    FxModelRig tinpot(rowTinpot);
    // At TIME 10 the loop runs five times faster than at 0.
    tinpot.set("time=0");
    // The word at TIME 0 is kept as the reference, because the test fixes the ratio between the
    // two ends and not their absolute values.
    const uint32_t slow = tinpot.program(92);
    tinpot.set("time=10");
    EXPECT_NEAR((double) tinpot.program(92) / slow, 5.0, 1e-6);
    tinpot.set("tone=0");
    // At TONE 0 this is about 0.50016. Word 160 holds it directly, and word 154 is derived from
    // it: (0.50016 + 0.82645) x 1.2, or about 1.5919.
    const float v = 1.0f - 0.49984074f;
    EXPECT_FLOAT_EQ(tinpot.coefficient(160), v);
    EXPECT_FLOAT_EQ(tinpot.coefficient(154), (v + 0.8264457f) * 1.2f);
}
} // namespace
