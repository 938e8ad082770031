// How a Dorvik surface's keys, V-pots and holds act, as plain rules over the times the input carries.
#pragma once

#include "surface/dorvik/DorvikRules.h"

#include <cstdint>
#include <optional>

namespace sfc::dorvik
{
/** One decoded surface message. */
struct InputEvent
{
    enum Kind : int
    {
        none,
        fader,
        vpot,
        jog,
        press,
        release
    };
    Kind kind = none;
    /** The fader 0..8, the strip 0..7 or the note. */
    int number = 0;
    /** A fader's 14-bit position or a turn's signed steps. */
    int value = 0;
};

/** Controller of the jog wheel; the V-pots are 0x10..0x17. */
constexpr int jogController = 0x3C;
constexpr int firstVpotController = 0x10;

/**
    Decodes three bytes: pitch bend 0..8 a fader, a controller a turn (bit 6 of the value the sign, its low four bits
    the steps), a note with velocity 127 a press and with any other a release. Everything else, and other sizes, is
    none.
*/
InputEvent decodeInput(const uint8_t* data, int size);

/**
    The steps a V-pot turn of delta moves a parameter of steps steps: one by the turn's sign for up to 20 steps, then
    faster as the parameter is finer and the turn quicker (delta counts at most three).
*/
int vpotStep(int steps, int delta);

/** The sends-on-fader target (0..27) a note chooses, -1 for a note that chooses none. */
int sofTargetOfNote(int note);

/** The page a page note shows, -1 for other notes (GLOBAL VIEW, 51, has its own rule). */
int pageOfNote(int note);

/** GLOBAL VIEW: back to page 0 from the global view or the channel pages 1..8, else the global view (24). */
int globalViewTarget(int page);

/** How long REC and V-pot presses are held before the hold acts, and how long an AUTO talkback press latches. */
constexpr double holdSeconds = 1.2;
constexpr double talkbackLatchSeconds = 0.75;

/**
    A press held for a time, measured on the input's clock (seconds). expired() answers true once, the first time it
    is asked at or after the hold's end while the press lasts.
*/
class Hold
{
public:
    void start(double now) { startedAt = now, running = true; }
    void stop() { running = false; }
    bool isRunning() const { return running; }
    /** Whether the press has lasted the hold's time by now; true once, and the hold stops. */
    bool expired(double now, double length = holdSeconds)
    {
        if (!running || now - startedAt < length)
            return false;
        running = false;
        return true;
    }

private:
    double startedAt = 0;
    bool running = false;
};

/**
    Tap tempo on a custom-control button: taps at most 4 s apart and within 10 % of the average so far are
    averaged; any other tap starts counting again. The average is kept in hundredths of a millisecond.
*/
class TapAverage
{
public:
    /** A tap at now (milliseconds): the new average in milliseconds when it counted and lies in 100..4000 ms. */
    std::optional<int> tap(int64_t nowMs);
    int count() const { return taps; }
    int64_t averageHundredths() const { return average; }

private:
    int64_t average = 0;
    int taps = 0;
    std::optional<int64_t> lastTap;
};

/** The recorder a surface shows next: 0 USB, 1 and 2 the SD cards. */
int nextRecorder(int shown, bool connected, bool sd1Present, bool sd2Present);

/** The custom-control layer value after the layer keys: 43 steps down (16 after 1), 45 up (1 after 16). */
int nextCustomLayer(int layer, int note);
} // namespace sfc::dorvik
