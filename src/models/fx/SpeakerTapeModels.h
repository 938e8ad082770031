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

namespace ae::fxmodels
{
namespace fxModelWords
{
class Shadows;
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

/** Program words 0 to 13, the tape stage's control block, which the mastering program opens with too; into the
    shadow only. */
void loadProgramHeader(fxModelWords::Shadows& s);

/** A tape speed's place between 7.5 (0), 15 (0.5) and 30 ips (1), and the curves fitted over it. */
struct SpeedCurve
{
    float m;

    static SpeedCurve at(float speed);
    /** The curve through its values at 7.5, 10.6, 15, 21.2 and 30 ips. */
    float ml5(float y0, float y1, float y2, float y3, float y4) const;
    /** The curve through its values at 7.5, 15 and 30 ips. */
    float ml3(float y0, float y1, float y2) const;
};
} // namespace tape

constexpr FxModelCallbacks speakerModel =
    fxParams::modelCallbacks<speaker::definition>(speaker::dspInit, speaker::dspUpdate);
constexpr FxModelCallbacks tapeModel = fxParams::modelCallbacks<tape::definition>(tape::dspInit, tape::dspUpdate);
} // namespace speakerTapeModels
} // namespace ae::fxmodels
