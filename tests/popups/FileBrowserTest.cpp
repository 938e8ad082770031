// The library's file browser over a real folder: navigation by its rows, the working folder chosen through a
// scripted chooser, the rows' texts, dimming and marks, the name editor's create and rename, deletion, and names
// that would lead out of the folder.
#include "popups/FileBrowser.h"

#include "gui_modules/MouseGestures.h"
#include "gui_modules/WidgetSnapshot.h"
#include "ncl/Cstr.h"
#include "popups/AlertWin.h"
#include "popups/NameEditor.h"
#include "support/PlacementChecks.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/TestEnvironment.h"
#include "views/CallbackEvent.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <vector>

namespace
{
using zarn::test::pumpPostedMessages;

/** Stands in for the library window: the browser's parent, which hears its notices. */
struct Owner : juce::Component, juce::MessageListener
{
    // Messages of other kinds are dropped. Notices are posted, so a test has to pump the messages
    // before it looks at them.
    void handleMessage(const juce::Message& message) override
    {
        if (const auto* event = CallbackEvent::from(message); event != nullptr)
            notices.push_back(event->value);
    }
    // Values stand in order of arrival, so back() is the latest notice.
    std::vector<int> notices;
};

// Each test gets a temporary folder of its own, a browser built over it by make(), and an owner
// component that collects the browser's notices. Presses and name confirmations go through posted
// messages, so the helpers pump the queue before they return. Results are then read from three
// sides: the rows, the shared file list and the disk. The nodes, the list and the alert window
// belong to the fixture and must outlive the browser that points to them.
class FileBrowserTest : public ::testing::Test
{
protected:
    FileBrowserTest()
        : folder(juce::File::getSpecialLocation(juce::File::tempDirectory).getNonexistentChildFile("browser", ""))
    {
        folder.createDirectory();
        order.defineInt("", nullptr, 0, 0, 3);
        filesChanged.defineInt("", nullptr, 0, 0, 1);
        for (auto* text : {&activeShow, &activeScene, &libraryHome})
            text->defineString("", nullptr, 0, 256);
        // The current directory belongs to the whole process, so it is noted here and tests check
        // that browsing has not moved it.
        startDirectory = juce::File::getCurrentWorkingDirectory();
    }

    ~FileBrowserTest() override
    {
        // The browser goes before the folder is deleted and while the nodes, list and owner it
        // uses still exist.
        browser.reset();
        // Write protection is lifted through the whole tree first, since the deletion test leaves
        // a read-only file behind.
        folder.setReadOnly(false, true);
        folder.deleteRecursively();
    }

    // Calling this again replaces the earlier browser. With a null path no folder is set, which
    // leaves the first setFolder() call to the test.
    FileBrowser& make(const char* path)
    {
        FileBrowserNodes nodes;
        nodes.fileOrder = &order;
        nodes.filesChanged = &filesChanged;
        nodes.activeShow = &activeShow;
        nodes.activeScene = &activeScene;
        nodes.libraryHome = &libraryHome;
        browser = std::make_unique<FileBrowser>(548, 372, &list, filebrowser::libraryUsage, nodes);
        owner.setSize(600, 460);
        // The browser must be a child of the owner, because its notices go to its parent.
        owner.addAndMakeVisible(*browser);
        if (path != nullptr)
            browser->setFolder(path);
        return *browser;
    }

    // Missing parent folders are created as well, so "sub/inner.snap" also makes "sub".
    juce::File file(const char* name) const
    {
        const auto f = folder.getChildFile(juce::String::fromUTF8(name));
        f.getParentDirectory().createDirectory();
        f.replaceWithText("x");
        return f;
    }

    std::string path() const { return folder.getFullPathName().toStdString(); }

    /** A press where the user presses, delivered to the row as the toolkit would. */
    void pressRow(int row, int x)
    {
        auto& r = browser->getRow(row);
        // The x position is counted within the row and decides which part of it is pressed; y
        // stays at 20.
        zarn::test::click(r, {(float) x, 20.0f});
        pumpPostedMessages();
    }

    // Headers and unused rows are skipped, so the result is the listing in its shown order, with
    // names as displayed and not as stored on disk.
    std::vector<std::string> shownNames()
    {
        std::vector<std::string> names;
        for (int r = 0; r < browser->getRowCount(); ++r)
            if (browser->getRow(r).isValid() && !browser->getRow(r).isHeader())
                names.push_back(browser->getRow(r).nameLabel.getText().toStdString());
        return names;
    }

    /** The name editor's confirmation of a name for an action. */
    void confirmName(int action, const char* name)
    {
        // The name and the pending action must both be in place before the notice is handled,
        // because the notice carries neither of them.
        browser->nameParameter.setFromText(name, -1, ncl::force, ncl::editorSource);
        browser->pendingAction = action;
        postCallbackEvent(browser.get(), CallbackEvent::nameEditorDone, NameEditor::actionNotice, nullptr);
        pumpPostedMessages();
    }

    // The separators keep empty lines visible: "RENAME ERROR|FILE NAME EXISTS|" has an empty third
    // line.
    juce::String alertLines() const
    {
        return alert.line1Label->getText() + "|" + alert.line2Label->getText() + "|" + alert.line3Label->getText();
    }

    juce::File folder;
    juce::File startDirectory;
    ncl::CparInt order{nullptr};
    ncl::CparInt filesChanged{nullptr};
    ncl::CparStr activeShow{nullptr};
    ncl::CparStr activeScene{nullptr};
    ncl::CparStr libraryHome{nullptr};
    AlertWin alert{AlertWin::alert};
    Owner owner;
    FileList list;
    std::unique_ptr<FileBrowser> browser;

    // This member exists for its constructor, which points the global alertWin at the fixture's
    // window. It is declared after that window, so the window is built by then.
    struct InstallAlert
    {
        explicit InstallAlert(AlertWin& a) { alertWin = &a; }
    } installAlert{alert};
};
} // namespace

TEST_F(FileBrowserTest, TheBrowserAndItsRowsStandAsTheirTablesSay)
{
    auto& b = make(path().c_str());
    EXPECT_EQ(b.getRowCount(), 9);
    EXPECT_EQ(FileBrowser::rowCountFor(678), 16);
    EXPECT_EQ(FileBrowser::rowCountFor(372), 9);
    EXPECT_EQ(FileBrowser::rowCountFor(100), 2);
    // Exactly one problem is expected at this height, so any further one fails the comparison too.
    EXPECT_EQ(gui_modules::placementProblems(FileBrowser::Layout::placements, 548, 680),
              std::vector<std::string>{"child 1 lies outside its parent"});
    // The table has a row for each of 16 rows; this height builds 9.
    zarn::test::expectLaidOutFromTable(b, FileBrowser::Layout::placements, {}, zarn::test::TableRows::someNotBuilt);

    using L = FileBrowserEntry::Layout;
    auto& row = b.getRow(1);
    const std::vector<gui_modules::AllowedOverlap> drawnOver = {
        {L::name, L::second},   {L::badge, L::date},    {L::parent, L::folder}, {L::parent, L::name},
        {L::parent, L::second}, {L::parent, L::badge},  {L::parent, L::date},   {L::parent, L::time},
        {L::folder, L::name},   {L::folder, L::second}, {L::folder, L::badge},  {L::folder, L::date},
        {L::folder, L::time}};
    EXPECT_TRUE(gui_modules::placementProblems(L::placements, row.getWidth(), row.getHeight(), drawnOver).empty());
    // A new entry is compared with the table because filling a row moves its labels: the name
    // stands at y 7 alone and at y 2 above a second line.
    FileBrowserEntry fresh(502);
    zarn::test::expectLaidOutFromTable(fresh, L::placements);
}

TEST_F(FileBrowserTest, RowsOpenFoldersGoBackUpAndSelectOneEntry)
{
    file("sub/inner.snap");
    file("a.snap");
    file("b.wav");
    // The scripted boxes must be in place before a press opens the chooser; they record each
    // request instead of showing a dialog.
    zarn::test::ScriptedMessageBoxes dialogs;
    auto& b = make(path().c_str());
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"sub", "a", "b"}));
    EXPECT_EQ(b.getRow(0).getRowIndex(), FileBrowserEntry::workingFolderHeader);

    // The working folder's header: only its left 40 pixels open the chooser, which starts at the folder shown.
    pressRow(0, 41);
    EXPECT_TRUE(dialogs.choices().empty());
    // The limit is inclusive: x 40 opens the chooser and x 41 above did not.
    pressRow(0, 40);
    ASSERT_EQ(dialogs.choices().size(), 1u);
    EXPECT_EQ(dialogs.choices()[0].title, "SELECT WORKING FOLDER");
    EXPECT_EQ(dialogs.choices()[0].kind, popups::FileChoice::Kind::folder);
    EXPECT_EQ(dialogs.choices()[0].start, folder);
    dialogs.dismissAll();

    // The right 92 pixels of a file row select it; a click on a folder's name selects it and the next opens it.
    const int w = b.getRow(2).getWidth();
    pressRow(2, w - 10);
    // One selected entry is reported as its index plus one, negated: row 2 holds entry 1, which
    // gives -2. Entry 0 therefore gives -1, and 0 is left to mean that nothing is selected.
    EXPECT_EQ(b.countSelected(), -2);
    // The first press moves the selection from the file to the folder and opens nothing; the
    // second press on the selected folder goes in.
    pressRow(1, 30);
    EXPECT_EQ(b.countSelected(), -1);
    EXPECT_EQ(b.getFolderText(), path());
    pressRow(1, 30);
    EXPECT_EQ(b.getFolderText(), path() + "/sub");
    EXPECT_EQ(b.countSelected(), 0);
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"inner"}));
    // The header changes its kind below the working folder, and with it what a press does: it
    // leads back up instead of opening the chooser.
    EXPECT_EQ(b.getRow(0).getRowIndex(), FileBrowserEntry::subfolderHeader);

    // Below the working folder the header goes back up; the folder's arrow opens it at once.
    pressRow(0, 200);
    EXPECT_EQ(b.getFolderText(), path());
    // The same 10 pixels from the right edge that merely selected a file open a folder without
    // selecting it first.
    pressRow(1, w - 10);
    EXPECT_EQ(b.getFolderText(), path() + "/sub");
    EXPECT_GE(owner.notices.size(), 4u);
    EXPECT_EQ(juce::File::getCurrentWorkingDirectory(), startDirectory);

    Cstr<256> entryPath;
    ASSERT_NE(b.getEntry(0, &entryPath), nullptr);
    EXPECT_EQ(std::string(entryPath.getText()), path() + "/sub/inner.snap");
    // An index past the end returns null and also empties the path, so the text of the call before
    // is not left in it.
    EXPECT_EQ(b.getEntry(1, &entryPath), nullptr);
    EXPECT_TRUE(entryPath.isEmpty());
}

TEST_F(FileBrowserTest, AWorkingFolderChosenWhenNoneWasSetIsListedAtOnceAndKept)
{
    file("a.snap");
    auto& b = make(nullptr);
    b.setFolder("");
    EXPECT_EQ(list.count, 0);
    EXPECT_FALSE(b.getRow(0).isValid());

    zarn::test::ScriptedMessageBoxes dialogs;
    // The answer is queued before the chooser opens and is used when a request with this title
    // arrives.
    dialogs.queueChoice("SELECT WORKING FOLDER", folder);
    b.chooseWorkingFolder();
    pumpPostedMessages();
    EXPECT_EQ(list.count, 1);
    // The choice is written to the library home parameter as well as becoming the browser's base
    // folder.
    EXPECT_EQ(std::string(libraryHome.getText(false)), path());
    EXPECT_EQ(b.getBaseFolder(), path());

    // Cancel changes nothing.
    b.chooseWorkingFolder();
    // An empty File is the answer for cancel. The assertion also proves that a second request was
    // open.
    ASSERT_TRUE(dialogs.answerChoice(juce::File()));
    EXPECT_EQ(b.getFolderText(), path());
    EXPECT_EQ(juce::File::getCurrentWorkingDirectory(), startDirectory);
}

TEST_F(FileBrowserTest, RowsShowTildeNamesDatesDimmingAndTheMarksOfTheActiveShowAndScene)
{
    file("Act 1~Opening.snap");
    file("Tour~Dates/x.show");
    file("strip.aux");
    file("cue.chn");
    // The active show lies one level down, inside "Tour~Dates", so in this listing the mark falls
    // on the folder's row.
    activeShow.setFromText((path() + "/Tour~Dates/x.show").c_str());
    activeScene.setFromText((path() + "/cue.chn").c_str());
    auto& b = make(path().c_str());

    // Folders lead: "Tour~Dates", then by name "Act 1~Opening", "cue", "strip".
    auto& folderRow = b.getRow(1);
    // The name of a folder is not split at the tilde; it stays on one line at y 7, while a file's
    // name is split over two labels.
    EXPECT_EQ(folderRow.nameLabel.getText(), "Tour~Dates");
    EXPECT_EQ(folderRow.nameLabel.getY(), 7);
    EXPECT_FALSE(folderRow.secondLabel.isVisible());
    EXPECT_EQ(folderRow.getMarkColour(), filebrowser::showMarkColour);

    auto& tildeRow = b.getRow(2);
    EXPECT_EQ(tildeRow.nameLabel.getText(), "Act 1");
    EXPECT_EQ(tildeRow.nameLabel.getY(), 2);
    EXPECT_TRUE(tildeRow.secondLabel.isVisible());
    EXPECT_EQ(tildeRow.secondLabel.getText(), "Opening");
    EXPECT_EQ(tildeRow.badgeLabel.getText(), "SNAP");
    EXPECT_EQ(tildeRow.dateLabel.getText().length(), 10);
    EXPECT_EQ(b.getRow(3).getMarkColour(), filebrowser::sceneMarkColour);
    // The header has no mark yet, because the show is in a subfolder and not directly in the
    // folder shown.
    EXPECT_EQ(b.getRow(0).getMarkColour(), 0u);

    // Filter 11 leaves type 12 bright, so the filter is more than a test for an equal type. Filter
    // 6 below dims both of these rows and leaves the SNAP row bright.
    b.setFileTypeFilter(11);
    EXPECT_FALSE(b.getRow(4).isDimmed()); // .aux, type 12
    EXPECT_TRUE(b.getRow(2).isDimmed());  // SNAP
    b.setFileTypeFilter(6);
    EXPECT_TRUE(b.getRow(3).isDimmed());
    EXPECT_TRUE(b.getRow(4).isDimmed());
    EXPECT_FALSE(b.getRow(2).isDimmed());

    // A scene marked later repaints the rows; so does a show directly in the folder on the header.
    activeShow.setFromText((path() + "/strip.aux").c_str());
    // No new listing is asked for: the change of the parameter reaches the rows through the
    // message queue.
    pumpPostedMessages();
    EXPECT_EQ(b.getRow(0).getMarkColour(), filebrowser::showMarkColour);
    EXPECT_EQ(b.getRow(4).getMarkColour(), filebrowser::showMarkColour);

    // A modification text without "T"; a header whose parent path is long.
    FileList one(1);
    // This list is filled by hand, which allows texts that a scan of the test folder would not
    // produce.
    one.count = 1;
    std::strcpy(one.entries[0].modified, "yesterday");
    one.entries[0].type = 6;
    FileBrowserEntry row(502);
    row.setEntry(&one, 0, 0, 0);
    // Without a "T" there is nothing to split at, so the date stays empty and the whole text goes
    // to the time label.
    EXPECT_EQ(row.dateLabel.getText(), "");
    EXPECT_EQ(row.timeLabel.getText(), "yesterday");
    const std::string longFolder = "/" + std::string(70, 'p') + "/shows";
    // The list keeps only a pointer to the folder text, so the string must live as long as the row
    // reads from it.
    one.folder = &longFolder;
    row.setEntry(&one, FileBrowserEntry::subfolderHeader, 0, 0);
    // The parent is a slash and 70 letters, and the label shows 64 letters without the slash.
    EXPECT_EQ(row.parentLabel.getText().toStdString(), std::string(64, 'p'));
    EXPECT_EQ(row.folderLabel.getText(), "shows");
    EXPECT_EQ(row.folderLabel.getY(), 11);
}

TEST_F(FileBrowserTest, RenamingKeepsTheExtensionAndRefusesExistingNames)
{
    file("a.snap");
    file("taken.snap");
    // A directory with a file's name serves further down as a target that a file cannot be renamed
    // to.
    folder.getChildFile("dir.snap").createDirectory();
    auto& b = make(path().c_str());
    // Flags are set for the one matching entry and cleared for the others, because a rename works
    // on the selected entry.
    const auto select = [&](const char* name)
    {
        for (int i = 0; i < list.count; ++i)
            list.entries[(size_t) i].selected = std::strcmp(list.entries[(size_t) i].fileName, name) == 0;
    };

    select("a.snap");
    // Only "x" is typed; ".snap" is taken over from the old name.
    confirmName(FileBrowser::renameAction, "x");
    EXPECT_TRUE(folder.getChildFile("x.snap").existsAsFile());
    // The list now reads dir.snap, taken, x, so the renamed file is entry 2 and is still selected,
    // which gives -(2 + 1).
    EXPECT_EQ(b.countSelected(), -3); // dir.snap, taken, x
    EXPECT_EQ(owner.notices.back(), FileBrowser::selectionChanged);

    select("x.snap");
    confirmName(FileBrowser::renameAction, "taken");
    EXPECT_EQ(alertLines(), "RENAME ERROR|FILE NAME EXISTS|");
    EXPECT_EQ(owner.notices.back(), FileBrowser::alertPrepared);
    EXPECT_FALSE(alert.isVisible()); // the owner shows it

    b.refresh(false);
    select("x.snap");
    // The direct call goes past the check that reported FILE NAME EXISTS, so the refusal comes
    // from the file system and gives the other alert.
    EXPECT_FALSE(b.renameEntry("x.snap", "dir.snap"));
    EXPECT_EQ(alertLines(), "FILE I/O ERROR|RENAMING ERROR|");

    // A rename the system refuses: the record keeps the new names until the next scan.
    folder.getChildFile("x.snap").deleteFile();
    confirmName(FileBrowser::renameAction, "y");
    EXPECT_EQ(owner.notices.back(), FileBrowser::alertPrepared);
    EXPECT_EQ(alertLines(), "FILE I/O ERROR|RENAMING ERROR|");
    EXPECT_STREQ(list.entries[2].fileName, "y.snap");
    EXPECT_STREQ(list.entries[2].displayName, "y");
    EXPECT_EQ(juce::File::getCurrentWorkingDirectory(), startDirectory);
}

TEST_F(FileBrowserTest, NamesThatLeaveTheFolderAreRefusedForCreateAndRename)
{
    file("a.snap");
    folder.getChildFile("sub").createDirectory();
    make(path().c_str());
    // Entries are counted in the parent folder, because that is where a folder made from "../x"
    // would appear.
    const auto before = folder.getParentDirectory().findChildFiles(juce::File::findFilesAndDirectories, false).size();
    for (const char* bad : {"../x", "a/b", ".", ".."})
    {
        SCOPED_TRACE(bad);
        confirmName(FileBrowser::createFolderAction, bad);
        EXPECT_EQ(alertLines(), "FILE I/O ERROR|INVALID NAME|");
        EXPECT_EQ(owner.notices.back(), FileBrowser::alertPrepared);

        // The folder "sub" leads the list as entry 0, so the file is entry 1. The refused creation
        // before it has not changed that order.
        list.entries[1].selected = 1; // a.snap, after the folder
        confirmName(FileBrowser::renameAction, bad);
        EXPECT_EQ(alertLines(), "RENAME ERROR|INVALID NAME|");
        EXPECT_STREQ(list.entries[1].fileName, "a.snap");
    }
    EXPECT_EQ(folder.getParentDirectory().findChildFiles(juce::File::findFilesAndDirectories, false).size(), before);
    // The recursive count covers the inside too: only a.snap and sub are there, so "a/b" has made
    // nothing.
    EXPECT_EQ(folder.findChildFiles(juce::File::findFilesAndDirectories, true).size(), 2);

    // An ordinary name goes through the same path and is accepted, so the refusals above come from
    // the names themselves.
    confirmName(FileBrowser::createFolderAction, "new");
    EXPECT_TRUE(folder.getChildFile("new").isDirectory());
    EXPECT_EQ(list.count, 3);
}

TEST_F(FileBrowserTest, DeletionAsksFirstStopsAtALockedEntryAndRemovesOnlyALink)
{
    file("a.snap");
    file("b.snap");
    const auto locked = file("c.snap");
    file("d.snap");
    // This folder lies beside the test folder and is reached from inside it only through the link,
    // so its file shows whether deletion followed the link.
    const auto outside = folder.getSiblingFile(folder.getFileName() + "-outside");
    outside.getChildFile("keep.snap").create();
    // The call is made on the target, and its argument is the link to be created.
    ASSERT_TRUE(outside.createSymbolicLink(folder.getChildFile("link"), false));
    ::chmod(locked.getFullPathName().toRawUTF8(), 0444);
    auto& b = make(path().c_str());
    ASSERT_EQ(list.count, 5); // link (a folder), a, b, c, d

    for (int i = 0; i < list.count; ++i)
        list.entries[(size_t) i].selected = 1;
    // With false the call only prepares the question and returns false; the entries are all still
    // there for the next call.
    EXPECT_FALSE(b.deleteSelected(false));
    EXPECT_EQ(alertLines(), "DELETE FILES/FOLDER||ALL FILES AND FOLDERS INSIDE WILL BE DELETED!");
    EXPECT_EQ(alert.actionCode, FileBrowser::deleteQuestion);
    EXPECT_EQ(alert.line1Label->findColour(juce::Label::textColourId), juce::Colour(0xfff25056));

    // With true the entries go in list order: the link, a and b are removed, c is locked and stops
    // the run, and d is never reached.
    EXPECT_FALSE(b.deleteSelected(true));
    EXPECT_EQ(alertLines(), "FILE LOCKED|c|PLEASE UNLOCK BEFORE DELETING");
    EXPECT_FALSE(folder.getChildFile("link").isSymbolicLink());
    EXPECT_FALSE(folder.getChildFile("a.snap").exists());
    EXPECT_FALSE(folder.getChildFile("b.snap").exists());
    EXPECT_TRUE(locked.exists());
    EXPECT_TRUE(folder.getChildFile("d.snap").exists());
    // The link was removed as an entry of its own, and the file in the folder it pointed to is
    // still there.
    EXPECT_TRUE(outside.getChildFile("keep.snap").existsAsFile());
    // The outside folder is not part of the test folder, so the fixture's destructor would not
    // remove it.
    outside.deleteRecursively();

    // One file left selected after a rescan: the question names it.
    b.refresh(false);
    // After the rescan the list holds c and d, so entry 1 is d.
    list.entries[1].selected = 1;
    EXPECT_FALSE(b.deleteSelected(false));
    EXPECT_EQ(alertLines(), "DELETE FILE|d|THIS ACTION CANNOT BE UNDONE");
    EXPECT_TRUE(b.deleteSelected(true));
    // Only the locked file is left in the list.
    EXPECT_EQ(list.count, 1);
    // An empty selection counts as success: there is no question and no alert to wait for.
    EXPECT_TRUE(b.deleteSelected(true)); // nothing selected
}

TEST_F(FileBrowserTest, TheFileOrderAndTheFilesChangedTriggerReachTheList)
{
    file("b.snap");
    const auto older = file("a.snap");
    // The old date makes the two orders differ: by name the list is a, b, and with the newest
    // first it is b, a.
    older.setLastModificationTime(juce::Time(2020, 0, 1, 0, 0));
    auto& b = make(path().c_str());
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"a", "b"}));
    order.setIndex((int) filebrowser::FileOrder::newestFirst);
    pumpPostedMessages();
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"b", "a"}));

    file("c.snap");
    // A new file on disk is listed only after this trigger, which starts a fresh scan.
    filesChanged.notifyChange();
    pumpPostedMessages();
    EXPECT_EQ(list.count, 3);
    // A disabled browser ignores the trigger: four files are on disk, but the list stays at three.
    b.setEnabled(false);
    file("d.snap");
    filesChanged.notifyChange();
    pumpPostedMessages();
    EXPECT_EQ(list.count, 3);
}

TEST_F(FileBrowserTest, APaintedBrowserShowsItsRowsBadgesAndMarks)
{
    file("a.snap");
    file("sub/x.snap");
    // The scene is set before the browser is built, so its stripe belongs to the first painting.
    activeScene.setFromText((path() + "/a.snap").c_str());
    auto& b = make(path().c_str());
    const auto image = zarn::test::snapshot(b);
    // The background, the folder's key beside its arrow, the badge and the scene's stripe.
    EXPECT_EQ(image.getPixelAt(2, 2), juce::Colour(FileBrowser::backgroundColour));
    const auto folderRow = b.getRow(1).getBounds();
    // This point is 30 pixels in from the row's right edge and 3 below its top, on the key's
    // surface and clear of the arrow.
    EXPECT_EQ(image.getPixelAt(folderRow.getRight() - 30, folderRow.getY() + 3),
              juce::Colour(FileBrowserEntry::folderKeyColour));
    const auto fileRow = b.getRow(2).getBounds();
    // The stripe is sampled 3 pixels in from the row's left edge, halfway down its height.
    const auto stripe = image.getPixelAt(fileRow.getX() + 3, fileRow.getY() + 20);
    const juce::Colour scene(filebrowser::sceneMarkColour);
    // The quarter-opaque wash over the stripe may round a component by one.
    EXPECT_NEAR(stripe.getRed(), scene.getRed(), 1);
    EXPECT_NEAR(stripe.getGreen(), scene.getGreen(), 1);
    EXPECT_NEAR(stripe.getBlue(), scene.getBlue(), 1);
}
