// The three-band compressor 3CMP: two first-order splits and one compressor per band under a shared knee.
#pragma once

#include "models/dynamics/DynFormulas.h"
#include "models/dynamics/DynImages.h"

namespace ae::dynmodels
{
namespace threeBand
{
extern const char* const presets[];
void defineParams(ncl::Cpar** params, int* next);
void computeDsp(const DynSlot& slot, bool on, ncl::Cpar** params, uint16_t codes, float* state);
} // namespace threeBand

constexpr DynModelCallbacks threeBandCallbacks{threeBand::defineParams, loadImageOfRow<dynRowThreeBand>,
                                               threeBand::computeDsp,   applyPresetOfRow<dynRowThreeBand>,
                                               flatCurveZero,           meterStateNone,
                                               meterStateNone,          gainReductionScaleTwoBands};
} // namespace ae::dynmodels
