// Helpers of the player, recorder and card tests: a recording Dorvik bridge and data blocks as the console sends them.
#pragma once

#include "ae/Dorvik.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace zarn::test
{
/** The whole data-block token (0xDF, 32-bit length, record, 0xDE) for the list parameter with this hash. */
inline std::vector<uint8_t> dataBlockToken(uint32_t hash, uint16_t count, const std::vector<uint8_t>& items)
{
    std::vector<uint8_t> token{0xDF, 0, 0};
    auto put = [&token](uint32_t value, int bytes)
    {
        for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
            token.push_back(uint8_t(value >> shift));
    };
    put((uint32_t) (16 + items.size()), 4);
    // Parent hash, hash, index, empty key and label, flags, item count; then the items.
    put(0, 4);
    put(hash, 4);
    put(0, 2);
    put(0, 2);
    put(0, 2);
    put(count, 2);
    for (uint8_t b : items)
        token.push_back(b);
    token.push_back(0xDE);
    return token;
}

/** A Dorvik bridge that records which refresh was asked for, installed for its lifetime. */
class FakeDorvik : public Dorvik
{
public:
    int findStrip(int) override { return -1; }
    bool setSoloLed(int, int) override { return true; }
    void refreshChannel(int entry) override { note("channel " + std::to_string(entry)); }
    void refreshTimeDisplay(int recorder) override { note("time " + std::to_string(recorder)); }
    void refreshTransportLeds(int recorder) override { note("transport " + std::to_string(recorder)); }
    void refreshRepeatAutomixLeds() override { note("repeat"); }
    void refreshRecorderNumber(int recorder, bool browsing) override
    {
        note("number " + std::to_string(recorder) + (browsing ? " browsing" : " active"));
    }

    std::vector<std::string> takeCalls()
    {
        std::lock_guard<std::mutex> hold(lock);
        return std::move(calls);
    }

private:
    void note(std::string call)
    {
        std::lock_guard<std::mutex> hold(lock);
        calls.push_back(std::move(call));
    }

    std::mutex lock;
    std::vector<std::string> calls;
    const ncl::ScopedSeam<Dorvik> installed{dorvikSeam, this};
};
} // namespace zarn::test
