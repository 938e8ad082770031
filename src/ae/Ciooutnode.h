// One output of the console under "io"."out": the source that feeds it and that selection as a global number.
#pragma once

#include "ncl/Cpar.h"

#include <atomic>
#include <memory>
#include <vector>

namespace ae
{
/**
    An output node, the indexed child position + 1 of its output group. "grp" and "in" select a source; the
    child-changed hook turns them into "$id", which stands outside the tree, and the child-updated hook queues the
    I/O node's routing.
*/
class Ciooutnode : public ncl::Cnode
{
public:
    Ciooutnode(ncl::Cnode* groupNode, int outputGroup, int position, int outputSignal, bool exists);
    ~Ciooutnode() override;

    /** Any change: "$id" = the selected source's global number, 0 when "in" is beyond the group. */
    void onChange(uint16_t code) override;
    /** Any change: queues the I/O node's routing. */
    void onUpdate(uint16_t codes) override;

    const int outputSignal;
    const int outputGroup;
    const int position;
    ncl::CparEnum* group = nullptr;
    ncl::CparInt* input = nullptr;
    /** Global number of the selected source, 0 for none. */
    ncl::CparInt* sourceId = nullptr;
    std::atomic<bool> exists;

private:
    std::vector<std::unique_ptr<ncl::Cnode>> owned;
};
} // namespace ae
