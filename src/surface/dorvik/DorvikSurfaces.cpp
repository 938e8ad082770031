// The Dorvik bridge of the running program.
#include "surface/dorvik/DorvikSurfaces.h"

#include "ae/CaudioEngine.h"

#include <juce_events/juce_events.h>

namespace sfc
{
DorvikSurfaces::DorvikSurfaces(CaudioEngine& engineIn)
    : engine(engineIn),
      // The surfaces' keys, faders and V-pots act with the input handling; until then their input goes nowhere.
      com([](int, const uint8_t*, int, double) {}), self(std::make_shared<DorvikSurfaces*>(this))
{
    for (int k = 0; k < CMidiCom::surfaceCount; ++k)
        surfaces[(size_t) k] = std::make_unique<DorvikSurface>(k, engine, com);
    hooks = std::make_unique<ncl::ScopedSeam<::Dorvik>>(dorvikSeam, this);
    pages = std::make_unique<ncl::ScopedSeam<DorvikBridge>>(dorvikBridgeSeam, this);
}

DorvikSurfaces::~DorvikSurfaces()
{
    pages.reset();
    hooks.reset();
    engine.waitIdle();
    *self = nullptr;
    for (auto& surface : surfaces)
        surface.reset();
}

template <typename F> void DorvikSurfaces::onMessageThread(F f)
{
    juce::MessageManager::callAsync(
        [token = self, f]
        {
            if (auto* bridge = *token)
                f(*bridge);
        });
}

void DorvikSurfaces::resetDevices()
{
    com.resetDevices();
}

bool DorvikSurfaces::isDorvikPresent(int surface) const
{
    return com.isDorvikPresent(surface);
}

void DorvikSurfaces::openInput(int surface, const MidiDevice& device)
{
    com.openInput(surface, device);
}

void DorvikSurfaces::openOutput(int surface, const MidiDevice& device)
{
    com.openOutput(surface, device);
}

void DorvikSurfaces::closeSurface(int surface)
{
    com.closeSurface(surface);
}

void DorvikSurfaces::activate(int surface, int connectedDevices, int model)
{
    if (surface >= 0 && surface < CMidiCom::surfaceCount)
        surfaces[(size_t) surface]->activate(connectedDevices, model);
}

void DorvikSurfaces::buttonPressed(int, int) {}

int DorvikSurfaces::findStrip(int entry)
{
    const int strip = surfaces[0]->findStrip(entry);
    return strip >= 0 ? strip : surfaces[1]->findStrip(entry);
}

bool DorvikSurfaces::setSoloLed(int entry, int solo)
{
    onMessageThread(
        [entry, solo](DorvikSurfaces& bridge)
        {
            for (auto& surface : bridge.surfaces)
                surface->setSoloLed(entry, solo);
        });
    return findStrip(entry) < 0;
}

void DorvikSurfaces::refreshChannel(int entry)
{
    onMessageThread(
        [entry](DorvikSurfaces& bridge)
        {
            for (auto& surface : bridge.surfaces)
                surface->refreshChannel(entry);
        });
}

void DorvikSurfaces::refreshTimeDisplay(int recorder)
{
    onMessageThread([recorder](DorvikSurfaces& bridge) { bridge.surfaces[0]->refreshTimeDisplay(recorder); });
}

void DorvikSurfaces::refreshTransportLeds(int recorder)
{
    onMessageThread([recorder](DorvikSurfaces& bridge) { bridge.surfaces[0]->refreshTransportLeds(recorder); });
}

void DorvikSurfaces::refreshRepeatAutomixLeds()
{
    onMessageThread(
        [](DorvikSurfaces& bridge)
        {
            for (auto& surface : bridge.surfaces)
                surface->refreshRepeatAutomixLeds();
        });
}

void DorvikSurfaces::refreshRecorderNumber(int recorder, bool browsing)
{
    onMessageThread([recorder, browsing](DorvikSurfaces& bridge)
                    { bridge.surfaces[0]->refreshRecorderNumber(recorder, browsing); });
}
} // namespace sfc
