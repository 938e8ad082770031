// libFuzzer target: random bytes through the link's receive paths (TCP stream, meter datagrams, discovery replies).
#include "support/LinkFuzzInput.h"

#include <juce_events/juce_events.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static juce::MessageManager* messages = juce::MessageManager::getInstance();
    (void) messages;
    // A fresh rig for every input: what one input leaves in the link's state never shapes the next, so a replayed
    // corpus reaches the coverage it was found with.
    zarn::test::LinkFuzzRig rig;
    rig.run(data, size);
    return 0;
}
