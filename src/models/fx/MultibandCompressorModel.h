// COMBINATOR: five compressor bands between four crossovers placed by the bands' relative widths. It runs on every
// unit and loads program and coefficient words only.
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
namespace multibandCompressorModel
{
constexpr int bandCount = 5;
constexpr int crossoverCount = bandCount - 1;

/** The factor by which a band's WIDTH (-50 to 50) widens it: 1 at 0, 3 at 50, 1/3 at -50. */
double widthFactor(float width);

/** The crossover frequencies in Hz that split 20 Hz to 20 kHz in proportion to the bands' width factors. */
void crossoverFrequencies(const float (&widths)[bandCount], double (&frequencies)[crossoverCount]);

extern const fxParams::ModelDefinition definition;
void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t* pairShadow);
/** Recomputes every word on each call; a SLOPE change (code 0x10) also clears program word 124. */
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow);

constexpr FxModelCallbacks combinatorModel = fxParams::modelCallbacks<definition>(dspInit, dspUpdate);
} // namespace multibandCompressorModel
} // namespace ae::fxmodels
