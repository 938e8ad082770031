// What the library's CLIP tab costs while it shows: wake-ups per second of each thread of this process with the
// library window on screen, the CLIP tab showing a loaded WAV file, standing and playing. Needs a display (run under
// xvfb-run). The machine's own audio device is left alone: a thread of the benchmark's stands in for the audio
// thread and pulls the preview at its real pace (512 frames at 48 kHz).
#include "BenchTree.h"
#include "WindowBench.h"
#include "ce/CcontrolEngine.h"
#include "ce/Clocal.h"
#include "engine/EngineStart.h"
#include "library/FileTypes.h"
#include "library/pages/Library.h"
#include "support/AppWindows.h"
#include "support/ThreadWakeups.h"
#include "support/WavFiles.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <juce_audio_utils/juce_audio_utils.h>
#include <memory>
#include <thread>

namespace
{
constexpr int settleMs = 1000;
constexpr int measureMs = 4000;
constexpr int blockSize = 512;
constexpr double deviceRate = 48000.0;

/** The audio thread's stand-in: pulls the source player one block per block's time while the preview plays. */
class PacedOutputs final : public PreviewOutputs
{
public:
    std::unique_ptr<PreviewOutput> open(juce::AudioSourcePlayer& player, juce::String&) override
    {
        return std::make_unique<Output>(player);
    }

private:
    struct Output final : PreviewOutput, juce::Thread
    {
        explicit Output(juce::AudioSourcePlayer& playerIn) : juce::Thread("bench audio"), player(playerIn) {}
        ~Output() override { stopThread(1000); }

        void setPlaying(bool playing) override
        {
            if (playing && !isThreadRunning())
            {
                player.prepareToPlay(deviceRate, blockSize);
                startThread(juce::Thread::Priority::highest);
            }
            else if (!playing && isThreadRunning())
                stopThread(1000);
        }

        void run() override
        {
            juce::AudioBuffer<float> buffer(2, blockSize);
            float* outs[2] = {buffer.getWritePointer(0), buffer.getWritePointer(1)};
            const auto period = std::chrono::microseconds((int64_t) (1e6 * blockSize / deviceRate));
            auto next = std::chrono::steady_clock::now();
            while (!threadShouldExit())
            {
                player.audioDeviceIOCallbackWithContext(nullptr, 0, outs, 2, blockSize, {});
                next += period;
                std::this_thread::sleep_until(next);
            }
        }

        juce::AudioSourcePlayer& player;
    };
};

// Arg 0: the file stands; arg 1: it plays; arg 2: the same window on the SNAP tab, for comparison.
void BM_ClipTabWakeups(benchmark::State& state)
{
    const WindowBench bench(state, "zarn-clip-bench");
    if (!bench.ready())
        return;
    PacedOutputs outputs;
    const ncl::ScopedSeam<PreviewOutputs> installed(previewOutputSeam, &outputs);
    EngineStartOptions options;
    options.snapshotPeriodMs = 1000000;
    startEngine(options);
    {
        const auto file = zarn::test::writeSineWav(bench.homeFolder().getChildFile("take.wav"), 44100.0, 2, 24, 60.0);
        Library window;
        window.setBounds(0, 0, 1230, 440);
        window.addToDesktop(0);
        window.setVisible(true);
        libraryTab().setIndex(libraryTabClip);
        auto& page = window.getClipPage();
        page.setSelection(nullptr, nullptr, file.getFullPathName().toRawUTF8());
        page.loadSelected();
        if (state.range(0) == 1)
            page.getPlay().triggerClick();
        if (state.range(0) == 2)
            libraryTab().setIndex(libraryTabSnap);
        juce::MessageManager::getInstance()->runDispatchLoopUntil(settleMs);

        for (auto _ : state)
        {
            const auto before = zarn::test::threadCounters();
            const auto begin = std::chrono::steady_clock::now();
            juce::MessageManager::getInstance()->runDispatchLoopUntil(measureMs);
            const auto counted = zarn::test::countersSince(before, zarn::test::threadCounters());
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
            state.SetIterationTime(seconds);
            int64_t total = 0;
            for (const auto& [name, counters] : counted)
            {
                total += counters.wakeups;
                if (counters.wakeups > 0)
                    state.counters["wake-ups/s " + name] = (double) counters.wakeups / seconds;
            }
            state.counters["wake-ups/s all"] = (double) total / seconds;
        }
        CcontrolEngine::getLocal()->localState->activeState->setIndex(clip::previewStop);
        juce::MessageManager::getInstance()->runDispatchLoopUntil(100);
        window.removeFromDesktop();
    }
    stopEngine();
}
BENCHMARK(BM_ClipTabWakeups)->Arg(0)->Arg(1)->Arg(2)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
} // namespace
