// The oscillator node "osc" of an oscillator source: level, mode and frequency of the console's test signal.
#pragma once

#include "ncl/Cpar.h"

#include <memory>
#include <vector>

namespace ae
{
/** Hands its three values to the bus-side processing on every change (update thread). */
class Cosccfg : public ncl::Cnode
{
public:
    /** Built by the owning oscillator source with its position 0 or 1 in the group. */
    Cosccfg(ncl::Cnode* owningSource, int index);
    ~Cosccfg() override;

    /** Any change: writes the oscillator's words with the current level, mode and frequency. */
    void onUpdate(uint16_t codes) override;

    ncl::CparLinFloat* level = nullptr;
    ncl::CparEnum* mode = nullptr;
    ncl::CparLogFloat* frequency = nullptr;
    const int index;

private:
    std::vector<std::unique_ptr<ncl::Cnode>> owned;
};
} // namespace ae
