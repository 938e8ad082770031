// What the custom-control windows, the Dorvik panel and the remote setup page act through: the computer's MIDI
// devices, the bridge to the Dorvik surfaces and the four user-control runtimes, held for the main component.
#pragma once

#include "app/JuceMidiPorts.h"
#include "surface/DorvikBridgeStandIn.h"
#include "surface/usercontrol/Ckpl_user.h"

#include <array>
#include <memory>

/**
    Made by the main component right after the engine starts and kept as long as it lives: it installs the MIDI
    devices (sfc::midiPortsSeam) and the Dorvik bridge (sfc::dorvikBridgeSeam) for its lifetime (the last one made
    is installed; each removes only its own when it goes, in whatever order they go), hands the remote
    setup page the Dorvik window's toggle, and holds runtimes 0 to 3 of the custom-control windows. The bridge is a
    stand-in that records what it is handed until the surfaces come. Message thread.
*/
class ControlSurfaces
{
public:
    static constexpr int runtimeCount = 4;

    ControlSurfaces();
    ~ControlSurfaces();

    ControlSurfaces(const ControlSurfaces&) = delete;
    ControlSurfaces& operator=(const ControlSurfaces&) = delete;

    /** Runtime 0..3 of the custom-control window of that index. */
    sfc::Ckpl_user& runtime(int index) { return *runtimes[(size_t) index]; }
    sfc::DorvikBridgeStandIn& bridge() { return dorvikBridge; }

private:
    JuceMidiPorts ports;
    sfc::DorvikBridgeStandIn dorvikBridge;
    std::array<std::unique_ptr<sfc::Ckpl_user>, runtimeCount> runtimes;
};

/** The program's control surfaces while the main component lives, else null. */
ControlSurfaces* getControlSurfaces();
