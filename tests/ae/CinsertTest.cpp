// Tests of the insert points: the allocation of effects units and automixer slots, the automixer returns, meters.
#include "ae/Cinsert.h"

#include "MixingTestSupport.h"
#include "ae/Caeconfig.h"
#include "ae/Cautomix.h"
#include "ae/Cchannel.h"
#include "models/dspblocks/ChannelDspTable.h"
#include "models/fx/Cfx.h"

#include <string>

namespace
{
using namespace zarn::test;
using ae::Cinsert;

class CinsertTest : public AudioEngineTest
{
protected:
    // The argument is the zero-based strip index across strip kinds: 0 is channel 1 and 75 is
    // matrix 8.
    Cinsert& pre(int strip) { return *engine->strips[strip]->preInsert; }
    Cinsert& post(int strip) { return *engine->strips[strip]->postInsert; }
    std::string state(Cinsert& insert) { return insert.state->getText(false); }
};

TEST_F(CinsertTest, FirstInsertInVisitingOrderGetsTheUnit)
{
    run("/ch.1.preins.ins=FX1");
    EXPECT_EQ(state(pre(0)), "OK");
    // Matrix 8 asks later but is visited before channel 1, so it takes the unit over. The table
    // stores the strip index plus one, here 76, which keeps 0 free to mean unused.
    run("/mtx.8.preins.ins=FX1");
    EXPECT_EQ(state(pre(75)), "OK");
    EXPECT_EQ(state(pre(0)), "N/A");
    EXPECT_EQ(pre(75).assignment, 1);
    EXPECT_EQ(pre(0).assignment, 0);
    EXPECT_EQ(engine->fxInsertTable[0], 76);
    EXPECT_EQ(engine->fx->unit(0).assignedChannel().getIndex(), 76);
    EXPECT_EQ(engine->fx->unit(0).assignedPosition().getIndex(), 0);

    // Channel 1 still has FX1 selected while it reads N/A, so releasing the unit hands it back
    // without a new command.
    run("/mtx.8.preins.ins=NONE");
    EXPECT_EQ(state(pre(75)), "-");
    EXPECT_EQ(state(pre(0)), "OK");
    EXPECT_EQ(engine->fxInsertTable[0], 1);
}

TEST_F(CinsertTest, PostInsertEntryCarriesTheSlot)
{
    run("/ch.3.postins.ins=FX2");
    // A post insert adds 256 to the strip number, so channel 3 is stored as 259. The unit reports
    // the two parts separately, as channel 3 and position 1.
    EXPECT_EQ(engine->fxInsertTable[1], 3 + 256);
    EXPECT_EQ(engine->fx->unit(1).assignedChannel().getIndex(), 3);
    EXPECT_EQ(engine->fx->unit(1).assignedPosition().getIndex(), 1);
    EXPECT_EQ(post(2).writtenAssignment, 2);
    EXPECT_NE(engine->channelBlocks->getChannelBlock(2).routing[routingInsert2].word, 0);
}

TEST_F(CinsertTest, AutomixerSlotsGoToTheFirstSixteenChannels)
{
    // Switching to an automixer mode drops the selected effects unit, and its table entry must
    // become free again.
    run("/ch.2.postins.ins=FX4");
    run("/ch.2.postins.mode=AUTO_X");
    EXPECT_STREQ(post(1).ins->getText(false), "NONE");
    EXPECT_EQ(engine->fxInsertTable[3], 0);

    std::string commands;
    // With channel 2 already in, these 16 make 17 candidates for 16 slots. X and Y draw on the
    // same slots.
    for (int ch = 3; ch <= 18; ++ch)
        commands += "/ch." + std::to_string(ch) + ".postins.mode=AUTO_Y,";
    commands.pop_back();
    run(commands.c_str());

    for (int ch = 1; ch <= 16; ++ch)
    {
        EXPECT_EQ(state(post(ch)), "OK") << ch;
        // An automixer slot is stored as a negative number counted from one, which keeps it apart
        // from effects units. Strip index 1, channel 2, gets slot 1, so assignment is -1 and table
        // entry 0 holds 2.
        EXPECT_EQ(post(ch).assignment, -ch) << ch;
        EXPECT_EQ(engine->automixTable[ch - 1], ch + 1) << ch;
    }
    EXPECT_EQ(state(post(17)), "N/A");
    EXPECT_EQ(post(17).assignment, 0);

    // Freeing a slot moves the 17th channel in.
    run("/ch.5.postins.mode=FX");
    // The slots are dealt out again in channel order: channel 18 gets slot 16, not slot 4, which
    // channel 5 gave up.
    EXPECT_EQ(state(post(17)), "OK");
    EXPECT_EQ(post(17).assignment, -16);
    EXPECT_EQ(state(post(4)), "-");
}

TEST_F(CinsertTest, AutomixEnableRewritesOnlyTheAutomixerReturns)
{
    run("/ch.3.postins.mode=AUTO_X,/ch.9.postins.mode=AUTO_X,/ch.5.postins.ins=FX1");
    auto returnOf = [this](int slot, int channel)
    {
        // The expected addresses are recorded from the write function itself, so the test holds no
        // address of its own. Slot and channel count from zero: channel 3 has slot 0 and channel 9
        // slot 1, as channel 5 uses an effects unit and takes no slot.
        return addressesWrittenBy(driver,
                                  [&] { writeFxReturn(engine->channelBlocks.get(), slot, channel, 0, true, 0.0f); });
    };
    const auto ch3Return = returnOf(0, 2);
    const auto ch9Return = returnOf(1, 8);
    ASSERT_FALSE(ch3Return.empty());

    driver.clear();
    run("/cfg.amix.x=1");
    std::vector<uint32_t> written;
    for (const auto& w : driver.writes)
        written.push_back(w.address);
    // The equal count together with the two searches below shows that the return of channel 5 was
    // not written.
    EXPECT_EQ(written.size(), ch3Return.size() + ch9Return.size());
    for (auto a : ch3Return)
        EXPECT_NE(std::find(written.begin(), written.end(), a), written.end());
    for (auto a : ch9Return)
        EXPECT_NE(std::find(written.begin(), written.end(), a), written.end());
}

TEST_F(CinsertTest, NothingIsAllocatedWhileConnected)
{
    {
        ConnectedScope connected;
        run("/ch.1.preins.ins=FX1");
    }
    // The connection has ended by now, and its end does not make up for the skipped allocation.
    EXPECT_EQ(state(pre(0)), "-");
    EXPECT_EQ(engine->fxInsertTable[0], 0);
}

TEST_F(CinsertTest, MeterIsStoredOnlyWhileConnected)
{
    auto& insert = post(70);
    insert.setMeter(-500);
    EXPECT_EQ(insert.meter, 0);
    {
        ConnectedScope connected;
        insert.setMeter(-500);
    }
    // The stored level outlives the connection: reading does not depend on it, only storing does.
    EXPECT_EQ(insert.getMeter(), -500);
}
} // namespace
