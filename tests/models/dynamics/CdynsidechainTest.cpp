// Tests of the key-filter and crossover nodes: sections by type under the model's flags, key source, listen
// switches and responses.
#include "DynTestSupport.h"
#include "models/ExclusiveSolo.h"
#include "support/RecordingDriver.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace ae;
using zarn::test::DynStrip;

namespace
{

// Drives the key filter, crossover and dynamics nodes of a test strip: parameters are set first,
// then onUpdate is called with a bit mask, and the outcome is read from the recording block and
// filterResponseDb. Tests that count section writes clear the log just before that call, so that
// selecting the model does not add to the count. Exclusive solo requests go through a seam
// instead, where their parameter pointers are collected in order of arrival.
struct SoloLog : ExclusiveSolo
{
    void setExclusiveSolo(ncl::Cpar* soloSwitch) override { seen.push_back(soloSwitch); }
    std::vector<ncl::Cpar*> seen;
    // Declared after the vector, so it is built once the vector exists and destroyed before it;
    // the seam is given a pointer to this object.
    const ncl::ScopedSeam<ExclusiveSolo> installed{exclusiveSoloSeam, this};
};

class CdynsidechainTest : public ::testing::Test
{
protected:
    zarn::test::ScopedSampleRate rate{48000.0f};
    zarn::test::ConnectedScope offline{false};
};

TEST_F(CdynsidechainTest, ChildrenAndListsBySide)
{
    DynStrip channel(nullptr, dynSlotChannel, 0);
    DynStrip bus(nullptr, dynSlotBus, 0);
    EXPECT_EQ(channel.keyFilter.getSource().getSteps(), 41);
    EXPECT_STREQ(channel.keyFilter.getSource().getItemText(5, true), "CH.5");
    EXPECT_EQ(channel.keyFilter.getTap().getSteps(), 8);
    EXPECT_STREQ(channel.keyFilter.getTap().getItemText(7, false), "POST PROC");
    EXPECT_EQ(bus.keyFilter.getSource().getSteps(), 37);
    EXPECT_STREQ(bus.keyFilter.getSource().getItemText(17, true), "MAIN.1");
    EXPECT_STREQ(bus.keyFilter.getSource().getItemText(36, true), "AUX.8");
    EXPECT_STREQ(bus.keyFilter.getTap().getItemText(5, true), "INS2");
    EXPECT_STREQ(bus.crossover->getFirstChild()->getName(), "depth");
    EXPECT_STREQ(bus.crossover->getType().getItemText(3, false), "6 dB/Oct");
}

TEST_F(CdynsidechainTest, KeySectionTakesEffectOnlyForModelsWithAKey)
{
    for (int row : {dynRowDs902, dynRowWarmth})
    {
        DynStrip s(nullptr, dynSlotGate, 2);
        s.selectRow(row);
        s.keyFilter.getType().setIndex(1);
        s.keyFilter.getFreq().setValue(500.0f);
        s.block.clearLog();
        s.keyFilter.onUpdate(1);
        EXPECT_TRUE(s.block.writes.empty());
        for (double f : {50.0, 500.0, 5000.0})
            EXPECT_FLOAT_EQ(s.keyFilter.filterResponseDb(f), 0.0f) << row;
    }

    DynStrip s(nullptr, dynSlotChannel, 2);
    s.selectRow(dynRowGate);
    s.keyFilter.getType().setIndex(1);
    s.keyFilter.getFreq().setValue(500.0f);
    s.block.clearLog();
    s.keyFilter.onUpdate(1);
    ASSERT_EQ(s.block.writes.size(), 1u);
    EXPECT_EQ(s.block.writes[0].offset, 0);
    EXPECT_EQ(s.block.writes[0].count, 5);
    EXPECT_FALSE(s.block.writes[0].crossoverArea);
    EXPECT_NEAR(s.keyFilter.filterResponseDb(500.0), -3.0f, 0.2f);
    // This is ten times the corner frequency. A first-order slope would reach about -20 dB here,
    // so the limit of -30 dB demands a steeper low-pass.
    EXPECT_LT(s.keyFilter.filterResponseDb(5000.0), -30.0f);
    // The gate slot's section is apart from the dynamics slot's.
    EXPECT_EQ(std::vector<float>(s.block.keySections[dynSlotGate], s.block.keySections[dynSlotGate] + 5),
              (std::vector<float>{0, 0, 0, 1, 0}));

    s.keyFilter.getType().setIndex(4);
    s.keyFilter.getQ().setValue(2.0f);
    s.keyFilter.onUpdate(1);
    EXPECT_NEAR(s.keyFilter.filterResponseDb(500.0), -30.0f, 0.5f);
}

TEST_F(CdynsidechainTest, KeySourceWordsAndSolo)
{
    SoloLog solos;
    DynStrip s(nullptr, dynSlotChannel, 0);
    s.keyFilter.getSource().setIndex(5);
    s.keyFilter.getTap().setIndex(6);
    s.keyFilter.onUpdate(2);
    // The source word is the item index less one: item 5 gives 4, and item 0 below gives -1. The
    // tap goes out as its plain index.
    EXPECT_EQ(s.block.keySource[dynSlotChannel], 4);
    EXPECT_EQ(s.block.keyTap[dynSlotChannel], 6);
    s.keyFilter.getSource().setIndex(0);
    s.keyFilter.onUpdate(2);
    EXPECT_EQ(s.block.keySource[dynSlotChannel], -1);

    s.keyFilter.getSolo().setIndex(1);
    s.keyFilter.onUpdate(4);
    s.crossover->getSolo().setIndex(1);
    s.crossover->onUpdate(2);
    EXPECT_EQ(solos.seen, (std::vector<ncl::Cpar*>{&s.keyFilter.getSolo(), &s.crossover->getSolo()}));
}

TEST_F(CdynsidechainTest, DualEqPageReassertsItsKeySolo)
{
    SoloLog solos;
    DynStrip s(nullptr, dynSlotBus, 0);
    s.selectRow(dynRowCompressor);
    s.keyFilter.getSolo().setIndex(1);
    s.dyn.onUpdate(8);
    // Bit 8 must not pass the key solo on under the compressor. The log is not cleared afterwards,
    // so the single entry expected below also shows that selecting the dual EQ row and setting its
    // switch report nothing by themselves.
    EXPECT_TRUE(solos.seen.empty());

    s.selectRow(dynRowDualDynamicEq);
    s.keyFilter.getSolo().setIndex(1);
    s.dyn.onUpdate(8);
    EXPECT_EQ(solos.seen, std::vector<ncl::Cpar*>{&s.keyFilter.getSolo()});
}

TEST_F(CdynsidechainTest, CrossoverIsIdentityForModelsThatIgnoreIt)
{
    DynStrip s(nullptr, dynSlotChannel, 1);
    s.selectRow(dynRowGate);
    s.crossover->getType().setIndex(4);
    s.crossover->getDepth().setValue(-12.0f);
    s.crossover->getFreq().setValue(1000.0f);
    s.block.clearLog();
    s.crossover->onUpdate(1);
    EXPECT_TRUE(s.block.writes.empty());
    for (double f : {50.0, 1000.0, 10000.0})
        EXPECT_FLOAT_EQ(s.crossover->filterResponseDb(f), 0.0f);

    // The type, depth and frequency set under the gate are not entered again: they outlive the
    // change of model and take effect at this update, cutting 50 Hz by more than 10 dB.
    s.selectRow(dynRowCompressor);
    s.crossover->onUpdate(1);
    EXPECT_LT(s.crossover->filterResponseDb(50.0), -10.0f);
    ASSERT_FALSE(s.block.writes.empty());
    EXPECT_TRUE(s.block.writes.back().crossoverArea);
    EXPECT_EQ(s.block.xoverSoloWrites, 0);
}

TEST_F(CdynsidechainTest, CrossoverSectionsByType)
{
    DynStrip s(nullptr, dynSlotBus, 0);
    s.selectRow(dynRowCompressor);
    struct Case
    {
        int type;
        float depth;
        double at;
        float expectedDb;
        float tolerance;
    };
    // None of these cases rises above 0 dB. Type 5 with depth 6 cuts 6 dB at 1000 Hz, whereas
    // depth -6 leaves 1000 Hz at 0 dB and puts 20 Hz at -6 dB. Type 0 ignores its depth of 9 and
    // must give exactly 0, hence the zero tolerance.
    const Case cases[] = {
        {5, 6.0f, 1000.0, -6.0f, 0.05f},   {5, -6.0f, 1000.0, 0.0f, 0.05f}, {5, -6.0f, 20.0, -6.0f, 0.1f},
        {1, 0.0f, 1000.0, -3.0f, 0.2f},    {2, 0.0f, 1000.0, -3.0f, 0.3f},  {3, -12.0f, 20.0, -12.0f, 0.5f},
        {4, 12.0f, 20000.0, -12.0f, 0.5f}, {0, 9.0f, 1000.0, 0.0f, 0.0f},
    };
    for (const auto& c : cases)
    {
        s.crossover->getType().setIndex(c.type);
        s.crossover->getDepth().setValue(c.depth);
        s.crossover->getFreq().setValue(1000.0f);
        s.crossover->onUpdate(1);
        EXPECT_NEAR(s.crossover->filterResponseDb(c.at), c.expectedDb, c.tolerance)
            << "type " << c.type << " depth " << c.depth << " at " << c.at;
    }

    s.crossover->getSolo().setIndex(1);
    s.crossover->onUpdate(1);
    // The eight updates in the loop ran with solo off and must not have written it, so the count
    // is one. Bit 1 is enough to send a solo that is on.
    EXPECT_EQ(s.block.xoverSoloWrites, 1);
}
} // namespace
