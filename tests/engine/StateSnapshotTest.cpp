// The snapshot of the started engine's trees, byte for byte: its text is the stored file format, so it is pinned.
#include "engine/StateSnapshot.h"

#include "ce/CcontrolEngine.h"
#include "engine/EngineStart.h"
#include "support/ConsoleLines.h"
#include "support/ScopedHome.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <juce_core/juce_core.h>
#include <string>
#include <vector>
#include <zlib.h>

namespace
{
using ce::snapshot::readWord;

/** The committed text of the three blobs of a fresh engine's snapshot, separated by form feeds (which no dump
    writes unescaped), the home folder written "<home>". The test rewrites it when ZARN_WRITE_GOLDENS is set, for a
    change of the trees that is meant. */
juce::File goldenFile()
{
    return juce::File(juce::String(ZARN_TEST_DATA_DIR) + "/state_snapshot/fresh_engine.txt");
}

struct StoppedAfter
{
    ~StoppedAfter() { stopEngine(); }
};
} // namespace

TEST(StateSnapshotGolden, AFreshEngineSnapshotsToTheCommittedTextAndChecksum)
{
    zarn::test::ScopedHome home;
    zarn::test::ConsoleLines quiet(zarn::test::ConsoleLines::discard);
    EngineStartOptions options;
    options.snapshotPeriodMs = 3600000;
    startEngine(options);
    const StoppedAfter stopped;

    std::vector<uint8_t> buffer(ce::snapshot::bufferSize);
    constexpr uint32_t number = 0x01020304;
    ASSERT_TRUE(ce::buildStateSnapshot(CcontrolEngine::getLocal()->stateStorage->getTrees(), buffer.data(), number));
    const auto* b = buffer.data();
    ASSERT_EQ(readWord(b + ce::snapshot::countOffset), 3u);

    // Each blob laid out around its text, and the checksum as zlib takes it over the text areas.
    std::string made;
    uLong crc = crc32(0L, Z_NULL, 0);
    uint32_t position = ce::snapshot::headerSize;
    for (uint32_t index = 0; index < 3; ++index)
    {
        const uint8_t* blob = b + position;
        const std::string text(reinterpret_cast<const char*>(blob + ce::snapshot::blobHeaderSize));
        const uint32_t padded = readWord(blob + 8);
        EXPECT_EQ(readWord(blob), number);
        EXPECT_EQ(readWord(blob + 4), index);
        EXPECT_EQ(padded, (text.size() + 4) & ~3u) << "blob " << index;
        crc = crc32(crc, blob + ce::snapshot::blobHeaderSize, padded);
        position += ce::snapshot::blobHeaderSize + padded;
        made += (index > 0 ? "\f" : "") + text;
    }
    EXPECT_EQ(readWord(b + ce::snapshot::sizeOffset), position);
    EXPECT_EQ(readWord(b + ce::snapshot::checksumOffset), (uint32_t) crc);

    // The library's folder lies in the home folder, which each run makes anew.
    const auto homePath = home.folder.getFullPathName().toStdString();
    for (auto at = made.find(homePath); at != std::string::npos; at = made.find(homePath, at))
        made.replace(at, homePath.size(), "<home>");

    if (std::getenv("ZARN_WRITE_GOLDENS") != nullptr)
    {
        ASSERT_TRUE(goldenFile().replaceWithData(made.data(), made.size()));
    }
    juce::MemoryBlock bytes;
    goldenFile().loadFileAsData(bytes);
    const std::string golden(static_cast<const char*>(bytes.getData()), bytes.getSize());
    ASSERT_GT(golden.size(), 100000u) << goldenFile().getFullPathName();
    // A difference is shown where it begins rather than as two texts of hundreds of kilobytes.
    const auto [at, goldenAt] = std::mismatch(made.begin(), made.end(), golden.begin(), golden.end());
    EXPECT_TRUE(at == made.end() && goldenAt == golden.end())
        << "the snapshot text leaves the golden at byte " << (at - made.begin()) << ": \""
        << std::string(at, made.end()).substr(0, 80) << "\" instead of \""
        << std::string(goldenAt, golden.end()).substr(0, 80) << "\"";
}
