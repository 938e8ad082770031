// The one loop that re-types a node's generic parameters from a model's constant table.
#include "models/ParamSpec.h"

namespace ae
{
// Turns constant table records into live parameter definitions: the record's kind picks the define
// call and the fields it reads, and the table loop repeats that while moving the caller's cursor.
void defineParamSpec(ncl::Cpar& par, const ParamSpec& s)
{
    switch (s.kind)
    {
        case ParamKind::lin:
            par.defineLin(s.key, s.label, s.flags, s.min, s.max, s.step, s.format, s.defaultValue);
            break;
        case ParamKind::log:
            par.defineLog(s.key, s.label, s.flags, s.min, s.max, (int) s.step, s.format, s.defaultValue);
            break;
        case ParamKind::integer:
            par.defineInt(s.key, s.label, s.flags, (int) s.min, (int) s.max);
            break;
        case ParamKind::list:
            par.defineEnum(s.key, s.label, s.flags, s.count, s.names, s.longNames);
            break;
        case ParamKind::values:
            par.defineFenum(s.key, s.label, s.flags, s.count, s.values, s.format, s.names);
            break;
        case ParamKind::level:
            par.defineLevel(s.key, s.label, s.flags);
            break;
    }
    // One text alone is enough for the call, and the other then goes along as null.
    if (s.bottomText != nullptr || s.topText != nullptr)
        par.setLimitTexts(s.bottomText, s.topText);
}

void defineParamSpecs(ncl::Cpar** params, int* next, const ParamSpec* specs, int count)
{
    // The cursor stays advanced for the next table: *next 3 and count 2 define params[3] and
    // params[4] and leave 5.
    for (int i = 0; i < count; ++i)
        defineParamSpec(*params[(*next)++], specs[i]);
}
} // namespace ae
