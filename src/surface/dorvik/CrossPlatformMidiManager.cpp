// The MIDI inputs the Dorvik bridge holds open.
#include "surface/dorvik/CrossPlatformMidiManager.h"

namespace sfc
{
CrossPlatformMidiManager::CrossPlatformMidiManager(MidiInputHandler handlerIn) : handler(std::move(handlerIn)) {}

CrossPlatformMidiManager::~CrossPlatformMidiManager()
{
    // Each input stops as it goes, so the handler is never called once the list is empty.
    inputs.clear();
}

void CrossPlatformMidiManager::setInputEnabled(const juce::String& identifier, bool enable)
{
    if (enable)
    {
        if (isInputOpen(identifier))
            return;
        auto* ports = midiPortsSeam.get();
        if (ports == nullptr)
            return;
        if (auto input = ports->openInput(identifier, handler))
            inputs.push_back(std::move(input));
        return;
    }

    for (size_t k = inputs.size(); k-- > 0;)
        if (inputs[k]->getIdentifier() == identifier)
            inputs.erase(inputs.begin() + (std::ptrdiff_t) k);
}

bool CrossPlatformMidiManager::isInputOpen(const juce::String& identifier) const
{
    for (const auto& input : inputs)
        if (input->getIdentifier() == identifier)
            return true;
    return false;
}
} // namespace sfc
