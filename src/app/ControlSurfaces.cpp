// What the custom-control windows, the Dorvik panel and the remote setup page act through.
#include "app/ControlSurfaces.h"

#include "ae/CaudioEngine.h"
#include "app/FloatingWindowSlots.h"
#include "ce/CcontrolEngine.h"
#include "setup/SetupRemote.h"

namespace
{
// Sets up the control surfaces in order: runtimes, panel toggle, MIDI ports, then the bridge if an
// engine exists. The instance is published last, so getControlSurfaces never gives a half-built
// one.
ControlSurfaces* published = nullptr;
}

ControlSurfaces::ControlSurfaces(juce::ApplicationCommandManager& commandsIn) : commands(commandsIn)
{
    for (int i = 0; i < runtimeCount; ++i)
        runtimes[(size_t) i] = std::make_unique<sfc::Ckpl_user>(i);
    setDorvikPanelToggle(&toggleDorvikWindow);
    sfc::midiPortsSeam.install(&ports);
    if (audioEngine != nullptr)
        dorvikBridge = std::make_unique<sfc::DorvikSurfaces>(*audioEngine);
    published = this;
}

ControlSurfaces::~ControlSurfaces()
{
    dorvikBridge.reset();
    // Once another instance has been published, the ports and the toggle are no longer this one's
    // to remove.
    if (published != this)
        return;
    published = nullptr;
    sfc::midiPortsSeam.install(nullptr);
    setDorvikPanelToggle(nullptr);
}

ControlSurfaces* getControlSurfaces()
{
    return published;
}
