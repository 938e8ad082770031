// What the idle editor costs with its window open: processor time of the whole program and wake-ups per thread.
#include "support/AppWindows.h"
#include "support/ScopedHome.h"
#include "support/ThreadWakeups.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <juce_core/juce_core.h>
#include <thread>

namespace
{
// A window keeps its display-rate timer for three seconds after its last paint; idle starts after that.
constexpr int settleMs = 5000;
constexpr int measureMs = 5000;

// The program started with HOME in a folder of its own, left alone for a while once its window shows, then measured
// for five seconds. Reports the share of one core the program used and each thread's wake-ups per second. Needs a
// display (run under xvfb-run). ZARN_APP names another build of the program to measure, for a before and after.
void BM_IdleProgramWithItsWindowOpen(benchmark::State& state)
{
    zarn::test::XDisplay display;
    if (!display.isOpen())
    {
        state.SkipWithError("no display");
        return;
    }
    const zarn::test::ScopedHome home("zarn-idle");
    const char* other = std::getenv("ZARN_APP");
    const juce::String app = other != nullptr && *other != 0 ? other : ZARN_APP_PATH;
    juce::ChildProcess process;
    process.start(juce::StringArray{app}, 0);

    const auto window = display.waitForViewable("ZARN-Edit", 20000, app.toRawUTF8());
    if (window.id == 0 || window.process == 0)
        state.SkipWithError("no window");
    for (auto _ : state)
    {
        if (window.process == 0)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
        const auto before = zarn::test::threadCounters(window.process);
        const auto begin = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::milliseconds(measureMs));
        const auto idle = zarn::test::countersSince(before, zarn::test::threadCounters(window.process));
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        state.SetIterationTime(seconds);

        int64_t runNs = 0;
        for (const auto& [name, counters] : idle)
        {
            runNs += counters.runNs;
            state.counters["wake-ups/s " + name] = (double) counters.wakeups / seconds;
        }
        state.counters["% of one core"] = 100.0 * (double) runNs / 1e9 / seconds;
    }
    process.kill();
    process.waitForProcessToFinish(5000);
}
BENCHMARK(BM_IdleProgramWithItsWindowOpen)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
} // namespace
