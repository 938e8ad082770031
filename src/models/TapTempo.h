// Tap tempo: the interval measured from successive presses of one key, the key's flashing at the tapped period, and
// the one rule that turns an interval into an effect's time or speed.
#pragma once

#include <cstdint>

namespace ncl
{
class Cpar;
}

namespace ae
{
/**
    Measures the interval between presses of one key against a millisecond clock the caller passes in, so that tests
    drive it. The average is kept in hundredths of a millisecond, as the surfaces keep it.
*/
struct TapMeter
{
    /** A press more than this long after the last one starts a new measurement. */
    static constexpr int64_t maxGapMs = 4000;
    /** The averages a tempo may be taken from: 100 ms to 4 s, in hundredths of a millisecond. */
    static constexpr int minAverage = 10000;
    static constexpr int maxAverage = 400000;

    /** What one press gave. */
    struct Tap
    {
        /** The press joined the measurement (the key's flashing starts over from it). */
        bool counted = false;
        /** The tempo to apply in milliseconds, 0 for none (a restart, or an average outside 100 ms to 4 s). */
        int intervalMs = 0;
    };

    /**
        A press at nowMs: a gap above 4000 ms, or one more than 100/91 or less than 100/110 times the running
        average, restarts the measurement; any other press joins it and gives the average as the tempo while that
        lies within 100 ms to 4 s.
    */
    Tap press(int64_t nowMs);

    /** Forgets the measurement and the last press. */
    void clear() { *this = TapMeter(); }

    int64_t lastTapMs = 0;
    int average = 0;
    int count = 0;
};

/** The flashes a tapped key gives for "tapflash" (0 OFF, 1 8X, 2 ON): none, eight, or without end (-1). */
int flashesForTapFlash(int tapFlash);

/**
    The flashing of a key at a period, stepped by a steady tick with a millisecond clock: a flash lights the key for
    three ticks whenever the period has passed since the last one, while flashes are left (-1: without end).
*/
struct KeyFlash
{
    /** What the key shows after a tick. */
    enum class Look
    {
        unchanged,
        lit,
        dark
    };

    static constexpr int litTicks = 3;

    /** One tick at nowMs with the key's period in ms (0: the key does not flash). */
    Look tick(int64_t nowMs, int periodMs);

    /** Whether a tick can still change anything for this period. */
    bool isActive(int periodMs) const { return periodMs != 0 && (flashesLeft != 0 || ticksLit > 0); }

    int64_t lastFlashMs = 0;
    int flashesLeft = 0;
    int ticksLit = 0;
};

/**
    Writes a tapped interval into an effect's time or speed: a millisecond parameter takes the interval, a hertz
    parameter 1000 / interval. Returns whether it wrote; nothing for a null parameter, an interval of 0 or below,
    or any other unit.
*/
bool applyTapInterval(ncl::Cpar* target, int intervalMs);

/** Taps and flashes closer than this are taken for no interval at all. */
constexpr int shortestTapIntervalMs = 150;

/**
    The interval a time or speed stands for, the reverse of applyTapInterval: a millisecond value rounded, a hertz
    value as its period rounded. 0 for null, another unit, a rate of 0 Hz or below, or a result below
    shortestTapIntervalMs.
*/
int tapIntervalMs(const ncl::Cpar* par);

/** The keys a tapped tempo may set: "time" and "spd". */
bool isTapKey(const char* key);
} // namespace ae
