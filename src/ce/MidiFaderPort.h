// The MIDI side of fader slots whose type is MIDI: current controller values and control changes to send.
#pragma once

#include "ncl/Seam.h"

namespace ncl
{
class Cnode;
}

namespace ce
{
class Cfader;

/**
    Served by the editor-local MIDI engine once it exists; while none is installed MIDI fader slots find no current
    value and send nothing.
*/
class MidiFaderPort
{
public:
    virtual ~MidiFaderPort() = default;

    /** The current value of another control on this MIDI channel and controller, or a negative number for none.
        Called on the writer's thread. */
    virtual int findControllerValue(int channel, int controller, const Cfader& asking) = 0;
    /** Sends a control change from sender, the slot whose value it is; called on the update thread. */
    virtual void sendControlChange(int channel, int controller, int value, const ncl::Cnode* sender) = 0;
};

/** The editor-local MIDI engine. */
extern ncl::Seam<MidiFaderPort> midiFaderPortSeam;
} // namespace ce
