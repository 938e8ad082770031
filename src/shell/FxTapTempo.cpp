// The tap-tempo target and its conversions.
#include "shell/FxTapTempo.h"

#include "ncl/Cpar.h"

#include <cstring>

namespace fxtap
{
namespace
{
uint32_t unitOf(const ncl::Cpar& par)
{
    return (uint32_t) par.getUnit() << ncl::unitShift;
}

bool isTimeOrRate(const ncl::Cpar& par)
{
    return unitOf(par) == ncl::unitMs || unitOf(par) == ncl::unitHz;
}

bool hasTapKey(const ncl::Cpar& par)
{
    const char* key = par.getName();
    return key != nullptr && (std::strcmp(key, "time") == 0 || std::strcmp(key, "spd") == 0);
}
} // namespace

ncl::Cpar* findTapTarget(ncl::Cpar* const* params, int count)
{
    if (params == nullptr)
        return nullptr;
    for (int i = 0; i < count; ++i)
        if (auto* par = params[i]; par != nullptr && par->isVisible() && hasTapKey(*par) && isTimeOrRate(*par))
            return par;
    return nullptr;
}

int tapIntervalMs(const ncl::Cpar* par)
{
    if (par == nullptr)
        return 0;
    const auto unit = unitOf(*par);
    int ms = 0;
    if (unit == ncl::unitMs)
        ms = (int) (par->getValue() + 0.5f);
    else if (unit == ncl::unitHz && par->getValue() > 0.0f)
        ms = (int) (1000.0 / par->getValue() + 0.5);
    return ms < shortestIntervalMs ? 0 : ms;
}

void applyTapInterval(ncl::Cpar* par, unsigned intervalMs)
{
    if (par == nullptr || intervalMs == 0)
        return;
    const auto unit = unitOf(*par);
    if (unit == ncl::unitMs)
        par->setValue((float) intervalMs, ncl::noForce, ncl::editorSource);
    else if (unit == ncl::unitHz)
        par->setValue((float) (1000.0 / (double) intervalMs), ncl::noForce, ncl::editorSource);
}
} // namespace fxtap
