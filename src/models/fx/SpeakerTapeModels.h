// The insert effects that shape a signal with fixed filter networks: SPEAKER MANAGER (crossover halves, tilt, phase,
// distance delay, one dynamic-EQ band and a limiter for a loudspeaker feed) and TAPE MACHINE. They run on every
// unit and load program and coefficient words only.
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

namespace speakerTapeModels
{
namespace speaker
{
/** The 11 crossover types of HP TYPE and LP TYPE: short names, then long names, by crossover type number. */
extern const char* const crossoverTypeNames[22];

extern const fxParams::ModelDefinition definition;
void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t* pairShadow);
/** Recomputes only the groups whose codes arrived: 0x10 the filters and delay (0x80 a filter type), 0x20 the
    dynamic EQ, 0x10 or 0x40 the limiter. */
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow);
} // namespace speaker

namespace tape
{
extern const fxParams::ModelDefinition definition;
void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t* pairShadow);
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow);
} // namespace tape

constexpr FxModelCallbacks speakerModel =
    fxParams::modelCallbacks<speaker::definition>(speaker::dspInit, speaker::dspUpdate);
constexpr FxModelCallbacks tapeModel = fxParams::modelCallbacks<tape::definition>(tape::dspInit, tape::dspUpdate);
} // namespace speakerTapeModels
