// Audio-engine globals "$globals": sample rate, clock source, start-up mute, USB channels and the stage-box split.
#pragma once

#include "ncl/Cpar.h"

#include <memory>
#include <vector>

namespace ae
{
/**
    Console-wide engine settings that belong to no strip. Its child-updated hook (update thread) turns changes into
    engine-driver calls: the clock, the USB configuration and the stream split, and on a new sample rate it makes
    every rate-dependent processing node recompute by re-announcing one of its parameters.
*/
class Cglobals : public ncl::Cnode
{
public:
    /** Number of USB audio channels for each "usbacfg" index. */
    static constexpr int usbChannelCounts[5] = {2, 8, 16, 32, 48};

    /**
        The clock-source names: 7 short names, then 7 long names. Entry clockSourceCardLongName (the long name of
        "CRD") follows the expansion card and is changed by setExpansionCardNames.
    */
    static const char* clockSourceNames[14];
    static constexpr int clockSourceCardLongName = 7 + 5;

    explicit Cglobals(ncl::Cnode* parent);
    ~Cglobals() override;

    void onUpdate(uint16_t codes) override;

    ncl::CparFenum* clkrate = nullptr;
    ncl::CparEnum* clksrc = nullptr;
    ncl::CparBool* startmute = nullptr;
    ncl::CparEnum* usbacfg = nullptr;
    ncl::CparEnum* txcfg = nullptr;
    ncl::Cnode* harmt = nullptr;
    ncl::CparBool* harmtPort[3] = {};
    ncl::Cnode* custsync = nullptr;
    ncl::CparBool* custsyncPort[3] = {};

private:
    void reannounceRateDependents();

    std::vector<std::unique_ptr<ncl::Cnode>> owned;
};
} // namespace ae
