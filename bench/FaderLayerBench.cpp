// Benchmarks of the fader layers: a left-area layer restored from the factory document while all seven surface
// windows are open (each content hears every change below its area), and a 96-slot layer of the editor filled and
// emptied through the channel picker. The windows need a display: run under xvfb-run.
#include "BenchTree.h"
#include "ae/CaudioEngine.h"
#include "app/FloatingWindowSlots.h"
#include "app/ZarnSurface.h"
#include "ce/CcontrolEngine.h"
#include "engine/FactoryDocuments.h"
#include "gui_modules/Palette.h"
#include "popups/UserChannelSelect.h"
#include "support/AppWindows.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;

/** The editor's reset tree installed as the program's, with the seven surface contents in their open windows. */
struct SurfaceRig
{
    SurfaceRig()
    {
        zarn::test::internWindowManagerAtoms();
        gui_modules::setPaletteGamma(1.0f);
        ae::parseFactoryDocuments();
        for (int k = 0; k < surfaceWindowCount; ++k)
        {
            engine->localControlEngine->localPrefs->surfaces[k]->layer->setIndex(0);
            surfaces.push_back(std::make_unique<ZarnSurface>(k));
            floatingContents[firstSurfaceSlot + k] = surfaces.back().get();
            toggleSurfaceWindow(k, true);
        }
    }

    ~SurfaceRig()
    {
        closeAllWindows();
        for (int k = 0; k < surfaceWindowCount; ++k)
            floatingContents[firstSurfaceSlot + k] = nullptr;
        surfaces.clear();
    }

    /** Delivers now, as the message loop would, the notices of every node below node and of its ancestors. */
    static void deliverBelow(ncl::Cnode& node)
    {
        ncl::forEachChild(node, [](ncl::Cnode& child) { deliverBelow(child); });
        node.dispatchPendingMessages();
    }

    static void deliverAround(ncl::Cnode& node)
    {
        deliverBelow(node);
        for (auto* n = node.getParent(); n != nullptr; n = n->getParent())
            n->dispatchPendingMessages();
    }

    BenchTree tree{BenchTree::programRoot};
    std::unique_ptr<CaudioEngine>& engine = tree.engine;
    std::vector<std::unique_ptr<ZarnSurface>> surfaces;
};

/**
    The left area's first layer, fully assigned, goes back to its factory default (every fader unassigned): the
    writes, then every notice below the area reaching the seven contents (the left one rebinds its 12 strips).
*/
void BM_DefaultLayerStripWithSevenSurfaceWindowsOpen(benchmark::State& state)
{
    SurfaceRig rig;
    auto& area = *rig.engine->controlEngine->getArea(0);
    auto& layer = *area.getLayer(0);
    for (auto _ : state)
    {
        for (int f = 0; f < layer.getFaderCount(); ++f)
            layer.getFader(f)->assign(ce::faderChannel, f + 1, 0, ncl::force);
        layer.name->setFromText("DIRTY");
        SurfaceRig::deliverAround(area);

        const auto start = Clock::now();
        applyDefaultLayerStrip(0, 0);
        SurfaceRig::deliverAround(area);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}
BENCHMARK(BM_DefaultLayerStripWithSevenSurfaceWindowsOpen)->UseManualTime()->Unit(benchmark::kMicrosecond);

/**
    One of the editor's layers filled to all 96 slots through the picker (four BLANK reservations and the 92 tiles of
    every strip and DCA), then emptied tile by tile; each step recounts the layer and re-marks the tiles.
*/
void BM_Fill96SlotLayerThroughThePickerAndEmptyIt(benchmark::State& state)
{
    SurfaceRig rig;
    constexpr int layer = 10;
    auto& node = *rig.engine->controlEngine->getArea(ce::editArea)->getLayer(layer);
    UserChannelSelect picker(nullptr, layer, {});
    for (auto _ : state)
    {
        for (int t = 0; t < app::pickerTileCount; ++t)
        {
            if (t < 4)
            {
                picker.blankButton->setToggleState(true, juce::dontSendNotification);
                picker.buttonClicked(picker.blankButton.get());
            }
            picker.toggleTile(t, true);
        }
        if (rig.engine->localControlEngine->localState->layerCounts[layer]->getIndex() != 96)
            state.SkipWithError("the layer is not full");
        for (int t = 0; t < app::pickerTileCount; ++t)
            picker.toggleTile(t, false);
        state.PauseTiming();
        SurfaceRig::deliverAround(node);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Fill96SlotLayerThroughThePickerAndEmptyIt)->Unit(benchmark::kMillisecond);
} // namespace
