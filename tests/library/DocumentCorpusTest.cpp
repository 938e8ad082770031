// Replays the committed document corpus (upgrade vectors, cut and malformed documents, fuzzer finds) through every
// loader, as the fuzzer runs it.
#include "LibraryRig.h"
#include "support/DocumentFuzzInput.h"

using zarn::test::LibraryRig;

namespace
{
class DocumentCorpusTest : public LibraryRig
{
};
} // namespace

TEST_F(DocumentCorpusTest, EveryInputLoadsOrIsRefusedWithoutFaultAndTheTreesComeBack)
{
    const juce::File corpus(juce::String(ZARN_TEST_DATA_DIR) + "/library/corpus");
    const auto files = corpus.findChildFiles(juce::File::findFiles, false, "*");
    ASSERT_GE(files.size(), 10);

    zarn::test::ConsoleLines quiet(zarn::test::ConsoleLines::discard);
    const auto before = dumpState();
    zarn::test::DocumentFuzzRig rig(folder.getChildFile("fuzz"));
    for (const auto& file : files)
    {
        SCOPED_TRACE(file.getFileName().toStdString());
        juce::MemoryBlock bytes;
        ASSERT_TRUE(file.loadFileAsData(bytes));
        rig.run(static_cast<const uint8_t*>(bytes.getData()), bytes.getSize());
    }
    // Every input met the trees as they were: the rig set back whatever one changed.
    const auto after = dumpState();
    EXPECT_TRUE(after == before) << difference(before, after);
}
