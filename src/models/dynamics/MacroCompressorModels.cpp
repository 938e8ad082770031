// ORDO and ONEC: parameters, default presets and the words their macro controls set.
#include "models/dynamics/MacroCompressorModels.h"

#include "models/dynamics/DynParamTable.h"
#include "models/filters/FilterMath.h"

using ncl::Cpar;

namespace ae::dynmodels
{
namespace
{
// computeDsp reads these by position: the transient section is p[0] to p[3], the compressor p[4]
// to p[6].
constexpr DynParamDef ordoParams[] = {
    linPar("tspd", "T SPEED", 0.0f, 1.0f, 0.01f, "%.2f"),
    linPar("trans", "TRANS", -10.0f, 10.0f, 0.1f, "%.1f"),
    linPar("tgain", "T GAIN", -12.0f, 12.0f, 0.1f, "%.1f", ncl::unitDb),
    switchPar("ton", "T ON"),
    linPar("comp", "COMP", 0.0f, 100.0f, 1.0f, "%.0f"),
    linPar("cgain", "C GAIN", -12.0f, 12.0f, 0.1f, "%.1f", ncl::unitDb),
    switchPar("con", "C ON"),
};

constexpr DynParamDef oneKnobParams[] = {
    linPar("gr", "GAIN RED", 0.0f, 10.0f, 0.1f, "%.1f"),
    switchPar("dag", "DAG"),
};

// dB to the detector's natural-log units.
constexpr float nepersPerDb = 0.11512925f;
} // namespace

namespace ordo
{
const char* const presets[] = {"tspd=0.5,trans=0,tgain=0,ton=0,comp=10,cgain=0,con=1", nullptr};

void defineParams(Cpar** params, int* next)
{
    defineDynParams(params, next, ordoParams);
}

// Words 7, 8 and 27 fall inside the two runs without being set here, so they go out as the state
// holds them.
void computeDsp(const DynSlot& slot, bool on, Cpar** p, uint16_t, float* w)
{
    const float speed = p[0]->getValue();
    const float trans = p[1]->getValue();
    const bool transientOn = p[3]->isOn();
    const bool compressorOn = p[6]->isOn();

    // The limit of 46 kHz separates 44.1 kHz from 48 kHz and above. The lower rate's points are
    // some 8 to 9 percent larger, about the ratio of 48 to 44.1.
    w[6] = dynClock().fs >= 46000.0f ? mapLinear5(speed, 0.0f, 1.0f, 0.0758385882f, 0.0108496351f, 0.00438220846f,
                                                  0.00225629215f, 0.00113378686f)
                                     : mapLinear5(speed, 0.0f, 1.0f, 0.0822619721f, 0.0118034417f, 0.00476882514f,
                                                  0.00245558308f, 0.00123399193f);
    // Negative amounts soften the transients at half the strength that positive ones sharpen them.
    const float s = mapLinear5(speed, 0.0f, 1.0f, 0.4f, 0.27f, 0.2f, 0.2f, 0.2f);
    // At speed 0.5 the scale s is 0.2, so TRANS +10 gives 2 and TRANS -10 gives -1.
    w[9] = transientOn ? (trans < 0.0f ? trans * 0.5f * s : trans * s) : 0.0f;

    // COMP 0 to 100 becomes 0 to -42. COMP 10 gives -4.2, with words 24 and 25 at -8.7 and 0.3,
    // 4.5 to either side.
    const float m = p[4]->getValue() * -42.0f / 100.0f;
    w[26] = m;
    w[24] = m - 4.5f;
    w[25] = m + 4.5f;
    w[23] = compressorOn ? -1.9f : 0.0f;
    // Make-up: each section's gain, the compressor's plus an automatic share of its threshold.
    const float d = (transientOn ? p[2]->getValue() : 0.0f) + (compressorOn ? m * -0.16f + p[5]->getValue() : 0.0f);
    // COMP 100 adds 42 * 0.16 = 6.72 dB before C GAIN. Off is unity, not 0, so the signal level is
    // left alone.
    w[28] = on ? lin(d) : 1.0f;

    writeDynRun(slot, w, 6, 9);
    writeDynRun(slot, w, 23, 28);
}
} // namespace ordo

namespace oneKnob
{
const char* const presets[] = {"gr=3,dag=1", nullptr};

void defineParams(Cpar** params, int* next)
{
    defineDynParams(params, next, oneKnobParams);
}

void computeDsp(const DynSlot& slot, bool on, Cpar** p, uint16_t, float* w)
{
    // One knob moves threshold, knee, ratio and make-up together.
    const float g = p[0]->getValue();
    // GAIN RED 5 gives 20 dB, or about 2.303 - 1.213 = 1.09.
    w[14] = mapLinear3(g, 0.0f, 10.0f, 0.0f, 20.0f, 30.0f) * nepersPerDb - 1.21291803f;
    w[16] = mapLinear5(g, 0.0f, 10.0f, 0.0f, 2.0f, 3.5f, 5.0f, 8.0f) * -nepersPerDb;
    // One minus the reciprocal of the ratio: 0 at knob 0, where the ratio is 1, and 0.9 from the
    // middle of the knob upward.
    w[19] = 1.0f - 1.0f / mapLinear3(g, 0.0f, 10.0f, 1.0f, 10.0f, 10.0f);
    const float x = mapLinear3(g, 0.0f, 10.0f, 18.0f, 14.0f, 12.0f) * nepersPerDb;
    w[17] = 0.5f * x;
    // x runs between 18 and 12 dB in log units and never reaches zero, so the division holds.
    w[18] = 0.5f / x;
    w[27] = p[1]->isOn() ? 1.38155103f : 0.0f;
    w[35] = on ? 1.0f : -1.0f;

    writeDynRun(slot, w, 14, 19);
    writeDynWords(slot, w, 27, 1);
    writeDynWords(slot, w, 35, 1);
}

// Positive g counts as reduction here; the result is 2 once it exceeds half a dB, about 0.058 in
// log units.
int meterStateA(float, float g)
{
    return g / -nepersPerDb < -0.5f ? 2 : 0;
}

// 10 dB of reduction gives 0.5, and from 20 dB on the result stays at 1.
float gainReductionScale(float, float g)
{
    const float d = g / -nepersPerDb;
    return d < -20.0f ? 1.0f : d / -20.0f;
}
} // namespace oneKnob
} // namespace ae::dynmodels
