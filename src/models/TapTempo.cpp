// Tap tempo: the interval measured from successive presses of one key, the key's flashing at the tapped period, and
// the one rule that turns an interval into an effect's time or speed.
#include "models/TapTempo.h"

#include "ncl/Cpar.h"

#include <cstring>

namespace ae
{
namespace
{
/** The "tapflash" choices. */
enum TapFlash : int
{
    tapFlashOff = 0,
    tapFlashEight = 1,
    tapFlashOn = 2
};
} // namespace

TapMeter::Tap TapMeter::press(int64_t nowMs)
{
    Tap tap;
    const int64_t gap = nowMs - lastTapMs;
    lastTapMs = nowMs;
    // A press far from the last one, or one out of step with the running average, starts the measurement over.
    const bool outOfStep = count != 0 && (gap * 91 > average || gap * 110 < average);
    if (gap > maxGapMs || outOfStep)
    {
        average = 0;
        count = 0;
        return tap;
    }
    const int next = count + 1;
    average = (int) ((int64_t) average * count / next + gap * 100 / next);
    count = next;
    tap.counted = true;
    if (average >= minAverage && average <= maxAverage)
        tap.intervalMs = average / 100;
    return tap;
}

int flashesForTapFlash(int tapFlash)
{
    switch (tapFlash)
    {
        case tapFlashOn:
            return -1;
        case tapFlashEight:
            return 8;
        default:
            return 0;
    }
}

KeyFlash::Look KeyFlash::tick(int64_t nowMs, int periodMs)
{
    if (periodMs == 0)
        return Look::unchanged;
    if (flashesLeft == 0)
        return Look::dark;
    if (nowMs - lastFlashMs >= periodMs)
    {
        lastFlashMs = nowMs;
        ticksLit = litTicks;
        return Look::lit;
    }
    if (ticksLit > 0 && --ticksLit == 0)
    {
        // Without end (-1) stays without end.
        if (flashesLeft > 0)
            --flashesLeft;
        return Look::dark;
    }
    return Look::unchanged;
}

bool applyTapInterval(ncl::Cpar* target, int intervalMs)
{
    if (target == nullptr || intervalMs <= 0)
        return false;
    switch (target->getFlags() & ncl::unitMask)
    {
        case ncl::unitMs:
            target->setValue((float) intervalMs, ncl::noForce, ncl::editorSource);
            return true;
        case ncl::unitHz:
            target->setValue(1000.0f / (float) intervalMs, ncl::noForce, ncl::editorSource);
            return true;
        default:
            return false;
    }
}

int tapIntervalMs(const ncl::Cpar* par)
{
    if (par == nullptr)
        return 0;
    int ms = 0;
    switch (par->getFlags() & ncl::unitMask)
    {
        case ncl::unitMs:
            ms = (int) (par->getValue() + 0.5f);
            break;
        case ncl::unitHz:
            // A rate of 0 Hz has no period.
            if (par->getValue() > 0.0f)
                ms = (int) (1000.0 / par->getValue() + 0.5);
            break;
        default:
            break;
    }
    return ms < shortestTapIntervalMs ? 0 : ms;
}

bool isTapKey(const char* key)
{
    return key != nullptr && (std::strcmp(key, "time") == 0 || std::strcmp(key, "spd") == 0);
}
} // namespace ae
