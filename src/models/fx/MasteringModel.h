// The MASTERING row of the effects model table: a tape stage, the six-path equaliser of VANTA EQ4, the stereo
// enhancer of ULTRA ENHANCER and the PRECISION LIMITER in one unit. It keeps its coefficient memory and its program
// memory in the unit's shadows and rewrites only the stages whose change codes arrive: 16 the tape, 32 the
// equaliser, 64 the enhancer, 128 the limiter.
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
namespace masteringModel
{
extern const fxParams::ModelDefinition definition;
void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t* pairShadow);
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow);

constexpr FxModelCallbacks model = fxParams::modelCallbacks<definition>(dspInit, dspUpdate);
} // namespace masteringModel
} // namespace ae::fxmodels
