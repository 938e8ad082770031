// The console's own compressor and expander, sharing one soft-knee detector design, and the K160 compressor.
#pragma once

#include "models/dynamics/DynFormulas.h"

namespace ae::dynmodels
{
namespace comp
{
/** The default preset texts, ended by a null. */
extern const char* const presets[];
void defineParams(ncl::Cpar** params, int* next);
void resetDsp(const DynSlot& slot, float* state);
void computeDsp(const DynSlot& slot, bool on, ncl::Cpar** params, uint16_t codes, float* state);
float transferCurve(float inputDb, ncl::Cpar** params);
} // namespace comp

namespace expander
{
/** The default preset texts, ended by a null. */
extern const char* const presets[];
void defineParams(ncl::Cpar** params, int* next);
void computeDsp(const DynSlot& slot, bool on, ncl::Cpar** params, uint16_t codes, float* state);
float transferCurve(float inputDb, ncl::Cpar** params);
} // namespace expander

namespace k160
{
/** The default preset texts, ended by a null. */
extern const char* const presets[];
void defineParams(ncl::Cpar** params, int* next);
void resetDsp(const DynSlot& slot, float* state);
void computeDsp(const DynSlot& slot, bool on, ncl::Cpar** params, uint16_t codes, float* state);
int meterStateA(float a, float b);
int meterStateB(float a, float b);
float gainReductionScale(float a, float b);
} // namespace k160

constexpr DynModelCallbacks compCallbacks{
    comp::defineParams,  comp::resetDsp,          comp::computeDsp, applyPresetOfRow<dynRowCompressor>,
    comp::transferCurve, meterStateGainBelow0944, meterStateNone,   gainReductionScale20};
constexpr DynModelCallbacks expanderCallbacks{
    expander::defineParams,  comp::resetDsp,          expander::computeDsp, applyPresetOfRow<dynRowExpander>,
    expander::transferCurve, meterStateGainBelow0944, meterStateNone,       gainReductionScale20};
constexpr DynModelCallbacks k160Callbacks{
    k160::defineParams, k160::resetDsp,    k160::computeDsp,  applyPresetOfRow<dynRowK160>,
    flatCurveOne,       k160::meterStateA, k160::meterStateB, k160::gainReductionScale};
} // namespace ae::dynmodels
