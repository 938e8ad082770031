// What the custom-control windows, the Dorvik panel and the remote setup page act through: the computer's MIDI
// devices, the bridge to the Dorvik surfaces and the four user-control runtimes, held for the main component.
#pragma once

#include "app/JuceMidiPorts.h"
#include "surface/dorvik/DorvikCommands.h"
#include "surface/dorvik/DorvikSurfaces.h"
#include "surface/usercontrol/Ckpl_user.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

/**
    Made by the main component right after the engine starts and kept as long as it lives: it installs the MIDI
    devices (sfc::midiPortsSeam) for its lifetime (the last one made is installed; each removes only its own when it
    goes, in whatever order they go), makes the Dorvik bridge (which installs itself in sfc::dorvikBridgeSeam, the
    pages' way to it, and in dorvikSeam, the tree's), hands the remote setup page the Dorvik window's toggle, and
    holds runtimes 0 to 3 of the custom-control windows. It runs the surfaces' window keys through the main window's
    commands (sfc::dorvikCommandSeam) while it lives. The bridge goes first, while the engine still runs: its
    thread stopped, its ports closed and its listeners removed. Message thread.
*/
class ControlSurfaces : private sfc::DorvikCommands
{
public:
    static constexpr int runtimeCount = 4;

    explicit ControlSurfaces(juce::ApplicationCommandManager& commands);
    ~ControlSurfaces() override;

    ControlSurfaces(const ControlSurfaces&) = delete;
    ControlSurfaces& operator=(const ControlSurfaces&) = delete;

    /** Runtime 0..3 of the custom-control window of that index. */
    sfc::Ckpl_user& runtime(int index) { return *runtimes[(size_t) index]; }
    /** The Dorvik bridge; null without an engine. */
    sfc::DorvikSurfaces* bridge() { return dorvikBridge.get(); }

private:
    void invokeCommandLater(int commandId) override { commands.invokeDirectly(commandId, true); }

    juce::ApplicationCommandManager& commands;
    JuceMidiPorts ports;
    std::array<std::unique_ptr<sfc::Ckpl_user>, runtimeCount> runtimes;
    std::unique_ptr<sfc::DorvikSurfaces> dorvikBridge;
    // Installed once everything it serves is made.
    ncl::ScopedSeam<sfc::DorvikCommands> commandSeam{sfc::dorvikCommandSeam, this};
};

/** The program's control surfaces while the main component lives, else null. */
ControlSurfaces* getControlSurfaces();
