// Benchmarks of the Dorvik bridge: one 50 ms tick of two active surfaces showing sixteen channels, a bank change from
// the new bank offset to the last message it sends (with the pause between strips a surface needs), and the surface's
// input from its callback to the tree write and to the last message of the refresh it brings.
#include "BenchTree.h"
#include "ae/Cchannel.h"
#include "ce/CcontrolEngine.h"
#include "ce/Cfader.h"
#include "ce/CfaderArea.h"
#include "ce/Clocal.h"
#include "ce/Clocalprefs.h"
#include "engine/EngineSeams.h"
#include "support/FakeMidiPorts.h"
#include "support/TestEnvironment.h"
#include "surface/dorvik/DorvikSurfaces.h"

#include <benchmark/benchmark.h>

namespace
{
const sfc::MidiDevice mainUnit = zarn::test::FakeMidiPorts::named("Dorvik One");
const sfc::MidiDevice extender = zarn::test::FakeMidiPorts::named("Dorvik-Ext");

/** Both surfaces active on the fake port, the editor layer's 32 slots on channels 1 to 32. */
struct SurfacesRig
{
    SurfacesRig()
    {
        // Each surface's custom-control runtime binds to the library window's mode, kept until the toolkit ends.
        keepToolkitRunning();
        auto& local = *engine->localControlEngine;
        auto* layer = engine->controlEngine->getArea(7)->getLayer(0);
        for (int position = 0; position < 32; ++position)
            layer->getFader(position)->assign(1, position + 1, -1, true);
        local.localPrefs->midiDv2Active->setIndex(1);
        local.localPrefs->midiFaderOffset->setIndex(2);
        local.localPrefs->surfaces[7]->layer->setIndex(0);
        engine->waitIdle();
        for (int s = 0; s < 2; ++s)
        {
            bridge.openInput(s, s == 0 ? mainUnit : extender);
            bridge.openOutput(s, s == 0 ? mainUnit : extender);
            bridge.activate(s, 2, s + 1);
        }
        zarn::test::pumpMessages(50);
        ports.takeSent();
    }

    ~SurfacesRig()
    {
        bridge.closeSurface(1);
        bridge.closeSurface(0);
    }

    BenchTree tree;
    std::unique_ptr<CaudioEngine>& engine = tree.engine;
    EngineSeams seams{*engine};
    zarn::test::FakeMidiPorts ports{{mainUnit, extender}};
    sfc::DorvikSurfaces bridge{*engine};
};

void BM_DorvikTickOfTwoSurfaces(benchmark::State& state)
{
    SurfacesRig rig;
    size_t messages = 0;
    for (auto _ : state)
    {
        rig.bridge.surface(0).tick();
        rig.bridge.surface(1).tick();
        messages += rig.ports.takeSent().size();
    }
    state.counters["messages/tick"] = benchmark::Counter((double) messages, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DorvikTickOfTwoSurfaces)->Unit(benchmark::kMicrosecond);

void BM_DorvikBankChangeToTheLastMessage(benchmark::State& state)
{
    SurfacesRig rig;
    auto& bank = *rig.engine->localControlEngine->localState->midiNodes[0]->channel;
    int offset = 0;
    for (auto _ : state)
    {
        offset = offset == 0 ? 8 : 0;
        bank.setIndex(offset);
        // The bank LEDs go last in a full refresh; both banks have more slots to their right.
        const std::vector<uint8_t> lastMessage{0x90, 47, 127};
        zarn::test::pumpMessagesUntil(
            [&]
            {
                for (const auto& m : rig.ports.takeSent())
                    if (m.output == mainUnit.identifier && m.bytes == lastMessage)
                        return true;
                return false;
            });
    }
}
BENCHMARK(BM_DorvikBankChangeToTheLastMessage)->Unit(benchmark::kMillisecond);

/** A fader message as the surface's input callback hands it over, to the write of the strip's "fdr" on the message
    thread. */
void BM_DorvikFaderMessageToTheTreeWrite(benchmark::State& state)
{
    SurfacesRig rig;
    ncl::Cpar& fader = *rig.engine->strips[0]->fdr;
    int position = 0;
    for (auto _ : state)
    {
        position = position == 4096 ? 12288 : 4096;
        const int expected = position * fader.getSteps() / 16384;
        rig.ports.inject(mainUnit.identifier, {0xE0, (uint8_t) (position & 0x7F), (uint8_t) ((position >> 7) & 0x7F)});
        zarn::test::pumpMessagesUntil([&] { return fader.getIndex() == expected; });
    }
}
BENCHMARK(BM_DorvikFaderMessageToTheTreeWrite)->Unit(benchmark::kMicrosecond);

/** A bank key pressed on the surface, from its input callback to the bank LEDs, the last messages of the refresh. */
void BM_DorvikBankKeyToTheLastRefreshMessage(benchmark::State& state)
{
    SurfacesRig rig;
    bool right = false;
    for (auto _ : state)
    {
        right = !right;
        const uint8_t note = right ? 47 : 46;
        rig.ports.inject(mainUnit.identifier, {0x90, note, 0x7F});
        rig.ports.inject(mainUnit.identifier, {0x90, note, 0x00});
        zarn::test::pumpMessagesUntil(
            [&]
            {
                for (const auto& m : rig.ports.takeSent())
                    if (m.output == mainUnit.identifier && m.bytes.size() == 3 && m.bytes[0] == 0x90 &&
                        m.bytes[1] == 47)
                        return true;
                return false;
            });
    }
}
BENCHMARK(BM_DorvikBankKeyToTheLastRefreshMessage)->Unit(benchmark::kMillisecond);
} // namespace
