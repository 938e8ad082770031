// The de-esser and the dynamic equalisers of the dynamics catalogue: DS902, DEQ and DEQ2. Each writes filter
// sections of its own into the slot's crossover area.
#pragma once

#include "models/dynamics/DynFormulas.h"

namespace ae::dynmodels
{
namespace ds902
{
extern const char* const presets[];
void defineParams(ncl::Cpar** params, int* next);
void resetDsp(const DynSlot& slot, float* state);
void computeDsp(const DynSlot& slot, bool on, ncl::Cpar** params, uint16_t codes, float* state);
} // namespace ds902

namespace deq
{
extern const char* const presets[];
void defineParams(ncl::Cpar** params, int* next);
void resetDsp(const DynSlot& slot, float* state);
void computeDsp(const DynSlot& slot, bool on, ncl::Cpar** params, uint16_t codes, float* state);
float gainReductionScale(float a, float b);
} // namespace deq

namespace deq2
{
extern const char* const presets[];
void defineParams(ncl::Cpar** params, int* next);
void resetDsp(const DynSlot& slot, float* state);
void computeDsp(const DynSlot& slot, bool on, ncl::Cpar** params, uint16_t codes, float* state);
} // namespace deq2

constexpr DynModelCallbacks ds902Callbacks{
    ds902::defineParams, ds902::resetDsp, ds902::computeDsp, applyPresetOfRow<dynRowDs902>,
    flatCurveZero,       meterStateNone,  meterStateNone,    gainReductionScale20};
constexpr DynModelCallbacks deqCallbacks{
    deq::defineParams, deq::resetDsp,  deq::computeDsp, applyPresetOfRow<dynRowDynamicEq>,
    flatCurveZero,     meterStateNone, meterStateNone,  deq::gainReductionScale};
constexpr DynModelCallbacks deq2Callbacks{
    deq2::defineParams, deq2::resetDsp, deq2::computeDsp, applyPresetOfRow<dynRowDualDynamicEq>,
    flatCurveZero,      meterStateNone, meterStateNone,   gainReductionScaleTwoBands};
} // namespace ae::dynmodels
