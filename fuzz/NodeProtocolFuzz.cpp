// libFuzzer target: random bytes through the node protocol decoder on a small tree.
#include "support/NodeProtocolInput.h"

#include <juce_events/juce_events.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static juce::MessageManager* messages = juce::MessageManager::getInstance();
    static zarn::test::ProtocolTree tree;
    static zarn::test::CheckingReceiver receiver;
    (void) messages;
    zarn::test::decodeNodeProtocol(tree, receiver, data, size);
    return 0;
}
