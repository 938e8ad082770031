// Tests of the RVX3 REVERB: the room-preset load and who may trigger it, the default preset, the early
// reflections and the reverb section's words at their limits, when the taps go out, and the generated data.
#include "models/fx/Rvx3Reverb.h"

#include "FxModelRig.h"
#include "models/fx/Rvx3Data.h"

#include <cmath>
#include <gtest/gtest.h>

namespace
{
using zarn::test::FxModelRig;

constexpr int rowRvx3 = 26;
/** A change sink's source number: a write from the console. */
constexpr int consoleSource = 1;

// Each test builds its own rig, so settings and sent words do not carry over from one test to
// another.
struct Rvx3Rig : FxModelRig
{
    Rvx3Rig() : FxModelRig(rowRvx3) {}
    float value(const char* key) const { return param(key).getValue(); }
    std::string text(const char* key) const { return param(key).getText(false); }
};

TEST(Rvx3ReverbTest, DefaultPresetSelectsMediumVocalHallWithoutLoadingIt)
{
    Rvx3Rig rig;
    EXPECT_STREQ(rig.unit().keyParameter(0)->getName(), "dcy");
    EXPECT_STREQ(rig.unit().keyParameter(1)->getName(), "hdcy");
    // Index 31 is the last control on show and 32 the first past the end, so adding or removing a
    // control must move both checks.
    EXPECT_FALSE(rig.unit().param(31)->getFlags() & ncl::flagHidden);
    EXPECT_FALSE(rig.unit().param(32)->isVisible());
    EXPECT_EQ(rig.text("preset"), "Medium Vocal Hall");
    EXPECT_EQ(rig.param("load").getIndex(), 0);
    // Loading this same preset gives 1.9, as the next test shows, so 2.88 proves that the default
    // selection alone copies nothing.
    EXPECT_NEAR(rig.value("dcy"), 2.88f, 0.01f);
    EXPECT_FLOAT_EQ(rig.value("lsdmp"), 0.0f);
    EXPECT_FLOAT_EQ(rig.param("lsdmp").getMinimum(), 0.0f) << "LO DAMP runs from 0 down to -18";
}

TEST(Rvx3ReverbTest, LoadCopiesTheRoomPresetAndReturnsLoadToZero)
{
    Rvx3Rig rig;
    // Moves four controls away from what the preset holds (SMOOTH, CHURCH, -30 and 40), so the
    // checks below pass only if the load really overwrites them.
    rig.set("rvtype=fast,ertype=gas,mrate=50,ercol=0");
    rig.set("load=1");
    EXPECT_EQ(rig.param("load").getIndex(), 0);

    // A tolerance of 0 marks controls that must land exactly. The frequency controls get up to
    // about one percent, since their expected values are rounded.
    const struct
    {
        const char* key;
        float value;
        float tolerance;
    } values[] = {
        {"dcy", 1.9f, 0.01f}, {"diff", 6, 0},      {"rvbal", 0, 0},      {"rvlvl", -6, 0.01f}, {"ldcy", 1, 1e-6f},
        {"lmdcy", 1, 1e-6f},  {"hmdcy", 1, 1e-6f}, {"hdcy", 1, 1e-6f},   {"hsoft", -50, 0},    {"lxo", 91.7f, 1},
        {"mxo", 772, 8},      {"hxo", 3758, 38},   {"lshv", 177.8f, 1},  {"lsdmp", 0, 0},      {"hcut", 6494, 30},
        {"mrate", -30, 0},    {"mwid", 156, 0},    {"rvpdly", 0, 0},     {"erpdly", 11, 0},    {"erbal", 0, 0},
        {"erlc", 20, 1e-3f},  {"ercol", 40, 0},    {"erlvl", -6, 0.01f},
    };
    for (const auto& v : values)
        EXPECT_NEAR(rig.value(v.key), v.value, v.tolerance) << v.key;
    const struct
    {
        const char* key;
        const char* item;
    } items[] = {{"rvtype", "SMOOTH"}, {"rvwid", "X-WIDE"}, {"mtype", "C"},
                 {"ertype", "CHURCH"}, {"ersize", "LRG"},   {"erpos", "NEAR"}};
    for (const auto& i : items)
        EXPECT_EQ(rig.text(i.key), i.item) << i.key;
}

TEST(Rvx3ReverbTest, LoadZeroLoadsNothing)
{
    Rvx3Rig rig;
    rig.set("load=1");
    // DCY 5 is a marker. The preset would put 1.9 back, so a 5 that survives the write of 0 shows
    // that only a nonzero LOAD copies.
    rig.set("dcy=5");
    rig.set("load=0");
    EXPECT_NEAR(rig.value("dcy"), 5.0f, 0.02f);
}

TEST(Rvx3ReverbTest, LoadFromTheConsoleIsNeitherAppliedNorEchoed)
{
    Rvx3Rig rig;
    // Writing through setIndex lets the test name the console as the source. LOAD staying at 1
    // shows there is no echo, and DCY staying at 2.88 instead of 1.9 shows that nothing was
    // applied.
    rig.param("load").setIndex(1, ncl::noForce, consoleSource);
    rig.settle();
    EXPECT_EQ(rig.param("load").getIndex(), 1) << "the console resets its own LOAD";
    EXPECT_NEAR(rig.value("dcy"), 2.88f, 0.01f);

    // Once the console has set LOAD back, the editor's own LOAD works again.
    rig.param("load").setIndex(0, ncl::noForce, consoleSource);
    rig.set("load=1");
    EXPECT_EQ(rig.param("load").getIndex(), 0);
    EXPECT_NEAR(rig.value("dcy"), 1.9f, 0.01f);
}

TEST(Rvx3ReverbTest, ReverbPreDelayAndDiffusion)
{
    Rvx3Rig rig;
    rig.set("rvpdly=0");
    EXPECT_EQ(rig.program(130), 99998u) << "the 16-sample floor gives 100000, held at 99998";
    EXPECT_EQ(rig.program(131), 99998u);
    // 100 ms at 48 kHz is 4800 samples, so the word is 100000 - 4800 + 16 = 95216. With 0 ms the
    // floor of 16 cancels the added 16, which is where the 100000 above comes from.
    rig.set("rvpdly=100");
    EXPECT_EQ(rig.program(130), (uint32_t) (100000 - 4800 + 16));

    // The base is 0.47 below a decay of 12 and 0.58 from 12 on. Diffusion 10 multiplies it by 1.2
    // and -50 divides it by 3, while 0.7 is the cap: growing at the same rate, 25 would give 0.47
    // * 1.5 = 0.705.
    const struct
    {
        double decay;
        double diffuse;
        double h;
    } cases[] = {{11.9, 0, 0.47},    {12, 0, 0.58},       {2, 25, 0.7},       {15, 50, 0.7},
                 {2, -50, 0.47 / 3}, {15, -50, 0.58 / 3}, {2, 10, 0.47 * 1.2}};
    for (const auto& c : cases)
        EXPECT_NEAR(ae::fxmodels::rvx3::diffusionCoefficient(c.decay, c.diffuse), c.h, 1e-9)
            << c.decay << " " << c.diffuse;

    // Diffusion 0 and a decay below 12 leave the plain 0.47, so word 230 isolates the gain
    // record's entry.
    rig.set("diff=0,dcy=2");
    // SMOOTH X-WIDE uses gain record 0.
    EXPECT_FLOAT_EQ(rig.programFloat(230), (float) (ae::fxmodels::rvx3::gainRecords[0][28] * 0.47));
}

TEST(Rvx3ReverbTest, ColourFactorAndCorners)
{
    // 12 doubles and -12 halves, but the next step up jumps from 2 to 3.018. The two sides are not
    // reciprocal at the ends either: 3.667 against 0.180.
    const struct
    {
        double colour;
        double factor;
    } cases[] = {{0, 1.0}, {12, 2.0}, {13, 3.018}, {40, 3.667}, {-12, 0.5}, {-40, 0.180}};
    for (const auto& c : cases)
        EXPECT_NEAR(ae::fxmodels::rvx3::colourFactor(c.colour), c.factor, 1e-3) << c.colour;

    // ER COL 40 lifts every corner by 3^1.12; the patterns keep them all below Nyquist at 44.1 kHz.
    for (const auto& pattern : ae::fxmodels::rvx3::erPatterns)
        for (const auto& section : pattern.colour)
            EXPECT_LT(section.freq * std::pow(3.0, 1.12), 22050.0);
}

TEST(Rvx3ReverbTest, ModRateScalesEveryOscillator)
{
    Rvx3Rig rig;
    rig.set("mrate=0");
    uint32_t base[14];
    // The fourteen oscillators lie as seven left and right pairs, eight words apart: i = 0 and 1
    // read words 56 and 57, i = 2 reads 64 and i = 13 reads 105.
    for (int i = 0; i < 14; ++i)
        base[i] = rig.program(56 + (i % 2) + 8 * (i / 2));
    const struct
    {
        const char* text;
        double factor;
    } cases[] = {{"mrate=100", 4.0}, {"mrate=-100", 0.25}};
    for (const auto& c : cases)
    {
        rig.set(c.text);
        // The base is a whole number, so its rounding error of up to one count grows by the
        // factor, and the scaled word adds up to one count of its own.
        for (int i = 0; i < 14; ++i)
            EXPECT_NEAR((double) rig.program(56 + (i % 2) + 8 * (i / 2)), base[i] * c.factor, c.factor + 1.0)
                << c.text << " oscillator " << i;
    }
    // Left and right oscillators share a period: the right one links back to the left.
    EXPECT_EQ((int32_t) rig.program(58 + 1), -1);
    EXPECT_EQ(rig.program(58), 0u);
}

TEST(Rvx3ReverbTest, PhaseWordsPastTwoToTheThirtyFirstWrapAsTheDspReadsThem)
{
    // A phase of 360 degrees is one LSB-step past the top of a signed word; stored as its low 32 bits it sits next
    // to the word of 0 degrees, as a wrapping phase should.
    Rvx3Rig rig;
    const auto& record = ae::fxmodels::rvx3::modulations[ae::fxmodels::rvx3::modulationSetOther][2];
    // Pins the table entry, so that changed data stops the test here instead of leaving the wrap
    // untested.
    ASSERT_EQ(record.phases[12], 360);
    // 360 * 0.0055555556 - 1 is slightly above 1, so the product is about 2147483681.4, some 34
    // counts past the largest signed word.
    const double exact = (360 * 0.0055555556 - 1.0) * 2147483647.0;
    ASSERT_GT(exact, 2147483647.0);
    // The cast goes through 64 bits because converting a double this large straight to a signed
    // 32-bit integer is undefined. Keeping the low 32 bits gives 0x80000021, just 32 above the
    // 0x80000001 of 0 degrees.
    EXPECT_EQ(rig.program(60 + 48), (uint32_t) (int64_t) exact);
    EXPECT_EQ(rig.program(60 + 48), 0x80000021u);
}

TEST(Rvx3ReverbTest, TapsGoOutOnlyWithAStructureChange)
{
    Rvx3Rig rig;
    const struct
    {
        const char* text;
        int pairWrites;
    } cases[] = {{"dcy=4,ercol=10,erlvl=-10,mrate=20", 0}, {"rvpdly=30", 2}, {"erpdly=30", 2}, {"ertype=gas", 2}};
    for (const auto& c : cases)
    {
        // Cleared for each case, so that only its own writes are counted. The settings of earlier
        // cases stay in force.
        rig.driver().clear();
        rig.set(c.text);
        EXPECT_EQ(rig.pairWrites(), c.pairWrites) << c.text;
    }
}

TEST(Rvx3ReverbTest, EarlyTapsFollowTheirPatternAndTheRate)
{
    Rvx3Rig rig;
    rig.set("erpdly=0,ertype=royal,ersize=med");
    const auto& pattern = ae::fxmodels::rvx3::erPatterns[0];
    EXPECT_EQ(ae::fxmodels::rvx3::patternIndex(0, 1, 0), 0);
    for (int t = 0; t < ae::fxmodels::rvx3::patternTaps; ++t)
        EXPECT_EQ(rig.pairWord(t), 100000 - pattern.taps[t].delay) << t;

    rig.driver().setClock(44100.0f, 0);
    // A change of ERPDLY sends the taps, so going to 1 and back recomputes them at the new clock
    // and ends on the same pre-delay.
    rig.set("erpdly=1");
    rig.set("erpdly=0");
    // 0.91875 is 44100 / 48000, and adding 0.5 before the cast rounds to the nearest sample.
    EXPECT_EQ(rig.pairWord(55), 100000 - (int) (pattern.taps[55].delay * 0.91875f + 0.5));
}

TEST(Rvx3ReverbTest, PatternChoiceByTypeSizeAndPosition)
{
    // The out-of-range 99/9/9 must land on the pattern of 23/2/1, the last of each list. Pattern
    // numbers do not rise with the type: 22 gives 58 here, 23 gives 55.
    const struct
    {
        int type;
        int size;
        int position;
        int pattern;
    } cases[] = {{0, 0, 1, 20},  {2, 2, 0, 8},   {10, 1, 1, 13}, {11, 0, 0, 43}, {11, 0, 1, 44},
                 {23, 2, 1, 55}, {22, 1, 0, 58}, {99, 9, 9, 55}, {14, 1, 1, 24}};
    for (const auto& c : cases)
        EXPECT_EQ(ae::fxmodels::rvx3::patternIndex(c.type, c.size, c.position), c.pattern)
            << c.type << "/" << c.size << "/" << c.position;
}

TEST(Rvx3ReverbTest, InitImagesAreTheDefaultSound)
{
    // The generator derives the images from the default preset with its own reading of the formulas. The unit's
    // ordinary updates after the model change (no init: the shadows start cleared) must land on the same words.
    Rvx3Rig rig;
    for (int i = 0; i < ae::fxmodels::rvx3::pairImageWords; ++i)
        EXPECT_EQ(rig.pairWord(i), ae::fxmodels::rvx3::pairImage[i]) << "pair word " << i;

    // The updates do not write these words, only the init does, so comparing them before
    // initialise() would fail.
    auto imageOnly = [](int i) { return (i >= 112 && i < 130) || i >= 236; };
    // These words hold integers and must match bit for bit. The rest are floats, where two ways of
    // computing a formula may differ in the last digits.
    auto integerWord = [](int i) { return (i >= 56 && i < 112) || i == 130 || i == 131; };
    for (int i = 0; i < ae::fxmodels::rvx3::programImageWords; ++i)
    {
        if (imageOnly(i))
            continue;
        if (integerWord(i))
            EXPECT_EQ(rig.program(i), ae::fxmodels::rvx3::programImage[i]) << "program word " << i;
        else
            EXPECT_NEAR(rig.programFloat(i), wordFloat(ae::fxmodels::rvx3::programImage[i]),
                        1e-6 + 1e-5 * std::fabs(rig.programFloat(i)))
                << "program word " << i;
    }
    for (int i = 0; i < ae::fxmodels::rvx3::coefficientImageWords; ++i)
        EXPECT_NEAR(rig.coefficient(i), wordFloat(ae::fxmodels::rvx3::coefficientImage[i]),
                    1e-6 + 1e-5 * std::fabs(rig.coefficient(i)))
            << "coefficient word " << i;

    // The init loads the images, the update that follows leaves the default sound as it was.
    rig.initialise();
    // Word 236 is one of the image-only words, so 432 can only have come from the init.
    EXPECT_EQ(rig.program(236), 432u);
    EXPECT_EQ(rig.pairWord(89), ae::fxmodels::rvx3::pairImage[89]);
}

TEST(Rvx3ReverbTest, EveryRoomPresetLoadsWithinItsControls)
{
    for (int i = 0; i < ae::fxmodels::rvx3::presetCount; ++i)
    {
        const int32_t* p = ae::fxmodels::rvx3::presets[i];
        // Field 2 counts in steps of 0.01 up to 90 and of 0.1 above, and both branches meet at
        // 1.0. So 99 means 1.9, and 280 is the largest value that stays within 20.
        const double decay = p[2] <= 90 ? p[2] * 0.01 + 0.1 : (p[2] - 90) * 0.1 + 1.0;
        EXPECT_TRUE(p[0] >= 0 && p[0] <= 5 && p[1] >= 0 && p[1] <= 3 && p[16] >= 0 && p[16] <= 5) << i;
        EXPECT_TRUE(p[21] >= 0 && p[21] <= 23 && p[22] >= 0 && p[22] <= 2 && p[23] >= 0 && p[23] <= 1) << i;
        EXPECT_TRUE(decay >= 0.1 && decay <= 20.0) << i;
        for (int f = 4; f <= 7; ++f)
            EXPECT_TRUE(p[f] >= 0 && p[f] <= 240) << i << " field " << f;
        EXPECT_TRUE(p[9] >= 0 && p[9] <= 112 && p[10] >= 0 && p[10] <= 80 && p[12] >= 0 && p[12] <= 80) << i;
        EXPECT_TRUE(p[11] >= -24 && p[11] <= 104 && p[14] >= 0 && p[14] <= 240 && p[13] >= 0 && p[13] <= 36) << i;
        EXPECT_TRUE(p[19] >= 0 && p[19] <= 200 && p[28] >= 0 && p[28] <= 100 && p[25] >= 0 && p[25] <= 12) << i;
        EXPECT_TRUE(p[24] >= 0 && p[24] <= 80 && p[3] >= 0 && p[3] <= 100 && p[8] >= 0 && p[8] <= 100) << i;
        EXPECT_EQ(p[29], 0) << i;
    }
}
} // namespace
