// The Dorvik bridge of the running program: the MIDI transport and both surfaces, serving the pages and the tree.
#pragma once

#include "ae/Dorvik.h"
#include "surface/DorvikBridge.h"
#include "surface/dorvik/CMidiCom.h"
#include "surface/dorvik/DorvikSurface.h"

#include <array>
#include <memory>

class CaudioEngine;

namespace sfc
{
/**
    Owns the transport (CMidiCom) and the two surfaces (DorvikSurface 0, the main unit, and 1, the extender), serves
    the remote setup page and the Dorvik panel (DorvikBridge) and the tree's hooks (::Dorvik), and installs itself in
    both seams for its lifetime.

    Threads: made and destroyed on the message thread, after the engine has started and before it stops. The tree's
    hooks arrive on the update thread: each refresh is handed to the message thread, where the surfaces' state
    lives, and findStrip() answers from the strip map the message thread last published. The destructor removes the
    seams first and waits for the tree's threads to go idle, so no hook is inside the bridge as it goes; refreshes
    still queued then find it gone and do nothing.
*/
class DorvikSurfaces final : public DorvikBridge, public ::Dorvik
{
public:
    explicit DorvikSurfaces(CaudioEngine& engine);
    ~DorvikSurfaces() override;

    // The pages' side.
    void resetDevices() override;
    bool isDorvikPresent(int surface) const override;
    void openInput(int surface, const MidiDevice& device) override;
    void openOutput(int surface, const MidiDevice& device) override;
    void closeSurface(int surface) override;
    void activate(int surface, int connectedDevices, int model) override;
    void buttonPressed(int surface, int note) override;

    // The tree's side (update thread).
    int findStrip(int entry) override;
    bool setSoloLed(int entry, int solo) override;
    void refreshChannel(int entry) override;
    void refreshTimeDisplay(int recorder) override;
    void refreshTransportLeds(int recorder) override;
    void refreshRepeatAutomixLeds() override;
    void refreshRecorderNumber(int recorder, bool browsing) override;

    DorvikSurface& surface(int index) { return *surfaces[(size_t) (index & 1)]; }
    CMidiCom& transport() { return com; }

private:
    /** Runs f on the message thread while the bridge lives. */
    template <typename F> void onMessageThread(F f);

    /** Takes a message of a surface's input on the input thread and hands it to the message thread. */
    void queueInput(int surface, const uint8_t* data, int size, double timeStamp);

    CaudioEngine& engine;
    // Made before the transport and gone after it: the input thread posts with it until the inputs close.
    std::shared_ptr<DorvikSurfaces*> self;
    CMidiCom com;
    std::array<std::unique_ptr<DorvikSurface>, CMidiCom::surfaceCount> surfaces;
    std::unique_ptr<DorvikModeLayout> customLayout, eqLayout;
    std::unique_ptr<ncl::ScopedSeam<DorvikModeLayout>> customSeam, eqSeam;
    std::unique_ptr<ncl::ScopedSeam<::Dorvik>> hooks;
    std::unique_ptr<ncl::ScopedSeam<DorvikBridge>> pages;
};
} // namespace sfc
