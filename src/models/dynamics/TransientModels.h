// The transient designer, the source extractor and its compressor combination, the auto rider and the warmth stage
// of the dynamics catalogue: WAVE, TESK, CMB, RIDE and WARM.
#pragma once

#include "models/dynamics/DynFormulas.h"

namespace ae::dynmodels
{
namespace wave
{
extern const char* const presets[];
void defineParams(ncl::Cpar** params, int* next);
void resetDsp(const DynSlot& slot, float* state);
void computeDsp(const DynSlot& slot, bool on, ncl::Cpar** params, uint16_t codes, float* state);
float gainReductionScale(float a, float b);
} // namespace wave

namespace tesk
{
extern const char* const presets[];
void defineParams(ncl::Cpar** params, int* next);
void resetDsp(const DynSlot& slot, float* state);
void computeDsp(const DynSlot& slot, bool on, ncl::Cpar** params, uint16_t codes, float* state);
/** 1 while the key level a is at -1.5 or above. */
int meterStateA(float a, float b);
} // namespace tesk

namespace combo
{
extern const char* const presets[];
void defineParams(ncl::Cpar** params, int* next);
void resetDsp(const DynSlot& slot, float* state);
void computeDsp(const DynSlot& slot, bool on, ncl::Cpar** params, uint16_t codes, float* state);
} // namespace combo

namespace rider
{
extern const char* const presets[];
void defineParams(ncl::Cpar** params, int* next);
void resetDsp(const DynSlot& slot, float* state);
void computeDsp(const DynSlot& slot, bool on, ncl::Cpar** params, uint16_t codes, float* state);
int meterStateA(float a, float b);
float gainReductionScale(float a, float b);
} // namespace rider

namespace warmth
{
/** The words of the warmth stage; the BUS CHANNEL's drive and colour stage shares them. */
struct WarmthWords
{
    /** -a1, b1 / b0 and a1 of the first-order tilt section. */
    float tiltPole;
    float tiltZero;
    float tiltFeedback;
    /** The drive stage's operating point and its odd polynomial there. */
    float harmonics;
    float harmonicsPolynomial;
    /** The gain into the drive stage, and the dry and wet gains of its mix. */
    float drive;
    float dry;
    float wet;
};

extern const char* const presets[];
void defineParams(ncl::Cpar** params, int* next);
/** The words from the five controls ("drv" to "wmix") in their order; on is the node's on switch. */
WarmthWords computeWords(bool on, ncl::Cpar** params);
void resetDsp(const DynSlot& slot, float* state);
void computeDsp(const DynSlot& slot, bool on, ncl::Cpar** params, uint16_t codes, float* state);
float gainReductionScale(float a, float b);
} // namespace warmth

constexpr DynModelCallbacks waveCallbacks{
    wave::defineParams, wave::resetDsp, wave::computeDsp, applyPresetOfRow<dynRowWave>,
    flatCurveOne,       meterStateNone, meterStateNone,   wave::gainReductionScale};
constexpr DynModelCallbacks teskCallbacks{
    tesk::defineParams, tesk::resetDsp,    tesk::computeDsp, applyPresetOfRow<dynRowTesk>,
    flatCurveOne,       tesk::meterStateA, meterStateNone,   gainReductionScale20};
constexpr DynModelCallbacks comboCallbacks{
    combo::defineParams, combo::resetDsp,   combo::computeDsp, applyPresetOfRow<dynRowCombo>,
    flatCurveOne,        tesk::meterStateA, tesk::meterStateA, gainReductionScale20};
constexpr DynModelCallbacks riderCallbacks{
    rider::defineParams, rider::resetDsp,    rider::computeDsp,  applyPresetOfRow<dynRowRider>,
    flatCurveOne,        rider::meterStateA, rider::meterStateA, rider::gainReductionScale};
constexpr DynModelCallbacks warmthCallbacks{
    warmth::defineParams, warmth::resetDsp, warmth::computeDsp, applyPresetOfRow<dynRowWarmth>,
    flatCurveZero,        meterStateNone,   meterStateNone,     warmth::gainReductionScale};
} // namespace ae::dynmodels
