// The MIDI inputs the Dorvik bridge holds open, and the one handler their messages go to.
#pragma once

#include "surface/MidiPorts.h"

#include <memory>
#include <vector>

namespace sfc
{
/**
    Opens inputs through the program's MIDI devices (midiPortsSeam) and hands every message of every one of them to
    its handler, with the identifier of the input it came from. Several inputs may share an identifier (an input
    left open after a rescan and opened again).

    Threads: opened and closed on the message thread; the handler runs on the platform's input thread. Closing an
    input stops it first, so its handler never runs after setInputEnabled(..., false) returns.
*/
class CrossPlatformMidiManager
{
public:
    explicit CrossPlatformMidiManager(MidiInputHandler handler);
    ~CrossPlatformMidiManager();

    CrossPlatformMidiManager(const CrossPlatformMidiManager&) = delete;
    CrossPlatformMidiManager& operator=(const CrossPlatformMidiManager&) = delete;

    /** Enable opens the input unless one of that identifier is open (a failed open changes nothing); disable closes
        every open input of the identifier. */
    void setInputEnabled(const juce::String& identifier, bool enable);
    /** Whether an input of that identifier is open. */
    bool isInputOpen(const juce::String& identifier) const;

private:
    MidiInputHandler handler;
    std::vector<std::unique_ptr<MidiInputPort>> inputs;
};
} // namespace sfc
