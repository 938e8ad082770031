// Test driver that records every processing write, read-back registration and MIDI word, and a scope guard that
// installs a driver as the process-wide one.
#pragma once

#include "ae/CdummyAudioEngine.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace zarn::test
{
/** One call of writeDsp, with its words copied. */
struct DspWrite
{
    uint32_t address;
    uint32_t count;
    uint32_t width;
    std::vector<uint32_t> words;
    bool flag;

    /** True when address lies within the words of this write (same processor, word address in range). */
    bool covers(uint32_t a) const { return a >= address && a - address < count; }
    /** Word at address as written, reinterpreted as the float it carries. */
    float floatAt(uint32_t a) const
    {
        float f;
        std::memcpy(&f, &words[a - address], sizeof f);
        return f;
    }
};

/** One call of registerReadback. */
struct ReadbackRegistration
{
    uint32_t selector;
    bool flag;
    uint32_t address;
    uint32_t count;
    uint32_t width;
    void* destination;
    ncl::CparTrigger* trigger;
};

/** The simulated driver with a log of everything it would otherwise discard. */
class RecordingDriver : public CdummyAudioEngine
{
public:
    std::vector<DspWrite> writes;
    std::vector<ReadbackRegistration> readbacks;
    std::vector<uint32_t> midiOut;
    std::vector<uint32_t> midiIn;

    void writeDsp(uint32_t address, uint32_t count, uint32_t width, const uint32_t* words, bool flag) override
    {
        writes.push_back({address, count, width, std::vector<uint32_t>(words, words + count), flag});
    }

    void registerReadback(uint32_t selector, bool flag, uint32_t address, uint32_t count, uint32_t width,
                          void* destination, ncl::CparTrigger* trigger) override
    {
        readbacks.push_back({selector, flag, address, count, width, destination, trigger});
    }

    void sendMidi(uint32_t event) override { midiOut.push_back(event); }
    void injectMidi(uint32_t event) override { midiIn.push_back(event); }

    /** Forgets every record. */
    void clear()
    {
        writes.clear();
        readbacks.clear();
        midiOut.clear();
        midiIn.clear();
    }

    /** Writes that start exactly at address, in call order. */
    std::vector<const DspWrite*> writesTo(uint32_t address) const
    {
        std::vector<const DspWrite*> found;
        for (const auto& w : writes)
            if (w.address == address)
                found.push_back(&w);
        return found;
    }

    /** Writes whose words cover address, in call order. */
    std::vector<const DspWrite*> writesCovering(uint32_t address) const
    {
        std::vector<const DspWrite*> found;
        for (const auto& w : writes)
            if (w.covers(address))
                found.push_back(&w);
        return found;
    }

    /** The last write covering address, or nullptr. */
    const DspWrite* lastWriteCovering(uint32_t address) const
    {
        for (auto it = writes.rbegin(); it != writes.rend(); ++it)
            if (it->covers(address))
                return &*it;
        return nullptr;
    }

    /** The word most recently written at address, if any write covered it. */
    std::optional<uint32_t> wordAt(uint32_t address) const
    {
        if (const auto* w = lastWriteCovering(address))
            return w->words[address - w->address];
        return std::nullopt;
    }

    /** The word most recently written at address, as the float it carries. */
    std::optional<float> floatAt(uint32_t address) const
    {
        if (const auto* w = lastWriteCovering(address))
            return w->floatAt(address);
        return std::nullopt;
    }
};

/** Makes driver the process-wide engine driver for the scope and restores the previous one after. */
class ScopedDriver
{
public:
    explicit ScopedDriver(CaudioEngineDriver& driver) : previous(audioEngineDriver) { audioEngineDriver = &driver; }
    ~ScopedDriver() { audioEngineDriver = previous; }
    ScopedDriver(const ScopedDriver&) = delete;
    ScopedDriver& operator=(const ScopedDriver&) = delete;

private:
    CaudioEngineDriver* previous;
};

/** A recording driver installed for the scope with its clock set to fs. */
class ScopedSampleRate
{
public:
    explicit ScopedSampleRate(float fs) : use(driver) { driver.setClock(fs, 0); }
    RecordingDriver driver;

private:
    ScopedDriver use;
};
} // namespace zarn::test
