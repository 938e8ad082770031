// The builders of the dynamics models' constant parameter tables; the records and the loop that re-types a node's
// generic parameters from them are shared with the effects models (models/ParamSpec.h).
#pragma once

#include "models/ParamSpec.h"
#include "ncl/Cpar.h"

#include <cstdint>

namespace ae
{
/** Change code of every model parameter; the page switches of the dual dynamic EQ and the three-band compressor
    carry dynPageCode, which re-asserts a key solo. */
constexpr uint32_t dynParamCode = 2;
constexpr uint32_t dynPageCode = 8;

/** One model parameter as its definer takes it (models/ParamSpec.h). */
using DynParamDef = ParamSpec;

/** The entry's name, label, kind and flags; the builders below fill in the rest. */
constexpr DynParamDef dynParam(const char* key, const char* label, ParamKind kind, uint32_t flags)
{
    DynParamDef d;
    d.key = key;
    d.label = label;
    d.kind = kind;
    d.flags = flags;
    return d;
}

constexpr DynParamDef linPar(const char* key, const char* label, float min, float max, float step, const char* format,
                             uint32_t unit = ncl::unitNone, float defaultValue = ncl::Cpar::noDefault)
{
    DynParamDef d = dynParam(key, label, ParamKind::lin, dynParamCode | unit);
    d.min = min;
    d.max = max;
    d.step = step;
    d.format = format;
    d.defaultValue = defaultValue;
    return d;
}

constexpr DynParamDef logPar(const char* key, const char* label, float min, float max, int steps, const char* format,
                             uint32_t unit = ncl::unitNone, float defaultValue = ncl::Cpar::noDefault)
{
    DynParamDef d = linPar(key, label, min, max, (float) steps, format, unit, defaultValue);
    d.kind = ParamKind::log;
    return d;
}

constexpr DynParamDef intPar(const char* key, const char* label, int min, int max, uint32_t code = dynParamCode)
{
    DynParamDef d = dynParam(key, label, ParamKind::integer, code);
    d.min = (float) min;
    d.max = (float) max;
    return d;
}

/** A 0..1 switch. */
constexpr DynParamDef switchPar(const char* key, const char* label)
{
    return intPar(key, label, 0, 1);
}

template <int n> constexpr DynParamDef namesPar(const char* key, const char* label, const char* const (&names)[n])
{
    DynParamDef d = dynParam(key, label, ParamKind::list, dynParamCode);
    d.names = names;
    d.count = n;
    return d;
}

/** A list of names whose array holds the n/2 short names followed by their n/2 long names. */
template <int n> constexpr DynParamDef longNamesPar(const char* key, const char* label, const char* const (&names)[n])
{
    static_assert(n % 2 == 0, "short and long names come in pairs");
    DynParamDef d = namesPar(key, label, names);
    d.count = n / 2;
    d.longNames = true;
    return d;
}

/** A list of numbers shown by their labels. */
template <int n>
constexpr DynParamDef numbersPar(const char* key, const char* label, const float (&values)[n],
                                 const char* const (&labels)[n], const char* format, uint32_t unit = ncl::unitNone)
{
    DynParamDef d = dynParam(key, label, ParamKind::values, dynParamCode | unit);
    d.format = format;
    d.names = labels;
    d.values = values;
    d.count = n;
    return d;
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

/** Defines the entries in table order on params[*next], params[*next + 1], ..., adding one to *next for each. */
template <int n> void defineDynParams(ncl::Cpar** params, int* next, const DynParamDef (&defs)[n])
{
    defineParamSpecs(params, next, defs, n);
}
} // namespace ae
