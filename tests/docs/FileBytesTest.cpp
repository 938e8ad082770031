// Whole-file bytes: a write replaces the file in one rename and leaves nothing a browser lists, a directory is never
// replaced, leftovers of a killed save go at the next save; reads take only regular files within their bounds.
#include "docs/FileBytes.h"

#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Gives each test a fresh temporary folder, which SetUp() creates and TearDown() deletes with
// everything in it. The tests save through write(), then use names() to see exactly what is left
// in the folder, hidden files included. That list is how they tell a clean replacement from one
// that leaves a temporary file behind. The read test instead compares result codes and buffer
// contents for regular files, links, special files and missing ones.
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
    // The identifier belongs to the file itself and not to its name. A write into the existing
    // file would keep it, while a rename of a new file over the old one changes it.
    const auto before = file.getFileIdentifier();

    ASSERT_TRUE(write(file, "new"));
    EXPECT_EQ(file.loadFileAsString(), "new");
    EXPECT_NE(file.getFileIdentifier(), before);
    struct stat status;
    ASSERT_EQ(::stat(file.getFullPathName().toRawUTF8(), &status), 0);
    // The file at this path is a new one, so the mode has to be carried over from the file it
    // replaced.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_EQ(names(), juce::StringArray("live.show"));

    // The longest legal name still saves: the temporary file's name does not grow with it.
    const auto longest = folder.getChildFile(juce::String::repeatedString("n", 252) + ".fx");
    // 252 letters plus ".fx" make 255, the usual limit for one name. A temporary name built by
    // adding to this one would be too long to create.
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
    // The pattern depends on the file's name, so clearing up after one file cannot match the
    // leftovers of another.
    EXPECT_NE(pattern, getTemporaryFilePattern(other));

    // What two saves killed before their renames leave behind.
    const auto leftover = [](const juce::File& of, const char* unique)
    { return of.getSiblingFile(getTemporaryFilePattern(of).replace("*", unique)); };
    // Puts "1-0" in place of the pattern's "*", which gives a name that the next save of that file
    // recognises as its own leftover.
    ASSERT_TRUE(leftover(file, "1-0").replaceWithText("cut"));
    ASSERT_TRUE(leftover(other, "1-0").replaceWithText("cut"));

    ASSERT_TRUE(write(file, "whole"));
    EXPECT_EQ(file.loadFileAsString(), "whole");
    // The leftover of a.snap is gone and that of b.snap remains. It comes first in the sorted list
    // because a dot sorts before letters.
    EXPECT_EQ(names(), juce::StringArray(leftover(other, "1-0").getFileName(), "a.snap"));
}

TEST_F(FileBytesTest, ADirectoryInTheFilesPlaceIsNeverReplaced)
{
    const auto empty = folder.getChildFile("empty.snap");
    ASSERT_TRUE(empty.createDirectory());
    const auto linked = folder.getChildFile("linked.snap");
    // The link points at a folder, so it covers a target that is a directory only once the link is
    // followed.
    ASSERT_TRUE(empty.createSymbolicLink(linked, true));

    for (const auto& target : {empty, linked})
    {
        EXPECT_FALSE(write(target, "x")) << target.getFileName();
        EXPECT_TRUE(target.isDirectory()) << target.getFileName();
    }
    // Both entries are still there and no temporary file was added by the refused writes.
    EXPECT_EQ(names(), juce::StringArray("empty.snap", "linked.snap"));

    // Nor is a folder that is missing made.
    EXPECT_FALSE(write(folder.getChildFile("missing/x.fx"), "x"));
}

TEST_F(FileBytesTest, ReadsTakeOnlyRegularFilesWithinTheirBounds)
{
    const auto regular = folder.getChildFile("a.fx");
    ASSERT_TRUE(regular.replaceWithText("12345"));
    const auto pipe = folder.getChildFile("pipe.fx");
    // Opening a pipe for reading normally waits for a writer, and here there is none. A read that
    // opened it that way would hang the test.
    ASSERT_EQ(::mkfifo(pipe.getFullPathName().toRawUTF8(), 0600), 0);
    const auto zeros = folder.getChildFile("zeros.fx");
    // /dev/zero never ends, so reading it until the end of the file would not stop. Reached
    // through a link, it also shows that the type is judged on the link's target.
    ASSERT_TRUE(juce::File("/dev/zero").createSymbolicLink(zeros, true));
    const auto link = folder.getChildFile("link.fx");
    ASSERT_TRUE(regular.createSymbolicLink(link, true));

    // A whole read within limit, and a range read of size bytes from offset.
    struct Case
    {
        juce::File file;
        size_t limit;
        FileRead whole;
        uint64_t offset;
        size_t size;
        FileRead range;
    };
    // The file holds 5 bytes. A limit of 5 is still allowed and 4 is too small. Range 1+4 ends
    // exactly at the end, and 1+5 runs one byte past it. An offset of 6 is refused even for 0
    // bytes, because it already lies beyond the end.
    const Case cases[] = {
        {regular, 5, FileRead::ok, 1, 4, FileRead::ok},
        {link, 5, FileRead::ok, 1, 4, FileRead::ok},
        {regular, 4, FileRead::tooLarge, 1, 5, FileRead::tooShort},
        {regular, 5, FileRead::ok, 6, 0, FileRead::tooShort},
        {pipe, 1000, FileRead::notAFile, 0, 1, FileRead::notAFile},
        {zeros, 1000, FileRead::notAFile, 0, 1, FileRead::notAFile},
        {folder, 1000, FileRead::notAFile, 0, 1, FileRead::notAFile},
        {folder.getChildFile("none.fx"), 1000, FileRead::unreadable, 0, 1, FileRead::unreadable},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.file.getFileName().toStdString() + " " + std::to_string(c.limit) + " " +
                     std::to_string(c.offset) + "+" + std::to_string(c.size));
        // Starts with old content, so that a failed read is seen to empty the block and not to
        // leave earlier bytes in it.
        juce::MemoryBlock bytes("left", 4);
        EXPECT_EQ(readFileBytes(c.file, c.limit, bytes), c.whole);
        EXPECT_EQ(bytes.toString(), c.whole == FileRead::ok ? "12345" : "");
        // Eight zeroed bytes for a range of at most five, so the text is terminated when it is
        // compared as a string: offset 1 and size 4 give "2345".
        char range[8] = {};
        EXPECT_EQ(readFileRange(c.file, c.offset, range, c.size), c.range);
        if (c.range == FileRead::ok)
        {
            EXPECT_EQ(std::string(range), "2345");
        }
    }
}
