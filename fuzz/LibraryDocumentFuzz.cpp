// libFuzzer target: random bytes through the library's snapshot document parser, upgrade chain and stored scopes.
#include "support/DocumentFuzzInput.h"

#include <juce_events/juce_events.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static juce::MessageManager* messages = juce::MessageManager::getInstance();
    (void) messages;
    zarn::test::runDocumentInput(data, size);
    return 0;
}
