// The constant parameter tables of the dynamics models and the one loop that re-types a node's generic parameters
// from them.
#pragma once

#include "ncl/Cpar.h"

#include <cstdint>

namespace ae
{
/** How a table entry is defined on its generic parameter. */
enum class DynParKind : uint8_t
{
    linear,
    logarithmic,
    integer,
    names,
    numbers
};

/** Change code of every model parameter; the page switches of the dual dynamic EQ and the three-band compressor
    carry dynPageCode, which re-asserts a key solo. */
constexpr uint32_t dynParamCode = 2;
constexpr uint32_t dynPageCode = 8;

/** One model parameter as its definer takes it. */
struct DynParamDef
{
    const char* key;
    const char* label;
    DynParKind kind;
    /** Change code and unit. */
    uint32_t flags;
    /** linear: minimum, maximum, step (negative with min = -max for a centre detent); logarithmic: minimum,
        maximum and the number of steps; integer: minimum and maximum. */
    float min;
    float max;
    float step;
    const char* format;
    /** names: the item names (short names, then long names with longNames); numbers: the labels, or null. */
    const char* const* items;
    const float* values;
    int count;
    bool longNames;
    float defaultValue;
    /** Shown at the first and at the last step instead of the number, or null. */
    const char* bottomText;
    const char* topText;
};

constexpr DynParamDef linPar(const char* key, const char* label, float min, float max, float step, const char* format,
                             uint32_t unit = ncl::unitNone, float defaultValue = ncl::Cpar::noDefault)
{
    return {key,
            label,
            DynParKind::linear,
            dynParamCode | unit,
            min,
            max,
            step,
            format,
            nullptr,
            nullptr,
            0,
            false,
            defaultValue,
            nullptr,
            nullptr};
}

constexpr DynParamDef logPar(const char* key, const char* label, float min, float max, int steps, const char* format,
                             uint32_t unit = ncl::unitNone, float defaultValue = ncl::Cpar::noDefault)
{
    return {key,
            label,
            DynParKind::logarithmic,
            dynParamCode | unit,
            min,
            max,
            (float) steps,
            format,
            nullptr,
            nullptr,
            0,
            false,
            defaultValue,
            nullptr,
            nullptr};
}

constexpr DynParamDef intPar(const char* key, const char* label, int min, int max, uint32_t code = dynParamCode)
{
    return {key, label, DynParKind::integer,  code,    (float) min, (float) max, 1.0f, nullptr, nullptr, nullptr,
            0,   false, ncl::Cpar::noDefault, nullptr, nullptr};
}

/** A 0..1 switch. */
constexpr DynParamDef switchPar(const char* key, const char* label)
{
    return intPar(key, label, 0, 1);
}

template <int n> constexpr DynParamDef namesPar(const char* key, const char* label, const char* const (&names)[n])
{
    return {key, label, DynParKind::names,    dynParamCode, 0.0f,   0.0f, 0.0f, nullptr, names, nullptr,
            n,   false, ncl::Cpar::noDefault, nullptr,      nullptr};
}

/** A list of names whose array holds the n/2 short names followed by their n/2 long names. */
template <int n> constexpr DynParamDef longNamesPar(const char* key, const char* label, const char* const (&names)[n])
{
    static_assert(n % 2 == 0, "short and long names come in pairs");
    return {key,   label, DynParKind::names,    dynParamCode, 0.0f,   0.0f, 0.0f, nullptr, names, nullptr,
            n / 2, true,  ncl::Cpar::noDefault, nullptr,      nullptr};
}

/** A list of numbers shown by their labels (labels may be left out: the format shows the number then). */
template <int n>
constexpr DynParamDef numbersPar(const char* key, const char* label, const float (&values)[n],
                                 const char* const (&labels)[n], const char* format, uint32_t unit = ncl::unitNone)
{
    return {key,
            label,
            DynParKind::numbers,
            dynParamCode | unit,
            0.0f,
            0.0f,
            0.0f,
            format,
            labels,
            values,
            n,
            false,
            ncl::Cpar::noDefault,
            nullptr,
            nullptr};
}

/** The same entry with a text at its first or at its last step. */
constexpr DynParamDef withBottomText(DynParamDef def, const char* text)
{
    def.bottomText = text;
    return def;
}

constexpr DynParamDef withTopText(DynParamDef def, const char* text)
{
    def.topText = text;
    return def;
}

/** The same list cut to its first count items. */
constexpr DynParamDef withFirstItems(DynParamDef def, int count)
{
    def.count = count;
    return def;
}

/** The same entry with another change code. */
constexpr DynParamDef withCode(DynParamDef def, uint32_t code)
{
    def.flags = (def.flags & ~0xffffu) | code;
    return def;
}

/** Defines one entry on a parameter. */
void defineDynParam(ncl::Cpar& par, const DynParamDef& def);

/** Defines the entries in table order on params[*next], params[*next + 1], ..., adding one to *next for each. */
void defineDynParams(ncl::Cpar** params, int* next, const DynParamDef* defs, int count);

template <int n> void defineDynParams(ncl::Cpar** params, int* next, const DynParamDef (&defs)[n])
{
    defineDynParams(params, next, defs, n);
}
} // namespace ae
