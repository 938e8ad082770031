// A small rooted tree with one equaliser of every type on real DSP blocks and a recording driver.
#pragma once

#include "models/dspblocks/BusDspTable.h"
#include "models/dspblocks/ChannelDspTable.h"
#include "models/eq/Cequalizer.h"
#include "ncl/Croot.h"
#include "support/RecordingDriver.h"
#include "support/StartedTree.h"

#include <memory>

namespace zarn::test
{
/** Channel 3 (pre and main EQ), bus-side position 5, aux 2 and monitor 1, not started yet (see EqTestRig). */
struct EqTestTree
{
    static constexpr int channelIndex = 3;
    static constexpr int busIndex = 5;
    static constexpr int auxIndex = 2;
    static constexpr int monitorIndex = 1;

    ScopedSampleRate rate{48000.0f};
    std::unique_ptr<ChannelDspTable> channels = std::make_unique<ChannelDspTable>();
    std::unique_ptr<BusDspTable> busSide = std::make_unique<BusDspTable>();
    ncl::Croot root{"t"};
    ncl::Cnode channelStrip{&root, "ch", nullptr, 0};
    ncl::Cpar preSolo{&channelStrip};
    ae::Cequalizer pre{&channelStrip, eqTypePre, channelIndex, &channelBlock()};
    ae::Cequalizer channel{&channelStrip, eqTypeChannel, channelIndex, &channelBlock()};
    ncl::Cnode busStrip{&root, "bus", nullptr, 0};
    ae::Cequalizer bus{&busStrip, eqTypeBus, busIndex, &busSide->busSide[busIndex]};
    ncl::Cnode auxStrip{&root, "aux", nullptr, 0};
    ae::Cequalizer aux{&auxStrip, eqTypeAux, auxIndex, &busSide->aux[auxIndex]};
    ncl::Cnode monitorConfig{&root, "mon", nullptr, 0};
    ae::Cequalizer monitor{&monitorConfig, eqTypeMonitor, monitorIndex, busSide.get()};

    EqTestTree()
    {
        preSolo.defineInt("$presolo", "TAP SOLO", 0, 0, 1);
        createChannelDspBlocks(channels.get(), &rate.driver);
        createBusDspBlocks(busSide.get(), &rate.driver);
    }

    ChannelDspBlock& channelBlock() { return channels->blocks[channelIndex]; }

    /** Waits until the update thread has run every queued hook. */
    void settle() { root.waitIdle(); }

    /** The parameter key of eq, which must exist. */
    static ncl::Cpar& par(ae::Cequalizer& eq, const char* key)
    {
        auto* node = eq.findChild(key);
        return *node->asPar();
    }

    /** Resets every equaliser as the start-up reset does, and lets the hooks run. */
    void resetAll()
    {
        for (auto* eq : {&pre, &channel, &bus, &aux, &monitor})
            eq->resetToDefaults();
        settle();
    }
};

/** The equalisers started; nothing reset yet. */
using EqTestRig = StartedTree<EqTestTree>;
} // namespace zarn::test
