// The models driven by an oscillator, an envelope follower or both: PHASER, TREMOLO/PANNER, MOOD FILTER and
// ROTARY SPEAKER. They run on every unit and load program and coefficient words only.
#pragma once

#include "models/fx/FxParamSpec.h"

#include <cstdint>

namespace ncl
{
// Cpar and Cfxunit appear below only behind pointers and references, so declarations are enough
// and a file that includes this header does not pull in their full definitions.
class Cpar;
}

namespace ae
{
class Cfxunit;
}

namespace ae::fxmodels
{
namespace filterModulationModels
{
namespace phaser
{
// The contents are not visible here, so they can't be read in a constant expression. Passing the
// object itself as a template argument below works because it has external linkage.
extern const fxParams::ModelDefinition definition;
// The phaser's row runs program 11, so it stands in both model tables and pairShadow is null when
// a unit from 9 to 16 loads it.
void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t* pairShadow);
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow);
} // namespace phaser

namespace panner
{
extern const fxParams::ModelDefinition definition;
void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t* pairShadow);
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow);
} // namespace panner

namespace mood
{
extern const fxParams::ModelDefinition definition;
// Program 6 puts this model in the reduced table too, so pairShadow may be null.
void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t* pairShadow);
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow);
} // namespace mood

namespace rotary
{
extern const fxParams::ModelDefinition definition;
void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t* pairShadow);
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow);
} // namespace rotary

// This has to stay constexpr because the constexpr table fullRows copies the four callback
// pointers out of it through fxModelRow.
constexpr FxModelCallbacks phaserModel =
    fxParams::modelCallbacks<phaser::definition>(phaser::dspInit, phaser::dspUpdate);
constexpr FxModelCallbacks pannerModel =
    fxParams::modelCallbacks<panner::definition>(panner::dspInit, panner::dspUpdate);
constexpr FxModelCallbacks moodModel = fxParams::modelCallbacks<mood::definition>(mood::dspInit, mood::dspUpdate);
constexpr FxModelCallbacks rotaryModel =
    fxParams::modelCallbacks<rotary::definition>(rotary::dspInit, rotary::dspUpdate);
} // namespace filterModulationModels
} // namespace ae::fxmodels
