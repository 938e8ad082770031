// Tests of the dynamics catalogue, the model lists, model change and re-typing, update, reset and meters.
#include "DynTestSupport.h"
#include "models/dynamics/CompressorModels.h"
#include "models/dynamics/GateModels.h"
#include "ncl/Croot.h"
#include "support/PlainWait.h"
#include "support/RecordingDriver.h"
#include "support/SeamRecorders.h"
#include "support/ThreadStates.h"

#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <thread>

using namespace ae;
using zarn::test::ConnectedScope;
using zarn::test::DynStrip;

namespace
{
// Checks the dynamics catalogue as plain data first, then drives whole strips through model
// changes, updates, resets and metering. Selecting a model re-types the strip's generic parameters
// at once; a later update loads the model's program and initial words into the block, which a fake
// one records. Whether the connection scope is on or off decides if a model change also applies
// the preset and if meters store values. The last tests add threads: model changes and the tree's
// updates share one lock, and results are read only after joining or waiting for idle.
TEST(DynCatalogueTest, RowsCarryUniqueIdsValidKnobsAndTheirPlaces)
{
    std::set<int> ids;
    for (int row = 0; row < dynModelRowCount; ++row)
    {
        const DynModelInfo& info = dynModelInfo(row);
        ASSERT_NE(info.shortName, nullptr);
        ASSERT_NE(info.longName, nullptr);
        ASSERT_NE(info.presets, nullptr);
        const DynModelCallbacks& c = info.callbacks;
        for (const void* callback :
             {(const void*) c.defineParams, (const void*) c.resetDsp, (const void*) c.computeDsp,
              (const void*) c.applyPreset, (const void*) c.transferCurve, (const void*) c.meterStateA,
              (const void*) c.meterStateB, (const void*) c.gainReductionScale})
            EXPECT_NE(callback, nullptr) << row;
        ids.insert(info.modelId);
        // -1 is allowed as an empty knob position; other entries must index one of the generic
        // parameters.
        for (int knob : info.mainKnobs)
            EXPECT_TRUE(knob >= -1 && knob < dynParamCount) << row;
        // Rows 5 to 7, 12 and 32 are not offered to aux strips. That leaves 5 + 4 + 19 = 28 rows,
        // the length of the aux list checked further down.
        const bool expectAux = row <= 4 || (row >= 8 && row <= 11) || (row >= 13 && row <= 31);
        // Row 32 is in the catalogue but no slot type offers it, so the slot lists stop at row 31.
        for (int slot : {dynSlotGate, dynSlotChannel, dynSlotBus})
            EXPECT_EQ(info.available[slot], row <= 31 ? 1 : 0) << row;
        EXPECT_EQ(info.available[dynSlotAux], expectAux ? 1 : 0) << row;
    }
    EXPECT_EQ(ids.size(), (size_t) dynModelRowCount);

    // Row, id and list index are three numbers: rows 3 and 4 swap their ids, WAVE (row 8) is id 11.
    EXPECT_STREQ(dynModelInfo(3).shortName, "9000G");
    EXPECT_EQ(dynModelInfo(3).modelId, 4);
    EXPECT_EQ(dynModelInfo(4).modelId, 3);
    EXPECT_EQ(dynModelInfo(7).modelId, 6);
    EXPECT_EQ(dynModelInfo(12).modelId, 7);
    EXPECT_STREQ(dynModelInfo(32).longName, "THREE BAND COMP");
}

TEST(DynCatalogueTest, EachRowNameNamesItsRow)
{
    struct Case
    {
        DynModelRow row;
        const char* shortName;
    };
    // Ties each enumerator to the table row at its number. Inserting or moving a row without
    // changing the enum breaks this, and other tests here rely on raw numbers such as 13 for the
    // compressor.
    const Case cases[] = {{dynRowGate, "GATE"},           {dynRowDucker, "DUCK"},        {dynRowO88Gate, "O88"},
                          {dynRowBrisa9000Gate, "9000G"}, {dynRowH241Gate, "H241G"},     {dynRowDs902, "DS902"},
                          {dynRowDynamicEq, "DEQ"},       {dynRowDualDynamicEq, "DEQ2"}, {dynRowWave, "WAVE"},
                          {dynRowTesk, "TESK"},           {dynRowCombo, "CMB"},          {dynRowRider, "RIDE"},
                          {dynRowWarmth, "WARM"},         {dynRowCompressor, "COMP"},    {dynRowExpander, "EXP"},
                          {dynRowK160, "K160"},           {dynRowK560, "K560"},          {dynRowH241Comp, "H241C"},
                          {dynRowOcl33, "OCL33"},         {dynRowBrisa9000, "9000C"},    {dynRowBusComp, "BBUS"},
                          {dynRowMosk3, "MOSK3"},         {dynRowLimiterAmp, "76VARO"},  {dynRowVaro, "VARO"},
                          {dynRowLusk, "L670"},           {dynRowVesper, "VESPER"},      {dynRowCalmo, "CLMO"},
                          {dynRowTavi2250, "2250"},       {dynRowQuin100, "Q100"},       {dynRowO88Comp, "O88C"},
                          {dynRowOrdo, "ORDO"},           {dynRowOneKnob, "ONEC"},       {dynRowThreeBand, "3CMP"}};
    for (const auto& c : cases)
        EXPECT_STREQ(dynModelInfo(c.row).shortName, c.shortName) << c.row;
}

TEST(DynCatalogueTest, SlotListsOfferTheirRowsWithShortThenLongNames)
{
    for (int slot : {dynSlotGate, dynSlotChannel, dynSlotBus})
    {
        const DynModelList& list = dynModelList(slot);
        ASSERT_EQ(list.count, 32);
        for (int k = 0; k < 32; ++k)
            EXPECT_EQ(list.rows[k], k);
        EXPECT_STREQ(list.names[31], "ONEC");
        // The names array holds all short names and then all long names, so the long name of entry
        // k sits at count + k. Index 32 is thus row 0's long name.
        EXPECT_STREQ(list.names[32], "ZARN GATE");
    }

    const DynModelList& aux = dynModelList(dynSlotAux);
    ASSERT_EQ(aux.count, 28);
    // Aux indices drift away from rows as rows are left out: entry 5 is row 8 because 5 to 7 are
    // skipped, and entry 9 is row 13 because 12 is skipped too.
    EXPECT_EQ(aux.rows[5], 8);
    EXPECT_EQ(aux.rows[9], 13);
    EXPECT_STREQ(aux.names[5], "WAVE");
    EXPECT_STREQ(aux.names[28 + 9], "ZARN COMPRESSOR");
    EXPECT_EQ(aux.rows[27], 31);
}

TEST(DynCatalogueTest, CapabilityFlagsFollowTheRow)
{
    struct Case
    {
        int row;
        bool key, keyFilter, ignoresXover;
    };
    // Using a key and offering the key filter are separate: both dynamic EQs and CMB use a key but
    // offer no filter for it.
    const Case cases[] = {{dynRowGate, true, true, true},       {dynRowDs902, false, false, true},
                          {dynRowDynamicEq, true, false, true}, {dynRowDualDynamicEq, true, false, true},
                          {dynRowWave, true, true, false},      {dynRowCombo, true, false, false},
                          {dynRowWarmth, false, false, true},   {dynRowCompressor, true, true, false},
                          {dynRowThreeBand, true, true, false}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(dynRowUsesKey(c.row), c.key) << c.row;
        EXPECT_EQ(dynRowOffersKeyFilter(c.row), c.keyFilter) << c.row;
        EXPECT_EQ(dynRowIgnoresCrossover(c.row), c.ignoresXover) << c.row;
        // The three-band compressor keeps the crossover node out of the area its band split fills.
        EXPECT_EQ(dynRowOwnsCrossoverArea(c.row), c.ignoresXover || c.row == dynRowThreeBand) << c.row;
    }
}

TEST(CdynamicsTest, BuildsItsChildrenHiddenUntilTheFirstModelChange)
{
    DynStrip gate(nullptr, dynSlotGate, 3);
    DynStrip bus(nullptr, dynSlotBus, 17);
    EXPECT_STREQ(gate.dyn.getName(), "gate");
    EXPECT_STREQ(gate.dyn.getLabel(), "GATE");
    EXPECT_STREQ(gate.dyn.getOn().getLabel(), "DYNAMICS");
    EXPECT_STREQ(bus.dyn.getName(), "dyn");
    EXPECT_STREQ(gate.keyFilter.getName(), "gatesc");
    EXPECT_STREQ(bus.keyFilter.getLabel(), "DYN SIDE CHAIN");
    EXPECT_STREQ(bus.crossover->getName(), "dynxo");

    const char* order[] = {"on", "mdl", "mix", "gain"};
    ncl::Cnode* child = gate.dyn.getFirstChild();
    for (const char* key : order)
    {
        EXPECT_STREQ(child->getName(), key);
        child = child->getNextSibling();
    }
    for (int i = 0; i < dynParamCount; ++i)
    {
        EXPECT_FALSE(gate.dyn.getParam(i).isVisible());
        EXPECT_STREQ(gate.dyn.getParam(i).getName(), "n/a");
        // The generic parameters keep fixed node indices from construction, one above their array
        // index, whatever model later names them.
        EXPECT_EQ(gate.dyn.getParam(i).getNodeIndex(), i + 1);
    }
    EXPECT_EQ(gate.dyn.getModel().getSteps(), 32);
    EXPECT_STREQ(gate.dyn.getModel().getText(true), "ZARN GATE");
    // Row 0 does use a key, yet the strip answers no here: until a first model change no row is in
    // force, even though the model parameter already reads "ZARN GATE".
    EXPECT_FALSE(gate.dyn.usesKey());
}

TEST(CdynamicsTest, OfflineModelChangeRetypesAppliesThePresetAndResetsMixAndGain)
{
    ConnectedScope offline(false);
    DynStrip s(nullptr, dynSlotChannel, 2);
    // Both are moved off their defaults so that the reset to 100 and 0 further down can be seen.
    s.dyn.getMix().setValue(40.0f);
    s.dyn.getGain().setValue(6.0f);

    s.dyn.getModel().setIndex(13);
    EXPECT_EQ(s.dyn.currentRow(), 13);
    // Changing the index re-types the parameters immediately, but the block hears nothing until an
    // update runs, so its model word is still -1.
    EXPECT_EQ(s.block.modelWord[dynSlotChannel], -1);
    EXPECT_STREQ(s.dyn.getParam(0).getName(), "thr");
    EXPECT_FLOAT_EQ(s.dyn.getParam(0).getValue(), -10.0f);
    EXPECT_STREQ(s.dyn.getParam(8).getName(), "auto");
    EXPECT_TRUE(s.dyn.getParam(8).isOn());
    // The compressor uses the first nine parameters. The rest must go back to hidden, single-step
    // "n/a" entries so that nothing of an earlier model lingers.
    for (int i = 9; i < dynParamCount; ++i)
    {
        EXPECT_FALSE(s.dyn.getParam(i).isVisible());
        EXPECT_STREQ(s.dyn.getParam(i).getName(), "n/a");
        EXPECT_EQ(s.dyn.getParam(i).getSteps(), 1);
    }
    EXPECT_FLOAT_EQ(s.dyn.getMix().getValue(), 100.0f);
    EXPECT_FLOAT_EQ(s.dyn.getGain().getValue(), 0.0f);
    EXPECT_STREQ(s.dyn.mainKnob(2)->getName(), "att");
    // A knob number beyond the main knobs falls back to the first one instead of reading past the
    // array.
    EXPECT_EQ(s.dyn.mainKnob(9), s.dyn.mainKnob(0));
}

TEST(CdynamicsTest, ConnectedModelChangeOnlyRetypes)
{
    DynStrip s(nullptr, dynSlotBus, 0);
    {
        ConnectedScope offline(false);
        // Offline, so the gate starts with its preset applied. The connection is switched on only
        // afterwards.
        s.selectRow(dynRowGate);
    }
    ConnectedScope online(true);
    s.dyn.getMix().setValue(40.0f);
    s.dyn.getGain().setValue(6.0f);
    // The position is compared, not the value: re-typing changes the parameter's range, so the
    // same position may read as another value.
    const float position = s.dyn.getParam(0).getPosition();

    s.dyn.getModel().setIndex(4);
    EXPECT_STREQ(s.dyn.getParam(1).getName(), "slow");
    EXPECT_FALSE(s.dyn.getParam(2).isVisible());
    // No preset: the parameter keeps its normalised position from the previous model.
    EXPECT_FLOAT_EQ(s.dyn.getParam(0).getPosition(), position);
    EXPECT_FLOAT_EQ(s.dyn.getMix().getValue(), 40.0f);
    EXPECT_FLOAT_EQ(s.dyn.getGain().getValue(), 6.0f);

    // The update still reloads the initial words of the new model.
    s.block.clearLog();
    s.dyn.onUpdate(5);
    ASSERT_FALSE(s.block.writes.empty());
    EXPECT_TRUE(s.block.writes[0].load);
    EXPECT_EQ(s.block.writes[0].offset, 5);
    EXPECT_EQ(s.block.writes[0].count, 30);
    // The block receives the model's id, 3, and not its row, 4. Mixing up the two would load the
    // wrong model for rows whose numbers differ.
    EXPECT_EQ(s.block.modelWord[dynSlotBus], 3);
}

TEST(CdynamicsTest, AuxListIndexSelectsTheRightRowAndModelId)
{
    ConnectedScope offline(false);
    DynStrip aux(nullptr, dynSlotAux, 6);
    EXPECT_EQ(aux.dyn.modelId(5), 11);
    EXPECT_EQ(aux.dyn.modelId(9), 13);
    // 28 is one past the last aux entry, and -1 marks it as no model.
    EXPECT_EQ(aux.dyn.modelId(28), -1);

    aux.dyn.getModel().setIndex(9);
    // Without a running tree nothing calls onUpdate(), so the test calls it itself with the codes
    // that include a model load.
    aux.dyn.onUpdate(5);
    EXPECT_EQ(aux.dyn.currentRow(), 13);
    EXPECT_EQ(aux.dyn.modelId(), 13);
    EXPECT_STREQ(aux.dyn.getParam(1).getName(), "ratio");
    EXPECT_EQ(aux.block.modelWord[dynSlotAux], 13);
}

TEST(CdynamicsTest, EveryOfferedModelLoadsItsProgramThenWritesInsideTheSlotsAreas)
{
    ConnectedScope offline(false);
    for (int slot = 0; slot < dynSlotTypeCount; ++slot)
    {
        const DynModelList& list = dynModelList(slot);
        for (int k = 0; k < list.count; ++k)
        {
            const int row = list.rows[k];
            const DynModelInfo& info = dynModelInfo(row);
            SCOPED_TRACE(std::string(info.shortName) + " in slot " + std::to_string(slot));
            // A new strip for each model keeps the checks independent: what one model left in the
            // parameters or the block cannot hide a fault in the next.
            DynStrip s(nullptr, slot, 2);
            s.dyn.getOn().setIndex(1);
            s.selectRow(row);

            // Keys of the model's parameters are unique; the rest of the 19 are hidden.
            std::set<std::string> keys;
            int visible = 0;
            for (int i = 0; i < dynParamCount; ++i)
                if (s.dyn.getParam(i).isVisible())
                {
                    ++visible;
                    // insert() reports whether the key was new, so a name used twice within one
                    // model fails here and is printed.
                    EXPECT_TRUE(keys.insert(s.dyn.getParam(i).getName()).second) << s.dyn.getParam(i).getName();
                }
            EXPECT_EQ(keys.size(), (size_t) visible);
            EXPECT_GT(visible, 0);

            ASSERT_FALSE(s.block.writes.empty());
            // The load must come first, since it fills the area with the model's initial words and
            // would overwrite computed words written before it.
            const auto& load = s.block.writes.front();
            EXPECT_TRUE(load.load);
            EXPECT_FALSE(load.crossoverArea);
            EXPECT_TRUE(load.offset == 5 || load.offset == 6) << load.offset;
            for (const auto& w : s.block.writes)
            {
                EXPECT_GE(w.offset, 0);
                // Offsets count from the start of the area they belong to, so each area has its
                // own end: 10 words for the crossover, dynStateSize for the state.
                EXPECT_LE(w.offset + w.count, w.crossoverArea ? 10 : dynStateSize);
                // Aux strips have no crossover area, so no model may write to one there.
                EXPECT_FALSE(w.crossoverArea && slot == dynSlotAux);
            }
            // One selection must load once; a second load would put the initial words back over
            // computed ones.
            EXPECT_EQ(std::count_if(s.block.writes.begin(), s.block.writes.end(), [](const auto& w) { return w.load; }),
                      1);
            EXPECT_EQ(s.block.modelWord[slot], info.modelId);
        }
    }
}

TEST(CdynamicsTest, UpdateCodesChooseWhatIsRewritten)
{
    ConnectedScope offline(false);
    DynStrip s(nullptr, dynSlotChannel, 0);
    s.selectRow(dynRowGate);
    s.dyn.getOn().setIndex(1);

    struct Case
    {
        uint16_t codes;
        bool mix, compute, load;
    };
    // The codes are bits that add up: 4 rewrites the mix, 2 recomputes, and 1 loads the model and
    // recomputes as well. So 5 is 4 + 1 and does all three, while 6 is 4 + 2 and loads nothing.
    const Case cases[] = {
        {4, true, false, false}, {2, false, true, false}, {6, true, true, false}, {5, true, true, true}};
    for (const auto& c : cases)
    {
        // Clearing before each case keeps an earlier case's writes from counting for this one.
        s.block.clearLog();
        s.dyn.onUpdate(c.codes);
        EXPECT_EQ(!s.block.mixes.empty(), c.mix) << c.codes;
        const bool computed =
            std::any_of(s.block.writes.begin(), s.block.writes.end(), [](const auto& w) { return !w.load; });
        const bool loaded =
            std::any_of(s.block.writes.begin(), s.block.writes.end(), [](const auto& w) { return w.load; });
        EXPECT_EQ(computed, c.compute) << c.codes;
        EXPECT_EQ(loaded, c.load) << c.codes;
    }
    ASSERT_FALSE(s.block.mixes.empty());
    EXPECT_TRUE(s.block.mixes.back().on);
    // The mix reaches the block as a fraction, so the parameter's 100 arrives as 1.0.
    EXPECT_FLOAT_EQ(s.block.mixes.back().mix, 1.0f);
    EXPECT_EQ(s.block.modelWord[dynSlotChannel], 0);
}

TEST(CdynamicsTest, ModelChangeSwitchesTheSlotsListenSwitchesOff)
{
    ConnectedScope offline(false);
    DynStrip s(nullptr, dynSlotChannel, 0);
    s.selectRow(dynRowGate);
    // Both listen switches go on first, so that finding them off afterwards can only come from the
    // model change.
    s.keyFilter.getSolo().setIndex(1);
    s.crossover->getSolo().setIndex(1);
    s.selectRow(dynRowCompressor);
    EXPECT_FALSE(s.keyFilter.getSolo().isOn());
    EXPECT_FALSE(s.crossover->getSolo().isOn());
}

TEST(CdynamicsTest, ResetKeepsTheFirstModelButReappliesItsPresetAndTheSlotFilters)
{
    ConnectedScope offline(false);
    DynStrip s(nullptr, dynSlotBus, 5);
    // The first reset brings the gate into force; parameter 6 is called "ratio" only once that has
    // happened.
    s.dyn.resetToDefaults();
    EXPECT_STREQ(s.dyn.getParam(6).getName(), "ratio");
    s.dyn.getParam(0).setValue(-12.0f);
    s.dyn.getOn().setIndex(1);
    s.keyFilter.getQ().setValue(5.0f);
    s.keyFilter.getTap().setIndex(4);
    s.crossover->getQ().setValue(2.0f);
    s.crossover->getDepth().setValue(9.0f);

    // The model index is already 0 here, so no model change occurs. The preset must still be
    // applied again, or the -12 set above would survive.
    s.dyn.resetToDefaults();
    EXPECT_FLOAT_EQ(s.dyn.getParam(0).getValue(), -40.0f);
    EXPECT_FALSE(s.dyn.getOn().isOn());
    EXPECT_NEAR(s.keyFilter.getQ().getValue(), 1.5f, 0.02f);
    EXPECT_EQ(s.keyFilter.getTap().getIndex(), 1);
    EXPECT_FLOAT_EQ(s.crossover->getDepth().getValue(), 0.0f);
    EXPECT_NEAR(s.crossover->getQ().getValue(), 2.0f, 0.05f); // the crossover's Q is left alone

    // An aux slot leaves its key filter to the strip's own reset; a preset still applies while connected.
    DynStrip aux(nullptr, dynSlotAux, 0);
    aux.dyn.resetToDefaults();
    aux.keyFilter.getTap().setIndex(4);
    aux.dyn.getParam(0).setValue(-12.0f);
    // Going online shows the difference from a model change, which applies no preset while
    // connected: a reset does, and brings parameter 0 back to -40.
    ConnectedScope online(true);
    aux.dyn.resetToDefaults();
    EXPECT_EQ(aux.keyFilter.getTap().getIndex(), 4);
    EXPECT_FLOAT_EQ(aux.dyn.getParam(0).getValue(), -40.0f);
}

TEST(CdynamicsTest, MeterGettersAskForTheStripsOwnNumber)
{
    zarn::test::RecordedMeterRequests meters;
    DynStrip channel(nullptr, dynSlotChannel, 1);
    DynStrip bus(nullptr, dynSlotBus, 1);
    DynStrip matrix(nullptr, dynSlotBus, 27);
    DynStrip aux(nullptr, dynSlotAux, 1);
    channel.dyn.getKeyLevel();
    bus.dyn.getGainReduction();
    matrix.dyn.getKeyLevel();
    aux.dyn.getGainReduction();
    bus.dyn.getMeterState();

    // Bus 1 must not take channel 1's meters.
    const std::vector<std::array<int, 3>> expected = {{0, 1, 1}, {0, 49, 1}, {0, 75, 1}, {0, 41, 1}};
    // Each strip type has its own offset into one shared numbering: channel 1 is 1, aux 1 is 40 +
    // 1, bus 1 is 48 + 1 and bus index 27 is 48 + 27 = 75. Five getters ran but four requests are
    // expected, because getMeterState() sends none.
    EXPECT_EQ(meters.take(), expected);
}

TEST(CdynamicsTest, MetersStoreZeroOfflineAndTheDualEqLawOnline)
{
    DynStrip s(nullptr, dynSlotChannel, 0);
    {
        ConnectedScope offline(false);
        // Offline the setters store zero whatever they are given, so an old reading cannot stay on
        // display.
        s.dyn.setKeyLevel(77);
        s.dyn.setGainReduction(0.5f);
        s.dyn.setMeterState(3);
        EXPECT_EQ(s.dyn.getKeyLevel(), 0);
        EXPECT_EQ(s.dyn.getGainReduction(), 0.0f);
        EXPECT_EQ(dynamicsMeterState(&s.dyn), 0);
    }
    ConnectedScope online(true);
    s.dyn.setKeyLevel(77);
    s.dyn.setMeterState(3);
    EXPECT_EQ(s.dyn.getKeyLevel(), 77);
    EXPECT_EQ(dynamicsMeterState(&s.dyn), 3);

    struct Case
    {
        float band1, band2, expected;
    };
    // The single-band rows fit decibels of one plus the band gain, divided by 15: a gain of 1
    // doubles the level, 6.0206 / 15 = 0.40137, and -0.5 halves it for the same value below zero.
    // Results are held within -1 and 1, which also covers a gain of -1, where the logarithm has no
    // finite value.
    const Case cases[] = {{0.0f, 0.0f, 0.0f},         {-1.0f, 0.5f, -1.0f}, {1.0f, 0.0f, 0.40137196f},
                          {-0.5f, 0.0f, -0.4013720f}, {5.0f, 5.0f, 1.0f},   {-0.9f, -0.9f, -1.0f}};
    for (const auto& c : cases)
    {
        s.dyn.setBand1Gain(c.band1);
        s.dyn.setBand2Gain(c.band2);
        EXPECT_NEAR(s.dyn.getGainReduction(), c.expected, 1e-5f) << c.band1 << " " << c.band2;
    }
    // The band getter returns the raw value as stored; only the combined reading is scaled and
    // limited.
    EXPECT_FLOAT_EQ(s.dyn.getBand2Gain(), -0.9f);
}

TEST(CdynamicsTest, ModelChangeWaitsForARunningUpdateBatch)
{
    ConnectedScope offline(false);
    DynStrip s(nullptr, dynSlotChannel, 0);
    s.selectRow(dynRowGate);

    std::atomic<bool> done{false};
    // Declared outside the locked block so that it can be joined after the lock is released.
    // Joining inside would deadlock, because the writer waits for that very lock.
    std::thread writer;
    {
        // The update thread holds this lock for a whole batch.
        const juce::ScopedLock batch(ncl::Croot::getCriticalSection());
        // Zero means the writer has not started yet. The wait below must not inspect a thread
        // before its id is known.
        std::atomic<pid_t> writerId{0};
        writer = std::thread(
            [&]
            {
                writerId = zarn::test::currentThreadId();
                s.dyn.getModel().setIndex(13);
                done = true;
            });
        // The writer either sleeps in the wait for the batch's own lock, which it passes only to retype, or, not
        // waiting, is done. Asleep anywhere else it may still be on its way to retype.
        const void* batchLock = &ncl::Croot::getCriticalSection();
        EXPECT_TRUE(zarn::test::waitWithoutMessages(
            [&]
            { return done || (writerId.load() != 0 && zarn::test::threadWaitsOnLock(writerId.load(), batchLock)); }));
        EXPECT_FALSE(done.load());
        // While the batch holds the lock, both the parameter names and the current row must still
        // be the gate's. A change to either would let a running computation mix two models.
        EXPECT_STREQ(s.dyn.getParam(6).getName(), "ratio");
        EXPECT_EQ(s.dyn.currentRow(), 0);
    }
    writer.join();
    EXPECT_STREQ(s.dyn.getParam(6).getName(), "rel");
    EXPECT_EQ(s.dyn.currentRow(), 13);
}

TEST(CdynamicsTest, UpdatesNeverSeeAHalfRetypedModel)
{
    // A writer flips models while the tree's update thread recomputes. Each computation must find the parameters
    // of the model it computes for: the gate writes words 5..20 and reads "ratio" at 6, the compressor writes
    // words 18..34 and reads "det" at 3.
    zarn::test::ScopedSampleRate rate(48000.0f);
    ConnectedScope offline(false);
    ncl::Croot root("ae");
    DynStrip s(&root, dynSlotChannel, 0);
    // Atomic because the tree's update thread counts in the write hook while the test thread reads
    // the totals.
    std::atomic<int> computations{0};
    std::atomic<int> mismatches{0};
    // Set before the tree starts, so the hook is in place for its first write and is not replaced
    // while another thread may call it.
    s.block.onWrite = [&](const zarn::test::FakeDynamicsBlock::Write& w)
    {
        if (w.load || w.crossoverArea || w.offset == 0)
            return;
        ++computations;
        // The offset and length identify the model that is being computed, and the live parameter
        // name tells which model is in force. If they disagree, a re-type slipped into the middle
        // of a computation.
        if (w.offset == 5 && w.count == 16 && std::string(s.dyn.getParam(6).getName()) != "ratio")
            ++mismatches;
        if (w.offset == 18 && std::string(s.dyn.getParam(3).getName()) != "det")
            ++mismatches;
    };
    root.start();
    s.dyn.resetToDefaults();
    root.waitIdle();

    std::atomic<bool> stop{false};
    std::thread writer(
        [&]
        {
            // Even rounds pick the compressor and odd ones the gate. The last round is 2999, so
            // the gate must be left in force, which the final checks depend on.
            for (int i = 0; i < 3000; ++i)
                s.dyn.getModel().setIndex(i % 2 == 0 ? 13 : 0);
            stop = true;
        });
    std::thread tweaker(
        [&]
        {
            // Toggling the on switch keeps raising further updates between the model changes,
            // which makes an overlap more likely.
            while (!stop.load())
                s.dyn.getOn().setIndex(s.dyn.getOn().isOn() ? 0 : 1);
        });
    // The writer is joined first because it sets the stop flag that ends the tweaker's loop.
    writer.join();
    tweaker.join();
    // The final change may still be queued after the joins. Waiting for idle lets it reach the
    // block before the tree is stopped.
    root.waitIdle();
    root.stop();

    // Without at least one observed computation, zero mismatches would prove nothing.
    EXPECT_GT(computations.load(), 0);
    EXPECT_EQ(mismatches.load(), 0);
    EXPECT_EQ(s.dyn.currentRow(), 0);
    EXPECT_EQ(s.block.modelWord[dynSlotChannel], 0);
    EXPECT_FLOAT_EQ(s.block.wordAt(dynSlotChannel, 5), 1e-16f);
}

TEST(CdynamicsTest, UnderARunningTreeAModelChangeReachesTheBlockAndTheKeyFilter)
{
    zarn::test::ScopedSampleRate rate(48000.0f);
    ConnectedScope offline(false);
    ncl::Croot root("ae");
    DynStrip s(&root, dynSlotGate, 7);
    root.start();
    s.dyn.resetToDefaults();
    root.waitIdle();
    EXPECT_EQ(s.block.modelWord[dynSlotGate], 0);

    // The filter is made to cut at 100 Hz first, so that the flat response after the model change
    // is a visible effect and not the starting state.
    s.keyFilter.getType().setIndex(2);
    root.waitIdle();
    EXPECT_LT(s.keyFilter.filterResponseDb(100.0), -20.0f);

    // A model without a key signal (DS902, id 8) flattens the stored key section through the announced "type".
    s.dyn.getModel().setIndex(5);
    // The change passes through the tree's update thread, so the response and the model word may
    // be read only once it is idle.
    root.waitIdle();
    EXPECT_FLOAT_EQ(s.keyFilter.filterResponseDb(100.0), 0.0f);
    EXPECT_EQ(s.block.modelWord[dynSlotGate], 8);
    root.stop();
}
} // namespace
