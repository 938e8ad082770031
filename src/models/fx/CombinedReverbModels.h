// The reverbs built on their own DSP programs: DELAY/REVERB (a delay feeding a small reverb), SHIMMER REVERB and
// SPRING REVERB.
#pragma once

#include "models/fx/FxModelCallbacks.h"
#include "models/fx/ModulationModels.h"

#include <cstdint>

namespace ncl
{
class Cpar;
}

namespace ae
{
class Cfxunit;
}

namespace combinedReverbModels
{
namespace delayReverb
{
void defineParams(ncl::Cpar** params, int* next);
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow);
void applyPreset(ncl::Cpar** params, ae::Cfxunit* unit);
} // namespace delayReverb

namespace shimmer
{
void defineParams(ncl::Cpar** params, int* next);
void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t* pairShadow);
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow);
void applyPreset(ncl::Cpar** params, ae::Cfxunit* unit);
} // namespace shimmer

namespace spring
{
void defineParams(ncl::Cpar** params, int* next);
void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t* pairShadow);
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow);
void applyPreset(ncl::Cpar** params, ae::Cfxunit* unit);
} // namespace spring

constexpr FxModelCallbacks delayReverbModel{delayReverb::defineParams, modulationModels::program32Init,
                                            delayReverb::dspUpdate, delayReverb::applyPreset};
constexpr FxModelCallbacks shimmerModel{shimmer::defineParams, shimmer::dspInit, shimmer::dspUpdate,
                                        shimmer::applyPreset};
constexpr FxModelCallbacks springModel{spring::defineParams, spring::dspInit, spring::dspUpdate, spring::applyPreset};
} // namespace combinedReverbModels
