// The "user" node of a user-signal source: a tap on a mix strip (1 to 24) or a re-patch of another input (25 to 56).
#pragma once

#include "ncl/Cpar.h"

#include <atomic>
#include <memory>
#include <vector>

namespace ae
{
class Csource;

/**
    User signals 1 to 24 describe a strip tap that the console produces itself, so nothing in the editor follows
    them. User signals 25 to 56 re-patch one input of source groups 1 to 11: the update hook resolves the input
    signal they carry and makes the owning source take it.
*/
class Ciousersignal : public ncl::Cnode
{
public:
    /** Position of the first user signal that re-patches an input. */
    static constexpr int firstRepatch = 24;

    /** Built by the owning source (group "USR") with its position 0..55. */
    Ciousersignal(ncl::Cnode* owningSource, int position);
    ~Ciousersignal() override;

    /** Re-patching positions: resolves the signal and re-announces the owner's mode. */
    void onUpdate(uint16_t codes) override;
    void onChange(uint16_t) override {}

    /** The input signal this user signal carries; the off signal until its first update resolves it. */
    std::atomic<int> signal{15};
    const int position;
    ncl::CparEnum* group = nullptr;
    ncl::CparInt* input = nullptr;
    ncl::CparEnum* tap = nullptr;
    ncl::CparEnum* side = nullptr;

private:
    std::vector<std::unique_ptr<ncl::Cnode>> owned;
};
} // namespace ae
