// Designs matched to their analog prototype up to the Nyquist frequency.
#include "models/filters/MatchedDesigns.h"

#include "models/filters/Biquad.h"
#include "models/filters/FilterMath.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float halfPi = 1.570796327f;
constexpr float piSquared = 9.869604f;

struct BellInputs
{
    float w0;  // centre, radians per sample
    float k;   // prewarped centre
    float q1;  // Q of the bandwidth at the band-edge gain
    float g;   // linear gain at the centre
    float gb2; // squared band-edge gain
};

struct BellTerms
{
    float g1; // analog bell's gain at Nyquist
    float w2;
    float a;
    float b;
    float n;
};

// Parametric bell with a prescribed Nyquist gain: the bandwidth between the band-edge gains, pulled back from
// Nyquist where it would cross it, decides the analog bell whose Nyquist gain the section keeps.
BellTerms matchedBell(const BellInputs& in)
{
    const float w0 = in.w0;
    const float g = in.g;
    const float g2 = g * g;
    float gb2 = in.gb2;

    const float c = (2.0f * in.q1 * in.q1 + 1.0f) / (in.q1 * in.q1);
    const double cd = c;
    float octaves = 3.32225914f * static_cast<float>(std::log10(cd / 2.0 + std::sqrt(cd * cd / 4.0 - 1.0)));

    const float f = std::exp(0.34657359f * octaves);
    const float wu = w0 * f;
    if (wu >= halfPi)
    {
        const float h = wu < 2.1991148578f ? (wu - halfPi) / 0.6283185308f : 1.0f;
        const float we = (w0 + 3.14159265358979f) * h / 2.0f + wu * (1.0f - h);
        octaves = 1.442695040888f * std::log(we * we / (w0 * w0));
        const float da = w0 * (f - 1.0f / f);
        const float inverseG = (g - 1.0f) / (g2 - g);
        const float spread = (we * we - w0 * w0) * (we * we - w0 * w0);
        gb2 = (spread + we * we * g * da * da) / (spread + we * we * da * da * inverseG);
    }

    const float dw = w0 * (std::exp(0.693147181f * octaves) - 1.0f) / std::exp(0.34657359f * octaves);

    const float d = std::max(std::fabs(g2 - gb2), 1e-5f);
    const float edge = std::fabs(gb2 - 1.0f) * piSquared * dw * dw / d;
    const float far = (w0 * w0 - piSquared) * (w0 * w0 - piSquared);
    const float g1 = std::sqrt((g2 * edge + far) / (edge + far));
    const float g1s = g1 * g1;

    const float w2 = std::sqrt(std::fabs(g2 - g1s) / std::fabs(g2 - 1.0f)) * in.k * in.k;
    const float dW = (1.0f + std::sqrt(std::fabs(gb2 - 1.0f) / std::fabs(gb2 - g1s)) * w2) *
                     static_cast<float>(std::tan(static_cast<double>(dw) / 2.0));
    const float cc = dW * dW * std::fabs(gb2 - g1s) -
                     2.0f * w2 * (std::fabs(gb2 - g1) - std::sqrt(std::fabs(gb2 - 1.0f) * std::fabs(gb2 - g1s)));
    const float dd = 2.0f * w2 * (std::fabs(g2 - g1) - std::sqrt(std::fabs(g2 - 1.0f) * std::fabs(g2 - g1s)));
    const float a = std::sqrt((cc + dd) / d);
    const float b = std::sqrt((g2 * cc + gb2 * dd) / d);
    return {g1, w2, a, b, 1.0f / (1.0f + w2 + a)};
}

struct BellCentre
{
    float w0;
    float k;
    float q;
};

// Centre and Q with the Q raised where the centre approaches Nyquist.
BellCentre bellCentre(float freq, float q)
{
    const auto clock = currentSampleClock();
    freq = limitBelowNyquist(freq, clock);
    const float w0 = 2.0f * clock.phaseStep * freq;
    if (static_cast<double>(w0) > 1.82212374)
        q *= std::exp(0.336472237f * w0 - 0.61309405f);
    return {w0, prewarp(freq, clock), q};
}

Biquad bellSection(const BellTerms& t, float feedScale)
{
    return {feedScale * (t.g1 + t.w2 + t.b) * t.n, -2.0f * feedScale * (t.g1 - t.w2) * t.n,
            feedScale * (t.g1 - t.b + t.w2) * t.n, 2.0f * (1.0f - t.w2) * t.n, -(1.0f + t.w2 - t.a) * t.n};
}
} // namespace

void designPeakingMatched(float* s, float freq, float gainDb, float q, int layout)
{
    const auto centre = bellCentre(freq, q);
    float g = lin(gainDb);
    if (gainDb < 0.0f)
        g = 1.0f / g;
    const float q1 = centre.q / std::sqrt(g);

    if (std::fabs(gainDb) < 0.001f)
        gainDb = -0.001f;
    const float edge = lin(gainDb * 0.5f);
    const auto terms = matchedBell({centre.w0, centre.k, q1, lin(gainDb), edge * edge});
    biquadStore(s, bellSection(terms, 1.0f), static_cast<unsigned>(layout));
}

void designPeakingSoloBandPass(float* s, float freq, float q, unsigned layout)
{
    const auto centre = bellCentre(freq, q);
    const auto terms = matchedBell({centre.w0, centre.k, centre.q / 10.0f, 100.0f, 100.0f});
    biquadStore(s, bellSection(terms, 0.01f), layout);
}

void designLowPass1Matched(float* s, float freq, unsigned layout)
{
    const auto clock = currentSampleClock();
    const float w0 = 2.0f * clock.phaseStep * limitBelowNyquist(freq, clock);
    const double ratio = 6.283185308 / static_cast<double>(w0);
    const auto gn = static_cast<float>(2.0 / std::sqrt(ratio * ratio + 4.0));
    const float gm = gn > 0.5f ? std::sqrt(gn) : 0.70710677f;
    const float u = 1.0f - gm * gm;
    const float t = std::tan(std::sqrt(u) * w0 / (2.0f * gm));
    const float o = t * std::sqrt((gm * gm - gn * gn) * u) / u;
    biquadStore(s, {(o + gn) / (1.0f + o), (o - gn) / (1.0f + o), 0.0f, (1.0f - o) / (1.0f + o), 0.0f}, layout);
}

void designLowPass2Matched(float* s, float freq, float q, unsigned layout)
{
    const auto clock = currentSampleClock();
    const float w0 = 2.0f * clock.phaseStep * limitBelowNyquist(freq, clock);
    const double re = 2.0 - std::pow(4.4428829375663739 / w0, 2.0);
    const double im = 6.283185308 / (static_cast<double>(w0) * q);
    auto gn = static_cast<float>(2.0 / std::sqrt(re * re + im * im));
    if (std::fabs(1.0f - gn) < 1e-6f)
        gn -= 1e-6f;

    float t;
    if (q > 0.707106781f)
    {
        const float gp = std::max(2.0f * q * q / std::sqrt(4.0f * q * q - 1.0f), 1.000001f);
        const float wp = w0 * std::sqrt(1.0f - 1.0f / (2.0f * q * q));
        const float tp = std::clamp(std::fabs(std::tan(wp / 2.0f)), 1e-6f, 1e6f);
        t = std::sqrt((gp * gp - gn * gn) / (gp * gp - 1.0f)) * tp;
    }
    else
    {
        const float v =
            ((2.0f - 1.0f / (q * q)) + std::sqrt((1.0f - 4.0f * q * q) / (q * q * q * q) + 4.0f / gn)) / 2.0f;
        const float t1 = std::tan(std::sqrt(v) * w0 / 2.0f);
        t = std::fmin(t1, 0.5f * w0 * std::pow(1.0f - gn * gn, 0.25f));
    }

    auto analogGain2 = [w0, q](float w)
    {
        const float x = w / w0;
        return 1.0f / ((1.0f - x * x) * (1.0f - x * x) + (x / q) * (x / q));
    };
    const float a1 = analogGain2(2.0f * std::atan(t));
    const float a2 = analogGain2(2.0f * std::atan(t / std::sqrt(gn)));
    const float gn1 = (gn - 1.0f) * (gn - 1.0f);
    const float qp = std::sqrt(gn * (a1 - a2) / ((a2 + gn) * gn1));
    const float qz = std::sqrt(gn * gn * (a1 - a2) / ((a1 + gn) * a2 * gn1));

    const float rg = std::sqrt(gn);
    const float n = 1.0f / (1.0f + t / qp + t * t);
    biquadStore(s,
                {(gn + rg * t / qz + t * t) * n, 2.0f * (t * t - gn) * n, (gn - rg * t / qz + t * t) * n,
                 2.0f * (1.0f - t * t) * n, -(1.0f - t / qp + t * t) * n},
                layout);
}
