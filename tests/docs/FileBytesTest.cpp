// Whole-file bytes: a write replaces the file in one rename and leaves nothing a browser lists, a directory is never
// replaced, leftovers of a killed save go at the next save; a read takes only regular files within its limit.
#include "docs/FileBytes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
class FileBytesTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(folder.createDirectory()); }
    void TearDown() override { folder.deleteRecursively(); }

    /** The names in the folder, hidden ones included, sorted. */
    juce::StringArray names() const
    {
        juce::StringArray list;
        for (const auto& file : folder.findChildFiles(juce::File::findFilesAndDirectories, false))
            list.add(file.getFileName());
        list.sort(false);
        return list;
    }

    static bool write(const juce::File& file, const std::string& text)
    {
        return writeFileBytes(file, text.data(), (int) text.size());
    }

    juce::File folder = juce::File::getSpecialLocation(juce::File::tempDirectory).getNonexistentChildFile("bytes", "");
};
} // namespace

TEST_F(FileBytesTest, AWriteReplacesTheFileByARenameAndKeepsItsPermissions)
{
    const auto file = folder.getChildFile("live.show");
    ASSERT_TRUE(write(file, std::string(5000, 'x')));
    ::chmod(file.getFullPathName().toRawUTF8(), 0600);
    const auto before = file.getFileIdentifier();

    ASSERT_TRUE(write(file, "new"));
    EXPECT_EQ(file.loadFileAsString(), "new");
    EXPECT_NE(file.getFileIdentifier(), before);
    struct stat status;
    ASSERT_EQ(::stat(file.getFullPathName().toRawUTF8(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_EQ(names(), juce::StringArray("live.show"));

    // The longest legal name still saves: the temporary file's name does not grow with it.
    const auto longest = folder.getChildFile(juce::String::repeatedString("n", 252) + ".fx");
    ASSERT_EQ(longest.getFileName().length(), 255);
    ASSERT_TRUE(write(longest, "{}"));
    EXPECT_EQ(longest.loadFileAsString(), "{}");
}

TEST_F(FileBytesTest, LeftoversOfAKilledSaveAreHiddenAndGoAtTheNextSaveOfThatFile)
{
    const auto file = folder.getChildFile("a.snap");
    const auto other = folder.getChildFile("b.snap");
    const auto pattern = getTemporaryFilePattern(file);
    EXPECT_TRUE(pattern.startsWith(".")) << pattern;
    EXPECT_TRUE(pattern.endsWith(".saving")) << pattern;
    EXPECT_NE(pattern, getTemporaryFilePattern(other));

    // What two saves killed before their renames leave behind.
    const auto leftover = [](const juce::File& of, const char* unique)
    { return of.getSiblingFile(getTemporaryFilePattern(of).replace("*", unique)); };
    ASSERT_TRUE(leftover(file, "1-0").replaceWithText("cut"));
    ASSERT_TRUE(leftover(other, "1-0").replaceWithText("cut"));

    ASSERT_TRUE(write(file, "whole"));
    EXPECT_EQ(file.loadFileAsString(), "whole");
    EXPECT_EQ(names(), juce::StringArray(leftover(other, "1-0").getFileName(), "a.snap"));
}

TEST_F(FileBytesTest, ADirectoryInTheFilesPlaceIsNeverReplaced)
{
    const auto empty = folder.getChildFile("empty.snap");
    ASSERT_TRUE(empty.createDirectory());
    const auto linked = folder.getChildFile("linked.snap");
    ASSERT_TRUE(empty.createSymbolicLink(linked, true));

    for (const auto& target : {empty, linked})
    {
        EXPECT_FALSE(write(target, "x")) << target.getFileName();
        EXPECT_TRUE(target.isDirectory()) << target.getFileName();
    }
    EXPECT_EQ(names(), juce::StringArray("empty.snap", "linked.snap"));

    // Nor is a folder that is missing made.
    EXPECT_FALSE(write(folder.getChildFile("missing/x.fx"), "x"));
}

TEST_F(FileBytesTest, ReadsTakeOnlyRegularFilesWithinTheLimit)
{
    const auto regular = folder.getChildFile("a.fx");
    ASSERT_TRUE(regular.replaceWithText("12345"));
    const auto pipe = folder.getChildFile("pipe.fx");
    ASSERT_EQ(::mkfifo(pipe.getFullPathName().toRawUTF8(), 0600), 0);
    const auto zeros = folder.getChildFile("zeros.fx");
    ASSERT_TRUE(juce::File("/dev/zero").createSymbolicLink(zeros, true));
    const auto link = folder.getChildFile("link.fx");
    ASSERT_TRUE(regular.createSymbolicLink(link, true));

    struct Case
    {
        juce::File file;
        size_t limit;
        FileRead result;
    };
    const Case cases[] = {
        {regular, 5, FileRead::ok},
        {link, 5, FileRead::ok},
        {regular, 4, FileRead::tooLarge},
        {pipe, 1000, FileRead::notAFile},
        {zeros, 1000, FileRead::notAFile},
        {folder, 1000, FileRead::notAFile},
        {folder.getChildFile("none.fx"), 1000, FileRead::unreadable},
    };
    for (const auto& c : cases)
    {
        juce::MemoryBlock bytes("left", 4);
        EXPECT_EQ(readFileBytes(c.file, c.limit, bytes), c.result) << c.file.getFileName() << " " << c.limit;
        EXPECT_EQ(bytes.toString(), c.result == FileRead::ok ? "12345" : "") << c.file.getFileName();
    }
}
