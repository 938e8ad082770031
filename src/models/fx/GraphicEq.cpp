// The GEQ and TAVI 560 GEQ graphic equalisers: parameters, sections and defaults.
#include "models/fx/GraphicEq.h"

#include "models/filters/FilterMath.h"
#include "models/fx/EqKnobTables.h"
#include "models/fx/EqTableLookup.h"
#include "ncl/Cpar.h"

#include <cmath>

namespace ae::fxmodels
{
namespace
{
using eqLookup::layout;
using ncl::Cpar;

// Turns the knob values of two graphic equalisers into filter coefficients, one section per band,
// written through a SectionBlock into the caller's array. Each equaliser declares its parameters
// from a running index that it advances by paramCount, and its compute reads them back by
// position, so both must keep the same order. GEQ works out the Q of a bell from its gain, while
// TAVI reads frequency, gain and Q from measured points. The overall gain goes into one existing
// section after the bands are written.
constexpr uint32_t codeBand = 1;
// ln(10) / 40: exp(|dB| * this) is the square root of the linear gain, so 12 dB multiplies a Q by
// about 2.
constexpr float halfDbToNeper = 0.5f * 0.115129255f;
} // namespace

namespace graphicEq
{
namespace
{
const char* const bandKeys[bandCount] = {"20",   "25",  "31",  "40",  "50",  "63",  "80",   "100",  "125", "160", "200",
                                         "250",  "315", "400", "500", "630", "800", "1k",   "1k25", "1k6", "2k",  "2k5",
                                         "3k15", "4k",  "5k",  "6k3", "8k",  "10k", "12k5", "16k",  "20k"};
constexpr float centres[bandCount] = {20,   25,   31.5f, 40,   50,   63,    80,    100,   125,  160,  200,
                                      250,  315,  400,   500,  630,  800,   1000,  1250,  1600, 2000, 2500,
                                      3150, 4000, 5000,  6300, 8000, 10000, 12500, 16000, 20000};
constexpr int typeTrue = 1;
constexpr float stdQ = 4.32f;
constexpr float trueQ = 2.0689655f;
/** The compensation's stand-in for the neighbour that the first and the last band lack. */
constexpr float missingNeighbour = 0.50746269f;

void defineBandGain(Cpar* p, const char* key)
{
    p->defineLin(key, nullptr, codeBand | ncl::unitDb, -15.0f, 15.0f, -0.25f, "%.2f", 0.0f);
}
} // namespace

float centreFrequency(int band)
{
    return centres[band];
}

void defineParams(Cpar** params, int* next)
{
    static const char* const typeNames[] = {"STD", "TRU"};
    Cpar** p = params + *next;
    p[0]->defineEnum("type", "GEQ TYPE", codeBand, 2, typeNames, false);
    for (int i = 0; i < bandCount; ++i)
        defineBandGain(p[1 + i], bandKeys[i]);
    defineBandGain(p[1 + bandCount], "TRIM");
    *next += paramCount;
}

void compute(Cpar* const* p, float* coefficients, AnalogPrototype* prototype)
{
    SectionBlock out(coefficients, prototype);
    float g[bandCount];
    for (int i = 0; i < bandCount; ++i)
        g[i] = p[1 + i]->getValue();

    if (p[0]->getIndex() == typeTrue)
    {
        // Neighbouring bells overlap: each band takes back 0.67 of its neighbours' gains.
        for (int i = 0; i < bandCount; ++i)
        {
            const float below = i > 0 ? g[i - 1] : missingNeighbour * g[i];
            const float above = i < bandCount - 1 ? g[i + 1] : missingNeighbour * g[i];
            // A lone band at +6 dB is raised to 10.02 dB and its neighbours at 0 go to -4.02 dB;
            // inner bands all at g end at 0.33 g. The result can leave the knob's range of 15 dB.
            const float c = 1.67f * g[i] - 0.67f * (below + above);
            out.matchedBell(i, centres[i], c, trueQ * std::exp(std::abs(c) * halfDbToNeper));
        }
    }
    else
    {
        for (int i = 0; i < bandCount; ++i)
            out.matchedBell(i, centres[i], g[i], stdQ * std::exp(std::abs(g[i]) * halfDbToNeper));
    }
    // Index 1 + bandCount is TRIM, the last parameter.
    out.scaleDb(bandCount - 1, p[1 + bandCount]->getValue());
}

void applyDefaults(Cpar* const* p)
{
    p[0]->setIndex(0);
    for (int i = 1; i < paramCount; ++i)
        p[i]->setValue(0.0f);
}
} // namespace graphicEq

namespace taviEq
{
namespace
{
const char* const bandKeys[sectionCount] = {"31", "63", "125", "250", "500", "1k", "2k", "4k", "8k", "16k"};
// Bands 31 to 2k are bells; 4k, 8k and 16k use two-Q shelves.
constexpr int bellCount = 7;

void defineGain(Cpar* p, const char* key, const char* label)
{
    p->defineLin(key, label, codeBand | ncl::unitDb, -12.0f, 12.0f, -0.1f, "%.1f", 0.0f);
}

/**
    One value of a band's measured points at c = |amount * gain / 12|: points 0 to 4 span c = 0 to 1, points 4 to 6
    c = 1 to 1.5. The gain of point 0 counts as 0, so that a band at 0 is flat.
*/
float measured(const float* points, int stride, int field, float c)
{
    // Field 1 is the gain in the bell and the shelf rows alike; the other fields keep their
    // measured value at point 0.
    auto v = [&](int k) { return field == 1 && k == 0 ? 0.0f : points[k * stride + field]; };
    if (c <= 1.0f)
        return mapLinear5(c, 0.0f, 1.0f, v(0), v(1), v(2), v(3), v(4));
    return mapLinear3(c, 1.0f, 1.5f, v(4), v(5), v(6));
}
} // namespace

void defineParams(Cpar** params, int* next)
{
    Cpar** p = params + *next;
    defineGain(p[0], "g", "GAIN");
    for (int i = 0; i < sectionCount; ++i)
        defineGain(p[1 + i], bandKeys[i], bandKeys[i]);
    *next += paramCount;
}

void compute(Cpar* const* p, float x, float* coefficients, AnalogPrototype* prototype)
{
    SectionBlock out(coefficients, prototype);
    const TaviTables& tb = taviTables;
    for (int b = 0; b < bellCount; ++b)
    {
        const float g = p[1 + b]->getValue();
        // Amount 0.5 and a knob at -6 give c = 0.25. The sign is dropped here because boost and
        // cut share one set of points.
        const float c = std::abs(x * g / 12.0f);
        const float* points = &tb.bells[b][0][0];
        const float gain = measured(points, 3, 1, c);
        out.matchedBell(b, measured(points, 3, 0, c), g >= 0.0f ? gain : -gain, measured(points, 3, 2, c));
    }
    // Only the shelves have a table per rate family; the bells use the same points at each rate.
    const int family = currentSampleClock().fs > 46000.0f ? 1 : 0;
    for (int b = 0; b < sectionCount - bellCount; ++b)
    {
        const float g = p[1 + bellCount + b]->getValue();
        const float c = std::abs(x * g / 12.0f);
        const float* points = &tb.shelves[family][b][0][0];
        // The shelf gets its direction as a flag, where the bells above get a signed gain.
        eqLookup::twoQShelf(out, bellCount + b, true, measured(points, 4, 0, c), measured(points, 4, 1, c),
                            measured(points, 4, 2, c), measured(points, 4, 3, c), g >= 0.0f);
    }
    // GAIN is scaled by the amount too, so amount 0 gives 0 dB here and c = 0 in each band.
    out.scaleDb(0, x * p[0]->getValue());
}

void applyDefaults(Cpar* const* p)
{
    for (int i = 0; i < paramCount; ++i)
        p[i]->setValue(0.0f);
}
} // namespace taviEq
} // namespace ae::fxmodels
