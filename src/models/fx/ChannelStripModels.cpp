// OVETA CHANNEL, BRISA CHANNEL, VINTAGE CHANNEL and BUS CHANNEL: parameters, default presets and DSP words.
#include "models/fx/ChannelStripModels.h"

#include "models/dynamics/CircuitCompressorModels.h"
#include "models/dynamics/DynModelInfo.h"
#include "models/dynamics/DynRatioLists.h"
#include "models/dynamics/GateModels.h"
#include "models/dynamics/LevelerLaws.h"
#include "models/dynamics/LevelerModels.h"
#include "models/dynamics/RecoveryCompressorModels.h"
#include "models/dynamics/ThresholdCompressorModels.h"
#include "models/dynamics/TransientModels.h"
#include "models/filters/FilterMath.h"
#include "models/fx/Cfxunit.h"
#include "models/fx/EqSections.h"
#include "models/fx/FxModelWords.h"
#include "models/fx/StripModelImages.h"

#include <cstring>

namespace ae::fxmodels
{
namespace channelStripModels
{
namespace
{
using fxModelWords::Shadows;
using namespace fxParams;

constexpr uint32_t codeFirstStage = 16;
constexpr uint32_t codeEqualiser = 1;
constexpr uint32_t codeLastStage = 32;

/** An equaliser section of six biquads, five floats each. */
constexpr int equaliserWords = 30;

/** The EQMIX control the three strips with an EQ-ON switch put after their section. */
constexpr Spec eqMixSpec = linear("mix", "EQMIX", codeEqualiser | ncl::unitPercent, 0.0f, 125.0f, 1.0f, "%.f", 100.0f);
constexpr Spec eqOnSpec = integer("eq_on", "EQ-ON", codeEqualiser, 0, 1);

/** A run of a dynamics stage's state floats, first to last. */
struct Run
{
    int first;
    int last;
};

/**
    The model state of a channel dynamics model laid over the strip's program image: state float k is image word
    offset + k. The strips run the very programs of those models at an offset, so the models' own maths computes the
    strip's words, and the words it leaves alone keep their image values.
*/
class DynamicsWindow
{
public:
    DynamicsWindow(Shadows& s, int offset) : shadows(s), offset(offset)
    {
        for (int k = 0; k < ae::dynStateSize; ++k)
        {
            const uint32_t bits = s.program(offset + k);
            std::memcpy(&words[k], &bits, sizeof bits);
        }
    }

    float* state() { return words; }
    float& operator[](int k) { return words[k]; }

    /** Stores the run back into the image and sends it. */
    void put(Run run)
    {
        for (int k = run.first; k <= run.last; ++k)
        {
            uint32_t bits;
            std::memcpy(&bits, &words[k], sizeof bits);
            shadows.programBits(offset + k, bits);
        }
        shadows.sendProgram(offset + run.first, offset + run.last);
    }

private:
    Shadows& shadows;
    const int offset;
    float words[ae::dynStateSize];
};

// Where the strips' programs hold the words of the dynamics programs they share; the window stays inside the
// shadow.
constexpr int gateOffset = 34;
constexpr int vintageCompressorOffset = 34;
constexpr int busCompressorOffset = 46;
constexpr int brisaCompressorOffset = 64;
constexpr int ovetaLimiterOffset = 72;
static_assert(ovetaLimiterOffset + ae::dynStateSize <= ae::Cfxunit::programShadowWords);

using SectionRoutine = void (*)(ncl::Cpar* const*, float, bool, float*, AnalogPrototype*);

/** The section's six biquads into program words first to first + 29, and sent. */
void equaliserStage(Shadows& s, ncl::Cpar* const* section, float amount, SectionRoutine compute, int first)
{
    float sections[equaliserWords];
    constexpr bool tenSections = false;
    compute(section, amount, tenSections, sections, nullptr);
    for (int i = 0; i < equaliserWords; ++i)
        s.programFloat(first + i, sections[i]);
    s.sendProgram(first, first + equaliserWords - 1);
}

/** EQMIX / 100 while EQ-ON is exactly 1, else 0: the section's own settings stay, its curve goes flat. */
float equaliserAmount(ncl::Cpar* const* params, int eqOn, int mix)
{
    return params[eqOn]->getIndex() == 1 ? params[mix]->getValue() / 100.0f : 0.0f;
}

/** A strip's program image into the shadow; the caller sets the words whose values are known, then sends it. */
template <int N> void loadImage(Shadows& s, const uint32_t (&image)[N])
{
    s.loadProgram(0, image, N);
}

template <int N> void sendImage(Shadows& s, const uint32_t (&)[N])
{
    s.sendProgram(0, N - 1, true);
}
} // namespace

namespace oveta
{
namespace
{
enum Param
{
    gateOn = 6,
    eqOn = 7,
    section = 8,
    mix = 22,
    limiterOn = 23
};

// The OCL33 tables of this program: the ratio tables from 767102, the recovery programs from 767182.
constexpr uint32_t tableBase = 767102;
constexpr int32_t initialRatioTable = 767102;
constexpr int32_t initialRecoveryTable = 767218;
// The dynamics model keeps its make-up gain at state float 31, inside its run; the strip has it after the equaliser.
constexpr int makeUpGainState = 31;
constexpr int makeUpGainWord = 31;

// clang-format off
constexpr Spec specs[] = {
    linear("g_thr", "THR", codeFirstStage | ncl::unitDb, -40.0f, 0.0f, 0.5f, "%.1f"),
    linear("g_hyst", "HYST", codeFirstStage | ncl::unitDb, 0.0f, 25.0f, 0.5f, "%.1f"),
    linear("g_range", "RANGE", codeFirstStage | ncl::unitDb, 0.0f, 60.0f, 1.0f, "%.0f"),
    logarithmic("g_rel", "RELEASE", codeFirstStage | ncl::unitMs, 100.0f, 3000.0f, 130, "%.0f"),
    integer("g_fast", "FAST", codeFirstStage, 0, 1),
    integer("g_m40", "THR -40", codeFirstStage, 0, 1),
    integer("g_on", "G-ON", codeFirstStage, 0, 1),
    eqOnSpec,
    eqMixSpec,
    integer("d_lon", "LIM ON", codeLastStage, 0, 1),
    linear("d_lthr", "LIM THR", codeLastStage | ncl::unitDb, -12.0f, 0.0f, 0.5f, "%.1f"),
    list("d_lrec", "LIM REC", codeLastStage, dynmodels::ocl33::limiterRecoveryNames),
    integer("d_lfast", "LIM FAST", codeLastStage, 0, 1),
    integer("d_con", "CMP ON", codeLastStage, 0, 1),
    linear("d_cthr", "CMP THR", codeLastStage | ncl::unitDb, -35.0f, -5.0f, 0.5f, "%.1f"),
    valueList("d_ratio", "RATIO", codeLastStage, dynmodels::ocl33::ratios, dynmodels::ocl33::ratioLabels, "%3.1f"),
    list("d_crec", "CMP REC", codeLastStage, dynmodels::ocl33::compressorRecoveryNames),
    integer("d_cfast", "CMP FAST", codeLastStage, 0, 1),
    linear("d_gain", "GAIN", codeLastStage | ncl::unitDb, -6.0f, 12.0f, 3.0f, "%.f"),
};
// clang-format on
} // namespace

void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t*, uint32_t*)
{
    Shadows s(unit, programShadow, nullptr, nullptr);
    loadImage(s, fxImages::ovetaStripProgramImage);
    s.programInt(77, initialRatioTable);
    s.programInt(78, initialRecoveryTable);
    sendImage(s, fxImages::ovetaStripProgramImage);
}

void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow, uint32_t*, uint32_t*)
{
    Shadows s(unit, programShadow, nullptr, nullptr);
    if ((codes & codeFirstStage) != 0)
    {
        DynamicsWindow w(s, gateOffset);
        dynmodels::o88::computeWords(params[gateOn]->isOn(), params, w.state());
        w.put({6, 6});
        w.put({14, 23});
        w.put({29, 31});
    }
    if ((codes & codeEqualiser) != 0)
        equaliserStage(s, params + section, equaliserAmount(params, eqOn, mix), eqSections::computeO88, 1);
    if ((codes & codeLastStage) != 0)
    {
        // The strip has no on switch of its own for this stage: LIM ON and CMP ON do the switching.
        constexpr bool stageOn = true;
        DynamicsWindow w(s, ovetaLimiterOffset);
        const float imageWord = w[makeUpGainState];
        dynmodels::ocl33::computeWords(stageOn, params + limiterOn, tableBase, w.state());
        s.programFloat(makeUpGainWord, w[makeUpGainState]);
        w[makeUpGainState] = imageWord;
        w.put({5, 6});
        w.put({23, 42});
        s.sendProgram(makeUpGainWord, makeUpGainWord);
    }
}

const ModelDefinition definition = modelDefinitionWithSection(
    specs, section, eqSections::defineO88,
    "g_thr=-35,g_m40=0,g_hyst=6,g_range=60,g_fast=0,g_rel=350,g_on=0\n"
    "eq_on=0\n"
    "lf=2,lg=0,lq=low,lt=shelv,lmf=3,lmg=0,lmq=5,hmf=5,hmg=0,hmq=5,hf=7,hg=0,hq=low,ht=shelv\n"
    "mix=100\n"
    "d_lon=0,d_lfast=0,d_lthr=-5,d_lrec=a1,d_con=0,d_cfast=0,d_cthr=-15,d_ratio=3,d_crec=a1,d_gain=0");
} // namespace oveta

namespace brisa
{
namespace
{
enum Param
{
    gateOn = 6,
    eqOn = 7,
    section = 8,
    mix = 20,
    compressorOn = 21,
    threshold = 22,
    peak = 26
};

// The detector mode word: an integer the compressor keeps current in the image, 26 with D-PEAK and 12 without. Like
// the dynamics model it comes from, the stage does not send it; the program reads it at its next load.
constexpr int modeWord = 73;
constexpr int32_t averageMode = 12;
constexpr int32_t peakMode = 26;

// clang-format off
constexpr Spec specs[] = {
    linear("g_thr", "G-THR", codeFirstStage | ncl::unitDb, -40.0f, 0.0f, 0.5f, "%.1f"),
    linear("g_range", "G-RANGE", codeFirstStage | ncl::unitDb, 0.0f, 40.0f, 1.0f, "%.0f"),
    logarithmic("g_hld", "G-HOLD", codeFirstStage | ncl::unitMs, 10.0f, 4000.0f, 130, "%.0f"),
    logarithmic("g_rel", "G-REL", codeFirstStage | ncl::unitMs, 100.0f, 4000.0f, 130, "%.0f"),
    integer("g_fast", "G-FAST", codeFirstStage, 0, 1),
    list("g_mode", "G-MODE", codeFirstStage, dynmodels::gate9000::modeNames),
    integer("g_on", "G-ON", codeFirstStage, 0, 1),
    eqOnSpec,
    eqMixSpec,
    integer("d_on", "D-ON", codeLastStage, 0, 1),
    linear("d_thr", "D-THR", codeLastStage | ncl::unitDb, -30.0f, 18.0f, 0.5f, "%.1f"),
    valueList("d_ratio", "D-RATIO", codeLastStage, dynmodels::brisa9000::ratios, ae::standardRatioLabels, "%3.1f"),
    integer("d_fast", "D-FAST", codeLastStage, 0, 1),
    logarithmic("d_rel", "D-REL", codeLastStage | ncl::unitMs, 100.0f, 4000.0f, 130, "%.0f"),
    integer("d_peak", "D-PEAK", codeLastStage, 0, 1),
};
// clang-format on
} // namespace

void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t*, uint32_t*)
{
    Shadows s(unit, programShadow, nullptr, nullptr);
    loadImage(s, fxImages::brisaStripProgramImage);
    s.programInt(modeWord, averageMode);
    sendImage(s, fxImages::brisaStripProgramImage);
}

void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow, uint32_t*, uint32_t*)
{
    Shadows s(unit, programShadow, nullptr, nullptr);
    if ((codes & codeFirstStage) != 0)
    {
        DynamicsWindow w(s, gateOffset);
        dynmodels::gate9000::computeWords(params[gateOn]->getIndex() == 1, params, w.state());
        w.put({16, 20});
        w.put({26, 27});
    }
    if ((codes & codeEqualiser) != 0)
        equaliserStage(s, params + section, equaliserAmount(params, eqOn, mix), eqSections::computeBrisa, 1);
    if ((codes & codeLastStage) != 0)
    {
        DynamicsWindow w(s, brisaCompressorOffset);
        dynmodels::brisa9000::computeWords(params[compressorOn]->isOn(), params + threshold, w.state());
        w.put({17, 28});
        s.programInt(modeWord, params[peak]->isOn() ? peakMode : averageMode);
    }
}

const ModelDefinition definition =
    modelDefinitionWithSection(specs, section, eqSections::defineBrisa,
                               "g_thr=-35,g_range=40,g_fast=0,g_hld=50,g_rel=800,g_mode=gate,g_on=0\n"
                               "eq_on=0\n"
                               "lf=2,lg=0,lmf=6,lmf3=1,lmq=5,lmg=0,hmf=3,hmf3=0,hmq=5,hmg=0,hf=8,hg=0\n"
                               "mix=100\n"
                               "d_on=0,d_thr=-10,d_ratio=3,d_rel=400,d_fast=0,d_peak=0");
} // namespace brisa

namespace vintage
{
namespace
{
enum Param
{
    compressorOn = 5,
    section = 6,
    levellerGain = 22,
    levellerPeak = 23,
    levellerMode = 24,
    levellerOn = 25
};

// The compressor's output word while D-ON is off: the program's mark for a bypassed stage.
constexpr float compressorBypassed = -1.0f;
constexpr int compressorOutputState = 22;
// The leveller's input gain word while LVL-ON is off.
constexpr float levellerBypassedGain = 5.289f;

// clang-format off
constexpr Spec specs[] = {
    linear("d_in", "INPUT", codeFirstStage | ncl::unitDb, -48.0f, 0.0f, 0.5f, "%.1f"),
    linear("d_out", "OUTPUT", codeFirstStage | ncl::unitDb, -48.0f, 0.0f, 0.5f, "%.1f"),
    linear("d_att", "ATTACK", codeFirstStage, 1.0f, 7.0f, 0.1f, "%.1f"),
    linear("d_rel", "RELEASE", codeFirstStage, 1.0f, 7.0f, 0.1f, "%.1f"),
    list("d_ratio", "RATIO", codeFirstStage, dynmodels::limiterAmp::ratioNames),
    integer("d_on", "D-ON", codeFirstStage, 0, 1),
    linear("l_ingain", "GAIN", codeLastStage, 0.0f, 100.0f, 1.0f, "%.0f"),
    linear("l_peak", "PEAK", codeLastStage, 0.0f, 100.0f, 1.0f, "%.0f"),
    list("l_mode", "MODE", codeLastStage, ae::levelerModeNames),
    integer("l_on", "LVL-ON", codeLastStage, 0, 1),
};
// clang-format on
} // namespace

void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t*, uint32_t*)
{
    Shadows s(unit, programShadow, nullptr, nullptr);
    loadImage(s, fxImages::vintageStripProgramImage);
    sendImage(s, fxImages::vintageStripProgramImage);
}

void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow, uint32_t*, uint32_t*)
{
    Shadows s(unit, programShadow, nullptr, nullptr);
    if ((codes & codeFirstStage) != 0)
    {
        // The input drive stays while the stage is off; only its output word marks the bypass.
        constexpr bool driveAlways = true;
        DynamicsWindow w(s, vintageCompressorOffset);
        dynmodels::limiterAmp::computeWords(driveAlways, params, w.state());
        if (params[compressorOn]->getIndex() != 1)
            w[compressorOutputState] = compressorBypassed;
        w.put({6, 8});
        w.put({15, 22});
    }
    // The NORVO section switches itself with its EQ1 and EQ5 switches: it always runs at full amount.
    if ((codes & codeEqualiser) != 0)
        equaliserStage(s, params + section, 1.0f, eqSections::computeNorvo, 1);
    if ((codes & codeLastStage) != 0)
    {
        const bool on = params[levellerOn]->getIndex() == 1;
        const ae::LevelerWords words =
            ae::varoLevelerWords(params[levellerGain]->getValue(), on ? params[levellerPeak]->getValue() : 0.0f,
                                 params[levellerMode]->getIndex() == ae::levelerModeLimit);
        s.programFloat(66, words.limit);
        s.programFloat(67, words.peak);
        s.programFloat(86, on ? words.gain : levellerBypassedGain);
        s.sendProgram(66, 67);
        s.sendProgram(86, 86);
    }
}

const ModelDefinition definition = modelDefinitionWithSection(
    specs, section, eqSections::defineNorvo,
    "d_in=-30,d_out=-27,d_att=2,d_rel=2,d_ratio=8,d_on=0\n"
    "eq1=0,1lb=0,1latt=0,1lf=30,1hw=5,1hb=0,1hf=10k,1hatt=0,1hattf=20k,eq5=0,5lb=0,5lf=300,5md=0,5mf=1k,5hb=0,5hf=3k\n"
    "l_ingain=40,l_peak=20,l_mode=comp,l_on=0");
} // namespace vintage

namespace bus
{
namespace
{
enum Param
{
    driveOn = 5,
    eqOn = 6,
    section = 7,
    mix = 15,
    threshold = 16,
    makeUpGain = 20,
    compressorOn = 21
};

constexpr int equaliserFirstWord = 14;
// The drive stage's odd polynomial, which its program holds in words 8 to 11.
constexpr float harmonicCoefficients[4] = {1.8408197f, -1.620589f, 1.2904326f, -0.50766166f};

// clang-format off
constexpr Spec specs[] = {
    linear("w_drv", "DRIVE", codeFirstStage | ncl::unitPercent, 10.0f, 125.0f, 1.0f, "%.0f"),
    linear("w_hrm", "HARM", codeFirstStage, -100.0f, 100.0f, 1.0f, "%.0f"),
    linear("w_col", "COLOR", codeFirstStage, -1.0f, 1.0f, 0.05f, "%+.2f"),
    linear("w_trim", "W-TRIM", codeFirstStage | ncl::unitDb, -18.0f, 6.0f, 0.5f, "%+.1f"),
    linear("w_mix", "W-MIX", codeFirstStage | ncl::unitPercent, 0.0f, 100.0f, 1.0f, "%.0f"),
    integer("w_on", "W-ON", codeFirstStage, 0, 1),
    eqOnSpec,
    eqMixSpec,
    linear("d_thr", "THR", codeLastStage | ncl::unitDb, -40.0f, 0.0f, 0.5f, "%.1f"),
    valueList("d_ratio", "RATIO", codeLastStage, dynmodels::busComp::ratios, dynmodels::busComp::ratioLabels, "%3.1f"),
    valueList("d_att", "ATTACK", codeLastStage | ncl::unitMs, dynmodels::busComp::attacks, dynmodels::busComp::attackLabels, "%.1f"),
    list("d_rel", "RELEASE", codeLastStage, dynmodels::busComp::releaseNames),
    linear("d_gain", "GAIN", codeLastStage | ncl::unitDb, -6.0f, 12.0f, 0.5f, "%.1f", 0.0f),
    integer("d_on", "D-ON", codeLastStage, 0, 1),
};
// clang-format on
} // namespace

void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t*, uint32_t*)
{
    Shadows s(unit, programShadow, nullptr, nullptr);
    loadImage(s, fxImages::busStripProgramImage);
    for (int i = 0; i < 4; ++i)
        s.programFloat(8 + i, harmonicCoefficients[i]);
    sendImage(s, fxImages::busStripProgramImage);
}

void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow, uint32_t*, uint32_t*)
{
    Shadows s(unit, programShadow, nullptr, nullptr);
    if ((codes & codeFirstStage) != 0)
    {
        const dynmodels::warmth::WarmthWords w = dynmodels::warmth::computeWords(params[driveOn]->isOn(), params);
        s.programFloat(0, w.drive);
        s.programFloat(1, w.tiltPole);
        s.programFloat(2, w.tiltZero);
        s.programFloat(3, w.wet);
        s.programFloat(4, w.tiltFeedback);
        s.programFloat(6, w.harmonics);
        s.programFloat(7, w.harmonicsPolynomial);
        s.programFloat(12, w.dry);
        // Words 5 and 8 to 11 keep their image values.
        s.sendProgram(0, 12);
    }
    if ((codes & codeEqualiser) != 0)
        equaliserStage(s, params + section, equaliserAmount(params, eqOn, mix), eqSections::computeO84,
                       equaliserFirstWord);
    if ((codes & codeLastStage) != 0)
    {
        const bool on = params[compressorOn]->getIndex() == 1;
        DynamicsWindow w(s, busCompressorOffset);
        dynmodels::busComp::computeWords(on, params + threshold, w.state());
        w.put({12, 22});
        s.programFloat(77, on ? lin(params[makeUpGain]->getValue()) : 1.0f);
        s.sendProgram(77, 77);
    }
}

const ModelDefinition definition =
    modelDefinitionWithSection(specs, section, eqSections::defineO84,
                               "w_drv=33,w_hrm=0,w_col=0,w_trim=0,w_on=0,w_mix=100\n"
                               "eq_on=0\n"
                               "g=0,lf=35,lg=0,mf=1k6,mg=0,mq=low,hf=16k,hg=0\n"
                               "mix=100\n"
                               "d_thr=-12,d_ratio=3,d_att=10,d_rel=auto,d_gain=0,d_on=0");
} // namespace bus
} // namespace channelStripModels
} // namespace ae::fxmodels
