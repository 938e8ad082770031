// The MIDI engine's reach into the console mirror's audio-engine tree: mixing values, effects items, remote commands.
#pragma once

#include "ce/midi/MidiMixing.h"

namespace sfc
{
/**
    Answers the MIDI engine for the audio-engine tree that holds the console mirror (getConsoleAudioEngine); with
    no such tree it has no values and sets nothing. Holds no state: the start-up installs one in ce::midiMixingSeam.
*/
class ConsoleMidiMixing : public ce::MidiMixing
{
public:
    int getValue(ce::MidiMixingControl control, int entry) const override;
    void setValue(ce::MidiMixingControl control, int entry, int value) override;
    int getFxValue(int unit, int item) const override;
    void setFxValue(int unit, int item, int value) override;
    void writeIdentity(Cstrref& out) const override;
    int runText(const char* text, int length) override;
    bool writeNode(const char* path, bool describe, Cstrref& out) const override;
};
} // namespace sfc
