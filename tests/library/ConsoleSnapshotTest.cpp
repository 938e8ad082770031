// The whole-console snapshot files of the master section: saved with the short header, loaded completely.
#include "library/ConsoleSnapshot.h"

#include "LibraryRig.h"
#include "library/LibraryFolder.h"

using zarn::test::LibraryRig;

namespace
{
// Saves the whole console to a file, loads it back, and checks the parameters as well as the scene
// name that each control engine shows. active() reads that name from the local or the mirror
// engine. Audio parameters are read after waitIdle(), once a load has settled. The second test
// writes its own files to cover an old version, a damaged file and a missing one.
class ConsoleSnapshotTest : public LibraryRig
{
protected:
    static std::string active(CcontrolEngine* engine) { return textOf(*engine->library->activeScene); }
};
} // namespace

TEST_F(ConsoleSnapshotTest, AConsoleSnapshotRestoresTheTreesButNotTheGlobals)
{
    // The mirror gets a name first, so the empty text found after the save must come from the
    // save.
    CcontrolEngine::getMirror()->library->activeScene->setFromText("ON CONSOLE", -1, ncl::force, ncl::editorSource);
    ae("ch.7.name").setFromText("SAVED");
    const auto file = folder.getChildFile("saved/Evening.snap");
    library::setLibraryFolder(folder);
    ASSERT_TRUE(saveConsoleSnapshot(file));
    EXPECT_EQ(library::getLibraryFolder(), file.getParentDirectory()) << "a new file's folder is the one used next";
    EXPECT_EQ(active(CcontrolEngine::getLocal()), "Evening");
    EXPECT_EQ(active(CcontrolEngine::getMirror()), "");

    ncl::JsonDocument document(1 << 23);
    read(file, document);
    std::vector<std::string> keys;
    for (auto member : document.root().members())
        keys.emplace_back(member.key());
    // Comparing vectors checks the order of the members as well as their names.
    EXPECT_EQ(keys, (std::vector<std::string>{"type", "creator", "creator_vers", "creator_model", "creator_name",
                                              "ae_data", "ce_data"}));

    ae("ch.7.name").setFromText("LATER");
    ae("$globals.startmute").setIndex(1);
    ASSERT_TRUE(loadConsoleSnapshot(file));
    audioEngine->waitIdle();
    EXPECT_EQ(textOf(ae("ch.7.name")), "SAVED");
    EXPECT_EQ(ae("$globals.startmute").getIndex(), 1) << "the file holds no globals";
    EXPECT_EQ(library::getLibraryFolder(), file.getParentDirectory());
    ae("$globals.startmute").setIndex(0);
}

TEST_F(ConsoleSnapshotTest, AnOldFileAppliesWithItsResetsAndABrokenOneNotAtAll)
{
    // The file does not mention this link, so the 0 found after the load comes from the resets
    // that version 1 implies.
    ae("ch.1.clink").setIndex(1);
    ASSERT_TRUE(
        loadConsoleSnapshot(write("Old.snap", R"({"type":"snapshot.1","ae_data":{"ch":{"2":{"name":"V1"}}}})")));
    audioEngine->waitIdle();
    EXPECT_EQ(textOf(ae("ch.2.name")), "V1");
    EXPECT_EQ(ae("ch.1.clink").getIndex(), 0);
    EXPECT_EQ(active(CcontrolEngine::getLocal()), "Old");

    zarn::test::ConsoleLines console;
    EXPECT_FALSE(loadConsoleSnapshot(write("Broken.snap", R"({"ae_data":)")));
    EXPECT_EQ(console.text(), "LIB: Error parsing the file\n");
    ASSERT_EQ(feedback.alerts.size(), 1u) << "a damaged file is shown in the window";
    EXPECT_EQ(feedback.alerts[0].title, "SNAPSHOT LOAD ERROR");
    EXPECT_EQ(feedback.alerts[0].message, "INVALID FILE");
    EXPECT_TRUE(feedback.alerts[0].shown);
    // A failed load must leave the scene name of the last good one.
    EXPECT_EQ(active(CcontrolEngine::getLocal()), "Old");
    EXPECT_FALSE(loadConsoleSnapshot(folder.getChildFile("Missing.snap")));
    // The missing file returned false without an alert of its own; the count is still the one from
    // the damaged file.
    EXPECT_EQ(feedback.alerts.size(), 1u);
}
