// Tests of the input-channel blocks: processing order and routing words, key wiring, mixes, filters and the
// channel side's shared words.
#include "DspTestSupport.h"
#include "models/dspblocks/ChannelDspTable.h"
#include "models/filters/Biquad.h"
#include "models/filters/FilterMath.h"
#include "models/filters/ResponseEvaluation.h"

#include <memory>

namespace
{
using namespace zarn::test;

// The channel helper returns a reference into the table, so order, models and key sources set
// earlier in a test still affect its later calls. Tests clear the driver to index writes from
// zero, but that does not reset the block.
class ChannelDspBlockTest : public DspWriteTest
{
protected:
    ChannelDspBlockTest() { createChannelDspBlocks(table.get()); }

    ChannelDspBlock& channel(int c) { return table->getChannelBlock(c); }

    std::unique_ptr<ChannelDspTable> table = std::make_unique<ChannelDspTable>();
};

// Sets one bit per position held by the first four slots. The result is 15 only when they occupy 0
// to 3 without sharing: positions 2, 0, 3, 1 give 4 + 1 + 8 + 2 = 15, while 0, 0, 2, 3 give 13.
// Insert 2 is left out because it stays at position 5.
int positionsMask(const ChannelDspBlock& b)
{
    int mask = 0;
    for (int i = 0; i < 4; ++i)
        mask |= 1 << b.routing[i].position;
    return mask;
}

TEST_F(ChannelDspBlockTest, CreationSetsIndexTapAndInitialRouting)
{
    for (int c : {0, 39})
    {
        const auto& b = channel(c);
        EXPECT_EQ(b.channel, c);
        EXPECT_EQ(b.sourceTap, 734954);
        const int positions[] = {0, 1, 2, 3, 5};
        for (int i = 0; i < 5; ++i)
        {
            EXPECT_EQ(b.routing[i].position, positions[i]);
            EXPECT_EQ(b.routing[i].word, 0);
            EXPECT_EQ(b.routing[i].keyWord, 0);
        }
        // Offset 10 is the third five-value section. In this layout b0 is the second value of a
        // section, and 1.0 there is the pass-through gain.
        EXPECT_EQ(biquadLoad(b.bandSoloSections + 10, layoutB2B0B1A2A1).b0, 1.0f);
    }
    // Creation only fills in the state of the blocks; nothing reaches the driver until a setter or
    // writer is called.
    EXPECT_TRUE(driver.writes.empty());
}

TEST_F(ChannelDspBlockTest, OrderDgiePlacesSlotsAndWritesTheirDescriptors)
{
    channel(0).setProcessOrder("dgie");
    const auto& r = channel(0).routing;
    EXPECT_EQ(r[routingDynamics].position, 0);
    EXPECT_EQ(r[routingGate].position, 1);
    EXPECT_EQ(r[routingInsert1].position, 2);
    EXPECT_EQ(r[routingEq].position, 3);
    EXPECT_EQ(r[routingInsert2].position, 5);

    struct Expected
    {
        uint32_t address;
        std::vector<uint32_t> words;
    };
    // Words 1 and 2 are a stage's input and output, 787368 + 16 * position and the next tap up, so
    // each stage reads what the previous one writes. The equaliser at 3 reads 787416 and writes
    // 787432. Writes follow slot order, not processing order, and insert 2 is not rewritten
    // because its place does not change.
    const Expected expected[] = {
        {925286, {575171, 787384, 787400, 927086, 624512, 928083, 931438}}, // gate at 1
        {926686, {575246, 787384, 632384, 624536, 917504}},                 // its key wiring
        {925293, {575171, 787368, 787384, 927086, 627232, 928093, 931442}}, // dynamics at 0
        {926691, {575246, 787368, 632400, 627256, 920064}},                 // its key wiring
        {925300, {575073, 787416, 787432, 0, 629952, 928038, 0}},           // equaliser at 3
        {925307, {575171, 787400, 787416, 927087, 0, 0, 734954}},           // insert 1 at 2
    };
    // This must be an ASSERT, since the loop indexes the recorded writes and would run past their
    // end if there were fewer.
    ASSERT_EQ(driver.writes.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i)
    {
        EXPECT_EQ(driver.writes[i].address, expected[i].address) << i;
        EXPECT_EQ(driver.writes[i].words, expected[i].words) << i;
        EXPECT_TRUE(driver.writes[i].flag);
    }
}

TEST_F(ChannelDspBlockTest, UnknownLettersFillInOrder)
{
    // No character names a slot, so the slots take the free positions in their own order. The
    // first write is the gate descriptor, 28 words further on for each channel.
    channel(3).setProcessOrder("xyz!");
    EXPECT_EQ(positionsMask(channel(3)), 15);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(channel(3).routing[i].position, i);
    EXPECT_EQ(driver.writes.front().address, 925287u + 28 * 3 - 1);
}

TEST_F(ChannelDspBlockTest, RepeatedSlotKeepsItsFirstPlaceAndNoPositionIsShared)
{
    struct Case
    {
        const char* order;
        int gate, dynamics, eq, insert;
    };
    // A slot takes the index of its first letter, and positions left by repeats or unknown
    // characters go to the unnamed slots in slot order. In "ddge" d takes 0, the second d leaves 1
    // empty, g takes 2 and e takes 3, so insert 1 falls into 1. Strings shorter than four
    // characters are filled up the same way.
    const Case cases[] = {
        {"ddge", 2, 0, 3, 1}, {"dddd", 1, 0, 2, 3}, {"iiii", 1, 2, 3, 0}, {"eEgG", 2, 1, 0, 3},
        {"xgde", 1, 2, 3, 0}, {"d", 1, 0, 2, 3},    {"", 0, 1, 2, 3},
    };
    for (const auto& c : cases)
    {
        auto& b = channel(1);
        b.setProcessOrder("idge"); // leave every slot somewhere else first
        b.setProcessOrder(c.order);
        EXPECT_EQ(positionsMask(b), 15) << c.order;
        EXPECT_EQ(b.routing[routingGate].position, c.gate) << c.order;
        EXPECT_EQ(b.routing[routingDynamics].position, c.dynamics) << c.order;
        EXPECT_EQ(b.routing[routingEq].position, c.eq) << c.order;
        EXPECT_EQ(b.routing[routingInsert1].position, c.insert) << c.order;
    }
    // A null order must be accepted and must still leave four distinct positions; which order
    // results is not checked.
    channel(1).setProcessOrder(nullptr);
    EXPECT_EQ(positionsMask(channel(1)), 15);
}

TEST_F(ChannelDspBlockTest, ModelWordsAndPrograms)
{
    auto& b = channel(2);
    // A model change rewrites the whole descriptor and then the whole key wiring, two writes in
    // all, with the program as the first word of each.
    b.setDynamicsModel(0, 9); // a compressor-type model in the gate slot
    ASSERT_EQ(driver.writes.size(), 2u);
    EXPECT_EQ(driver.writes[0].address, 925287u + 56 - 1);
    EXPECT_EQ(driver.writes[0].words[0], 575055u);
    EXPECT_EQ(driver.writes[0].words[3], 927235u + 38 + 3);
    EXPECT_EQ(driver.writes[1].words[0], 575197u);
    EXPECT_EQ(driver.writes[1].words[4], 917504u + 128 + 5);

    // The stored word is the model number plus one, with 0 meaning no model. Models 0 to 31 are
    // valid, so 31 stores 32, while 32 and -1 both store 0 and load the program of an empty slot.
    b.setDynamicsModel(1, 32);
    EXPECT_EQ(b.routing[routingDynamics].word, 0);
    EXPECT_EQ(driver.writes[2].words[0], 575171u);
    b.setDynamicsModel(1, -1);
    EXPECT_EQ(b.routing[routingDynamics].word, 0);
    b.setDynamicsModel(1, 31);
    EXPECT_EQ(b.routing[routingDynamics].word, 32);
    EXPECT_EQ(driver.writes.back().words[0], 575235u);
}

TEST_F(ChannelDspBlockTest, SelfKeySourceTakesTheInputTapOrTheCompressorKey)
{
    auto& b = channel(4);
    b.setDynamicsModel(1, 10); // compressor in the dynamics slot
    b.setDynamicsModel(0, 0);  // gate
    b.setKeySource(1, 7, 2);
    EXPECT_EQ(b.routing[routingDynamics].keyWord, static_cast<int32_t>(tapWord(7, 2)));
    driver.clear();

    // Channel -1 means self-keying and stores 0. The real key word is then worked out from the
    // model: the compressor gets one at 627240 + 68 * channel, while the gate gets the tap at its
    // own input.
    b.setKeySource(1, -1, 0);
    b.setKeySource(0, -1, 0);
    ASSERT_EQ(driver.writes.size(), 4u);
    // Without the program: 6 descriptor words from T1, then 4 key words from K1.
    EXPECT_EQ(driver.writes[0].address, 925287u + 112 + 7);
    EXPECT_EQ(driver.writes[0].count, 6u);
    EXPECT_EQ(driver.writes[1].address, 926687u + 40 + 5);
    EXPECT_EQ(driver.writes[1].count, 4u);
    EXPECT_EQ(driver.writes[1].words[0], 627240u + 68 * 4);
    EXPECT_EQ(driver.writes[3].words[0], tapWord(4, 1));
    EXPECT_EQ(b.routing[routingDynamics].keyWord, 0);
}

TEST_F(ChannelDspBlockTest, KeyWiringOfTheSpecialPrograms)
{
    auto& b = channel(0);
    struct Case
    {
        int model;
        std::vector<uint32_t> words; // dynamics slot at position 1, D = 40
    };
    // Only warmth and the gate take 787384, the slot's own input at position 1, as their first key
    // word. The other three start from a different word, so the order of the entries depends on
    // the model.
    const Case cases[] = {
        {8, {575185, 627256, 632400, 627258, 920069}}, // de-esser
        {6, {575199, 632400, 627244, 627260, 920069}}, // dual dynamic EQ
        {5, {575189, 627240, 632400, 627258, 920069}}, // dynamic EQ
        {7, {575187, 787384, 632400, 627240, 920080}}, // warmth
        {1, {575177, 787384, 632400, 627232, 920064}}, // gate
    };
    for (const auto& c : cases)
    {
        driver.clear();
        b.setDynamicsModel(1, c.model);
        ASSERT_EQ(driver.writes.size(), 2u);
        EXPECT_EQ(driver.writes[1].address, 926691u);
        EXPECT_EQ(driver.writes[1].words, c.words) << c.model;
    }
}

TEST_F(ChannelDspBlockTest, InsertAndEqDescriptors)
{
    auto& b = channel(0);
    // Positive, zero and negative selections load three different programs. Zero loads 575171, the
    // same program as an empty dynamics slot. Insert 1 still sits at its initial position 3 and
    // insert 2 at 5, which fixes their input and output taps.
    b.setInsertRouting(0, 5);
    EXPECT_EQ(driver.writes.back().words, (std::vector<uint32_t>{575033, 787416, 787432, 927994, 0, 0, 623424}));
    b.setInsertRouting(1, -2);
    EXPECT_EQ(driver.writes.back().address, 926406u);
    EXPECT_EQ(driver.writes.back().words, (std::vector<uint32_t>{575043, 787448, 787464, 925191, 0, 0, 931762}));
    b.setInsertRouting(1, 0);
    EXPECT_EQ(driver.writes.back().words[0], 575171u);
    b.setEqMode(2);
    EXPECT_EQ(driver.writes.back().words[0], 575122u);
}

TEST_F(ChannelDspBlockTest, InputMatrixModes)
{
    auto& b = channel(1);
    // The third argument splits the gain: 6 dB with 3 becomes 3 dB for lo and 9 dB for hi. Mode 0
    // ignores the split, as its expected values use the plain 6 dB, and -100 dB is expected as
    // zero.
    const float g = lin(6.0f), lo = lin(3.0f), hi = lin(9.0f);
    b.writeInputMatrix(0, 6, 3, false);
    expectFloats(driver.writes.back(), {g, 0, 0, g});
    EXPECT_EQ(driver.writes.back().address, 786560u + 19);
    b.writeInputMatrix(1, 6, 3, true);
    expectFloats(driver.writes.back(), {-lo, -hi, 0, 0});
    b.writeInputMatrix(2, 6, 3, false);
    expectFloats(driver.writes.back(), {lo, -hi, lo, hi});
    b.writeInputMatrix(0, -100, 0, false);
    expectFloats(driver.writes.back(), {0, 0, 0, 0});
}

TEST_F(ChannelDspBlockTest, HardRightPanAtFullWidth)
{
    channel(0).writeMainLevelPan(0, 1, 1);
    EXPECT_EQ(onlyWrite().address, 786564u);
    expectFloats(onlyWrite(), {0, 1.414213562f, 0, 0, 1});
    driver.clear();
    // At width 0 the full one-sided gain is shared equally between two places, 1.414213562 / 2 =
    // 0.707106781 each.
    channel(0).writePan(-1, 0);
    EXPECT_EQ(onlyWrite().address, 786575u);
    expectFloats(onlyWrite(), {0.707106781f, 0, 0.707106781f, 0});
}

TEST_F(ChannelDspBlockTest, DynamicsMixSkipsTheWarmthProgram)
{
    auto& b = channel(2);
    // The level applies only to the processed share: a mix of 0.25 keeps 0.75 of the direct signal
    // and scales 0.25 by 6 dB. Switched off, the result is all direct, {1, 0}, whatever the mix
    // and level.
    b.writeDynamicsMix(0, true, 0.25f, 6);
    EXPECT_EQ(driver.writes.back().address, 786560u + 38 + 12);
    expectFloats(driver.writes.back(), {0.75f, 0.25f * lin(6)});
    b.writeDynamicsMix(1, false, 0.25f, 6);
    EXPECT_EQ(driver.writes.back().address, 786560u + 38 + 9);
    expectFloats(driver.writes.back(), {1, 0});

    // Warmth takes three mix values of its own, so the ordinary two-value mix must write nothing
    // while this model is loaded.
    b.setDynamicsModel(1, 7);
    driver.clear();
    b.writeDynamicsMix(1, true, 0.5f, 0);
    EXPECT_TRUE(driver.writes.empty());
    const float warm[3] = {0.1f, 0.2f, 0.3f};
    b.writeWarmthMix(1, warm);
    expectFloats(onlyWrite(), {0.1f, 0.2f, 0.3f});
}

TEST_F(ChannelDspBlockTest, DynamicsWordsAreas)
{
    // The third argument picks the area. The first call lands in the one with 64 words per
    // channel, at offset 5. The second lands in the one with 85 words per channel, where slot 1
    // starts 10 words in: 3 * 85 + 10 = 265. Leaving out the last argument clears the write flag.
    const float words[5] = {1, 2, 3, 4, 5};
    channel(3).writeDynamicsWords(0, words, false, 5, 5, true);
    channel(3).writeDynamicsWords(1, words, true, 0, 5);
    EXPECT_EQ(driver.writes[0].address, 917504u + 64 * 3 + 5);
    EXPECT_TRUE(driver.writes[0].flag);
    EXPECT_EQ(driver.writes[1].address, 928083u + 255 + 10);
    EXPECT_FALSE(driver.writes[1].flag);
}

TEST_F(ChannelDspBlockTest, CutToolAndEqualiserSections)
{
    auto& b = channel(0);
    // The cut filters fill three sections of five words, 928018 to 928032, and the tool filter
    // follows directly at 928033. Both switches off must still write three pass-through sections,
    // because otherwise the earlier coefficients would stay loaded.
    b.writeCutFilters(true, 100, 3, true, 8000, 1);
    EXPECT_EQ(driver.writes.back().address, 928018u);
    EXPECT_EQ(driver.writes.back().count, 15u);
    EXPECT_LT(cascadeResponseDb(20, b.inputFilterSections, 4, layoutB2B0B1A2A1), -30.0f);
    EXPECT_NEAR(cascadeResponseDb(1000, b.inputFilterSections, 4, layoutB2B0B1A2A1), 0.0f, 0.2f);

    b.writeToolFilter(1, 6, 0);
    EXPECT_EQ(driver.writes.back().address, 928033u);
    EXPECT_GT(cascadeResponseDb(50, b.toolSection(), 1, layoutB2B0B1A2A1), 3.0f);
    // An unknown tool type falls back to a pass-through section, with 1.0 at b0 and zeros
    // elsewhere.
    b.writeToolFilter(9, 0, 0);
    expectFloats(driver.writes.back(), {0, 1, 0, 0, 0});

    b.writeCutFilters(false, 100, 3, false, 8000, 1);
    expectFloats(driver.writes.back(), {0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0});

    // Index 1 is b0 of the first section, and index 6 is b0 of the second. With the equaliser on,
    // the stored sections are sent as they are; with it off, the second flag decides between
    // 0.16666667 and unity at index 6.
    b.eqSections[1] = 2.0f;
    b.writeEqSections(true, false);
    EXPECT_EQ(driver.writes.back().address, 928038u);
    EXPECT_EQ(floatsOf(driver.writes.back())[1], 2.0f);
    b.writeEqSections(false, true);
    EXPECT_EQ(floatsOf(driver.writes.back())[6], 0.16666667f);
    b.writeEqSections(false, false);
    EXPECT_EQ(floatsOf(driver.writes.back())[6], 1.0f);

    // The stored pre-EQ sections are still zero here, so enabling them sends 15 zeros. In bypass
    // the 1.0 is at index 3 rather than 1, because these sections order their coefficients
    // differently.
    b.writePreEqSections(true, true);
    EXPECT_EQ(driver.writes.back().address, 928068u);
    EXPECT_EQ(floatsOf(driver.writes.back()), std::vector<float>(15, 0.0f));
    b.writePreEqSections(false, false);
    EXPECT_EQ(floatsOf(driver.writes.back())[3], 1.0f);
}

TEST_F(ChannelDspBlockTest, SoloPaths)
{
    auto& b = channel(1);
    b.writeSourceTap(5);
    EXPECT_EQ(driver.writes.back().address, 927131u);
    EXPECT_EQ(b.sourceTap, static_cast<int32_t>(tapWord(1, 5)));
    // Numbering the coefficients makes the reordering visible: the solo filter must begin each
    // section with entry 4 of the stored one, giving 4 and 9.
    for (int i = 0; i < 15; ++i)
        b.preEqSections[i] = static_cast<float>(i);
    driver.clear();

    b.writePreEqSoloFilter();
    ASSERT_EQ(driver.writes.size(), 3u);
    EXPECT_EQ(driver.writes[0].address, 927220u);
    EXPECT_EQ(driver.writes[0].words[0], tapWord(1, 5));
    EXPECT_EQ(driver.writes[1].address, 931418u);
    EXPECT_EQ(floatsOf(driver.writes[1])[0], 4.0f);
    EXPECT_EQ(floatsOf(driver.writes[1])[5], 9.0f);
    EXPECT_EQ(driver.writes[2].address, 927210u);
    EXPECT_EQ(driver.writes[2].words[0], 792472u);

    // Returns the tap word from the first write. The at() call throws if nothing was written,
    // where operator[] would be undefined behaviour.
    auto bypassTap = [&](int slot, int mode)
    {
        driver.clear();
        b.writeSoloBypass(slot, mode);
        return driver.writes.at(0).words[0];
    };
    // The tap depends on slot and model. Channel 1 adds 32 in one area or 68 in the other, and the
    // dynamics slot adds 16 or 2720. The dual dynamic EQ has a separate tap for each mode, and
    // warmth falls back to 734954, the source tap set at creation.
    EXPECT_EQ(bypassTap(0, 0), 632384u + 32);
    b.setDynamicsModel(1, 8); // de-esser
    EXPECT_EQ(bypassTap(1, 0), 624520u + 68 + 2720);
    b.setDynamicsModel(1, 6); // dual dynamic EQ
    EXPECT_EQ(bypassTap(1, 0), 632384u + 32 + 16);
    EXPECT_EQ(bypassTap(1, 1), 624524u + 68 + 2720);
    b.setDynamicsModel(1, 7); // warmth
    EXPECT_EQ(bypassTap(1, 0), 734954u);

    // The solo filters listen at the input of their stage, which is tap position + 1. The
    // equaliser at 3 therefore uses tap 4, and dynamics at 1 uses tap 2.
    b.setProcessOrder("gdie");
    driver.clear();
    b.writeEqSoloFilter();
    EXPECT_EQ(driver.writes[0].words[0], tapWord(1, 4));
    driver.clear();
    b.writeXoverSoloFilter();
    EXPECT_EQ(driver.writes[0].words[0], tapWord(1, 2));
}

TEST_F(ChannelDspBlockTest, SharedChannelSideWords)
{
    writeChannelInsertSwitch(table.get(), 3, true, true);
    ASSERT_EQ(driver.writes.size(), 2u);
    EXPECT_EQ(driver.writes[0].address, 787326u);
    expectFloats(driver.writes[0], {0, 1});
    EXPECT_EQ(driver.writes[1].address, 927992u);

    // The effect input follows the insert's current place: insert 1 at position 1 reads tap 2, and
    // insert 2 at its fixed position 5 reads tap 6.
    channel(2).setProcessOrder("gide");
    channel(2).setInsertRouting(1, 3);
    driver.clear();
    writeFxInputTap(table.get(), 4, 2, 0);
    writeFxInputTap(table.get(), 5, 2, 1);
    EXPECT_EQ(driver.writes[0].address, 927190u);
    EXPECT_EQ(driver.writes[0].words[0], tapWord(2, 2));
    EXPECT_EQ(driver.writes[1].words[0], tapWord(2, 6));

    driver.clear();
    writeFxReturn(table.get(), 0, 0, 0, false, 0);
    // Returns are four words apart, so return 2 is at 925184 + 8, and channel 3 adds 3 * 128 = 384
    // to the first word.
    writeFxReturn(table.get(), 2, 3, 1, true, 0);
    EXPECT_EQ(driver.writes[0].address, 925184u);
    EXPECT_EQ(driver.writes[0].words, (std::vector<uint32_t>{787448, 633664, wordOf(0.0f), wordOf(-1.0f)}));
    EXPECT_EQ(driver.writes[1].address, 925192u);
    EXPECT_EQ(driver.writes[1].words, (std::vector<uint32_t>{787448 + 384, 633680, wordOf(1.0f), wordOf(1.0f)}));
}

TEST_F(ChannelDspBlockTest, SoloSourceList)
{
    int codes[16] = {};
    // Codes from 4096 carry a channel index of 0 to 39, so index 40 falls back to 734954, as do
    // 8192 and the zero entries. Adding 256 moves the tap 32 words on: channel 2 gives 2 * 128 +
    // 32.
    codes[0] = 4096 + 40;
    codes[1] = 4096 + 39;
    codes[2] = 4096 + 256 + 2;
    codes[3] = 8192;
    writeSoloSourceList(table.get(), codes);
    ASSERT_EQ(driver.writes.size(), 2u);
    EXPECT_EQ(driver.writes[0].address, 927170u);
    EXPECT_EQ(driver.writes[0].words[0], 734954u);
    EXPECT_EQ(driver.writes[0].words[1], 787432u + 128 * 39);
    EXPECT_EQ(driver.writes[0].words[2], 787432u + 256 + 32);
    EXPECT_EQ(driver.writes[0].words[3], 734954u);
    EXPECT_EQ(driver.writes[0].words[15], 734954u);
    // writePreEqSoloFilter writes this same address with another tap, so whichever of the two runs
    // last decides what is heard.
    EXPECT_EQ(driver.writes[1].address, 927210u);
    EXPECT_EQ(driver.writes[1].words[0], 632032u);
}
} // namespace
