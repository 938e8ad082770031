// The effects model record and the two model tables: 65 models for units 1 to 8, the 39 that fit a standard DSP
// slot for units 9 to 16.
#pragma once

#include <cstdint>

namespace ncl
{
class Cpar;
}

namespace ae
{
class Cfxunit;
}

/** How a unit mixes its model's output. */
enum FxMixType : int
{
    fxMixNone = 0,
    fxMixSilent = 1,
    fxMixInsert = 2,
    fxMixDryWet = 3,
    fxMixExternal = 4
};

/**
    One row of an effects model table. The callbacks keep no state: what a model remembers lies in the unit's
    shadows. A null callback skips its step. The DSP callbacks receive the unit itself, which holds the unit
    number, its DSP block and its parameters.
*/
struct FxModelInfo
{
    const char* shortName;
    const char* longName;
    int32_t modelId;
    int32_t mixType;
    /** Re-types params[*next], params[*next + 1], ... one by one, adding one to *next each time. */
    void (*defineParams)(ncl::Cpar** params, int* next);
    /** Loads the model's word images into the shadows and writes them; pairShadow is null for units 9 to 16. */
    void (*dspInit)(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t* pairShadow);
    /** Recomputes the words the change codes touch and writes them. */
    void (*dspUpdate)(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
                      uint32_t* coefficientShadow, uint32_t* pairShadow);
    /** Runs the model's default preset text on the unit. */
    void (*applyPreset)(ncl::Cpar** params, ae::Cfxunit* unit);
    /** The DSP program the slot runs; 32 or more is a premium program. */
    int32_t dspProgram;
    /** Indices (0..39) of the first and second key parameters, -1 for none. */
    int32_t keyParam1;
    int32_t keyParam2;
};

/** A model table with its "mdl" item list: the count short names followed by the count long names. */
struct FxModelTable
{
    const FxModelInfo* rows;
    int count;
    const char* const* names;
};

constexpr int fxFullTableSize = 65;
constexpr int fxReducedTableSize = 39;
/** Programs above this one need a premium slot. */
constexpr int fxLastStandardProgram = 31;

/** Table 1 (full) or table 2 (reduced: the rows of table 1 whose program is 31 or less, in order). */
FxModelTable fxModelTable(bool full);

/** The model numbers run 0 (NONE) to 64: every row of table 1 has one of its own. */
constexpr int fxModelNumberCount = fxFullTableSize;
/** The row of table 1 whose model id is modelId, or null. */
const FxModelInfo* fxModelOfId(int modelId);
