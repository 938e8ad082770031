// The compressors set by a threshold in dB and a ratio from a list: K560, H241C, MOSK3, VESPER and BBUS.
#pragma once

#include "models/dynamics/DynFormulas.h"
#include "models/dynamics/DynImages.h"

namespace ae::dynmodels
{
namespace k560
{
// Strings of key=value pairs using the parameter keys; nullptr ends the list.
extern const char* const presets[];
void defineParams(ncl::Cpar** params, int* next);
// state keeps the model's words between calls. Only some are recomputed, and their neighbours are
// sent from it too.
void computeDsp(const DynSlot& slot, bool on, ncl::Cpar** params, uint16_t codes, float* state);
// Reads only b, the linear gain.
int meterStateA(float a, float b);
// Reads only a and has three steps, split at 1 and 2.
int meterStateB(float a, float b);
float gainReductionScale(float a, float b);
} // namespace k560

namespace h241c
{
extern const char* const presets[];
void defineParams(ncl::Cpar** params, int* next);
void computeDsp(const DynSlot& slot, bool on, ncl::Cpar** params, uint16_t codes, float* state);
// Uses both values: either one under 0.944 sets it.
int meterStateA(float a, float b);
// Returns tenths of a dB up to 1270, not a small state number.
int meterStateB(float a, float b);
float gainReductionScale(float a, float b);
} // namespace h241c

namespace mosk3
{
extern const char* const presets[];
void defineParams(ncl::Cpar** params, int* next);
void computeDsp(const DynSlot& slot, bool on, ncl::Cpar** params, uint16_t codes, float* state);
} // namespace mosk3

namespace vesper
{
extern const char* const presets[];
void defineParams(ncl::Cpar** params, int* next);
void computeDsp(const DynSlot& slot, bool on, ncl::Cpar** params, uint16_t codes, float* state);
// Only the second meter state is the model's own; the callbacks below take the first from a shared
// function.
int meterStateB(float a, float b);
} // namespace vesper

namespace busComp
{
// computeWords uses the position in these lists as a table index, so a changed order or length
// must be matched in the circuit tables.
inline constexpr float ratios[] = {1.5f, 2.0f, 3.0f, 4.0f, 5.0f, 10.0f};
inline constexpr const char* ratioLabels[] = {"1.5:1", "2:1", "3:1", "4:1", "5:1", "10:1"};
inline constexpr float attacks[] = {0.1f, 0.3f, 1.0f, 3.0f, 10.0f, 30.0f};
inline constexpr const char* attackLabels[] = {"0.1", "0.3", "1", "3", "10", "30"};
// The last name, at position 5, switches on the second attack and release.
inline constexpr const char* releaseNames[] = {"0.1", "0.2", "0.4", "0.8", "1.6", "AUTO"};

extern const char* const presets[];
void defineParams(ncl::Cpar** params, int* next);
/** The words computeDsp writes (12 to 22), computed into state from the four controls ("thr" to "rel"); the BUS
    CHANNEL compressor shares them. */
void computeWords(bool on, ncl::Cpar** params, float* state);
void computeDsp(const DynSlot& slot, bool on, ncl::Cpar** params, uint16_t codes, float* state);
// b is 0 at rest and negative under reduction, not a linear gain.
int meterStateA(float a, float b);
float gainReductionScale(float a, float b);
} // namespace busComp

// The entries are positional. Image loader and preset function must name the same row, or a model
// would start from another model's words or presets.
constexpr DynModelCallbacks k560Callbacks{
    k560::defineParams, loadImageOfRow<dynRowK560>, k560::computeDsp,  applyPresetOfRow<dynRowK560>,
    flatCurveOne,       k560::meterStateA,          k560::meterStateB, k560::gainReductionScale};
constexpr DynModelCallbacks h241cCallbacks{h241c::defineParams, loadImageOfRow<dynRowH241Comp>,
                                           h241c::computeDsp,   applyPresetOfRow<dynRowH241Comp>,
                                           flatCurveOne,        h241c::meterStateA,
                                           h241c::meterStateB,  h241c::gainReductionScale};
// No second meter state, and its own scale, because its gain value is not linear.
constexpr DynModelCallbacks busCompCallbacks{
    busComp::defineParams, loadImageOfRow<dynRowBusComp>, busComp::computeDsp, applyPresetOfRow<dynRowBusComp>,
    flatCurveOne,          busComp::meterStateA,          meterStateNone,      busComp::gainReductionScale};
// The gain reads as in the K560, so the shared meter functions serve.
constexpr DynModelCallbacks mosk3Callbacks{
    mosk3::defineParams, loadImageOfRow<dynRowMosk3>, mosk3::computeDsp, applyPresetOfRow<dynRowMosk3>,
    flatCurveOne,        meterStateGainBelow0944,     meterStateNone,    gainReductionScale20};
// Shares the first state and the scale with MOSK3.
constexpr DynModelCallbacks vesperCallbacks{
    vesper::defineParams, loadImageOfRow<dynRowVesper>, vesper::computeDsp,  applyPresetOfRow<dynRowVesper>,
    flatCurveOne,         meterStateGainBelow0944,      vesper::meterStateB, gainReductionScale20};
} // namespace ae::dynmodels
