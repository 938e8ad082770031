// The channel-strip rows of the effects model table: OVETA CHANNEL, BRISA CHANNEL, VINTAGE CHANNEL and BUS CHANNEL.
// Each is a first stage (gate, expander, compressor or drive), an equaliser section shared with the equaliser models
// and a last stage (compressor, limiter or leveller), computed by the maths of the channel dynamics they emulate.
// A strip keeps its program memory in the unit's program shadow and rewrites only the stages whose change codes
// arrive: 16 the first stage, 1 the equaliser, 32 the last stage.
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
namespace channelStripModels
{
namespace oveta
{
extern const fxParams::ModelDefinition definition;
void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t* pairShadow);
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow);
} // namespace oveta

namespace brisa
{
extern const fxParams::ModelDefinition definition;
void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t* pairShadow);
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow);
} // namespace brisa

namespace vintage
{
extern const fxParams::ModelDefinition definition;
void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t* pairShadow);
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow);
} // namespace vintage

namespace bus
{
extern const fxParams::ModelDefinition definition;
void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t* pairShadow);
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow);
} // namespace bus

constexpr FxModelCallbacks ovetaModel = fxParams::modelCallbacks<oveta::definition>(oveta::dspInit, oveta::dspUpdate);
constexpr FxModelCallbacks brisaModel = fxParams::modelCallbacks<brisa::definition>(brisa::dspInit, brisa::dspUpdate);
constexpr FxModelCallbacks vintageModel =
    fxParams::modelCallbacks<vintage::definition>(vintage::dspInit, vintage::dspUpdate);
constexpr FxModelCallbacks busModel = fxParams::modelCallbacks<bus::definition>(bus::dspInit, bus::dspUpdate);
} // namespace channelStripModels
} // namespace ae::fxmodels
