// The one loop that re-types a unit's generic parameters from a model's table, and the default-preset runner.
#include "models/fx/FxParamSpec.h"

#include "models/fx/Cfxunit.h"

#include <cstring>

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
            case Kind::values:
                p.defineFenum(s.key, s.label, s.flags, s.count, s.values, s.format, s.names);
                break;
            case Kind::level:
                p.defineLevel(s.key, s.label, s.flags);
                break;
        }
    }
}

void define(const ModelDefinition& d, ncl::Cpar** params, int* next)
{
    if (d.section == nullptr)
    {
        define(d.specs, d.count, params, next);
        return;
    }
    define(d.specs, d.sectionAt, params, next);
    d.section(params, next);
    define(d.specs + d.sectionAt, d.count - d.sectionAt, params, next);
}

int runPreset(ae::Cfxunit& unit, const char* text)
{
    int status = 0;
    for (const char* line = text; line != nullptr;)
    {
        const char* end = std::strchr(line, '\n');
        const int length = end != nullptr ? static_cast<int>(end - line) : -1;
        const int lineStatus = unit.execText(line, length, 0, nullptr, false);
        if (status == 0)
            status = lineStatus;
        line = end != nullptr ? end + 1 : nullptr;
    }
    return status;
}
} // namespace fxParams
