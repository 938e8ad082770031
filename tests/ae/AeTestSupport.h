// Shared fixture of the audio-engine tests: a recording driver, a built and started root, and a console capture.
#pragma once

#include "ae/CaudioEngine.h"
#include "engine/AudioEngineTree.h"
#include "engine/EngineSeams.h"
#include "ncl/Console.h"
#include "ncl/Cstr.h"
#include "ncl/Ctextstream.h"
#include "support/RecordingDriver.h"

#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace zarn::test
{
/** A text stream that keeps everything written to it. */
class StringStream : public Ctextstream
{
public:
    bool get(char&) override { return false; }
    void put(char c) override { text.push_back(c); }
    bool peek(char&) override { return false; }
    bool atEnd() override { return true; }

    std::string text;
};

/** The names of a node's children in ring order (the index for an indexed child). */
inline std::vector<std::string> childKeys(const ncl::Cnode& node)
{
    std::vector<std::string> keys;
    ncl::forEachChild(node,
                      [&keys](ncl::Cnode& child)
                      {
                          Cstr<32> name;
                          child.writeName(name);
                          keys.emplace_back(name.getText());
                      });
    return keys;
}

/** Points the console stream at a string for the lifetime of the object. */
class ConsoleCapture
{
public:
    ConsoleCapture() : saved(consoleStream) { consoleStream = &lines; }
    ~ConsoleCapture() { consoleStream = saved; }
    const std::string& text() const { return lines.text; }

private:
    Ctextstream* saved;
    StringStream lines;
};

/**
    The recording driver with its logs guarded: a whole tree writes from the message thread (reset, re-typing) and
    from the update thread (hooks) at the same time. Tests read the logs only after waitIdle.
*/
class SharedRecordingDriver : public RecordingDriver
{
public:
    void writeDsp(uint32_t address, uint32_t count, uint32_t width, const uint32_t* words, bool flag) override
    {
        const std::lock_guard<std::mutex> hold(lock);
        RecordingDriver::writeDsp(address, count, width, words, flag);
    }

    void registerReadback(uint32_t selector, bool flag, uint32_t address, uint32_t count, uint32_t width,
                          void* destination, ncl::CparTrigger* trigger) override
    {
        const std::lock_guard<std::mutex> hold(lock);
        RecordingDriver::registerReadback(selector, flag, address, count, width, destination, trigger);
    }

    void sendMidi(uint32_t event) override
    {
        const std::lock_guard<std::mutex> hold(lock);
        RecordingDriver::sendMidi(event);
    }

    void clearLogs()
    {
        const std::lock_guard<std::mutex> hold(lock);
        clear();
    }

private:
    std::mutex lock;
};

/** A recording driver at 48 kHz and an audio-engine root built on it; started and reset unless told otherwise. */
class AudioEngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine = makeAudioEngine();
        seams = std::make_unique<EngineSeams>(*engine);
        if (startTree)
        {
            engine->start();
            engine->execText("@");
            engine->waitIdle();
        }
    }

    void TearDown() override
    {
        // The tree threads call through the seams: they stop before the providers go.
        engine->stop();
        seams.reset();
        engine.reset();
    }

    /** Runs text commands from the root and waits until both tree threads are idle. */
    void run(const char* commands)
    {
        ASSERT_EQ(engine->execText(commands), 0) << commands;
        engine->waitIdle();
    }

    SharedRecordingDriver driver;
    ScopedDriver useDriver{driver};
    std::unique_ptr<CaudioEngine> engine;
    std::unique_ptr<EngineSeams> seams;
    bool startTree = true;
};
} // namespace zarn::test
