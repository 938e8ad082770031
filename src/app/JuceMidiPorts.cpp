// The computer's MIDI devices through the toolkit.
#include "app/JuceMidiPorts.h"

#include <juce_audio_devices/juce_audio_devices.h>

namespace
{
std::vector<sfc::MidiDevice> listed(const juce::Array<juce::MidiDeviceInfo>& devices)
{
    std::vector<sfc::MidiDevice> list;
    for (const auto& device : devices)
        list.push_back({device.name, device.identifier});
    return list;
}
} // namespace

bool JuceMidiPorts::hasMidiSystem()
{
#if JUCE_LINUX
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
