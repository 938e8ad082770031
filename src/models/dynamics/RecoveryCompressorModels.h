// The compressor and limiter models that switch whole groups of words by recovery selectors: OCL33 and O88C.
#pragma once

#include "models/dynamics/DynFormulas.h"
#include "models/dynamics/DynImages.h"

namespace ae::dynmodels
{
namespace ocl33
{
inline constexpr const char* limiterRecoveryNames[] = {"50", "100", "200", "800", "A1", "A2"};
inline constexpr const char* compressorRecoveryNames[] = {"100", "400", "800", "1500", "A1", "A2"};
inline constexpr float ratios[] = {1.5f, 2.0f, 3.0f, 4.0f, 6.0f};
inline constexpr const char* ratioLabels[] = {"1.5:1", "2:1", "3:1", "4:1", "6:1"};

extern const char* const presets[];
void defineParams(ncl::Cpar** params, int* next);
/**
    The words computeDsp writes (5, 6 and 23 to 42), computed into state from the ten controls in their order
    ("lon" to "cgain"); tableBase is the address of the first ratio table. The OVETA CHANNEL's limiter and compressor
    share them.
*/
void computeWords(bool on, ncl::Cpar** params, uint32_t tableBase, float* state);
void computeDsp(const DynSlot& slot, bool on, ncl::Cpar** params, uint16_t codes, float* state);
} // namespace ocl33

namespace o88c
{
extern const char* const presets[];
void defineParams(ncl::Cpar** params, int* next);
void computeDsp(const DynSlot& slot, bool on, ncl::Cpar** params, uint16_t codes, float* state);
} // namespace o88c

constexpr DynModelCallbacks ocl33Callbacks{
    ocl33::defineParams, loadImageOfRow<dynRowOcl33>, ocl33::computeDsp, applyPresetOfRow<dynRowOcl33>,
    flatCurveOne,        meterStateGainBelow0944,     meterStateNone,    gainReductionScale20};
constexpr DynModelCallbacks o88cCallbacks{
    o88c::defineParams, loadImageOfRow<dynRowO88Comp>, o88c::computeDsp, applyPresetOfRow<dynRowO88Comp>,
    flatCurveZero,      meterStateGainBelow0944,       meterStateNone,   gainReductionScale20};
} // namespace ae::dynmodels
