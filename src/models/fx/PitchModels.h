// The models that change or add pitch: STEREO PITCH, DUAL PITCH, DOUBLE VOCAL, PITCH FIX and SUB OCTAVER.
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
namespace pitchModels
{
/** The program words of a pitch shift by semitones and cents: the shift (negative when the pitch goes up) and the
    window. */
struct ShiftWords
{
    int32_t shift;
    float window;
};
ShiftWords shiftWords(int semitones, int cents);

/** STEREO PITCH and DUAL PITCH share their program and its init. */
void pitchInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t* pairShadow);

namespace stereoPitch
{
extern const fxParams::ModelDefinition definition;
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow);
} // namespace stereoPitch

namespace dualPitch
{
extern const fxParams::ModelDefinition definition;
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow);
} // namespace dualPitch

namespace doubleVocal
{
extern const fxParams::ModelDefinition definition;
void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t* pairShadow);
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow);
} // namespace doubleVocal

namespace pitchFix
{
extern const fxParams::ModelDefinition definition;
/** Writes program words only. */
void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t* pairShadow);
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow);
/** The text sets SPEED, AMOUNT and A4 PITCH; the twelve note switches are then put back in the scale. */
void applyPreset(ncl::Cpar** params, ae::Cfxunit* unit);
} // namespace pitchFix

namespace subOctaver
{
extern const fxParams::ModelDefinition definition;
void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t* pairShadow);
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow);
} // namespace subOctaver

constexpr FxModelCallbacks stereoPitchModel =
    fxParams::modelCallbacks<stereoPitch::definition>(pitchInit, stereoPitch::dspUpdate);
constexpr FxModelCallbacks dualPitchModel =
    fxParams::modelCallbacks<dualPitch::definition>(pitchInit, dualPitch::dspUpdate);
constexpr FxModelCallbacks doubleVocalModel =
    fxParams::modelCallbacks<doubleVocal::definition>(doubleVocal::dspInit, doubleVocal::dspUpdate);
constexpr FxModelCallbacks pitchFixModel{fxParams::defineFrom<pitchFix::definition>, pitchFix::dspInit,
                                         pitchFix::dspUpdate, pitchFix::applyPreset};
constexpr FxModelCallbacks subOctaverModel =
    fxParams::modelCallbacks<subOctaver::definition>(subOctaver::dspInit, subOctaver::dspUpdate);
} // namespace pitchModels
} // namespace ae::fxmodels
