// Tests of the simulated engine driver and of the recording driver the processing tests use.
#include "ae/CdummyAudioEngine.h"

#include "models/filters/FilterMath.h"
#include "ncl/Console.h"
#include "support/ConsoleLines.h"
#include "support/RecordingDriver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using zarn::test::RecordingDriver;

// Captures the console and switches "aecfg" for one test, restoring both afterwards.
class AecfgCapture
{
public:
    // The old flag is saved in the initialiser list, which runs before the body overwrites it.
    explicit AecfgCapture(bool on) : savedFlag(logFlags[logAecfg]) { logFlags[logAecfg] = on ? 1 : 0; }
    ~AecfgCapture() { logFlags[logAecfg] = savedFlag; }
    std::string text() const { return lines.text(); }

private:
    zarn::test::ConsoleLines lines;
    uint8_t savedFlag;
};

// Creating the driver replaces the global pointer, so the test keeps the previous one, deletes the
// new driver itself and puts the old pointer back.
TEST(CdummyAudioEngineTest, CreatedAt48kHz)
{
    CaudioEngineDriver* saved = audioEngineDriver;
    createDummyDriver();
    ASSERT_NE(audioEngineDriver, nullptr);
    EXPECT_NE(audioEngineDriver, saved);
    EXPECT_EQ(audioEngineDriver->sampleRate, 48000.0f);
    const auto clock = currentSampleClock();
    EXPECT_EQ(clock.period, 1.0f / 48000.0f);
    // The comparison is exact, so the expected value is computed in double and narrowed once at
    // the end. A calculation in float could differ in the last bit.
    EXPECT_EQ(clock.phaseStep, static_cast<float>(3.14159265358979323846 / 48000.0));
    delete audioEngineDriver;
    audioEngineDriver = saved;
}

struct ClockCase
{
    float requested;
    float stored;
};

// Rates outside 40000 to 48500 Hz are moved to the nearer limit, including a negative one, and the
// limits themselves are kept. The derived period and phase step must use the stored rate and not
// the requested one.
TEST(CdummyAudioEngineTest, ClockIsClampedTo40To48point5kHz)
{
    const ClockCase cases[] = {{44100.0f, 44100.0f}, {96000.0f, 48500.0f}, {32000.0f, 40000.0f},
                               {40000.0f, 40000.0f}, {48500.0f, 48500.0f}, {-1.0f, 40000.0f}};
    for (const auto& c : cases)
    {
        CdummyAudioEngine driver;
        // currentSampleClock() takes no argument and reads the global driver, so this driver has
        // to be installed first.
        const zarn::test::ScopedDriver use(driver);
        driver.setClock(c.requested, 1);
        EXPECT_EQ(driver.sampleRate, c.stored) << c.requested;
        const auto clock = currentSampleClock();
        EXPECT_EQ(clock.fs, c.stored);
        EXPECT_EQ(clock.period, 1.0f / c.stored);
        EXPECT_EQ(clock.phaseStep, static_cast<float>(3.14159265358979323846 / c.stored));
    }
}

TEST(CdummyAudioEngineTest, DiagnosticLinesFollowTheAecfgFlag)
{
    {
        // Lives in its own block, so that flag and console are restored before the second capture
        // begins.
        AecfgCapture capture(false);
        CdummyAudioEngine driver;
        driver.setClock(44100.0f, 1);
        driver.connectRouterStream(3, 17);
        driver.setHeadampSource(35, 2, true, 40);
        EXPECT_EQ(capture.text(), "");
    }
    AecfgCapture capture(true);
    CdummyAudioEngine driver;
    driver.setClock(96000.0f, 2);
    driver.connectRouterStream(3, 17);
    driver.setHeadampSource(35, 2, true, 40);
    driver.setHeadampSource(16, 0, false, -2);
    // The source number is printed as its quotient and remainder by 16: 35 becomes 2.3 and 16
    // becomes 1.0. The clock line shows the limited 48500 and not the 96000 asked for.
    const std::string expected = "AE clock set to 48500.0 Hz, sync source #2\n"
                                 "AE router stream #3 connected to source #17\n"
                                 "AE source #2.3 HA 2: 40 on\n"
                                 "AE source #1.0 HA 0: -2 off\n";
    // The console stream may put a carriage return before each line feed; compare without them.
    std::string text = capture.text();
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    EXPECT_EQ(text, expected);
}

// Index 0 gives 32 streams in both directions. The other cases share 32 between them, with index -
// 1 going down and the rest up, so 17 gives 16 and 16.
TEST(CdummyAudioEngineTest, StreamSplitSetsTheStatusCounts)
{
    struct SplitCase
    {
        int index;
        int up;
        int down;
    };
    const SplitCase cases[] = {{0, 32, 32}, {1, 32, 0}, {17, 16, 16}, {33, 0, 32}};
    for (const auto& c : cases)
    {
        CdummyAudioEngine driver;
        std::vector<CdummyAudioEngine::StreamCounts> written;
        driver.readStreamSplit = [&c] { return c.index; };
        driver.writeStreamCounts = [&written](const CdummyAudioEngine::StreamCounts& s) { written.push_back(s); };
        driver.applyStreamConfig();
        // One call must publish the counts exactly once, with both directions in the same record.
        ASSERT_EQ(written.size(), 1u);
        EXPECT_EQ(written[0].upstreams, c.up) << c.index;
        EXPECT_EQ(written[0].downstreams, c.down) << c.index;
    }
    CdummyAudioEngine unwired;
    unwired.applyStreamConfig(); // nothing to read or write yet: does nothing
}

// The simulated transfer buffer holds 0x30000. After filling it and taking 0x10000, a count of
// 0x20000 and room for 0x10000 remain.
TEST(CdummyAudioEngineTest, TransferAndInputCounters)
{
    CdummyAudioEngine driver;
    EXPECT_TRUE(driver.transferHasRoom());
    EXPECT_EQ(driver.transferRoom(), 0x30000u);
    driver.transferFill();
    EXPECT_FALSE(driver.transferHasRoom());
    EXPECT_EQ(driver.transferCount(), 0x30000u);
    driver.transferTake(99, 0x10000);
    EXPECT_EQ(driver.transferCount(), 0x20000u);
    EXPECT_EQ(driver.transferRoom(), 0x10000u);
    // Asks for more than the 0x20000 that are left. The count has to stop at zero, because an
    // unsigned subtraction would wrap to a huge value.
    driver.transferTake(0, 0x50000);
    EXPECT_EQ(driver.transferCount(), 0u);

    EXPECT_EQ(driver.inputAvailable(), 0u);
    // The input never has anything available, and taking from it must not push the counter below
    // zero either.
    driver.inputTake(5);
    EXPECT_EQ(driver.inputAvailable(), 0u);
    driver.inputClear();
    EXPECT_EQ(driver.inputAvailable(), 0u);
}

// Ten frames of two channels are 20 samples, which makes 40 bytes at two bytes each and 60 in the
// wide form at three.
TEST(CdummyAudioEngineTest, ReadInputFillsTheWholeRequestWithSilence)
{
    CdummyAudioEngine driver;
    for (bool wide : {false, true})
    {
        // Filled with a value other than zero, so both a gap in the silence and a write past the
        // request can be seen.
        std::vector<uint8_t> buffer(200, 0xAB);
        driver.readInput(buffer.data(), 10, 2, wide);
        const size_t filled = wide ? 60 : 40;
        for (size_t i = 0; i < buffer.size(); ++i)
            EXPECT_EQ(buffer[i], i < filled ? 0 : 0xAB) << i;
    }
    // A request for no frames must not touch the buffer, so a null pointer is fine here.
    driver.readInput(nullptr, 0, 2, true);
}

// The tm structure counts years from 1900 and months from 0. The fields leave with the year
// counted from 2000 and the month from 1, so 2031 becomes 31 and May becomes 5.
TEST(CdummyAudioEngineTest, DateAndTimeFields)
{
    std::tm t{};
    t.tm_year = 2031 - 1900;
    t.tm_mon = 4;
    t.tm_mday = 7;
    t.tm_hour = 13;
    t.tm_min = 4;
    t.tm_sec = 9;
    uint8_t hour = 0, minute = 0, second = 0, day = 0, month = 0, year = 0;
    CdummyAudioEngine::dateTimeFields(t, &hour, &minute, &second, &day, &month, &year);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", 2000 + year, month, day, hour, minute, second);
    EXPECT_STREQ(text, "2031-05-07 13:04:09");

    t.tm_mon = 0;
    // Callers may ask for a single field and pass null for the others. January is the month where
    // a missing offset would give 0.
    CdummyAudioEngine::dateTimeFields(t, nullptr, nullptr, nullptr, nullptr, &month, nullptr);
    EXPECT_EQ(month, 1);

    // The computer's clock: plausible fields, and null pointers are skipped.
    CdummyAudioEngine driver;
    driver.getDateTime(&hour, nullptr, &second, &day, &month, &year);
    EXPECT_LE(hour, 23);
    EXPECT_LE(second, 59);
    EXPECT_GE(day, 1);
    EXPECT_LE(day, 31);
    EXPECT_GE(month, 1);
    EXPECT_LE(month, 12);
    EXPECT_LE(year, 99);
}

// The simulated driver has no hardware behind it, so these calls pass as long as they return, even
// with null readback pointers. The queries have fixed answers that callers can rely on.
TEST(CdummyAudioEngineTest, DiscardingOperationsAcceptAnything)
{
    CdummyAudioEngine driver;
    const uint32_t words[2] = {1, 2};
    driver.writeDsp(0x01000010, 2, 1, words, true);
    driver.registerReadback(3, false, 0x02000000, 8, 1, nullptr, nullptr);
    driver.sendMidi(0x09903C7F);
    driver.injectMidi(0x09903C7F);
    driver.setUsbConfig(4);
    driver.command10();
    driver.command25();
    driver.command26();
    driver.command27();
    driver.command28();
    EXPECT_TRUE(driver.query7());
    EXPECT_EQ(driver.query8(), 0);
    EXPECT_EQ(driver.query9(), 0.0f);
    EXPECT_EQ(driver.query11(), 0);
    EXPECT_EQ(driver.query13(), 0);
}

TEST(RecordingDriverTest, LogsWritesAndFindsThemByAddress)
{
    RecordingDriver driver;
    zarn::test::ScopedDriver use(driver);
    const float gain = 0.5f;
    uint32_t words[3] = {7, 0, 9};
    // Copies the bits of the float into the word without converting the number, so 0.5 is logged
    // as 0x3F000000.
    std::memcpy(&words[1], &gain, sizeof gain);
    audioEngineDriver->writeDsp(0x03000100, 3, 1, words, false);
    // Overlaps the second word of the write before it, which lets the checks below tell the latest
    // value from the logged history.
    audioEngineDriver->writeDsp(0x03000101, 1, 78, words, true);
    audioEngineDriver->sendMidi(0x0B90107F);

    ASSERT_EQ(driver.writes.size(), 2u);
    EXPECT_EQ(driver.writes[0].words, (std::vector<uint32_t>{7, 0x3F000000, 9}));
    EXPECT_EQ(driver.writes[1].width, 78u);
    EXPECT_TRUE(driver.writes[1].flag);
    EXPECT_EQ(driver.writesTo(0x03000100).size(), 1u);
    // writesTo matches the start address, while writesCovering also counts a write that merely
    // spans it. The first write runs from 0x03000100 to 0x03000102 and so covers this address too.
    EXPECT_EQ(driver.writesCovering(0x03000101).size(), 2u);
    EXPECT_EQ(driver.wordAt(0x03000101), 7u); // the later write covers it
    EXPECT_EQ(driver.wordAt(0x03000102), 9u);
    // The first address after the three words was never written, which is reported as no value and
    // not as zero.
    EXPECT_EQ(driver.wordAt(0x03000103), std::nullopt);
    // A single log entry keeps its own data, so 0.5 is still found here although wordAt already
    // gives the later 7.
    EXPECT_EQ(driver.writes[0].floatAt(0x03000101), 0.5f);
    EXPECT_EQ(driver.midiOut, std::vector<uint32_t>{0x0B90107F});

    // Clearing empties the MIDI log together with the writes, so a test can start counting afresh
    // in the middle.
    driver.clear();
    EXPECT_TRUE(driver.writes.empty());
    EXPECT_TRUE(driver.midiOut.empty());
}
} // namespace
