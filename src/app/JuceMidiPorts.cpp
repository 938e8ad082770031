// The computer's MIDI devices through the toolkit.
#include "app/JuceMidiPorts.h"

#include <juce_audio_devices/juce_audio_devices.h>

namespace
{
// Turns the toolkit's device lists into name and identifier pairs and wraps opened devices in
// ports that own them. An input port hands incoming messages to the handler it was opened with
// until it is destroyed; an output port sends its bytes at once. A failed opening is reported only
// by a null port.
std::vector<sfc::MidiDevice> listed(const juce::Array<juce::MidiDeviceInfo>& devices)
{
    std::vector<sfc::MidiDevice> list;
    for (const auto& device : devices)
        list.push_back({device.name, device.identifier});
    return list;
}

class JuceInputPort : public sfc::MidiInputPort, private juce::MidiInputCallback
{
public:
    JuceInputPort(const juce::String& identifierIn, sfc::MidiInputHandler handlerIn)
        : identifier(identifierIn), handler(std::move(handlerIn))
    {
    }

    // The device is stopped and gone before the handler, so no message reaches a handler mid-destruction.
    ~JuceInputPort() override
    {
        if (device != nullptr)
            device->stop();
        device.reset();
    }

    // Kept apart from the constructor so that failure can be returned. The device is stored before
    // it starts, and after a failure it stays null, which the destructor allows for.
    bool open()
    {
        device = juce::MidiInput::openDevice(identifier, this);
        if (device == nullptr)
            return false;
        device->start();
        return true;
    }

    juce::String getIdentifier() const override { return identifier; }

private:
    void handleIncomingMidiMessage(juce::MidiInput*, const juce::MidiMessage& message) override
    {
        // Runs on the toolkit's MIDI thread. The bytes belong to the message and last only for
        // this call, so a handler that needs them later must copy them.
        handler(identifier, message.getRawData(), message.getRawDataSize(), message.getTimeStamp());
    }

    const juce::String identifier;
    const sfc::MidiInputHandler handler;
    std::unique_ptr<juce::MidiInput> device;
};

class JuceOutputPort : public sfc::MidiOutputPort
{
public:
    explicit JuceOutputPort(std::unique_ptr<juce::MidiOutput> deviceIn) : device(std::move(deviceIn)) {}

    void send(const uint8_t* data, int size) override
    {
        // An empty buffer is dropped. Otherwise data must hold one whole message, as it becomes a
        // single MidiMessage; 0.0 is only its time stamp, not a delay.
        if (size > 0)
            device->sendMessageNow(juce::MidiMessage(data, size, 0.0));
    }

private:
    std::unique_ptr<juce::MidiOutput> device;
};
} // namespace

bool JuceMidiPorts::hasMidiSystem()
{
#if JUCE_LINUX
    // Looked up anew at each call, so a sequencer device that appears later is noticed without a
    // restart.
    return juce::File("/dev/snd/seq").exists();
#else
    return true;
#endif
}

std::vector<sfc::MidiDevice> JuceMidiPorts::inputDevices() const
{
    return hasMidiSystem() ? listed(juce::MidiInput::getAvailableDevices()) : std::vector<sfc::MidiDevice>();
}

std::vector<sfc::MidiDevice> JuceMidiPorts::outputDevices() const
{
    return hasMidiSystem() ? listed(juce::MidiOutput::getAvailableDevices()) : std::vector<sfc::MidiDevice>();
}

std::unique_ptr<sfc::MidiInputPort> JuceMidiPorts::openInput(const juce::String& identifier,
                                                             sfc::MidiInputHandler handler)
{
    if (!hasMidiSystem() || identifier.isEmpty())
        return nullptr;
    auto port = std::make_unique<JuceInputPort>(identifier, std::move(handler));
    // When opening fails, the port and the handler moved into it are destroyed on return.
    return port->open() ? std::move(port) : nullptr;
}

std::unique_ptr<sfc::MidiOutputPort> JuceMidiPorts::openOutput(const juce::String& identifier)
{
    if (!hasMidiSystem() || identifier.isEmpty())
        return nullptr;
    auto device = juce::MidiOutput::openDevice(identifier);
    return device != nullptr ? std::make_unique<JuceOutputPort>(std::move(device)) : nullptr;
}
