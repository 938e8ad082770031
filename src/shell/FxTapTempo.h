// The tap-tempo target of an effects unit and the conversions between a tapped interval and its parameter.
#pragma once

#include "models/TapTempo.h"

#include <algorithm>
#include <cstdint>

namespace ncl
{
class Cpar;
}

namespace fxtap
{
/** Taps closer than this are taken for no interval at all. */
constexpr int shortestIntervalMs = ae::shortestTapIntervalMs;

/**
    The first of count parameters (nulls skipped) that is visible, keyed "time" or "spd" and in milliseconds or
    hertz: what a tapped interval sets. Null when there is none.
*/
ncl::Cpar* findTapTarget(ncl::Cpar* const* params, int count);

/** The interval par stands for in whole milliseconds (a rate in hertz as its period); 0 for null, another unit or
    an interval shorter than shortestIntervalMs. The one rule of ae::tapIntervalMs. */
inline int tapIntervalMs(const ncl::Cpar* par)
{
    return ae::tapIntervalMs(par);
}

/** Writes intervalMs to par as milliseconds or as the rate in hertz; nothing for null, 0 or another unit. The one
    rule of ae::applyTapInterval. */
inline void applyTapInterval(ncl::Cpar* par, unsigned intervalMs)
{
    ae::applyTapInterval(par, (int) std::min(intervalMs, (unsigned) INT32_MAX));
}
} // namespace fxtap
