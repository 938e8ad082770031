// Replays the committed text-command corpus (configuration files, state snapshot texts, fuzzer finds) through the
// text-command reader, as the fuzzer runs it.
#include "support/TextCommandInput.h"

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

TEST(TextCommandCorpus, EveryInputIsReadWithoutFault)
{
    const juce::File folder(juce::String(ZARN_TEST_DATA_DIR) + "/text_commands");
    const auto files = folder.findChildFiles(juce::File::findFiles, false, "*");
    ASSERT_GE(files.size(), 8);
    for (const auto& file : files)
    {
        SCOPED_TRACE(file.getFileName().toStdString());
        juce::MemoryBlock bytes;
        ASSERT_TRUE(file.loadFileAsData(bytes));
        zarn::test::runTextCommandInput(static_cast<const uint8_t*>(bytes.getData()), bytes.getSize());
    }
}
