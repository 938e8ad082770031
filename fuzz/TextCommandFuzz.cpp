// libFuzzer target: random bytes through the text-command reader, as the persistent configuration and the state
// snapshots are read back.
#include "support/TextCommandInput.h"

#include <juce_events/juce_events.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static juce::MessageManager* messages = juce::MessageManager::getInstance();
    (void) messages;
    zarn::test::runTextCommandInput(data, size);
    return 0;
}
