// The rig of the strip tests, whose strips find the audio engine as the program does: a root installed as its own.
#pragma once

#include "ae/AeTestSupport.h"
#include "ae/CaudioEngine.h"
#include "ce/CcontrolEngine.h"

namespace zarn::test
{
/** A started and reset audio-engine root, installed as the program's root for the test, as the start-up does. */
class InstalledEngineTest : public AudioEngineTest
{
protected:
    void SetUp() override
    {
        AudioEngineTest::SetUp();
        audioEngine = engine.get();
    }

    void TearDown() override
    {
        audioEngine = nullptr;
        AudioEngineTest::TearDown();
    }

    CcontrolEngine& local() { return *engine->localControlEngine; }
};
} // namespace zarn::test
