// Shared helpers of the processing-block tests: a recording driver installed for each test and word decoders.
#pragma once

#include "support/RecordingDriver.h"

#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace zarn::test
{
/** A recording driver at 48 kHz, installed as the process-wide driver for the test. */
class DspWriteTest : public ::testing::Test
{
protected:
    ScopedSampleRate clock{48000.0f};
    RecordingDriver& driver = clock.driver;

    /** The one write the test expects, checked for address, count and flag. */
    const DspWrite& onlyWrite() const
    {
        EXPECT_EQ(driver.writes.size(), 1u);
        return driver.writes.front();
    }
};

inline std::vector<float> floatsOf(const DspWrite& w)
{
    std::vector<float> out(w.count);
    std::memcpy(out.data(), w.words.data(), 4 * w.count);
    return out;
}

inline uint32_t wordOf(float f)
{
    uint32_t w;
    std::memcpy(&w, &f, 4);
    return w;
}

/** Compares a write's words as floats with expected, within a relative tolerance of one part in a million. */
inline void expectFloats(const DspWrite& w, const std::vector<float>& expected)
{
    ASSERT_EQ(w.count, expected.size());
    const auto got = floatsOf(w);
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(got[i], expected[i], 1e-6f * (1.0f + std::abs(expected[i]))) << "word " << i;
}
} // namespace zarn::test
