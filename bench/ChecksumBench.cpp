// Throughput of the CRC-32 that checks snapshot files, over a 64 KiB buffer.
#include "ncl/Crc.h"

#include <benchmark/benchmark.h>
#include <vector>

// Fills the buffer once before timing starts, then each iteration runs a fresh checksum over all
// of it.
static void crc32Over64KiB(benchmark::State& state)
{
    std::vector<uint8_t> buffer(64 * 1024);

    // The cast keeps the low byte: 7, 38, 69 and so on, repeating every 256 bytes.
    for (size_t i = 0; i < buffer.size(); ++i)
        buffer[i] = static_cast<uint8_t>(i * 31 + 7);

    for (auto _ : state)
    {
        uint32_t crc = 0xFFFFFFFF;
        crc32Update(&crc, buffer.data(), static_cast<int>(buffer.size()));
        benchmark::DoNotOptimize(crc32Update(&crc, nullptr, 0));
    }

    // Both factors are widened first, so the product is computed in 64 bits.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(buffer.size()));
}

BENCHMARK(crc32Over64KiB);
