// The Dorvik bridge the pages drive until the surfaces come.
#include "surface/DorvikBridgeStandIn.h"

namespace sfc
{
void DorvikBridgeStandIn::resetDevices()
{
    calls.push_back({Call::resetDevices, -1, {}, 0, 0});
    inputs = {};
    outputs = {};
}

bool DorvikBridgeStandIn::isDorvikPresent(int surface) const
{
    return isSurface(surface) && outputs[(size_t) surface].name.contains("Dorvik");
}

void DorvikBridgeStandIn::openInput(int surface, const MidiDevice& device)
{
    calls.push_back({Call::openInput, surface, device.name, 0, 0});
    if (isSurface(surface))
        inputs[(size_t) surface] = device;
}

void DorvikBridgeStandIn::openOutput(int surface, const MidiDevice& device)
{
    calls.push_back({Call::openOutput, surface, device.name, 0, 0});
    if (isSurface(surface))
        outputs[(size_t) surface] = device;
}

void DorvikBridgeStandIn::closeSurface(int surface)
{
    calls.push_back({Call::closeSurface, surface, {}, 0, 0});
    if (!isSurface(surface))
        return;
    inputs[(size_t) surface] = {};
    outputs[(size_t) surface] = {};
}

void DorvikBridgeStandIn::activate(int surface, int connectedDevices, int model)
{
    calls.push_back({Call::activate, surface, {}, connectedDevices, model});
}

void DorvikBridgeStandIn::buttonPressed(int surface, int note)
{
    calls.push_back({Call::buttonPressed, surface, {}, note, 0});
}

juce::String DorvikBridgeStandIn::outputOf(int surface) const
{
    return isSurface(surface) ? outputs[(size_t) surface].name : juce::String();
}
} // namespace sfc
