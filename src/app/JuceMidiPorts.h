// The computer's MIDI devices through the toolkit: the program's provider of the surface layer's device lists.
#pragma once

#include "surface/MidiPorts.h"

/**
    Lists, opens and sends to the toolkit's MIDI input and output devices (the ALSA sequencer on Linux). Without a
    MIDI system (no sequencer device, as in containers) it lists and opens none and asks the toolkit nothing, so the
    toolkit's error lines stay off the console. Message thread, but for the ports' own threads (MidiPorts.h).
*/
class JuceMidiPorts : public sfc::MidiPorts
{
public:
    std::vector<sfc::MidiDevice> inputDevices() const override;
    std::vector<sfc::MidiDevice> outputDevices() const override;
    std::unique_ptr<sfc::MidiInputPort> openInput(const juce::String& identifier,
                                                  sfc::MidiInputHandler handler) override;
    std::unique_ptr<sfc::MidiOutputPort> openOutput(const juce::String& identifier) override;

    /** Whether the computer has a MIDI system to ask. */
    static bool hasMidiSystem();
};
