// The channel strips and the mastering chain: an edit rewrites only its own stage's words; the OVETA recovery and
// ratio addresses, the BRISA ratio behind its label, EQ-ON, the stage switches and the words the DSP init sets.
#include "FxModelRig.h"
#include "models/filters/Biquad.h"
#include "models/filters/FilterMath.h"
#include "models/filters/ResponseEvaluation.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace
{
using zarn::test::FxModelRig;

class ChannelStripModelsTest : public ::testing::Test
{
protected:
    // The test framework builds a new fixture for each test, so nothing carries over between
    // tests. Within one test the cases share this rig.
    FxModelRig r;

    /** The words a setting sends, the model's initialisation run first so that later writes stand out. */
    std::string rangesSentBy(const char* model, const std::string& setting)
    {
        auto& unit = r.choose(model);
        // Running out the countdown sends the initialisation's words now, before the clear. Left
        // pending, they could mix with the words of the setting.
        zarn::test::FxTestRig::tickOut(unit);
        r.driver().clear();
        r.set(setting);
        return r.sentWordRanges();
    }

    /** Magnitude in dB at freq of the six sections held in program words first to first + 29. */
    float equaliserDb(int first, float freq)
    {
        // Six sections of five words each, in the order b2, b0, b1, a2, a1 that the layout
        // argument names. The order must match the program's, or the response is computed from
        // swapped coefficients.
        float sections[30];
        for (int i = 0; i < 30; ++i)
            sections[i] = r.programFloat(first + i);
        return cascadeResponseDb(freq, sections, 6, layoutB2B0B1A2A1);
    }
};

TEST_F(ChannelStripModelsTest, EachEditWritesOnlyItsStageRanges)
{
    struct Case
    {
        const char* model;
        const char* setting;
        const char* ranges;
    };
    // A range with the letter p counts program words, the same numbering programFloat() and
    // programInt() use. Gaps between ranges are words the edit must leave alone. An equaliser edit
    // sends all six sections even for one band, as in p1-30 or p14-43, 30 words each.
    const Case cases[] = {
        {"*OVETA*", "g_thr=-20", "p40-40,p48-57,p63-65"},
        {"*OVETA*", "lg=2", "p1-30"},
        {"*OVETA*", "d_cthr=-20", "p31-31,p77-78,p95-114"},
        {"*BRISA*", "g_range=20", "p50-54,p60-61"},
        {"*BRISA*", "hmg=3", "p1-30"},
        {"*BRISA*", "d_peak=1", "p81-92"},
        {"*VINTAGE*", "d_in=-20", "p40-42,p49-56"},
        {"*VINTAGE*", "1lb=4", "p1-30"},
        {"*VINTAGE*", "l_peak=50", "p66-67,p86-86"},
        {"*BUS*", "w_drv=50", "p0-12"},
        {"*BUS*", "hg=2", "p14-43"},
        {"*BUS*", "d_thr=-20", "p58-68,p77-77"},
        {"*MASTER*", "t_drv=6", "c0-101,c154-161"},
        {"*MASTER*", "sub=2", "c182-211"},
        {"*MASTER*", "e_stlvl=20", "c212-287"},
        {"*MASTER*", "l_gin=3", "p64-67,p76-83,p114-117,c288-297"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rangesSentBy(c.model, c.setting), c.ranges) << c.model << " " << c.setting;
}

TEST_F(ChannelStripModelsTest, OvetaRecoveriesAndRatioPickTheirTables)
{
    r.choose("*OVETA*");
    struct Case
    {
        const char* setting;
        int32_t ratioTable;
        int32_t recoveryTable;
    };
    // The cases build on each other, since the model is chosen once. The last one names no ratio
    // and so keeps the table of ratio 6. In these rows the ratio tables lie at multiples of 16
    // from 767102; for the recoveries, d_crec=a2 adds 36 to 767182 and d_lrec=a2 adds 72, so both
    // together give 767290.
    const Case cases[] = {
        {"d_ratio=1.5,d_crec=a1,d_lrec=a1", 767102, 767182},
        {"d_ratio=4,d_crec=a2,d_lrec=800", 767150, 767218},
        {"d_ratio=6,d_crec=100,d_lrec=a2", 767166, 767254},
        {"d_crec=a2,d_lrec=a2", 767166, 767290},
    };
    for (const auto& c : cases)
    {
        r.set(c.setting);
        EXPECT_EQ(r.programInt(77), c.ratioTable) << c.setting;
        EXPECT_EQ(r.programInt(78), c.recoveryTable) << c.setting;
    }
    // The automatic recoveries have no constant of their own and switch the program's automatic mode on.
    EXPECT_EQ(r.programFloat(111), 0.0f);
    EXPECT_EQ(r.programFloat(107), 1.0f);
    // With both recoveries at fixed times, each gets its own constant in words 111 and 112, and
    // word 107 returns to 0.
    r.set("d_crec=400,d_lrec=50");
    EXPECT_FLOAT_EQ(r.programFloat(111), 1.010101e-5f);
    EXPECT_FLOAT_EQ(r.programFloat(112), 0.000147058818f);
    EXPECT_EQ(r.programFloat(107), 0.0f);
}

TEST_F(ChannelStripModelsTest, BrisaRatioComputesWithTheValueBehindItsLabel)
{
    auto& unit = r.choose("*BRISA*");
    r.set("d_on=1");
    auto* ratio = zarn::test::FxTestRig::par(unit, "d_ratio");
    ratio->setIndex(5);
    // The index is set on the parameter directly and not through r.set(), so the queued update has
    // to finish before the words are read.
    r.rig.settle();
    EXPECT_STREQ(ratio->getText(false), "2:1");
    EXPECT_FLOAT_EQ(ratio->getValue(), 2.5f);
    // The value 2.5 gives 1 - 0.4 = 0.6; computing from the label 2:1 would give 0.5.
    EXPECT_NEAR(r.programFloat(91), 0.6f, 1e-6f) << "r = 1 - 1/2.5";
    r.set("d_on=0");
    EXPECT_EQ(r.programFloat(91), 0.0f);
}

TEST_F(ChannelStripModelsTest, EqOnOffFlattensTheSectionsAndKeepsTheirSettings)
{
    struct Case
    {
        const char* model;
        const char* gains;
        int firstWord;
    };
    // The six sections start at program word 1 in OVETA and BRISA but at word 14 in BUS, which
    // also has one mid band where the others have two.
    const Case cases[] = {
        {"*OVETA*", "lg=4,lmg=-3,hmg=3,hg=-4", 1},
        {"*BRISA*", "lg=4,lmg=-3,hmg=3,hg=-4", 1},
        {"*BUS*", "lg=4,mg=-3,hg=3", 14},
    };
    for (const auto& c : cases)
    {
        auto& unit = r.choose(c.model);
        r.set(std::string(c.gains) + ",eq_on=1,mix=100");
        float largest = 0.0f;
        for (float f : {60.0f, 400.0f, 2000.0f, 12000.0f})
            largest = std::max(largest, std::fabs(equaliserDb(c.firstWord, f)));
        // Shows that the equaliser does something while it is on. Without this, the flatness check
        // below would also pass for sections that had been flat all along.
        EXPECT_GT(largest, 1.0f) << c.model;

        r.set("eq_on=0");
        for (float f : {60.0f, 400.0f, 2000.0f, 12000.0f})
            EXPECT_NEAR(equaliserDb(c.firstWord, f), 0.0f, 0.01f) << c.model << " at " << f;
        // Switching off changes the words that are sent and not the parameters, so the gains are
        // still there when the equaliser is switched on again.
        EXPECT_FLOAT_EQ(zarn::test::FxTestRig::par(unit, "lg")->getValue(), 4.0f) << c.model;
    }

    // VINTAGE has no EQ-ON: its section switches itself and runs at full amount.
    r.choose("*VINTAGE*");
    r.set("eq1=1,1lb=6");
    EXPECT_GT(equaliserDb(1, 40.0f), 1.0f);
}

TEST_F(ChannelStripModelsTest, StageSwitchesLeaveTheirStagesNeutral)
{
    struct Case
    {
        const char* model;
        const char* setting;
        int word;
        float expected;
    };
    // Neutral depends on the word: a gain rests at 1 and an amount at 0. Where a setting appears
    // both on and off, the on row shows that the control does reach the word: 6 dB gives 10^(6/20)
    // = 1.9952623. Some words follow their controls even while the stage is off, such as word 86
    // of VINTAGE.
    const Case cases[] = {
        {"*OVETA*", "g_on=0", 65, 0.0f},
        {"*OVETA*", "g_on=1", 65, 1.7439425f},
        {"*OVETA*", "d_con=0,d_gain=6", 95, 0.0f},
        {"*OVETA*", "d_con=0,d_gain=6", 31, 1.0f},
        {"*OVETA*", "d_con=1,d_gain=6", 31, 1.9952623f},
        {"*OVETA*", "d_lon=1,d_lthr=-1", 96, 0.1f},
        {"*BRISA*", "g_on=0,g_range=40", 53, 0.0f},
        {"*BRISA*", "g_on=1,g_range=40", 53, -7.94273f},
        {"*VINTAGE*", "d_on=0", 56, -1.0f},
        {"*VINTAGE*", "d_on=0,d_in=0,d_ratio=4", 40, 16.373f},
        {"*VINTAGE*", "l_on=0,l_peak=60", 86, 5.289f},
        {"*VINTAGE*", "l_on=0,l_peak=60", 67, 0.0f},
        {"*BUS*", "w_on=0,w_mix=50", 0, 1.0f},
        {"*BUS*", "w_on=0,w_mix=50", 3, 0.0f},
        {"*BUS*", "w_on=0,w_mix=50", 12, 1.0f},
        {"*BUS*", "w_on=1,w_mix=50", 12, 0.5f},
        {"*BUS*", "d_on=0,d_gain=6", 77, 1.0f},
        {"*BUS*", "d_on=1,d_gain=6", 77, 1.9952623f},
    };
    for (const auto& c : cases)
    {
        r.choose(c.model);
        r.set(c.setting);
        // The tolerance is relative, with a small absolute part so that an expected 0 still leaves
        // room for rounding.
        EXPECT_NEAR(r.programFloat(c.word), c.expected, std::fabs(c.expected) * 1e-5f + 1e-7f)
            << c.model << " " << c.setting << " word " << c.word;
    }
}

TEST_F(ChannelStripModelsTest, InitialisationSetsTheKnownImageWords)
{
    const auto init = [this](const char* model)
    {
        auto& unit = r.choose(model);
        // Clearing after the choice and then calling the row's dspInit directly leaves that
        // function's own writes as the only ones recorded.
        r.driver().clear();
        unit.currentRow().dspInit(unit, unit.programShadow(), unit.coefficientShadow(), unit.pairShadow());
        return r.sentWordRanges();
    };
    EXPECT_EQ(init("*OVETA*"), "p0-114");
    // The image starts on the ratio table that 1.5 selects and on the recovery table of d_crec=a2
    // with a fixed d_lrec.
    EXPECT_EQ(r.programInt(77), 767102);
    EXPECT_EQ(r.programInt(78), 767218);

    EXPECT_EQ(init("*BUS*"), "p0-78");
    EXPECT_FLOAT_EQ(r.programFloat(8), 1.8408197f);
    EXPECT_FLOAT_EQ(r.programFloat(11), -0.50766166f);

    EXPECT_EQ(init("*VINTAGE*"), "p0-87");
    // Of the five models here, MASTER is the one whose initialisation goes beyond the program
    // words.
    EXPECT_EQ(init("*MASTER*"), "p0-119,c0-297,m0-297");
    EXPECT_EQ(r.programInt(2), 3);
    EXPECT_EQ(r.programInt(12), 9);

    // BRISA's detector mode word follows D-PEAK in the image; the stage sends only its own words.
    EXPECT_EQ(init("*BRISA*"), "p0-127");
    EXPECT_EQ(r.programInt(73), 12);
    r.driver().clear();
    r.set("d_peak=1");
    // programInt() reads the image, so it sees word 73 change from 12 to 26, while the recorded
    // ranges show that the word was not sent.
    EXPECT_EQ(r.programInt(73), 26);
    EXPECT_EQ(r.sentWordRanges(), "p81-92");
}
} // namespace
