// The compressors behind macro controls: ORDO (a transient shaper and a one-knob compressor) and ONEC (one knob).
#pragma once

#include "models/dynamics/DynFormulas.h"
#include "models/dynamics/DynImages.h"

namespace ae::dynmodels
{
namespace ordo
{
extern const char* const presets[];
void defineParams(ncl::Cpar** params, int* next);
void computeDsp(const DynSlot& slot, bool on, ncl::Cpar** params, uint16_t codes, float* state);
} // namespace ordo

namespace oneKnob
{
extern const char* const presets[];
void defineParams(ncl::Cpar** params, int* next);
void computeDsp(const DynSlot& slot, bool on, ncl::Cpar** params, uint16_t codes, float* state);
/** The meter value g comes in natural-log units. */
int meterStateA(float a, float g);
float gainReductionScale(float a, float g);
} // namespace oneKnob

constexpr DynModelCallbacks ordoCallbacks{
    ordo::defineParams, loadImageOfRow<dynRowOrdo>, ordo::computeDsp, applyPresetOfRow<dynRowOrdo>,
    flatCurveZero,      meterStateGainBelow0944,    meterStateNone,   gainReductionScale20};
constexpr DynModelCallbacks oneKnobCallbacks{
    oneKnob::defineParams, loadImageOfRow<dynRowOneKnob>, oneKnob::computeDsp, applyPresetOfRow<dynRowOneKnob>,
    flatCurveZero,         oneKnob::meterStateA,          meterStateNone,      oneKnob::gainReductionScale};
} // namespace ae::dynmodels
