// Replays the committed link corpus (vectors, oversized datagrams, fuzzer finds) through the link's receive paths.
#include "support/LinkFuzzInput.h"

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>
#include <random>

TEST(LinkCorpus, EveryInputIsHandledWithoutFault)
{
    const juce::File folder(juce::String(ZARN_TEST_DATA_DIR) + "/link");
    const auto files = folder.findChildFiles(juce::File::findFiles, false, "*");
    ASSERT_GE(files.size(), 8);

    // A fresh rig per input, as the fuzzer runs them: each input meets the state it was found with.
    const auto replay = [](const uint8_t* data, size_t size)
    {
        zarn::test::LinkFuzzRig rig;
        rig.run(data, size);
    };
    for (const auto& file : files)
    {
        SCOPED_TRACE(file.getFileName().toStdString());
        juce::MemoryBlock bytes;
        ASSERT_TRUE(file.loadFileAsData(bytes));
        EXPECT_NO_THROW(replay(static_cast<const uint8_t*>(bytes.getData()), bytes.getSize()));
    }

    // And a fixed set of random inputs on every path.
    std::mt19937 random(2222);
    for (int i = 0; i < 300; ++i)
    {
        std::vector<uint8_t> input(1 + random() % 5000);
        for (auto& b : input)
            b = (uint8_t) random();
        input[0] = (uint8_t) (i % 3);
        EXPECT_NO_THROW(replay(input.data(), input.size()));
    }
}
