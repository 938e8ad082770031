// The meter readings of a started root: each slot reads its own store and side, the hold flags of a strip's input
// and output meters, gain and insert meters, and sources outside their tables, which are never read.
#include "ae/MeterReadings.h"

#include "ae/AeTestSupport.h"
#include "ae/Caeconfig.h"
#include "ae/Cchannel.h"
#include "ae/Cchinput.h"
#include "ae/Cgroup.h"
#include "ae/Cinsert.h"
#include "ae/Cio.h"
#include "ae/Cmoncfg.h"
#include "ae/Csolocfg.h"
#include "ae/Csource.h"
#include "models/dynamics/Cdynamics.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "support/ConnectedScope.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{
using namespace graphs::meters;
using ae::MeterReadings;

/** A started root, connected so that the meter setters keep what they are given. */
class MeterReadingsTest : public zarn::test::AudioEngineTest
{
protected:
    void SetUp() override
    {
        AudioEngineTest::SetUp();
        connected = std::make_unique<zarn::test::ConnectedScope>(true);
        readings = MeterReadings(engine.get());
    }

    void TearDown() override
    {
        connected.reset();
        AudioEngineTest::TearDown();
    }

    /** The signal strip 0's input reads through its main link. */
    int mainSignalOfFirstStrip() const { return engine->strips[0]->input->mainLink.source.load()->monoSignal.load(); }

    std::unique_ptr<zarn::test::ConnectedScope> connected;
    MeterReadings readings;
};

TEST_F(MeterReadingsTest, EachLevelSlotReadsItsOwnStoreAndSide)
{
    struct Case
    {
        Slot slot;
        int source;
        std::function<void(int left, int right)> store;
    };
    auto& root = *engine;
    const int output = 5;
    const Case cases[] = {
        {stripInput, 3, [&](int l, int r) { root.strips[3]->setMeters(l, r, 0); }},
        {stripOutput, 75, [&](int l, int r) { root.strips[75]->setMeters(l, r, 1); }},
        {monitorPair, 1, [&](int l, int r) { root.config->monitor[1]->setMeters(l, r); }},
        {fxInput, 15, [&](int l, int r) { root.fx->unit(15).setInputMeters(l, r); }},
        {fxOutput, 0, [&](int l, int r) { root.fx->unit(0).setOutputMeters(l, r); }},
        {dcaInput, 2, [&](int l, int r) { root.dcas[2]->setMeters(l, r, 0); }},
        {dcaOutput, 15, [&](int l, int r) { root.dcas[15]->setMeters(l, r, 1); }},
        {soloBus, 0, [&](int l, int r) { root.config->solo->setMeters(l, r); }},
    };
    for (const auto& c : cases)
    {
        c.store(-1000, -2000);
        for (int side : {0, 1})
        {
            const auto reading = readings.level(c.slot, c.source, side);
            EXPECT_TRUE(reading.valid) << c.slot;
            EXPECT_EQ(reading.level, side == 0 ? -1000 : -2000) << c.slot << " side " << side;
        }
    }

    // A mono source reads the same signal on both sides; an output has one signal.
    root.io->setInputLevel(mainSignalOfFirstStrip(), -700);
    EXPECT_EQ(readings.level(inputSource, root.strips[0]->input->mainId->getIndex(), 1).level, -700);
    root.io->setOutputLevel(output, -900);
    const auto out = readings.level(outputSignal, output, 0);
    EXPECT_TRUE(out.valid);
    EXPECT_EQ(out.level, -900);
}

TEST_F(MeterReadingsTest, TheInputMeterHoldsOnTheLinkedSourceAndTheOutputMeterOnEitherSource)
{
    const int signal = mainSignalOfFirstStrip();
    EXPECT_FALSE(readings.level(stripInput, 0, 0).hold);
    engine->io->setInputLevel(signal, -20);
    EXPECT_TRUE(readings.level(stripInput, 0, 0).hold);
    EXPECT_TRUE(readings.level(stripOutput, 0, 1).hold);

    // On the alternative source, which is silent, the input meter no longer holds; the output meter still does.
    run("/ch.1.in.conn.altgrp=USB,/ch.1.in.conn.altin=1,/ch.1.in.set.altsrc=1");
    ASSERT_NE(engine->strips[0]->input->altLink.source.load(), engine->strips[0]->input->mainLink.source.load());
    EXPECT_FALSE(readings.level(stripInput, 0, 0).hold);
    EXPECT_TRUE(readings.level(stripOutput, 0, 0).hold);
}

TEST_F(MeterReadingsTest, GainAndInsertMetersReadTheirBlocks)
{
    auto& strip = *engine->strips[7];
    strip.dynamics->setGainReduction(0.25f);
    strip.dynamics->getOn().setIndex(1);
    const auto gain = readings.gain(dynamicsGain, 7);
    EXPECT_TRUE(gain.valid);
    EXPECT_FLOAT_EQ(gain.gain, 0.25f);
    EXPECT_TRUE(gain.on);
    EXPECT_FALSE(readings.gain(gateGain, 7).on);
    // A level slot is no gain slot.
    EXPECT_FALSE(readings.gain(stripOutput, 7).valid);

    strip.postInsert->setMeter(-256);
    int value = 0;
    ASSERT_TRUE(readings.insertMeter(7, value));
    EXPECT_EQ(value, -256);
}

TEST_F(MeterReadingsTest, SourcesOutsideTheirTablesAreNeverRead)
{
    const std::pair<int, int> levels[] = {{stripInput, 76},    {stripOutput, 200}, {fxInput, 16},    {fxOutput, 16},
                                          {dcaInput, 16},      {dcaOutput, -1},    {monitorPair, 2}, {inputSource, 541},
                                          {outputSignal, 374}, {gateGain, 0},      {insertGain, 0},  {13, 0}};
    for (const auto& [slot, source] : levels)
        EXPECT_FALSE(readings.level(slot, source, 0).valid) << slot << " " << source;

    int value = 0;
    EXPECT_FALSE(readings.gain(gateGain, 76).valid);
    EXPECT_FALSE(readings.gain(dynamicsGain, -1).valid);
    EXPECT_FALSE(readings.insertMeter(76, value));

    // Readings without a root read nothing and have no tick.
    const MeterReadings none;
    EXPECT_EQ(none.tick(), nullptr);
    EXPECT_FALSE(none.level(stripOutput, 0, 0).valid);
    EXPECT_FALSE(none.gain(dynamicsGain, 0).valid);
    EXPECT_FALSE(none.insertMeter(0, value));
    EXPECT_EQ(readings.tick(), engine->meterTrigger);
}
} // namespace
