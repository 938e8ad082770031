// Automix configuration "cfg"."amix": the enables of automixer groups X and Y.
#pragma once

#include "ncl/Cpar.h"

#include <memory>
#include <vector>

namespace ae
{
/** Threads: onUpdate on the update thread. */
class Cautomix : public ncl::Cnode
{
public:
    /** Builds "x" and "y" and switches both on. */
    explicit Cautomix(ncl::Cnode* parent);
    ~Cautomix() override;

    /** Any change: the automixer inserts re-apply their return, and the surfaces show the enables. */
    void onUpdate(uint16_t codes) override;

    ncl::CparBool* x = nullptr;
    ncl::CparBool* y = nullptr;

private:
    std::vector<std::unique_ptr<ncl::Cnode>> owned;
};
} // namespace ae
