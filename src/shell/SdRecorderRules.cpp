// The SD recorder parts' rules: transport presses and looks, time digits, meter sources, the time bar and its range.
#include "shell/SdRecorderRules.h"

#include <algorithm>
#include <cmath>

namespace sdrec
{
namespace
{
/** The strip's zones, from the zones' left edge. */
constexpr int firstPressX = 1;
constexpr int lastPressX = 359;
constexpr int zoneInset = 4;
constexpr int zoneWidth = 64;
constexpr int recordZoneX = 296;
// While recording, a finish press may land anywhere up to this x. The stretch from 200 to 284 then
// does nothing, and adding a marker starts at firstRecMarkerX.
constexpr int lastFinishX = 199;
constexpr int firstRecMarkerX = 285;

enum Zone : int
{
    stopZone = 0,
    playZone = 1,
    previousZone = 2,
    nextZone = 3
};

constexpr int stopX = 8;
constexpr int playX = 72;
constexpr int previousX = 136;
constexpr int nextX = 200;
constexpr int recSeparatorX = 208;
constexpr int separatorX = 284;

constexpr uint32_t amber = 0xfffac536;
constexpr uint32_t red = 0xfff25056;
constexpr uint32_t green = 0xff1ed760;
constexpr uint32_t blue = 0xff4a90e2;

constexpr int grey2 = 2;
constexpr int grey5 = 5;
constexpr int grey8 = 8;

/** The meter blocks of the card: its 64 input sources from 257 on, its 64 outputs from 240 on. */
constexpr int firstPlaybackSource = 257;
constexpr int firstRecordOutput = 240;
constexpr int metersPerBox = 32;
constexpr int inputSourceSlot = 2;
constexpr int outputSlot = 3;

StripIcon own(const char* image, int x)
{
    return {image, x, 0, -1};
}

StripIcon greyed(const char* image, int x, int grey)
{
    return {image, x, 0, grey};
}

StripIcon tinted(const char* image, int x, uint32_t colour)
{
    return {image, x, colour, -1};
}

// Red needs the same ready card that transportPress asks for before it returns record, so look and
// press must change together.
StripIcon recordIcon(int sdstate)
{
    return sdstate == sdReady ? tinted("recordX28Y28_png", recordZoneX, red)
                              : greyed("recordX28Y28_png", recordZoneX, grey2);
}

// Cuts a time to whole milliseconds. Negative values become 0 and huge ones stop at the largest
// 32-bit count, because converting a double outside the range of unsigned is undefined.
unsigned wholeMs(double ms)
{
    return ms <= 0.0 ? 0u : (unsigned) std::min(std::trunc(ms), 4294967295.0);
}
} // namespace

TransportAction transportPress(int x, const TransportState& slot)
{
    if (x < firstPressX || x > lastPressX)
        return TransportAction::none;
    // Recording is settled before the zones, because its press areas differ: a press at 150
    // finishes here but would mean the previous marker in the other states.
    if (slot.state == stateRec)
    {
        if (x >= firstRecMarkerX)
            return TransportAction::addMarker;
        return x <= lastFinishX ? TransportAction::finish : TransportAction::none;
    }
    // A press at 100 gives 96 / 64 = 1, the play zone. Presses at 1 to 3 give a negative dividend
    // that truncates to 0, so they still count as stop. From 260 on the result is 4 or 5, which
    // the tests below the switch decide.
    switch ((x - zoneInset) / zoneWidth)
    {
        case stopZone:
            return TransportAction::stop;
        case playZone:
            // Tested first, so a playing slot can be paused whatever its session position or rate.
            if (slot.state == statePlay)
                return TransportAction::pause;
            if (slot.sessionpos <= 0)
                return TransportAction::none;
            // Compares two yes/no answers: rate index 0 with a clock of 44100 is false against
            // false and plays, while index 0 with 48000 is false against true and is refused.
            if ((slot.rate == rate48k) != (slot.clockRate >= clock48kFrom))
                return TransportAction::rateMismatch;
            return TransportAction::play;
        case previousZone:
            return TransportAction::previousMarker;
        case nextZone:
            return TransportAction::nextMarker;
        default:
            break;
    }
    // 260 to 295 is a dead gap between the next-marker zone and the record zone.
    if (x < recordZoneX)
        return TransportAction::none;
    if (slot.state == statePause || slot.state == statePlay)
        return TransportAction::addMarker;
    return slot.state == stateStop && slot.sdstate == sdReady ? TransportAction::record : TransportAction::none;
}

StripLook stripLook(int state, int sessionpos, int sdstate, int markerpos, int markers)
{
    StripLook look;
    // A look may add at most five icons, the size of the array; a stopped, paused or playing slot
    // with a session fills all five.
    auto add = [&look](StripIcon icon) { look.icons[(size_t) look.iconCount++] = icon; };
    if (state == stateRec)
    {
        look.separators = {recSeparatorX, separatorX};
        look.separatorCount = 2;
        add(own("stopX28Y28_png", stopX));
        add(own("addMarkerX28Y28_png", recordZoneX));
        return look;
    }
    look.separators = {separatorX, 0};
    look.separatorCount = 1;
    // Without a session the four transport icons are greyed alike, but the record icon still
    // follows the card, since recording needs no open session.
    if (sessionpos <= 0)
    {
        add(greyed("stopX28Y28_png", stopX, grey5));
        add(greyed("playX28Y28_png", playX, grey5));
        add(greyed("prevMarkerX28Y28_png", previousX, grey5));
        add(greyed("nextMarkerX28Y28_png", nextX, grey5));
        add(recordIcon(sdstate));
        return look;
    }
    add(state == stateStop ? tinted("stopX28Y28_png", stopX, amber) : greyed("stopX28Y28_png", stopX, grey8));
    add(state == statePlay ? tinted("playX28Y28_png", playX, amber) : greyed("playX28Y28_png", playX, grey8));
    // With 3 markers, position 1 gives the previous icon grey5 and the next icon grey8; position 3
    // gives the reverse.
    add(greyed("prevMarkerX28Y28_png", previousX, markerpos >= 2 ? grey8 : grey5));
    add(greyed("nextMarkerX28Y28_png", nextX, markerpos < markers ? grey8 : grey5));
    if (state == statePause || state == statePlay)
        add(greyed("addMarkerX28Y28_png", recordZoneX, grey8));
    else if (state == stateStop)
        add(recordIcon(sdstate));
    return look;
}

std::array<int, 4> timeDigits(float etimeMs)
{
    // 3723450 ms gives 1, 2, 3 and 45. Hours wrap to 0 after 99.
    const unsigned t = wholeMs(etimeMs);
    return {(int) (t / 3600000u % 100u), (int) (t / 60000u % 60u), (int) (t / 1000u % 60u), (int) (t / 10u % 100u)};
}

MeterSource meterSource(int bank, bool playback, int i)
{
    MeterSource source;
    source.slot = playback ? inputSourceSlot : outputSlot;
    // Meter 5 of bank 1 reads 32 + 257 + 5 = 294 in playback and 32 + 240 + 5 = 277 otherwise.
    source.index = bank * metersPerBox + (playback ? firstPlaybackSource : firstRecordOutput) + i;
    // Odd meters take side 1 in playback; outputs stay on side 0.
    source.side = i % 2 == 1 && playback ? 1 : 0;
    return source;
}

Point meterPosition(int i)
{
    // Bit 3 of i picks the right-hand group of eight. Meter 10 lands at 88 + 20 + 8 = 116 in the
    // upper row, meter 21 at 50 + 8 = 58 in the lower one.
    return {((i & 8) != 0 ? 88 : 0) + (i % 8) * 10 + 8, i < 16 ? 0 : 64};
}

const char* stateIcon(int state, int sessionpos)
{
    if (state == stateRec)
        return "recordX24Y24_png";
    if (sessionpos <= 0)
        return nullptr;
    switch (state)
    {
        case stateStop:
            return "stopX24Y24_png";
        case statePause:
            return "pauseX24Y24_png";
        case statePlay:
            return "playX24Y24_png";
        default:
            return nullptr;
    }
}

int stateIconX(int offset, bool meters, bool linked)
{
    return offset + (meters && linked ? 496 : 304);
}

bool reelsTurn(int state)
{
    return state == statePlay || state == stateRec;
}

int reelFrame(int counter)
{
    // Each frame lasts two counts, so counters 0 to 7 give 0, 0, 1, 1, 2, 2, 3, 3.
    return (counter / 2) % 4;
}

BarTimes barTimes(int card, const CardTimes& self, const CardTimes& card1, bool sdlink)
{
    const bool recording = self.state == stateRec;
    const bool parallelRecording = card == 0 && sdlink && card1.state == stateRec;
    BarTimes times;
    // If card 1 has 60000 ms free after 5000 ms recorded and this card has more room, the total is
    // 65000. When this card has no more room than card 1, its own values are used below.
    if (parallelRecording && self.sdfree > card1.sdfree)
        times.total = wholeMs((double) card1.sdfree + card1.etime);
    else if (recording)
        times.total = wholeMs(std::trunc((double) self.sdfree) + self.etime);
    else
        times.total = wholeMs(self.sessionlen);
    if (!recording)
        times.remaining = wholeMs((double) self.sessionlen - self.etime);
    else if (parallelRecording)
        times.remaining = wholeMs(std::min(self.sdfree, card1.sdfree));
    else
        times.remaining = wholeMs(self.sdfree);
    return times;
}

BarLook barLook(unsigned total, int state, int playmode)
{
    if (total == 0)
        return BarLook::empty;
    // Recording shows progress in every play mode, so a range set for A->B or LOOP does not appear
    // until it ends.
    if (state == stateRec || (playmode != modeAToB && playmode != modeLoop))
        return BarLook::progress;
    return state == stateStop ? BarLook::rangeStopped : BarLook::rangeRunning;
}

uint32_t rangeColour(int playmode)
{
    return playmode == modeLoop ? green : blue;
}

uint32_t playheadColour(int state)
{
    return state == stateRec ? red : amber;
}

int barPixel(float value, int drawable, unsigned total)
{
    if (total == 0)
        return 0;
    // Computed in double to keep the product exact enough: 30000 of 120000 ms on 400 pixels gives
    // 100. The result is not limited to the drawable width.
    return (int) std::trunc((double) value * drawable / (double) total);
}

int markerTagX(unsigned ms, int width, int margin, unsigned len)
{
    if (len == 0)
        return margin - 9;
    // At 30000 of 120000 ms, width 440 and margin 20 give 100 + 20 - 9 = 111. The margins come off
    // both sides before scaling.
    return (int) std::trunc((double) ms * (width - 2 * margin) / (double) len) + margin - 9;
}

bool locateAllowed(int state, int sessionpos)
{
    return (state == stateStop || state == statePause) && sessionpos >= 1;
}

int scrubSteps(int delta, float sessionlen, int width)
{
    // The span is ten times the width less 4 pixels, which yields 10 ms steps. At width 404 and
    // 120000 ms, a drag of 10 pixels gives 1200000 / 4000 = 300 steps, or 3 seconds.
    const double span = 10.0 * width - 40.0;
    if (span <= 0.0)
        return 0;
    return (int) std::trunc(delta * std::trunc((double) sessionlen) / span);
}

std::optional<float> clampedStart(float start, float stop, float sessionlen)
{
    // Crossing the other end is tested before the session's end, so a start of 5000 with a stop of
    // 4000 comes back as 4000.
    if (start > stop)
        return stop;
    // Without a session (length 0) there is no end to pull back to; a write would only fight the range's minimum.
    if (sessionlen >= 1.0f && start >= sessionlen)
        return sessionlen - 1.0f;
    return std::nullopt;
}

std::optional<float> clampedStop(float start, float stop, float sessionlen)
{
    if (start > stop)
        return start;
    if (sessionlen >= 1.0f && stop >= sessionlen)
        return sessionlen - 1.0f;
    return std::nullopt;
}

RangeStep rangePoint(const RangeInput& in, bool secondPoint)
{
    RangeStep step;
    // The early return below keeps the caller's pair flag and the default locate, so an ordinary
    // locate does not disturb a half-set range.
    step.secondPointNext = secondPoint;
    if (in.playmode == modePlay || in.state != stateStop)
        return step;
    auto write = [&step](RangeField field, float value) { step.writes[(size_t) step.writeCount++] = {field, value}; };
    const float e = in.etime;
    if (secondPoint)
    {
        const float a = std::trunc(in.start);
        // With start 2000, a position of 9000 becomes the stop and etime returns to 2000. A
        // position of 1000 swaps the ends: stop takes 2000 first, then start takes 1000, so start
        // does not pass stop between the writes.
        if (e > a)
        {
            write(RangeField::stop, e);
            write(RangeField::etime, a);
        }
        else
        {
            write(RangeField::stop, a);
            write(RangeField::start, e);
        }
        step.secondPointNext = false;
        step.locate = true;
        return step;
    }
    float s = std::trunc(in.stop);
    // A stop at the session's end moves back 1 ms, so 120000 becomes 119999. The test for 0 keeps
    // an unset stop from turning into -1.
    if (s != 0.0f && s >= std::trunc(in.sessionlen))
        s -= 1.0f;
    // With stop 8000, a position of 3000 becomes the start and etime jumps to 8000. A position of
    // 9000 becomes the stop instead, and the old stop becomes the start.
    if (s > e)
    {
        write(RangeField::start, e);
        write(RangeField::etime, s);
    }
    else
    {
        write(RangeField::start, s);
        write(RangeField::stop, e);
    }
    step.secondPointNext = true;
    step.locate = false;
    return step;
}

int shownMarkers(int markers)
{
    // A negative count shows no tags.
    return std::clamp(markers, 0, markerTagCount);
}
} // namespace sdrec
