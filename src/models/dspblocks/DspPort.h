// The one way processing words leave a DSP block: the engine driver's DSP write, without allocation.
//
// Blocks, tables and the free routing writers run on whatever thread calls them (the tree's update thread for node
// hooks, the writer's thread for immediate hooks); they take no lock, and neither does the port.
#pragma once

#include <cstdint>
#include <cstring>

class CaudioEngineDriver;

/** Word type of ordinary words (floats, tap addresses, program codes). */
constexpr uint32_t dspWordType = 1;
/** Word type of a delay-memory address pair. */
constexpr uint32_t dspDelayPairType = 78;
/** The most words one driver write carries. */
constexpr uint32_t dspMaxWordsPerWrite = 64;

/** The word that carries a float. */
inline uint32_t floatWord(float value)
{
    uint32_t word;
    std::memcpy(&word, &value, sizeof word);
    return word;
}

/** The float a word carries. */
inline float wordFloat(uint32_t word)
{
    float value;
    std::memcpy(&value, &word, sizeof value);
    return value;
}

/** Hands words to a driver: the one given at construction, or the process-wide driver at the time of each write
    when none was given. With no driver at all nothing is written. */
class DspPort
{
public:
    explicit DspPort(CaudioEngineDriver* driver = nullptr) : fixedDriver(driver) {}

    /** The driver a write would go to now, or nullptr. */
    CaudioEngineDriver* driver() const;
    /** The driver's sample rate (48000 without a driver). */
    float sampleRate() const;

    /** Writes count words (32 bits each, floats or integers) from words to address, in pieces of at most 64. */
    void write(uint32_t address, uint32_t count, const void* words, bool flag, uint32_t type = dspWordType) const;
    /** Writes one integer word. */
    void writeWord(uint32_t address, uint32_t word, bool flag) const;
    /** Writes count floats. */
    void writeFloats(uint32_t address, uint32_t count, const float* values, bool flag) const
    {
        write(address, count, values, flag);
    }

private:
    CaudioEngineDriver* fixedDriver;
};
