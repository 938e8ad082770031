// The four callbacks of an effects model as one value, so that a model's header names them together and a table
// row takes them in one field.
#pragma once

#include "models/fx/FxModelInfo.h"

#include <type_traits>

/** The shapes of a model row's callbacks, so that a model header declares each in one line: `FxDspUpdate dspUpdate;`
    declares the function dspUpdate of that shape. */
using FxDefineParams = std::remove_pointer_t<decltype(FxModelInfo::defineParams)>;
using FxDspInit = std::remove_pointer_t<decltype(FxModelInfo::dspInit)>;
using FxDspUpdate = std::remove_pointer_t<decltype(FxModelInfo::dspUpdate)>;
using FxApplyPreset = std::remove_pointer_t<decltype(FxModelInfo::applyPreset)>;

struct FxModelCallbacks
{
    decltype(FxModelInfo::defineParams) defineParams;
    decltype(FxModelInfo::dspInit) dspInit;
    decltype(FxModelInfo::dspUpdate) dspUpdate;
    decltype(FxModelInfo::applyPreset) applyPreset;
};

/** A table row of a built model. */
constexpr FxModelInfo fxModelRow(const char* shortName, const char* longName, int id, int mix,
                                 const FxModelCallbacks& model, int program, int key1, int key2)
{
    return {shortName,         longName, id,   mix, model.defineParams, model.dspInit, model.dspUpdate,
            model.applyPreset, program,  key1, key2};
}
