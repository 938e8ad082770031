// The computer's MIDI devices as a test lists them: the Dorvik pages find, open and lose devices without a MIDI
// system (the CI machines have none).
#pragma once

#include "surface/MidiPorts.h"

namespace zarn::test
{
/** Installed for its lifetime in place of the program's devices; the same devices for input and output. */
class FakeMidiPorts : public sfc::MidiPorts
{
public:
    explicit FakeMidiPorts(std::vector<sfc::MidiDevice> devicesIn = {}) : devices(std::move(devicesIn)) {}

    std::vector<sfc::MidiDevice> inputDevices() const override { return devices; }
    std::vector<sfc::MidiDevice> outputDevices() const override { return devices; }

    /** A device named name, identified by its name. */
    static sfc::MidiDevice named(const char* name) { return {name, juce::String("id:") + name}; }

    std::vector<sfc::MidiDevice> devices;

private:
    const ncl::ScopedSeam<sfc::MidiPorts> installed{sfc::midiPortsSeam, this};
};
} // namespace zarn::test
