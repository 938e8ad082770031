// The seam through which the audio-engine hooks reach the two Dorvik DAW surfaces of the MIDI bridge.
#include "ae/DorvikBridge.h"

#include <atomic>

namespace ae
{
namespace
{
std::atomic<DorvikSurface*> surfaces[2] = {};
}

void setDorvikSurfaces(DorvikSurface* mainSurface, DorvikSurface* extender)
{
    surfaces[0].store(mainSurface);
    surfaces[1].store(extender);
}

bool hasDorvikBridge()
{
    return surfaces[0].load() != nullptr || surfaces[1].load() != nullptr;
}

void showDorvikSolo(int entry, int solo)
{
    forEachDorvikSurface(
        [entry, solo](DorvikSurface& s)
        {
            if (s.findStrip(entry) >= 0)
                s.setSoloLed(entry, solo);
        });
}

namespace detail
{
DorvikSurface* dorvikSurface(int i)
{
    return i >= 0 && i < 2 ? surfaces[i].load() : nullptr;
}
} // namespace detail
} // namespace ae
