// A Dorvik bridge for tests and the gallery: it keeps which devices are open and records every call.
#pragma once

#include "surface/DorvikBridge.h"

#include <array>
#include <vector>

namespace sfc
{
/**
    Opens nothing for real: it remembers each surface's input and output device, answers present for a surface whose
    output is a device whose name holds "Dorvik", and records every call in order. Message thread only.
*/
class RecordingDorvikBridge : public DorvikBridge
{
public:
    /** One call the bridge was handed. */
    struct Call
    {
        enum Kind
        {
            resetDevices,
            openInput,
            openOutput,
            closeSurface,
            activate,
            buttonPressed
        };
        Kind kind;
        int surface = -1;
        /** The device's name for the opening calls. */
        juce::String device;
        /** The connected devices, or the note. */
        int first = 0;
        /** The model. */
        int second = 0;
    };

    void resetDevices() override;
    bool isDorvikPresent(int surface) const override;
    void openInput(int surface, const MidiDevice& device) override;
    void openOutput(int surface, const MidiDevice& device) override;
    void closeSurface(int surface) override;
    void activate(int surface, int connectedDevices, int model) override;
    void buttonPressed(int surface, int note) override;

    /** The surface's open output device's name, empty when none. */
    juce::String outputOf(int surface) const;
    const std::vector<Call>& getCalls() const { return calls; }
    void clearCalls() { calls.clear(); }

private:
    static bool isSurface(int surface) { return surface >= 0 && surface < surfaceCount; }

    std::array<MidiDevice, surfaceCount> inputs;
    std::array<MidiDevice, surfaceCount> outputs;
    std::vector<Call> calls;
};
} // namespace sfc
