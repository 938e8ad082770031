// What the connected editor costs while the console sends meters: the console simulator program runs beside the
// bench on the console's port, the editor finds it and connects as it does at start-up with AUTO CONNECT, and the
// wake-ups and processor time of this process (the editor alone), per thread and in all, are measured on MIXVIEW and on
// the meters page, beside the floor the toolkit sets for the design's ticks and a meter strip repainted on each
// datagram. Needs a display (run under xvfb-run) and the simulator program on the console's port.
#include "BenchTree.h"
#include "WakeupFloor.h"
#include "WindowBench.h"
#include "ce/CcontrolEngine.h"
#include "ce/Clocal.h"
#include "ce/Clocalprefs.h"
#include "engine/EngineStart.h"
#include "gui_modules/Palette.h"
#include "gui_modules/Textbox.h"
#include "gui_modules/TxtButton.h"
#include "setup/ConnectPage.h"
#include "setup/Setup.h"
#include "support/AppWindows.h"
#include "support/EditorWindowRig.h"
#include "support/ProgramLoop.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
constexpr int settleMs = 2000;
constexpr int measureMs = 20000;
constexpr int floorMs = 10000;
constexpr int online = 2;

/** The simulator program on the console's port, fed on its input so it keeps running; "quit" ends it. */
class SimulatorProcess
{
public:
    SimulatorProcess() : pipe(popen(ZARN_SIMULATOR_PATH " > /dev/null 2>&1", "w")) {}
    ~SimulatorProcess()
    {
        if (pipe == nullptr)
            return;
        std::fputs("quit\n", pipe);
        std::fflush(pipe);
        pclose(pipe);
    }
    SimulatorProcess(const SimulatorProcess&) = delete;
    SimulatorProcess& operator=(const SimulatorProcess&) = delete;

    bool isRunning() const { return pipe != nullptr; }

private:
    FILE* pipe;
};

// The main window connected to the simulator ("Mixer -> PC" without asking), meters flowing at the console's rate;
// each page shown for a while before it is measured. The floor is measured first, before the engine starts.
void BM_ConnectedEditorWithMeters(benchmark::State& state)
{
    const WindowBench bench(state, "zarn-connected-bench");
    if (!bench.ready())
        return;
    {
        wakeups::FloorWindow floor(true);
        wakeups::report(state, "floor ", floor.measure(settleMs, floorMs));
    }
    setenv(linkBindVariable, "127.0.0.1", 1);
    SimulatorProcess simulator;
    EngineStartOptions options;
    options.snapshotPeriodMs = 1000000;
    options.setPaletteGamma = &gui_modules::setPaletteGamma;
    startEngine(options);
    {
        auto* local = CcontrolEngine::getLocal();
        zarn::test::EditorWindowRig rig(
            [](Clocalprefs& p)
            {
                p.ipAddress->setFromText("127.0.0.1", -1, ncl::noForce, ncl::editorSource);
                p.autoConnect->setIndex(1, ncl::noForce, ncl::editorSource);
                p.autoSync->setIndex(1, ncl::noForce, ncl::editorSource);
                p.syncDirection->setIndex(0, ncl::noForce, ncl::editorSource);
            });
        // As a user would: the console's address typed on the connection page, then SCAN.
        rig.press("F6");
        if (auto* page = getConnectPage())
        {
            page->getAddressBox().setText("127.0.0.1");
            page->getScanButton().triggerClick();
        }
        const bool connected =
            simulator.isRunning() &&
            zarn::test::pumpMessagesUntil(
                [&] { return local->localState->setup->network->status->getIndex() == online; }, 20000);
        if (!connected)
            state.SkipWithError("the simulator did not answer on the console's port");
        for (auto _ : state)
        {
            if (!connected)
                break;
            const auto begin = std::chrono::steady_clock::now();
            for (const auto& [key, name] : {std::pair{"F2", "MIXVIEW"}, std::pair{"F4", "METERS"}})
            {
                rig.press(key);
                zarn::test::runAsTheProgramDoes(settleMs);
                wakeups::report(state, std::string(name) + " ",
                                wakeups::measure(0, [] { zarn::test::runAsTheProgramDoes(measureMs); }));
            }
            state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        }
    }
    stopEngine();
}
BENCHMARK(BM_ConnectedEditorWithMeters)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
} // namespace
