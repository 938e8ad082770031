// The models that change or add pitch: STEREO PITCH, DUAL PITCH, DOUBLE VOCAL, PITCH FIX and SUB OCTAVER.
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
void defineParams(ncl::Cpar** params, int* next);
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow);
void applyPreset(ncl::Cpar** params, ae::Cfxunit* unit);
} // namespace stereoPitch

namespace dualPitch
{
void defineParams(ncl::Cpar** params, int* next);
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow);
void applyPreset(ncl::Cpar** params, ae::Cfxunit* unit);
} // namespace dualPitch

namespace doubleVocal
{
void defineParams(ncl::Cpar** params, int* next);
void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t* pairShadow);
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow);
void applyPreset(ncl::Cpar** params, ae::Cfxunit* unit);
} // namespace doubleVocal

namespace pitchFix
{
void defineParams(ncl::Cpar** params, int* next);
/** Writes program words only. */
void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t* pairShadow);
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow);
/** The text sets SPEED, AMOUNT and A4 PITCH; the twelve note switches are then put back in the scale. */
void applyPreset(ncl::Cpar** params, ae::Cfxunit* unit);
} // namespace pitchFix

namespace subOctaver
{
void defineParams(ncl::Cpar** params, int* next);
void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t* pairShadow);
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow);
void applyPreset(ncl::Cpar** params, ae::Cfxunit* unit);
} // namespace subOctaver

constexpr FxModelCallbacks stereoPitchModel{stereoPitch::defineParams, pitchInit, stereoPitch::dspUpdate,
                                            stereoPitch::applyPreset};
constexpr FxModelCallbacks dualPitchModel{dualPitch::defineParams, pitchInit, dualPitch::dspUpdate,
                                          dualPitch::applyPreset};
constexpr FxModelCallbacks doubleVocalModel{doubleVocal::defineParams, doubleVocal::dspInit, doubleVocal::dspUpdate,
                                            doubleVocal::applyPreset};
constexpr FxModelCallbacks pitchFixModel{pitchFix::defineParams, pitchFix::dspInit, pitchFix::dspUpdate,
                                         pitchFix::applyPreset};
constexpr FxModelCallbacks subOctaverModel{subOctaver::defineParams, subOctaver::dspInit, subOctaver::dspUpdate,
                                           subOctaver::applyPreset};
} // namespace pitchModels
