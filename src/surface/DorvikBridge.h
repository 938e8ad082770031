// What the editor's pages ask of the bridge to the Dorvik surfaces: devices, presence, activation and key presses.
#pragma once

#include "ncl/Seam.h"
#include "surface/MidiPorts.h"

namespace sfc
{
/**
    The MIDI bridge to the two Dorvik surfaces (0 the master, 1 the extender) as the remote setup page and the Dorvik
    panel drive it. The state model's hooks reach the same bridge through their own interface (ae/Dorvik.h); the
    bridge provides both.

    Threads: called on the message thread.
*/
class DorvikBridge
{
public:
    static constexpr int surfaceCount = 2;
    static constexpr int master = 0;
    static constexpr int extender = 1;

    virtual ~DorvikBridge() = default;

    /** Forgets both surfaces' input identifiers and output names and lets their outputs go. */
    virtual void resetDevices() = 0;
    /** Whether a Dorvik surface answers on the surface's output. */
    virtual bool isDorvikPresent(int surface) const = 0;
    /** Opens the input for the surface, closing the surface first when the identifier changes. */
    virtual void openInput(int surface, const MidiDevice& device) = 0;
    /** Opens the output for the surface in place of the one it had. */
    virtual void openOutput(int surface, const MidiDevice& device) = 0;
    /** Closes the surface's input and output. */
    virtual void closeSurface(int surface) = 0;

    /** Activates the surface for that many connected devices and model (1 the master, 2 the extender); 0 devices
        deactivates it. */
    virtual void activate(int surface, int connectedDevices, int model) = 0;
    /** Runs the function of the surface's key with this note, as a press on the surface does. */
    virtual void buttonPressed(int surface, int note) = 0;
};

/** The program's bridge; installed by the main component for its lifetime, empty before and after. */
extern ncl::Seam<DorvikBridge> dorvikBridgeSeam;
} // namespace sfc
