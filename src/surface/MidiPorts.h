// The MIDI devices of the computer as the surface layer sees them: the one place the program lists them.
#pragma once

#include "ncl/Seam.h"

#include <juce_core/juce_core.h>
#include <vector>

namespace sfc
{
/** A MIDI input or output device: the name the user sees and the platform's identifier that opens it. */
struct MidiDevice
{
    juce::String name;
    juce::String identifier;
};

/**
    The computer's MIDI devices, in the platform's order. The program's provider lists the toolkit's devices (the
    ALSA sequencer on Linux) and lists none where there is no MIDI system; tests put a fake in its place.

    Threads: asked on the message thread.
*/
class MidiPorts
{
public:
    virtual ~MidiPorts() = default;

    virtual std::vector<MidiDevice> inputDevices() const = 0;
    virtual std::vector<MidiDevice> outputDevices() const = 0;
};

/** The program's MIDI devices; installed by the main component for its lifetime, empty before (no devices). */
extern ncl::Seam<MidiPorts> midiPortsSeam;
} // namespace sfc
