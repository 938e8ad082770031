// The insert effects that work on the level of their input: PRECISION LIMITER, 2-BAND DEESSER and TRIPLE DEQ. They
// run on every unit and load program and coefficient words only.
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

namespace dynamicsInsertModels
{
namespace limiter
{
extern const fxParams::ModelDefinition definition;
void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t* pairShadow);
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow);

/** Where the limiter's words lie: word 0 of both shadows for the PRECISION LIMITER, further on in the mastering
    chain, which runs the same limiter as its last stage. */
struct WordPlacement
{
    int coefficient;
    int program;
};

/** The limiter's words from its seven controls ("gin" to "rel") in their order, into the shadows only. */
void computeWords(fxModelWords::Shadows& s, ncl::Cpar** params, WordPlacement at);
/** Sends the limiter's ranges: coefficient words 0 to 9, program words 26 to 29, 38 to 45 and 76 to 79 from at. */
void sendWords(fxModelWords::Shadows& s, WordPlacement at);
} // namespace limiter

namespace deesser
{
extern const fxParams::ModelDefinition definition;
void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t* pairShadow);
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow);
} // namespace deesser

namespace tripleDeq
{
extern const fxParams::ModelDefinition definition;
void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t* pairShadow);
/** Recomputes and sends only the bands whose change code (0x10, 0x20, 0x40 for bands 1 to 3) is among codes. */
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow);
} // namespace tripleDeq

constexpr FxModelCallbacks limiterModel =
    fxParams::modelCallbacks<limiter::definition>(limiter::dspInit, limiter::dspUpdate);
constexpr FxModelCallbacks deesserModel =
    fxParams::modelCallbacks<deesser::definition>(deesser::dspInit, deesser::dspUpdate);
constexpr FxModelCallbacks tripleDeqModel =
    fxParams::modelCallbacks<tripleDeq::definition>(tripleDeq::dspInit, tripleDeq::dspUpdate);
} // namespace dynamicsInsertModels
} // namespace ae::fxmodels
