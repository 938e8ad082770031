// The leveler and limiter models with scaled knobs and coarse selectors: 76VARO, VARO, L670, CLMO and Q100.
#pragma once

#include "models/dynamics/DynFormulas.h"
#include "models/dynamics/DynImages.h"

namespace ae::dynmodels
{
namespace limiterAmp
{
// The order matters beyond display: an item's position picks its row of the ratio network table,
// and "ALL" has to stay item 4, the position computeWords tests for.
inline constexpr const char* ratioNames[] = {"4", "8", "12", "20", "ALL"};

// Settings are written as key=value, with the keys of the parameter table; a nullptr closes the
// list.
extern const char* const presets[];
void defineParams(ncl::Cpar** params, int* next);
/** The words computeDsp writes (6 to 8 and 15 to 22), computed into state; the VINTAGE CHANNEL compressor shares
    them. */
void computeWords(bool on, ncl::Cpar** params, float* state);
// Calls computeWords on the state, then writes the two runs to the slot. codes is not used.
void computeDsp(const DynSlot& slot, bool on, ncl::Cpar** params, uint16_t codes, float* state);
/** -1 without gain or below -20 dB, 0.15 above +3 dB, else dBv(g) / 20; shared with Q100. */
float gainReductionScale(float a, float g);
} // namespace limiterAmp

namespace varo
{
extern const char* const presets[];
void defineParams(ncl::Cpar** params, int* next);
// Writes words 8, 9 and 28. With on false the gain word still follows its knob.
void computeDsp(const DynSlot& slot, bool on, ncl::Cpar** params, uint16_t codes, float* state);
} // namespace varo

namespace lusk
{
extern const char* const presets[];
void defineParams(ncl::Cpar** params, int* next);
// Writes words 8 to 17. With on false word 8 becomes 0 and the others keep following the controls.
void computeDsp(const DynSlot& slot, bool on, ncl::Cpar** params, uint16_t codes, float* state);
} // namespace lusk

namespace calmo
{
extern const char* const presets[];
void defineParams(ncl::Cpar** params, int* next);
void computeDsp(const DynSlot& slot, bool on, ncl::Cpar** params, uint16_t codes, float* state);
// Its sign is the reverse of limiterAmp's: reduction reads as positive, up to 1.3.
float gainReductionScale(float a, float g);
} // namespace calmo

namespace quin100
{
extern const char* const presets[];
void defineParams(ncl::Cpar** params, int* next);
// Writes words 38 to 49. With on false word 46 becomes -1.
void computeDsp(const DynSlot& slot, bool on, ncl::Cpar** params, uint16_t codes, float* state);
} // namespace quin100

// The entries are matched by position, so their order must follow the fields of DynModelCallbacks.
// The image loader and the preset function have to name the same row.
constexpr DynModelCallbacks limiterAmpCallbacks{limiterAmp::defineParams,
                                                loadImageOfRow<dynRowLimiterAmp>,
                                                limiterAmp::computeDsp,
                                                applyPresetOfRow<dynRowLimiterAmp>,
                                                flatCurveOne,
                                                meterStateGainBelow0944,
                                                meterStateNone,
                                                limiterAmp::gainReductionScale};
// Uses the shared gainReductionScale20, as L670 does, instead of a scale of its own.
constexpr DynModelCallbacks varoCallbacks{
    varo::defineParams, loadImageOfRow<dynRowVaro>, varo::computeDsp, applyPresetOfRow<dynRowVaro>,
    flatCurveOne,       meterStateGainBelow0944,    meterStateNone,   gainReductionScale20};
constexpr DynModelCallbacks luskCallbacks{
    lusk::defineParams, loadImageOfRow<dynRowLusk>, lusk::computeDsp, applyPresetOfRow<dynRowLusk>,
    flatCurveOne,       meterStateGainBelow0944,    meterStateNone,   gainReductionScale20};
// Needs its own scale because its meter runs past 1, to 1.3.
constexpr DynModelCallbacks calmoCallbacks{
    calmo::defineParams, loadImageOfRow<dynRowCalmo>, calmo::computeDsp, applyPresetOfRow<dynRowCalmo>,
    flatCurveOne,        meterStateGainBelow0944,     meterStateNone,    calmo::gainReductionScale};
// Borrows limiterAmp's scale, so a change to that function also moves this model's meter.
constexpr DynModelCallbacks quin100Callbacks{
    quin100::defineParams, loadImageOfRow<dynRowQuin100>, quin100::computeDsp, applyPresetOfRow<dynRowQuin100>,
    flatCurveOne,          meterStateGainBelow0944,       meterStateNone,      limiterAmp::gainReductionScale};
} // namespace ae::dynmodels
