// The generic loop that re-types an effects unit's parameters from a model's table.
#include "models/fx/FxParamDefs.h"

// Walks a table in order and turns each record into one define call on the next generic parameter,
// so table order decides which parameter gets which control. The caller's *next advances once per
// record.
void defineFxParams(ncl::Cpar** params, int* next, const FxParamDef* defs, int count)
{
    for (int i = 0; i < count; ++i)
    {
        const FxParamDef& d = defs[i];
        ncl::Cpar& par = *params[(*next)++];
        switch (d.kind)
        {
            case ncl::kindLin:
                par.defineLin(d.key, d.label, d.flags, d.min, d.max, d.step, d.format);
                break;
            // The step count travels as a float and is cast back here, so 51.0f becomes 51.
            case ncl::kindLog:
                par.defineLog(d.key, d.label, d.flags, d.min, d.max, (int) d.step, d.format);
                break;
            case ncl::kindLevel:
                par.defineLevel(d.key, d.label, d.flags);
                break;
            case ncl::kindEnum:
                par.defineEnum(d.key, d.label, d.flags, (int) d.step, d.names, d.longNames);
                break;
            default:
                par.defineInt(d.key, d.label, d.flags, (int) d.min, (int) d.max);
                break;
        }
    }
}
