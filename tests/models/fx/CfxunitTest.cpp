// Tests of the effects model tables, the rack and its units: re-typing, the writes of a model change, the deferred
// initialisation, the rate-change re-arm, MIDI feedback and the meters.
#include "FxTestRig.h"
#include "ncl/Cstr.h"
#include "support/ConnectedScope.h"
#include "support/PlainWait.h"
#include "support/SeamRecorders.h"
#include "support/TestEnvironment.h"
#include "support/ThreadStates.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace
{
using zarn::test::FxTestRig;

// These are row numbers in the full table. The reduced table keeps rows 0 and 1 and then continues
// at row 28, so from there on a reduced row is the full row minus 26: GRAPHIC EQ is 28 in one and
// 2 in the other.
constexpr int rowExt = 1;
constexpr int rowHall = 2;
constexpr int rowGraphicEq = 28;
constexpr int rowVintageChannel = 62;

// Each slot has 18 mix words in a row, and each DSP's range lies 0x1000000 above the one before.
// Slot 2 of DSP 0 therefore starts at 0x20C0080 + 36 = 0x20C00A4.
uint32_t mixAddress(const FxDspBlock& b)
{
    return 0x20C0080u + 18u * (uint32_t) b.getSlot() + 0x1000000u * (uint32_t) b.getDsp();
}

std::string dump(ncl::Cnode& node)
{
    // The buffer is local, so the text has to be turned into a std::string before the function
    // returns.
    Cstr<4096> out;
    node.dumpText(out, false);
    return out.getText();
}

using zarn::test::ConnectedScope;

TEST(FxModelTablesTest, ReducedTableIsTheStandardProgramRowsOfTheFullTable)
{
    const auto full = fxModelTable(true);
    const auto reduced = fxModelTable(false);
    ASSERT_EQ(full.count, 65);
    ASSERT_EQ(reduced.count, 39);

    // Rows 0 and 1 plus the 37 rows from 28 to 64 make up the 39 rows asserted above, so the index
    // into expectedRows stays in range for the whole reduced table.
    std::vector<int> expectedRows = {0, 1};
    for (int row = 28; row <= 64; ++row)
        expectedRows.push_back(row);
    for (int i = 0; i < reduced.count; ++i)
    {
        const auto& r = reduced.rows[i];
        const auto& f = full.rows[expectedRows[(size_t) i]];
        EXPECT_STREQ(r.longName, f.longName);
        EXPECT_EQ(r.modelId, f.modelId);
        EXPECT_EQ(r.dspProgram, f.dspProgram);
        EXPECT_EQ(r.keyParam2, f.keyParam2);
    }

    for (const auto& table : {full, reduced})
    {
        // The set starts empty for each table: a model id must be unique within a table, while the
        // reduced table repeats ids of the full one.
        std::set<int> ids;
        for (int row = 0; row < table.count; ++row)
        {
            const auto& r = table.rows[row];
            EXPECT_TRUE(ids.insert(r.modelId).second) << r.shortName;
            // The names array holds two runs of equal length, the short names first and the long
            // names from index count on.
            EXPECT_STREQ(table.names[row], r.shortName);
            EXPECT_STREQ(table.names[table.count + row], r.longName);
            // A key parameter is an index into the unit's 40 generic parameters, and -1 is the
            // lowest value allowed.
            EXPECT_GE(r.keyParam1, -1);
            EXPECT_LT(r.keyParam1, 40);
            EXPECT_GE(r.keyParam2, -1);
            EXPECT_LT(r.keyParam2, 40);
            EXPECT_GE(r.mixType, 0);
            EXPECT_LE(r.mixType, 4);
            EXPECT_NE(r.mixType, 1) << "mix type 1 is the unit's own silence";
        }
    }
    for (int row = 2; row <= 27; ++row)
        EXPECT_GE(full.rows[row].dspProgram, 32) << row;
    EXPECT_STREQ(full.rows[13].longName, "DELAY/REVERB");
    EXPECT_EQ(full.rows[13].modelId, 23);
    EXPECT_EQ(full.rows[29].modelId, 59);
    EXPECT_STREQ(full.rows[64].shortName, "*MASTER*");
}

TEST(CfxTest, RackHoldsSixteenUnitsWithTheirTables)
{
    FxTestRig rig;
    auto* rack = rig.root.resolvePath("/fx");
    ASSERT_EQ(rack, rig.fx.get());
    EXPECT_STREQ(rack->getLabel(), "EFFECTS");
    for (int u = 0; u < 16; ++u)
    {
        // Child indices in the rack count from 1, so unit 0 is child 1 and index 17 is the first
        // with nothing behind it.
        EXPECT_EQ(rack->findChildByIndex(u + 1), &rig.fx->unit(u));
        EXPECT_EQ(rig.fx->unit(u).hasFullTable(), u < 8);
    }
    EXPECT_EQ(rack->findChildByIndex(17), nullptr);

    auto& unit1 = rig.fx->unit(0);
    auto& unit9 = rig.fx->unit(8);
    EXPECT_EQ(unit1.model().getSteps(), 65);
    EXPECT_EQ(unit9.model().getSteps(), 39);
    EXPECT_STREQ(unit9.model().getItemText(2, false), "GRAPHIC EQ");
    EXPECT_EQ(unit1.modelId(), 0);
    // An argument of 200, far beyond the 65 rows, must give 0 and not a read past the table.
    EXPECT_EQ(unit1.modelId(200), 0);
    EXPECT_EQ(unit1.pairShadow() != nullptr, true);
    EXPECT_EQ(unit9.pairShadow(), nullptr);
    EXPECT_EQ(unit9.linkDestination(), 448 + 16);
    // The -1 is distinct from 0, which is what a full-table unit reports once its external source
    // has been released.
    EXPECT_EQ(unit9.linkedSource(), -1);

    rig.choose(unit9, 2);
    EXPECT_EQ(unit9.modelId(), 37);
    EXPECT_FALSE(unit9.isPremiumModel());
    EXPECT_EQ(unit9.keyParameter(0), nullptr);
    rig.choose(unit1, rowHall);
    EXPECT_TRUE(unit1.isPremiumModel());
    EXPECT_EQ(unit1.mixType(), 3);
}

TEST(CfxTest, RetypingShowsTheModelParametersAndHidesTheRest)
{
    FxTestRig rig;
    auto& unit = rig.fx->unit(2);
    rig.choose(unit, rowExt);

    const char* keys[] = {"egrp", "ein", "emode", "lat", "trim"};
    for (int i = 0; i < 5; ++i)
    {
        // Re-typing gives the same parameter objects new names, so param(i) stays valid while its
        // key changes. The index path counts from 1, hence i + 1 for param(i).
        EXPECT_STREQ(unit.param(i)->getName(), keys[i]);
        EXPECT_TRUE(unit.param(i)->isVisible());
        EXPECT_EQ(unit.findChild(std::to_string(i + 1).c_str()), unit.param(i)) << "index path of param " << i;
    }
    for (int i = 5; i < 40; ++i)
    {
        // An unused parameter must be hidden, carry the placeholder name and be out of reach by
        // its index path; otherwise a lookup could land on a control the model does not have.
        EXPECT_FALSE(unit.param(i)->isVisible()) << i;
        EXPECT_STREQ(unit.param(i)->getName(), "n/a");
        EXPECT_EQ(unit.findChild(std::to_string(i + 1).c_str()), nullptr);
    }
    // The default preset ran offline; internal and hidden children stay out of the dump.
    EXPECT_STREQ(FxTestRig::par(unit, "emode")->getText(false), "ST");
    EXPECT_FLOAT_EQ(FxTestRig::par(unit, "lat")->getValue(), 45.0f);
    EXPECT_EQ(dump(unit), "mdl=EXT,fxmix=0,egrp=OFF,ein=1,emode=ST,lat=45,trim=0.0,");

    // Back to NONE: every generic parameter is hidden again.
    rig.choose(unit, 0);
    for (int i = 0; i < 40; ++i)
        EXPECT_FALSE(unit.param(i)->isVisible());
    EXPECT_EQ(dump(unit), "mdl=NONE,fxmix=0,");
}

TEST(CfxTest, ModelChangeWhileConnectedAppliesNoPreset)
{
    FxTestRig rig;
    auto& unit = rig.fx->unit(0);
    // Parameter 3 becomes "lat" under EXT. Its position is set before the change so that a preset
    // would show: the kept half-way position reads as 400, where the preset would put 45.
    unit.param(3)->setPosition(0.5f);
    // Declared after the rig, so it is destroyed first, while the rig still exists.
    const ConnectedScope connected(true);
    rig.choose(unit, rowExt);
    EXPECT_FLOAT_EQ(unit.param(3)->getPosition(), 0.5f);
    EXPECT_FLOAT_EQ(FxTestRig::par(unit, "lat")->getValue(), 400.0f);

    // The reset dialog's preset runs whether connected or not.
    unit.applyDefaultPreset();
    EXPECT_FLOAT_EQ(FxTestRig::par(unit, "lat")->getValue(), 45.0f);
    rig.settle();
}

/** A node whose update holds the update thread until it is released, so a test can look between a write and the
    update it queues. */
class UpdateThreadHold : public ncl::Cnode
{
public:
    // The update is queued in the body, once both flags are initialised, and the constructor
    // returns only when the update thread is inside onUpdate. From then on whatever the test
    // queues stays pending until release().
    explicit UpdateThreadHold(ncl::Croot& root) : ncl::Cnode(nullptr, "hold", nullptr, 0)
    {
        root.enqueueUpdate(this, 1);
        while (!entered)
            std::this_thread::yield();
    }
    void release() { released = true; }
    void onUpdate(uint16_t) override
    {
        entered = true;
        while (!released)
            std::this_thread::yield();
    }

private:
    // Both flags are atomic because the test thread and the update thread each write one and spin
    // on the other.
    std::atomic<bool> entered{false};
    std::atomic<bool> released{false};
};

TEST(CfxTest, LeavingTheExternalLoopReleasesItsSource)
{
    FxTestRig rig;
    auto& unit = rig.fx->unit(1);
    unit.extSource().setIndex(17);
    EXPECT_EQ(unit.linkedSource(), 17);
    {
        UpdateThreadHold hold(rig.root);
        // With the update thread held, only what setIndex does itself can be seen here, which
        // separates the immediate effect of the choice from that of the queued update.
        unit.model().setIndex(rowExt);
        EXPECT_EQ(unit.extSource().getIndex(), 17) << "choosing EXT leaves the source to the model's update";
        // The release and the settling both belong inside this scope: the update thread must have
        // left onUpdate before the node is destroyed.
        hold.release();
        rig.settle();
    }
    // The source is set once more because EXT's own update has run in the meantime. The drop to 0
    // below can then only come from leaving EXT.
    unit.extSource().setIndex(17);
    rig.choose(unit, rowHall);
    EXPECT_EQ(unit.extSource().getIndex(), 0);
    EXPECT_EQ(unit.linkedSource(), 0);
}

/** A driver whose next DSP write, once armed, waits until the test lets it go: a unit's update stops half-way. */
class GatedDriver : public zarn::test::RecordingDriver
{
public:
    std::atomic<bool> armed{false};
    std::atomic<bool> entered{false};
    std::atomic<bool> released{false};

    void writeDsp(uint32_t address, uint32_t count, uint32_t width, const uint32_t* words, bool flag) override
    {
        // The exchange disarms the gate as it is passed, so one write waits for each arming and
        // the writes after it go straight through. The held write is still recorded once it is
        // released.
        if (armed.exchange(false))
        {
            entered = true;
            while (!released)
                std::this_thread::yield();
        }
        RecordingDriver::writeDsp(address, count, width, words, flag);
    }
};

/** The rack with unit 1 on a gated driver. */
struct GatedRack
{
    // The order of the members matters: the sample rate is in place before anything is built, the
    // block takes the driver's address, and the rack needs both the root and the block.
    // Destruction runs the other way, with the rack first.
    zarn::test::ScopedSampleRate rate{48000.0f};
    GatedDriver driver;
    FxDspBlock block{0, &driver};
    ncl::Croot root{"t"};
    std::unique_ptr<ae::Cfx> fx;

    GatedRack()
    {
        // The entries without an initialiser are null, so unit 0 is the only one with a DSP block,
        // and the writes that reach the gate are its own.
        FxDspBlock* blocks[ae::Cfx::unitCount] = {&block};
        fx = std::make_unique<ae::Cfx>(&root, blocks, nullptr, nullptr);
    }
};

TEST(CfxTest, AModelChangeWaitsForTheRunningUpdateOfTheModelBefore)
{
    zarn::test::StartedTree<GatedRack> rig;
    auto& unit = rig.fx->unit(0);
    unit.model().setIndex(rowHall);
    // HALL's fifth parameter at a step the fifth of VINTAGE CHANNEL, a list of five ratios, does not have.
    ncl::Cpar& fifth = *unit.param(4);
    // This is the precondition of the scenario: the parameter needs more steps under HALL than the
    // five it has afterwards, so that its last step is out of range for the new definition.
    ASSERT_GT(fifth.getSteps(), 5);
    fifth.setPosition(1.0f);
    rig.root.waitIdle();
    // A copy of the text, since the name changes when the unit is re-typed.
    const std::string hallName = fifth.getName();

    // The gate is armed before the update is queued; the other way round, the update could write
    // its words before the gate closed.
    rig.driver.armed = true;
    rig.root.enqueueUpdate(&unit, 0x1f1);
    ASSERT_TRUE(zarn::test::pumpMessagesUntil([&] { return rig.driver.entered.load(); }));
    std::atomic<pid_t> writerId{0};
    std::atomic<bool> writerDone{false};
    std::thread writer(
        [&]
        {
            // The thread id is stored before the call that may block, because the wait below needs
            // it to recognise the sleeping writer.
            writerId = zarn::test::currentThreadId();
            unit.model().setIndex(rowVintageChannel);
            writerDone = true;
        });
    // The new index is visible before the parameters are re-typed, so this shows that the writer
    // is under way but not that it has finished.
    ASSERT_TRUE(zarn::test::pumpMessagesUntil([&] { return unit.model().getIndex() == rowVintageChannel; }));
    // Nothing ends the wait but the release: the writer either sleeps in the wait for the definitions' lock, which it
    // passes only to re-type, or, not waiting, has re-typed. Asleep anywhere else it may still be on its way.
    const void* definitions = &unit.getDefinitionLock();
    EXPECT_TRUE(zarn::test::waitWithoutMessages(
        [&] { return writerDone || zarn::test::threadWaitsOnLock(writerId.load(), definitions); }));
    // These checks do not end the test when they fail, so the release and the join below still
    // run.
    EXPECT_FALSE(writerDone) << "the model change did not wait for HALL's running update";
    EXPECT_EQ(fifth.getName(), hallName) << "the parameters changed under HALL's running update";

    // The release has to come before the join: the writer waits for the update and the update
    // waits for the gate, so joining first would hang.
    rig.driver.released = true;
    writer.join();
    rig.root.waitIdle();
    EXPECT_STREQ(fifth.getName(), "d_ratio");
    EXPECT_EQ(fifth.getSteps(), 5);
}

TEST(CfxTest, ModelChangeMutesStopsAndArmsTheCountdown)
{
    FxTestRig rig;
    for (int u : {0, 8})
    {
        auto& unit = rig.fx->unit(u);
        const FxDspBlock& block = *rig.blocks[(size_t) u];
        rig.rate.driver.clear();
        // The same model on both units: full row 28 for unit 0 and reduced row 28 - 26 = 2 for
        // unit 8.
        unit.model().setIndex(rowGraphicEq - (u == 8 ? 26 : 0));
        // The update that follows writes the model's coefficients; the slot's own words come first.
        rig.settle();
        std::vector<uint32_t> addresses;
        // The subtraction is unsigned, so an address below the coefficients wraps to a huge value.
        // One comparison thus drops just the writes that start inside the coefficient area.
        for (const auto& w : rig.rate.driver.writes)
            if (w.address - block.coefficientAddress() >= (uint32_t) FxDspBlock::coefficientWords)
                addresses.push_back(w.address);
        const uint32_t dsp = 0x1000000u * (uint32_t) block.getDsp();
        const uint32_t run = 0x20E0820u + (uint32_t) block.getSlot() + dsp;
        const uint32_t latency = 0x20C0CBEu + (uint32_t) block.getSlot() + dsp;
        // The order is part of the contract: the mix goes silent first, then the run word is
        // written, then for unit 0 the words at 0x20C0AC0, and after them the run word again and
        // the latency.
        std::vector<uint32_t> expected = {mixAddress(block), run};
        if (u == 0)
            expected.push_back(0x20C0AC0u);
        expected.insert(expected.end(), {run, latency});
        EXPECT_EQ(addresses, expected) << "unit " << u;
        // All 18 mix words are zero, which mutes the slot before its run word is cleared by the
        // next write.
        EXPECT_EQ(rig.rate.driver.writes[0].words, std::vector<uint32_t>(18, 0u));
        EXPECT_EQ(rig.rate.driver.writes[1].words[0], 0u);
        if (u == 0)
        {
            EXPECT_EQ(rig.rate.driver.writes[2].words[0], 0u);
            EXPECT_EQ(rig.rate.driver.writes[2].words[1], 27121u);
            EXPECT_EQ(rig.rate.driver.writes[2].words[18], 488178u);
        }
        EXPECT_EQ(unit.getModelChangeCountdown(), u == 0 ? 10 : 3);
        rig.settle();
    }
}

TEST(CfxTest, CountdownInitialisesThenRunsTheSlot)
{
    zarn::test::RecordedMidiFeedback feedback;
    FxTestRig rig;
    auto& unit = rig.fx->unit(0);
    const FxDspBlock& block = *rig.blocks[0];
    const uint32_t latency = 0x20C0CBEu;
    rig.choose(unit, rowExt);
    // Drops the writes and feedback of the model change itself, so that what is recorded from here
    // on comes from the mix edit and the ticks.
    rig.rate.driver.clear();
    feedback.take();

    // FX MIX while counting: no mix words (the dry pair is word 8), but the feedback goes out.
    const uint32_t dryWord = mixAddress(block) + 8;
    unit.fxMix().setValue(50.0f);
    rig.settle();
    EXPECT_TRUE(rig.rate.driver.writesCovering(dryWord).empty());
    using Call = zarn::test::RecordedMidiFeedback::Call;
    EXPECT_EQ(feedback.take(), (std::vector<Call>{{zarn::test::RecordedMidiFeedback::fxFeedback, 0, 1}}));

    // The count starts at 10 after a model change on this unit, and eight ticks pass without a
    // single write.
    for (int tick = 1; tick <= 8; ++tick)
        unit.countdownTick();
    EXPECT_TRUE(rig.rate.driver.writes.empty());
    unit.countdownTick(); // the 9th initialises: the EXT update rewrites its latency and output gain
    rig.settle();
    EXPECT_EQ(rig.rate.driver.wordAt(latency), 90u);
    EXPECT_TRUE(rig.rate.driver.writesCovering(dryWord).empty());
    unit.countdownTick(); // the 10th runs the slot and writes the mix
    rig.settle();
    EXPECT_EQ(rig.rate.driver.wordAt(0x20E0820u), 0u);
    ASSERT_TRUE(rig.rate.driver.floatAt(dryWord).has_value());
    EXPECT_FLOAT_EQ(*rig.rate.driver.floatAt(dryWord), 0.75f);
    // Once the count has run out, a further tick must add no writes, so the number of writes is
    // compared and not their content.
    const auto writes = rig.rate.driver.writes.size();
    unit.countdownTick();
    rig.settle();
    EXPECT_EQ(rig.rate.driver.writes.size(), writes);

    // A table-2 unit initialises on its 2nd tick and runs from its 3rd.
    auto& small = rig.fx->unit(12);
    rig.choose(small, rowGraphicEq - 26);
    rig.rate.driver.clear();
    small.countdownTick();
    EXPECT_TRUE(rig.rate.driver.writes.empty());
    small.countdownTick(); // the 2nd initialises: the GEQ update writes its coefficients, the slot is not run yet
    EXPECT_EQ(rig.rate.driver.writesCovering(rig.blocks[12]->coefficientAddress()).size(), 1u);
    // Unit 12 is slot 4 of DSP 1, so its run word is slot 0's address 0x20E0820 plus 0x1000000
    // plus 4.
    EXPECT_TRUE(rig.rate.driver.writesCovering(0x30E0820u + 4u).empty());
    small.countdownTick();
    EXPECT_EQ(rig.rate.driver.wordAt(0x30E0820u + 4u), 15u);
}

TEST(CfxTest, RateChangeReArmsOnlyInsertAndDryWetUnits)
{
    FxTestRig rig;
    rig.choose(rig.fx->unit(0), rowExt);
    rig.choose(rig.fx->unit(2), rowGraphicEq);
    // All countdowns are run out first, so that a count other than zero further down can only come
    // from reinitUnits().
    for (int u = 0; u < 16; ++u)
        FxTestRig::tickOut(rig.fx->unit(u));
    rig.settle();
    rig.rate.driver.clear();

    rig.fx->reinitUnits();
    // The one write is the mix block of unit 2. EXT on unit 0 and the untouched unit 1 get neither
    // a write nor a countdown.
    ASSERT_EQ(rig.rate.driver.writes.size(), 1u);
    EXPECT_EQ(rig.rate.driver.writes[0].address, mixAddress(*rig.blocks[2]));
    // The re-arm is shorter than a model change: 2 here, against the 10 that the same model gives
    // a full-table unit when it is chosen.
    EXPECT_EQ(rig.fx->unit(2).getModelChangeCountdown(), 2);
    EXPECT_EQ(rig.fx->unit(0).getModelChangeCountdown(), 0);
    EXPECT_EQ(rig.fx->unit(1).getModelChangeCountdown(), 0);
}

TEST(CfxTest, MetersStoreValuesOnlyWhileConnected)
{
    zarn::test::RecordedMeterRequests requests;
    FxTestRig rig;
    auto& unit = rig.fx->unit(4);
    int left = 0, right = 0;
    unit.getInputMeters(&left, &right);
    EXPECT_EQ(left, -30720);
    EXPECT_EQ(right, -30720);
    // Reading the meters also sends a request, and its second number is the index of the unit that
    // was read.
    EXPECT_EQ(requests.take(), (std::vector<std::array<int, 3>>{{6, 4, 0}}));

    // Values set while not connected are dropped, so the reads below still give the starting
    // values of -30720 and 0.
    unit.setOutputMeters(-100, -200);
    unit.setExtraMeter(3, 77);
    unit.getOutputMeters(&left, &right);
    EXPECT_EQ(left, -30720);
    EXPECT_EQ(unit.getExtraMeter(3), 0);
    {
        const ConnectedScope connected(true);
        unit.setOutputMeters(-100, -200);
        unit.setExtraMeter(3, 77);
        // Index 6 is refused even while connected: it reads back 0 below, whereas index 3 keeps
        // its 77.
        unit.setExtraMeter(6, 5);
    }
    // Read after the connection scope has ended: storing needs the connection, but reading the
    // stored values does not.
    unit.getOutputMeters(&left, &right);
    EXPECT_EQ(left, -100);
    EXPECT_EQ(right, -200);
    EXPECT_EQ(unit.getExtraMeter(3), 77);
    EXPECT_EQ(unit.getExtraMeter(6), 0);
}
} // namespace
