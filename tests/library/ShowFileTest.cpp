// Show files: the scene members and their order, relative and full files, what loading keeps, drops and refuses.
#include "library/ShowFile.h"

#include "LibraryRig.h"
#include "library/JsonPath.h"

#include <cstring>
#include <string>
#include <vector>

using zarn::test::LibraryRig;

namespace
{
// Drives saveShowFile and loadShowFile against the one library that the local control engine
// holds. A test fills that library with addScene and saves it, or writes a document built by
// showText and loads it, then reads back the file's members or the library's entries. Failures
// show up in feedback.alerts or on the console. As the library outlives each test, TearDown has to
// empty it again.
class ShowFileTest : public LibraryRig
{
protected:
    static ce::Clibrary& library() { return *CcontrolEngine::getLocal()->library; }

    void TearDown() override
    {
        // The count goes to zero before the rebuild, so that the visible list is rebuilt empty;
        // the base fixture is torn down last.
        library().setCount(0);
        library().rebuildList();
        library().activeShow->setFromText("", -1, ncl::force, ncl::editorSource);
        LibraryRig::TearDown();
    }

    /** Appends a scene of type to the open list. */
    static ce::LibraryEntry& addScene(const char* name, int type, const std::string& path)
    {
        // The new scene takes the slot just past the open list, and the count grows only once the
        // slot is filled. The returned reference points at that slot, so a caller can still set
        // targets, flags and scope texts before it saves.
        auto& entry = library().getEntry(library().getCount());
        // Fields a test does not set must read as 0 or as empty text, whatever the slot held
        // before.
        std::memset(&entry, 0, sizeof entry);
        std::strcpy(entry.name, name);
        entry.kind = type;
        std::strcpy(entry.path, path.c_str());
        library().setCount(library().getCount() + 1);
        return entry;
    }

    std::string path(const juce::File& file) const { return libraryPathText(file); }

    /** A show document with the given scene objects (JSON texts), "count" n. */
    static std::string showText(const std::vector<std::string>& scenes, size_t count)
    {
        // "count" is passed apart from the scenes so that a test can claim more than it gives.
        // Scene keys start at 1: one scene "{}" with count 1 gives {"type": "showfile.1",
        // "scenes": {"count": 1, "1": {}}}.
        std::string text = "{\"type\": \"showfile.1\", \"scenes\": {\"count\": " + std::to_string(count);
        for (size_t i = 0; i < scenes.size(); ++i)
            text += ", \"" + std::to_string(i + 1) + "\": " + scenes[i];
        return text + "}}";
    }
};

TEST_F(ShowFileTest, SavesScenesInOrderWithFilesRelativeToTheShow)
{
    // Nothing here creates the "shows" folder, so the save has to make it.
    const auto show = folder.getChildFile("shows/live.show");
    addScene("Opening", 0, path(folder.getChildFile("shows/snaps/a.snap"))).flagL = 1;
    auto& fx = addScene("Verb", 2, path(folder.getChildFile("shows/fx/b.fx")));
    fx.target = 3;
    std::strcpy(fx.tag, "#2.5");
    std::strcpy(fx.midiText, "C0 05");
    auto& channel = addScene("Kick", 4, path(folder.getChildFile("shows/kick.chn")));
    // Five different values, so that the order in the saved "targets" array can be told: target,
    // preInsertTarget, postInsertTarget, preInsertModel, postInsertModel, that is 5, 1, 2, 3, 4.
    channel.target = 5;
    channel.preInsertTarget = 1;
    channel.postInsertTarget = 2;
    channel.preInsertModel = 3;
    channel.postInsertModel = 4;
    std::strcpy(channel.scopeContent, " ++++++++++++++");
    std::strcpy(channel.scopeMain, "++++");
    auto& bus = addScene("Bus", 6, path(folder.getChildFile("shows/b.bus")));
    std::strcpy(bus.scopeFeed, "+++");
    bus.flagS = 1;

    ASSERT_TRUE(saveShowFile(show));
    ncl::JsonDocument document(0x300000);
    read(show, document);
    const auto root = document.root();
    EXPECT_STREQ(root.getMember("type").asString(), "showfile.1");
    // Saving also sets the library's show folder. Its text ends in a slash, as a scene's relative
    // file is appended to it directly.
    EXPECT_STREQ(library().getShowFolder(), (path(folder.getChildFile("shows")) + "/").c_str());
    const auto scenes = root.getMember("scenes");
    // keysOf is compared as a list, so the order of the members in the file counts too, not only
    // their presence.
    EXPECT_EQ(keysOf(scenes), (std::vector<std::string>{"count", "1", "2", "3", "4"}));
    EXPECT_EQ(scenes.getMember("count").asInt64(), 4);

    const std::vector<std::string> common = {"name", "skip", "link", "type", "info", "tag", "midi_tx"};
    // Members that depend on the scene's type come after the common ones, and "file" closes each
    // scene. The helper works on a copy, so every expectation starts from the same seven keys.
    auto with = [&common](std::vector<std::string> more)
    {
        auto keys = common;
        keys.insert(keys.end(), more.begin(), more.end());
        return keys;
    };
    const auto first = scenes.getMember("1");
    EXPECT_EQ(keysOf(first), with({"file"}));
    EXPECT_STREQ(first.getMember("file").asString(), "snaps/a.snap");
    EXPECT_TRUE(first.getMember("link").isBool() && first.getMember("link").asBool());
    EXPECT_STREQ(first.getMember("type").asString(), "SNAP");

    const auto second = scenes.getMember("2");
    EXPECT_EQ(keysOf(second), with({"target", "file"}));
    EXPECT_EQ(second.getMember("target").asInt64(), 3);
    EXPECT_STREQ(second.getMember("file").asString(), "fx/b.fx");
    EXPECT_STREQ(second.getMember("tag").asString(), "#2.5");
    EXPECT_STREQ(second.getMember("midi_tx").asString(), "C0 05");

    const auto third = scenes.getMember("3");
    // A channel scene writes an array "targets" where an effects scene writes a single "target".
    // "scope_send" is written although the scene left it empty.
    EXPECT_EQ(keysOf(third), with({"targets", "scope_content", "scope_main", "scope_send", "file"}));
    const auto targets = third.getMember("targets");
    ASSERT_EQ(targets.size(), 5u);
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(targets.getElement(i).asInt64(), (int64_t) (i == 0 ? 5 : i));
    EXPECT_STREQ(third.getMember("scope_content").asString(), " ++++++++++++++");
    EXPECT_STREQ(third.getMember("file").asString(), "kick.chn");

    const auto fourth = scenes.getMember("4");
    // Only the bus scene among these four has "scope_feed".
    EXPECT_EQ(keysOf(fourth), with({"targets", "scope_content", "scope_main", "scope_send", "scope_feed", "file"}));
    EXPECT_TRUE(fourth.getMember("skip").asBool());
}

TEST_F(ShowFileTest, LoadsFromAnotherFolderWithItsOwnScenesBesideItAndOthersWhereTheyAre)
{
    addScene("Opening", 0, path(folder.getChildFile("shows/snaps/a.snap")));
    auto& fx = addScene("Verb", 2, "/other/b.fx");
    fx.target = 3;
    auto& channel = addScene("Kick", 4, path(folder.getChildFile("shows/kick.chn")));
    channel.target = 5;
    channel.postInsertModel = 4;
    std::strcpy(channel.scopeSend, "++");
    const auto saved = folder.getChildFile("shows/live.show");
    ASSERT_TRUE(saveShowFile(saved));
    // The effects scene's file lies in another folder: the show keeps its full path.
    ncl::JsonDocument document(0x300000);
    read(saved, document);
    EXPECT_STREQ(library::jsonAt(document.root(), "scenes.2.file").asString(), "/other/b.fx");

    // A show moved elsewhere finds its own scenes beside it, never at the old place.
    const auto moved = folder.getChildFile("moved/live.show");
    ASSERT_TRUE(moved.getParentDirectory().createDirectory());
    ASSERT_TRUE(saved.copyFileTo(moved));
    // Values other than zero, so that the zeros checked below can only come from the load
    // resetting the cursor and the marks of the last recall.
    library().listPosition->setIndex(2);
    library().activeIndex->setInt(3);
    library().activeId->setInt(7);
    ASSERT_TRUE(loadShowFile(moved, Quiet::no));

    ASSERT_EQ(library().getCount(), 3);
    // No scene file was ever written in this test: the load resolves the path against the new
    // folder and does not ask whether the file exists.
    EXPECT_STREQ(library().getEntry(0).path, path(folder.getChildFile("moved/snaps/a.snap")).c_str());
    EXPECT_STREQ(library().getEntry(1).path, "/other/b.fx");
    EXPECT_EQ(library().getEntry(1).target, 3);
    const auto& kick = library().getEntry(2);
    EXPECT_EQ(kick.kind, 4);
    EXPECT_EQ(kick.target, 5);
    EXPECT_EQ(kick.postInsertModel, 4);
    EXPECT_STREQ(kick.scopeSend, "++");
    EXPECT_STREQ(kick.path, path(folder.getChildFile("moved/kick.chn")).c_str());
    EXPECT_EQ(textOf(*library().activeShow), path(moved));
    EXPECT_EQ(library().listPosition->getIndex(), 0);
    EXPECT_EQ(library().activeIndex->getIndex(), 0);
    EXPECT_EQ(library().activeId->getIndex(), 0);
    // The test never calls rebuildList itself, so this text shows that the load refreshed the
    // visible list as well.
    EXPECT_STREQ(library().scenes->getItemText(2, true), "Kick");
    EXPECT_TRUE(feedback.alerts.empty()) << "what the save wrote, the load takes back whole";
}

TEST_F(ShowFileTest, LoadKeepsKnownScenesAndCutsTheirTexts)
{
    // Nine scenes go in and six stay. The unknown type, the missing type and the 300-character
    // file drop out, and the scenes after them move up, so document scene 4 becomes entry 1 and
    // scene 9 becomes entry 5.
    const std::string longName(70, 'n');
    const auto file =
        write("cases.show", showText({"{\"name\": \"" + longName +
                                          "\", \"type\": \"SNAP\", \"skip\": 1, \"info\": "
                                          "\"12345678901234567890\", \"file\": \"a.snap\"}",
                                      "{\"name\": \"bad type\", \"type\": \"XYZ\"}", "{\"name\": \"no type\"}",
                                      "{\"type\": \"SNAP\", \"file\": \"../up.snap\"}",
                                      "{\"type\": \"SNAP\", \"file\": \"a/../../up.snap\"}",
                                      "{\"type\": \"SNAP\", \"file\": \"C:/x.snap\"}",
                                      "{\"type\": \"SNAP\", \"file\": \"" + std::string(300, 'f') + "\"}",
                                      "{\"name\": \"fx\", \"type\": \"FX\", \"target\": \"7\", "
                                      "\"link\": true, \"file\": \"sub/..x.fx\"}",
                                      "{\"name\": \"chn\", \"type\": \"CHN\", \"targets\": [5, "
                                      "\"x\"], \"scope_main\": \"+++++++++\"}"},
                                     9));
    ASSERT_TRUE(loadShowFile(file, Quiet::yes));
    ASSERT_EQ(library().getCount(), 6);
    const std::string showFolder = library().getShowFolder();
    const auto& first = library().getEntry(0);
    // The 70-character name keeps its first 63 characters, and the 20-character info its first 15.
    EXPECT_EQ(std::string(first.name), longName.substr(0, 63));
    EXPECT_STREQ(first.info, "123456789012345");
    // "skip" given as the number 1 counts as on, and an absent "link" as off.
    EXPECT_EQ(first.flagS, 1);
    EXPECT_EQ(first.flagL, 0);
    EXPECT_EQ(first.path, showFolder + "a.snap");
    // Files beside the show's folder and absolute ones are kept as the show names them.
    EXPECT_EQ(library().getEntry(1).path, showFolder + "../up.snap");
    EXPECT_EQ(library().getEntry(2).path, showFolder + "a/../../up.snap");
    EXPECT_STREQ(library().getEntry(3).path, "C:/x.snap");
    const auto& fx = library().getEntry(4);
    EXPECT_STREQ(fx.name, "fx");
    // The target came as the text "7" and is still read as a number.
    EXPECT_EQ(fx.target, 7);
    EXPECT_EQ(fx.flagL, 1);
    // Two dots at the start of a file name are not a step to the parent folder.
    EXPECT_EQ(fx.path, showFolder + "sub/..x.fx");
    const auto& channel = library().getEntry(5);
    EXPECT_EQ(channel.target, 5);
    // The "x" in the targets array is no number and reads as 0; it does not cost the scene its
    // first target.
    EXPECT_EQ(channel.preInsertTarget, 0);
    EXPECT_STREQ(channel.scopeMain, "+++++");
    // Without a "file" the path stays empty instead of becoming the bare show folder, and the
    // scene is kept.
    EXPECT_STREQ(channel.path, "");

    // A path too long to keep whole is dropped; a quiet load only prepares the alert.
    ASSERT_EQ(feedback.alerts.size(), 1u);
    EXPECT_EQ(feedback.alerts[0].title, "SHOW LOAD ERROR");
    EXPECT_EQ(feedback.alerts[0].message, "PATH TOO LONG");
    // Only the scene with the long path is counted here; the two dropped for their type are passed
    // over without a word.
    EXPECT_EQ(feedback.alerts[0].detail, "1 SCENE DROPPED");
    EXPECT_FALSE(feedback.alerts[0].shown);
}

TEST_F(ShowFileTest, AScenesFileIsItsAbsolutePathOrJoinedToTheShowFolderUnlessTooLong)
{
    const std::string showFolder = "/shows/";
    struct Case
    {
        std::string file;
        std::string path;
    };
    // The limit is 255 characters for the whole path. "/shows/" takes 7, so a name of 248 just
    // fits, while 249 makes 256 and gives an empty result. An absolute path meets the same limit
    // without the folder being added. A drive letter such as "D:/" also makes a path absolute.
    const Case cases[] = {
        {"sub/a.snap", "/shows/sub/a.snap"},
        {"../elsewhere/b.snap", "/shows/../elsewhere/b.snap"},
        {"/elsewhere/c.snap", "/elsewhere/c.snap"},
        {"D:/other/d.fx", "D:/other/d.fx"},
        {std::string(255 - showFolder.size(), 'f'), showFolder + std::string(255 - showFolder.size(), 'f')},
        {std::string(256 - showFolder.size(), 'f'), ""},
        {"/" + std::string(255, 'f'), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(resolveShowPath(showFolder, c.file.c_str()), c.path) << c.file;
}

TEST_F(ShowFileTest, LoadStopsAtAThousandScenes)
{
    std::vector<std::string> scenes;
    for (int i = 0; i < 1500; ++i)
        scenes.push_back("{\"name\": \"s" + std::to_string(i + 1) + "\", \"type\": \"WAV\", \"file\": \"x.wav\"}");
    const auto file = write("big.show", showText(scenes, 1500));
    ASSERT_TRUE(loadShowFile(file, Quiet::no));
    ASSERT_EQ(library().getCount(), 1000);
    // Entry 999 is the thousandth scene, so the first thousand are kept in order and the last 500
    // are left out.
    EXPECT_STREQ(library().getEntry(999).name, "s1000");

    // The whole list saves (its text is far beyond 64 KiB) and loads back alike.
    const auto again = folder.getChildFile("again.show");
    ASSERT_TRUE(saveShowFile(again));
    EXPECT_GT(again.getSize(), 0x10000);
    // Emptied first, so that the thousand counted below come from the load and not from the list
    // still open.
    library().setCount(0);
    ASSERT_TRUE(loadShowFile(again, Quiet::no));
    EXPECT_EQ(library().getCount(), 1000);

    // A "count" far above the scenes there are ends with them.
    const auto huge = write("huge.show", showText({"{\"type\": \"SNAP\"}"}, 2000000000));
    ASSERT_TRUE(loadShowFile(huge, Quiet::no));
    EXPECT_EQ(library().getCount(), 1);
}

TEST_F(ShowFileTest, FailuresKeepTheOpenShow)
{
    addScene("Kept", 0, "/a.snap");
    library().activeShow->setFromText("/open.show", -1, ncl::force, ncl::editorSource);

    // A missing file fails without an alert, while a file that is there but cannot be parsed
    // raises one.
    EXPECT_FALSE(loadShowFile(folder.getChildFile("missing.show"), Quiet::no));
    EXPECT_TRUE(feedback.alerts.empty());

    EXPECT_FALSE(loadShowFile(write("bad.show", "{\"scenes\": "), Quiet::no));
    ASSERT_EQ(feedback.alerts.size(), 1u);
    EXPECT_EQ(feedback.alerts[0].title, "SHOW LOAD ERROR");
    EXPECT_EQ(feedback.alerts[0].message, "INVALID FILE");
    EXPECT_TRUE(feedback.alerts[0].shown);
    // The list is still whole after the failed parse, so loading must not clear anything before
    // the document has been read.
    EXPECT_EQ(library().getCount(), 1);
    EXPECT_EQ(textOf(*library().activeShow), "/open.show");

    // A write that cannot happen is reported, and what was there stays.
    const auto blocker = write("blocker", "not a folder");
    zarn::test::ConsoleLines console;
    EXPECT_FALSE(saveShowFile(blocker.getChildFile("live.show")));
    EXPECT_NE(console.text().find("FIO error"), std::string::npos);
    EXPECT_EQ(blocker.loadFileAsString(), "not a folder");
}
} // namespace
