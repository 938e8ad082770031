// The level displays of the delay, tape and vintage reverb pages and the multi-tap delay's tap diagram.
#include "models/graphs/FxLevelNeedles.h"

#include "models/graphs/DynPageMeters.h"
#include "models/graphs/FxPageMeters.h"

#include <algorithm>
#include <iterator>

namespace graphs::fxneedles
{
namespace
{
/** A raw level in 1/256 dB moved up by 3 dB (and by extra dB), summed in double and narrowed to float. */
float shiftedLevel(int m, double extra = 0.0)
{
    return static_cast<float>(m / 256.0 + 3.0 + extra);
}

// Widening to double is exact, so the cut is made on the float result, its rounding included.
int truncated(float v)
{
    return dynmeters::truncateToInt(static_cast<double>(v));
}

constexpr float factors[] = {1.0f / 3.0f, 0.5f, 2.0f / 3.0f, 0.75f, 1.0f, 1.25f, 4.0f / 3.0f, 1.5f, 2.0f};
// Index of the 1.0f entry above; it has to move with that entry when the list changes.
constexpr int unityFactor = 4;

/** The tap's stereo position -1..1 for tap i of taps 0..n (n > 0), by mode. */
float tapSide(int mode, int i, int n)
{
    // Rounds down to an even number so that taps pair up: with n = 4, focus gives -1, 1, -0.5,
    // 0.5, 0 and spread gives 0, -0.5, 0.5, -1, 1.
    const auto even = [](int j) { return j - j % 2; };
    const float sign = i % 2 == 0 ? -1.0f : 1.0f;
    const auto fn = static_cast<float>(n);
    switch (mode)
    {
        case moveMode:
            return 2.0f * static_cast<float>(i) / fn - 1.0f;
        case jumpMode:
            return sign;
        case focusMode:
            return sign * static_cast<float>(n - even(i)) / fn;
        case spreadMode:
            return -sign * static_cast<float>(n - even(n - i)) / fn;
        default:
            return 0.0f;
    }
}
} // namespace

// Neighbouring segments meet at 136, 100, 58 and 36, so the pointer does not jump; change both
// sides of a limit together. Levels above 0 dB are not capped: m = 1536 gives 236.
int stereoDelayPointer(int m)
{
    // Below -6 dB each segment counts down from its upper end; the distances are positive, so the integer
    // divisions there round down as the law asks.
    if (m >= -1536)
        return 186 + 50 * m / 1536;
    if (m >= -3072)
        return 136 - 36 * (-1536 - m) / 1536;
    if (m >= -6144)
        return 100 - 42 * (-3072 - m) / 3072;
    if (m >= -9216)
        return 58 - 22 * (-6144 - m) / 3072;
    if (m >= -18432)
        return 36 - 36 * (-9216 - m) / 9216;
    return 0;
}

int tapeDelayNeedle(int m)
{
    const float x = shiftedLevel(m);
    // Two scales meet at the upright 668 (x = -3): 6 dB above it reach 1219, 17 dB below it reach
    // 117.
    const float d = x < -3.0f ? 17.0f : 6.0f;
    return std::clamp(truncated((x + 3.0f) / d * 551.0f + 668.0f), 117, 1219);
}

int tapeMachineNeedle(int m, float drive)
{
    // The three lines below join at 778 (x = -1) and 292 (x = -9); the lowest reaches 136 at x =
    // -20.
    const float x = shiftedLevel(m, drive);
    float p;
    if (x >= -1.0f)
        p = (x + 1.0f) * 0.25f * 440.0f + 778.0f;
    else if (x >= -9.0f)
        p = (x + 9.0f) * 0.125f * 486.0f + 292.0f;
    else
        p = (x + 20.0f) / 11.0f * 156.0f + 136.0f;
    const int position = std::min(truncated(p), 1212);
    return position < 137 ? 136 : position;
}

int vintagePlateNeedle(int m)
{
    const float x = shiftedLevel(m);
    const float d = x < -2.0f ? 20.0f : 5.0f;
    return std::clamp(truncated((x + 2.0f) / d * 668.0f + 668.0f), 0, 1336);
}

int vintageRoomSegments(int m)
{
    const double n = m >= -3072 ? 20.0 + 4.5 * m / 3072.0 : 15.5 + 14.5 * (m + 3072) / 18432.0;
    return dynmeters::truncateToInt(n);
}

float heldNeedle(float held, int target)
{
    return fxmeters::psychoBassPeak(held, target);
}

void Reels::advance(float speed)
{
    phase += speed / 15.0f;
    if (phase >= static_cast<float>(frames))
        phase -= static_cast<float>(frames);
    // The remainder keeps the frame inside the strip even when one step moves the phase by more
    // than a full turn.
    frame = static_cast<int>(phase) % frames;
}

float tapFactor(int factorIndex)
{
    return factorIndex >= 0 && factorIndex < (int) std::size(factors) ? factors[factorIndex] : factors[unityFactor];
}

TapDiagram tapDiagram(const TapSettings& s)
{
    TapDiagram diagram;
    const int time = s.timeIndex + 1;
    // The last tap index; the limit keeps the loop below inside the arrays of maxTaps entries.
    const int n = std::clamp(s.repeatsIndex, 0, maxTaps - 1);
    // Truncated before it is multiplied, so all taps are equally far apart: time 5 at factor 2/3
    // gives 3, not 3.33.
    const int spacing = truncated(static_cast<float>(time) * tapFactor(s.factorIndex));
    const int length = (n + 1) * spacing + s.preDelayIndex;
    if (length <= 0)
        return diagram;
    const auto xOf = [&](int i)
    {
        // The last tap's time equals length, so it lands on tapAxis with or without pre-delay.
        // With spacing 3, pre-delay 2 and n = 3, length is 14 and tap 1 stands at 8 / 14 * 415 =
        // 237.
        return truncated(static_cast<float>(s.preDelayIndex + (i + 1) * spacing) / static_cast<float>(length) *
                         static_cast<float>(tapAxis));
    };
    // A single tap stays in the centre at full brightness; leaving here also keeps tapSide from
    // dividing by n = 0.
    if (n == 0)
    {
        diagram.x[0] = xOf(0);
        diagram.brightness[0] = 255;
        return diagram;
    }
    // Index 100 puts every tap on the centre line, and a lower index swaps the sides.
    const double width = (s.widthIndex - 100) / 100.0;
    for (int i = 0; i <= n; ++i)
    {
        diagram.offset[i] = dynmeters::truncateToInt(tapSide(s.mode, i, n) * width * 108.0 * 0.5);
        // The product is never above 0, so brightness peaks at 255: on the first tap for a falling
        // slope, on the last for a rising one. Slope -10 gives tap 2 a value of 195.
        const int b = truncated(static_cast<float>(s.slope < 0.0f ? i : i - n) * s.slope * 3.0f + 255.0f);
        diagram.brightness[i] = b < 2 ? 1 : b;
        diagram.x[i] = xOf(i);
    }
    return diagram;
}
} // namespace graphs::fxneedles
