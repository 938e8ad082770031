// Tests of the bus, main, matrix and aux blocks: bases, level and insert words, dynamics records, listen paths.
#include "DspTestSupport.h"
#include "models/dspblocks/BusDspTable.h"
#include "models/filters/FilterMath.h"

#include <memory>

namespace
{
using namespace zarn::test;

// Gives every test a freshly created table of blocks. The base class's driver logs each write with
// address, count, words and flag, and the tests compare that log with literal addresses, so a
// change to the memory layout shows up here.
class BusDspBlockTest : public DspWriteTest
{
protected:
    // The table's member initialiser runs before this body, so table.get() already points to an
    // object.
    BusDspBlockTest() { createBusDspBlocks(table.get()); }

    std::unique_ptr<BusDspTable> table = std::make_unique<BusDspTable>();
};

TEST_F(BusDspBlockTest, TableEntriesAndBases)
{
    struct Case
    {
        int position, kind, index;
        int32_t levelBase, crossoverBase;
    };
    // First and last strip of each kind: positions 0 to 15, 16 to 19 and 20 to 27, with the index
    // starting again at 0. Level bases step by 12 words from a separate start for each kind.
    // Crossover bases step by 60 straight through the kinds: 17704678 + 16 * 60 is 17705638, the
    // first of kind 1.
    const Case cases[] = {
        {0, 0, 0, 17566032, 17704678},  {15, 0, 15, 17566032 + 180, 17704678 + 900},
        {16, 1, 0, 17566736, 17705638}, {19, 1, 3, 17566736 + 36, 17705638 + 180},
        {20, 2, 0, 17567904, 17705878}, {27, 2, 7, 17567904 + 84, 17705878 + 420},
    };
    for (const auto& c : cases)
    {
        const auto& b = table->getBusBlock(c.position);
        EXPECT_EQ(b.kind, c.kind);
        EXPECT_EQ(b.index, c.index);
        EXPECT_EQ(b.strip, c.position);
        EXPECT_EQ(b.levelBase, c.levelBase);
        EXPECT_EQ(b.crossoverBase, c.crossoverBase);
        // Taps follow the position and not the kind, 128 words apart.
        EXPECT_EQ(b.tapBase, 791706 + 128 * c.position);
        EXPECT_EQ(b.modelRow, 0);
        EXPECT_EQ(b.listen[11], 1.0f);
    }
    for (int a = 0; a < 8; ++a)
        EXPECT_EQ(table->getAuxBlock(a).index, a);
    // Creating the blocks only fills in the table and sends nothing.
    EXPECT_TRUE(driver.writes.empty());
}

TEST_F(BusDspBlockTest, HardRightPanAtFullWidth)
{
    auto& bus = table->getBusBlock(2);
    bus.writeMainLevelPan(0, 1, 1);
    EXPECT_EQ(onlyWrite().address, 17566032u + 24 + 6);
    // The side panned to rises from 1 to 1.414 and the other falls to 0, so hard right gives 0 and
    // 1.414.
    expectFloats(onlyWrite(), {0, 1.414213562f, 0, 0, 1, 1});

    driver.clear();
    table->getAuxBlock(1).writeMainLevelPan(-6, -0.5f, 0);
    // An aux sends its level and its pan matrix as two writes, where the bus sent one of six
    // words.
    ASSERT_EQ(driver.writes.size(), 2u);
    EXPECT_EQ(driver.writes[0].address, 17563872u);
    expectFloats(driver.writes[0], {lin(-6), lin(-6)});
    EXPECT_EQ(driver.writes[1].address, 17563884u);
    // At pan -0.5 the left gain is 1 + 0.414 * 0.5 = 1.207 and the right one 0.5. Width 0 gives
    // both outputs the same mix at half of each: 0.604 and 0.25.
    const float left = 0.5f * (1 + 0.414213562f * 0.5f);
    expectFloats(driver.writes[1], {left, 0.25f, left, 0.25f});
}

TEST_F(BusDspBlockTest, InputMatrixDirectInputAndInserts)
{
    auto& matrix = table->getBusBlock(21);
    matrix.writeInputMatrix(0, 6, true);
    // The second argument is taken from one side and added to the other, giving -6 and +6 dB, and
    // true turns the sign of both.
    expectFloats(driver.writes.back(), {-lin(-6), -lin(6)});
    EXPECT_EQ(driver.writes.back().address, 17567904u + 12);
    matrix.writeDirectGain(0, -144, false);
    EXPECT_EQ(driver.writes.back().address, 17566788u);
    // -144 dB is expected as a gain of 0, the bottom of the scale, and not as a tiny remainder.
    expectFloats(driver.writes.back(), {0, 0});
    matrix.writeDirectSource(1, 2);
    EXPECT_EQ(driver.writes.back().address, 17699193u);
    EXPECT_EQ(driver.writes.back().words[0], 795290u);
    matrix.writeDirectSource(0, 9);
    EXPECT_EQ(driver.writes.back().words[0], 740338u);

    auto& main = table->getBusBlock(17);
    main.writeInsertSource(1, 0);
    EXPECT_EQ(driver.writes.back().address, 17699182u + 2 + 1);
    EXPECT_EQ(driver.writes.back().words[0], static_cast<uint32_t>(main.tapBase + 80));
    main.writeInsertSource(0, 3);
    EXPECT_EQ(driver.writes.back().words[0], 796894u + 48);
    main.writeInsertSwitch(1, true);
    EXPECT_EQ(driver.writes.back().address, 17694944u + 12 + 4);
    expectFloats(driver.writes.back(), {1, 1, 0, 0});

    auto& aux = table->getAuxBlock(2);
    aux.writeInputMatrix(0, 0, false);
    EXPECT_EQ(driver.writes.back().address, 17563858u + 32);
    aux.writeInsertSource(0);
    EXPECT_EQ(driver.writes.back().address, 17697864u);
    EXPECT_EQ(driver.writes.back().words[0], 791098u + 160);
    // The aux puts its pairs the other way round: switched on it expects 0, 0, 1, 1 where the main
    // expects 1, 1, 0, 0.
    aux.writeInsertSwitch(true);
    EXPECT_EQ(driver.writes.back().address, 17694728u);
    expectFloats(driver.writes.back(), {0, 0, 1, 1});
}

TEST_F(BusDspBlockTest, EqualiserSections)
{
    auto& bus = table->getBusBlock(1);
    bus.eq[1] = 3.0f;
    bus.writeEqSections(true);
    // A strip has 60 words: ten for the crossover, then the 50 of the equaliser, hence the 10 on
    // top of strip 1's base.
    EXPECT_EQ(driver.writes.back().address, 17704678u + 60 + 10);
    EXPECT_EQ(driver.writes.back().count, 50u);
    EXPECT_EQ(floatsOf(driver.writes.back())[1], 3.0f);
    bus.writeEqSections(false);
    // Switched off, word 1 goes out as 1 in place of the 3 stored in eq.
    EXPECT_EQ(floatsOf(driver.writes.back())[1], 1.0f);

    table->getAuxBlock(3).writeEqSections(false);
    // Auxes have 30 words each and no crossover in front. Eight of them end at 17704678, where the
    // bus strips begin.
    EXPECT_EQ(driver.writes.back().address, 17704438u + 90);
    EXPECT_EQ(driver.writes.back().count, 30u);

    table->monitorEq[1][6] = 5.0f;
    writeMonitorEq(table.get(), 1, true);
    // The monitor equalisers follow the 28 bus strips: 17704678 + 28 * 60 + 40 for the second one.
    EXPECT_EQ(driver.writes.back().address, 17706398u);
    EXPECT_EQ(driver.writes.back().count, 40u);
    EXPECT_EQ(floatsOf(driver.writes.back())[6], 5.0f);
}

// Having no model still writes two full records: seven detector words, then five for the
// processor. The 28 detector records end exactly where the processor records begin, 17697478 + 28
// * 7 = 17697674, so a wrong stride would run into the neighbour.
TEST_F(BusDspBlockTest, NoModelRecords)
{
    const uint32_t k = 3;
    auto& bus = table->getBusBlock(3);
    bus.setDynamicsModel(-1);
    ASSERT_EQ(driver.writes.size(), 2u);
    const auto& detector = driver.writes[0];
    EXPECT_EQ(detector.address, 17697478u + 7 * k);
    EXPECT_TRUE(detector.flag);
    // Strip 3's tap is 792090. The sixth detector word below is the same strip's crossover base.
    const uint32_t tap = 791706 + 128 * k;
    EXPECT_EQ(detector.words,
              (std::vector<uint32_t>{575486, tap, tap + 32, 929844, 624528 + 68 * k, 17704678 + 180, 929242 + 4 * k}));
    EXPECT_EQ(driver.writes[1].address, 17697674u + 5 * k);
    EXPECT_EQ(driver.writes[1].words,
              (std::vector<uint32_t>{575483, tap, 627726 + 16 * k, 624552 + 68 * k, 917892 + 64 * k}));
}

TEST_F(BusDspBlockTest, ModelRowsAndFamilies)
{
    auto& bus = table->getBusBlock(0);
    bus.setDynamicsModel(32);
    // The row is the model's id plus one, since row 0 stands for no model. Ids run from 0 to 32;
    // anything outside falls back to row 0.
    EXPECT_EQ(bus.modelRow, 33);
    EXPECT_EQ(driver.writes[0].words[0], 575519u);
    EXPECT_EQ(driver.writes[0].words[3], 624536u);
    EXPECT_EQ(driver.writes[0].words[5], 17704679u);
    EXPECT_EQ(driver.writes[0].words[6], 929386u);
    EXPECT_EQ(driver.writes[1].words[0], 575472u);
    for (int id : {-1, 33, 100, -7})
    {
        bus.setDynamicsModel(id);
        EXPECT_EQ(bus.modelRow, 0) << id;
    }

    struct Case
    {
        int model;
        uint32_t detectorWord3;
        std::vector<uint32_t> record; // strip 0, self key
    };
    const uint32_t tap = 791706;
    // One id for each record layout. On strip 0 the strip offsets vanish, so the numbers are the
    // bare bases. Where the detector's fourth word is 17566034, it is the address writeDynamicsMix
    // writes on this strip.
    const Case cases[] = {
        {8, 917898, {575420, 624552, 627726, 624554, 917897}},    // de-esser
        {6, 627726, {575434, 627726, 624540, 624556, 917897}},    // dual dynamic EQ
        {5, 0, {575424, 624536, 627726, 624554, 917897}},         // dynamic EQ
        {7, 17566034, {575422, tap, 627726, 624536, 917908}},     // warmth
        {9, 17566034, {575432, 624536, 627726, 624552, 917897}},  // compressor with the offset
        {10, 17566034, {575430, 624536, 627726, 624552, 917892}}, // compressor
        {0, 929844, {575412, tap, 627726, 624528, 917892}},       // gate
    };
    for (const auto& c : cases)
    {
        // Cleared for each model, so that writes 0 and 1 are this model's detector and processor
        // records.
        driver.clear();
        bus.setDynamicsModel(c.model);
        ASSERT_EQ(driver.writes.size(), 2u);
        EXPECT_EQ(driver.writes[0].words[3], c.detectorWord3) << c.model;
        EXPECT_EQ(driver.writes[1].words, c.record) << c.model;
    }
}

TEST_F(BusDspBlockTest, KeySourceWordsAndPartialRecords)
{
    // Sources from 28 on are auxes, whose taps lie 80 words apart from 791066: source 30 gives
    // 791066 + 160 + 32 = 791258. Bus source 1 gives 791706 + 128 + 32 = 791866. A negative source
    // gives 0, which means the strip keys itself.
    EXPECT_EQ(busKeySourceWord(30, 4), 791258u); // "AUX.3", "EQ"
    EXPECT_EQ(busKeySourceWord(1, 1), 791866u);  // "BUS.2", "DYN"
    EXPECT_EQ(busKeySourceWord(0, 0), 791706u);
    EXPECT_EQ(busKeySourceWord(-1, 3), 0u);

    auto& bus = table->getBusBlock(4);
    bus.setDynamicsModel(6); // dual dynamic EQ takes the key word twice
    bus.setKeySource(1, 1);
    EXPECT_EQ(bus.keySourceWord, 791866);
    // Two writes from choosing the model and two from the key. The key writes start at word 1 of
    // each record, so the word that differs by model is not sent again.
    ASSERT_EQ(driver.writes.size(), 4u);
    EXPECT_EQ(driver.writes[2].address, 17697478u + 28 + 1);
    EXPECT_EQ(driver.writes[2].count, 6u);
    EXPECT_EQ(driver.writes[3].address, 17697674u + 20 + 1);
    EXPECT_EQ(driver.writes[3].words[0], 791866u);
    EXPECT_EQ(driver.writes[3].words[1], 791866u);

    bus.setDynamicsModel(10);
    bus.setKeySource(-1, 0);
    EXPECT_EQ(bus.keySourceWord, 0);
    // With no outside key, the word returns to the model's own input. That depends on the model:
    // 624536 + 68 * 4 for model 10, the strip's tap for model 1 below.
    EXPECT_EQ(driver.writes.back().words[0], 624536u + 68 * 4);
    bus.setDynamicsModel(1);
    bus.setKeySource(-1, 0);
    EXPECT_EQ(driver.writes.back().words[0], static_cast<uint32_t>(bus.tapBase));

    auto& aux = table->getAuxBlock(1);
    aux.setDynamicsModel(9);
    ASSERT_EQ(driver.writes.back().count, 5u);
    EXPECT_EQ(driver.writes.back().address, 17697819u);
    // Aux records have five words and follow the 28 bus ones: 17697674 + 28 * 5 + 5 is 17697819
    // for aux 1. The second word is its tap, 791066 + 80.
    EXPECT_EQ(driver.writes.back().words, (std::vector<uint32_t>{575432, 791146, 628190, 626524, 919684 + 64 + 5}));
    aux.setKeySource(30, 4);
    EXPECT_EQ(driver.writes.back().address, 17697820u);
    EXPECT_EQ(driver.writes.back().words[0], 791258u);
    aux.setDynamicsModel(33);
    EXPECT_EQ(aux.modelRow, 0);
}

TEST_F(BusDspBlockTest, DynamicsMixAndTheWarmthModel)
{
    auto& bus = table->getBusBlock(0);
    bus.writeDynamicsMix(false, 0.5f, 6);
    EXPECT_EQ(driver.writes.back().address, 17566034u);
    expectFloats(driver.writes.back(), {1, 1, 0, 0});
    bus.writeDynamicsMix(true, 0.5f, 6);
    // The untouched signal gets 1 - 0.5, the processed one 0.5 times the 6 dB gain, about 0.998.
    expectFloats(driver.writes.back(), {0.5f, 0.5f, 0.5f * lin(6), 0.5f * lin(6)});
    table->getAuxBlock(0).writeDynamicsMix(false, 0.5f, 6);
    EXPECT_EQ(driver.writes.back().address, 17563860u);
    // Off means fully processed words at 0 for a bus in the last pair; the aux has its pairs in
    // the opposite order.
    expectFloats(driver.writes.back(), {0, 0, 1, 1});

    const float warm[4] = {0.1f, 0.2f, 0.3f, 0.4f};
    driver.clear();
    bus.writeWarmthMix(warm);
    // The two mix writers exclude each other: the warmth mix is sent only under model 7, and the
    // ordinary mix is then held back.
    EXPECT_TRUE(driver.writes.empty());
    bus.setDynamicsModel(7);
    // Choosing the model writes records of its own, which would hide whether the mix call wrote
    // anything.
    driver.clear();
    bus.writeDynamicsMix(true, 0.5f, 0);
    EXPECT_TRUE(driver.writes.empty());
    bus.writeWarmthMix(warm);
    expectFloats(onlyWrite(), {0.1f, 0.2f, 0.3f, 0.4f});
}

TEST_F(BusDspBlockTest, DynamicsWordsAreas)
{
    // The values are all zero because only the areas and addresses matter here.
    const float w[5] = {};
    table->getBusBlock(20).writeDynamicsWords(w, true, 1, 5, true);
    table->getBusBlock(20).writeDynamicsWords(w, false, 5, 5);
    table->getAuxBlock(7).writeDynamicsWords(w, 0, 5);
    // With the first switch true the words go to the strip's crossover area, word 1 of 17705878;
    // with false they go to its 64-word dynamics area.
    EXPECT_EQ(driver.writes[0].address, 17705879u);
    EXPECT_TRUE(driver.writes[0].flag);
    EXPECT_EQ(driver.writes[1].address, 17695108u + 64 * 20 + 5);
    // The aux areas follow the 28 bus ones, 17695108 + 28 * 64 = 17696900, and aux 7 adds 7 * 64.
    EXPECT_EQ(driver.writes[2].address, 17696900u + 448);
}

TEST_F(BusDspBlockTest, ListenPaths)
{
    auto& bus = table->getBusBlock(5);
    bus.writeEqSoloFilter();
    // Listening sends the source, the 15 filter words, the routing and last the two gains of 1.
    ASSERT_EQ(driver.writes.size(), 4u);
    EXPECT_EQ(driver.writes[0].address, 17699915u);
    EXPECT_EQ(driver.writes[0].words[0], static_cast<uint32_t>(bus.tapBase + 64));
    EXPECT_EQ(driver.writes[1].address, 17706438u);
    EXPECT_EQ(driver.writes[1].count, 15u);
    EXPECT_EQ(driver.writes[2].address, 17699770u);
    EXPECT_EQ(driver.writes[2].words[0], 795354u);
    EXPECT_EQ(driver.writes[2].words[31], 740338u);
    EXPECT_EQ(driver.writes[3].address, 17568218u);
    expectFloats(driver.writes[3], {1, 1});

    // Runs one writer on an empty log and returns the first word it sent, its source. at(0) throws
    // if nothing was written, where an index would read past the end.
    auto sourceOf = [&](auto write)
    {
        driver.clear();
        write();
        return driver.writes.at(0).words[0];
    };
    EXPECT_EQ(sourceOf([&] { bus.writeSoloBypass(0); }), 627726u + 80);
    EXPECT_EQ(sourceOf([&] { bus.writeXoverSoloFilter(); }), static_cast<uint32_t>(bus.tapBase));
    bus.setDynamicsModel(6);
    // The source follows the model: 624540 is the third word of model 6's record, and strip 5 adds
    // 5 * 68 = 340. Without a model it was 627726 + 5 * 16.
    EXPECT_EQ(sourceOf([&] { bus.writeSoloBypass(1); }), 624540u + 340);
    bus.setDynamicsModel(8);
    EXPECT_EQ(sourceOf([&] { bus.writeSoloBypass(0); }), 624536u + 340);
    bus.setDynamicsModel(7);
    EXPECT_EQ(sourceOf([&] { bus.writeSoloBypass(0); }), 740338u);
    EXPECT_EQ(sourceOf([&] { table->getAuxBlock(2).writeSoloBypass(); }), 628174u + 32);
    EXPECT_EQ(sourceOf([&] { table->getAuxBlock(2).writeEqSoloFilter(); }), 791082u + 160);
}
} // namespace
