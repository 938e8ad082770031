// Tests of the bus side's routing writers: delays, sends, monitors, solo routing, insert taps and oscillators.
#include "models/dspblocks/BusRoutingWriters.h"

#include "DspTestSupport.h"
#include "models/dspblocks/BusDspTable.h"
#include "models/filters/FilterMath.h"

#include <memory>

namespace
{
using namespace zarn::test;

// Google Test builds a new fixture for each test, so every test starts with a newly created table
// and nothing carries over. The table member is initialised before the constructor body runs, so
// createBusDspBlocks gets a valid pointer.
class BusRoutingWritersTest : public DspWriteTest
{
protected:
    BusRoutingWritersTest() { createBusDspBlocks(table.get()); }

    std::unique_ptr<BusDspTable> table = std::make_unique<BusDspTable>();
};

TEST_F(BusRoutingWritersTest, DelayPairsAreClampedAndTyped)
{
    struct Case
    {
        int line, samples;
        uint32_t first;
    };
    const Case cases[] = {
        {0, 0, 24960}, {0, 16, 24960}, {0, 17, 24959}, {0, 30000, 0}, {40, 16, 1023360}, {48, 0, 1223040},
    };
    for (const auto& c : cases)
    {
        uint32_t pair[2];
        delayAddressPair(c.line, c.samples, pair);
        EXPECT_EQ(pair[0], c.first) << c.line << " " << c.samples;
        EXPECT_EQ(pair[1], c.first + 2097152u);
    }

    // Each delay call makes two writes: the address pair, then the switch gains. A true flag with
    // 0 samples still expects {0, 1}, so the flag does not by itself show which gain is on.
    writeChannelDelay(table.get(), 0, true, 0);
    ASSERT_EQ(driver.writes.size(), 2u);
    EXPECT_EQ(driver.writes[0].address, 17511546u);
    EXPECT_EQ(driver.writes[0].width, 78u);
    EXPECT_EQ(driver.writes[0].words, (std::vector<uint32_t>{24960, 2122112}));
    EXPECT_FALSE(driver.writes[0].flag);
    EXPECT_EQ(driver.writes[1].address, 17563776u);
    EXPECT_EQ(driver.writes[1].width, 1u);
    expectFloats(driver.writes[1], {0, 1});

    driver.clear();
    table->getAuxBlock(0).writeDelay(false, 16);
    EXPECT_EQ(driver.writes[0].address, 17511586u);
    EXPECT_EQ(driver.writes[0].words[0], 1023376u - 16);
    EXPECT_EQ(driver.writes[1].address, 17563864u);
    expectFloats(driver.writes[1], {0, 0, 1, 1});

    driver.clear();
    writeOutputDelay(table.get(), 2, true, 100);
    EXPECT_EQ(driver.writes[0].address, 17511596u);
    EXPECT_EQ(driver.writes[0].words[0], 1223056u + 2 * 24960 - 100);
    EXPECT_EQ(driver.writes[1].address, 17694784u);
    expectFloats(driver.writes[1], {1, 1, 0, 0});
}

TEST_F(BusRoutingWritersTest, ChannelSendToBusThree)
{
    // Each send writes a stereo gain pair and one tap word, so an offset in the tap table is half
    // the matching offset in the level table. The tap itself moves 16 words per channel: 5 * 16 =
    // 80.
    writeStripSend(table.get(), 5, 3, false, 0, 0);
    ASSERT_EQ(driver.writes.size(), 2u);
    EXPECT_EQ(driver.writes[0].address, 17564126u);
    expectFloats(driver.writes[0], {1, 1});
    EXPECT_EQ(driver.writes[1].address, 17697941u);
    EXPECT_EQ(driver.writes[1].words[0], 795374u + 80);

    driver.clear();
    // Sources are laid out in pairs. Channel 4 is in pair 2, which adds 2 * 32 = 64, and bus 17
    // adds 17 * 4 = 68. Pan 1 silences the left gain and raises the right one by the square root
    // of two. The true flag picks a tap base 640 words higher, which is 40 channels of 16.
    writeStripSend(table.get(), 4, 17, true, -6, 1);
    EXPECT_EQ(driver.writes[0].address, 17566752u + 64 + 68);
    expectFloats(driver.writes[0], {0, 1.414213562f * lin(-6)});
    EXPECT_EQ(driver.writes[1].address, 17699174u + 32 + 34);
    EXPECT_EQ(driver.writes[1].words[0], 796014u + 64);
}

TEST_F(BusRoutingWritersTest, AuxBusAndMainSends)
{
    struct Case
    {
        void (*write)();
        uint32_t level, tapAddress, tap;
    };
    // An odd source adds 2 to the level offset and each destination adds 4. Source pairs are 64
    // words apart for buses 0 to 15, and 32 apart in the matrix tables. Strip 3 to bus 2 is
    // therefore 64 + 8 + 2. The flag changes only the tap, never the addresses.
    const Case cases[] = {
        {[] { writeStripSend2(3, 2, true, 0, 0); }, 17565264 + 64 + 8 + 2, 17698510 + 32 + 4 + 1, 791114 + 240},
        {[] { writeStripSend2(3, 2, false, 0, 0); }, 17565264 + 64 + 8 + 2, 17698510 + 32 + 4 + 1, 791130 + 240},
        {[] { writeStripSend2(0, 20, false, 0, 0); }, 17567392 + 80, 17699494 + 40, 791130},
        {[] { writeBusSend(1, 15, 0, true); }, 17565520 + 60 + 2, 17698638 + 30 + 1, 791754 + 128},
        {[] { writeBusSend(1, 15, 0, false); }, 17565520 + 60 + 2, 17698638 + 30 + 1, 791754 + 128 + 64},
        {[] { writeBusMatrixSend(2, 7, 0, true); }, 17567584 + 32 + 28, 17699590 + 16 + 14, 791754 + 256},
        {[] { writeMainMatrixSend(3, 1, 0, true); }, 17567840 + 32 + 4 + 2, 17699718 + 16 + 2 + 1, 793754 + 384 + 48},
        {[] { writeMainMatrixSend(3, 1, 0, false); }, 17567840 + 32 + 4 + 2, 17699718 + 16 + 2 + 1, 793754 + 384 + 96},
    };
    for (const auto& c : cases)
    {
        driver.clear();
        c.write();
        ASSERT_EQ(driver.writes.size(), 2u);
        EXPECT_EQ(driver.writes[0].address, c.level);
        EXPECT_EQ(driver.writes[1].address, c.tapAddress);
        EXPECT_EQ(driver.writes[1].words[0], c.tap);
    }

    driver.clear();
    // A level of -144 dB is expected as zero gain on both sides, not as a very small factor.
    writeBusSend(0, 0, -144, false);
    expectFloats(driver.writes[0], {0, 0});
    // The driver is not cleared after the bus send, which recorded writes 0 and 1, so this send's
    // gains are write 2.
    writeStripSend2(table.get(), 1, 0, false, 6, 0);
    expectFloats(driver.writes[2], {lin(6), lin(6)});
}

TEST_F(BusRoutingWritersTest, MonitorWords)
{
    // Monitor 1 starts ten words after monitor 0, as the clearing check below confirms. The second
    // write carries the last level twice, the second time scaled by 0.125.
    writeMonitorLevels(table.get(), 1, -6, 0, -12, 0, 1, true, -10);
    ASSERT_EQ(driver.writes.size(), 2u);
    EXPECT_EQ(driver.writes[0].address, 17568010u);
    const float v = -lin(-6);
    expectFloats(driver.writes[0], {v, v, 1, 1, 0, 0, 1, 1, lin(-12), lin(-12)});
    EXPECT_EQ(driver.writes[1].address, 17695106u);
    expectFloats(driver.writes[1], {lin(-10), 0.125f * lin(-10)});

    struct Case
    {
        int item;
        uint32_t source, direct;
    };
    // The two selectors accept different items. Items 1 to 36 resolve in both, 41 to 72 only as
    // direct inputs, and -1 only as a source; 740338 is what a refused item gets. Direct items 1
    // to 36 step by 16 words, so 13 gives 795374 + 12 * 16 = 795566.
    const Case cases[] = {
        {0, 740338, 740338},  {1, 793850, 795374},  {13, 791802, 795566}, {29, 791130, 795822}, {36, 791690, 795934},
        {41, 740338, 791130}, {49, 740338, 791818}, {72, 740338, 794762}, {73, 740338, 740338}, {-1, 627662, 740338},
    };
    for (const auto& c : cases)
    {
        driver.clear();
        writeMonitorSource(table.get(), 0, c.item);
        writeMonitorDirectInput(table.get(), 1, c.item);
        EXPECT_EQ(driver.writes[0].address, 17699766u);
        EXPECT_EQ(driver.writes[0].words[0], c.source) << c.item;
        EXPECT_EQ(driver.writes[1].address, 17699769u);
        EXPECT_EQ(driver.writes[1].words[0], c.direct) << c.item;
    }

    driver.clear();
    clearMonitorLevels();
    ASSERT_EQ(driver.writes.size(), 4u);
    // Each monitor has two runs of ten words, and the runs of monitor 0 are cleared before those
    // of monitor 1.
    const uint32_t runs[] = {17568000, 17704156, 17568010, 17704166};
    for (size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(driver.writes[i].address, runs[i]);
        EXPECT_EQ(driver.writes[i].words, std::vector<uint32_t>(10, 0));
    }
}

TEST_F(BusRoutingWritersTest, SoloRouting)
{
    // Code 0 selects no source, so all 32 taps fall back to 740338. Pan 0 gives both gains of a
    // code 1.0, which makes 64 gains for 32 codes.
    int codes[32] = {};
    float pans[32] = {};
    writeSoloRouting(table.get(), codes, pans);
    ASSERT_EQ(driver.writes.size(), 2u);
    EXPECT_EQ(driver.writes[0].address, 17699770u);
    EXPECT_EQ(driver.writes[0].words, std::vector<uint32_t>(32, 740338));
    EXPECT_EQ(driver.writes[1].address, 17568218u);
    EXPECT_EQ(driver.writes[1].count, 64u);
    EXPECT_EQ(floatsOf(driver.writes[1]), std::vector<float>(64, 1.0f));

    // The top hex digit picks the kind of source, 0x100 picks a second tap point and the low byte
    // is the index. 0x1107 is index 7, so 7 * 80 = 560, plus 64 for the second point. An index
    // past the end of its kind, such as 0x1008, 0x3004 or 0x6001, gives 740338, as do the unknown
    // kinds 0x8000 and 0xF000.
    const int given[] = {0x1007, 0x1107, 0x1008, 0x2000 + 15, 0x2100 + 15, 0x3003, 0x3004,
                         0x4107, 0x5063, 0x6000, 0x6001,      0x7000 + 39, 0x8000, 0xF000};
    const uint32_t taps[] = {791066 + 560 + 48,
                             791066 + 560 + 64,
                             740338,
                             791706 + 1920 + 48,
                             791706 + 1920 + 96,
                             793754 + 384 + 48,
                             740338,
                             794266 + 896 + 96,
                             796782,
                             797166,
                             740338,
                             795374 + 624,
                             740338,
                             740338};
    std::copy(std::begin(given), std::end(given), codes);
    pans[0] = 1.0f;
    driver.clear();
    writeSoloRouting(table.get(), codes, pans);
    for (size_t i = 0; i < std::size(given); ++i)
        EXPECT_EQ(driver.writes[0].words[i], taps[i]) << i;
    expectFloats(driver.writes[1],
                 []
                 {
                     std::vector<float> g(64, 1.0f);
                     g[0] = 0.0f;
                     g[1] = 1.414213562f;
                     return g;
                 }());
}

TEST_F(BusRoutingWritersTest, InsertTapsAndOscillators)
{
    // The true and false forms use different strides for the same index 2: 2 * 80 = 160 and 2 *
    // 128 = 256.
    writeBusInsertTap(table.get(), 3, 2, true, 1);
    writeBusInsertTap(table.get(), 4, 2, false, 1);
    EXPECT_EQ(driver.writes[0].address, 17699901u);
    EXPECT_EQ(driver.writes[0].words[0], 791098u + 160);
    EXPECT_EQ(driver.writes[1].words[0], 791738u + 256 + 48);

    driver.clear();
    // The third write holds two waveform switches and a step of 4 * frequency / 48000, here 1760 /
    // 48000 = 0.0366667.
    writeOscillator(table.get(), 1, true, -10, 1, 440);
    ASSERT_EQ(driver.writes.size(), 3u);
    EXPECT_EQ(driver.writes[0].address, 17568216u);
    expectFloats(driver.writes[0], {lin(-10), lin(-10)});
    EXPECT_EQ(driver.writes[1].address, 17697435u);
    EXPECT_EQ(driver.writes[1].words[0], 1u);
    EXPECT_EQ(driver.writes[2].address, 17697451u);
    expectFloats(driver.writes[2], {0, 1, 0.0366667f});

    driver.clear();
    // At -98 dB the gains are zero even though the oscillator is on.
    writeOscillator(table.get(), 0, true, -98, 0, 1000);
    expectFloats(driver.writes[0], {0, 0});
    EXPECT_EQ(driver.writes[1].words[0], 0u);
    expectFloats(driver.writes[2], {1, 0, 4000.0f / 48000.0f});
    // Without a clear, this call's writes start at index 3. Switching off zeroes the gains
    // although the level is 0 dB, and type 2 still writes its selector word.
    writeOscillator(table.get(), 0, false, 0, 2, 1000);
    expectFloats(driver.writes[3], {0, 0});
    EXPECT_EQ(driver.writes[4].words[0], 1u);
}
} // namespace
