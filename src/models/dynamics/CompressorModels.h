// The console's own compressor and expander, sharing one soft-knee detector design, and the K160 compressor.
#pragma once

#include "models/dynamics/DynFormulas.h"

namespace ae
{
namespace comp
{
/** The default preset, run on the node after a model change while not connected and at every reset. */
extern const char* const presetText;
void defineParams(ncl::Cpar** params, int* next);
void resetDsp(const DynSlot& slot, float* state);
void computeDsp(const DynSlot& slot, bool on, ncl::Cpar** params, uint16_t codes, float* state);
void applyPreset(Cdynamics* node);
float transferCurve(float inputDb, ncl::Cpar** params);
int meterStateA(float a, float b);
float gainReductionScale(float a, float b);
} // namespace comp

namespace expander
{
/** The default preset, run on the node after a model change while not connected and at every reset. */
extern const char* const presetText;
void defineParams(ncl::Cpar** params, int* next);
void computeDsp(const DynSlot& slot, bool on, ncl::Cpar** params, uint16_t codes, float* state);
void applyPreset(Cdynamics* node);
float transferCurve(float inputDb, ncl::Cpar** params);
} // namespace expander

namespace k160
{
/** The default preset, run on the node after a model change while not connected and at every reset. */
extern const char* const presetText;
void defineParams(ncl::Cpar** params, int* next);
void resetDsp(const DynSlot& slot, float* state);
void computeDsp(const DynSlot& slot, bool on, ncl::Cpar** params, uint16_t codes, float* state);
void applyPreset(Cdynamics* node);
float transferCurve(float inputDb, ncl::Cpar** params);
int meterStateA(float a, float b);
int meterStateB(float a, float b);
float gainReductionScale(float a, float b);
} // namespace k160

constexpr DynModelCallbacks compCallbacks{comp::defineParams, comp::resetDsp,          comp::computeDsp,
                                          comp::applyPreset,  comp::transferCurve,     comp::meterStateA,
                                          meterStateNone,     comp::gainReductionScale};
constexpr DynModelCallbacks expanderCallbacks{expander::defineParams, comp::resetDsp,          expander::computeDsp,
                                              expander::applyPreset,  expander::transferCurve, comp::meterStateA,
                                              meterStateNone,         comp::gainReductionScale};
constexpr DynModelCallbacks k160Callbacks{k160::defineParams, k160::resetDsp,          k160::computeDsp,
                                          k160::applyPreset,  k160::transferCurve,     k160::meterStateA,
                                          k160::meterStateB,  k160::gainReductionScale};
} // namespace ae
