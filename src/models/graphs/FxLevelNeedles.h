// The level displays of the delay, tape and vintage reverb pages and the multi-tap delay's tap diagram as plain
// arithmetic. Each rule keeps its page's precision: integers for the stereo delay's pointer, float needles after a
// double dB sum, a double segment count, float tap positions.
#pragma once

namespace graphs::fxneedles
{
/** Stereo delay: the pointer's rise for a raw output level m in 1/256 dB, in integers: 0 below -72 dB, 186 at 0 dB. */
int stereoDelayPointer(int m);

/** Tape delay: the VU needle (668 upright) for a raw output level, 117 to 1219. */
int tapeDelayNeedle(int m);

/** Tape machine: the input needle (668 upright) for a raw input level and the DRIVE value in dB, 136 to 1212. */
int tapeMachineNeedle(int m, float drive);

/** Vintage plate: the VU needle (668 upright) for a raw input level, 0 to 1336. */
int vintagePlateNeedle(int m);

/** Vintage room: the lit segments of a 20-segment bar for a raw level; 0 or less lights none, above 20 all. */
int vintageRoomSegments(int m);

/** The needles' peak hold: the target, or 97 % of the held value when that is higher (double, stored as float). */
float heldNeedle(float held, int target);

/** Tape machine reels: a phase 0 up to 11 that gains speed / 15 per step, and the film-strip frame it shows. */
struct Reels
{
    static constexpr int frames = 11;
    float phase = 0.0f;
    int frame = 0;

    void advance(float speed);
};

/** Multi-tap delay: the FACTOR multiplier of a step index; an index outside the list counts as "1". */
float tapFactor(int factorIndex);

constexpr int maxTaps = 16;
/** The time axis' length in pixels: the last tap of a delay without pre-delay stands there. */
constexpr int tapAxis = 415;

/** What the diagram draws of each tap; a tap whose x is 0 is not drawn. */
struct TapDiagram
{
    int x[maxTaps] = {};
    int offset[maxTaps] = {};
    int brightness[maxTaps] = {};
};

/** The settings the diagram is drawn from, as the unit's parameters hold them. */
struct TapSettings
{
    int timeIndex;
    int repeatsIndex;
    float slope;
    int factorIndex;
    int preDelayIndex;
    int mode;
    int widthIndex;
};
enum TapMode : int
{
    moveMode,
    jumpMode,
    focusMode,
    spreadMode
};

/** The taps of a setting; a delay of no length (TIME 1 ms with a FACTOR below 1, no pre-delay) draws none. */
TapDiagram tapDiagram(const TapSettings& settings);
} // namespace graphs::fxneedles
