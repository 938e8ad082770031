// The one way processing words leave a DSP block.
#include "models/dspblocks/DspPort.h"

#include "driver/CaudioEngineDriver.h"

#include <algorithm>
#include <cstring>

CaudioEngineDriver* DspPort::driver() const
{
    return fixedDriver != nullptr ? fixedDriver : audioEngineDriver;
}

float DspPort::sampleRate() const
{
    const auto* d = driver();
    return d != nullptr ? d->sampleRate.load() : 48000.0f;
}

void DspPort::write(uint32_t address, uint32_t count, const void* words, bool flag, uint32_t type) const
{
    auto* d = driver();
    if (d == nullptr || count == 0)
        return;
    // Floats are copied into real 32-bit words so that the driver never reads a float through an integer pointer.
    uint32_t buffer[dspMaxWordsPerWrite];
    const auto* bytes = static_cast<const unsigned char*>(words);
    for (uint32_t done = 0; done < count;)
    {
        const uint32_t n = std::min(count - done, dspMaxWordsPerWrite);
        std::memcpy(buffer, bytes + 4 * done, 4 * n);
        d->writeDsp(address + done, n, type, buffer, flag);
        done += n;
    }
}

void DspPort::writeWord(uint32_t address, uint32_t word, bool flag) const
{
    write(address, 1, &word, flag);
}
