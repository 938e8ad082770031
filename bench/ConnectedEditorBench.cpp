// What the connected editor costs while the console sends meters: the console simulator program runs beside the
// bench on the console's port, the editor finds it and connects as it does at start-up with AUTO CONNECT, and the
// processor time of this process (the editor alone) is measured on MIXVIEW and on the meters page. Needs a display
// (run under xvfb-run) and the simulator program on the console's port.
#include "BenchTree.h"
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
#include "support/ThreadWakeups.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace juce
{
// The toolkit's own step of its message loop (it has no public declaration): one event handled, or a sleep until
// the next one.
bool dispatchNextMessageOnSystemQueue(bool returnIfNoPendingMessages);
} // namespace juce

namespace
{
constexpr int settleMs = 2000;
constexpr int measureMs = 5000;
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

/**
    Runs the message loop for ms as the program's own loop runs it: asleep until an event comes. The toolkit's timed
    loop wakes every millisecond to look at the clock, which would be counted as the editor's work.
*/
void runAsTheProgramDoes(int ms)
{
    struct End : juce::Timer
    {
        bool reached = false;
        void timerCallback() override
        {
            reached = true;
            stopTimer();
        }
    } end;
    end.startTimer(ms);
    while (!end.reached)
        juce::dispatchNextMessageOnSystemQueue(false);
}

/** The share of one core this process used while its message loop ran for measureMs. */
double coreShareWhileRunning()
{
    const auto before = zarn::test::threadCounters();
    const auto begin = std::chrono::steady_clock::now();
    runAsTheProgramDoes(measureMs);
    const auto counted = zarn::test::countersSince(before, zarn::test::threadCounters());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    int64_t runNs = 0;
    for (const auto& [thread, counters] : counted)
        runNs += counters.runNs;
    return 100.0 * (double) runNs / 1e9 / seconds;
}

// The main window connected to the simulator ("Mixer -> PC" without asking), meters flowing at the console's rate;
// each page shown for a while before it is measured.
void BM_ConnectedEditorWithMeters(benchmark::State& state)
{
    const WindowBench bench(state, "zarn-connected-bench");
    if (!bench.ready())
        return;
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
                juce::MessageManager::getInstance()->runDispatchLoopUntil(settleMs);
                state.counters[std::string(name) + " % of one core"] = coreShareWhileRunning();
            }
            state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        }
    }
    stopEngine();
}
BENCHMARK(BM_ConnectedEditorWithMeters)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
} // namespace
