// What the MIDI engine reads and sets in the audio-engine tree of the console mirror.
#pragma once

#include "ncl/Seam.h"

class Cstrref;

namespace ce
{
/** The mixing controls of the channel plan's first five MIDI channels, in channel order. */
enum MidiMixingControl : int
{
    midiStripFader = 0,
    midiStripMute = 1,
    midiStripPan = 2,
    midiDcaFader = 3,
    midiGroupMute = 4
};

/**
    The MIDI values of the console mirror's mixing state: 0..127 as the MIDI engine sends and receives them. While
    none is installed there is nothing to send and what arrives is dropped. Feedback runs on the update thread,
    receive and the remote channel on the MIDI input thread.
*/
class MidiMixing
{
public:
    virtual ~MidiMixing() = default;

    /** The value of control for strip 0..75, DCA 0..15 or group 0..23 (DCAs, then mute groups); -1 for none. */
    virtual int getValue(MidiMixingControl control, int entry) const = 0;
    /** Sets control of that entry from a received value; an entry the tree does not have is left alone. */
    virtual void setValue(MidiMixingControl control, int entry, int value) = 0;

    /**
        Item of effects unit 0..15: 0 the "on" switch of the insert that holds the unit (-1 while it sits in none),
        1 its mix, 2 its model, 3..42 its parameters 1..40 (-1 while hidden); -1 beyond.
    */
    virtual int getFxValue(int unit, int item) const = 0;
    /** Sets item 0..39 of effects unit 0..15 from a received value. */
    virtual void setFxValue(int unit, int item, int value) = 0;

    // The remote channel's commands on the tree.

    /** Writes the console's identification: model, four spare numbers, console name, maker and build version. */
    virtual void writeIdentity(Cstrref& out) const = 0;
    /** Runs length characters of text commands from the root; the system configuration and unlisted nodes refuse
        writes. The parser's status. */
    virtual int runText(const char* text, int length) = 0;
    /** Writes the value (a parameter), the dump (a node) or, with describe, the description of the node at path;
        false when there is none. */
    virtual bool writeNode(const char* path, bool describe, Cstrref& out) const = 0;
};

/** The console mirror's audio-engine tree (the surface layer). */
extern ncl::Seam<MidiMixing> midiMixingSeam;
} // namespace ce
