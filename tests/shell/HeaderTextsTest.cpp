// What the top bar and the status header say: names and folders of storage paths, the library's information
// lines, the scene box and the selected strip's roles.
#include "shell/HeaderTexts.h"

#include <gtest/gtest.h>
#include <vector>

using namespace app;

TEST(HeaderTexts, NamesAndFoldersOfStoragePaths)
{
    struct Case
    {
        const char* path;
        const char* name;
    };
    const Case names[] = {{"I:/shows/live~3.snap", "live"}, {"U:/a/b/mix.snap", "mix"}, {"plain.snap", "plain"},
                          {"I:/shows/.show", ""},           {"I:/x~/y.snap", "y"},      {"noextension", ""},
                          {"NO SNAPSHOT LOADED", ""}};
    for (const auto& c : names)
        EXPECT_EQ(pathName(c.path), c.name) << c.path;
    EXPECT_EQ(pathNameOrTail("NO SNAPSHOT LOADED"), "NO SNAPSHOT LOADED");
    EXPECT_EQ(pathNameOrTail("I:/shows/.show"), ".show");

    EXPECT_EQ(folderLine("I:/shows/live/a.snap", FolderOwner::localLibrary), "INT: shows/live");
    EXPECT_EQ(folderLine("U:shows/a.snap", FolderOwner::localLibrary), "USB: shows");
    EXPECT_EQ(folderLine("I:/shows/a.snap", FolderOwner::consoleLibrary), "MIXER INT: shows");
    EXPECT_EQ(folderLine("U:/shows/a.snap", FolderOwner::showOrPlayer), "shows");
    EXPECT_EQ(folderLine("shows/a.snap", FolderOwner::localLibrary), "shows");
    EXPECT_EQ(folderLine("a.snap", FolderOwner::localLibrary), "");
    EXPECT_EQ(folderLine("I:/" + std::string(200, 'f') + "/a.snap", FolderOwner::localLibrary).size(), 100u);
}

TEST(HeaderTexts, LibraryLinesForSnapshotShowAndScenes)
{
    const std::vector<std::string> scenes{"Intro", "Verse", "Outro"};
    LibraryView library;
    library.sceneName = [&](int i) { return scenes[(size_t) i]; };

    // Nothing loaded: the placeholder in full.
    auto lines = libraryInfoLines(library, false, 0);
    EXPECT_EQ(lines.first, noSnapshotText);
    EXPECT_TRUE(lines.firstShown && lines.secondShown);

    // A show whose name part is empty, on the editor's own library's first tabs.
    library.activeShow = "I:/shows/.show";
    lines = libraryInfoLines(library, true, 1);
    EXPECT_EQ(lines.first, newShowText);
    EXPECT_EQ(lines.second, "INT: shows");

    // Scenes: none active, or beyond the list.
    library.sceneCount = 3;
    for (int active : {0, 4})
    {
        library.activeIndex = active;
        EXPECT_EQ(libraryInfoLines(library, false, 0).first, noSceneText) << active;
    }

    // The active scene with the next one below it; the next one being the active one stands alone, centred.
    library.activeIndex = 2;
    library.nextIndex = 2;
    lines = libraryInfoLines(library, true, 3);
    EXPECT_EQ(lines.first, "Verse");
    EXPECT_EQ(lines.second, "-> Outro");
    EXPECT_EQ(lines.firstY, 20);
    library.nextIndex = 1;
    lines = libraryInfoLines(library, true, 3);
    EXPECT_FALSE(lines.secondShown);
    EXPECT_EQ(lines.firstY, 14);
}

TEST(HeaderTexts, SceneBoxPrefersTheShowThenTheEditorsSnapshotThenTheConsoles)
{
    LibraryView console;
    EXPECT_EQ(sceneBoxText(console, ""), noSnapshotText);
    console.activeSnapshot = "I:/snaps/board.snap";
    EXPECT_EQ(sceneBoxText(console, ""), "board");
    EXPECT_EQ(sceneBoxText(console, "C:/pc/mine~2.snap"), "mine");
    console.activeShow = "I:/shows/gig.show";
    EXPECT_EQ(sceneBoxText(console, "C:/pc/mine.snap"), noSceneText);
}

TEST(HeaderTexts, RolesOfTheSelectedStripAndTheirFrame)
{
    constexpr uint32_t red = 0xfff25056, amber = 0xfffac536, yellow = 0xffe7e600;

    StripRoleInputs in;
    in.strip = 39; // channel 40
    in.talkAssign = 1;
    for (int page : {0, 15, 19, 21, 23, 28})
    {
        in.page = page;
        EXPECT_TRUE(stripRoles(in).talkbackSelected) << page;
    }
    for (int page : {16, 17, 18, 20, 24, 25, 26, 27})
    {
        in.page = page;
        EXPECT_FALSE(stripRoles(in).talkbackSelected) << page;
    }
    in.page = 0;
    EXPECT_EQ(roleFrameColour(stripRoles(in)), red);

    // Sends on fader overrides talkback...
    in.sofFrame = true;
    in.busMaster = 3;
    EXPECT_EQ(roleFrameColour(stripRoles(in)), amber);

    // ...but talking to the selected bus frames in red, and TALKING does not depend on the page.
    in.strip = 50; // bus 3
    in.talkChannelOn[1] = true;
    in.talkChannelToStrip[1] = true;
    EXPECT_EQ(roleFrameColour(stripRoles(in)), red);
    in.page = 20;
    EXPECT_TRUE(stripRoles(in).talkOn);
    EXPECT_EQ(roleFrameColour(stripRoles(in)), amber);

    StripRoleInputs solo;
    solo.strip = 46; // aux 7
    solo.sourceSolo = 2;
    EXPECT_EQ(roleFrameColour(stripRoles(solo)), yellow);
    solo.showScene = true;
    EXPECT_TRUE(stripRoles(solo).sceneShown);
    solo.page = 20;
    EXPECT_FALSE(stripRoles(solo).sceneShown);

    EXPECT_EQ(talkDestinationOf(48), 0);
    EXPECT_EQ(talkDestinationOf(64), 24);
    EXPECT_EQ(talkDestinationOf(75), 23);
    EXPECT_EQ(talkDestinationOf(47), -1);
}
