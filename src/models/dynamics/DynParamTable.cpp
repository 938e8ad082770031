// The one loop that re-types a dynamics node's generic parameters from a model's constant table.
#include "models/dynamics/DynParamTable.h"

namespace ae
{
// Turns the records of a constant table into live parameters: defineDynParams walks the table in
// order, and defineDynParam passes each record to the define call of its kind.
void defineDynParam(ncl::Cpar& par, const DynParamDef& d)
{
    switch (d.kind)
    {
        case DynParKind::linear:
            par.defineLin(d.key, d.label, d.flags, d.min, d.max, d.step, d.format, d.defaultValue);
            break;
        case DynParKind::logarithmic:
            // For this kind step holds a number of steps, not a step width, hence the cast to int.
            par.defineLog(d.key, d.label, d.flags, d.min, d.max, (int) d.step, d.format, d.defaultValue);
            break;
        case DynParKind::integer:
            par.defineInt(d.key, d.label, d.flags, (int) d.min, (int) d.max);
            break;
        case DynParKind::names:
            par.defineEnum(d.key, d.label, d.flags, d.count, d.items, d.longNames);
            break;
        case DynParKind::numbers:
            par.defineFenum(d.key, d.label, d.flags, d.count, d.values, d.format, d.items);
            break;
    }
    // One text is enough to make the call; the other is then passed as null.
    if (d.bottomText != nullptr || d.topText != nullptr)
        par.setLimitTexts(d.bottomText, d.topText);
}

void defineDynParams(ncl::Cpar** params, int* next, const DynParamDef* defs, int count)
{
    // *next stays advanced by count, so a further table continues behind this one.
    for (int i = 0; i < count; ++i)
        defineDynParam(*params[(*next)++], defs[i]);
}
} // namespace ae
