// The one loop that re-types a unit's generic parameters from a model's table, and the default-preset runner.
#include "models/fx/FxParamSpec.h"

#include "models/fx/Cfxunit.h"

namespace fxParams
{
void define(const Spec* specs, int count, ncl::Cpar** params, int* next)
{
    for (int i = 0; i < count; ++i)
    {
        const Spec& s = specs[i];
        ncl::Cpar& p = *params[(*next)++];
        switch (s.kind)
        {
            case Kind::lin:
                p.defineLin(s.key, s.label, s.flags, s.min, s.max, s.step, s.format, s.defaultValue);
                break;
            case Kind::log:
                p.defineLog(s.key, s.label, s.flags, s.min, s.max, (int) s.step, s.format, s.defaultValue);
                break;
            case Kind::integer:
                p.defineInt(s.key, s.label, s.flags, (int) s.min, (int) s.max);
                break;
            case Kind::list:
                p.defineEnum(s.key, s.label, s.flags, s.count, s.names, s.longNames);
                break;
            case Kind::level:
                p.defineLevel(s.key, s.label, s.flags);
                break;
        }
    }
}

int runPreset(ae::Cfxunit& unit, const char* text)
{
    return unit.execText(text, -1, 0, nullptr, false);
}
} // namespace fxParams
