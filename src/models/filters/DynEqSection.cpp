// The section a dynamic-EQ band draws or subtracts, one design per filter type.
#include "models/filters/DynEqSection.h"

#include "models/filters/Biquad.h"
#include "models/filters/CorrectedDesigns.h"
#include "models/filters/MatchedDesigns.h"

namespace
{
// The layout of the dynamics blocks' crossover area, where the models write these sections.
constexpr unsigned layout = layoutB2B0B1A2A1;
} // namespace

bool designDynEqSection(float* section, int filter, float frequencyHz, float gainDb, float q)
{
    switch (filter)
    {
        case dynEqOff:
            biquadSetIdentity(section, layout);
            biquadScaleDb(section, gainDb, layout);
            return true;
        case dynEqBandPass:
            designPeakingMatched(section, frequencyHz, gainDb, q, (int) layout);
            return true;
        case dynEqLowShelf6:
            designLowShelf1Corrected(section, frequencyHz, gainDb, layout);
            return true;
        case dynEqLowShelf12:
            designLowShelf2Corrected(section, frequencyHz, gainDb, layout);
            return true;
        case dynEqHighShelf6:
            designHighShelf1Corrected(section, frequencyHz, gainDb, layout);
            return true;
        case dynEqHighShelf12:
            designHighShelf2Corrected(section, frequencyHz, gainDb, layout);
            return true;
        default:
            return false;
    }
}
