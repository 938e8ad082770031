// What the SD recorder's tape machine, transport strip, time bar and marker bar decide without a display: which press
// does what, the digits and meters shown, the bar's total and remaining time, its pixels, and the A->B / LOOP range.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace sdrec
{
// ---- shared codes ---------------------------------------------------------------------------------------------------

/** Step indices of a slot's "state" and "control". */
enum Transport : int
{
    stateStop = 0,
    statePause = 1,
    statePlay = 2,
    stateRec = 3
};

/** Step indices of "playmode". */
enum PlayMode : int
{
    modePlay = 0,
    modeAToB = 1,
    modeLoop = 2
};

/** Step indices of "sdstate" the recorder parts look at. */
constexpr int sdReady = 1;
/** Step index of the 48 kHz entry of a session's "rate". */
constexpr int rate48k = 1;
/** The console's "clkrate" from which on it runs at 48 kHz. */
constexpr float clock48kFrom = 46000.0f;

/** The recorder window's message codes ("recorderStatus") the parts here write. */
enum RecorderStatus : int
{
    statusNone = 0,
    statusStarting = 3,
    statusFinalizing = 4,
    statusRateMismatch = 5,
    statusErasing = 8
};

/** "popupSelect": no pop-up, and the SD card settings pop-up. */
constexpr int noPopup = 0;
constexpr int settingsPopup = 11;

/** "gotomarker" that locates to "stime". */
constexpr int locateToTime = 101;
/** How many marker tags a bar holds. */
constexpr int markerTagCount = 100;

// ---- transport strip ------------------------------------------------------------------------------------------------

/** What a press on the transport strip does. */
enum class TransportAction
{
    none,
    stop,
    play,
    pause,
    /** "control" REC and "STARTING SESSION". */
    record,
    /** "control" STOP and "FINALIZING SESSION". */
    finish,
    /** The session's rate is not the console's: nothing is sent, the window warns. */
    rateMismatch,
    previousMarker,
    nextMarker,
    addMarker
};

/** The slot's values a press depends on. */
struct TransportState
{
    int state = stateStop;
    int sessionpos = 0;
    int rate = rate48k;
    float clockRate = 48000.0f;
    int sdstate = 0;
};

/** The press at x from the zones' left edge (the strip's x offset taken off). */
TransportAction transportPress(int x, const TransportState& slot);

/** How one icon of the strip is drawn: a mask in a colour, or (colour 0) in its own. */
struct StripIcon
{
    const char* image = nullptr;
    int x = 0;
    uint32_t tint = 0;
    /** A palette grey (0..8) to tint with, -1 for the fixed tint above. */
    int grey = -1;
};

/** The icons and separators of one look of the strip; x from the zones' left edge. */
struct StripLook
{
    std::array<StripIcon, 5> icons{};
    int iconCount = 0;
    std::array<int, 2> separators{};
    int separatorCount = 0;
};

/** The look for the slot's state ("REC", no session, or a session open) and its marker position and count. */
StripLook stripLook(int state, int sessionpos, int sdstate, int markerpos, int markers);

// ---- tape machine ---------------------------------------------------------------------------------------------------

/** The shown time in pairs: hours (modulo 100), minutes, seconds, hundredths. */
std::array<int, 4> timeDigits(float etimeMs);

/** What meter i (0..31) of a box for bank 0 (channels 1..32) or 1 (33..64) reads. */
struct MeterSource
{
    int index = -1;
    /** The meter slot: 2 an input source (playback), 3 an output (recording). */
    int slot = 0;
    /** The sub-channel byte. */
    int side = 0;
};
MeterSource meterSource(int bank, bool playback, int i);

/** Top-left of meter i in its box: two rows of 16 in groups of 8. */
struct Point
{
    int x = 0;
    int y = 0;
};
Point meterPosition(int i);

/** The state icon's image for the slot's state, null for none; with no session open only "REC" shows one. */
const char* stateIcon(int state, int sessionpos);
/** The state icon's x: further right when a linked machine shows its two meter boxes. */
int stateIconX(int offset, bool meters, bool linked);

/** The reels turn while the slot plays or records; the frame of a counter. */
bool reelsTurn(int state);
int reelFrame(int counter);

// ---- time bar -------------------------------------------------------------------------------------------------------

/** One card's values the time bar's total and remaining time come from. */
struct CardTimes
{
    int state = stateStop;
    float etime = 0.0f;
    float sessionlen = 0.0f;
    float sdfree = 0.0f;
};

/** The bar's total L and the remaining time shown, in whole milliseconds. */
struct BarTimes
{
    unsigned total = 0;
    unsigned remaining = 0;
};

/**
    While recording the total is what has been recorded plus what still fits, else the session's length. Card 0 in
    parallel mode ("sdlink" on) while card 1 records reckons with the card that fills first. A position past the
    session's end leaves no time, never a wrapped count.
*/
BarTimes barTimes(int card, const CardTimes& self, const CardTimes& card1, bool sdlink);

/** What the bar shows between its frame and the labels. */
enum class BarLook
{
    /** No total: background and label boxes only. */
    empty,
    /** The amber progress fill (recording, or play mode "PLAY"). */
    progress,
    /** The range stopped: the range filled, a grey playhead. */
    rangeStopped,
    /** The range while playing or paused: filled up to the playhead between start and end lines. */
    rangeRunning
};
BarLook barLook(unsigned total, int state, int playmode);

/** The range colour: green for "LOOP", blue for "A->B". */
uint32_t rangeColour(int playmode);
/** The playhead: red while recording, amber otherwise. */
uint32_t playheadColour(int state);

/** A time as a pixel of the bar's drawable width (trunc(value * drawable / total), 0 without a total). */
int barPixel(float value, int drawable, unsigned total);

/** The left edge of a marker tag at ms in a session of len ms on a bar of width with side margin. */
int markerTagX(unsigned ms, int width, int margin, unsigned len);

/** Scrubbing and locating need a stopped or paused slot with a session selected. */
bool locateAllowed(int state, int sessionpos);

/** The 10 ms steps a drag of delta pixels moves on a bar width wide over a session of whole-ms length. */
int scrubSteps(int delta, float sessionlen, int width);

/** The value a changed range end is pulled back to, none when it stands where it may. */
std::optional<float> clampedStart(float start, float stop, float sessionlen);
std::optional<float> clampedStop(float start, float stop, float sessionlen);

/** The slot's values a range point depends on. */
struct RangeInput
{
    int playmode = modePlay;
    int state = stateStop;
    float etime = 0.0f;
    float start = 0.0f;
    float stop = 0.0f;
    float sessionlen = 0.0f;
};

enum class RangeField
{
    start,
    stop,
    etime
};

struct RangeWrite
{
    RangeField field = RangeField::start;
    float value = 0.0f;
};

/** The writes of one range point, in order, whether the caller locates, and the pair flag afterwards. */
struct RangeStep
{
    std::array<RangeWrite, 2> writes{};
    int writeCount = 0;
    bool locate = true;
    bool secondPointNext = false;
};

/**
    A locate request in play mode "PLAY", or while not stopped, locates. Stopped in "A->B" or "LOOP" it sets one end
    of the range: a first point pairs with the old end and shows the new end (no locate), a second pairs with the
    current start, which the caller then locates to. "start" never ends above "stop".
*/
RangeStep rangePoint(const RangeInput& in, bool secondPoint);

/** The tags a "markers" count shows: never beyond the 100 tags. */
int shownMarkers(int markers);
} // namespace sdrec
