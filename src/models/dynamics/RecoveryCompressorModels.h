// The compressor and limiter models that switch whole groups of words by recovery selectors: OCL33 and O88C.
#pragma once

#include "models/dynamics/DynFormulas.h"
#include "models/dynamics/DynImages.h"

namespace ae
{
namespace ocl33
{
extern const char* const presets[];
void defineParams(ncl::Cpar** params, int* next);
void computeDsp(const DynSlot& slot, bool on, ncl::Cpar** params, uint16_t codes, float* state);
} // namespace ocl33

namespace o88c
{
extern const char* const presets[];
void defineParams(ncl::Cpar** params, int* next);
void computeDsp(const DynSlot& slot, bool on, ncl::Cpar** params, uint16_t codes, float* state);
} // namespace o88c

constexpr DynModelCallbacks ocl33Callbacks{ocl33::defineParams, loadImageOfRow<18>,  ocl33::computeDsp,
                                           applyRowPreset,      flatCurveOne,        meterStateGainBelow0944,
                                           meterStateNone,      gainReductionScale20};
constexpr DynModelCallbacks o88cCallbacks{o88c::defineParams, loadImageOfRow<29>,  o88c::computeDsp,
                                          applyRowPreset,     flatCurveZero,       meterStateGainBelow0944,
                                          meterStateNone,     gainReductionScale20};
} // namespace ae
