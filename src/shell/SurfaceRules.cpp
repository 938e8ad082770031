// The rules of the surface replicas.
#include "shell/SurfaceRules.h"

#include "ce/Cfader.h"

namespace app
{
int shownSurfaceLayer(int storedStep, int layerCount)
{
    // Without this an area with no layers would give layerCount - 1, so -1, for any step of 0 or
    // more.
    if (layerCount <= 0)
        return 0;
    return storedStep < 0 ? 0 : (storedStep >= layerCount ? layerCount - 1 : storedStep);
}

bool anyAssignedFrom(const std::vector<int>& faderTypes, int from)
{
    for (int p = from < 0 ? 0 : from; p < (int) faderTypes.size(); ++p)
        if (faderTypes[(size_t) p] != ce::faderOff)
            return true;
    return false;
}

int scrolledLeft(int offset, int step)
{
    if (step <= 0 || offset < step)
        return 0;
    // Integer division drops the remainder, so an offset off the step grid lands on a multiple of
    // step: 10 with step 4 gives 6 / 4 * 4 = 4.
    return (offset - step) / step * step;
}

int scrolledRight(int offset, int step, const std::vector<int>& faderTypes, bool page)
{
    if (step <= 0)
        return -1;
    const int next = (offset + step) / step * step;
    if (next >= (int) faderTypes.size())
        return -1;
    // With page true the key may move onto faders that are all off, but still not past the last
    // one.
    if (!page && !anyAssignedFrom(faderTypes, next))
        return -1;
    return next;
}

ScrollShade leftKeyShade(int offset, bool more, bool page)
{
    if (offset > 0)
        return ScrollShade::active;
    return more || page ? ScrollShade::open : ScrollShade::idle;
}

ScrollShade rightKeyShade(int offset, bool more, bool page)
{
    if (more)
        return ScrollShade::active;
    return offset > 0 || page ? ScrollShade::open : ScrollShade::idle;
}
} // namespace app
