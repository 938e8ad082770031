// libFuzzer target: random bytes through the link's receive paths (TCP stream, meter datagrams, discovery replies).
#include "support/LinkFuzzInput.h"

#include <juce_events/juce_events.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static juce::MessageManager* messages = juce::MessageManager::getInstance();
    static zarn::test::LinkFuzzRig rig;
    (void) messages;
    rig.run(data, size);
    return 0;
}
