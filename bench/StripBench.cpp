// Benchmarks of the mixer strips: rebinding a full layer of 76 strips (channel strips above fader strips) to other
// channels, and one change of the tree reaching the fields bound to it. Run under xvfb-run with the others.
#include "BenchTree.h"
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "gui_modules/Palette.h"
#include "models/eq/Cequalizer.h"
#include "ncl/Cpar.h"
#include "strips/ChannelStrip.h"
#include "strips/FaderChannelStrip.h"

#include <benchmark/benchmark.h>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>
#include <vector>

namespace
{
constexpr int strips = CaudioEngine::stripCount;

/** The editor's reset tree with a full layer of strips built over it, as the fader section builds them. */
struct StripRig
{
    StripRig()
    {
        gui_modules::setPaletteGamma(1.0f);
        for (int i = 0; i < strips; ++i)
        {
            columns.push_back(std::make_unique<ChannelStrip>(64, 432, i, false));
            faders.push_back(std::make_unique<FaderChannelStrip>(64, 488, i, false));
            bind(i, i);
        }
    }

    ~StripRig()
    {
        columns.clear();
        faders.clear();
    }

    void bind(int position, int channel)
    {
        columns[(size_t) position]->setChannel(channel);
        faders[(size_t) position]->setChannel(channel);
    }

    /** Delivers the change notices of node and its ancestors now, as the message loop would. */
    static void deliver(ncl::Cnode& node)
    {
        for (auto* n = &node; n != nullptr; n = n->getParent())
            n->dispatchPendingMessages();
    }

    BenchTree tree{BenchTree::programRoot};
    std::unique_ptr<CaudioEngine>& engine = tree.engine;
    std::vector<std::unique_ptr<ChannelStrip>> columns;
    std::vector<std::unique_ptr<FaderChannelStrip>> faders;
};

/** Every strip of the layer shows another channel: each setChannel drops its listeners, binds anew and refreshes. */
void BM_BindFullLayerOf76Strips(benchmark::State& state)
{
    StripRig rig;
    int offset = 0;
    for (auto _ : state)
    {
        offset = (offset + 1) % strips;
        for (int i = 0; i < strips; ++i)
            rig.bind(i, (i + offset) % strips);
    }
    state.SetItemsProcessed(state.iterations() * strips);
}
BENCHMARK(BM_BindFullLayerOf76Strips)->Unit(benchmark::kMillisecond);

/** A fader move written to the tree, up to the callbacks of every widget bound to it or to its strip. */
void BM_FaderChangeReachesItsFields(benchmark::State& state)
{
    StripRig rig;
    auto& fader = *rig.engine->strips[10]->fdr;
    int step = 0;
    for (auto _ : state)
    {
        step = 700 + (step + 1) % 100;
        fader.setIndex(step, ncl::noForce, ncl::editorSource);
        StripRig::deliver(fader);
    }
    rig.engine->waitIdle();
}
BENCHMARK(BM_FaderChangeReachesItsFields)->Unit(benchmark::kMicrosecond);

/** An EQ switch written to the tree, up to the EQ field that redraws the curve around it. */
void BM_EqSwitchReachesItsField(benchmark::State& state)
{
    StripRig rig;
    auto& eq = *rig.engine->strips[10]->eq;
    auto* on = &eq.onSwitch();
    for (auto _ : state)
    {
        on->selectNext();
        StripRig::deliver(*on);
    }
    rig.engine->waitIdle();
}
BENCHMARK(BM_EqSwitchReachesItsField)->Unit(benchmark::kMicrosecond);
} // namespace
