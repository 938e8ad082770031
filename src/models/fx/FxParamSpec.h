// An effects model's parameters as a table of plain records, re-typed onto the unit's generic parameters by one
// loop, and the runner of a model's default preset text.
#pragma once

#include "models/ParamSpec.h"
#include "models/fx/FxModelCallbacks.h"
#include "ncl/Cpar.h"

#include <cstdint>

namespace ae
{
class Cfxunit;
}

namespace ae::fxmodels
{
namespace fxParams
{
/** One parameter of a model, in the order the builder re-types them (models/ParamSpec.h). */
using Kind = ae::ParamKind;
using Spec = ae::ParamSpec;

constexpr Spec linear(const char* key, const char* label, uint32_t flags, float min, float max, float step,
                      const char* format, float defaultValue = ncl::Cpar::noDefault)
{
    return {Kind::lin, key, label, flags, min, max, step, format, nullptr, 0, false, defaultValue, nullptr};
}

constexpr Spec logarithmic(const char* key, const char* label, uint32_t flags, float min, float max, int steps,
                           const char* format, float defaultValue = ncl::Cpar::noDefault)
{
    return {Kind::log, key, label, flags, min, max, (float) steps, format, nullptr, 0, false, defaultValue, nullptr};
}

constexpr Spec integer(const char* key, const char* label, uint32_t flags, int min, int max)
{
    return {Kind::integer, key,     label, flags, (float) min,          (float) max, 1.0f,
            nullptr,       nullptr, 0,     false, ncl::Cpar::noDefault, nullptr};
}

template <int N> constexpr Spec list(const char* key, const char* label, uint32_t flags, const char* const (&names)[N])
{
    return {Kind::list, key, label, flags, 0.0f, 0.0f, 0.0f, nullptr, names, N, false, ncl::Cpar::noDefault, nullptr};
}

/** A list of numbers shown by their labels; the parameter's value is the chosen number. */
template <int N>
constexpr Spec valueList(const char* key, const char* label, uint32_t flags, const float (&values)[N],
                         const char* const (&labels)[N], const char* format)
{
    return {Kind::values, key, label, flags, 0.0f, 0.0f, 0.0f, format, labels, N, false, ncl::Cpar::noDefault, values};
}

/** A list whose array holds count short names followed by count long names. */
template <int N>
constexpr Spec listWithLongNames(const char* key, const char* label, uint32_t flags, const char* const (&names)[N])
{
    static_assert(N % 2 == 0, "short and long names come in equal numbers");
    return {Kind::list,           key,    label, flags, 0.0f, 0.0f, 0.0f, nullptr, names, N / 2, true,
            ncl::Cpar::noDefault, nullptr};
}

constexpr Spec level(const char* key, const char* label, uint32_t flags)
{
    return {Kind::level,          key,    label, flags, 0.0f, 0.0f, 0.0f, nullptr, nullptr, 0, false,
            ncl::Cpar::noDefault, nullptr};
}

/** A 0 to 100 % control in steps of 1. */
constexpr Spec percentSpec(const char* key, const char* label, uint32_t code)
{
    return linear(key, label, code | ncl::unitPercent, 0.0f, 100.0f, 1.0f, "%.0f");
}

/** A low cut from 20 to 400 Hz in 51 steps. */
constexpr Spec loCutSpec(const char* key, const char* label, uint32_t code)
{
    return logarithmic(key, label, code | ncl::unitHz, 20.0f, 400.0f, 51, "%.0f");
}

/** A high cut from 200 Hz to 20 kHz in 51 steps. */
constexpr Spec hiCutSpec(const char* key, const char* label, uint32_t code)
{
    return logarithmic(key, label, code | ncl::unitHz, 200.0f, 20000.0f, 51, "%kf");
}

/** Re-types params[*next], params[*next + 1], ... after the table, adding count to *next. */
inline void define(const Spec* specs, int count, ncl::Cpar** params, int* next)
{
    ae::defineParamSpecs(params, next, specs, count);
}

/** Runs a default preset on the unit: each line of the text as one whole text, in order (source 0, no reply).
    Returns the first non-zero status word, or 0. */
int runPreset(ae::Cfxunit& unit, const char* text);

/** What a model's parameter builder and preset runner read: its parameter table and its default preset text (one
    line per text of a preset that runs several). A model built around a shared equaliser section also names the
    section's builder, which runs after the first sectionAt entries of the table. */
struct ModelDefinition
{
    const Spec* specs;
    int count;
    const char* presetText;
    void (*section)(ncl::Cpar** params, int* next) = nullptr;
    int sectionAt = 0;
};

template <int N> constexpr ModelDefinition modelDefinition(const Spec (&specs)[N], const char* presetText)
{
    return {specs, N, presetText};
}

template <int N>
constexpr ModelDefinition modelDefinitionWithSection(const Spec (&specs)[N], int sectionAt,
                                                     void (*section)(ncl::Cpar**, int*), const char* presetText)
{
    return {specs, N, presetText, section, sectionAt};
}

/** Re-types the parameters of a model definition, its section's among them. */
void define(const ModelDefinition& d, ncl::Cpar** params, int* next);

/** The defineParams callback of the model defined by D. */
template <const ModelDefinition& D> void defineFrom(ncl::Cpar** params, int* next)
{
    define(D, params, next);
}

/** The applyPreset callback of the model defined by D. */
template <const ModelDefinition& D> void presetFrom(ncl::Cpar**, ae::Cfxunit* unit)
{
    runPreset(*unit, D.presetText);
}

/** The four callbacks of a model whose parameters and preset come from D alone. */
template <const ModelDefinition& D>
constexpr FxModelCallbacks modelCallbacks(decltype(FxModelCallbacks::dspInit) init,
                                          decltype(FxModelCallbacks::dspUpdate) update)
{
    return {defineFrom<D>, init, update, presetFrom<D>};
}
} // namespace fxParams
} // namespace ae::fxmodels
