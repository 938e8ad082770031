// The MIDI transport of the Dorvik bridge: the two surfaces' devices, the routing of their input and every send.
#pragma once

#include "surface/MidiPorts.h"
#include "surface/dorvik/CrossPlatformMidiManager.h"

#include <array>
#include <atomic>
#include <juce_core/juce_core.h>
#include <memory>

namespace sfc
{
/**
    Opens and closes each surface's (0 the main unit, 1 the extender) input and output as the remote setup page asks,
    routes what an input sends to the surface whose input it is, and sends the surfaces' messages.

    Who calls whom: the setup page opens and closes devices; the surfaces send through sendShortMessage() and
    sendSysex(); the platform's input thread calls the input handler given at construction with the surface a
    message belongs to. A message from an input that is neither surface's (a controller left open after a rescan)
    goes nowhere.

    Threads: devices are opened and closed on the message thread. Sends come from any thread: each holds the MIDI send
    lock (midiSendLock()) for the send alone; a surface without an output returns at once without taking it. The
    "MidiCom" thread runs while surface 0's output is open and waits for display blocks (queueDisplayBlock()).
*/
class CMidiCom : private juce::Thread
{
public:
    static constexpr int surfaceCount = 2;
    static constexpr int displayBlockSize = 64;

    /** Receives each three-byte-or-other message of a surface's own input, on the input thread. */
    using SurfaceInput = std::function<void(int surface, const uint8_t* data, int size, double timeStamp)>;

    explicit CMidiCom(SurfaceInput input);
    ~CMidiCom() override;

    /** Lets both outputs go and forgets both surfaces' devices; the inputs stay open. */
    void resetDevices();
    /** The surface's input is open and its output's name holds "Dorvik". */
    bool isDorvikPresent(int surface) const;
    /** Opens the device as the surface's input unless it is the one it has, closing the surface first. */
    void openInput(int surface, const MidiDevice& device);
    /** Closes the surface's input (every open input of its identifier) and output; closing surface 0 stops the
        thread. */
    void closeSurface(int surface);
    /** Opens the device as the surface's output in place of the one it had (none when it cannot be opened). */
    void openOutput(int surface, const MidiDevice& device);

    /** Sends the three bytes to the surface's output. */
    void sendShortMessage(int surface, int status, int data1, int data2);
    /** Sends a raw block that holds its own framing. */
    void sendSysex(int surface, const void* data, int size);
    /** Hands a 64-byte display block to the thread, which sends it once; any other size is ignored. */
    void queueDisplayBlock(int surface, const void* data, int size);

    /** The surface (0, 1) whose input has that identifier, -1 for any other input. */
    int surfaceOfInput(const juce::String& identifier) const;
    /** Whether the surface's output is open. */
    bool hasOutput(int surface) const;

private:
    struct Surface
    {
        juce::String inputId;
        juce::String outputName;
        std::unique_ptr<MidiOutputPort> output;
        // Read by senders without the lock: an empty surface answers at once.
        std::atomic<bool> hasOutput{false};
        std::array<uint8_t, displayBlockSize> pendingBlock{};
        bool blockPending = false;
    };

    static bool isSurface(int surface) { return surface >= 0 && surface < surfaceCount; }
    void route(const juce::String& source, const uint8_t* data, int size, double timeStamp);
    void replaceOutput(Surface& surface, std::unique_ptr<MidiOutputPort> output);
    void run() override;

    const SurfaceInput surfaceInput;
    std::array<Surface, surfaceCount> surfaces;
    // Guards the input identifiers, which the input thread reads to route.
    juce::SpinLock routeLock;
    // Guards the display-block store between the queueing thread and "MidiCom".
    juce::SpinLock blockLock;
    juce::WaitableEvent blockQueued;
    CrossPlatformMidiManager manager;
};
} // namespace sfc
