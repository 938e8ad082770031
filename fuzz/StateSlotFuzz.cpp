// libFuzzer target: random bytes as the state slot files that start-up reads back and restores.
#include "engine/StateStorageSupport.h"

#include <juce_events/juce_events.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static juce::MessageManager* messages = juce::MessageManager::getInstance();
    (void) messages;
    static zarn::test::SlotBytesRig rig;
    rig.run(data, size);
    return 0;
}
