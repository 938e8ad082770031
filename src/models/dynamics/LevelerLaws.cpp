// The leveler laws of VARO and of CMB's compressor, in the two evaluation orders their DSP programs were fitted with.
#include "models/dynamics/LevelerLaws.h"

#include "models/dynamics/DynFormulas.h"

namespace ae
{
namespace
{
// Both knobs act from half a step up.
constexpr float knobFloor = 0.5f;

// The COMP peak law and the LIM threshold law, the same in both evaluations.
float compressorPeak(float p)
{
    // The curve is S-shaped: the exponential shrinks as the knob rises, so the result climbs
    // towards 10507.83 * 4.6. At 50 it is about 141.
    return 10507.83f / (7074.2257f * ePow(-0.060642845 * p) + 1.0f) * 4.6f;
}

float limiterThreshold(float p)
{
    // Both factors are negative for knob values from zero up, so the threshold comes out positive,
    // about 0.74 at 50, and grows with the knob.
    return (0.24956041f - ePow(0.058206493 * p)) * -0.0088919501f * 4.6f;
}
} // namespace

LevelerWords comboLevelerWords(float ingain, float peak, bool limiter)
{
    LevelerWords w{0.0f, 0.0f, 0.0f};
    // The polynomial does not reach zero at the floor: 0.5 gives about 0.029, while anything below
    // gives exactly 0.
    if (ingain >= knobFloor)
    {
        const double u = ingain;
        // The low and high powers are each rounded to float before they are added in double.
        // Joining them into one expression could change the last bits of the word.
        const float low = (float) (0.0072318136 + 0.039055446 * u + 0.0095524592 * u * u - 0.00063714882 * u * u * u);
        const float high = (float) (1.8320074e-5 * u * u * u * u - 2.1538398e-7 * u * u * u * u * u +
                                    1.0040551e-9 * u * u * u * u * u * u);
        w.gain = (float) ((double) low + (double) high);
    }
    // A closed peak knob leaves peak and limit at zero but still returns the gain found above.
    if (peak < knobFloor)
        return w;
    if (!limiter)
    {
        // The limit word stays zero here; only the limiter branch sets it.
        w.peak = compressorPeak(peak);
        return w;
    }
    const double t = peak;
    const float low = (float) (0.065330039 - 0.013333637 * t + 0.046269505 * t * t - 0.002709183 * t * t * t);
    const float high = (float) (7.1518964e-5 * t * t * t * t - 7.9871776e-7 * t * t * t * t * t +
                                3.6629453e-9 * t * t * t * t * t * t);
    w.limit = limiterThreshold(peak);
    w.peak = (float) (((double) low + (double) high) * 4.6);
    return w;
}

LevelerWords varoLevelerWords(float ingain, float peak, bool limiter)
{
    LevelerWords w{0.0f, 0.0f, 0.0f};
    const float g = ingain;
    if (g >= knobFloor)
    {
        // The coefficients match comboLevelerWords, but the powers are built by repeated float
        // products. Float addition depends on order, so sorting the terms by power could change
        // the result.
        const float g2 = g * g;
        const float g3 = g2 * g;
        const float g4 = g3 * g;
        const float g5 = g4 * g;
        const float g6 = g5 * g;
        w.gain = -0.00063714882f * g3 + 0.0095524592f * g2 + 0.039055446f * g + 0.0072318136f + 1.0040551e-9f * g6 +
                 1.8320074e-5f * g4 - 2.1538398e-7f * g5;
    }
    if (peak < knobFloor)
        return w;
    if (!limiter)
    {
        w.peak = compressorPeak(peak);
        return w;
    }
    const float p = peak;
    const float p2 = p * p;
    const float p3 = p2 * p;
    const float p4 = p3 * p;
    const float p5 = p4 * p;
    const float p6 = p5 * p;
    w.limit = limiterThreshold(peak);
    // The same polynomial as the combo limiter, with 4.6 applied in float rather than in double
    // before rounding.
    w.peak = 4.6f * (-0.002709183f * p3 + 0.046269505f * p2 - 0.013333637f * p + 0.065330039f + 3.6629453e-9f * p6 +
                     7.1518964e-5f * p4 - 7.9871776e-7f * p5);
    return w;
}
} // namespace ae
