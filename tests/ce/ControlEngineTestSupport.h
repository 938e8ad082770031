// Shared fixtures of the control-engine tests: a console mirror under a test root, a fake audio-engine query.
#pragma once

#include "ce/CcontrolEngine.h"
#include "ce/ConsoleStateQuery.h"
#include "ncl/Croot.h"
#include "support/ChangeCounter.h"
#include "support/NodeNames.h"
#include "support/StartedTree.h"

#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace zarn::test
{
/** Audio-engine answers set by the test. */
class FakeConsoleState : public ce::ConsoleStateQuery
{
public:
    bool isDcaMember(int strip, int dcaGroup) const override { return dcaMembers.count({strip, dcaGroup}) > 0; }
    bool isSendOn(int strip, int busSide) const override { return sendsOn.count({strip, busSide}) > 0; }
    ce::FxSpillInfo getFxSpillInfo(int unit) const override { return unit == fxUnit ? fxInfo : ce::FxSpillInfo{}; }
    int getAutomixChannel(int entry, int mode) const override
    {
        return entry < (int) automix.size() && automix[(size_t) entry].second == mode ? automix[(size_t) entry].first
                                                                                      : 0;
    }
    ncl::Cnode* getStripTags(int strip) const override
    {
        return strip < (int) stripTags.size() ? stripTags[(size_t) strip] : nullptr;
    }

    std::set<std::pair<int, int>> dcaMembers;
    std::set<std::pair<int, int>> sendsOn;
    int fxUnit = -1;
    ce::FxSpillInfo fxInfo;
    /** (channel, post-insert mode) per automixer entry. */
    std::vector<std::pair<int, int>> automix;
    std::vector<ncl::Cnode*> stripTags;

private:
    const ncl::ScopedSeam<ce::ConsoleStateQuery> installed{ce::consoleStateSeam, this};
};

/** A root with a console mirror under it and a sink in slot 1 that records what it receives (see MirrorFixture). */
class MirrorTree
{
public:
    MirrorTree()
    {
        mirror = std::make_unique<CcontrolEngine>(&root);
        root.registerSink(1, this, &MirrorTree::sink);
    }

    std::vector<ncl::Cnode*> takeSunk()
    {
        const std::lock_guard<std::mutex> lock(mutex);
        return std::exchange(sunk, {});
    }

    ncl::Croot root{"ae"};
    std::unique_ptr<CcontrolEngine> mirror;

private:
    static void sink(void* context, ncl::Cnode* node)
    {
        auto* self = static_cast<MirrorTree*>(context);
        const std::lock_guard<std::mutex> lock(self->mutex);
        if (node != &self->root)
            self->sunk.push_back(node);
    }

    std::mutex mutex;
    std::vector<ncl::Cnode*> sunk;
};

/** The mirror's root started. */
using MirrorFixture = StartedTree<MirrorTree>;
} // namespace zarn::test
