// What the CLIP tab and its preview decide without a display: the tape-style time digits, the format boxes, the
// reels, the console player's rate warning, the preview gain and the waveform view's zoom, scroll and follow rules.
#pragma once

#include <array>
#include <string>

namespace clip
{
// ---- time display ---------------------------------------------------------------------------------------------------

/** The longest time the digits can show (9:59:59), the console player's own limit: the hour cell has ten glyphs. */
inline constexpr int maxDisplaySeconds = 35999;
/** Glyphs of the remaining-time strip beyond the digits. */
inline constexpr int minusGlyph = 10;
inline constexpr int blankGlyph = 11;

/** Hours, tens of minutes, minutes, tens of seconds, seconds. */
using TimeDigits = std::array<int, 5>;

/** The digits of a time in whole seconds; below 0 shows zeros, beyond maxDisplaySeconds shows 9:59:59. */
TimeDigits timeDigits(int seconds);

/** Both time displays: elapsed digits, the remaining sign glyph and the remaining digits. */
struct TimeDisplay
{
    TimeDigits elapsed{};
    int sign = blankGlyph;
    TimeDigits remaining{};
};

/** Elapsed and total in seconds, each cut to whole seconds; no time left blanks the sign and zeros the digits. */
TimeDisplay timeDisplay(double elapsedSeconds, double totalSeconds);

// ---- format boxes ---------------------------------------------------------------------------------------------------

/** The four boxes beside the transport: format, channels, sample rate, bit depth. */
struct FormatLabels
{
    std::string format;
    std::string channels;
    std::string rate;
    std::string bits;
};

/** The boxes of an opened WAV file; all empty when nothing could be opened. */
FormatLabels formatLabels(bool opened, int sampleRate, int channelCount, int bitsPerSample);

/** "44k1" and "48k" for the two usual rates, any other rate as its number. */
std::string rateLabel(int sampleRate);

// ---- reels and state ------------------------------------------------------------------------------------------------

/** The step indices of the editor-local "$actstate": the preview's transport state. */
enum PreviewState : int
{
    previewStop = 0,
    previewPlay = 1,
    previewPause = 2
};

/** The reel animation's phases: one step per 100 ms tick while playing. */
inline constexpr int reelPhases = 24;
/** Frames of the reel film strip. */
inline constexpr int reelFrames = 12;

int nextReel(int reel);
/** How many frames the right reel runs ahead of the left one (the player's machines; the recorder's runs 7). */
inline constexpr int playerReelLead = 6;
/** The frames of the left and the right reel for a phase. */
std::array<int, 2> reelFramesOf(int reel, int rightLead = playerReelLead);

/** The step index of the console player's "$rate" for the console's sample rate: 1 ("48") from 46000 Hz on. */
int consoleRateIndex(float consoleSampleRate);
/** The sample-rate box warns while the console player has a file open whose rate is not the console's. */
bool rateMismatch(bool playerHasFile, int playerRateIndex, float consoleSampleRate);

// ---- gain -----------------------------------------------------------------------------------------------------------

/** The transport gain of a GAIN setting in dB. */
float gainOfDecibels(float decibels);
/** The GAIN setting of a transport gain; silence counts as the lowest setting. */
float decibelsOfGain(float gain, float lowest);

// ---- waveform view --------------------------------------------------------------------------------------------------

/** The part of the file the view shows, in seconds; the start may lie before 0 after a zoom. */
struct VisibleRange
{
    double start = 0.0;
    double end = 0.0;
    double length() const { return end - start; }
    bool operator==(const VisibleRange& o) const { return start == o.start && end == o.end; }
};

/** The shortest stretch the view zooms into, in seconds. */
inline constexpr double minVisibleLength = 0.001;
/** The zoom amount's cap: the closest zoom shows one hundredth of the file. */
inline constexpr double maxZoom = 0.99;

/** The view a zoom amount (0 whole file .. 1) gives around the middle of view; unchanged without a file. */
VisibleRange zoomed(VisibleRange view, double totalSeconds, double amount);

/** The time under x in a view width pixels wide. */
double timeAtX(VisibleRange view, double x, double width);
/** The marker's x for a position; off the left edge while the view shows nothing. */
double markerX(VisibleRange view, double position, double width);

/** Mouse, wheel and scroll bar move the view and the position unless it follows a playing transport. */
bool viewIsFree(bool follow, bool playing);

/** The view after a horizontal wheel move: a tenth of its length per unit, kept within the file. */
VisibleRange scrolledByWheel(VisibleRange view, double totalSeconds, double deltaX);

/** The view that keeps a playing position in its middle. */
VisibleRange centredOn(VisibleRange view, double position);
} // namespace clip
