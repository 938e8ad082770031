// The models that modulate short delay lines: DIMENSION CRS, STEREO CHORUS and STEREO FLANGER, and the program-32
// init that the chorus, the flanger and DELAY/REVERB share.
#pragma once

#include "models/fx/FxModelCallbacks.h"

#include <cstdint>

namespace ncl
{
class Cpar;
}

namespace ae
{
class Cfxunit;
}

namespace modulationModels
{
/** Loads the program-32 images and delay map into the shadows and writes them all. */
void program32Init(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t* pairShadow);

namespace dimension
{
void defineParams(ncl::Cpar** params, int* next);
void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t* pairShadow);
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow);
void applyPreset(ncl::Cpar** params, ae::Cfxunit* unit);
} // namespace dimension

namespace chorus
{
void defineParams(ncl::Cpar** params, int* next);
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow);
void applyPreset(ncl::Cpar** params, ae::Cfxunit* unit);
} // namespace chorus

namespace flanger
{
void defineParams(ncl::Cpar** params, int* next);
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow);
void applyPreset(ncl::Cpar** params, ae::Cfxunit* unit);
} // namespace flanger

constexpr FxModelCallbacks dimensionModel{dimension::defineParams, dimension::dspInit, dimension::dspUpdate,
                                          dimension::applyPreset};
constexpr FxModelCallbacks chorusModel{chorus::defineParams, program32Init, chorus::dspUpdate, chorus::applyPreset};
constexpr FxModelCallbacks flangerModel{flanger::defineParams, program32Init, flanger::dspUpdate, flanger::applyPreset};
} // namespace modulationModels
