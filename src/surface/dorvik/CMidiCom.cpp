// The MIDI transport of the Dorvik bridge.
#include "surface/dorvik/CMidiCom.h"

#include "surface/dorvik/MidiSendLock.h"

#include <cstring>

namespace sfc
{
namespace
{
// Upper limits in ms on how long stopThread() waits for run() to return.
constexpr int stopOnDestructionMs = 200;
constexpr int stopOnCloseMs = 500;
// The match is case-sensitive and may sit anywhere in the output's name.
constexpr const char* dorvikMark = "Dorvik";
} // namespace

// The handler captures this and can run on the input thread as soon as an input opens. The manager
// is the last member, so it is built after the locks and surfaces that route() uses and destroyed
// before them.
CMidiCom::CMidiCom(SurfaceInput input)
    : juce::Thread("MidiCom"), surfaceInput(std::move(input)),
      manager([this](const juce::String& source, const uint8_t* data, int size, double timeStamp)
              { route(source, data, size, timeStamp); })
{
}

CMidiCom::~CMidiCom()
{
    // The exit flag has to be set before the signal: run() sleeps on blockQueued without a
    // timeout, and if woken first it could find no exit request and sleep again.
    signalThreadShouldExit();
    blockQueued.signal();
    stopThread(stopOnDestructionMs);
    for (Surface& surface : surfaces)
        if (surface.inputId.isNotEmpty())
            manager.setInputEnabled(surface.inputId, false);
    for (Surface& surface : surfaces)
        replaceOutput(surface, nullptr);
}

void CMidiCom::resetDevices()
{
    for (Surface& surface : surfaces)
    {
        replaceOutput(surface, nullptr);
        const juce::SpinLock::ScopedLockType hold(routeLock);
        surface.inputId.clear();
        surface.outputName.clear();
    }
}

bool CMidiCom::isDorvikPresent(int surface) const
{
    if (!isSurface(surface))
        return false;
    const Surface& s = surfaces[(size_t) surface];
    return s.inputId.isNotEmpty() && manager.isInputOpen(s.inputId) && s.outputName.contains(dorvikMark);
}

void CMidiCom::openInput(int surface, const MidiDevice& device)
{
    // The same identifier leaves the open input and output untouched. A different one closes an
    // open surface's output as well, so openOutput() has to come after this call.
    if (!isSurface(surface) || device.identifier == surfaces[(size_t) surface].inputId)
        return;
    closeSurface(surface);
    {
        const juce::SpinLock::ScopedLockType hold(routeLock);
        // Stored before the input starts, so that its first message already finds its surface in
        // route().
        surfaces[(size_t) surface].inputId = device.identifier;
    }
    manager.setInputEnabled(device.identifier, true);
}

void CMidiCom::closeSurface(int surface)
{
    if (!isSurface(surface))
        return;
    Surface& s = surfaces[(size_t) surface];
    if (s.inputId.isNotEmpty() && manager.isInputOpen(s.inputId))
    {
        // Needs the identifier, so it comes before the clear.
        manager.setInputEnabled(s.inputId, false);
        {
            const juce::SpinLock::ScopedLockType hold(routeLock);
            s.inputId.clear();
        }
        s.outputName.clear();
        replaceOutput(s, nullptr);
    }
    if (surface == 0)
    {
        signalThreadShouldExit();
        blockQueued.signal();
        stopThread(stopOnCloseMs);
    }
}

void CMidiCom::openOutput(int surface, const MidiDevice& device)
{
    if (!isSurface(surface))
        return;
    auto* ports = midiPortsSeam.get();
    // Without MIDI devices the new output is null, which still lets the old one go.
    replaceOutput(surfaces[(size_t) surface], ports != nullptr ? ports->openOutput(device.identifier) : nullptr);
    surfaces[(size_t) surface].outputName = device.name;
    if (surface == 0 && !isThreadRunning())
        startThread();
}

void CMidiCom::replaceOutput(Surface& surface, std::unique_ptr<MidiOutputPort> output)
{
    {
        // A sender holds the lock for its whole send, so the old output is not in use once the swap is done.
        const juce::ScopedLock hold(midiSendLock());
        surface.hasOutput = output != nullptr;
        std::swap(surface.output, output);
    }
    // After the swap this holds the old output; it is closed outside the lock so that senders
    // don't wait for it.
    output.reset();
}

bool CMidiCom::hasOutput(int surface) const
{
    return isSurface(surface) && surfaces[(size_t) surface].hasOutput.load();
}

void CMidiCom::sendShortMessage(int surface, int status, int data1, int data2)
{
    const uint8_t bytes[3] = {(uint8_t) status, (uint8_t) data1, (uint8_t) data2};
    sendSysex(surface, bytes, 3);
}

void CMidiCom::sendSysex(int surface, const void* data, int size)
{
    if (!hasOutput(surface) || size <= 0)
        return;
    const juce::ScopedLock hold(midiSendLock());
    // Tested again under the lock, since replaceOutput() may have taken the output away after the
    // check above.
    if (auto& output = surfaces[(size_t) surface].output)
        output->send(static_cast<const uint8_t*>(data), size);
}

void CMidiCom::queueDisplayBlock(int surface, const void* data, int size)
{
    if (!isSurface(surface) || size != displayBlockSize)
        return;
    {
        const juce::SpinLock::ScopedLockType hold(blockLock);
        Surface& s = surfaces[(size_t) surface];
        // The copy frees the caller's buffer on return; a block still waiting for this surface is
        // overwritten, so only the latest is sent.
        std::memcpy(s.pendingBlock.data(), data, (size_t) size);
        s.blockPending = true;
    }
    blockQueued.signal();
}

int CMidiCom::surfaceOfInput(const juce::String& identifier) const
{
    const juce::SpinLock::ScopedLockType hold(routeLock);
    for (int k = 0; k < surfaceCount; ++k)
        if (surfaces[(size_t) k].inputId.isNotEmpty() && surfaces[(size_t) k].inputId == identifier)
            return k;
    return -1;
}

void CMidiCom::route(const juce::String& source, const uint8_t* data, int size, double timeStamp)
{
    // The route lock is already released when the handler runs, so the handler may take its time
    // or call back in.
    const int surface = surfaceOfInput(source);
    if (surface >= 0 && surfaceInput)
        surfaceInput(surface, data, size, timeStamp);
}

void CMidiCom::run()
{
    // Waits for a queued block rather than waking every 100 ms: nothing queues blocks in normal use.
    while (!threadShouldExit())
    {
        // Several signals may merge into one wake-up, which is why each wake-up looks at both
        // surfaces.
        blockQueued.wait(-1);
        for (int k = 0; k < surfaceCount && !threadShouldExit(); ++k)
        {
            std::array<uint8_t, displayBlockSize> block;
            {
                const juce::SpinLock::ScopedLockType hold(blockLock);
                Surface& s = surfaces[(size_t) k];
                // A block for a surface without an output stays pending for a later wake-up.
                if (!s.blockPending || !s.hasOutput)
                    continue;
                // Copied out so that the spin lock isn't held during the send.
                block = s.pendingBlock;
                s.blockPending = false;
            }
            sendSysex(k, block.data(), displayBlockSize);
        }
    }
}
} // namespace sfc
