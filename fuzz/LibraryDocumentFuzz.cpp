// libFuzzer target: random bytes through every loader of the library's documents, on the started engine's trees.
#include "engine/EngineStart.h"
#include "support/ConsoleLines.h"
#include "support/DocumentFuzzInput.h"
#include "support/ScopedHome.h"

#include <juce_events/juce_events.h>

namespace
{
/** The engine, started once in a home folder of its own, and the rig that sets its trees back after each input. */
struct Harness
{
    Harness()
    {
        EngineStartOptions options;
        options.snapshotPeriodMs = 100000000;
        startEngine(options);
        rig = std::make_unique<zarn::test::DocumentFuzzRig>(home.folder.getChildFile("documents"));
    }

    juce::MessageManager* messages = juce::MessageManager::getInstance();
    zarn::test::ScopedHome home{"zarn-document-fuzz"};
    zarn::test::ConsoleLines quiet{zarn::test::ConsoleLines::discard};
    std::unique_ptr<zarn::test::DocumentFuzzRig> rig;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Harness harness;
    harness.rig->run(data, size);
    return 0;
}
