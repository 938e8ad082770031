// Test driver that records every processing write, read-back registration and MIDI word, and a scope guard that
// installs a driver as the process-wide one.
#pragma once

#include "ae/CdummyAudioEngine.h"

#include <cstdint>
#include <cstring>
#include <mutex>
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

/** One call of connectRouterStream. */
struct RouteCall
{
    int destination;
    int word;
};

/** One call of setHeadampSource. */
struct HeadampCall
{
    int signal;
    int gainStep;
    bool phantom;
    int type;
};

/**
    The simulated driver with a log of everything it would otherwise discard. The tree calls it from the writer's
    thread and the update thread at once, so every record is taken under a lock; tests read the logs once the tree
    is idle.
*/
class RecordingDriver : public CdummyAudioEngine
{
public:
    std::vector<DspWrite> writes;
    std::vector<ReadbackRegistration> readbacks;
    std::vector<uint32_t> midiOut;
    std::vector<uint32_t> midiIn;
    std::vector<RouteCall> routes;
    std::vector<HeadampCall> headamps;

    void writeDsp(uint32_t address, uint32_t count, uint32_t width, const uint32_t* words, bool flag) override
    {
        const std::lock_guard<std::mutex> lock(mutex);
        writes.push_back({address, count, width, std::vector<uint32_t>(words, words + count), flag});
    }

    void registerReadback(uint32_t selector, bool flag, uint32_t address, uint32_t count, uint32_t width,
                          void* destination, ncl::CparTrigger* trigger) override
    {
        const std::lock_guard<std::mutex> lock(mutex);
        readbacks.push_back({selector, flag, address, count, width, destination, trigger});
    }

    void connectRouterStream(int stream, int source) override
    {
        const std::lock_guard<std::mutex> lock(mutex);
        routes.push_back({stream, source});
    }
    void setHeadampSource(int source, int headamp, bool on, int value) override
    {
        const std::lock_guard<std::mutex> lock(mutex);
        headamps.push_back({source, headamp, on, value});
    }
    void sendMidi(uint32_t event) override
    {
        const std::lock_guard<std::mutex> lock(mutex);
        midiOut.push_back(event);
    }
    void injectMidi(uint32_t event) override
    {
        const std::lock_guard<std::mutex> lock(mutex);
        midiIn.push_back(event);
    }

    /** Forgets every record. */
    void clear()
    {
        const std::lock_guard<std::mutex> lock(mutex);
        writes.clear();
        readbacks.clear();
        midiOut.clear();
        midiIn.clear();
        routes.clear();
        headamps.clear();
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

private:
    std::mutex mutex;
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
