// The reverbs built on their own DSP programs: DELAY/REVERB (a delay feeding a small reverb), SHIMMER REVERB and
// SPRING REVERB.
#pragma once

#include "models/fx/FxParamSpec.h"
#include "models/fx/ModulationModels.h"

#include <cstdint>

namespace ncl
{
// Ties each reverb's parameter definition to a DSP init and a DSP update, as constexpr callback
// sets that can be picked by name. The init gets the unit and the three shadow arrays but no
// parameters, so words that depend on a parameter have to come from the update, which gets the
// same arrays plus the parameter pointers and the codes.
class Cpar;
}

namespace ae
{
class Cfxunit;
}

namespace ae::fxmodels
{
namespace combinedReverbModels
{
namespace delayReverb
{
extern const fxParams::ModelDefinition definition;
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow);
} // namespace delayReverb

namespace shimmer
{
extern const fxParams::ModelDefinition definition;
void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t* pairShadow);
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow);
} // namespace shimmer

namespace spring
{
extern const fxParams::ModelDefinition definition;
void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t* pairShadow);
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow);
} // namespace spring

// Takes program32Init from ModulationModels as its init, so a change to that init also reaches
// this model, and delayReverb::dspUpdate has to fit the words it leaves.
constexpr FxModelCallbacks delayReverbModel =
    fxParams::modelCallbacks<delayReverb::definition>(modulationModels::program32Init, delayReverb::dspUpdate);
constexpr FxModelCallbacks shimmerModel =
    fxParams::modelCallbacks<shimmer::definition>(shimmer::dspInit, shimmer::dspUpdate);
constexpr FxModelCallbacks springModel =
    fxParams::modelCallbacks<spring::definition>(spring::dspInit, spring::dspUpdate);
} // namespace combinedReverbModels
} // namespace ae::fxmodels
