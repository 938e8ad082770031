// The reverbs built on their own DSP programs: DELAY/REVERB (a delay feeding a small reverb), SHIMMER REVERB and
// SPRING REVERB.
#pragma once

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
} // namespace combinedReverbModels
