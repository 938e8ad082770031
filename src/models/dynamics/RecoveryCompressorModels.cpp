// OCL33 and O88C: parameters, default presets and the word groups their selectors switch.
#include "models/dynamics/RecoveryCompressorModels.h"

#include "models/dynamics/DynParamTable.h"
#include "models/filters/FilterMath.h"

#include <algorithm>
#include <cmath>

using ncl::Cpar;

namespace ae::dynmodels
{
namespace
{
// ---- OCL33 ----

constexpr DynParamDef ocl33Params[] = {
    switchPar("lon", "LIM ON"),
    linPar("lthr", "LIM THR", -12.0f, 0.0f, 0.5f, "%.1f", ncl::unitDb),
    namesPar("lrec", "LIM REC", ocl33::limiterRecoveryNames),
    switchPar("lfast", "LIM FAST"),
    switchPar("con", "CMP ON"),
    linPar("cthr", "CMP THR", -35.0f, -5.0f, 0.5f, "%.1f", ncl::unitDb),
    numbersPar("ratio", "RATIO", ocl33::ratios, ocl33::ratioLabels, "%3.1f"),
    namesPar("crec", "CMP REC", ocl33::compressorRecoveryNames),
    switchPar("cfast", "CMP FAST"),
    linPar("cgain", "GAIN", -6.0f, 12.0f, 3.0f, "%.f", ncl::unitDb),
};

// Positions in ocl33Params, in the same order; computeWords indexes its controls with them, so
// both lists must change together.
enum Ocl33Param
{
    limOnParam,
    limThrParam,
    limRecParam,
    limFastParam,
    cmpOnParam,
    cmpThrParam,
    ratioParam,
    cmpRecParam,
    cmpFastParam,
    cmpGainParam
};

// Recovery items 4 and 5 are the two automatic programs; 5 also moves to the second half of the address table.
constexpr int recoveryAuto1 = 4;
constexpr int recoveryAuto2 = 5;
// One entry per recovery name. The automatic items hold 0 here and are announced by a flag in word
// 35 instead.
constexpr float compressorRecovery[] = {4.16666662e-5f, 1.010101e-5f, 5.61797742e-6f, 3.03951379e-6f, 0.0f, 0.0f};
// Built like compressorRecovery; the flag of its automatic items is word 36.
constexpr float limiterRecovery[] = {0.000147058818f, 6.66666674e-5f, 3.33333337e-5f, 7.69230792e-6f, 0.0f, 0.0f};

// ---- O88C ----

constexpr const char* o88cKneeNames[] = {"SOFT", "HARD"};
constexpr const char* o88cAttackNames[] = {"SLOW", "FAST"};

// computeDsp reads these by position, p[0] for KNEE to p[5] for RELEASE.
constexpr DynParamDef o88cParams[] = {
    namesPar("knee", "KNEE", o88cKneeNames),
    // The threshold knob turns down: its first step is +20 dB.
    linPar("thr", "THR", 20.0f, -10.0f, 0.5f, "%.1f", ncl::unitDb),
    switchPar("thrpull", "THR -20"),
    logPar("ratio", "RATIO", 1.0f, 10.0f, 101, "%.1f"),
    namesPar("att", "ATTACK", o88cAttackNames),
    logPar("rel", "RELEASE", 10.0f, 3000.0f, 201, "%.0f", ncl::unitMs),
};

constexpr int o88cHardKnee = 1;
constexpr int o88cFastAttack = 1;

// The ratio knob's slope by tenths of its travel.
constexpr float o88cRatioSlopes[] = {0.0f,     -0.0975f, -0.2087f, -0.2621f, -0.3108f, -0.3488f,
                                     -0.3806f, -0.4119f, -0.4434f, -0.4785f, -0.525f};
// Threshold laws by knee and pull-down (index thrpull + 2 knee).
constexpr float o88cThresholdScale[] = {2.16222569e-12f, 2.06191062e-13f, 6.08033198e-12f, 5.92174909e-13f};
// Parallel to o88cThresholdScale: both are read with the same index.
constexpr float o88cThresholdOffset[] = {8.67615604f, 10.7551975f, 7.76793289f, 9.83901787f};

// The fixed words of the manual and of the automatic release (word 27, the release time, aside).
struct O88cRelease
{
    // Each field is named after the word it fills.
    float w20, w21, w22, w33, w34, w36, w37, w38;
};
// Both sets give a value for all eight words, so switching between manual and automatic release
// leaves nothing behind from the other one.
constexpr O88cRelease o88cManualRelease{0.0f, 0.0f, -0.972714126f, 1.0f, -0.0009141f, 0.0f, 0.0f, 55.5555573f};
constexpr O88cRelease o88cAutoRelease{1.0f,   0.71228832f, -0.0561037697f, 0.0f,
                                      -5e-6f, -5.848e-5f,  166.666672f,    83.3333359f};
} // namespace

namespace ocl33
{
const char* const presets[] = {"lon=0,lfast=0,lthr=-5,lrec=a1,con=1,cfast=0,cthr=-15,ratio=3,crec=a1,cgain=0", nullptr};

void defineParams(Cpar** params, int* next)
{
    defineDynParams(params, next, ocl33Params);
}

// Fills w without writing to a slot, so a caller with another table address or other runs can use
// it too.
void computeWords(bool on, Cpar** p, uint32_t tableBase, float* w)
{
    const bool compressor = p[cmpOnParam]->isOn();
    const bool limiter = p[limOnParam]->isOn();
    const int lr = p[limRecParam]->getIndex();
    const int cr = p[cmpRecParam]->getIndex();
    const int q = p[ratioParam]->getIndex();
    // Off, both thresholds move out of reach.
    const float lt = on ? p[limThrParam]->getValue() + 15.0f : 100.0f;
    // The offset of 15 dB puts CMP THR -15 at 0. The 100 used when off lies far above what either
    // knob can give.
    const float ct = on ? p[cmpThrParam]->getValue() + 15.0f : 100.0f;

    // The word falls as the threshold rises: CMP THR -15 gives lin(4), and off gives lin(-96). A
    // section that is switched off gets an exact 0 instead.
    w[23] = compressor ? lin(4.0f - ct) : 0.0f;
    w[24] = limiter ? lin(-6.0f - lt) : 0.0f;
    // Without the compressor the word is unity and the GAIN knob has no effect.
    w[31] = compressor ? lin(p[cmpGainParam]->getValue()) : 1.0f;

    // Table addresses: one ratio table of 16 words each, then the recovery programs.
    const int64_t base = tableBase;
    // Stored as integer bits in the float state, not converted to a float value. Ratio item 2,
    // "3:1", points to base + 32. The limit of 4 keeps the address within the five tables, which
    // end at base + 80, where the recovery programs start.
    setStateBits(w, 5, (uint32_t) (base + 16 * (int64_t) std::min(q, 4)));
    // Four programs lie 36 words apart: offset 0 with neither selector on A2, 36 for the
    // compressor, 72 for the limiter and 108 for both.
    setStateBits(w, 6, (uint32_t) (base + 80 + (lr >= recoveryAuto2 ? 72 : 0) + (cr >= recoveryAuto2 ? 36 : 0)));

    w[35] = cr >= recoveryAuto1 ? 1.0f : 0.0f;
    w[36] = lr >= recoveryAuto1 ? 1.0f : 0.0f;
    // FAST doubles the value here, and likewise for the limiter in word 38.
    w[37] = p[cmpFastParam]->isOn() ? 0.0017857143f : 0.000892857148f;
    w[38] = p[limFastParam]->isOn() ? 0.000625f : 0.0003125f;
    w[39] = compressorRecovery[cr];
    w[40] = limiterRecovery[lr];
    // Just A1 gets the larger value; A2 and the manual items share the one half its size.
    w[41] = cr == recoveryAuto1 ? 1.66666669e-5f : 8.33333343e-6f;
    w[42] = lr == recoveryAuto1 ? 1.66666669e-5f : 8.33333343e-6f;
}

// The table address depends on the slot type, so it is looked up for each call. Words 25 to 30 and
// 32 to 34 are in the second run but not computed; they go out as the state holds them.
void computeDsp(const DynSlot& slot, bool on, Cpar** p, uint16_t, float* w)
{
    computeWords(on, p, ocl33TableBase.forSlot(slot.slotType), w);
    writeDynRun(slot, w, 5, 6);
    writeDynRun(slot, w, 23, 42);
}
} // namespace ocl33

namespace o88c
{
const char* const presets[] = {"knee=soft,thr=0,thrpull=0,ratio=3,att=slow,rel=350", nullptr};

void defineParams(Cpar** params, int* next)
{
    defineDynParams(params, next, o88cParams);
}

void computeDsp(const DynSlot& slot, bool on, Cpar** p, uint16_t, float* w)
{
    const bool hard = p[0]->getIndex() == o88cHardKnee;
    const float thr = p[1]->getValue();
    // 0 is soft, 1 soft with the pull-down, 2 hard, 3 hard with the pull-down.
    const int j = (p[2]->isOn() ? 1 : 0) + (hard ? 2 : 0);

    const float x = 10.0f * p[3]->getPosition();
    // The limit of 9 leaves entry i + 1 in the table at the top of the knob, where the fraction
    // becomes 1 and the slope is -0.525. Position 0.25 gives x = 2.5, halfway between -0.2087 and
    // -0.2621, about -0.2354.
    const int i = std::min((int) x, 9);
    const float slope = o88cRatioSlopes[i] + (x - (float) i) * (o88cRatioSlopes[i + 1] - o88cRatioSlopes[i]);
    // Off, a slope of 0 takes out the ratio, while the threshold, attack and release words still
    // follow their controls.
    w[49] = on ? 3.255489538f * slope : 0.0f;

    w[44] = hard ? -100.0f : -0.3f;
    w[46] = hard ? 1.020408f : 0.2857143f;
    w[48] = hard ? -100.0f : -1.9f;
    // A higher threshold raises word 7 exponentially and lowers word 16 linearly; both use the
    // pair chosen by j.
    w[7] = o88cThresholdScale[j] * ePow(0.11715913 * thr);
    w[16] = -0.10319808f * thr + o88cThresholdOffset[j];

    const bool fast = p[4]->getIndex() == o88cFastAttack;
    w[42] = fast ? 0.013163429f : 0.012511252f;
    w[43] = fast ? 0.489438653f : 0.032629244f;

    // The release knob's last step is the automatic release.
    const Cpar& release = *p[5];
    // The top step's 3000 ms is therefore never used as a time.
    const bool automatic = isAtTopStep(release);
    const O88cRelease& words = automatic ? o88cAutoRelease : o88cManualRelease;
    // 350 ms gives 0.0032934312 / 350 + 1.67e-7, about 9.58e-6. The knob starts at 10 ms, so the
    // divisor is never zero.
    w[27] = automatic ? 2.88073738e-6f : 0.0032934312f / release.getValue() + 1.6704425e-7f;
    w[20] = words.w20;
    w[21] = words.w21;
    w[22] = words.w22;
    w[33] = words.w33;
    w[34] = words.w34;
    w[36] = words.w36;
    w[37] = words.w37;
    w[38] = words.w38;

    writeDynWords(slot, w, 7, 1);
    // The run also covers words not set above, such as 17 to 19 and 47, which go out as the state
    // holds them.
    writeDynRun(slot, w, 16, 49);
}
} // namespace o88c
} // namespace ae::dynmodels
