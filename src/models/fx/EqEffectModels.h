// The equaliser rows of the effects model table: GEQ, TAVI, BRISA, O88, O84, G110, NORVO and VANTA4. Each row's
// callbacks re-type the unit's parameters, compute the whole coefficient block on every update and write it to the
// unit's DSP slot; none needs a DSP initialisation.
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

namespace ae::fxmodels
{
// Callbacks of each model in the order of an effects model row.
namespace graphicEqEffect
{
void defineParams(ncl::Cpar** params, int* next);
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow);
void applyPreset(ncl::Cpar** params, ae::Cfxunit* unit);
constexpr FxModelCallbacks model = {defineParams, nullptr, dspUpdate, applyPreset};
} // namespace graphicEqEffect

namespace taviEffect
{
void defineParams(ncl::Cpar** params, int* next);
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow);
void applyPreset(ncl::Cpar** params, ae::Cfxunit* unit);
constexpr FxModelCallbacks model = {defineParams, nullptr, dspUpdate, applyPreset};
} // namespace taviEffect

namespace brisaEffect
{
void defineParams(ncl::Cpar** params, int* next);
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow);
void applyPreset(ncl::Cpar** params, ae::Cfxunit* unit);
constexpr FxModelCallbacks model = {defineParams, nullptr, dspUpdate, applyPreset};
} // namespace brisaEffect

namespace o88Effect
{
void defineParams(ncl::Cpar** params, int* next);
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow);
void applyPreset(ncl::Cpar** params, ae::Cfxunit* unit);
constexpr FxModelCallbacks model = {defineParams, nullptr, dspUpdate, applyPreset};
} // namespace o88Effect

namespace o84Effect
{
void defineParams(ncl::Cpar** params, int* next);
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow);
void applyPreset(ncl::Cpar** params, ae::Cfxunit* unit);
constexpr FxModelCallbacks model = {defineParams, nullptr, dspUpdate, applyPreset};
} // namespace o84Effect

namespace g110Effect
{
void defineParams(ncl::Cpar** params, int* next);
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow);
void applyPreset(ncl::Cpar** params, ae::Cfxunit* unit);
constexpr FxModelCallbacks model = {defineParams, nullptr, dspUpdate, applyPreset};
} // namespace g110Effect

namespace norvoEffect
{
void defineParams(ncl::Cpar** params, int* next);
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow);
void applyPreset(ncl::Cpar** params, ae::Cfxunit* unit);
constexpr FxModelCallbacks model = {defineParams, nullptr, dspUpdate, applyPreset};
} // namespace norvoEffect

namespace vanta4Effect
{
void defineParams(ncl::Cpar** params, int* next);
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow);
void applyPreset(ncl::Cpar** params, ae::Cfxunit* unit);
constexpr FxModelCallbacks model = {defineParams, nullptr, dspUpdate, applyPreset};
} // namespace vanta4Effect

/** The coefficient words an equaliser effect writes: GEQ 155 (31 sections), VANTA4 30 (6 paths), the others 50. */
namespace eqEffects
{
constexpr int geqWords = 155;
constexpr int vanta4Words = 30;
constexpr int tenSectionWords = 50;
} // namespace eqEffects
} // namespace ae::fxmodels
