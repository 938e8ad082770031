// Status node "$stat": clock, solo, time and date, USB drive and stream state, and the stage-box link's state.
#pragma once

#include "ncl/Cpar.h"

#include <memory>
#include <vector>

namespace ae
{
/**
    Console-wide status that the console fills and the editor shows. Its key begins with "$", so resets, dumps and
    snapshots pass over it. "usbcnt" and "tx_devc" are held outside the tree: they reach only their listeners.
*/
class Cstat : public ncl::Cnode
{
public:
    Cstat();
    ~Cstat() override;

    /** "tx_uprout" changed: the TELLIX input sources work out their signals again. */
    void onUpdate(uint16_t codes) override;

    /** Sets "tx_upcnt" to n (forced, source 0). */
    void setTellixUpstreamCount(int n);
    /** Sets "tx_dncnt" to n (forced, source 0). */
    void setTellixDownstreamCount(int n);

    ncl::Cnode* portStatus[3] = {};
    ncl::CparBool* lock = nullptr;
    ncl::CparInt* ppm = nullptr;
    ncl::CparBool* solo = nullptr;
    ncl::CparBool* sip = nullptr;
    ncl::CparBool* rtcerr = nullptr;
    ncl::CparStr* time = nullptr;
    ncl::CparStr* date = nullptr;
    ncl::CparEnum* usbstate = nullptr;
    ncl::CparStr* usbvolname = nullptr;
    ncl::CparInt* usbcnt = nullptr;
    ncl::CparEnum* txStat = nullptr;
    ncl::CparStr* txDevices = nullptr;
    ncl::CparStr* txDevc = nullptr;
    ncl::CparInt* txUpcnt = nullptr;
    ncl::CparInt* txDncnt = nullptr;
    ncl::CparStr* txUprout = nullptr;
    ncl::CparStr* remote[3] = {};

private:
    std::vector<std::unique_ptr<ncl::Cnode>> owned;
};
} // namespace ae
