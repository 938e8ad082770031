// The one lock every send to a Dorvik surface holds.
#pragma once

#include <juce_core/juce_core.h>

namespace sfc
{
/**
    Serialises every send to either surface's output, from any thread. Made during static initialisation, before any
    thread can send. Nothing else is taken while it is held.
*/
juce::CriticalSection& midiSendLock();
} // namespace sfc
