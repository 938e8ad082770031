// Sample clock, dB conversion and interpolation helpers shared by the filter designs.
#include "models/filters/FilterMath.h"

#include "driver/CaudioEngineDriver.h"

#include <algorithm>
#include <cmath>

namespace
{
// Fraction of the sample rate above which a design's frequency is pulled back: tan(f * pi / fs) must stay finite
// and positive, yet the response up to 20 kHz at the lowest rate (40 kHz) should change as little as possible.
constexpr float nyquistLimitFraction = 0.499f;
} // namespace

SampleClock currentSampleClock()
{
    const float fs = audioEngineDriver != nullptr ? audioEngineDriver->sampleRate.load() : 48000.0f;
    return {fs, CaudioEngineDriver::periodOf(fs), CaudioEngineDriver::phaseStepOf(fs)};
}

bool isRate48kFamily(float fs)
{
    return fs >= 46000.0f;
}

float limitBelowNyquist(float freq, const SampleClock& clock)
{
    return std::min(freq, nyquistLimitFraction * clock.fs);
}

float prewarp(float freq, const SampleClock& clock)
{
    return std::tan(limitBelowNyquist(freq, clock) * clock.phaseStep);
}

double linDouble(double gainDb)
{
    if (gainDb <= -98.0)
        return 0.0;
    return std::exp(gainDb * 0.115129255);
}

float lin(float gainDb)
{
    return static_cast<float>(linDouble(gainDb));
}

float mapLinear(float x, float x0, float x1, float y0, float y1)
{
    const float t = std::clamp((x - x0) / (x1 - x0), 0.0f, 1.0f);
    return t * y1 + (1.0f - t) * y0;
}

float mapLinear3(float x, float x0, float x1, float y0, float y1, float y2)
{
    const float t = std::clamp(2.0f * (x - x0) / (x1 - x0), 0.0f, 2.0f);
    if (t < 1.0f)
        return t * y1 + (1.0f - t) * y0;
    return (t - 1.0f) * y2 + (2.0f - t) * y1;
}

float mapLinear5(float x, float x0, float x1, float y0, float y1, float y2, float y3, float y4)
{
    const float y[5] = {y0, y1, y2, y3, y4};
    const float t = std::clamp(4.0f * (x - x0) / (x1 - x0), 0.0f, 4.0f);
    const int i = t < 1.0f ? 0 : t < 2.0f ? 1 : t < 3.0f ? 2 : 3;
    return (t - static_cast<float>(i)) * y[i + 1] + (static_cast<float>(i + 1) - t) * y[i];
}
