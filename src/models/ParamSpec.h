// One model parameter as a plain constant record, and the one loop that re-types a node's generic parameters from a
// table of them. The effects and the dynamics models each build their records with their own helpers
// (fxParams in models/fx/FxParamSpec.h, the dynamics builders in models/dynamics/DynParamTable.h).
#pragma once

#include "ncl/Cpar.h"

#include <cstdint>

namespace ae
{
/** How a record is defined on its generic parameter. */
enum class ParamKind : uint8_t
{
    lin,
    log,
    integer,
    list,
    values,
    level
};

/**
    One parameter of a model, in the order its node re-types them. flags holds the change code and the unit; for
    lin, step (a negative step with min = -max gives the centre detent); for log, steps; for int, min and max; for a
    list, its names (count short names, then count long names when longNames is set); for a list of values, its
    count numbers and their labels in names (or none).
*/
struct ParamSpec
{
    ParamKind kind = ParamKind::integer;
    const char* key = nullptr;
    const char* label = nullptr;
    uint32_t flags = 0;
    float min = 0.0f;
    float max = 0.0f;
    float step = 0.0f;
    const char* format = nullptr;
    const char* const* names = nullptr;
    int count = 0;
    bool longNames = false;
    float defaultValue = ncl::Cpar::noDefault;
    const float* values = nullptr;
    /** Shown at the first and at the last step instead of the number, or null. */
    const char* bottomText = nullptr;
    const char* topText = nullptr;
};

/** Defines one record on a parameter. */
void defineParamSpec(ncl::Cpar& par, const ParamSpec& spec);

/** Defines the records in table order on params[*next], params[*next + 1], ..., adding one to *next for each. */
void defineParamSpecs(ncl::Cpar** params, int* next, const ParamSpec* specs, int count);
} // namespace ae
