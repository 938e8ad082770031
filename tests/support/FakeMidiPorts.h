// The computer's MIDI devices as a test lists them: the Dorvik pages and the bridge find, open, send to and lose
// devices without a MIDI system (the CI machines have none).
#pragma once

#include "surface/MidiPorts.h"

#include <algorithm>
#include <juce_core/juce_core.h>
#include <map>
#include <mutex>
#include <vector>

namespace zarn::test
{
/**
    Installed for its lifetime in place of the program's devices; the same devices for input and output. It records
    every message sent to an open output with the output's identifier, and inject() hands a message to every open
    input of an identifier, from whichever thread calls it. Devices not listed cannot be opened.
*/
class FakeMidiPorts : public sfc::MidiPorts
{
public:
    /** One message sent to an output. */
    struct Sent
    {
        juce::String output;
        std::vector<uint8_t> bytes;
    };

    explicit FakeMidiPorts(std::vector<sfc::MidiDevice> devicesIn = {}) : devices(std::move(devicesIn)) {}

    std::vector<sfc::MidiDevice> inputDevices() const override { return devices; }
    std::vector<sfc::MidiDevice> outputDevices() const override { return devices; }

    std::unique_ptr<sfc::MidiInputPort> openInput(const juce::String& identifier,
                                                  sfc::MidiInputHandler handler) override
    {
        if (!isListed(identifier))
            return nullptr;
        std::lock_guard<std::mutex> hold(lock);
        ++opened[identifier];
        return std::make_unique<Input>(*this, identifier, std::move(handler));
    }

    std::unique_ptr<sfc::MidiOutputPort> openOutput(const juce::String& identifier) override
    {
        if (!isListed(identifier))
            return nullptr;
        return std::make_unique<Output>(*this, identifier);
    }

    /** Hands the bytes to every open input of that identifier, as its device would on its own thread, with the time
        stamp the device gave them (0: none). */
    void inject(const juce::String& identifier, std::vector<uint8_t> bytes, double timeStamp = 0.0)
    {
        std::lock_guard<std::mutex> hold(lock);
        for (Input* input : inputs)
            if (input->identifier == identifier)
                input->handler(identifier, bytes.data(), (int) bytes.size(), timeStamp);
    }

    /** Every message sent so far, and clears the record. */
    std::vector<Sent> takeSent()
    {
        std::lock_guard<std::mutex> hold(sentLock);
        return std::exchange(sent, {});
    }

    /** The inputs of that identifier open now, and how often one has been opened. */
    int openInputs(const juce::String& identifier)
    {
        std::lock_guard<std::mutex> hold(lock);
        int n = 0;
        for (Input* input : inputs)
            n += input->identifier == identifier ? 1 : 0;
        return n;
    }
    int timesOpened(const juce::String& identifier)
    {
        std::lock_guard<std::mutex> hold(lock);
        return opened[identifier];
    }

    /** A device named name, identified by its name. */
    static sfc::MidiDevice named(const char* name) { return {name, juce::String("id:") + name}; }

    std::vector<sfc::MidiDevice> devices;

private:
    struct Input : sfc::MidiInputPort
    {
        Input(FakeMidiPorts& ownerIn, const juce::String& identifierIn, sfc::MidiInputHandler handlerIn)
            : owner(ownerIn), identifier(identifierIn), handler(std::move(handlerIn))
        {
            owner.inputs.push_back(this);
        }
        ~Input() override
        {
            std::lock_guard<std::mutex> hold(owner.lock);
            owner.inputs.erase(std::find(owner.inputs.begin(), owner.inputs.end(), this));
        }
        juce::String getIdentifier() const override { return identifier; }

        FakeMidiPorts& owner;
        const juce::String identifier;
        const sfc::MidiInputHandler handler;
    };

    struct Output : sfc::MidiOutputPort
    {
        Output(FakeMidiPorts& ownerIn, const juce::String& identifierIn) : owner(ownerIn), identifier(identifierIn) {}
        void send(const uint8_t* data, int size) override
        {
            std::lock_guard<std::mutex> hold(owner.sentLock);
            owner.sent.push_back({identifier, std::vector<uint8_t>(data, data + size)});
        }

        FakeMidiPorts& owner;
        const juce::String identifier;
    };

    bool isListed(const juce::String& identifier) const
    {
        for (const auto& device : devices)
            if (device.identifier == identifier)
                return true;
        return false;
    }

    // Held while an injected message is handled, so an input never goes while its handler runs; sends take only
    // sentLock, so a handler may send.
    std::mutex lock;
    std::mutex sentLock;
    std::vector<Input*> inputs;
    std::vector<Sent> sent;
    std::map<juce::String, int> opened;
    const ncl::ScopedSeam<sfc::MidiPorts> installed{sfc::midiPortsSeam, this};
};
} // namespace zarn::test
