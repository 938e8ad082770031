// Benchmarks of the USB player and recorder page: refilling the playlist's rows while scrolling through 400 songs,
// and one meter tick with both machines running, which repaints the two reel areas and nothing else of the page.
#include "BenchTree.h"
#include "ae/Caudioplayer.h"
#include "ae/Caudiorecorder.h"
#include "gui_modules/Palette.h"
#include "recorder/UsbRecorder.h"
#include "support/ListingBytes.h"
#include "support/RepaintRecorder.h"

#include <benchmark/benchmark.h>
#include <set>
#include <string>

namespace
{
void storeSongs(ae::Caudioplayer& player, int count)
{
    std::vector<std::pair<std::string, std::string>> songs;
    for (int i = 0; i < count; ++i)
        songs.emplace_back("Song number " + std::to_string(i + 1), i % 3 == 0 ? "S" : "");
    const auto bytes = zarn::test::listingBytes(songs);
    player.setSongListFromBinary((unsigned) count, bytes.data(), bytes.size());
}

/** One scroll step of the playlist, from the position's write to the rows refilled (notice delivered). */
void BM_PlayListScrollThrough400Songs(benchmark::State& state)
{
    keepToolkitRunning();
    BenchTree tree;
    gui_modules::setPaletteGamma(1.0f);
    auto& player = *tree.engine->player;
    storeSongs(player, 400);
    PlayList list(548, 534, player);
    player.updated.dispatchPendingMessages();
    if (list.getShownList().count != 400)
    {
        state.SkipWithError("the list did not take the songs");
        return;
    }
    auto& position = list.getScrollPosition();
    int p = 0;
    for (auto _ : state)
    {
        p = (p + 1) % 390;
        position.setIndex(p, ncl::noForce, ncl::editorSource);
        position.dispatchPendingMessages();
    }
    state.counters["rows"] = list.getRowCount();
}

/** One meter tick with both machines running: the reels step and exactly their two areas are asked to repaint. */
void BM_UsbPageMeterTickWithBothReelsTurning(benchmark::State& state)
{
    keepToolkitRunning();
    BenchTree tree;
    gui_modules::setPaletteGamma(1.0f);
    auto& engine = *tree.engine;
    UsbRecorder page(UsbRecorder::Nodes::of(engine));
    engine.player->actstate.setIndex(1);
    engine.recorder->actstate.setIndex(1);
    engine.waitIdle();
    engine.player->actstate.dispatchPendingMessages();
    engine.recorder->actstate.dispatchPendingMessages();
    auto* recorded = new zarn::test::RepaintRecorder(page);
    page.setCachedComponentImage(recorded);
    auto& tick = *engine.meterTrigger;

    size_t requests = 0;
    zarn::test::AreaSet areas;
    for (auto _ : state)
    {
        recorded->areas.clear();
        tick.setIndex(1);
        tick.dispatchPendingMessages();
        requests += recorded->areas.size();
        for (const auto& a : recorded->areas)
            if (a.getWidth() > 20)
                areas.insert(a);
    }
    const zarn::test::AreaSet expected{UsbRecorder::playerReelArea, UsbRecorder::recorderReelArea};
    if (areas != expected)
        state.SkipWithError("the tick repainted more than the two reel areas");
    state.counters["repaints_per_tick"] = benchmark::Counter((double) requests / (double) state.iterations());
    page.setCachedComponentImage(nullptr);
}
} // namespace

BENCHMARK(BM_PlayListScrollThrough400Songs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UsbPageMeterTickWithBothReelsTurning)->Unit(benchmark::kMicrosecond);
