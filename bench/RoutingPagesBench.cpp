// Benchmarks of the routing pages: a console change of a channel's source reaching the channel's box on the input
// page, and a change of the output page's group from LOCAL OUT (8 tiles) to EXP CARD (64 tiles) and back, each timed
// from the write to the last repaint request it causes.
#include "BenchTree.h"
#include "RepaintClock.h"
#include "ae/Cchannel.h"
#include "ae/Cchinput.h"
#include "ae/IoGroups.h"
#include "ce/CcontrolEngine.h"
#include "gui_modules/Palette.h"
#include "ncl/Croot.h"
#include "routing/InputEdit.h"
#include "routing/OutputEdit.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace
{
using Clock = std::chrono::steady_clock;

void settle()
{
    for (int k = 0; k < 3; ++k)
        juce::MessageManager::getInstance()->runDispatchLoopUntil(2);
}

void BM_InputBoxConsoleChange(benchmark::State& state)
{
    BenchTree tree{BenchTree::programRoot};
    gui_modules::setPaletteGamma(1.0f);
    ncl::CparInt selection{nullptr};
    selection.defineInt("inpidx", nullptr, 0, 1, 48);
    ncl::CparEnum copyMode{nullptr};
    copyMode.defineEnum("", nullptr, 0, patch::copyModeCount, patch::copyModeNames, false);
    InputEdit page(selection, copyMode, RoutingPageNodes::ofProgram());
    page.setVisible(true);
    auto& box = page.getBox(4);
    auto* clock = new RepaintClock;
    box.setCachedComponentImage(clock);
    auto& input = *tree.engine->strips[4]->input;
    input.mainGroup->setIndex(1);
    settle();
    int k = 0;
    for (auto _ : state)
    {
        // LCL 1 and LCL 2 in turn, as the console sends them.
        const auto start = Clock::now();
        clock->requests = 0;
        input.mainInput->setIndex(++k % 2, ncl::noForce, ncl::Croot::consoleSource);
        settle();
        state.SetIterationTime(std::chrono::duration<double>(clock->last - start).count());
    }
    state.counters["repaints"] = (double) clock->requests;
}
BENCHMARK(BM_InputBoxConsoleChange)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_OutputGroupChange(benchmark::State& state)
{
    BenchTree tree{BenchTree::programRoot};
    gui_modules::setPaletteGamma(1.0f);
    ncl::CparInt selection{nullptr};
    selection.defineInt("outidx", nullptr, 0, 1, ae::ioOutputCount);
    ncl::CparInt group{nullptr};
    group.defineInt("", nullptr, 0, 1, ae::outputGroupCount);
    OutputEdit page(selection, group, RoutingPageNodes::ofProgram());
    page.setVisible(true);
    auto* clock = new RepaintClock;
    page.setCachedComponentImage(clock);
    settle();
    constexpr int localOut = 0;
    constexpr int expCard = 7;
    int k = 0;
    for (auto _ : state)
    {
        const auto start = Clock::now();
        group.setIndex(++k % 2 == 1 ? expCard : localOut, ncl::noForce, ncl::editorSource);
        settle();
        state.SetIterationTime(std::chrono::duration<double>(clock->last - start).count());
    }
}
BENCHMARK(BM_OutputGroupChange)->UseManualTime()->Unit(benchmark::kMicrosecond);
} // namespace
