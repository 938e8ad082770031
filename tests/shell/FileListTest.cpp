// The library folder's list without a display: the scan of a real folder, the four orders, the colour marks, the
// row rules, the name checks and the file operations' safe forms.
#include "shell/FileList.h"

#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
/** A fresh folder in the temporary folder, removed with everything in it. */
struct TempFolder
{
    // The name is chosen to be unused, so a test can hold two of these folders at once without
    // their files mixing.
    TempFolder()
        : folder(juce::File::getSpecialLocation(juce::File::tempDirectory).getNonexistentChildFile("filelist", ""))
    {
        folder.createDirectory();
    }
    // By default deleteRecursively does not follow symbolic links, so a link left in the folder
    // does not take its target with it.
    ~TempFolder() { folder.deleteRecursively(); }

    // The name is read as UTF-8 because one test passes two-byte characters. It may also be a
    // relative path such as folder/inside.
    juce::File file(const char* name, const char* text = "x") const
    {
        const auto f = folder.getChildFile(juce::String::fromUTF8(name));
        f.replaceWithText(text);
        return f;
    }
    juce::File sub(const char* name) const
    {
        const auto f = folder.getChildFile(name);
        f.createDirectory();
        return f;
    }
    std::string path() const { return folder.getFullPathName().toStdString(); }

    juce::File folder;
};

// Goes through fillEntry, so type and display name are derived from the name rather than set by
// hand. A refused name fails the test and is printed.
FileListEntry entry(const char* name, bool folder = false, const char* modified = "2024-01-01T00:00:00")
{
    FileListEntry e;
    EXPECT_TRUE(filebrowser::fillEntry(e, name, folder, modified, false)) << name;
    return e;
}

// Stops at count, since the entries beyond it are spare capacity and not part of the list.
std::vector<std::string> namesOf(const FileList& list)
{
    std::vector<std::string> names;
    for (int i = 0; i < list.count; ++i)
        names.emplace_back(list.entries[(size_t) i].fileName);
    return names;
}

// The list is made exactly as large as the input and keeps its order, which then stands for the
// scan order. It relies on a new list having a count of 0.
FileList listOf(const std::vector<FileListEntry>& entries)
{
    FileList list((int) entries.size());
    for (const auto& e : entries)
        list.entries[(size_t) list.count++] = e;
    return list;
}

// Asks the system's date command for the file's local time, so the expected text does not come
// from the code under test. It needs a date whose -r accepts a file; the trim removes the line
// end.
std::string dateOf(const juce::File& file)
{
    juce::ChildProcess date;
    EXPECT_TRUE(date.start(juce::StringArray{"date", "-r", file.getFullPathName(), "+%Y-%m-%dT%H:%M:%S"}));
    return date.readAllProcessOutput().trim().toStdString();
}
} // namespace

TEST(FileList, TheScanListsFoldersAndFilesOfTheTableWithTheirBadgesAndLocalTimes)
{
    TempFolder t;
    t.sub("sub");
    const auto a = t.file("a.snap");
    // The upper-case ending is not in the table, so this file is left out just like d.txt and the
    // scan finds three entries.
    t.file("b.SNAP");
    const auto c = t.file("c.wav");
    t.file("d.txt");
    // juce::Time counts months from 0, so this is 3 March 2021, 04:05:06 local time.
    a.setLastModificationTime(juce::Time(2021, 2, 3, 4, 5, 6));

    FileList list;
    list.medium = FileList::workingMedium;
    EXPECT_EQ(filebrowser::scanFolder(list, t.folder, filebrowser::libraryUsage), 3);
    // A directory iterator promises no order, so the list is sorted before names are compared by
    // position. Both bounds are inclusive, hence count - 1.
    filebrowser::sortEntries(list, 0, list.count - 1, filebrowser::FileOrder::name);
    EXPECT_EQ(namesOf(list), (std::vector<std::string>{"sub", "a.snap", "c.wav"}));
    EXPECT_EQ(list.entries[0].type, FileTypeCode::folder);
    EXPECT_STREQ(list.entries[1].displayName, "a");
    EXPECT_STREQ(fileTypeName(list.entries[1].type, true), "SNAP");
    EXPECT_STREQ(fileTypeName(list.entries[2].type, true), "WAV");
    EXPECT_EQ(std::string(list.entries[1].modified), dateOf(a));
    EXPECT_EQ(std::string(list.entries[2].modified), dateOf(c));

    // Without a working folder, or of a folder that is not there, nothing.
    list.medium = 0;
    // The folder still holds its three entries; the medium alone makes the scan return 0.
    EXPECT_EQ(filebrowser::scanFolder(list, t.folder, filebrowser::libraryUsage), 0);
    list.medium = FileList::workingMedium;
    EXPECT_EQ(filebrowser::scanFolder(list, t.folder.getChildFile("gone"), filebrowser::libraryUsage), 0);
}

TEST(FileList, BeyondItsCapacityTheListKeepsTheFirstEntriesTheIteratorDelivers)
{
    TempFolder t;
    // Three files more than the list's 1000 places. Which three are left out depends on the
    // iterator and not on their names.
    for (int i = 0; i < 1003; ++i)
        t.file(("f" + std::to_string(i) + ".snap").c_str());
    t.file("skipped.txt");

    std::vector<std::string> delivered;
    // Walks the unchanged folder with the same iterator to learn its order. The ending is checked
    // before the limit, so skipped.txt uses up no place.
    for (const auto& found : juce::RangedDirectoryIterator(t.folder, false, "*", juce::File::findFilesAndDirectories))
        if (found.getFile().getFileName().endsWith(".snap") && delivered.size() < 1000)
            delivered.push_back(found.getFile().getFileName().toStdString());

    FileList list;
    list.medium = FileList::workingMedium;
    ASSERT_EQ(filebrowser::scanFolder(list, t.folder, filebrowser::libraryUsage), 1000);
    // Compared without sorting, because a sort would hide which entries were kept and in what
    // order.
    EXPECT_EQ(namesOf(list), delivered);
}

TEST(FileList, FoldersLeadInNameOrderAndEachOrderKeepsEqualEntriesInScanOrder)
{
    const auto scanned = std::vector<FileListEntry>{entry("b.snap", false, "2024-05-01T10:00:00"),
                                                    entry("Zed", true),
                                                    entry("a.fx", false, "2024-05-01T10:00:00"),
                                                    entry("c.chn", false, "2023-01-01T00:00:00"),
                                                    entry("alpha", true),
                                                    entry("A.snap", false, "2025-01-01T00:00:00"),
                                                    entry("a.snap", false, "2022-01-01T00:00:00"),
                                                    entry("d.wav", false, "2024-05-01T10:00:00")};
    struct Case
    {
        filebrowser::FileOrder order;
        std::vector<std::string> names;
    };
    // Folders come first in name order under all four orders, even by date. Names compare without
    // case, so A.snap and a.snap tie and stay as scanned. Under name, a.snap precedes a.fx
    // although it was scanned later: equal names without their endings follow the type order.
    // Newest first is not the reverse of oldest first, since entries of the same second would then
    // swap.
    const Case cases[] = {
        {filebrowser::FileOrder::name, {"alpha", "Zed", "A.snap", "a.snap", "a.fx", "b.snap", "c.chn", "d.wav"}},
        {filebrowser::FileOrder::type, {"alpha", "Zed", "A.snap", "a.snap", "b.snap", "d.wav", "a.fx", "c.chn"}},
        {filebrowser::FileOrder::oldestFirst, {"alpha", "Zed", "a.snap", "c.chn", "b.snap", "a.fx", "d.wav", "A.snap"}},
        // The same second: b, a and d stay in the order the scan found them.
        {filebrowser::FileOrder::newestFirst, {"alpha", "Zed", "A.snap", "b.snap", "a.fx", "d.wav", "c.chn", "a.snap"}},
    };
    for (const auto& c : cases)
    {
        // Each case starts from a fresh copy: sorting works in place, and ties would otherwise
        // keep the order left by the previous case.
        auto list = listOf(scanned);
        filebrowser::sortEntries(list, 0, list.count - 1, c.order);
        EXPECT_EQ(namesOf(list), c.names) << (int) c.order;
    }
}

TEST(FileList, LongNamesAreKeptWholeAndShownCutOnACharacterBoundary)
{
    // 100 two-byte characters: 200 bytes.
    std::string name;
    for (int i = 0; i < 100; ++i)
        name += "\xc3\xa9";
    TempFolder t;
    // With the ending the name has 205 bytes, which still fits the usual limit of 255 for a file
    // name.
    t.file((name + ".snap").c_str());
    FileList list;
    list.medium = FileList::workingMedium;
    ASSERT_EQ(filebrowser::scanFolder(list, t.folder, filebrowser::libraryUsage), 1);
    EXPECT_EQ(std::string(list.entries[0].fileName), name + ".snap");
    const std::string shown = list.entries[0].displayName;
    // 94 bytes are 47 whole characters; a cut at 95 would leave half of the 48th.
    EXPECT_EQ(shown.size(), 94u);
    EXPECT_TRUE(juce::CharPointer_UTF8::isValidString(shown.c_str(), (int) shown.size()));

    FileListEntry e;
    // The limit counts bytes: 255 are accepted, while 256 are refused rather than cut, as a
    // shortened name would no longer find its file.
    EXPECT_FALSE(filebrowser::fillEntry(e, std::string(256, 'x').c_str(), false, "", false));
    EXPECT_TRUE(filebrowser::fillEntry(e, std::string(255, 'x').c_str(), false, "", false));
}

TEST(FileList, TheActiveShowAndSceneMarkTheirRowsAndTheFoldersOnTheWayToThem)
{
    const std::string folder = "/home/u/lib";
    const char* show = "/home/u/lib/tour/gig.show";
    const char* scene = "/home/u/lib/a.snap";
    struct Case
    {
        const char* name;
        const char* show;
        const char* scene;
        uint32_t mark;
    };
    // A row is marked when its full path is the show or scene itself or a folder above it. A
    // matching start is not enough: /home/u/lib/tou is followed by an r and not by a slash.
    const Case cases[] = {
        {"tour", show, scene, filebrowser::showMarkColour},
        {"a.snap", show, scene, filebrowser::sceneMarkColour},
        {"gig.show", "/home/u/lib/gig.show", "", filebrowser::showMarkColour},
        {"tour", "", "/home/u/lib/tour/x.snap", filebrowser::sceneMarkColour},
        // A prefix of a name is not the name; the master section's bare scene name marks nothing.
        {"a.sn", show, scene, 0},
        {"a.snap", show, "a", 0},
        {"tou", show, scene, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(filebrowser::entryMark(folder, c.name, c.show, c.scene), c.mark) << c.name;

    EXPECT_EQ(filebrowser::headerMark(folder, "/home/u/lib/gig.show"), filebrowser::showMarkColour);
    // The header is marked only for a show directly in the folder; this one lies a level deeper,
    // in tour.
    EXPECT_EQ(filebrowser::headerMark(folder, show), 0u);
    // At the root the path must be joined without a second slash, or //gig.show would not match.
    EXPECT_EQ(filebrowser::headerMark("/", "/gig.show"), filebrowser::showMarkColour);
    EXPECT_EQ(filebrowser::entryMark("/", "gig.show", "/gig.show", ""), filebrowser::showMarkColour);
}

TEST(FileList, RowRulesDimByFilterAndSplitDatesNamesAndHeaders)
{
    struct Dim
    {
        uint32_t type;
        int filter;
        bool dimmed;
    };
    // Filter 0 dims nothing. Otherwise a type must equal the filter, with two exceptions here:
    // type 12 passes filter 11 and type 15 passes filter 13, though 15 is dimmed under 6.
    const Dim dims[] = {{6, 0, false}, {12, 11, false}, {6, 11, true}, {11, 6, true},
                        {15, 6, true}, {6, 6, false},   {1, 6, true},  {15, 13, false}};
    for (const auto& d : dims)
        EXPECT_EQ(filebrowser::isDimmed(d.type, d.filter), d.dimmed) << d.type << " " << d.filter;

    EXPECT_EQ(filebrowser::splitModified("2024-01-02T03:04:05").date, "2024-01-02");
    EXPECT_EQ(filebrowser::splitModified("2024-01-02T03:04:05").time, "03:04:05");
    // Without the T separator the whole text goes into the time and the date stays empty, so
    // nothing is lost.
    EXPECT_EQ(filebrowser::splitModified("yesterday").date, "");
    EXPECT_EQ(filebrowser::splitModified("yesterday").time, "yesterday");

    // Only the first tilde splits; later ones stay in the second line.
    const auto lines = filebrowser::splitDisplayName("Act 1~Opening~cue");
    EXPECT_TRUE(lines.split);
    EXPECT_EQ(lines.first, "Act 1");
    EXPECT_EQ(lines.second, "Opening~cue");
    EXPECT_FALSE(filebrowser::splitDisplayName("plain").split);

    // Of the 70 letters only 64 are shown, without the slash in front.
    const std::string parent = "/" + std::string(70, 'p');
    const auto header = filebrowser::headerTextsOf(parent + "/shows");
    EXPECT_EQ(header.folderName, "shows");
    EXPECT_EQ(header.parent, std::string(64, 'p'));
    EXPECT_FALSE(filebrowser::headerTextsOf("lib").hasSlash);
    EXPECT_EQ(filebrowser::headerTextsOf("lib").folderName, "lib");
}

TEST(FileList, ANameIsOneComponentAndGoingUpStopsAtTheWorkingFolder)
{
    // The backslash is refused as well, although POSIX allows it in a name. Dots are refused only
    // when they are the whole name, so a..b and ..x pass below.
    for (const char* bad : {"", ".", "..", "../x", "a/b", "/abs", "a\\b"})
        EXPECT_FALSE(filebrowser::isSingleComponentName(bad)) << bad;
    for (const char* good : {"x", ".hidden", "a..b", "..x", "name with spaces"})
        EXPECT_TRUE(filebrowser::isSingleComponentName(good)) << good;

    EXPECT_EQ(filebrowser::parentWithin("/lib/a/b", "/lib"), "/lib/a");
    EXPECT_EQ(filebrowser::parentWithin("/lib/a", "/lib"), "/lib");
    EXPECT_EQ(filebrowser::parentWithin("/lib", "/lib"), "/lib");
    EXPECT_EQ(filebrowser::parentWithin("/tmp", "/"), "/");
    // A path outside the working folder leads back to the working folder and not to its own
    // parent.
    EXPECT_EQ(filebrowser::parentWithin("/elsewhere/x", "/lib"), "/lib");
    EXPECT_EQ(filebrowser::childPath("/", "tmp"), "/tmp");
    EXPECT_EQ(filebrowser::childPath("/lib", "a"), "/lib/a");
}

TEST(FileList, RenamesStayInTheFolderAndNeverReplaceAnEntry)
{
    TempFolder t;
    t.file("a.snap");
    t.file("taken.snap");
    t.sub("folder");
    // Gives the folder some content, so that the check below would notice if the rename had
    // replaced it.
    t.file("folder/inside");
    const auto folder = t.path();
    using filebrowser::RenameOutcome;

    EXPECT_EQ(filebrowser::renameInFolder(folder, "a.snap", "taken.snap"), RenameOutcome::fileExists);
    // A folder in the way gives failed, unlike the file above, which gives fileExists.
    EXPECT_EQ(filebrowser::renameInFolder(folder, "a.snap", "folder"), RenameOutcome::failed);
    EXPECT_TRUE(t.folder.getChildFile("folder/inside").existsAsFile());
    EXPECT_EQ(filebrowser::renameInFolder(folder, "gone.snap", "x.snap"), RenameOutcome::failed);
    for (const char* bad : {"../x", "a/b", ".", ".."})
        EXPECT_EQ(filebrowser::renameInFolder(folder, "a.snap", bad), RenameOutcome::invalidName) << bad;
    // This is where ../x would have landed, one level above the folder.
    EXPECT_FALSE(t.folder.getSiblingFile("x").exists());

    // The successful rename comes last, because the refusals above need a.snap still in place.
    EXPECT_EQ(filebrowser::renameInFolder(folder, "a.snap", "x.snap"), RenameOutcome::done);
    EXPECT_TRUE(t.folder.getChildFile("x.snap").existsAsFile());
    EXPECT_FALSE(t.folder.getChildFile("a.snap").exists());
}

TEST(FileList, DeletingALinkToAFolderRemovesTheLinkOnly)
{
    TempFolder t;
    TempFolder outside;
    outside.file("keep.snap");
    const auto link = t.folder.getChildFile("link");
    ASSERT_TRUE(outside.folder.createSymbolicLink(link, false));
    const auto inner = t.sub("inner");
    // The second link sits inside a real folder, so deleting that folder must remove the link
    // without descending into it.
    ASSERT_TRUE(outside.folder.createSymbolicLink(inner.getChildFile("deeplink"), false));

    EXPECT_TRUE(filebrowser::deleteEntry(link));
    EXPECT_TRUE(filebrowser::deleteEntry(inner));
    // Asks about the link itself, since exists() follows a link to its target.
    EXPECT_FALSE(link.isSymbolicLink());
    EXPECT_FALSE(inner.exists());
    EXPECT_TRUE(outside.folder.getChildFile("keep.snap").existsAsFile());
}

TEST(FileList, AnEntryWithoutWritePermissionIsLockedEvenForTheSuperuser)
{
    TempFolder t;
    const auto file = t.file("ro.snap");
    EXPECT_FALSE(filebrowser::isLocked(file));
    // Mode 0444 takes the write bit from everyone. Asking the system for write access would still
    // succeed for root, so isLocked has to go by the mode. The folder stays writable, so the
    // clean-up can delete the file.
    ASSERT_EQ(::chmod(file.getFullPathName().toRawUTF8(), 0444), 0);
    EXPECT_TRUE(filebrowser::isLocked(file));
}
