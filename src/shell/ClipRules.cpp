// The CLIP tab's rules: digits, boxes, reels, rate warning, gain and the waveform view's arithmetic.
#include "shell/ClipRules.h"

#include <algorithm>
#include <cmath>

namespace clip
{
// Pure functions turn times, file properties, reel phases and view ranges into what the clip
// display shows. No state is kept here: the reel and view functions take the current value and
// return the new one. A view is a start and end in seconds, which timeAtX and markerX map to and
// from pixels. Scrolling is held inside the file, whereas zooming and centring may give a view
// that reaches past either end.
TimeDigits timeDigits(int seconds)
{
    const int s = std::clamp(seconds, 0, maxDisplaySeconds);
    return {s / 3600, (s % 3600) / 600, (s % 600) / 60, (s % 60) / 10, s % 10};
}

TimeDisplay timeDisplay(double elapsedSeconds, double totalSeconds)
{
    const int elapsed = (int) elapsedSeconds;
    // Subtracts the whole elapsed second, not the exact one: 1.9 s of 10.5 s shows 1 elapsed and 9
    // remaining.
    const int remaining = (int) (totalSeconds - (double) elapsed);
    TimeDisplay display;
    display.elapsed = timeDigits(elapsed);
    display.sign = remaining > 0 ? minusGlyph : blankGlyph;
    display.remaining = timeDigits(remaining > 0 ? remaining : 0);
    return display;
}

std::string rateLabel(int sampleRate)
{
    if (sampleRate == 44100)
        return "44k1";
    if (sampleRate == 48000)
        return "48k";
    return std::to_string(sampleRate);
}

FormatLabels formatLabels(bool opened, int sampleRate, int channelCount, int bitsPerSample)
{
    if (!opened)
        return {};
    return {"WAV", std::to_string(channelCount) + "-CH", rateLabel(sampleRate), std::to_string(bitsPerSample) + " bit"};
}

int nextReel(int reel)
{
    return (reel + 1) % reelPhases;
}

std::array<int, 2> reelFramesOf(int reel, int rightLead)
{
    // The left reel changes frame every second phase, the right one every phase: phase 7 with a
    // lead of 6 gives frames 3 and 1.
    return {reel / 2, (reel + rightLead) % reelFrames};
}

int consoleRateIndex(float consoleSampleRate)
{
    return consoleSampleRate >= 46000.0f ? 1 : 0;
}

bool rateMismatch(bool playerHasFile, int playerRateIndex, float consoleSampleRate)
{
    return playerHasFile && playerRateIndex != consoleRateIndex(consoleSampleRate);
}

float gainOfDecibels(float decibels)
{
    return std::pow(10.0f, decibels / 20.0f);
}

float decibelsOfGain(float gain, float lowest)
{
    return gain > 0.0f ? std::max(lowest, 20.0f * std::log10(gain)) : lowest;
}

VisibleRange zoomed(VisibleRange view, double totalSeconds, double amount)
{
    // The negated comparison also turns away a NaN length.
    if (!(totalSeconds > 0.0))
        return view;
    const double length = std::max(minVisibleLength, totalSeconds * (1.0 - std::clamp(amount, 0.0, maxZoom)));
    const double centre = view.start + view.length() / 2.0;
    return {centre - length / 2.0, centre + length / 2.0};
}

double timeAtX(VisibleRange view, double x, double width)
{
    return width > 0.0 ? view.start + view.length() * (x / width) : view.start;
}

double markerX(VisibleRange view, double position, double width)
{
    constexpr double halfMarker = 0.75;
    if (view.length() <= 0.0)
        return -halfMarker;
    return (position - view.start) / view.length() * width - halfMarker;
}

bool viewIsFree(bool follow, bool playing)
{
    return !follow || !playing;
}

VisibleRange scrolledByWheel(VisibleRange view, double totalSeconds, double deltaX)
{
    const double length = view.length();
    // A positive deltaX moves towards the start: 20 to 30 s becomes 19 to 29 s for one unit. The
    // inner max keeps the upper bound from falling below 0, which std::clamp does not allow, when
    // the view is longer than the file.
    const double start = std::clamp(view.start - deltaX * length / 10.0, 0.0, std::max(0.0, totalSeconds - length));
    return {start, start + length};
}

VisibleRange centredOn(VisibleRange view, double position)
{
    const double start = position - view.length() / 2.0;
    return {start, start + view.length()};
}
} // namespace clip
