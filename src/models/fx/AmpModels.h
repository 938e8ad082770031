// The guitar amplifier rows of the effects model table: RACK AMP, HARROW AMP, CIRRA AMP, TAMBER CLEAN AMP and CORVIN
// AMP. Each loads its program and coefficient images at its DSP init; every update recomputes all the words it owns
// from the knobs (preamp voicing, tone stack, presence, cabinet switch, output gain and, where present, the
// power-supply sag) and sends them.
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
namespace ampModels
{
namespace rack
{
extern const fxParams::ModelDefinition definition;
void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t* pairShadow);
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow);
} // namespace rack

namespace harrow
{
extern const fxParams::ModelDefinition definition;
void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t* pairShadow);
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow);
} // namespace harrow

namespace cirra
{
extern const fxParams::ModelDefinition definition;
void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t* pairShadow);
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow);
} // namespace cirra

namespace tamber
{
extern const fxParams::ModelDefinition definition;
void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t* pairShadow);
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow);
} // namespace tamber

namespace corvin
{
extern const fxParams::ModelDefinition definition;
void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t* pairShadow);
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow);
} // namespace corvin

constexpr FxModelCallbacks rackModel = fxParams::modelCallbacks<rack::definition>(rack::dspInit, rack::dspUpdate);
constexpr FxModelCallbacks harrowModel =
    fxParams::modelCallbacks<harrow::definition>(harrow::dspInit, harrow::dspUpdate);
constexpr FxModelCallbacks cirraModel = fxParams::modelCallbacks<cirra::definition>(cirra::dspInit, cirra::dspUpdate);
constexpr FxModelCallbacks tamberModel =
    fxParams::modelCallbacks<tamber::definition>(tamber::dspInit, tamber::dspUpdate);
constexpr FxModelCallbacks corvinModel =
    fxParams::modelCallbacks<corvin::definition>(corvin::dspInit, corvin::dspUpdate);
} // namespace ampModels
} // namespace ae::fxmodels
