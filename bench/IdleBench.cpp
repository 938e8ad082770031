// What the idle editor costs with its window open: wake-ups per thread and processor time of the whole program,
// beside the floor the toolkit sets for the design's ticks.
#include "BenchTree.h"
#include "WakeupFloor.h"
#include "support/AppWindows.h"
#include "support/ScopedHome.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <juce_core/juce_core.h>
#include <thread>

namespace
{
// Long enough for the first state snapshot (five seconds after the start) and for the window's back buffer to be
// released (three seconds after its last paint); idle starts after that.
constexpr int settleMs = 10000;
constexpr int measureMs = 30000;
constexpr int floorMs = 10000;

// The program started with HOME in a folder of its own, left alone for a while once its window shows, then measured
// for thirty seconds: the wake-ups per second and the share of one core of each of its threads and of all of them.
// Beside them ("floor ..."), the same figures of a bare toolkit window with one 50 ms timer in this process.
// Needs a display (run under xvfb-run). ZARN_APP names another build of the program to measure, for a before and
// after.
void BM_IdleProgramWithItsWindowOpen(benchmark::State& state)
{
    zarn::test::XDisplay display;
    if (!display.isOpen())
    {
        state.SkipWithError("no display");
        return;
    }
    keepToolkitRunning();
    zarn::test::internWindowManagerAtoms();
    const zarn::test::ScopedHome home("zarn-idle");
    const char* other = std::getenv("ZARN_APP");
    const juce::String app = other != nullptr && *other != 0 ? other : ZARN_APP_PATH;

    for (auto _ : state)
    {
        const auto begin = std::chrono::steady_clock::now();
        {
            wakeups::FloorWindow floor(false);
            wakeups::report(state, "floor ", floor.measure(settleMs / 2, floorMs));
        }

        juce::ChildProcess process;
        process.start(juce::StringArray{app}, 0);
        const auto window = display.waitForViewable("ZARN-Edit", 20000, app.toRawUTF8());
        if (window.id == 0 || window.process == 0)
        {
            state.SkipWithError("no window");
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
        const auto idle =
            wakeups::measure(window.process, [] { std::this_thread::sleep_for(std::chrono::milliseconds(measureMs)); });
        wakeups::report(state, "", idle);
        process.kill();
        process.waitForProcessToFinish(5000);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    }
}
BENCHMARK(BM_IdleProgramWithItsWindowOpen)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
} // namespace
