// The library pages' path rules at their edges: names that are no file names, empty and drive-only paths, paths
// that would be cut, SAVE AS's offered name and a scene's name from its path.
#include "library/LibraryPaths.h"

#include "library/ShowFile.h"

#include <gtest/gtest.h>

using library::SavePathRefusal;

// Checks the path rules as plain text functions, with no engine and no files on disk. A save path
// is joined from folder, name and extension, and is either returned whole or refused with a reason
// and an empty path. The other functions work the opposite way, taking a show's or scene's name
// out of a path. The tables hold pairs on either side of each rule, so a shifted limit or a looser
// match fails on a named input.
TEST(LibraryPaths, ASavePathIsTheFolderTheNameAndTheExtensionOrRefused)
{
    // The folder is 242 characters long. With ".snap" an 8-letter name makes 242 + 8 + 5 = 255 and
    // is accepted, while a 9-letter name makes 256 and is refused as too long.
    const std::string longFolder = "/" + std::string(240, 'f') + "/";
    const struct
    {
        std::string folder;
        std::string name;
        SavePathRefusal refusal;
    } cases[] = {
        {"/lib/", "S1", SavePathRefusal::none},
        {"/lib/", "", SavePathRefusal::none}, // ".snap" alone: a hidden file, but a file in the folder
        {"/lib/", "a/b", SavePathRefusal::notAFileName},
        {"/lib/", "../../x", SavePathRefusal::notAFileName},
        {"/lib/", "..", SavePathRefusal::notAFileName},
        {"/lib/", ".", SavePathRefusal::notAFileName},
        {"/lib/", "a\\b", SavePathRefusal::notAFileName},
        {"/lib/", "C:x", SavePathRefusal::notAFileName},
        {"/lib/", "tab\t", SavePathRefusal::notAFileName},
        {"/lib/", "del\x7f", SavePathRefusal::notAFileName},
        {"/lib/", "..name", SavePathRefusal::none},
        {"C", ":", SavePathRefusal::notAFileName},
        {longFolder, std::string(8, 'n'), SavePathRefusal::none},
        {longFolder, std::string(9, 'n'), SavePathRefusal::tooLong},
    };
    for (const auto& c : cases)
    {
        const auto composed = library::composeSavePath(c.folder, c.name, ".snap");
        EXPECT_EQ(composed.refusal, c.refusal) << c.folder << c.name;
        if (composed.accepted())
        {
            // An accepted path is the three parts joined unchanged; nothing is cleaned up or
            // shortened on the way.
            EXPECT_EQ(composed.path, c.folder + c.name + ".snap");
            EXPECT_LE(composed.path.size(), (size_t) maxShowPathLength);
        }
        else
            EXPECT_EQ(composed.path, "");
    }
    EXPECT_TRUE(library::isEmptyOrDriveOnly("C:"));
    EXPECT_TRUE(library::isEmptyOrDriveOnly(""));
    EXPECT_FALSE(library::isEmptyOrDriveOnly("C:/"));
    // The colon comes from the extension here, so the name passes its own check and the joined
    // "C:" is what gets refused. With the colon in the name, as in the table above, the refusal is
    // notAFileName.
    EXPECT_EQ(library::composeSavePath("C", "", ":").refusal, SavePathRefusal::emptyOrDriveOnly);
    EXPECT_EQ(library::composeSavePath("", "", "").refusal, SavePathRefusal::emptyOrDriveOnly);
}

TEST(LibraryPaths, ShowAndSceneNamesComeFromTheirPaths)
{
    // Only a final ".show" in exactly this case is taken off, so "A.SHOW" and "a.show.bak" keep
    // their endings.
    const std::pair<const char*, const char*> offered[] = {{"/shows/A.show", "A"},
                                                           {"/shows/A.SHOW", "A.SHOW"},
                                                           {"A.show", "A"},
                                                           {"/x/.show", ""},
                                                           {"/x/a.show.bak", "a.show.bak"}};
    for (auto [show, name] : offered)
        EXPECT_EQ(library::offeredShowName(show), name) << show;

    EXPECT_TRUE(library::showFileNameIsEmpty("/shows/.show"));
    EXPECT_TRUE(library::showFileNameIsEmpty(".show"));
    EXPECT_FALSE(library::showFileNameIsEmpty("/shows/A.show"));

    EXPECT_EQ(library::sceneNameOf("/lib/S1.snap", ".snap", 63), "S1");
    EXPECT_EQ(library::sceneNameOf("S1.snap", ".snap", 63), "S1");
    EXPECT_EQ(library::sceneNameOf("/lib/notes.txt", ".snap", 63), "notes.txt");
    // The last argument limits the result: the extension goes first, then 70 letters are cut to
    // 63.
    EXPECT_EQ(library::sceneNameOf("/lib/" + std::string(70, 'x') + ".snap", ".snap", 63), std::string(63, 'x'));
}
