// The meters and displays of the effects model pages as plain arithmetic.
#include "models/graphs/FxPageMeters.h"

#include "models/graphs/DynPageMeters.h"

#include <algorithm>
#include <cmath>

namespace graphs::fxmeters
{
namespace
{
EnvelopeFill column(int x, int top)
{
    return {x, top, 1, envelopeFillBottom - top};
}
} // namespace

// Both branches give 4 around -1664, where the lamp spacing changes from 768 to 1536. The result
// is not limited to the column: 768 gives 7 and -9216 gives -1.
int dualPitchLeds(int level)
{
    return level >= -1664 ? level / 768 + 6 : (3 * level + 4608) / 4608 + 4;
}

int enhancerNeedle(int m, float levelPercent)
{
    const double v = m / 256.0 + 3.0;
    const double x = (levelPercent + 100.0) / 100.0;
    // The knob acts as a linear gain, so 100 % doubles the level (+6.02 dB). At -100 % the factor
    // is 0, which has no logarithm, and -127 dB takes its place.
    const double g = x > 5e-7 ? 20.0 * std::log10(x) : -127.0;
    const auto t = static_cast<float>(v + g);
    const float y = t >= -3.0f ? 668.0f + (t + 3.0f) / 6.0f * 572.0f : 668.0f + (t + 3.0f) / 17.0f * 551.0f;
    const int a = std::min(dynmeters::truncateToInt(static_cast<double>(y)), enhancerTop);
    return a < 101 ? enhancerRest : a;
}

float enhancerSmooth(float previous, int target)
{
    return std::max(static_cast<float>(target), previous * 0.97f);
}

int limiterLadderCount(int extraMeter)
{
    // Adding half the divisor rounds to the nearest lamp: 3 gives 0, 4 gives 1, and 128 lights all
    // 20.
    return (320 * extraMeter + 1024) / 2048;
}

int psychoBassNeedle(int raw)
{
    const auto d = static_cast<float>(raw / 256.0 + 3.0);
    // The two lines meet near 225 at d = -40; d = -20 stands at 668.
    const float p = d >= -40.0f ? (d + 20.0f) / 43.0f * 953.0f + 668.0f : (d + 40.0f) / 20.0f * 67.0f + 225.0f;
    const int position = std::min(dynmeters::truncateToInt(static_cast<double>(p)), 1178);
    return position < 158 ? 157 : position;
}

float psychoBassPeak(float previous, int target)
{
    return static_cast<float>(std::max(static_cast<double>(target), static_cast<double>(previous) * 0.97));
}

EnvelopeLayout envelopeLayout(float attack, float hold, float release, int x0, int width)
{
    const float s = (attack + hold + release) / static_cast<float>(width);
    // Written as a negation so that a NaN sum is caught as well as 0, before the divisions by s.
    if (!(s > 0.0f))
        return {x0, x0, x0, x0};
    EnvelopeLayout layout;
    layout.x0 = x0;
    // Here s is the time per pixel. Three times of 10 ms over 164 pixels from 820 give 874, 928
    // and 982, two short of the full width.
    layout.x1 = static_cast<int>(static_cast<float>(x0) + attack / s);
    layout.x2 = static_cast<int>(static_cast<float>(layout.x1) + hold / s);
    layout.x3 = static_cast<int>(static_cast<float>(layout.x2) + release / s);
    return layout;
}

std::vector<EnvelopeFill> envelopeFill(const EnvelopeLayout& layout)
{
    std::vector<EnvelopeFill> fill;
    if (layout.x1 > layout.x0)
    {
        // The attack climbs from 86.5 to 17.5, where the release starts its way back. Over three
        // pixels the step is 23 and the tops are 86, 63 and 40.
        float v = 86.5f;
        const float step = 69.0f / static_cast<float>(layout.x1 - layout.x0);
        for (int x = layout.x0; x < layout.x1; ++x, v -= step)
            fill.push_back(column(x, static_cast<int>(v)));
    }
    // Added even when the hold has no width, so the list always has at least one entry.
    fill.push_back({layout.x1, envelopeHoldTop, layout.x2 - layout.x1, envelopeHoldHeight});
    if (layout.x3 > layout.x2)
    {
        float v = 17.5f;
        const float step = 69.0f / static_cast<float>(layout.x3 - layout.x2);
        for (int x = layout.x2; x < layout.x3; ++x, v += step)
            fill.push_back(column(x, static_cast<int>(v)));
    }
    return fill;
}
} // namespace graphs::fxmeters
