// Feeds arbitrary bytes to both device-chain parsers as the console's texts reach them, without a terminator, so a
// read past the text shows under the sanitizers; used by the fuzzer and the corpus test.
#pragma once

#include "ae/DeviceChains.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace zarn::test
{
/** Runs the AES50 parser, the stage-box parser and the code count on the bytes; aborts when a result breaks its
    bounds. */
inline void runDeviceChainInput(const uint8_t* data, size_t size)
{
    // Exactly the input's bytes on the heap: no terminator within the capacity.
    const std::vector<char> text(data, data + size);
    const int capacity = (int) size;

    uint8_t codes[ae::devices::maxAes50Devices] = {};
    const int devices = ae::devices::parseAes50Chain(text.data(), capacity, codes);
    if (devices < 0 || devices > ae::devices::maxAes50Devices)
        std::abort();
    for (int i = 0; i < devices; ++i)
        if (codes[i] >= ae::devices::aes50ModelCount)
            std::abort();

    char letters[ae::devices::maxStageBoxCodes + 1];
    const int count = ae::devices::parseStageBoxChain(text.data(), capacity, letters);
    if (count < 0 || count > ae::devices::maxStageBoxCodes || letters[count] != 0)
        std::abort();

    const int shown = ae::devices::stageBoxCodeCount(text.data(), capacity);
    if (shown < 0 || shown > ae::devices::maxStageBoxShown)
        std::abort();
}
} // namespace zarn::test
