// The Dorvik bridge of the running program.
#include "surface/dorvik/DorvikSurfaces.h"

#include "ae/CaudioEngine.h"

#include <juce_events/juce_events.h>

namespace sfc
{
namespace
{
/** The custom-control and EQ layouts of the surfaces' own modes. */
struct CustomControlsLayout final : DorvikModeLayout
{
    // The adapter keeps no state: the surface to lay out comes with the call, so one object can
    // serve both surfaces.
    void layOut(DorvikSurface& surface) override { surface.layOutCustomControls(); }
};
struct EqLayout final : DorvikModeLayout
{
    void layOut(DorvikSurface& surface) override { surface.layOutEq(); }
};
} // namespace

DorvikSurfaces::DorvikSurfaces(CaudioEngine& engineIn)
    : engine(engineIn), self(std::make_shared<DorvikSurfaces*>(this)),
      com([this](int surface, const uint8_t* data, int size, double timeStamp)
          { queueInput(surface, data, size, timeStamp); })
{
    // Both surfaces are made before any seam is installed, because the hooks index the array
    // without a null check.
    for (int k = 0; k < CMidiCom::surfaceCount; ++k)
        surfaces[(size_t) k] = std::make_unique<DorvikSurface>(k, engine, com);
    customLayout = std::make_unique<CustomControlsLayout>();
    eqLayout = std::make_unique<EqLayout>();
    // The seams hold plain pointers to the layouts and to this bridge, so the layout objects are
    // made first. The two seams that expose the bridge itself come last, when there is nothing
    // left to build.
    customSeam = std::make_unique<ncl::ScopedSeam<DorvikModeLayout>>(dorvikCustomLayoutSeam, customLayout.get());
    eqSeam = std::make_unique<ncl::ScopedSeam<DorvikModeLayout>>(dorvikEqLayoutSeam, eqLayout.get());
    hooks = std::make_unique<ncl::ScopedSeam<::Dorvik>>(dorvikSeam, this);
    pages = std::make_unique<ncl::ScopedSeam<DorvikBridge>>(dorvikBridgeSeam, this);
}

DorvikSurfaces::~DorvikSurfaces()
{
    pages.reset();
    hooks.reset();
    eqSeam.reset();
    customSeam.reset();
    // The wait has to follow the removal of the hooks. The other way round, a new hook could enter
    // after the engine was found idle.
    engine.waitIdle();
    *self = nullptr;
    // Resetting the surfaces here ends them while the transport and the layout objects still
    // exist. Left to the member order, the layouts would go before the surfaces.
    for (auto& surface : surfaces)
        surface.reset();
}

// Each posted call carries its own copy of the shared token, not a bare pointer to the bridge. The
// token outlives the bridge for as long as a call is queued.
template <typename F> void DorvikSurfaces::onMessageThread(F f)
{
    juce::MessageManager::callAsync(
        [token = self, f]
        {
            // The destructor clears the token on this same thread, so the bridge can't go between
            // this test and the call.
            if (auto* bridge = *token)
                f(*bridge);
        });
}

void DorvikSurfaces::resetDevices()
{
    com.resetDevices();
}

bool DorvikSurfaces::isDorvikPresent(int surface) const
{
    return com.isDorvikPresent(surface);
}

void DorvikSurfaces::openInput(int surface, const MidiDevice& device)
{
    com.openInput(surface, device);
}

void DorvikSurfaces::openOutput(int surface, const MidiDevice& device)
{
    com.openOutput(surface, device);
}

void DorvikSurfaces::closeSurface(int surface)
{
    com.closeSurface(surface);
}

void DorvikSurfaces::activate(int surface, int connectedDevices, int model)
{
    // An index outside the surfaces is ignored without a report to the caller.
    if (surface >= 0 && surface < CMidiCom::surfaceCount)
        surfaces[(size_t) surface]->activate(connectedDevices, model);
}

void DorvikSurfaces::buttonPressed(int surface, int note)
{
    if (surface >= 0 && surface < CMidiCom::surfaceCount)
        surfaces[(size_t) surface]->buttonPressed(note);
}

void DorvikSurfaces::queueInput(int surface, const uint8_t* data, int size, double timeStamp)
{
    // The input thread only checks and stamps: the surface writes the tree, re-points its listeners and runs the
    // custom controls' actions (which may recall a scene) on the message thread, in the order the messages came.
    if (size != 3 || data == nullptr || surface < 0 || surface >= CMidiCom::surfaceCount)
        return;
    // The bytes are copied by value because the lambda runs after this function has returned, when
    // the caller's buffer may hold something else.
    const std::array<uint8_t, 3> bytes{data[0], data[1], data[2]};
    onMessageThread([surface, bytes, timeStamp](DorvikSurfaces& bridge)
                    { bridge.surfaces[(size_t) surface]->handleMidiMessage(bytes.data(), 3, timeStamp); });
}

int DorvikSurfaces::findStrip(int entry)
{
    // Surface 0 is asked first, so an entry shown on both gets its strip there. The result doesn't
    // tell which surface it came from, and it is negative when neither shows the entry.
    const int strip = surfaces[0]->findStrip(entry);
    return strip >= 0 ? strip : surfaces[1]->findStrip(entry);
}

bool DorvikSurfaces::setSoloLed(int entry, int solo)
{
    onMessageThread(
        [entry, solo](DorvikSurfaces& bridge)
        {
            for (auto& surface : bridge.surfaces)
                surface->setSoloLed(entry, solo);
        });
    // The answer doesn't wait for the posted work. It is true when no surface shows the entry: a
    // strip of 3 gives false, -1 gives true.
    return findStrip(entry) < 0;
}

void DorvikSurfaces::refreshChannel(int entry)
{
    onMessageThread(
        [entry](DorvikSurfaces& bridge)
        {
            for (auto& surface : bridge.surfaces)
                surface->refreshChannel(entry);
        });
}

void DorvikSurfaces::refreshTimeDisplay(int recorder)
{
    // Recorder displays are sent to surface 0 alone, unlike the channel refresh, which goes to
    // both.
    onMessageThread([recorder](DorvikSurfaces& bridge) { bridge.surfaces[0]->refreshTimeDisplay(recorder); });
}

void DorvikSurfaces::refreshTransportLeds(int recorder)
{
    onMessageThread([recorder](DorvikSurfaces& bridge) { bridge.surfaces[0]->refreshTransportLeds(recorder); });
}

void DorvikSurfaces::refreshRepeatAutomixLeds()
{
    onMessageThread(
        [](DorvikSurfaces& bridge)
        {
            for (auto& surface : bridge.surfaces)
                surface->refreshRepeatAutomixLeds();
        });
}

void DorvikSurfaces::refreshRecorderNumber(int recorder, bool browsing)
{
    onMessageThread([recorder, browsing](DorvikSurfaces& bridge)
                    { bridge.surfaces[0]->refreshRecorderNumber(recorder, browsing); });
}
} // namespace sfc
