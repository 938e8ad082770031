// Crossover halves of the eleven crossover types and the two-section cut-filter cascades.
#include "models/filters/CrossoverDesigns.h"

#include "models/filters/BilinearDesigns.h"
#include "models/filters/Biquad.h"
#include "models/filters/CorrectedDesigns.h"
#include "models/filters/MatchedDesigns.h"

#include <initializer_list>

namespace
{
// Turns a crossover type, or the slope of a cut filter, and a frequency into filter sections of
// five floats each, laid end to end in a buffer the caller owns. designCrossover fills four
// sections in a fixed layout, while the pair functions fill two in the layout they are handed. The
// sections form a cascade, so those a design does not need are written as identities, which pass
// the signal unchanged. Nothing is kept between calls.
constexpr unsigned layout = layoutB2B0B1A2A1;
constexpr int sectionFloats = 5;

struct CrossoverTypeInfo
{
    const char* shortName;
    const char* longName;
    int sections;
};

// Rows are indexed by the CrossoverType value, so their order must follow the enum. The last
// number must match the sections designCrossover writes: BW18 is one first-order and one
// second-order section, hence 2.
constexpr CrossoverTypeInfo crossoverTypes[crossoverTypeCount] = {
    {"FLAT", "FLAT", 0},
    {"BW6", "BUTTERWORTH 6 dB/Oct", 1},
    {"BW12", "BUTTERWORTH 12 dB/Oct", 1},
    {"BS12", "BESSEL 12 dB/Oct", 1},
    {"LR12", "LINKWITZ-RILEY 12 dB/Oct", 2},
    {"BW18", "BUTTERWORTH 18 dB/Oct", 2},
    {"BW24", "BUTTERWORTH 24 dB/Oct", 2},
    {"BS24", "BESSEL 24 dB/Oct", 2},
    {"LR24", "LINKWITZ-RILEY 24 dB/Oct", 2},
    {"BW48", "BUTTERWORTH 48 dB/Oct", 4},
    {"LR48", "LINKWITZ-RILEY 48 dB/Oct", 4},
};

// A second-order section of a crossover half: its Q and where it sits relative to the crossover frequency.
struct SectionPlan
{
    float q;
    // Multiplies the crossover frequency; 1.0 leaves the section exactly on it.
    double factor = 1.0;
};

void designSecondOrder(float* s, bool lowPass, float freq, float q)
{
    if (lowPass)
        designLowPass2Matched(s, freq, q, layout);
    else
        designHighPass2(s, freq, q, layout);
}

void designFirstOrderCorrected(float* s, bool lowPass, float freq)
{
    if (lowPass)
        designLowPass1Matched(s, freq, layout);
    else
        designHighPass1Corrected(s, freq, layout);
}

float* sectionAt(float* s, int k)
{
    return s + sectionFloats * k;
}
} // namespace

const char* crossoverShortName(int type)
{
    return type >= 0 && type < crossoverTypeCount ? crossoverTypes[type].shortName : nullptr;
}

const char* crossoverLongName(int type)
{
    return type >= 0 && type < crossoverTypeCount ? crossoverTypes[type].longName : nullptr;
}

// A negative int passed in wraps to a large unsigned value, so it gets 0 like other types out of
// range.
int crossoverSectionCount(unsigned type)
{
    return type < static_cast<unsigned>(crossoverTypeCount) ? crossoverTypes[type].sections : 0;
}

float* designCrossover(float* s, int type, bool lowPass, float freq)
{
    // Starting from identities lets each case write just the sections it needs. It also replaces
    // what a steeper type left in s, and turns FLAT and unknown types into a pass-through.
    for (int k = 0; k < 4; ++k)
        biquadSetIdentity(sectionAt(s, k), layout);

    auto plan = [&](std::initializer_list<SectionPlan> sections)
    {
        int k = 0;
        for (const auto& p : sections)
        {
            // Frequency factors are applied in double precision, then rounded to float.
            const auto f = static_cast<float>(static_cast<double>(freq) * p.factor);
            // For BS24 at 1000 Hz this designs Q 0.8055 at about 1058.8 Hz, then Q 0.5219 at about
            // 944.4 Hz.
            designSecondOrder(sectionAt(s, k++), lowPass, f, p.q);
        }
    };

    switch (type)
    {
        case crossoverBw6:
            designFirstOrderCorrected(s, lowPass, freq);
            break;
        case crossoverBw12:
            if (lowPass)
                designLowPass2Matched(s, freq, 0.70710677f, layout);
            else
                designHighPass2Corrected(s, freq, layout);
            break;
        case crossoverBs12:
            plan({{0.57735026f}});
            break;
        // Two equal first-order sections, each nominally 3 dB down at freq, put the half 6 dB down
        // there.
        case crossoverLr12:
            designFirstOrderCorrected(sectionAt(s, 0), lowPass, freq);
            designFirstOrderCorrected(sectionAt(s, 1), lowPass, freq);
            break;
        case crossoverBw18:
            designFirstOrderCorrected(sectionAt(s, 0), lowPass, freq);
            designSecondOrder(sectionAt(s, 1), lowPass, freq, 1.0f);
            break;
        // The analog gain of a second-order section at its own frequency equals its Q, so the
        // cascade has 0.5412 * 1.3066 = 0.7071 at freq, or -3 dB.
        case crossoverBw24:
            plan({{0.5411961f}, {1.306563f}});
            break;
        case crossoverBs24:
            plan({{0.8055383f, 1.058817516}, {0.52193457f, 0.944449808}});
            break;
        case crossoverLr24:
            plan({{0.70710677f}, {0.70710677f}});
            break;
        case crossoverBw48:
            plan({{0.8999762f}, {2.5629156f}, {0.5097956f}, {0.6013449f}});
            break;
        // These are the BW24 Qs applied twice, so the gain at freq is 0.7071 squared, 0.5 or -6
        // dB.
        case crossoverLr48:
            plan({{1.3065629f}, {0.5411961f}, {1.3065629f}, {0.5411961f}});
            break;
        default:
            break;
    }
    return s;
}

void biquadPairSetIdentity(float* s, unsigned pairLayout)
{
    biquadSetIdentity(s, pairLayout);
    biquadSetIdentity(s + sectionFloats, pairLayout);
}

// Writing the identity overwrites a second section left by a steeper slope.
void designHighPass1Pair(float* s, float freq, unsigned pairLayout)
{
    designHighPass1Corrected(s, freq, pairLayout);
    biquadSetIdentity(s + sectionFloats, pairLayout);
}

void designHighPass2Pair(float* s, float freq, unsigned pairLayout)
{
    designHighPass2Corrected(s, freq, pairLayout);
    biquadSetIdentity(s + sectionFloats, pairLayout);
}

// A first-order section times one with Q 1 gives the third-order Butterworth response. s needs
// room for ten floats.
void designHighPass3(float* s, float freq, unsigned pairLayout)
{
    designHighPass1Corrected(s, freq, pairLayout);
    designHighPass2(s + sectionFloats, freq, 1.0f, pairLayout);
}

void designHighPass4(float* s, float freq, unsigned pairLayout)
{
    designHighPass2(s, freq, 0.5411961f, pairLayout);
    designHighPass2(s + sectionFloats, freq, 1.306563f, pairLayout);
}

void designLowPass4(float* s, float freq, unsigned pairLayout)
{
    designLowPass2Matched(s, freq, 0.5411961f, pairLayout);
    designLowPass2Matched(s + sectionFloats, freq, 1.306563f, pairLayout);
}
