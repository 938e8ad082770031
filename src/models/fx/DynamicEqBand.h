// One band of dynamic EQ as the TRIPLE DEQ and SPEAKER MANAGER effects run it: its nine controls, its gain computer
// and envelope words, and its filter section.
#pragma once

#include "models/fx/FxParamSpec.h"

#include <cstdint>

namespace ae::fxmodels
{
namespace fxModelWords
{
class Shadows;
}

namespace dynamicEqBand
{
/** The band's controls in builder order. */
enum Param
{
    threshold,
    ratio,
    attack,
    release,
    filter,
    gain,
    freq,
    q,
    mode,
    paramCount
};

/** The band's filter types in the order of its FILTER list. */
enum Filter
{
    filterOff,
    filterBandPass,
    filterLowPass6,
    filterLowPass12,
    filterHighPass6,
    filterHighPass12,
    filterCount
};

inline constexpr float ratioValues[] = {1.2f, 1.3f, 1.5f, 2.0f, 3.0f, 5.0f, 10.0f};
inline constexpr const char* ratioLabels[] = {"1.2:1", "1.3:1", "1.5:1", "2:1", "3:1", "5:1", "10:1"};
inline constexpr const char* filterNames[] = {"OFF",  "BP", "LP6",    "LP12",    "HP6",    "HP12",
                                              "FLAT", "BP", "6dB LP", "12dB LP", "6dB HP", "12dB HP"};
inline constexpr const char* modeNames[] = {"low", "high", "BELOW", "ABOVE"};

/** The definition of one of the band's controls under the model's own key, label and change code. */
constexpr fxParams::Spec spec(Param which, const char* key, const char* label, uint32_t code)
{
    using namespace fxParams;
    switch (which)
    {
        case threshold:
            return linear(key, label, code | ncl::unitDb, -60.0f, 0.0f, 0.5f, "%.1f");
        case ratio:
            return valueList(key, label, code, ratioValues, ratioLabels, "%.1f");
        case attack:
            return linear(key, label, code | ncl::unitMs, 0.0f, 200.0f, 1.0f, "%.0f");
        case release:
            return logarithmic(key, label, code | ncl::unitMs, 20.0f, 4000.0f, 130, "%.0f");
        case filter:
            return listWithLongNames(key, label, code, filterNames);
        case gain:
            return linear(key, label, code | ncl::unitDb, -15.0f, 15.0f, -0.1f, "%+.1f", 0.0f);
        case freq:
            return logarithmic(key, label, code | ncl::unitHz, 20.0f, 20000.0f, 961, "%k.1f", 1000.0f);
        case q:
            return logarithmic(key, label, code, 0.442f, 10.0f, 181, "%.2f", 2.0f);
        case mode:
        case paramCount:
            break;
    }
    return listWithLongNames(key, label, code, modeNames);
}

/** What the band's words are computed from. */
struct Settings
{
    float threshold;
    float ratio;
    float attackMs;
    float releaseMs;
    Filter filter;
    float gainDb;
    float freq;
    float q;
    /** MODE "high": the band acts above the threshold. */
    bool above;
};

/** The band's settings from its nine controls at params[first] onwards. */
Settings read(ncl::Cpar** params, int first);

/**
    Computes the band's words into the shadows without sending them: program words program + 0 to program + 21 (the
    mode, the gain computer's curve and the envelope) and program + 40, program + 41 (the filter's depth), and its
    filter section, each float twice, into coefficient words coefficient to coefficient + 9. Words program + 2 and
    program + 3 keep what they hold.
*/
void compute(fxModelWords::Shadows& s, int program, int coefficient, const Settings& band);
} // namespace dynamicEqBand
} // namespace ae::fxmodels
