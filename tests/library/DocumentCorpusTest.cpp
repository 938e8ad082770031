// Replays the committed document corpus (upgrade vectors, cut and malformed documents, fuzzer finds) through the
// parser and the upgrade chain.
#include "support/DocumentFuzzInput.h"

#include <gtest/gtest.h>

TEST(DocumentCorpus, EveryInputParsesOrIsRefusedWithoutFault)
{
    const juce::File folder(juce::String(ZARN_TEST_DATA_DIR) + "/library/corpus");
    const auto files = folder.findChildFiles(juce::File::findFiles, false, "*");
    ASSERT_GE(files.size(), 10);
    for (const auto& file : files)
    {
        SCOPED_TRACE(file.getFileName().toStdString());
        juce::MemoryBlock bytes;
        ASSERT_TRUE(file.loadFileAsData(bytes));
        zarn::test::runDocumentInput(static_cast<const uint8_t*>(bytes.getData()), bytes.getSize());
    }
}
