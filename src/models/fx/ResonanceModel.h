// The RESOBOX row of the effects model table: the body resonance of an acoustic instrument, one BODY control that
// blends in a level, a low shelf, a high shelf and a cut in the mids.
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
namespace resonanceModel
{
extern const fxParams::ModelDefinition definition;
void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t* pairShadow);
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow);

constexpr FxModelCallbacks model = fxParams::modelCallbacks<definition>(dspInit, dspUpdate);
} // namespace resonanceModel
} // namespace ae::fxmodels
