// The library window over a started engine: its table, the console show's label, the SHOW key's caption, the tab
// that follows a selection, the navigation keys through a recording navigator, MIXER mode's request to the console,
// adding a browser file to the show, paths too long for an entry, and deletion only on the window's own question.
#include "LibraryWindowRig.h"
#include "popups/AlertWin.h"
#include "support/ConsoleLines.h"
#include "support/ConsoleSimulator.h"
#include "support/PlacementChecks.h"
#include "views/CallbackEvent.h"

#include <cstring>

namespace
{
using zarn::test::pumpMessagesUntil;
using zarn::test::pumpPostedMessages;
using L = Library::Layout;

// Logs which show was addressed and the action number, and does nothing else, so pressing the keys
// in a test moves no scene.
struct RecordingNavigator : showlist::ShowNavigator
{
    void console(int action) override { calls.push_back("console " + std::to_string(action)); }
    void local(int action) override { calls.push_back("local " + std::to_string(action)); }
    std::vector<std::string> calls;
};

class LibraryWindowTest : public zarn::test::LibraryWindowRig
{
};
} // namespace

// Checks the layout table on its own for overlaps, then the built window against the table, and
// last three places against fixed numbers.
TEST_F(LibraryWindowTest, ChildrenStandWhereTheTablePutsThem)
{
    // Pairs of table rows that may cover each other. Some are alternatives for one place, such as
    // the browser and the two lists; rename and renameInShowView are two positions of the same
    // key. An overlap that is missing here fails the test.
    const std::vector<gui_modules::AllowedOverlap> allowed = {{L::browser, L::localList},
                                                              {L::browser, L::consoleList},
                                                              {L::localList, L::consoleList},
                                                              {L::page, L::page},
                                                              {L::page, L::channelPage},
                                                              {L::remove, L::add},
                                                              {L::folder, L::renameInShowView},
                                                              {L::rename, L::skip},
                                                              {L::rename, L::renameInShowView},
                                                              {L::renameInShowView, L::skip},
                                                              {L::rename, L::link},
                                                              {L::link, L::erase},
                                                              {L::erase, L::up},
                                                              {L::up, L::fileOrder},
                                                              {L::down, L::fileOrder},
                                                              {L::show, L::showName},
                                                              {L::remove, L::showName},
                                                              {L::add, L::showName},
                                                              {L::folder, L::showName},
                                                              {L::rename, L::showName},
                                                              {L::renameInShowView, L::showName},
                                                              {L::skip, L::showName},
                                                              {L::link, L::showName},
                                                              {L::erase, L::showName},
                                                              {L::up, L::showName},
                                                              {L::down, L::showName},
                                                              {L::fileOrder, L::showName}};
    // Comparing with an empty list, and not just testing for emptiness, makes a failure print the
    // problems themselves.
    EXPECT_EQ(gui_modules::placementProblems(L::placements, 1230, 440, allowed), std::vector<std::string>{});
    zarn::test::expectLaidOutFromTable(*window, L::placements, {}, zarn::test::TableRows::someNotBuilt);
    // The check above follows the table wherever it goes; these numbers also catch an unintended
    // change of the table itself.
    EXPECT_EQ(window->getKey(Library::renameKey).getPosition(), juce::Point<int>(320, 8));
    EXPECT_EQ(window->getTab(6).getBounds(), juce::Rectangle<int>(1004, 4, 88, 56));
    EXPECT_EQ(window->getPage(libraryTabChan).getBounds(), juce::Rectangle<int>(564, 64, 538, 310));
}

TEST_F(LibraryWindowTest, TheConsolesShowIsNamedByItsMediumOrAskedFor)
{
    // In these cases a label results only where the slash is the third character. "I:/" and "U:/"
    // become INT and USB, "ab/Tour.show" is shown unchanged, and "a/Tour.show" or "I:Tour.show"
    // gives an empty text.
    for (const auto& [path, label] :
         std::vector<std::pair<const char*, const char*>>{{"I:/Tour.show", "INT: Tour.show"},
                                                          {"U:/shows/2025/Tour.show", "USB: /shows/2025/Tour.show"},
                                                          {"I:Tour.show", ""},
                                                          {"Tour.show", ""},
                                                          {"/Tour.show", ""},
                                                          {"a/Tour.show", ""},
                                                          {"ab/Tour.show", "ab/Tour.show"}})
        EXPECT_EQ(Library::consoleShowName(path), label) << path;

    // The mirror library has a show path but still no scenes, so the label shows the placeholder
    // text and its grey colour, not the show's name.
    mirrorLibrary->activeShow->setFromText("I:/Tour.show", -1, ncl::force);
    libraryMode().setIndex(libraryModeMixer);
    pumpPostedMessages();
    auto& label = window->getShowNameLabel();
    EXPECT_TRUE(label.isVisible());
    EXPECT_EQ(label.getText(), Library::noConsoleShowText);
    EXPECT_EQ(label.findColour(juce::Label::textColourId), juce::Colour(0xffcbcbcb));
    EXPECT_FALSE(window->getBrowser().isVisible());
    EXPECT_TRUE(window->getConsoleList().isVisible());

    // One scene in the mirror is enough: with the path unchanged, the label turns to the show's
    // name and to its other colour.
    std::snprintf(mirrorLibrary->getEntry(0).name, 64, "Scene");
    mirrorLibrary->setCount(1);
    mirrorLibrary->rebuildList();
    pumpPostedMessages();
    EXPECT_EQ(label.getText(), "INT: Tour.show");
    EXPECT_EQ(label.findColour(juce::Label::textColourId), juce::Colour(0xff1eacff));
}

TEST_F(LibraryWindowTest, TheShowKeyCountsTheScenesOfTheOpenShow)
{
    // Without an open show the key keeps its plain caption, and a click leaves the mode at EDIT.
    auto& show = window->getKey(Library::showKey);
    EXPECT_EQ(show.caption.getText(), "SHOW");
    EXPECT_EQ(show.onColour, juce::Colour(Library::noShowColour));
    show.triggerClick();
    pumpPostedMessages();
    EXPECT_EQ(libraryMode().getIndex(), libraryModeEdit); // nothing to show

    // An open show with no scenes differs from no show: the caption counts 0, the colour changes
    // and the click now enters the show view.
    openShow(0);
    EXPECT_EQ(show.caption.getText(), "0 SCNS");
    EXPECT_EQ(show.onColour, juce::Colour(Library::showOpenColour));
    show.triggerClick();
    pumpPostedMessages();
    EXPECT_TRUE(window->isShowView());
    EXPECT_TRUE(window->getLocalList().isVisible());
    // In the show view the rename key stands at x 256, not at the 320 it has outside it.
    EXPECT_EQ(window->getKey(Library::renameKey).getPosition(), juce::Point<int>(256, 8));
}

TEST_F(LibraryWindowTest, ASelectionSwitchesTheTabUnlessTheShowTabWaitsForASecondOne)
{
    addFiles({"Opening.snap", "verb.fx"});
    // The tab moves to the FX page with the first click, and the browser's type filter moves along
    // with it.
    selectFile("verb.fx");
    EXPECT_EQ(libraryTab().getIndex(), libraryTabFx); // no show open: the first selection switches
    EXPECT_EQ(window->getBrowser().getFileTypeFilter(), (int) FileTypeCode::fxPreset);

    // With a show open and the SHOW tab in front, the first click may mean adding the file to the
    // show, so the tab stays and ADD is offered. Clicking the same file again switches to its own
    // tab.
    openShow(2);
    libraryTab().setIndex(libraryTabShow);
    pumpPostedMessages();
    selectFile("Opening.snap");
    EXPECT_EQ(libraryTab().getIndex(), libraryTabShow);
    EXPECT_TRUE(window->getKey(Library::addKey).isVisible());
    EXPECT_TRUE(window->getShowPage().isAddEnabled());
    // The snapshot page has been told of the selection although its tab is not in front, so it is
    // up to date when the tab switches.
    const auto& told = window->getPage(libraryTabSnap).getSelection();
    EXPECT_EQ(told.path, folder.getChildFile("Opening.snap").getFullPathName().toStdString());
    ASSERT_NE(told.file, nullptr);
    selectFile("Opening.snap");
    EXPECT_EQ(libraryTab().getIndex(), libraryTabSnap);
}

TEST_F(LibraryWindowTest, NavigationKeysAskTheModesShowAndWaitForOne)
{
    // The navigator lives on the stack while the window lives until TearDown, which is why the
    // pointer is taken back at the end of the test.
    RecordingNavigator navigator;
    window->setNavigator(&navigator);
    for (int n = 0; n < Library::navigationCount; ++n)
        EXPECT_FALSE(window->getNavigationKey((Library::Navigation) n).isEnabled()) << n;

    openShow(3);
    for (int n = 0; n < Library::navigationCount; ++n)
    {
        // buttonClicked is called directly and would run for a disabled key as well, so the
        // enabled state needs its own assertion.
        ASSERT_TRUE(window->getNavigationKey((Library::Navigation) n).isEnabled()) << n;
        window->buttonClicked(&window->getNavigationKey((Library::Navigation) n));
    }
    // MIXER mode looks at the mirror library, so the local show opened above does not enable the
    // keys.
    libraryMode().setIndex(libraryModeMixer);
    pumpPostedMessages();
    EXPECT_FALSE(window->getNavigationKey(Library::goKey).isEnabled()); // the console has no show open
    mirrorLibrary->activeShow->setFromText("I:/Tour.show", -1, ncl::force);
    pumpPostedMessages();
    for (auto key : {Library::goKey, Library::goPrevKey, Library::goNextKey, Library::prevKey, Library::nextKey})
        window->buttonClicked(&window->getNavigationKey(key));
    // The first five lines follow the enum's order, the last five the order of the loop above. A
    // key sends the same number in both modes: goKey is "local 0" and "console 0", goPrevKey is 4
    // in both.
    EXPECT_EQ(navigator.calls,
              (std::vector<std::string>{"local 4", "local 5", "local 2", "local 3", "local 0", "console 0", "console 4",
                                        "console 5", "console 2", "console 3"}));
    window->setNavigator(nullptr);
}

TEST_F(LibraryWindowTest, MixerModeAsksTheConsoleToDescribeItsScenes)
{
    // The simulator has to be bound before linkTo, which takes its port numbers. It also ends with
    // the test body, before TearDown, so the link is closed at the end of the test.
    zarn::test::ConsoleSimulator console;
    ASSERT_TRUE(console.isBound());
    linkTo(console.tcpPort(), console.udpPort());
    ASSERT_TRUE(linkConnect("127.0.0.1"));
    libraryMode().setIndex(libraryModeMixer);
    pumpPostedMessages();
    // The request travels over a real socket, so its arrival is polled for and not expected right
    // after the mode changes.
    ASSERT_TRUE(pumpMessagesUntil(
        [&]
        {
            const auto events = console.events();
            return std::find(events.begin(), events.end(), "describe") != events.end();
        }));
    const uint32_t hash = mirrorLibrary->scenes->getPathHash();
    const auto bytes = console.channelBytes(1);
    // The request is the byte 0xD7 followed by the path hash, highest byte first: a hash of
    // 0x12345678 gives D7 12 34 56 78.
    const std::vector<uint8_t> request = {0xD7, (uint8_t) (hash >> 24), (uint8_t) (hash >> 16), (uint8_t) (hash >> 8),
                                          (uint8_t) hash};
    // The five bytes are searched for anywhere in the channel, since other traffic may come before
    // or after them.
    EXPECT_NE(std::search(bytes.begin(), bytes.end(), request.begin(), request.end()), bytes.end());
    linkDisconnect();
}

TEST_F(LibraryWindowTest, AddingAFileSwitchesToTheShowAndDimsAddUntilTheNextSelection)
{
    addFiles({"Opening.snap", "Close.snap"});
    // Starting from an empty show means the added file must become entry 0 and the count 1.
    openShow(0);
    selectFile("Opening.snap");
    auto& add = window->getKey(Library::addKey);
    ASSERT_TRUE(add.isVisible());
    window->buttonClicked(&add);
    pumpPostedMessages();
    EXPECT_EQ(libraryMode().getIndex(), libraryModeShow);
    ASSERT_EQ(localLibrary->getCount(), 1);
    // The entry takes the file's name without its extension.
    EXPECT_STREQ(localLibrary->getEntry(0).name, "Opening");
    EXPECT_EQ(showlist::selectedIndex(*localLibrary), 0);
    EXPECT_EQ(add.onColour, juce::Colour(Library::addDoneColour));
    EXPECT_FALSE(window->isAddAccepting());
    EXPECT_EQ(window->getShowPage().modified.getIndex(), 1);
    // ADD no longer accepts after the first click, so a repeated click must not enter the same
    // file twice: the count stays 1.
    window->buttonClicked(&add);
    EXPECT_EQ(localLibrary->getCount(), 1);

    // Back outside the show view, a new selection takes ADD again.
    libraryMode().setIndex(libraryModeEdit);
    pumpPostedMessages();
    selectFile("Close.snap");
    EXPECT_TRUE(window->isAddAccepting());
    EXPECT_EQ(add.onColour, juce::Colour(Library::keyColour));
}

TEST_F(LibraryWindowTest, APathTooLongForAnEntryIsNoSelection)
{
    // A folder of 200 characters and a file name of 60: more than an entry's path holds.
    const auto deep = folder.getChildFile(std::string(200, 'd'));
    // The two names alone make 200 + 1 + 60 = 261 characters, before the temporary folder's path.
    // Each stays below the usual limit of 255 for a single name, so the file can be created.
    ASSERT_TRUE(deep.createDirectory());
    const auto file = deep.getChildFile(std::string(55, 'f') + ".snap");
    ASSERT_TRUE(file.replaceWithText("{}"));
    openShow(1);
    window->getBrowser().setFolder(deep.getFullPathName().toRawUTF8());
    pumpPostedMessages();
    // Created just before the click, so that the text taken below is what the selection printed.
    zarn::test::ConsoleLines lines;
    selectFile(file.getFileName().toRawUTF8());
    const auto& told = window->getPage(libraryTabSnap).getSelection();
    // The pages are told of no selection at all, not of a shortened path that could name another
    // file. ADD stays hidden although a show is open.
    EXPECT_EQ(told.file, nullptr);
    EXPECT_EQ(told.path, "");
    EXPECT_FALSE(window->getKey(Library::addKey).isVisible());
    EXPECT_EQ(lines.take(), "LIBRARY: path too long \n");
    EXPECT_EQ(localLibrary->getCount(), 1);
}

TEST_F(LibraryWindowTest, DeleteActsOnlyOnTheAnswerToItsOwnQuestion)
{
    addFiles({"Old.snap"});
    selectFile("Old.snap");
    ASSERT_EQ(window->getBrowser().countSelected(), -1);

    // Another page's question with the same action code: its CONFIRM never reaches the window.
    struct OtherPage : juce::Button::Listener
    {
        void buttonClicked(juce::Button*) override { ++answers; }
        int answers = 0;
    } other;
    // Both questions carry the same action code, so only the owner tells them apart. The answer
    // goes to this listener, and the selected file stays.
    alert->setQuestion(&other, FileBrowser::deleteQuestion);
    alert->buttonClicked(alert->button1.get());
    EXPECT_EQ(other.answers, 1);
    EXPECT_TRUE(folder.getChildFile("Old.snap").existsAsFile());

    // The key only asks: the file is deleted after the alert's first button is clicked, with the
    // window as the question's owner.
    window->buttonClicked(&window->getKey(Library::deleteKey));
    EXPECT_TRUE(alert->isVisible());
    EXPECT_EQ(alert->getQuestionOwner(), window.get());
    alert->buttonClicked(alert->button1.get());
    EXPECT_FALSE(folder.getChildFile("Old.snap").existsAsFile());
    // An answered question is closed completely: the alert is hidden and its action code is back
    // at 0.
    EXPECT_FALSE(alert->isVisible());
    EXPECT_EQ(alert->actionCode, 0);
}

TEST_F(LibraryWindowTest, TheWheelStepsTheCursorOneSceneAndStaysInTheShow)
{
    // The wheel preference belongs to the engine and not to the window, so its old value is kept
    // and put back at the end.
    auto& wheelOn = *CcontrolEngine::getLocal()->localPrefs->mouseWheelOn;
    const int wasOn = wheelOn.getIndex();
    wheelOn.setIndex(1);
    openShow(3);
    libraryMode().setIndex(libraryModeShow);
    pumpPostedMessages();
    // Sends one wheel event straight to the window and returns the cursor after it; a negative
    // deltaY moves down the list.
    const auto turn = [&](float deltaY)
    {
        juce::MouseWheelDetails wheel{};
        wheel.deltaY = deltaY;
        const juce::MouseEvent event(juce::Desktop::getInstance().getMainMouseSource(), {}, {}, 0.0f, 0.0f, 0.0f, 0.0f,
                                     0.0f, window.get(), window.get(), juce::Time(), {}, juce::Time(), 1, false);
        window->mouseWheelMove(event, wheel);
        return showlist::cursorOf(*localLibrary);
    };
    // One event is one step whatever its size: -0.05 moves from 0 to 1, and -0.9 only from 1 to 2.
    // With three scenes the cursor stops at 2 and, going back, at 0, without wrapping round.
    EXPECT_EQ(turn(-0.05f), 1);
    EXPECT_EQ(turn(-0.9f), 2);
    EXPECT_EQ(turn(-0.05f), 2);
    EXPECT_EQ(turn(0.05f), 1);
    EXPECT_EQ(turn(0.05f), 0);
    EXPECT_EQ(turn(0.05f), 0);
    libraryMode().setIndex(libraryModeEdit);
    pumpPostedMessages();
    EXPECT_EQ(turn(-0.05f), 0); // only the show view takes the wheel
    wheelOn.setIndex(wasOn);
}
