// Show navigation: moves over skipped scenes and chains, GO on the console's show and on the open show, scene
// recall with its MIDI, tags and program recall.
#include "library/ShowNavigation.h"

#include "LibraryRig.h"
#include "ae/Caudioplayer.h"
#include "ce/UsbMidiDecoder.h"
#include "library/ChannelPreset.h"
#include "library/FxPreset.h"
#include "library/ShowFile.h"
#include "library/SnapshotSave.h"

#include <cstring>
#include <mutex>
#include <string>
#include <vector>

using zarn::test::LibraryRig;

namespace
{
using Messages = std::vector<std::string>;

/** A scene of a test list: its type and marks. */
struct Scene
{
    // Copied to the entry's kind: 0 is a snapshot, 1 an audio scene, 2 an effects preset and 6 a
    // bus preset. A Scene written as {} is thus a snapshot, neither skipped nor linked.
    int type = 0;
    bool skip = false;
    // Ties this scene to the one after it. With links on scenes 0 and 1, scenes 0, 1 and 2 form
    // one chain whose head is 0.
    bool link = false;
    const char* tag = "";
};

// Fills the local library, or the mirror that stands for the console's show, with short scene
// lists, calls the navigation functions and reads what they caused. Recalls are seen through the
// MIDI they send, requests to the console through a Sink on the audio engine's tree, and the rest
// in the library's cursor, marks and entries. Both libraries are shared by all tests, so TearDown
// resets them.
class ShowNavigationTest : public LibraryRig
{
protected:
    void SetUp() override
    {
        LibraryRig::SetUp();
        // All three services must be on, as the tests recognise recalls by the MIDI sent. What is
        // pending by then is thrown away, so the first recalled() sees only the test's own
        // messages.
        for (auto* service : {midi().sceneChange, midi().showControl, midi().sceneMidi})
            service->setFromText("DIN");
        takeMidi();
    }

    void TearDown() override
    {
        for (auto* service : {midi().sceneChange, midi().showControl, midi().sceneMidi})
            service->setFromText("OFF");
        // Count first, then the rebuild, so that both visible lists end up empty.
        for (auto* library : {&local(), &mirror()})
        {
            library->setCount(0);
            library->rebuildList();
        }
        local().activeShow->setFromText("", -1, ncl::force, ncl::editorSource);
        local().activeIndex->setInt(0, ncl::force, ncl::editorSource);
        // An audio scene in a chain leaves this hold on, and it would carry over into the next
        // test.
        audioEngine->player->libnext.setIndex(0);
        LibraryRig::TearDown();
    }

    static ce::Cmidiengine& midi() { return *CcontrolEngine::getLocal()->midiEngine; }
    static ce::Clibrary& local() { return *CcontrolEngine::getLocal()->library; }
    static ce::Clibrary& mirror() { return *CcontrolEngine::getMirror()->library; }

    /** Fills a list with scenes whose files lie in the test folder (scene i is "s<i>"), and opens it as a show. */
    void fill(ce::Clibrary& library, const std::vector<Scene>& scenes, int cursor)
    {
        for (size_t i = 0; i < scenes.size(); ++i)
        {
            auto& entry = library.getEntry((int) i);
            // Clears the error mark and other results of an earlier recall too; several tests fill
            // the same slots more than once.
            std::memset(&entry, 0, sizeof entry);
            entry.kind = scenes[i].type;
            entry.flagS = scenes[i].skip ? 1 : 0;
            entry.flagL = scenes[i].link ? 1 : 0;
            std::strcpy(entry.tag, scenes[i].tag);
            // A bare name: recall looks for it in the folder of the test. Unless a test saves a
            // file called "s0" or "s1", the recall fails to load and marks the entry.
            std::snprintf(entry.path, sizeof entry.path, "s%d", (int) i);
        }
        library.setCount((int) scenes.size());
        library.rebuildList();
        // Set last, once the list it points into has been rebuilt.
        library.listPosition->setIndex(cursor);
        // The show is opened on the local library even when the mirror is filled, as a local
        // recall does nothing without an open show.
        local().activeShow->setFromText(libraryPathText(folder.getChildFile("live.show")).c_str(), -1, ncl::force,
                                        ncl::editorSource);
    }

    static std::vector<Scene> plain(int n) { return std::vector<Scene>((size_t) n); }

    /** The scenes recalled since the last call, from the scene changes sent (program = scene index). */
    static std::vector<int> recalled()
    {
        std::vector<int> scenes;
        // Counts recalls that were sent, not files that loaded: a scene whose file is missing
        // appears here too. "0: C6 03" gives scene 3, the text after the six-character prefix
        // being hexadecimal.
        for (const auto& message : zarn::test::usbMidiMessages(takeMidi()))
            if (message.rfind("0: C6 ", 0) == 0)
                scenes.push_back(std::stoi(message.substr(6), nullptr, 16));
        return scenes;
    }

    /** Records what the audio-engine tree hands its sinks, as "key=index". */
    class Sink
    {
    public:
        Sink() { audioEngine->registerSink(slot, this, &Sink::receive); }
        // The engine holds a pointer to this object, so the slot must be cleared before the object
        // goes.
        ~Sink() { audioEngine->registerSink(slot, nullptr, nullptr); }

        std::vector<std::string> take(const std::vector<std::string>& keys)
        {
            // Waiting comes before the lock, since receive needs the same lock to record the
            // changes still on their way.
            audioEngine->waitIdle();
            const std::lock_guard<std::mutex> hold(lock);
            std::vector<std::string> kept;
            for (const auto& change : changes)
                for (const auto& key : keys)
                    if (change.rfind(key + "=", 0) == 0)
                        kept.push_back(change);
            // Everything recorded is dropped, also the changes not asked for, so each take starts
            // afresh.
            changes.clear();
            return kept;
        }

    private:
        static constexpr int slot = 30;

        static void receive(void* context, ncl::Cnode* node)
        {
            auto* self = static_cast<Sink*>(context);
            // Nodes that are not parameters have no index to record and are passed by.
            if (auto* par = node->asPar())
            {
                const std::lock_guard<std::mutex> hold(self->lock);
                self->changes.push_back(std::string(par->getName()) + "=" + std::to_string(par->getIndex()));
            }
        }

        std::mutex lock;
        std::vector<std::string> changes;
    };
};

TEST_F(ShowNavigationTest, MovesStopOnChainHeadsThatAreNotSkipped)
{
    struct Case
    {
        const char* what;
        std::vector<Scene> scenes;
        int cursor;
        int action;
        int expected;
    };
    const Scene linked{0, false, true}, skipped{0, true, false};
    // Followers are not stops of their own. In "prev to the chain head" scene 2 follows linked
    // scene 1, so going back from 3 ends on 1. In "prev from a follower" scenes 1 to 3 are one
    // chain and the cursor is inside it, so the move leaves the chain and ends on 0. Where no
    // scene is left to stop on, the cursor stays.
    const Case cases[] = {
        {"next", plain(5), 2, showNext, 3},
        {"prev", plain(5), 2, showPrev, 1},
        {"next at the last", plain(5), 4, showNext, 4},
        {"go next at the last", plain(5), 4, showGoNext, 4},
        {"prev at the first", plain(5), 0, showPrev, 0},
        {"go prev at the first", plain(5), 0, showGoPrev, 0},
        {"prev to the chain head", {{}, linked, {}, {}}, 3, showPrev, 1},
        {"prev from a follower", {{}, linked, linked, {}}, 3, showPrev, 0},
        {"next over a skipped scene", {{}, {}, skipped, {}}, 1, showNext, 3},
        {"next over followers", {linked, linked, {}, {}}, 0, showNext, 3},
        {"next with only skipped after", {{}, skipped, skipped}, 0, showNext, 0},
        {"prev over a skipped head", {{}, skipped, {}}, 2, showPrev, 0},
        {"empty list", {}, 0, showNext, 0},
    };
    for (const auto& c : cases)
    {
        // The scene at the cursor was recalled last, so GO PREV and GO NEXT move.
        fill(local(), c.scenes, c.cursor);
        // activeIndex counts from 1 and 0 means none, hence the cursor plus one.
        local().activeIndex->setInt(c.cursor + 1, ncl::force, ncl::editorSource);
        navigateLocalShow(c.action, Quiet::yes);
        EXPECT_EQ(local().listPosition->getIndex(), c.expected) << c.what;
        // Moving alone recalls nothing, and neither does GO PREV or GO NEXT at the end of the
        // list.
        EXPECT_EQ(recalled(), std::vector<int>()) << c.what;

        // The console's show moves alike.
        fill(mirror(), c.scenes, c.cursor);
        navigateConsoleShow(c.action);
        EXPECT_EQ(mirror().listPosition->getIndex(), c.expected) << c.what;
    }
}

TEST_F(ShowNavigationTest, GoWalksTheChainPastSkippedScenes)
{
    const std::vector<Scene> scenes = {{}, {0, false, true}, {0, true, true}, {}, {}};
    fill(local(), scenes, 1);
    navigateLocalShow(showGo, Quiet::yes);
    // Scene 2 is skipped, yet its link still counts, so the walk goes on to scene 3 and ends there
    // because 3 has no link.
    EXPECT_EQ(recalled(), (std::vector<int>{1, 3}));
    EXPECT_EQ(local().activeIndex->getIndex(), 4);
    EXPECT_EQ(local().listPosition->getIndex(), 1) << "the walk does not move the cursor";
    // No scene file exists: each recall failed and says so in the list.
    EXPECT_EQ(local().getEntry(1).flagE, 1);
    // A skipped scene is never tried, so it gets no error mark.
    EXPECT_EQ(local().getEntry(2).flagE, 0);
    EXPECT_STREQ(local().scenes->getItemText(3, false), "SNAP,E");

    // On the console's show the editor only asks, once, for the first scene of the chain.
    Sink sink;
    fill(mirror(), scenes, 1);
    navigateConsoleShow(showGo);
    // The request names the scene counted from 1, so scene 1 is sent as 2, and the index goes out
    // ahead of the action that uses it.
    EXPECT_EQ(sink.take({"$actionidx", "$action"}), (std::vector<std::string>{"$actionidx=2", "$action=3"}));
    EXPECT_EQ(recalled(), std::vector<int>());

    // A chain whose head is skipped asks for its first scene that is not.
    fill(mirror(), {{}, {0, true, true}, {}, {}}, 1);
    navigateConsoleShow(showGo);
    EXPECT_EQ(sink.take({"$actionidx", "$action"}), (std::vector<std::string>{"$actionidx=3", "$action=3"}));
    // Here the cursor does move, from the skipped head to the scene asked for.
    EXPECT_EQ(mirror().listPosition->getIndex(), 2);

    fill(mirror(), {}, 0);
    navigateConsoleShow(showGo);
    EXPECT_EQ(sink.take({"$actionidx", "$action"}), std::vector<std::string>());
}

TEST_F(ShowNavigationTest, AnAudioSceneInAChainHoldsTheWalk)
{
    fill(local(), {{0, false, true}, {1, false, true}, {}}, 0);
    navigateLocalShow(showGo, Quiet::yes);
    // Scene 2 belongs to the chain but is not recalled: the walk stops at the audio scene and
    // leaves libnext on.
    EXPECT_EQ(recalled(), (std::vector<int>{0, 1}));
    auto& player = *audioEngine->player;
    EXPECT_EQ(textOf(player.playfile), libraryPathText(folder.getChildFile("s1")));
    EXPECT_TRUE(player.libnext.isOn());
    EXPECT_STREQ(player.actionInt.getText(false), "PLAY");
    EXPECT_EQ(local().getEntry(1).flagE, 0) << "an audio scene only plays";

    // Recalled alone, it does not hold a walk.
    recallLocalScene(1, ChainRecall::no, Quiet::yes);
    EXPECT_FALSE(player.libnext.isOn());
}

TEST_F(ShowNavigationTest, GoNextRecallsTheCursorWhenTheLastSceneLiesElsewhere)
{
    fill(local(), plain(6), 4);
    navigateLocalShow(showGo, Quiet::yes);
    navigateLocalShow(showPrev, Quiet::yes);
    navigateLocalShow(showPrev, Quiet::yes);
    // Only the GO recalled something. The last scene is now 4, while the two moves back have left
    // the cursor on 2.
    EXPECT_EQ(recalled(), (std::vector<int>{4}));
    // The active index is 5, not the cursor's 3, so GO NEXT recalls scene 2 where it stands. After
    // that the two agree, and the next call moves first.
    navigateLocalShow(showGoNext, Quiet::yes);
    EXPECT_EQ(recalled(), (std::vector<int>{2}));
    EXPECT_EQ(local().listPosition->getIndex(), 2);

    // From the scene just recalled, GO NEXT moves on and recalls the next one.
    navigateLocalShow(showGoNext, Quiet::yes);
    EXPECT_EQ(recalled(), (std::vector<int>{3}));
    EXPECT_EQ(local().listPosition->getIndex(), 3);
}

TEST(SceneTags, ReadAsShowControl)
{
    struct Case
    {
        const char* tag;
        int program;
        int activeId;
    };
    // A tag "#a.b" gives program (a - 1) * 128 + b: "#2.5" is 128 + 5 = 133 and "#128.128" is
    // 16384, the highest allowed. A first number above 128 gives program 0 but keeps the second as
    // the id. A single number is the program itself, and also the id as long as it is at most 128.
    // Anything without "#", or too large even for an int, gives 0.
    const Case cases[] = {{"#2.5", 133, 5},         {"#300", 300, 0},      {"#0", 0, 0},         {"#129.1", 0, 1},
                          {"#12x", 12, 12},         {"#16384", 16384, 0},  {"#16385", 0, 0},     {"#1.128", 128, 128},
                          {"#128.128", 16384, 128}, {"#", 0, 0},           {"", 0, 0},           {"12", 0, 0},
                          {"#9999999999", 0, 0},    {"#2147483647", 0, 0}, {"#99999999.1", 0, 1}};
    for (const auto& c : cases)
    {
        // Twelve is the length of the field and exceeds most of these texts, so reading has to end
        // at the terminator as well.
        const SceneTag tag = readSceneTag(c.tag, 12);
        EXPECT_EQ(tag.program, c.program) << c.tag;
        EXPECT_EQ(tag.activeId, c.activeId) << c.tag;
    }
    // Only the field's characters are read.
    const char unterminated[4] = {'#', '4', '2', '7'};
    EXPECT_EQ(readSceneTag(unterminated, 3).program, 42);
}

TEST_F(ShowNavigationTest, RecallSendsSceneChangeShowControlAndSceneMidi)
{
    fill(local(), {{2, false, false, "#2.5"}, {3, false, false, "#300"}}, 0);
    std::strcpy(local().getEntry(0).midiText, "90 3C 7F U:B0 07 64");
    local().activeId->setInt(9, ncl::force, ncl::editorSource);
    recallLocalScene(0, ChainRecall::no, Quiet::yes);
    // Program 133 goes out counted from 0: 132 is 1 * 128 + 4, hence bank 01 and program 04. The
    // scene change before it carries the scene's index. In the scene's own MIDI, the part behind
    // "U:" comes out under 4 instead of 0.
    EXPECT_EQ(zarn::test::usbMidiMessages(takeMidi()),
              (Messages{"0: C6 00", "0: B7 00 01", "0: C7 04", "0: 90 3C 7F", "4: B0 07 64"}));
    EXPECT_EQ(local().activeId->getIndex(), 5);
    EXPECT_EQ(local().activeIndex->getIndex(), 1);

    recallLocalScene(1, ChainRecall::no, Quiet::yes);
    // 300 - 1 is 2 * 128 + 43, so bank 02 and program 2B. This scene has no MIDI text, and its tag
    // gives no id, which sets activeId back to 0.
    EXPECT_EQ(zarn::test::usbMidiMessages(takeMidi()), (Messages{"0: C6 01", "0: B7 00 02", "0: C7 2B"}));
    EXPECT_EQ(local().activeId->getIndex(), 0);

    // No open show, or a scene beyond the list: nothing but the player hold cleared.
    audioEngine->player->libnext.setIndex(1);
    recallLocalScene(2, ChainRecall::no, Quiet::yes);
    local().activeShow->setFromText("", -1, ncl::force, ncl::editorSource);
    recallLocalScene(0, ChainRecall::no, Quiet::yes);
    EXPECT_TRUE(takeMidi().empty());
    EXPECT_FALSE(audioEngine->player->libnext.isOn());
    EXPECT_EQ(local().activeIndex->getIndex(), 2);
}

TEST_F(ShowNavigationTest, ProgramTagRecallsTheFirstSceneThatGivesIt)
{
    fill(local(), {{0, false, false, "#7"}, {0, false, true, "#133"}, {}, {0, false, false, "#2.5"}}, 0);
    recallSceneByProgramTag(133, Quiet::yes);
    // Scenes 1 and 3 both give 133, written as "#133" and "#2.5"; the first one wins. Scene 2
    // follows through the link of scene 1, as with GO.
    EXPECT_EQ(recalled(), (std::vector<int>{1, 2}));
    EXPECT_EQ(local().listPosition->getIndex(), 1);

    recallSceneByProgramTag(99, Quiet::yes);
    EXPECT_EQ(recalled(), std::vector<int>());
    // A program that no scene gives leaves the cursor where it was.
    EXPECT_EQ(local().listPosition->getIndex(), 1);
}

TEST_F(ShowNavigationTest, SnapshotSceneLoadsItsFileWithinItsScope)
{
    auto& name = ae("ch.1.name");
    name.setFromText("LEAD");
    // Changes reach the engine's tree with a delay; a save made too early could still hold the old
    // name.
    audioEngine->waitIdle();
    // "s0" is the path that fill gives to scene 0, so this recall finds a real file.
    ASSERT_TRUE(saveSnapshotFile(folder.getChildFile("s0"), nullptr, SnapshotSaveKind::NewFile));
    name.setFromText("OTHER");
    audioEngine->waitIdle();

    fill(local(), plain(1), 0);
    navigateLocalShow(showGo, Quiet::no);
    audioEngine->waitIdle();
    EXPECT_EQ(textOf(name), "LEAD");
    EXPECT_EQ(local().getEntry(0).flagE, 0);
    EXPECT_EQ(textOf(*local().activeScene), libraryPathText(folder.getChildFile("s0")));
    EXPECT_TRUE(feedback.alerts.empty());
}

TEST_F(ShowNavigationTest, PresetScenesLoadIntoTheirTargetsWithinTheirScope)
{
    ae("fx.3.mdl").setFromText("HALL");
    ae("fx.3.fxmix").setValue(40.0f);
    ae("bus.2.name").setFromText("DRUMS");
    ae("bus.2.dly.on").setFromText("ON");
    audioEngine->waitIdle();
    // The save counts from 0 while a scene's target counts from 1: 2 is unit 3 here, and target 5
    // below is unit 5. Likewise 49 is bus 2 for the save, and target 52 is bus 4.
    ASSERT_TRUE(saveFxPreset(folder.getChildFile("s0"), 2));
    ASSERT_TRUE(saveChannelPreset(folder.getChildFile("s1"), 49));
    // Wipes the values just set, so that what is checked later can only come from the presets.
    resetState();

    // The effects preset goes to unit 5; the bus preset into bus 4, with its delay out of scope.
    fill(local(), {{2}, {6}}, 0);
    local().getEntry(0).target = 5;
    auto& bus = local().getEntry(1);
    bus.target = 52;
    // The blank in the fourth place takes the delay out of the scope, so bus 4 keeps its delay off
    // although the preset has it on.
    std::strcpy(bus.scopeContent, "+++ +++++++++++");
    navigateLocalShow(showGo, Quiet::no);
    recallLocalScene(1, ChainRecall::no, Quiet::no);
    audioEngine->waitIdle();
    EXPECT_EQ(ae("fx.5.fxmix").getValue(), 40.0f);
    EXPECT_STREQ(ae("fx.5.mdl").getText(false), "HALL");
    EXPECT_EQ(textOf(ae("bus.4.name")), "DRUMS");
    EXPECT_FALSE(ae("bus.4.dly.on").isOn());
    EXPECT_EQ(local().getEntry(0).flagE, 0);
    EXPECT_EQ(local().getEntry(1).flagE, 0);
    EXPECT_TRUE(feedback.alerts.empty());

    // A target the preset cannot go to fails the scene.
    bus.target = 1;
    recallLocalScene(1, ChainRecall::no, Quiet::yes);
    EXPECT_EQ(bus.flagE, 1);
}

TEST_F(ShowNavigationTest, AShowKeepsScenesFromAnyFolderThroughSaveLoadAndRecall)
{
    // Three snapshots: one in another folder named by its full path, one beside the show's folder named by "../",
    // and one inside it.
    const auto shows = folder.getChildFile("shows");
    const auto elsewhere = folder.getChildFile("elsewhere/a.snap");
    const auto names = std::vector<std::string>{"ALPHA", "BRAVO", "CHARLIE"};
    auto& name = ae("ch.1.name");
    const juce::File files[] = {elsewhere, folder.getChildFile("b.snap"), shows.getChildFile("snaps/c.snap")};
    for (size_t i = 0; i < names.size(); ++i)
    {
        name.setFromText(names[i].c_str());
        audioEngine->waitIdle();
        ASSERT_TRUE(saveSnapshotFile(files[i], nullptr, SnapshotSaveKind::NewFile));
    }
    const std::string scenes = R"({"type": "showfile.1", "scenes": {"count": 3,)"
                               R"( "1": {"type": "SNAP", "file": ")" +
                               libraryPathText(elsewhere) +
                               R"("}, "2": {"type": "SNAP", "file": "../b.snap"},)"
                               R"( "3": {"type": "SNAP", "file": "snaps/c.snap"}}})";
    const auto show = write("shows/live.show", scenes);

    // An ASSERT that fails in here leaves only this lambda, not the whole test.
    const auto recallEach = [&](const juce::File& from)
    {
        ASSERT_TRUE(loadShowFile(from, Quiet::no));
        ASSERT_EQ(local().getCount(), 3) << from.getFullPathName();
        for (int i = 0; i < 3; ++i)
        {
            // Overwritten before each recall, so that a recall that loads nothing cannot pass on
            // the name left by the one before.
            name.setFromText("OTHER");
            audioEngine->waitIdle();
            recallLocalScene(i, ChainRecall::no, Quiet::no);
            audioEngine->waitIdle();
            EXPECT_EQ(textOf(name), names[(size_t) i]) << from.getFullPathName() << " scene " << i;
            EXPECT_EQ(local().getEntry(i).flagE, 0);
        }
    };
    recallEach(show);

    // Saved again beside its scenes, it names them as it did; saved into another folder, by their full paths.
    ASSERT_TRUE(saveShowFile(show));
    ncl::JsonDocument document(0x300000);
    read(show, document);
    const auto written = document.root().getMember("scenes");
    EXPECT_EQ(written.getMember("count").asInt64(), 3);
    EXPECT_EQ(std::string(written.getMember("1").getMember("file").asString()), libraryPathText(elsewhere));
    // The entry holds the show folder followed by "../b.snap", so the same relative text comes
    // back when saving to that folder.
    EXPECT_STREQ(written.getMember("2").getMember("file").asString(), "../b.snap");
    EXPECT_STREQ(written.getMember("3").getMember("file").asString(), "snaps/c.snap");
    recallEach(show);

    const auto moved = folder.getChildFile("moved/live.show");
    ASSERT_TRUE(saveShowFile(moved));
    // All three files stayed where they were, so this only works if the moved show names them by
    // full path.
    recallEach(moved);
    EXPECT_TRUE(feedback.alerts.empty());
}
} // namespace
