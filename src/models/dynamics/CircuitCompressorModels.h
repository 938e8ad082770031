// The compressors whose time constants come from a model of their detector circuit: 9000C and 2250.
#pragma once

#include "models/dynamics/DynFormulas.h"
#include "models/dynamics/DynImages.h"

namespace ae
{
namespace brisa9000
{
extern const char* const presets[];
void defineParams(ncl::Cpar** params, int* next);
void computeDsp(const DynSlot& slot, bool on, ncl::Cpar** params, uint16_t codes, float* state);
} // namespace brisa9000

namespace tavi2250
{
extern const char* const presets[];
void defineParams(ncl::Cpar** params, int* next);
void computeDsp(const DynSlot& slot, bool on, ncl::Cpar** params, uint16_t codes, float* state);
} // namespace tavi2250

constexpr DynModelCallbacks brisa9000Callbacks{brisa9000::defineParams, loadImageOfRow<19>,  brisa9000::computeDsp,
                                               applyRowPreset,          flatCurveOne,        meterStateGainBelow0944,
                                               meterStateNone,          gainReductionScale20};
constexpr DynModelCallbacks tavi2250Callbacks{tavi2250::defineParams, loadImageOfRow<27>,  tavi2250::computeDsp,
                                              applyRowPreset,         flatCurveOne,        meterStateGainBelow0944,
                                              meterStateNone,         gainReductionScale20};
} // namespace ae
