// The MIDI devices of the computer as the surface layer sees them: the one place the program lists them.
#pragma once

#include "ncl/Seam.h"

#include <cstdint>
#include <functional>
#include <juce_core/juce_core.h>
#include <memory>
#include <vector>

namespace sfc
{
/** A MIDI input or output device: the name the user sees and the platform's identifier that opens it. */
struct MidiDevice
{
    juce::String name;
    juce::String identifier;
};

/** An open MIDI input: it delivers messages to the handler it was opened with until it goes (stopping it). */
class MidiInputPort
{
public:
    virtual ~MidiInputPort() = default;
    /** The identifier it was opened by. */
    virtual juce::String getIdentifier() const = 0;
};

/** An open MIDI output. */
class MidiOutputPort
{
public:
    virtual ~MidiOutputPort() = default;
    /** Sends one complete message (a short message, or a system-exclusive block with its framing) now. */
    virtual void send(const uint8_t* data, int size) = 0;
};

/** One incoming message: the identifier of the input it came from, its bytes and its time stamp in seconds. */
using MidiInputHandler =
    std::function<void(const juce::String& source, const uint8_t* data, int size, double timeStamp)>;

/**
    The computer's MIDI devices, in the platform's order: the one home for listing, opening and sending. The
    program's provider uses the toolkit's devices (the ALSA sequencer on Linux) and lists and opens none where there
    is no MIDI system; tests put a fake in its place.

    Threads: listed and opened on the message thread; an input's handler runs on the platform's input thread; an
    output may be sent to from any thread, one sender at a time (the caller serialises).
*/
class MidiPorts
{
public:
    virtual ~MidiPorts() = default;

    virtual std::vector<MidiDevice> inputDevices() const = 0;
    virtual std::vector<MidiDevice> outputDevices() const = 0;

    /** Opens and starts the input with that identifier; null when it cannot be opened. */
    virtual std::unique_ptr<MidiInputPort> openInput(const juce::String& identifier, MidiInputHandler handler) = 0;
    /** Opens the output with that identifier; null when it cannot be opened. */
    virtual std::unique_ptr<MidiOutputPort> openOutput(const juce::String& identifier) = 0;
};

/** The program's MIDI devices; installed by the main component for its lifetime, empty before (no devices). */
extern ncl::Seam<MidiPorts> midiPortsSeam;
} // namespace sfc
