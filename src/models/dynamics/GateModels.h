// The gates and the ducker of the dynamics catalogue: GATE, DUCK, O88, 9000G and H241G.
#pragma once

#include "models/dynamics/DynFormulas.h"

namespace ae::dynmodels
{
namespace gate
{
/** The default preset texts, ended by a null. */
extern const char* const presets[];
void defineParams(ncl::Cpar** params, int* next);
void resetDsp(const DynSlot& slot, float* state);
void computeDsp(const DynSlot& slot, bool on, ncl::Cpar** params, uint16_t codes, float* state);
float transferCurve(float inputDb, ncl::Cpar** params);
float gainReductionScale(float a, float b);
} // namespace gate

namespace duck
{
/** The default preset texts, ended by a null. */
extern const char* const presets[];
void defineParams(ncl::Cpar** params, int* next);
void resetDsp(const DynSlot& slot, float* state);
void computeDsp(const DynSlot& slot, bool on, ncl::Cpar** params, uint16_t codes, float* state);
float transferCurve(float inputDb, ncl::Cpar** params);
int meterStateA(float a, float b);
} // namespace duck

namespace o88
{
/** The default preset texts, ended by a null. */
extern const char* const presets[];
void defineParams(ncl::Cpar** params, int* next);
void resetDsp(const DynSlot& slot, float* state);
/** The words computeDsp writes (6, 14 to 23 and 29 to 31), computed into state; the OVETA CHANNEL gate shares them. */
void computeWords(bool on, ncl::Cpar** params, float* state);
void computeDsp(const DynSlot& slot, bool on, ncl::Cpar** params, uint16_t codes, float* state);
float gainReductionScale(float a, float b);
} // namespace o88

namespace gate9000
{
/** The default preset texts, ended by a null. */
extern const char* const presets[];
/** The MODE items. */
inline constexpr const char* modeNames[] = {"GATE", "EXP"};
void defineParams(ncl::Cpar** params, int* next);
void resetDsp(const DynSlot& slot, float* state);
/** The words computeDsp writes (16 to 20, 26 and 27), computed into state; the BRISA CHANNEL gate shares them. */
void computeWords(bool on, ncl::Cpar** params, float* state);
void computeDsp(const DynSlot& slot, bool on, ncl::Cpar** params, uint16_t codes, float* state);
} // namespace gate9000

namespace h241g
{
/** The default preset texts, ended by a null. */
extern const char* const presets[];
void defineParams(ncl::Cpar** params, int* next);
void resetDsp(const DynSlot& slot, float* state);
void computeDsp(const DynSlot& slot, bool on, ncl::Cpar** params, uint16_t codes, float* state);
float gainReductionScale(float a, float b);
} // namespace h241g

constexpr DynModelCallbacks gateCallbacks{
    gate::defineParams,  gate::resetDsp,         gate::computeDsp, applyPresetOfRow<dynRowGate>,
    gate::transferCurve, meterStateGainBelow075, meterStateNone,   gate::gainReductionScale};
constexpr DynModelCallbacks duckCallbacks{
    duck::defineParams,  duck::resetDsp,    duck::computeDsp, applyPresetOfRow<dynRowDucker>,
    duck::transferCurve, duck::meterStateA, meterStateNone,   gate::gainReductionScale};
constexpr DynModelCallbacks o88Callbacks{
    o88::defineParams, o88::resetDsp,          o88::computeDsp, applyPresetOfRow<dynRowO88Gate>,
    flatCurveZero,     meterStateGainBelow075, meterStateNone,  o88::gainReductionScale};
constexpr DynModelCallbacks gate9000Callbacks{
    gate9000::defineParams, gate9000::resetDsp,     gate9000::computeDsp, applyPresetOfRow<dynRowBrisa9000Gate>,
    flatCurveZero,          meterStateGainBelow075, meterStateNone,       gainReductionScale20};
constexpr DynModelCallbacks h241gCallbacks{
    h241g::defineParams, h241g::resetDsp,        h241g::computeDsp, applyPresetOfRow<dynRowH241Gate>,
    flatCurveZero,       meterStateGainBelow075, meterStateNone,    h241g::gainReductionScale};
} // namespace ae::dynmodels
