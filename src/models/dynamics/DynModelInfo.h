// The dynamics model catalogue: slot types, the model record with its callbacks, the per-slot model lists.
#pragma once

#include <cstdint>

namespace ncl
{
class Cpar;
}

namespace ae
{
class Cdynamics;
class DynamicsBlockPort;

/** The place of a dynamics node. */
enum DynSlotType : int
{
    dynSlotGate = 0,    // gate slot of an input channel
    dynSlotChannel = 1, // dynamics slot of an input channel
    dynSlotBus = 2,     // dynamics of a bus, main or matrix strip
    dynSlotAux = 3,     // dynamics of an aux strip
    dynSlotTypeCount = 4
};

/** Number of generic parameters a dynamics node re-types, and of working floats of its model. */
constexpr int dynParamCount = 19;
constexpr int dynStateSize = 64;

/** The 64 working floats of a node: float k stands for word k of the slot's coefficient area. */
struct DynModelState
{
    float words[dynStateSize] = {};
};

/** Where a model's words go: the slot's type, its block index and the strip block behind it (may be null). */
struct DynSlot
{
    int slotType;
    int blockIndex;
    DynamicsBlockPort* block;
};

using DynDefineParams = void (*)(ncl::Cpar** params, int* next);
using DynResetDsp = void (*)(const DynSlot& slot, float* state);
using DynComputeDsp = void (*)(const DynSlot& slot, bool on, ncl::Cpar** params, uint16_t codes, float* state);
/** Returns the status word of the preset text run last (0 = OK). */
using DynApplyPreset = int (*)(Cdynamics* node);
using DynTransferCurve = float (*)(float inputDb, ncl::Cpar** params);
using DynMeterState = int (*)(float a, float b);
using DynGainReductionScale = float (*)(float a, float b);

/** The eight callbacks of a model. */
struct DynModelCallbacks
{
    DynDefineParams defineParams;
    DynResetDsp resetDsp;
    DynComputeDsp computeDsp;
    DynApplyPreset applyPreset;
    DynTransferCurve transferCurve;
    DynMeterState meterStateA;
    DynMeterState meterStateB;
    DynGainReductionScale gainReductionScale;
};

/** One row of the catalogue. The row, the model id and a slot's list index are three different numbers. */
struct DynModelInfo
{
    const char* shortName;
    const char* longName;
    int32_t modelId;
    DynModelCallbacks callbacks;
    /** The default preset: texts run one after the other on the node, ended by a null. */
    const char* const* presets;
    /** Indices into the generic parameters of the main controls, -1 for none. */
    int32_t mainKnobs[4];
    /** Kept as data: nothing reads it. */
    int32_t kind;
    /** One per DynSlotType: 1 = offered there. */
    uint8_t available[dynSlotTypeCount];
};

/** The rows of the catalogue, named after their models (the row, not the model id). */
enum DynModelRow : int
{
    dynRowGate = 0,
    dynRowDucker = 1,
    dynRowO88Gate = 2,
    dynRowBrisa9000Gate = 3,
    dynRowH241Gate = 4,
    dynRowDs902 = 5,
    dynRowDynamicEq = 6,
    dynRowDualDynamicEq = 7,
    dynRowWave = 8,
    dynRowTesk = 9,
    dynRowCombo = 10,
    dynRowRider = 11,
    dynRowWarmth = 12,
    dynRowCompressor = 13,
    dynRowExpander = 14,
    dynRowK160 = 15,
    dynRowK560 = 16,
    dynRowH241Comp = 17,
    dynRowOcl33 = 18,
    dynRowBrisa9000 = 19,
    dynRowBusComp = 20,
    dynRowMosk3 = 21,
    dynRowLimiterAmp = 22,
    dynRowVaro = 23,
    dynRowLusk = 24,
    dynRowVesper = 25,
    dynRowCalmo = 26,
    dynRowTavi2250 = 27,
    dynRowQuin100 = 28,
    dynRowO88Comp = 29,
    dynRowOrdo = 30,
    dynRowOneKnob = 31,
    dynRowThreeBand = 32,
    /** Number of catalogue rows. */
    dynModelRowCount = 33
};

/** The catalogue row (0..32); rows outside the table give row 0. */
const DynModelInfo& dynModelInfo(int row);

/** The capability flags of a row: they test the row, not the model id. */
bool dynRowUsesKey(int row);
bool dynRowOffersKeyFilter(int row);
bool dynRowIgnoresCrossover(int row);
/** True for the rows whose model writes its own sections into the slot's crossover area, so that the crossover
    node keeps out of it: those that ignore the crossover, and the three-band compressor's band split. */
bool dynRowOwnsCrossoverArea(int row);

/** The models offered in one slot type, in row order. */
struct DynModelList
{
    int32_t count = 0;
    /** The short names of the offered rows, then their long names in the same order. */
    const char* names[2 * dynModelRowCount] = {};
    /** rows[k] = catalogue row of list entry k. */
    int32_t rows[dynModelRowCount] = {};
};

/** The shared list of a slot type, built on first use. */
const DynModelList& dynModelList(int slotType);
} // namespace ae
