// Tests of the branded equaliser models on the equaliser node: defaults and band reset, band listen, the sections of
// each place, and VANTA EQ4's parallel paths.
#include "EqTestRig.h"
#include "models/filters/Biquad.h"
#include "models/filters/FilterMath.h"
#include "ncl/Cstr.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace
{
using zarn::test::EqTestRig;

constexpr int rowBrisa = 1;
constexpr int rowO88 = 2;
constexpr int rowG110 = 4;
constexpr int rowVanta4 = 6;
constexpr int rowTavi = 6; // of the bus table

// Gives the node's settings as text. The result is copied into a string, since the buffer ends
// with the function.
std::string dump(ncl::Cnode& node)
{
    Cstr<2048> out;
    node.dumpText(out, false);
    return out.getText();
}

// Each test gets its own rig, reset before the test body runs, so settings do not carry over from
// one test to the next.
class BrandedEqTest : public ::testing::Test
{
protected:
    BrandedEqTest() { rig.resetAll(); }

    // Settling after the choice lets the new model's bands take effect before a test addresses
    // them by key.
    void choose(ae::Cequalizer& eq, int row)
    {
        eq.modelParam()->setIndex(row);
        rig.settle();
    }

    EqTestRig rig;
};

TEST_F(BrandedEqTest, AResetOfAnyBandResetsTheWholeModel)
{
    choose(rig.channel, rowBrisa);
    const std::string preset = dump(rig.channel);
    EXPECT_NE(preset.find("lf=2.0,lg=0.0,lmf=6.0,lmf3=1,lmq=5.0,lmg=0.0,hmf=3.0,hmf3=0,hmq=5.0,hmg=0.0,hf=8.0,hg=0.0"),
              std::string::npos)
        << preset;

    rig.channel.execText("lf=7,lg=3,lmf=1,lmf3=0,lmq=2,lmg=-4,hmf=9,hmf3=1,hmq=8,hmg=2.5,hf=1,hg=-1,mix=60");
    // Only band 2 is named, yet parameters of all the bands were moved above, so a reset limited
    // to that band would leave differences in the dump.
    rig.channel.resetBand(2);
    rig.settle();
    // Every one of the twelve parameters is back; MIX is the node's and stays.
    std::string reset = dump(rig.channel);
    // Putting the mix text back to its preset form lets the whole dump be compared. The key must
    // be present, since replacing at a position that was not found throws.
    EXPECT_EQ(reset.replace(reset.find("mix=60"), 6, "mix=100"), preset);

    choose(rig.bus, rowTavi);
    // The reset names band 0, and both the 31 Hz band and the overall gain must return to zero.
    rig.bus.execText("g=3,31=5,16k=-6");
    rig.bus.resetBand(0);
    EXPECT_FLOAT_EQ(EqTestRig::par(rig.bus, "31").getValue(), 0.0f);
    EXPECT_FLOAT_EQ(EqTestRig::par(rig.bus, "g").getValue(), 0.0f);

    choose(rig.channel, rowVanta4);
    EXPECT_STREQ(EqTestRig::par(rig.channel, "airm").getText(false), "40k");
    EXPECT_EQ(EqTestRig::par(rig.channel, "again").getIndex(), 1);
    rig.settle();
}

TEST_F(BrandedEqTest, BandListenIsTheWholeSignalAtMinusSixDecibels)
{
    // A node together with the memory its listen sections are written to, which lies in a
    // different structure for each place.
    struct Place
    {
        ae::Cequalizer* eq;
        float* listen;
    };
    const Place places[] = {
        {&rig.channel, rig.channelBlock().bandSoloSections},
        {&rig.aux, rig.busSide->aux[EqTestRig::auxIndex].listen},
        {&rig.bus, rig.busSide->busSide[EqTestRig::busIndex].listen},
    };
    for (const auto& p : places)
    {
        choose(*p.eq, rowO88);
        for (int band : {1, 3, 6})
        {
            for (int i = 0; i < 15; ++i)
                p.listen[i] = 0.5f;
            p.eq->soloBandParam()->setValue((float) band);
            p.eq->soloParam()->setIndex(1);
            rig.settle();
            p.eq->pushBandSolo();
            // The first section must be a plain gain: b0 is about 0.5012 and the rest are zero.
            // That is close to the fill value of 0.5, but far enough apart for the float
            // comparison to tell them.
            const Biquad s0 = biquadLoad(p.listen, layoutB2B0B1A2A1);
            EXPECT_FLOAT_EQ(s0.b0, lin(-6.0f)) << "band " << band;
            EXPECT_EQ(s0.b1, 0.0f);
            EXPECT_EQ(s0.b2, 0.0f);
            EXPECT_EQ(s0.a1, 0.0f);
            EXPECT_EQ(s0.a2, 0.0f);
            // The other two listen sections are left as they are.
            for (int i = 5; i < 15; ++i)
                EXPECT_EQ(p.listen[i], 0.5f) << "band " << band << ", float " << i;
            // Listening is switched off and settled before the next round refills the memory, so
            // each band starts from the same state.
            p.eq->soloParam()->setIndex(0);
            rig.settle();
        }
    }
}

TEST_F(BrandedEqTest, G110ComputesTheSectionsOfItsPlace)
{
    for (ae::Cequalizer* eq : {&rig.aux, &rig.bus})
    {
        choose(*eq, rowG110);
        eq->execText("lmg=4,hmg=-3,lg=2,hg=3,g=-2");
        rig.settle();
        const float* s = eq->coefficientArea();
        // G110 fills five sections. The aux has six and the bus ten, so one and five are left
        // over, and these must pass the signal unchanged or they would colour the sound.
        for (int k = 5; k < eq->sectionCount(); ++k)
        {
            const Biquad q = biquadLoad(s + 5 * k, layoutB2B0B1A2A1);
            EXPECT_EQ(q.b0, 1.0f) << "section " << k;
            EXPECT_EQ(q.b1 + q.b2 + q.a1 + q.a2, 0.0f) << "section " << k;
        }
        for (int k = 0; k < 5; ++k)
            EXPECT_NE(biquadLoad(s + 5 * k, layoutB2B0B1A2A1).a1, 0.0f) << "section " << k;
    }
    EXPECT_EQ(rig.aux.sectionCount(), 6);
    EXPECT_EQ(rig.bus.sectionCount(), 10);
}

TEST_F(BrandedEqTest, Vanta4ParallelPathsSumFlatAtMixZero)
{
    choose(rig.channel, rowVanta4);
    // Every path gets a clearly non-zero setting, so a flat curve at mix zero cannot come from
    // flat controls.
    rig.channel.execText("sub=4,40=-3,160=2,650=-5,2k5=5,air=8");
    rig.channel.mixParam()->setValue(0.0f);
    rig.settle();
    // Every seventh point gives 72 checks spread over the whole graph.
    for (int k = 0; k < 500; k += 7)
        EXPECT_NEAR(rig.channel.responseAt((float) k / 500.0f), 0.0f, 0.02f) << "point " << k;

    // The same settings at full mix must show, which proves that the flat curve above came from
    // the mix. Point 29 is 20 * 1000^(29/500), about 29.9 Hz, where the sub path's boost of 4
    // should lift the curve.
    rig.channel.mixParam()->setValue(100.0f);
    rig.settle();
    // 30 Hz lies near point 29 of the graph.
    EXPECT_GT(rig.channel.responseAt(29.0f / 500.0f), 3.0f);
}
} // namespace
