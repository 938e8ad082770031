// The one lock every send to a Dorvik surface holds.
#include "surface/dorvik/MidiSendLock.h"

namespace sfc
{
namespace
{
juce::CriticalSection sendLock;
}

juce::CriticalSection& midiSendLock()
{
    return sendLock;
}
} // namespace sfc
