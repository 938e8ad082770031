// Designs matched to their analog prototype up to the Nyquist frequency.
#include "models/filters/MatchedDesigns.h"

#include "models/filters/Biquad.h"
#include "models/filters/FilterMath.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float halfPi = 1.570796327f;
constexpr double piSquared = 9.869604;

struct BellInputs
{
    float w0;  // centre, radians per sample
    float k;   // prewarped centre
    float q1;  // Q of the bandwidth at the band-edge gain
    float g;   // linear gain at the centre
    float gb2; // squared band-edge gain
};

// The terms of the section. They are carried in double precision: near 0 dB the differences of squared gains
// they are built from cancel to a few ulps of a float, which would leave a flat bell with a wobble.
struct BellTerms
{
    double g1; // analog bell's gain at Nyquist
    double w2;
    double a;
    double b;
    double n;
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

    const float dwf = w0 * (std::exp(0.693147181f * octaves) - 1.0f) / std::exp(0.34657359f * octaves);

    const double gd = g;
    const double gg = gd * gd;
    const double gb = gb2;
    const double dw = dwf;
    const double w0s = static_cast<double>(w0) * w0;
    const double k = in.k;

    const double d = std::max(std::fabs(gg - gb), 1e-5);
    const double edge = std::fabs(gb - 1.0) * piSquared * dw * dw / d;
    const double far = (w0s - piSquared) * (w0s - piSquared);
    const double g1 = std::sqrt((gg * edge + far) / (edge + far));
    const double g1s = g1 * g1;

    const double w2 = std::sqrt(std::fabs(gg - g1s) / std::fabs(gg - 1.0)) * k * k;
    const double dW = (1.0 + std::sqrt(std::fabs(gb - 1.0) / std::fabs(gb - g1s)) * w2) * std::tan(dw / 2.0);
    const double cc = dW * dW * std::fabs(gb - g1s) -
                      2.0 * w2 * (std::fabs(gb - g1) - std::sqrt(std::fabs(gb - 1.0) * std::fabs(gb - g1s)));
    const double dd = 2.0 * w2 * (std::fabs(gg - g1) - std::sqrt(std::fabs(gg - 1.0) * std::fabs(gg - g1s)));
    const double a = std::sqrt((cc + dd) / d);
    const double b = std::sqrt((gg * cc + gb * dd) / d);
    return {g1, w2, a, b, 1.0 / (1.0 + w2 + a)};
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

// Rounding the five coefficients one by one would leave a bell that a float barely resolves (a flat one, or any
// bell near DC, where the sums of the coefficients shrink to a few millionths) up to a rounding step off its own DC
// gain: a wobble of tenths of a dB below 100 Hz. So the feedback pair is rounded first, b1 against -a1, and b2 takes
// what the DC gain asks of it, as the design's own b0 + b1 + b2 = feedScale (1 - a1 - a2) does. For the low bells
// the rounded sum holds exactly: every term is then a multiple of 2^-24 and b2 lies below 1.
Biquad bellSection(const BellTerms& t, double feedScale)
{
    const double b0 = feedScale * (t.g1 + t.w2 + t.b) * t.n;
    const double b1 = -2.0 * feedScale * (t.g1 - t.w2) * t.n;
    const double a1 = 2.0 * (1.0 - t.w2) * t.n;
    const double a2 = -(1.0 + t.w2 - t.a) * t.n;
    const auto a1f = static_cast<float>(a1);
    const auto a2f = static_cast<float>(a2);
    const auto b0f = static_cast<float>(b0);
    const auto b1f = static_cast<float>(b1 + feedScale * (a1 - a1f));
    const double dcSum = feedScale * (1.0 - static_cast<double>(a1f) - static_cast<double>(a2f));
    return {b0f, b1f, static_cast<float>(dcSum - b0f - b1f), a1f, a2f};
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
    biquadStore(s, bellSection(terms, 1.0), static_cast<unsigned>(layout));
}

void designPeakingSoloBandPass(float* s, float freq, float q, unsigned layout)
{
    const auto centre = bellCentre(freq, q);
    const auto terms = matchedBell({centre.w0, centre.k, centre.q / 10.0f, 100.0f, 100.0f});
    biquadStore(s, bellSection(terms, 0.01), layout);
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
