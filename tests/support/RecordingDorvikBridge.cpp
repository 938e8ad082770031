// A Dorvik bridge for tests and the gallery that opens nothing and records every call.
#include "support/RecordingDorvikBridge.h"

namespace sfc
{
// The call log survives a reset; only clearCalls empties it.
void RecordingDorvikBridge::resetDevices()
{
    calls.push_back({Call::resetDevices, -1, {}, 0, 0});
    inputs = {};
    outputs = {};
}

// Only the output counts, so a surface with just its input open is not present. The match is
// case-sensitive, and the range check comes first so that a bad surface number never indexes the
// array.
bool RecordingDorvikBridge::isDorvikPresent(int surface) const
{
    return isSurface(surface) && outputs[(size_t) surface].name.contains("Dorvik");
}

void RecordingDorvikBridge::openInput(int surface, const MidiDevice& device)
{
    // Logged before the range check, so a call for surface -1 still shows in the log although no
    // device is kept.
    calls.push_back({Call::openInput, surface, device.name, 0, 0});
    if (isSurface(surface))
        inputs[(size_t) surface] = device;
}

void RecordingDorvikBridge::openOutput(int surface, const MidiDevice& device)
{
    calls.push_back({Call::openOutput, surface, device.name, 0, 0});
    if (isSurface(surface))
        outputs[(size_t) surface] = device;
}

void RecordingDorvikBridge::closeSurface(int surface)
{
    calls.push_back({Call::closeSurface, surface, {}, 0, 0});
    if (!isSurface(surface))
        return;
    inputs[(size_t) surface] = {};
    outputs[(size_t) surface] = {};
}

void RecordingDorvikBridge::activate(int surface, int connectedDevices, int model)
{
    // The connected devices go into first and the model into second; the surface is logged
    // unchecked, and the kept devices stay as they are.
    calls.push_back({Call::activate, surface, {}, connectedDevices, model});
}

void RecordingDorvikBridge::buttonPressed(int surface, int note)
{
    calls.push_back({Call::buttonPressed, surface, {}, note, 0});
}

juce::String RecordingDorvikBridge::outputOf(int surface) const
{
    return isSurface(surface) ? outputs[(size_t) surface].name : juce::String();
}
} // namespace sfc
