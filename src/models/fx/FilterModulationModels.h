// The models driven by an oscillator, an envelope follower or both: PHASER, TREMOLO/PANNER, MOOD FILTER and
// ROTARY SPEAKER. They run on every unit and load program and coefficient words only.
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

namespace filterModulationModels
{
namespace phaser
{
void defineParams(ncl::Cpar** params, int* next);
void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t* pairShadow);
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow);
void applyPreset(ncl::Cpar** params, ae::Cfxunit* unit);
} // namespace phaser

namespace panner
{
void defineParams(ncl::Cpar** params, int* next);
void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t* pairShadow);
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow);
void applyPreset(ncl::Cpar** params, ae::Cfxunit* unit);
} // namespace panner

namespace mood
{
void defineParams(ncl::Cpar** params, int* next);
void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t* pairShadow);
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow);
void applyPreset(ncl::Cpar** params, ae::Cfxunit* unit);
} // namespace mood

namespace rotary
{
void defineParams(ncl::Cpar** params, int* next);
void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t* pairShadow);
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow);
void applyPreset(ncl::Cpar** params, ae::Cfxunit* unit);
} // namespace rotary

constexpr FxModelCallbacks phaserModel{phaser::defineParams, phaser::dspInit, phaser::dspUpdate, phaser::applyPreset};
constexpr FxModelCallbacks pannerModel{panner::defineParams, panner::dspInit, panner::dspUpdate, panner::applyPreset};
constexpr FxModelCallbacks moodModel{mood::defineParams, mood::dspInit, mood::dspUpdate, mood::applyPreset};
constexpr FxModelCallbacks rotaryModel{rotary::defineParams, rotary::dspInit, rotary::dspUpdate, rotary::applyPreset};
} // namespace filterModulationModels
