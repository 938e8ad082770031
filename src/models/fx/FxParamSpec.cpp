// The default-preset runner of the effects models.
#include "models/fx/FxParamSpec.h"

#include "models/fx/Cfxunit.h"

#include <cstring>

namespace ae::fxmodels
{
namespace fxParams
{
// Hands a model's table to the generic parameters, in one run or split around its section's
// builder, and plays preset text into the unit. The section's builder must advance *next itself,
// or the rest of the table lands on the wrong parameters.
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
        // For "a=1\nb=2" the lengths are 3 and -1.
        const int length = end != nullptr ? static_cast<int>(end - line) : -1;
        const int lineStatus = unit.execText(line, length, ncl::editorSource, nullptr, false);
        // Later lines still run after a failure.
        if (status == 0)
            status = lineStatus;
        line = end != nullptr ? end + 1 : nullptr;
    }
    return status;
}
} // namespace fxParams
} // namespace ae::fxmodels
