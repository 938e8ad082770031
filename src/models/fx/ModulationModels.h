// The models that modulate short delay lines: DIMENSION CRS, STEREO CHORUS and STEREO FLANGER, the program-32 init
// that the chorus, the flanger and DELAY/REVERB share, and the program-40 init that DIMENSION CRS shares with the
// tape, tin-pot and bucket-brigade delays.
#pragma once

#include "models/fx/FxParamSpec.h"

#include <cstdint>

namespace ncl
{
class Cpar;
}

namespace ae
{
class Cfxunit;
}

namespace ae::fxmodels
{
namespace modulationModels
{
/** Loads the program-32 images and delay map into the shadows and writes them all. */
void program32Init(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t* pairShadow);
/** Loads the program-40 images and delay map into the shadows and writes them all. */
void program40Init(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t* pairShadow);

namespace dimension
{
extern const fxParams::ModelDefinition definition;
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow);
} // namespace dimension

namespace chorus
{
extern const fxParams::ModelDefinition definition;
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow);
} // namespace chorus

namespace flanger
{
extern const fxParams::ModelDefinition definition;
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow);
} // namespace flanger

constexpr FxModelCallbacks dimensionModel =
    fxParams::modelCallbacks<dimension::definition>(program40Init, dimension::dspUpdate);
constexpr FxModelCallbacks chorusModel = fxParams::modelCallbacks<chorus::definition>(program32Init, chorus::dspUpdate);
constexpr FxModelCallbacks flangerModel =
    fxParams::modelCallbacks<flanger::definition>(program32Init, flanger::dspUpdate);
} // namespace modulationModels
} // namespace ae::fxmodels
