// Benchmarks of the monitoring side's steady refresh: one meter notification reaching the meter bridge's 276 meters
// with the page painted offscreen, and one 600 ms refresh of the mute groups page's eight member columns. The meters
// read only while showing: run under xvfb-run.
#include "BenchTree.h"
#include "ae/Cchannel.h"
#include "ae/Cgroup.h"
#include "ce/CcontrolEngine.h"
#include "gui_modules/Palette.h"
#include "routing/MeterView.h"
#include "routing/MuteGroupsView.h"
#include "support/AppWindows.h"
#include "support/ConnectedScope.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace
{
constexpr int frames = 64;

/** A started tree installed as the program's, connected, with the palette set. */
struct PageRig
{
    PageRig()
    {
        zarn::test::internWindowManagerAtoms();
        gui_modules::setPaletteGamma(1.0f);
    }

    BenchTree tree{BenchTree::programRoot};
    zarn::test::ConnectedScope connected{true};
};

/** One meter notification: every strip and DCA pair gets a new level, the tick reaches the bridge's meters, each
    reads its value and asks for the segments that changed, and the page is painted offscreen. */
void BM_MeterBridgeNotification(benchmark::State& state)
{
    keepToolkitRunning();
    PageRig rig;
    auto& engine = *rig.tree.engine;
    auto& local = *engine.localControlEngine;
    MeterView view(local.toolValue, local.popupIndex, ae::MeterReadings(&engine));
    view.addToDesktop(0);
    view.setVisible(true);
    juce::Image canvas(juce::Image::ARGB, view.getWidth(), view.getHeight(), true);
    int frame = 0;
    for (auto _ : state)
    {
        ++frame;
        for (int i = 0; i < CaudioEngine::stripCount; ++i)
        {
            const int level = -((frame % frames) * 977 + i * 1553) % (48 * 256);
            engine.strips[i]->setMeters(level, level, 1);
        }
        for (int d = 0; d < console::dcaCount; ++d)
            engine.dcas[d]->setMeters(-(frame * 311 + d * 701) % (48 * 256), -(frame * 97) % (48 * 256), 1);
        engine.meterTrigger->notifyChange();
        engine.meterTrigger->dispatchPendingMessages();
        juce::Graphics g(canvas);
        view.paintEntireComponent(g, true);
    }
    view.removeFromDesktop();
}
BENCHMARK(BM_MeterBridgeNotification)->Unit(benchmark::kMicrosecond);

/** One refresh of the eight columns, as every sixth tick runs it, with the member dots of three groups changing. */
void BM_MuteGroupColumnsRefresh(benchmark::State& state)
{
    keepToolkitRunning();
    PageRig rig;
    auto& engine = *rig.tree.engine;
    MuteGroupsView view(nullptr, {});
    int frame = 0;
    for (auto _ : state)
    {
        ++frame;
        for (int g = 0; g < 3; ++g)
            for (int s = 0; s < CaudioEngine::stripCount; s += 3)
                engine.muteGroups[g]->members[s] = (uint8_t) ((s + frame + g) % 2);
        for (int g = 0; g < console::muteGroupCount; ++g)
            view.strip(g).getAssignField().refresh();
    }
}
BENCHMARK(BM_MuteGroupColumnsRefresh)->Unit(benchmark::kMicrosecond);
} // namespace
