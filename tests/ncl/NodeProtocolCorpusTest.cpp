// Replays the committed node protocol corpus (vectors, cut and oversized inputs, fuzzer finds) through the decoder.
#include "support/NodeProtocolInput.h"

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

TEST(NodeProtocolCorpus, EveryInputDecodesWithoutFault)
{
    const juce::File folder(juce::String(ZARN_TEST_DATA_DIR) + "/node_protocol");
    const auto files = folder.findChildFiles(juce::File::findFiles, false, "*");
    ASSERT_GE(files.size(), 10);

    zarn::test::ProtocolTree tree;
    zarn::test::CheckingReceiver receiver;
    for (const auto& file : files)
    {
        SCOPED_TRACE(file.getFileName().toStdString());
        juce::MemoryBlock bytes;
        ASSERT_TRUE(file.loadFileAsData(bytes));
        zarn::test::decodeNodeProtocol(tree, receiver, static_cast<const uint8_t*>(bytes.getData()), bytes.getSize());
    }
}
