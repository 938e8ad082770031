// A small rooted tree holding the effects rack on real effects DSP blocks and a recording driver.
#pragma once

#include "models/dspblocks/DspEngineBlock.h"
#include "models/dspblocks/FxDspBlock.h"
#include "models/fx/Cfx.h"
#include "ncl/Croot.h"
#include "support/RecordingDriver.h"
#include "support/StartedTree.h"

#include <memory>
#include <vector>

namespace zarn::test
{
/** The effects rack on its DSP blocks under a root of its own, not started yet (see FxTestRig). */
struct FxTestTree
{
    ScopedSampleRate rate{48000.0f};
    std::vector<std::unique_ptr<FxDspBlock>> blocks;
    DspEngineBlock analysis{0, &rate.driver};
    DspEngineBlock scope{1, &rate.driver};
    ncl::Croot root{"t"};
    std::unique_ptr<ae::Cfx> fx;

    FxTestTree()
    {
        FxDspBlock* pointers[ae::Cfx::unitCount];
        for (int u = 0; u < ae::Cfx::unitCount; ++u)
        {
            blocks.push_back(std::make_unique<FxDspBlock>(u, &rate.driver));
            pointers[u] = blocks.back().get();
        }
        fx = std::make_unique<ae::Cfx>(&root, pointers, &analysis, &scope);
    }

    void settle() { root.waitIdle(); }

    /** Generic or unit parameter by key; null when it is not visible. */
    static ncl::Cpar* par(ae::Cfxunit& unit, const char* key)
    {
        auto* node = unit.findChild(key);
        return node != nullptr ? node->asPar() : nullptr;
    }

    /** Selects a model row of the unit's table as the editor does, and lets the update hook run. */
    void choose(ae::Cfxunit& unit, int row)
    {
        unit.model().setIndex(row);
        settle();
    }

    /** Runs the unit's countdown to 0. */
    static void tickOut(ae::Cfxunit& unit)
    {
        while (unit.getModelChangeCountdown() > 0)
            unit.countdownTick();
    }
};

/** The rack started. */
using FxTestRig = StartedTree<FxTestTree>;
} // namespace zarn::test
