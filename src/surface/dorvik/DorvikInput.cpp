// How a Dorvik surface's keys, V-pots and holds act.
#include "surface/dorvik/DorvikInput.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace sfc::dorvik
{
namespace
{
constexpr int noteOn = 0x90;
constexpr int controller = 0xB0;
constexpr int pitchBend = 0xE0;
constexpr int pressVelocity = 127;
constexpr int lastFader = 8;

/** V-pot acceleration: from a step count on, the steps for a turn of two and of three counts. */
struct Acceleration
{
    int fromSteps;
    int turnOfTwo;
    int turnOfThree;
};
// Ordered from the finest parameters down, because vpotStep() takes the first row that fits.
constexpr Acceleration accelerations[] = {{2000, 30, 15}, {1000, 16, 12}, {200, 6, 6}};
constexpr int coarseLimit = 20;

/** The channel pages 62..80 choose without sends on fader; the page LEDs light the same notes. */
constexpr int firstPageNote = 62;
constexpr int lastPageNote = 80;
constexpr int globalPage = 24;
constexpr int firstChannelPage = 1;
constexpr int lastChannelPage = 8;

constexpr int64_t tapWindowMs = 4000;
// The tap limits are in hundredths of a millisecond like the average: 400000 is 4000 ms and 10000
// is 100 ms.
constexpr int64_t slowestTap = 400000;
constexpr int64_t fastestTap = 10000;

constexpr int firstLayer = 1;
constexpr int lastLayer = 16;
} // namespace

InputEvent decodeInput(const uint8_t* data, int size)
{
    if (data == nullptr || size != 3)
        return {};
    const int status = data[0];
    // The third byte holds the upper seven bits: 0x40 with 0x00 before it gives 8192, the middle
    // of the range.
    if (status >= pitchBend && status <= pitchBend + lastFader)
        return {InputEvent::fader, status & 0x0F, (data[2] << 7) | data[1]};
    if (status == controller)
    {
        const int steps = data[2] & 0x0F;
        // Bit 6 is the sign: 0x03 is three steps up, 0x43 three down.
        const int delta = (data[2] & 0x40) != 0 ? -steps : steps;
        if (data[1] == jogController)
            return {InputEvent::jog, 0, delta};
        // The low three bits turn controllers 0x10 to 0x17 into strips 0 to 7.
        return {InputEvent::vpot, data[1] & 7, delta};
    }
    if (status == noteOn)
        return {data[2] == pressVelocity ? InputEvent::press : InputEvent::release, data[1], 0};
    return {};
}

int vpotStep(int steps, int delta)
{
    const int c = std::clamp(delta, -3, 3);
    const int sign = (c > 0) - (c < 0);
    if (steps <= coarseLimit)
        return sign;
    for (const Acceleration& a : accelerations)
        if (steps >= a.fromSteps)
            return c == 2 || c == -2 ? a.turnOfTwo * sign : c == 3 || c == -3 ? a.turnOfThree * sign : c;
    // Parameters of 21 to 199 steps move by the clamped count. Above that, a delta of 2 on 2000
    // steps gives 30 and -3 on 500 steps gives -6, while a single count stays 1.
    return c;
}

int sofTargetOfNote(int note)
{
    for (int k = 0; k < (int) std::size(sofTargetNotes); ++k)
        if (sofTargetNotes[k] == note)
            return k;
    return -1;
}

int pageOfNote(int note)
{
    if (note < firstPageNote || note > lastPageNote)
        return -1;
    for (const PageLed& led : pageLeds)
        if (led.note == note)
            return led.page;
    return -1;
}

int globalViewTarget(int page)
{
    return page == globalPage || (page >= firstChannelPage && page <= lastChannelPage) ? 0 : globalPage;
}

std::optional<int> TapAverage::tap(int64_t nowMs)
{
    // This tap is remembered even when it is rejected below, so the next interval starts from it.
    // A first tap gets an interval just over the window and so starts the count.
    const std::optional<int64_t> previous = std::exchange(lastTap, nowMs);
    const int64_t i = previous ? nowMs - *previous : tapWindowMs + 1;
    // The average is in hundredths, the interval in milliseconds, hence the factors. At an average
    // of 50000 (500 ms), intervals of 455 to 549 ms are accepted. A clock running backwards starts
    // over.
    if (i > tapWindowMs || i < 0 || (taps > 0 && !(average >= 91 * i && 110 * i >= average)))
    {
        taps = 0;
        average = 0;
        return std::nullopt;
    }
    ++taps;
    // A running mean: after one interval of 500 ms, a second of 520 ms gives 25000 + 26000 =
    // 51000, reported as 510 ms.
    average = (taps - 1) * average / taps + 100 * i / taps;
    // An average out of range gives no tempo but keeps its count, so further taps can still bring
    // it into range.
    if (average < fastestTap || average > slowestTap)
        return std::nullopt;
    return (int) (average / 100);
}

int nextRecorder(int shown, bool connected, bool sd1Present, bool sd2Present)
{
    // The cycle is USB, SD 1, SD 2 and back, skipping a card that is absent.
    if (!connected || (!sd1Present && !sd2Present) || shown == 2)
        return 0;
    if (shown == 0)
        return sd1Present ? 1 : 2;
    return sd2Present ? 2 : 0;
}

int nextCustomLayer(int layer, int note)
{
    // Any note other than 43 steps up.
    if (note == 43)
        return layer <= firstLayer ? lastLayer : layer - 1;
    return layer >= lastLayer ? firstLayer : layer + 1;
}
} // namespace sfc::dorvik
