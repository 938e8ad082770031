// Tests that a dynamics slot's words reach the strip blocks' areas through the adapters.
#include "models/dynamics/DynamicsBlockAdapters.h"

#include "DynTestSupport.h"
#include "models/dspblocks/AuxDspBlock.h"
#include "models/dspblocks/BusDspBlock.h"
#include "models/dspblocks/ChannelDspBlock.h"
#include "models/dspblocks/DspAddressTables.h"
#include "support/RecordingDriver.h"

#include <gtest/gtest.h>

using namespace ae;
using namespace dspaddr;

namespace
{

// Each of the four slots gets its own Cdynamics node on its port, and the words are read back from
// the recording driver at the address of that slot's area, so a wrong base or stride shows up as a
// missing write.
TEST(DynamicsBlockAdaptersTest, ModelWordsLandInTheSlotsArea)
{
    zarn::test::RecordingDriver driver;
    zarn::test::ScopedDriver use(driver);
    zarn::test::ConnectedScope offline(false);

    ChannelDspBlock channel(3, &driver);
    BusDspBlock bus(BusDspBlock::bus, 2, &driver);
    AuxDspBlock aux(4, &driver);
    ChannelDynamicsPort channelPort(channel);
    BusDynamicsPort busPort(bus);
    AuxDynamicsPort auxPort(aux);

    struct Slot
    {
        DynamicsBlockPort* port;
        int slotType;
        int blockIndex;
        uint32_t area;
    };
    // An area is 64 words long. Both channel slots share one table, with the channel slot 40 areas
    // after the gate slot: for channel 3 the offsets are 64 * 3 = 192 and 64 * 43 = 2752. The bus
    // offset comes from bus.strip, not from the index 2 passed to the constructor.
    const Slot slots[] = {{&channelPort, dynSlotGate, 3, channelDynamicsArea + 64 * 3},
                          {&channelPort, dynSlotChannel, 3, channelDynamicsArea + 64 * (3 + 40)},
                          {&busPort, dynSlotBus, 2, busDynamicsArea + 64 * (uint32_t) bus.strip},
                          {&auxPort, dynSlotAux, 4, auxDynamicsArea + 64 * 4}};
    for (const auto& s : slots)
    {
        ncl::Cnode strip(nullptr, "strip", nullptr, 0);
        Cdynamics dyn(&strip, s.slotType, s.blockIndex, s.port);
        // COMP: row 13 sits at list index 9 on an aux strip.
        dyn.getModel().setIndex(s.slotType == dynSlotAux ? 9 : 13);
        // Drops what construction and the model choice may have logged, so the checks below see
        // only the writes of this one update.
        driver.clear();
        dyn.onUpdate(5);

        // The load starts at word 5 and has 40 words, so word 44 is its last. Finding a write that
        // covers it shows that the whole run arrived.
        const auto* load = driver.lastWriteCovering(s.area + 44);
        ASSERT_NE(load, nullptr) << s.slotType;
        EXPECT_EQ(driver.writesTo(s.area + 5).front()->count, 40u);
        EXPECT_TRUE(driver.writesTo(s.area + 5).front()->flag);
        EXPECT_FLOAT_EQ(*driver.floatAt(s.area + 44), 0.125f);
        // The preset's threshold -10 dB, switch off: word 19 = -16.666666.
        EXPECT_FLOAT_EQ(*driver.floatAt(s.area + 19), -16.666666f);
        // Compared as raw bits because all ones is the integer -1, and the same pattern read as a
        // float is a NaN, which equals nothing.
        EXPECT_EQ(*driver.wordAt(s.area + 12), 0xFFFFFFFFu);
    }
    // The blocks hold 14 for row 13, one more than the catalogue row.
    EXPECT_EQ(channel.routing[1].word, 14);
    EXPECT_EQ(bus.modelRow, 14);
    EXPECT_EQ(aux.modelRow, 14);
}

// Addresses are compared, not values: a port hands out pointers into its block, so what a key
// filter or crossover writes through them lands in the block itself. The two channel key sections
// lie in one array, five floats each.
TEST(DynamicsBlockAdaptersTest, KeyAndCrossoverSectionsAreTheBlocksOwn)
{
    ChannelDspBlock channel(0);
    BusDspBlock bus(BusDspBlock::main, 1);
    AuxDspBlock aux(0);
    ChannelDynamicsPort channelPort(channel);
    BusDynamicsPort busPort(bus);
    AuxDynamicsPort auxPort(aux);
    EXPECT_EQ(channelPort.keySection(dynSlotGate), channel.keySections);
    EXPECT_EQ(channelPort.keySection(dynSlotChannel), channel.keySections + 5);
    EXPECT_EQ(channelPort.crossoverSection(), channel.crossoverSection);
    EXPECT_EQ(busPort.keySection(dynSlotBus), bus.keySection);
    EXPECT_EQ(busPort.crossoverSection(), bus.crossoverSection);
    EXPECT_EQ(auxPort.keySection(dynSlotAux), aux.keySection);
    // An aux block has no crossover section, so code that uses this pointer has to allow for null.
    EXPECT_EQ(auxPort.crossoverSection(), nullptr);

    channelPort.setKeySource(dynSlotChannel, 4, 2);
    EXPECT_EQ(channel.routing[1].keyWord, (int32_t) tapWord(4, 2));
    // A source of -1 clears the key word to 0 even though a tap index of 2 is still passed.
    channelPort.setKeySource(dynSlotChannel, -1, 2);
    EXPECT_EQ(channel.routing[1].keyWord, 0);
}

TEST(DynamicsBlockAdaptersTest, WarmthMixReachesTheBusBlockAtTheModelChange)
{
    // The bus block takes the warmth words only while the warmth program runs, so the model word goes first.
    zarn::test::RecordingDriver driver;
    zarn::test::ScopedDriver use(driver);
    zarn::test::ConnectedScope offline(false);
    BusDspBlock bus(BusDspBlock::bus, 5, &driver);
    BusDynamicsPort port(bus);
    ncl::Cnode strip(nullptr, "strip", nullptr, 0);
    Cdynamics dyn(&strip, dynSlotBus, 5, &port);
    dyn.getModel().setIndex(12); // WARM
    ASSERT_EQ(dyn.execText("on=1,wmix=60"), 0);
    // With the log emptied here, the warmth words found below must come from the same update that
    // changes the model.
    driver.clear();
    dyn.onUpdate(7);

    const uint32_t mix = (uint32_t) bus.levelBase + 2;
    const float* words = dyn.getModelState().words;
    // Stops the test if nothing was written there, since the next lines dereference the optional.
    ASSERT_TRUE(driver.floatAt(mix).has_value());
    EXPECT_FLOAT_EQ(*driver.floatAt(mix), words[21]);
    EXPECT_FLOAT_EQ(*driver.floatAt(mix + 2), words[26]);
    // wmix=60 gives 1 - 0.6 = 0.4 in the first word.
    EXPECT_NEAR(*driver.floatAt(mix), 0.4f, 1e-6f);

    // A later mix or gain change leaves the warmth model's words in place.
    dyn.getGain().setValue(6.0f);
    // The driver is not cleared before this update, so a gain write that replaced the word at mix
    // + 2 would show in the next check.
    dyn.onUpdate(4);
    EXPECT_FLOAT_EQ(*driver.floatAt(mix + 2), words[26]);
}

// The same five words are sent twice and differ only in the crossover flag. The empty check has to
// come first because the log is not cleared between the calls. It also shows that flagged words
// are not diverted to the start of the normal area, where they would overwrite words 0 to 4.
TEST(DynamicsBlockAdaptersTest, AuxPortDropsCrossoverAreaWrites)
{
    zarn::test::RecordingDriver driver;
    zarn::test::ScopedDriver use(driver);
    AuxDspBlock aux(2, &driver);
    AuxDynamicsPort port(aux);
    const float section[5] = {1, 2, 3, 4, 5};
    port.writeDynamicsWords(dynSlotAux, section, true, 0, 5, false);
    EXPECT_TRUE(driver.writesTo(auxDynamicsArea + 64 * 2).empty());
    port.writeDynamicsWords(dynSlotAux, section, false, 0, 5, false);
    EXPECT_FALSE(driver.writesTo(auxDynamicsArea + 64 * 2).empty());
}
} // namespace
