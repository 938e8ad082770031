// The external effects loop "EXT": the unit sends its input out and takes it back from an input source of the
// console, with a channel mode, a latency and a trim.
#pragma once

#include "models/fx/FxModelCallbacks.h"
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
namespace externalLoop
{
constexpr int groupCount = 12;

/** The source-table number of input ein (1 based) of source group, or 0 when the group has no such input. */
int sourceNumber(int group, int ein);

extern const fxParams::ModelDefinition definition;
void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t* pairShadow);
/** Copies the return source into "$esrc" and the mode into "$emode", and writes latency and output gain. */
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow);
constexpr FxModelCallbacks model = fxParams::modelCallbacks<definition>(dspInit, dspUpdate);
} // namespace externalLoop
} // namespace ae::fxmodels
