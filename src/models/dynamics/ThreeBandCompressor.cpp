// 3CMP: parameters, default preset, the band-split sections and the words of its three compressors.
#include "models/dynamics/ThreeBandCompressor.h"

#include "models/dynamics/DynParamTable.h"
#include "models/dynamics/DynRatioLists.h"
#include "models/filters/Biquad.h"
#include "models/filters/FilterMath.h"
#include "models/filters/MatchedDesigns.h"

using ncl::Cpar;

namespace ae::dynmodels
{
namespace
{
// The band gains sit on a centre detent at 0 dB, which is also their definition default.
constexpr DynParamDef bandGain(const char* key, const char* label)
{
    return linPar(key, label, -15.0f, 15.0f, -0.1f, "%+.1f", ncl::unitDb, 0.0f);
}
constexpr DynParamDef bandThreshold(const char* key, const char* label)
{
    return linPar(key, label, -60.0f, 0.0f, 0.5f, "%.1f", ncl::unitDb);
}
constexpr DynParamDef bandRatio(const char* key, const char* label)
{
    return numbersPar(key, label, standardRatios, standardRatioLabels, "%.1f");
}
constexpr DynParamDef bandAttack(const char* key, const char* label)
{
    return logPar(key, label, 0.2f, 50.0f, 121, "%.1f", ncl::unitMs);
}
constexpr DynParamDef bandRelease(const char* key, const char* label)
{
    return logPar(key, label, 50.0f, 4000.0f, 121, "%.0f", ncl::unitMs);
}

// Three shared controls come first, then five per band in the same order, since computeDsp steps
// through the bands with a fixed stride. The page selector stays last, outside that stride, and
// computeDsp does not read it.
constexpr DynParamDef threeBandParams[] = {
    linPar("knee", "KNEE", 0.0f, 25.0f, 5.0f, "%.0f"),
    logPar("lmf", "LO/MID F", 50.0f, 500.0f, 101, "%.1f", ncl::unitHz),
    logPar("mhf", "MID/HI F", 1000.0f, 5000.0f, 101, "%kf", ncl::unitHz),
    bandGain("1-g", "1-GAIN"),
    bandThreshold("1-thr", "1-THR"),
    bandRatio("1-ratio", "1-RATIO"),
    bandAttack("1-att", "1-ATT"),
    bandRelease("1-rel", "1-REL"),
    bandGain("2-g", "2-GAIN"),
    bandThreshold("2-thr", "2-THR"),
    bandRatio("2-ratio", "2-RATIO"),
    bandAttack("2-att", "2-ATT"),
    bandRelease("2-rel", "2-REL"),
    bandGain("3-g", "3-GAIN"),
    bandThreshold("3-thr", "3-THR"),
    bandRatio("3-ratio", "3-RATIO"),
    bandAttack("3-att", "3-ATT"),
    bandRelease("3-rel", "3-REL"),
    intPar("$page", "COMP PAGE", 0, 2, dynPageCode),
};

constexpr int kneeParam = 0;
constexpr int lowMidParam = 1;
constexpr int midHighParam = 2;
constexpr int firstBandParam = 3;
constexpr int bandParamCount = 5;
constexpr int firstBandWord = 10;
// The distance between bands, not the number of words computed: each band sets nine, starting at
// words 10, 27 and 44.
constexpr int bandWordCount = 17;
// The third band's ninth word, 44 + 8.
constexpr int lastBandWord = 52;
// The detector's threshold offset in its log units.
constexpr float thresholdOffset = 2.6797f;
} // namespace

namespace threeBand
{
const char* const presets[] = {"knee=5,lmf=200,mhf=2000", "1-g=0,1-thr=0,1-ratio=3,1-att=10,1-rel=350",
                               "2-g=0,2-thr=0,2-ratio=3,2-att=10,2-rel=350",
                               "3-g=0,3-thr=0,3-ratio=3,3-att=10,3-rel=350", nullptr};

void defineParams(Cpar** params, int* next)
{
    defineDynParams(params, next, threeBandParams);
}

void computeDsp(const DynSlot& slot, bool on, Cpar** p, uint16_t, float* w)
{
    // Two sections of five coefficients each, the LO/MID split first and the MID/HI split from
    // index 5. They are written from this local array and are not kept in w.
    float split[10];
    designLowPass1Matched(split, p[lowMidParam]->getValue(), layoutB2B0B1A2A1);
    designLowPass1Matched(split + 5, p[midHighParam]->getValue(), layoutB2B0B1A2A1);
    writeDynCrossoverWords(slot, split, 0, 10);

    const float knee = p[kneeParam]->getValue();
    // Pairs with word 7 of each band: 0.875 goes with 0.125 times the band gain, and off, 1 goes
    // with 0.
    const float c = on ? 0.875f : 1.0f;
    // The inverse of twice the distance between the knee's edges in words 2 and 3. KNEE 5 puts
    // them 10 / 6 apart, which gives 0.3. KNEE 0 takes the fixed 1, which avoids a division by
    // zero.
    const float k = knee > 1.0f ? 1.0f / (4.0f * knee / 6.0f) : 1.0f;
    for (int band = 0; band < 3; ++band)
    {
        // Band 1, the second, thus starts at parameter 8 and at word 27.
        Cpar** b = p + firstBandParam + bandParamCount * band;
        float* bw = w + firstBandWord + bandWordCount * band;
        const float thr = b[1]->getValue();
        bw[0] = k;
        // Ratio 3 gives -0.667, and a ratio of 1 would give 0, no reduction.
        bw[1] = -(1.0f - 1.0f / b[2]->getValue());
        // Dividing by 6 turns dB into log units of about one doubling. Threshold 0 with KNEE 5
        // gives edges near 1.846 and 3.513 around the centre of 2.6797.
        bw[2] = (thr - knee) / 6.0f + thresholdOffset;
        bw[3] = (thr + knee) / 6.0f + thresholdOffset;
        bw[4] = thr / 6.0f + thresholdOffset;
        bw[5] = envelopeFactor(b[3]->getValue());
        bw[6] = envelopeFactor(b[4]->getValue());
        bw[7] = on ? 0.125f * lin(b[0]->getValue()) : 0.0f;
        bw[8] = c;
    }
    // One run covers all three bands, so the words between them, 19 to 26 and 36 to 43, are sent
    // along as the state holds them.
    writeDynRun(slot, w, firstBandWord, lastBandWord);
}
} // namespace threeBand
} // namespace ae::dynmodels
