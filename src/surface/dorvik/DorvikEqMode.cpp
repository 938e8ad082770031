// The EQ mode's share of a Dorvik surface's keys and V-pots.
#include "surface/dorvik/DorvikSurface.h"

namespace sfc
{
void DorvikSurface::layOutEq() {}
void DorvikSurface::eqVpotPressed(int, double) {}
void DorvikSurface::eqVpotReleased(int, bool) {}
void DorvikSurface::eqVpotHeld(int) {}
bool DorvikSurface::eqVpotTurned(int, int)
{
    return false;
}
} // namespace sfc
