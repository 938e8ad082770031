// Shared fixture of the audio-engine tests: a recording driver and a built and started root.
#pragma once

#include "ae/CaudioEngine.h"
#include "engine/AudioEngineTree.h"
#include "engine/EngineSeams.h"
#include "ncl/Cstr.h"
#include "support/ConsoleLines.h"
#include "support/NodeNames.h"
#include "support/RecordingDriver.h"
#include "support/StringStream.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace zarn::test
{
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

    RecordingDriver driver;
    ScopedDriver useDriver{driver};
    std::unique_ptr<CaudioEngine> engine;
    std::unique_ptr<EngineSeams> seams;
    bool startTree = true;
};
} // namespace zarn::test
