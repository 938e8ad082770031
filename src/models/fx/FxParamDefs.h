// Parameter tables of the effects models: one plain record per control, in builder order, and the one loop that
// re-types a unit's generic parameters from such a table.
#pragma once

#include "ncl/Cpar.h"

#include <cstddef>
#include <cstdint>

/** One control of an effects model. `flags` holds the change code and the unit. */
struct FxParamDef
{
    ncl::Kind kind;
    const char* key;
    const char* label;
    uint32_t flags;
    float min;
    float max;
    /** lin: the step; log: the number of steps; enum: the number of items. */
    float step;
    const char* format;
    /** enum: the item names, followed by as many long names when longNames is set. */
    const char* const* names;
    bool longNames;
};

constexpr FxParamDef linPar(const char* key, const char* label, uint32_t flags, float min, float max, float step,
                            const char* format)
{
    return {ncl::kindLin, key, label, flags, min, max, step, format, nullptr, false};
}

constexpr FxParamDef logPar(const char* key, const char* label, uint32_t flags, float min, float max, int steps,
                            const char* format)
{
    return {ncl::kindLog, key, label, flags, min, max, (float) steps, format, nullptr, false};
}

constexpr FxParamDef intPar(const char* key, const char* label, uint32_t flags, int min, int max)
{
    return {ncl::kindInt, key, label, flags, (float) min, (float) max, 1.0f, nullptr, nullptr, false};
}

constexpr FxParamDef levelPar(const char* key, const char* label, uint32_t flags)
{
    return {ncl::kindLevel, key, label, flags, 0.0f, 0.0f, 0.0f, nullptr, nullptr, false};
}

template <size_t n>
constexpr FxParamDef enumPar(const char* key, const char* label, uint32_t flags, const char* const (&names)[n])
{
    return {ncl::kindEnum, key, label, flags, 0.0f, 0.0f, (float) n, nullptr, names, false};
}

/** An enum whose names array holds the short names followed by as many long names. */
template <size_t n>
constexpr FxParamDef enumParLong(const char* key, const char* label, uint32_t flags, const char* const (&names)[n])
{
    static_assert(n % 2 == 0, "short and long names come in equal numbers");
    return {ncl::kindEnum, key, label, flags, 0.0f, 0.0f, (float) (n / 2), nullptr, names, true};
}

/** Re-types params[*next], params[*next + 1], ... from the table, counting *next on. */
void defineFxParams(ncl::Cpar** params, int* next, const FxParamDef* defs, int count);

template <size_t n> void defineFxParams(ncl::Cpar** params, int* next, const FxParamDef (&defs)[n])
{
    defineFxParams(params, next, defs, (int) n);
}
