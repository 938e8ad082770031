// SD recorder operations: marker time texts, session and marker stepping, and the play-from-marker key.
#include "ae/SdRecorder.h"

#include "ae/Ccards.h"
#include "ncl/Console.h"

#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <juce_events/juce_events.h>

namespace ae
{
namespace
{
/** The marker the play-from-marker key returns to (0 = none), shared by both slots. */
std::atomic<int> rememberedMarker{0};

int valueOf(const ncl::Cpar& par)
{
    return (int) par.getValue();
}

long long wholeMs(const ncl::Cpar& par)
{
    return (long long) par.getValue();
}

/** The status list entry as a marker time; 0 beyond entry 99. */
unsigned markerTime(const Czarnlive_stat& stat, int entry)
{
    if (entry < 0 || entry > 99)
        return 0;
    return parseMarkerTime(stat.markerlist.getItem((unsigned) entry).c_str());
}

bool recording(const Czarnlive_stat& stat)
{
    return stat.state.getIndex() == Czarnlive_stat::stateRec;
}

void goToMarker(Czarnlive_ctl& ctl, Czarnlive_stat& stat, int number)
{
    ctl.gotomarker.setInt(number);
    stat.markerpos.setInt(number, ncl::force);
}

/**
    Runs a function on the message thread once at least delayMs have passed, then deletes itself. A timer alone may
    fire early (its first period is counted from the toolkit's last round of timers), so the deadline is checked.
*/
class DelayedCall : private juce::Timer
{
public:
    static void start(int delayMs, std::function<void()> fn) { new DelayedCall(delayMs, std::move(fn)); }

private:
    DelayedCall(int delayMs, std::function<void()> fnIn)
        : deadline(juce::Time::getMillisecondCounterHiRes() + delayMs), fn(std::move(fnIn))
    {
        startTimer(delayMs);
    }

    void timerCallback() override
    {
        const double left = deadline - juce::Time::getMillisecondCounterHiRes();
        if (left > 0.0)
        {
            startTimer(juce::jmax(1, (int) std::ceil(left)));
            return;
        }
        stopTimer();
        fn();
        delete this;
    }

    double deadline;
    std::function<void()> fn;
};

/** From no session to the first (forward) or the last; no further than either end. */
void stepSession(int slot, bool forward)
{
    auto* cards = Ccards::getInstance();
    if (cards == nullptr)
        return;
    auto& stat = cards->stat(slot);
    const int count = valueOf(stat.sessions);
    if (count == 0 || recording(stat))
        return;
    const int p = valueOf(stat.sessionpos);
    if (p == 0)
        stat.sessionpos.setInt(forward ? 1 : count, ncl::force);
    else if (forward ? p >= count : p == 1)
        return;
    else
        stat.sessionpos.setInt(forward ? p + 1 : p - 1);
    sdOpenSession(slot, (unsigned) valueOf(stat.sessionpos));
}

void returnToMarker(int slot, int marker)
{
    auto* cards = Ccards::getInstance();
    if (cards == nullptr)
        return;
    cards->ctl(slot).gotomarker.setInt(marker);
    cards->stat(slot).etime.setValue((float) markerTime(cards->stat(slot), marker - 1), ncl::force);
}
} // namespace

unsigned parseMarkerTime(const char* text)
{
    if (text == nullptr || strnlen(text, markerTimeLength + 1) != markerTimeLength)
        return 0;
    static constexpr int offsets[4] = {0, 3, 6, 9};
    static constexpr long long scales[4] = {3600000, 60000, 1000, 10};
    long long total = 0;
    for (int i = 0; i < 4; ++i)
    {
        const char* field = text + offsets[i];
        char* end = nullptr;
        errno = 0;
        const long value = std::strtol(field, &end, 10);
        // A field without digits, or one beyond a 32-bit integer, means the text is no marker time.
        if (end == field || errno == ERANGE || value > INT32_MAX || value < INT32_MIN)
            return 0;
        total += value * scales[i];
    }
    return total >= 0 && total <= (long long) UINT32_MAX ? (unsigned) total : 0;
}

void formatMarkerTime(unsigned ms, char out[markerTimeLength + 1])
{
    std::snprintf(out, markerTimeLength + 1, "%02u:%02u:%02u.%02u", ms / 3600000u % 100u, ms / 60000u % 60u,
                  ms / 1000u % 60u, ms / 10u % 100u);
}

void formatClockTime(unsigned seconds, char out[9])
{
    std::snprintf(out, 9, "%02u:%02u:%02u", seconds / 3600u % 100u, seconds / 60u % 60u, seconds % 60u);
}

void formatDuration(unsigned ms, char* out)
{
    if (ms == 0)
    {
        std::strcpy(out, "-");
        return;
    }
    std::snprintf(out, 12, "%02uh %02um %02us", ms / 3600000u % 100u, ms / 60000u % 60u, ms / 1000u % 60u);
}

unsigned sdMarkerTimeMs(int slot, int marker)
{
    auto* cards = Ccards::getInstance();
    return cards != nullptr ? markerTime(cards->stat(slot), marker) : 0;
}

void sdOpenSession(int slot, unsigned session)
{
    auto* cards = Ccards::getInstance();
    if (cards == nullptr)
        return;
    // The session list is read-only (the console fills it): the selection is the editor's own and goes through.
    cards->stat(slot).sessionlist.setIndex((int) session, ncl::force);
    cards->ctl(slot).control.setIndex(Czarnlive_ctl::controlStop);
    cards->ctl(slot).opensession.setInt((int) session);
    if (isLogOn(logCarddrv) && consoleStream != nullptr)
        consoleStream->printf("SD: %d openSession: %d, actlink:%d\n", slot, (int) session, cards->actlink.getIndex());
}

void sdPrevSession(int slot)
{
    stepSession(slot, false);
}

void sdNextSession(int slot)
{
    stepSession(slot, true);
}

void sdOpenSelectedSession(int slot)
{
    auto* cards = Ccards::getInstance();
    if (cards == nullptr)
        return;
    auto& stat = cards->stat(slot);
    const int p = valueOf(stat.sessionpos);
    if (p <= valueOf(stat.sessions) && stat.state.getIndex() < Czarnlive_stat::stateRec)
        sdOpenSession(slot, (unsigned) p);
}

void sdPrevMarker(int slot)
{
    auto* cards = Ccards::getInstance();
    if (cards == nullptr)
        return;
    auto& stat = cards->stat(slot);
    auto& ctl = cards->ctl(slot);
    if (valueOf(stat.sessionpos) == 0 || recording(stat))
        return;
    const long long margin = stat.state.getIndex() == Czarnlive_stat::statePlay ? 2000 : 500;
    const long long position = wholeMs(stat.etime);
    for (int number = valueOf(stat.markers); number >= 1; --number)
    {
        if (position - (long long) markerTime(stat, number - 1) <= margin)
            continue;
        if (stat.sdstate.getIndex() != Czarnlive_stat::sdNone)
        {
            goToMarker(ctl, stat, number);
            return;
        }
        break;
    }
    stat.markerpos.setInt(0, ncl::force);
    ctl.stime.setValue(0.0f);
    ctl.gotomarker.setInt(Czarnlive_ctl::sessionStart);
}

void sdNextMarker(int slot)
{
    auto* cards = Ccards::getInstance();
    if (cards == nullptr)
        return;
    auto& stat = cards->stat(slot);
    if (valueOf(stat.sessionpos) == 0 || recording(stat))
        return;
    const long long limit = (long long) (stat.etime.getValue() + 50.0f);
    const int count = valueOf(stat.markers);
    for (int number = 1; number <= count; ++number)
    {
        if ((long long) markerTime(stat, number - 1) <= limit)
            continue;
        if (stat.sdstate.getIndex() != Czarnlive_stat::sdNone)
            goToMarker(cards->ctl(slot), stat, number);
        return;
    }
}

void sdMoveMarkerToPosition(int slot)
{
    auto* cards = Ccards::getInstance();
    if (cards == nullptr)
        return;
    auto& stat = cards->stat(slot);
    if (recording(stat) || valueOf(stat.markers) == 0 || valueOf(stat.markerpos) < 1)
        return;
    auto& ctl = cards->ctl(slot);
    ctl.stime.setValue(stat.etime.getValue());
    ctl.editmarker.setInt(valueOf(stat.markerpos));
}

void sdAddMarker(int slot)
{
    auto* cards = Ccards::getInstance();
    if (cards == nullptr)
        return;
    auto& ctl = cards->ctl(slot);
    ctl.stime.setValue(cards->stat(slot).etime.getValue());
    ctl.setmarker.setIndex(1);
}

void sdPlayFromMarker(int slot, bool released)
{
    auto* cards = Ccards::getInstance();
    if (cards == nullptr)
        return;
    auto& ctl = cards->ctl(slot);
    auto& stat = cards->stat(slot);
    if (released)
    {
        // The marker is forgotten at once, so a press during the pause starts a hold of its own.
        const int marker = rememberedMarker.exchange(0);
        if (marker != 0)
        {
            ctl.control.setIndex(Czarnlive_ctl::controlPause);
            // The return follows the pause after a delay; the caller may be the MIDI input thread, so the wait
            // happens on the message thread instead of here.
            DelayedCall::start(playFromMarkerReturnMs, [slot, marker] { returnToMarker(slot, marker); });
            return;
        }
    }
    const int marker = valueOf(stat.markerpos);
    rememberedMarker.store(marker);
    if (released || marker == 0)
        return;
    const int state = stat.state.getIndex();
    if (state == Czarnlive_stat::stateStop || state == Czarnlive_stat::statePause)
    {
        ctl.gotomarker.setInt(marker);
        ctl.control.setIndex(Czarnlive_ctl::controlPlay);
    }
}
} // namespace ae
