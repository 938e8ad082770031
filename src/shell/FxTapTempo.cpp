// The tap-tempo target and its conversions.
#include "shell/FxTapTempo.h"

#include "ncl/Cpar.h"

namespace fxtap
{
namespace
{
uint32_t unitOf(const ncl::Cpar& par)
{
    // The shift puts the unit number into the bit position of the ncl::unit constants, so the
    // result compares directly with unitMs and unitHz.
    return (uint32_t) par.getUnit() << ncl::unitShift;
}

bool isTimeOrRate(const ncl::Cpar& par)
{
    return unitOf(par) == ncl::unitMs || unitOf(par) == ncl::unitHz;
}

bool hasTapKey(const ncl::Cpar& par)
{
    return ae::isTapKey(par.getName());
}
} // namespace

ncl::Cpar* findTapTarget(ncl::Cpar* const* params, int count)
{
    if (params == nullptr)
        return nullptr;
    // List order decides between several matches. The null test must stay first because the later
    // tests dereference par.
    for (int i = 0; i < count; ++i)
        if (auto* par = params[i]; par != nullptr && par->isVisible() && hasTapKey(*par) && isTimeOrRate(*par))
            return par;
    return nullptr;
}
} // namespace fxtap
