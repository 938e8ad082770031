// The compressors whose time constants come from a model of their detector circuit: 9000C and 2250.
#pragma once

#include "models/dynamics/DynFormulas.h"
#include "models/dynamics/DynImages.h"

namespace ae::dynmodels
{
namespace brisa9000
{
/** The ratio knob's values behind standardRatioLabels: the front panel's labels, the circuit's slopes. */
inline constexpr float ratios[] = {1.3f, 1.43f, 1.57f, 1.8f, 2.0f,  2.5f,  2.8f,  3.3f,  4.0f,
                                   5.0f, 6.0f,  7.0f,  9.0f, 12.0f, 20.0f, 50.0f, 100.0f};

extern const char* const presets[];
void defineParams(ncl::Cpar** params, int* next);
/** The words computeDsp writes (17 to 28), computed into state, and the detector mode in state float 9 (26 with PEAK,
    else 12); the BRISA CHANNEL compressor shares them. */
void computeWords(bool on, ncl::Cpar** params, float* state);
void computeDsp(const DynSlot& slot, bool on, ncl::Cpar** params, uint16_t codes, float* state);
} // namespace brisa9000

namespace tavi2250
{
extern const char* const presets[];
void defineParams(ncl::Cpar** params, int* next);
void computeDsp(const DynSlot& slot, bool on, ncl::Cpar** params, uint16_t codes, float* state);
} // namespace tavi2250

constexpr DynModelCallbacks brisa9000Callbacks{brisa9000::defineParams,
                                               loadImageOfRow<dynRowBrisa9000>,
                                               brisa9000::computeDsp,
                                               applyPresetOfRow<dynRowBrisa9000>,
                                               flatCurveOne,
                                               meterStateGainBelow0944,
                                               meterStateNone,
                                               gainReductionScale20};
constexpr DynModelCallbacks tavi2250Callbacks{
    tavi2250::defineParams, loadImageOfRow<dynRowTavi2250>, tavi2250::computeDsp, applyPresetOfRow<dynRowTavi2250>,
    flatCurveOne,           meterStateGainBelow0944,        meterStateNone,       gainReductionScale20};
} // namespace ae::dynmodels
