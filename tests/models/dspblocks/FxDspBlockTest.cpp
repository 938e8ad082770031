// Tests of the effects slots' write path and the effects DSPs' rate constants.
#include "models/dspblocks/FxDspBlock.h"

#include "DspTestSupport.h"
#include "models/dspblocks/DspEngineBlock.h"

#include <numeric>

namespace
{
using namespace zarn::test;

using FxDspBlockTest = DspWriteTest;

// Drives effects slots and DSP engine blocks against a recording driver and compares the address,
// count, flag and words of what they send. A unit number picks the DSP and slot, these pick the
// base addresses, and larger transfers are then cut into chunks or split into halves. The fixture
// supplies a fresh driver at 48 kHz for each test. Tests that make several calls either clear the
// record or index into it in call order, so the order of writes is part of what they pin.
TEST_F(FxDspBlockTest, UnitsMapToDspAndSlot)
{
    struct Case
    {
        int unit, dsp, slot;
        bool standard;
        uint32_t run, program;
    };
    // Units 0 to 7 take slots 0 to 3 of the two DSPs and units from 8 take slots 4 to 7. Program
    // addresses follow from the slot: unit 3 gives 3 * 310 = 0x3A2, unit 11 gives 400 + 7 * 210 =
    // 0x74E.
    const Case cases[] = {
        {0, 0, 0, false, 0x20E0820, 0x20E0000}, {3, 0, 3, false, 0x20E0823, 0x20E03A2},
        {5, 1, 1, false, 0x30E0821, 0x30E0136}, {8, 0, 4, true, 0x20E0824, 0x20E0190 + 840},
        {11, 0, 7, true, 0x20E0827, 0x20E074E}, {15, 1, 7, true, 0x30E0827, 0x30E074E},
    };
    for (const auto& c : cases)
    {
        FxDspBlock block(c.unit);
        EXPECT_EQ(block.getDsp(), c.dsp) << c.unit;
        EXPECT_EQ(block.getSlot(), c.slot) << c.unit;
        EXPECT_EQ(block.isStandard(), c.standard) << c.unit;
        driver.clear();
        block.setRunning(3);
        ASSERT_EQ(driver.writes.size(), 1u);
        EXPECT_EQ(driver.writes[0].address, c.run) << c.unit;
        EXPECT_EQ(driver.writes[0].words[0], 3u);
        EXPECT_TRUE(driver.writes[0].flag);
        EXPECT_EQ(block.programAddress(), c.program) << c.unit;
    }
}

TEST_F(FxDspBlockTest, MirroredCoefficientsGoOutInChunksOfSixtyFour)
{
    FxDspBlock block(0);
    std::vector<uint32_t> words(100);
    std::iota(words.begin(), words.end(), 1000u);
    // Each chunk goes to the coefficient area and then to its copy before the next chunk starts,
    // so 100 words become 64, 64, 36 and 36. The second pair starts at source word 64, which holds
    // 1064.
    block.writeCoefficients(0, 100, words.data(), true);

    ASSERT_EQ(driver.writes.size(), 4u);
    const uint32_t coef = 0x20C0110, copy = 0x20E0A10;
    const uint32_t addresses[] = {coef, copy, coef + 64, copy + 64};
    const uint32_t counts[] = {64, 64, 36, 36};
    for (size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(driver.writes[i].address, addresses[i]);
        EXPECT_EQ(driver.writes[i].count, counts[i]);
        EXPECT_EQ(driver.writes[i].width, 1u);
        EXPECT_TRUE(driver.writes[i].flag);
        EXPECT_EQ(driver.writes[i].words.front(), words[i < 2 ? 0 : 64]);
    }
}

TEST_F(FxDspBlockTest, CoefficientCopyOfTheSecondDspHasItsOwnBase)
{
    FxDspBlock block(6); // DSP 1, slot 2
    const uint32_t words[3] = {1, 2, 3};
    block.writeCoefficients(10, 3, words, true);
    ASSERT_EQ(driver.writes.size(), 2u);
    // Slot 2 starts 2 * 310 = 620 words into both areas, and the caller's offset of 10 is added on
    // top. The copy's base is not the first DSP's base moved by the DSP distance: its low part is
    // 0x0A98 instead of 0x0A10.
    EXPECT_EQ(driver.writes[0].address, 0x30C0110u + 620 + 10);
    EXPECT_EQ(driver.writes[1].address, 0x30E0A98u + 620 + 10);

    driver.clear();
    // With the last argument false the copy is skipped and the single write carries no flag.
    block.writeCoefficients(0, 3, words, false);
    ASSERT_EQ(driver.writes.size(), 1u);
    EXPECT_FALSE(driver.writes[0].flag);
    // A count of zero sends nothing at all, so the record still holds just the write before it.
    block.writeCoefficients(0, 0, words, true);
    EXPECT_EQ(driver.writes.size(), 1u);
}

TEST_F(FxDspBlockTest, ProgramWritesAreChunkedWithTheCallersFlag)
{
    FxDspBlock block(1);
    std::vector<uint32_t> words(310, 7);
    block.writeProgram(0, 310, words.data(), false);
    // 310 words are four full chunks of 64 and a rest of 54, the last one starting 256 words in.
    // The extra 310 in the addresses is slot 1's own start.
    ASSERT_EQ(driver.writes.size(), 5u);
    EXPECT_EQ(driver.writes[0].address, 0x20E0000u + 310);
    EXPECT_EQ(driver.writes[4].address, 0x20E0000u + 310 + 256);
    EXPECT_EQ(driver.writes[4].count, 54u);
    for (const auto& w : driver.writes)
        EXPECT_FALSE(w.flag);
}

TEST_F(FxDspBlockTest, ParameterPairsSplitIntoFirstAndSecondMembers)
{
    FxDspBlock block(2);
    std::vector<int32_t> pairs(101);
    std::iota(pairs.begin(), pairs.end(), 0);
    // The 100 words make 50 pairs, but only 45 fit: the second members' area begins 45 words after
    // the first one, so a longer write would run into it. The last pair sent is therefore 88 and
    // 89.
    block.writeParamPairs(0, 100, pairs.data(), true);
    ASSERT_EQ(driver.writes.size(), 2u);
    EXPECT_EQ(driver.writes[0].address, 0x20C0AE4u + 252);
    EXPECT_EQ(driver.writes[1].address, 0x20C0B11u + 252);
    EXPECT_EQ(driver.writes[0].count, 45u);
    EXPECT_EQ(driver.writes[0].words[44], 88u);
    EXPECT_EQ(driver.writes[1].words[44], 89u);

    driver.clear();
    block.writeParamPairs(6, 7, pairs.data(), false); // pairs 3..5; the odd word is dropped
    ASSERT_EQ(driver.writes.size(), 2u);
    EXPECT_EQ(driver.writes[0].address, 0x20C0AE4u + 252 + 3);
    // The start of 6 moves only the destination, by three pairs. The source is read from the start
    // of the caller's array, hence 0, 2, 4 and not 6, 8, 10.
    EXPECT_EQ(driver.writes[0].words, (std::vector<uint32_t>{0, 2, 4}));
    EXPECT_EQ(driver.writes[1].words, (std::vector<uint32_t>{1, 3, 5}));
}

TEST_F(FxDspBlockTest, DelayMapPutsFirstMembersBeforeSecondOnes)
{
    int32_t pairs[36];
    std::iota(pairs, pairs + 36, 100);
    FxDspBlock(0).writeDelayMemoryMap(pairs);
    const auto& w = onlyWrite();
    EXPECT_EQ(w.address, 0x20C0AC0u);
    EXPECT_EQ(w.count, 36u);
    EXPECT_TRUE(w.flag);
    EXPECT_EQ(w.words[0], 100u);
    // The 18 first members fill words 0 to 17, so word 17 is source element 34 and word 18 returns
    // to source element 1.
    EXPECT_EQ(w.words[17], 134u);
    EXPECT_EQ(w.words[18], 101u);
    EXPECT_EQ(w.words[35], 135u);
}

TEST_F(FxDspBlockTest, StandardSlotsIgnoreDelayMapAndPairs)
{
    // Unit 11 is a standard slot (slot 7). Both calls must return without a write.
    FxDspBlock block(11);
    int32_t pairs[36] = {};
    block.writeDelayMemoryMap(pairs);
    block.writeParamPairs(0, 36, pairs, true);
    EXPECT_TRUE(driver.writes.empty());
}

TEST_F(FxDspBlockTest, LatencyInputSourceAndOutputGain)
{
    FxDspBlock block(3);
    block.writeLatency(1000);
    block.writeLatency(10);
    block.writeInputSource(0);
    block.writeInputSource(1);
    block.writeInputSource(2);
    ASSERT_EQ(driver.writes.size(), 5u);
    EXPECT_EQ(driver.writes[0].address, 0x20C0CC1u);
    // 10 is stored as 20, twice its value, but 1000 is stored as 1600 and not 2000, so large
    // latencies are held at a limit.
    EXPECT_EQ(driver.writes[0].words[0], 1600u);
    EXPECT_EQ(driver.writes[1].words[0], 20u);
    EXPECT_EQ(driver.writes[2].address, 0x20E089Du);
    EXPECT_EQ(driver.writes[2].words[0], 766574u);
    EXPECT_EQ(driver.writes[3].words[0], 616454u + 48);
    EXPECT_EQ(driver.writes[4].words[0], 616454u + 48 + 256);
    for (const auto& w : driver.writes)
        EXPECT_FALSE(w.flag);

    driver.clear();
    block.writeOutputGain(1.0f);
    // The gain is halved on its way out and repeated over eight words, which start at the slot's
    // mix area: 3 * 18 = 54 words in.
    expectFloats(onlyWrite(), std::vector<float>(8, 0.5f));
    EXPECT_EQ(onlyWrite().address, 0x20C0080u + 54);
}

TEST_F(FxDspBlockTest, MixTypesAndTheWetDryLaw)
{
    FxDspBlock block(0);
    auto mixOf = [&](int type, bool on, float x, int kind)
    {
        driver.clear();
        block.writeMix(type, on, x, kind);
        EXPECT_EQ(onlyWrite().count, 18u);
        return floatsOf(driver.writes.front());
    };

    // Words 8 and 9 carry the dry signal, 10 and 11 the wet one. At 50 both are 0.75, not the 0.5
    // of a linear crossfade.
    auto w = mixOf(3, true, 100, 0);
    EXPECT_EQ(w[8], 0.0f);
    EXPECT_EQ(w[10], 1.0f);
    w = mixOf(3, true, 0, 0);
    EXPECT_EQ(w[9], 1.0f);
    EXPECT_EQ(w[11], 0.0f);
    w = mixOf(3, true, 50, 0);
    EXPECT_EQ(w[8], 0.75f);
    EXPECT_EQ(w[10], 0.75f);
    // Types 0 and 2 ignore the 50 passed in: type 0 is fully dry, type 2 fully wet.
    w = mixOf(0, true, 50, 0);
    EXPECT_EQ(w, (std::vector<float>{1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
    w = mixOf(2, true, 50, 0);
    EXPECT_EQ(w, (std::vector<float>{1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0}));
    w = mixOf(1, false, 0, 0);
    EXPECT_EQ(w, std::vector<float>(18, 0.0f));
    // Types other than the external one leave the kind at -1, which is how a later gain write
    // knows to use the plain pattern.
    EXPECT_EQ(block.getMixKind(), -1);
}

TEST_F(FxDspBlockTest, ExternalMixKeepsItsKindForLaterGainChanges)
{
    FxDspBlock block(0);
    block.writeOutputGain(2.0f);
    block.writeMix(4, false, 0, 2);
    auto w = floatsOf(driver.writes.back());
    // Type 4 while off still passes signal, unlike type 1, which goes to zero. Kind 2 inverts the
    // second word of each group of four and takes half the gain, so 2.0 gives 1, -1, 1, 1.
    EXPECT_EQ(w, (std::vector<float>{1, -1, 1, 1, 1, -1, 1, 1, 0, 0, 0, 0, 0, 0, 1, -1, 1, 1}));
    EXPECT_EQ(block.getMixKind(), 2);

    // writeOutputGain() takes no kind, so the block must remember it from the last writeMix().
    // Losing it would drop the sign change.
    block.writeOutputGain(4.0f);
    EXPECT_EQ(floatsOf(driver.writes.back()), (std::vector<float>{2, -2, 2, 2, 2, -2, 2, 2}));

    block.writeMix(4, true, 50, 1);
    w = floatsOf(driver.writes.back());
    // Kind 1 uses the gain undivided, on the first two words of each group of four.
    EXPECT_EQ(std::vector<float>(w.begin(), w.begin() + 8), (std::vector<float>{4, 4, 0, 0, 4, 4, 0, 0}));
    EXPECT_EQ(w[14], 0.75f);
    EXPECT_EQ(w[15], 0.75f);
    EXPECT_EQ(w[16], 0.0f);

    // Leaving type 4 must clear the remembered kind, otherwise the next gain write would keep kind
    // 1's pattern.
    block.writeMix(3, true, 50, 0);
    EXPECT_EQ(block.getMixKind(), -1);
    block.writeOutputGain(1.0f);
    EXPECT_EQ(floatsOf(driver.writes.back()), std::vector<float>(8, 0.5f));
}

TEST_F(FxDspBlockTest, RateConstantsFollowTheSampleRateFamily)
{
    DspEngineBlock dsp0(0), dsp1(1);
    dsp0.writeRateConstants();
    dsp1.writeRateConstants();
    ASSERT_EQ(driver.writes.size(), 3u);
    EXPECT_EQ(driver.writes[0].address, 0x20E08CFu);
    EXPECT_EQ(driver.writes[0].words[0], 767326u);
    EXPECT_EQ(driver.writes[1].address, 0x30E08CEu);
    EXPECT_EQ(driver.writes[1].words[0], 767326u);
    EXPECT_EQ(driver.writes[2].address, 0x30C0CBAu);
    EXPECT_EQ(driver.writes[2].words, (std::vector<uint32_t>{124916, 116, 269016, 144216}));

    driver.clear();
    // Both DSPs send the same first word at 48 kHz but different ones at 44.1 kHz, so one constant
    // cannot serve both.
    driver.setClock(44100.0f, 0);
    dsp0.writeRateConstants();
    dsp1.writeRateConstants();
    EXPECT_EQ(driver.writes[0].words[0], 768907u);
    EXPECT_EQ(driver.writes[1].words[0], 767544u);
    EXPECT_EQ(driver.writes[2].words, (std::vector<uint32_t>{126476, 11816, 270576, 155916}));
}

TEST_F(FxDspBlockTest, EngineBlockDataAreaHoldsAFullReadback)
{
    DspEngineBlock block(1);
    EXPECT_EQ(block.getIndex(), 1);
    const auto* bytes = static_cast<const uint8_t*>(block.dataArea());
    EXPECT_EQ(static_cast<const void*>(bytes), static_cast<const void*>(block.analysisBuffer()));
    // Walks the whole readback size in bytes, four per word, so a buffer that is too short or not
    // zeroed is caught.
    for (int i = 0; i < 4 * DspEngineBlock::readbackWords; ++i)
        ASSERT_EQ(bytes[i], 0) << i;
}

TEST_F(FxDspBlockTest, WritesGoToTheDriverGivenAtConstruction)
{
    // The fixture's driver is still installed for the process, so its empty record proves that the
    // block kept to the one it was given.
    RecordingDriver own;
    FxDspBlock block(0, &own);
    block.writeLatency(1);
    EXPECT_EQ(own.writes.size(), 1u);
    EXPECT_TRUE(driver.writes.empty());
}
} // namespace
