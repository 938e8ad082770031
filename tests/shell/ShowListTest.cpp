// The show lists' rules without a display: row numbers, tags, chains, targets, the name and path layouts, and the
// editing of the editor's show, on the editor-local library of a started engine.
#include "shell/ShowList.h"

#include "library/ChannelPreset.h"
#include "library/LibraryRig.h"
#include "library/ShowFile.h"
#include "shell/FileTypeTable.h"
#include "support/ChannelPresetPage.h"

#include <cstring>

namespace
{
using zarn::test::LibraryRig;

// Gives each case an empty scene list with an active show and a show folder, on top of the rig's
// temporary folder and engine. The library belongs to the local control engine and not to this
// class, so whatever a case leaves in it would outlive the case; it is emptied both before and
// after. The helpers write entries directly where only reading is examined, and go through
// showlist where the editing itself is.
class ShowListTest : public LibraryRig
{
protected:
    void SetUp() override
    {
        // The rig comes first because the paths below need its folder. The active show must not be
        // empty, since adding a scene is refused without one.
        LibraryRig::SetUp();
        clearList();
        library.activeShow->setFromText((folder.getFullPathName() + "/gig.show").toRawUTF8(), -1, ncl::force);
        library.setShowFolder((folder.getFullPathName() + "/").toRawUTF8());
    }

    void TearDown() override
    {
        // The library is put back while the rig is still up, and the rig goes down last, the
        // reverse of the set-up.
        clearList();
        library.activeShow->setFromText("", -1, ncl::force);
        library.setShowFolder("");
        LibraryRig::TearDown();
    }

    void clearList()
    {
        // The whole capacity is zeroed and not just the counted entries, because flags, tags or
        // targets left beyond the count would reappear as soon as a case raises it again. The
        // table is rebuilt after the count is set, so that it matches the empty list.
        for (int i = 0; i < ce::Clibrary::capacity; ++i)
            std::memset(&library.getEntry(i), 0, sizeof(ce::LibraryEntry));
        library.setCount(0);
        library.rebuildList();
        showlist::setCursor(library, 0);
    }

    /** count scenes named "S1"... of type SNAP, files in the show folder. */
    void fill(int count)
    {
        // Only name and path are written. Kind, flags, tag and target keep what the entry held
        // before, so the result is a plain SNAP scene only on a cleared list.
        for (int i = 0; i < count; ++i)
        {
            auto& e = library.getEntry(i);
            std::snprintf(e.name, sizeof e.name, "S%d", i + 1);
            std::snprintf(e.path, sizeof e.path, "%s/S%d.snap", folder.getFullPathName().toRawUTF8(), i + 1);
        }
        library.setCount(count);
        library.rebuildList();
    }

    std::vector<std::string> names()
    {
        // Read from the entries themselves in list order, so a comparison shows both what is in
        // the list and where.
        std::vector<std::string> out;
        for (int i = 0; i < library.getCount(); ++i)
            out.push_back(library.getEntry(i).name);
        return out;
    }

    // The kind is the file's kind, which addScene turns into a scene type; the two are separate
    // numberings. Returns the new entry's index, or -1 if the file was refused.
    int add(const juce::File& file, const char* name, uint32_t kind, const showlist::AddSources& sources = {})
    {
        showlist::AddedFile added;
        added.displayName = name;
        added.path = file.getFullPathName().toStdString();
        added.fileKind = kind;
        return showlist::addScene(library, added, sources);
    }

    // Bound when the fixture is constructed, before SetUp runs, so the local engine and its
    // library have to exist by then.
    ce::Clibrary& library = *CcontrolEngine::getLocal()->library;
};
} // namespace

TEST(ShowListRules, RowsAreNumberedInBanksOf128OnlyBeyond128Entries)
{
    struct Case
    {
        int index, count;
        const char* text;
    };
    // Up to 128 entries the number is index + 1. With one more, every row changes to
    // bank.position, even the first, which becomes 1.1. Index 999 lies in the eighth bank: 999 = 7
    // * 128 + 103, and with both parts counted from 1 it reads 8.104.
    for (const auto& c : {Case{0, 1, "1"}, Case{127, 128, "128"}, Case{0, 129, "1.1"}, Case{127, 129, "1.128"},
                          Case{128, 129, "2.1"}, Case{999, 1000, "8.104"}})
        EXPECT_EQ(showlist::indexText(c.index, c.count), c.text) << c.index << " of " << c.count;
}

TEST(ShowListRules, OnlyTagsThatGiveAShowControlNumberAreReferences)
{
    // A plain number runs from 1 to 16384, which is 128 * 128, and a dotted one has two parts from
    // 1 to 128. Reading stops at the first character that does not fit, so "#12x" still counts as
    // 12. The length passed includes the terminator.
    for (const char* tag : {"#1", "#16384", "#1.1", "#128.128", "#12x"})
        EXPECT_TRUE(showlist::isTagReference(tag, std::strlen(tag) + 1)) << tag;
    // "#9999999999" fills the eleven characters of the field: the reading stops before the number overflows.
    for (const char* tag : {"", "#", "#0", "#16385", "#129.1", "#1.129", "#0.5", "12", "#9999999999", "#x1"})
        EXPECT_FALSE(showlist::isTagReference(tag, std::strlen(tag) + 1)) << tag;
    // Eleven characters and the terminator fill these twelve bytes exactly, as they would in an
    // entry's tag, so the reader gets the size of a full field.
    char field[12];
    std::memcpy(field, "#9999999999", 12);
    EXPECT_FALSE(showlist::isTagReference(field, sizeof field));
}

TEST(ShowListRules, TargetsShowTheUnitOrTheStripWithinItsKindAndMarkAStripOfAnotherKind)
{
    struct Case
    {
        int type, target;
        bool shown;
        int number;
        uint32_t box;
    };
    constexpr uint32_t grey = showlist::numberBoxColour, red = showlist::failedColour;
    // Strips are numbered through all kinds and shown within their own: buses begin at 49, so
    // strip 50 is bus 2, and matrices begin at 69, so strip 76 is matrix 8. A target out of range
    // is shown as 1. For effects that is unit 1; for strips it is channel 1, so a channel scene
    // with target 77 stays grey but a matrix scene with target 0 turns red, as strip 1 is not a
    // matrix.
    for (const auto& c : {Case{fileTypeFx, 5, true, 5, grey}, Case{fileTypeFx, 0, true, 1, grey},
                          Case{fileTypeFx, 17, true, 1, grey}, Case{fileTypeSnapshot, 3, false, 0, grey},
                          Case{fileTypeAudio, 3, false, 0, grey}, Case{fileTypeSnippet, 3, false, 0, grey},
                          Case{fileTypeChannel, 40, true, 40, grey}, Case{fileTypeAux, 41, true, 1, grey},
                          Case{fileTypeBus, 50, true, 2, grey}, Case{fileTypeBus, 1, true, 1, red},
                          Case{fileTypeMain, 68, true, 4, grey}, Case{fileTypeMatrix, 76, true, 8, grey},
                          Case{fileTypeChannel, 77, true, 1, grey}, Case{fileTypeMatrix, 0, true, 1, red}})
    {
        const auto box = showlist::targetBoxOf(c.type, c.target);
        SCOPED_TRACE(std::to_string(c.type) + " -> " + std::to_string(c.target));
        EXPECT_EQ(box.shown, c.shown);
        // A scene without a target has no box, so its number and colours carry no meaning and are
        // not compared.
        if (!c.shown)
            continue;
        EXPECT_EQ(box.number, c.number);
        EXPECT_EQ(box.boxColour, c.box);
        EXPECT_EQ(box.textColour, c.box == red ? showlist::black : showlist::dimTextColour);
    }
}

TEST(ShowListRules, KindsMapToTabsAndTabsToTheBrowsersFilter)
{
    EXPECT_EQ(showlist::tabOfSceneType(fileTypeSnapshot), libraryTabSnap);
    EXPECT_EQ(showlist::tabOfSceneType(fileTypeAudio), libraryTabClip);
    EXPECT_EQ(showlist::tabOfSceneType(fileTypeFx), libraryTabFx);
    EXPECT_EQ(showlist::tabOfSceneType(fileTypeSnippet), libraryTabSnip);
    EXPECT_EQ(showlist::tabOfSceneType(fileTypeMatrix), libraryTabChan);
    // Unknown types lead to no tab rather than to a default one.
    EXPECT_EQ(showlist::tabOfSceneType(9), libraryTabNone);
    EXPECT_EQ(showlist::tabOfFileKind(FileTypeCode::show), libraryTabShow);
    // Routing files share the snapshot tab, and bus presets share the channel tab, so going from a
    // kind to its tab and back need not return the same kind.
    EXPECT_EQ(showlist::tabOfFileKind(FileTypeCode::routing), libraryTabSnap);
    EXPECT_EQ(showlist::tabOfFileKind(FileTypeCode::audio), libraryTabClip);
    EXPECT_EQ(showlist::tabOfFileKind(FileTypeCode::busPreset), libraryTabChan);
    EXPECT_EQ(showlist::tabOfFileKind(FileTypeCode::folder), libraryTabNone);
    EXPECT_EQ(showlist::fileKindOfTab(libraryTabShow, false), FileTypeCode::show);
    // The flag takes the show filter away from the show tab, while the channel tab keeps its
    // filter with the flag set.
    EXPECT_EQ(showlist::fileKindOfTab(libraryTabShow, true), FileTypeCode::other);
    EXPECT_EQ(showlist::fileKindOfTab(libraryTabChan, true), FileTypeCode::channelPreset);
    EXPECT_EQ(showlist::fileKindOfTab(7, false), FileTypeCode::other);
}

TEST_F(ShowListTest, ALinkedChainWhoseHeadIsSkippedIsSkippedThroughout)
{
    fill(4);
    // The link flag ties an entry to the one after it. Entries 0 and 1 carry it, so the chain is
    // 0, 1 and 2; entry 2 does not, so entry 3 stands alone. The skip flag is set on the head
    // only, and the other two rows have to inherit it.
    library.getEntry(0).flagS = 1;
    library.getEntry(0).flagL = 1;
    library.getEntry(1).flagL = 1;
    for (int i = 0; i < 3; ++i)
    {
        const auto row = showlist::rowContentOf(library, i, 502, false);
        EXPECT_TRUE(row.skipped) << i;
        EXPECT_EQ(row.linkedFromPrevious, i > 0) << i;
        EXPECT_EQ(row.indexColour, showlist::black) << i;
    }
    const auto after = showlist::rowContentOf(library, 3, 502, false);
    EXPECT_FALSE(after.skipped);
    EXPECT_EQ(after.indexColour, showlist::dimTextColour);
    // Index 4 is one past the last entry: the row is answered as empty and not read as a scene.
    EXPECT_FALSE(showlist::rowContentOf(library, 4, 502, false).hasEntry);
}

TEST_F(ShowListTest, NameAndPathFollowTheFileAgainstTheNameAndTheShowFolder)
{
    // The path line stays hidden when the file lies directly in the show folder under the scene's
    // own name. If only the folder differs, the folder is shown; if the name differs as well, the
    // file is shown too. Paths inside the show folder are shortened to start from it, and others
    // stay whole. The name sits at y 7 when alone and drops to 13 once a path or a tag is above
    // it.
    const std::string base = folder.getFullPathName().toStdString();
    struct Case
    {
        const char* name;
        std::string path;
        const char* tag;
        bool failed;
        bool pathVisible;
        std::string pathText;
        showlist::LabelBox nameBox, pathBox;
    };
    // The row is 502 wide: labels take width - x - 140.
    const Case cases[] = {
        {"Intro", base + "/Intro.snap", "", false, false, "", {12, 7, 350, 28}, {14, 3, 350, 14}},
        {"Intro", base + "/act1/Intro.snap", "", false, true, "act1", {12, 13, 350, 28}, {14, 3, 350, 14}},
        {"Opening", base + "/act1/Intro.snap", "", false, true, "act1/Intro.snap", {12, 13, 350, 28}, {14, 3, 350, 14}},
        {"Intro", base + "/Intro.snap", "#12", true, false, "", {48, 13, 314, 28}, {78, 3, 286, 14}},
        {"Intro", "/elsewhere/Intro.snap", "", false, true, "/elsewhere", {12, 13, 350, 28}, {14, 3, 350, 14}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.name) + " " + c.path + " " + c.tag);
        // Each case starts from a zeroed entry, so a tag or failed flag from the case before
        // cannot shift the labels of this one.
        clearList();
        auto& e = library.getEntry(0);
        std::snprintf(e.name, sizeof e.name, "%s", c.name);
        std::snprintf(e.path, sizeof e.path, "%s", c.path.c_str());
        std::snprintf(e.tag, sizeof e.tag, "%s", c.tag);
        e.flagE = c.failed ? 1 : 0;
        library.setCount(1);
        const auto row = showlist::rowContentOf(library, 0, 502, false);
        EXPECT_EQ(row.pathVisible, c.pathVisible);
        if (c.pathVisible)
        {
            EXPECT_EQ(row.path, c.pathText);
        }
        // Right edges stay fixed while a tag pushes the left ones in: names end at 12 + 350 = 48 +
        // 314 = 362, and paths at 14 + 350 = 78 + 286 = 364.
        EXPECT_EQ(row.nameBounds, c.nameBox);
        EXPECT_EQ(row.pathBounds, c.pathBox);
        EXPECT_EQ(row.nameColour, c.failed ? showlist::failedColour : showlist::textColour);
    }
    // The console's list keeps the name on its line.
    EXPECT_EQ(showlist::rowContentOf(library, 0, 502, true).nameBounds.y, 7);
}

TEST_F(ShowListTest, LookingAtAnOutOfRangeTargetNeverChangesIt)
{
    fill(2);
    library.getEntry(0).kind = fileTypeFx;
    library.getEntry(0).target = 0;
    library.getEntry(1).kind = fileTypeBus;
    library.getEntry(1).target = 99;
    // Both stored targets are out of range and are shown as 1, but only in the row's own content.
    // Writing the shown number back would alter the show merely by drawing it.
    EXPECT_EQ(showlist::rowContentOf(library, 0, 502, false).target.number, 1);
    EXPECT_EQ(showlist::rowContentOf(library, 1, 502, false).target.number, 1);
    EXPECT_EQ(library.getEntry(0).target, 0);
    EXPECT_EQ(library.getEntry(1).target, 99);
}

TEST_F(ShowListTest, AddingInsertsAfterTheCursorAndFillsTheSceneByKind)
{
    const auto snap = write("Opening.snap", "{}");
    // On an empty list there is no entry to go after, so the first scene lands at index 0.
    EXPECT_EQ(add(snap, "Opening", FileTypeCode::snapshot), 0);
    EXPECT_EQ(showlist::cursorOf(library), 0);
    EXPECT_EQ(library.getEntry(0).kind, fileTypeSnapshot);
    EXPECT_EQ(std::string(library.getEntry(0).path), snap.getFullPathName().toStdString());

    // Each addition moves the cursor to the new entry, which is why three in a row come out in the
    // order they were added and not reversed.
    for (const char* name : {"B", "C", "D"})
        add(write((std::string(name) + ".snap").c_str(), "{}"), name, FileTypeCode::snapshot);
    EXPECT_EQ(names(), (std::vector<std::string>{"Opening", "B", "C", "D"}));
    // With the cursor on C at index 2 the new scene takes index 3 and pushes D to 4. A routing
    // file becomes a snapshot scene, as there is no scene type of its own for it here.
    showlist::setCursor(library, 2);
    EXPECT_EQ(add(write("Routing.rout", "{}"), "Routing", FileTypeCode::routing), 3);
    EXPECT_EQ(library.getEntry(3).kind, fileTypeSnapshot);
    EXPECT_EQ(showlist::cursorOf(library), 3);
    EXPECT_EQ(names(), (std::vector<std::string>{"Opening", "B", "C", "Routing", "D"}));

    // A snippet without "num_pars" has no count to show; one the reader rejects shows the count it started with.
    const int plain = add(write("plain.snip", "{}"), "plain", FileTypeCode::snippet);
    EXPECT_EQ(library.getEntry(plain).kind, fileTypeSnippet);
    EXPECT_STREQ(library.getEntry(plain).info, "");
    const int counted = add(write("counted.snip", R"({"num_pars":7})"), "counted", FileTypeCode::snippet);
    EXPECT_STREQ(library.getEntry(counted).info, "7 PARS");
    const int broken = add(write("broken.snip", R"({"num_pars":)"), "broken", FileTypeCode::snippet);
    EXPECT_STREQ(library.getEntry(broken).info, "0 PARS");

    // A stand-alone parameter plays the part of the effects page's slot choice. Its range starts
    // at 1 while its index starts at 0, so index 6 is slot 7, the target expected below.
    ncl::CparInt slot(nullptr);
    slot.defineInt("", nullptr, 0, 1, 16);
    slot.setIndex(6);
    showlist::AddSources sources;
    sources.fxSlot = &slot;
    sources.fxTabShown = true;
    const int fx =
        add(write("verb.fx", R"({"info_text":"HALL OF FIFTEEN AND MORE"})"), "verb", FileTypeCode::fxPreset, sources);
    EXPECT_EQ(library.getEntry(fx).kind, fileTypeFx);
    EXPECT_EQ(library.getEntry(fx).target, 7);
    // The info text is cut to 15 characters, here "HALL OF FIFTEEN".
    EXPECT_EQ(std::string(library.getEntry(fx).info), std::string("HALL OF FIFTEEN AND MORE").substr(0, 15));
    EXPECT_EQ(library.getEntry(fx).name, std::string("verb"));
}

TEST_F(ShowListTest, AddingRefusesWhatCannotBeAScene)
{
    fill(1);
    const auto snap = write("Opening.snap", "{}");
    // Shows and folders have no scene type, so they are refused whatever the path.
    EXPECT_EQ(add(snap, "Opening", FileTypeCode::show), -1);
    EXPECT_EQ(add(snap, "Opening", FileTypeCode::folder), -1);

    // A path that does not fit the entry would be cut into another file's name.
    showlist::AddedFile tooLong;
    tooLong.displayName = "x";
    // The leading slash makes this one character longer than maxShowPathLength.
    tooLong.path = "/" + std::string((size_t) maxShowPathLength, 'a');
    tooLong.fileKind = FileTypeCode::snapshot;
    EXPECT_EQ(showlist::addScene(library, tooLong, {}), -1);

    // Without an active show there is nothing to add to. The show is set again before the next
    // attempt, so that the full list is the only reason left for that refusal.
    library.activeShow->setFromText("", -1, ncl::force);
    EXPECT_EQ(add(snap, "Opening", FileTypeCode::snapshot), -1);
    library.activeShow->setFromText("/x/gig.show", -1, ncl::force);
    library.setCount(ce::Clibrary::capacity);
    EXPECT_EQ(add(snap, "Opening", FileTypeCode::snapshot), -1);
    // The count is lowered again before the names are read, which shows that the single entry went
    // through all the refusals unchanged.
    library.setCount(1);
    EXPECT_EQ(names(), (std::vector<std::string>{"S1"}));
}

TEST_F(ShowListTest, WithTheChanTabShownAddingKeepsThePagesChannel)
{
    const auto file = folder.getChildFile("bass.bus");
    // The strip is given from 0 here, while a scene's target counts from 1. Saving from first + 2
    // therefore has to come back as target first + 3.
    ASSERT_TRUE(saveChannelPreset(file, console::strips::buses.first + 2));
    zarn::test::ChannelPresetPage page;
    showlist::AddSources sources;
    sources.channel = page.targets();

    // From the file: bus 3, the strip the preset was saved from.
    EXPECT_EQ(add(file, "bass", FileTypeCode::busPreset, sources), 0);
    EXPECT_EQ(library.getEntry(0).kind, fileTypeBus);
    EXPECT_EQ(library.getEntry(0).target, console::strips::buses.first + 3);

    // The page now points at a different bus than the file. With its tab shown the page wins:
    // index first + 5 becomes target first + 6, and the strip stored in the file is not used.
    page.source.setIndex(console::strips::buses.first + 5);
    sources.channelTabShown = true;
    EXPECT_EQ(add(file, "bass", FileTypeCode::busPreset, sources), 1);
    EXPECT_EQ(library.getEntry(1).target, console::strips::buses.first + 6);
    // Adding reads the preset file, and doing so must not move the page to the strip the file was
    // saved from.
    EXPECT_EQ(page.source.getIndex(), console::strips::buses.first + 5);
}

TEST_F(ShowListTest, MovingRemovingAndRenamingKeepTheCursorOnTheEntry)
{
    fill(3);
    // The first entry cannot go up and the last cannot go down; both calls report false and leave
    // the order alone.
    EXPECT_FALSE(showlist::moveUp(library, 0));
    EXPECT_FALSE(showlist::moveDown(library, 2));
    EXPECT_TRUE(showlist::moveDown(library, 0));
    EXPECT_EQ(names(), (std::vector<std::string>{"S2", "S1", "S3"}));
    // The cursor goes with the moved entry, so pressing the same button again moves the same scene
    // on.
    EXPECT_EQ(showlist::cursorOf(library), 1);
    EXPECT_TRUE(showlist::moveUp(library, 1));
    EXPECT_EQ(names(), (std::vector<std::string>{"S1", "S2", "S3"}));
    EXPECT_EQ(showlist::cursorOf(library), 0);

    // The toggles return the new state of the flag, not whether the call succeeded, so the second
    // skip toggle below gives false because the flag is off again. The type text is refreshed at
    // once and lists the flags after the type.
    EXPECT_TRUE(showlist::toggleSkip(library, 1));
    EXPECT_TRUE(showlist::toggleLink(library, 1));
    EXPECT_STREQ(library.getEntry(1).typeText, "SNAP,S,L");
    EXPECT_FALSE(showlist::toggleSkip(library, 1));

    // Removing the last entry would leave the cursor on index 2 of a two-entry list, so it steps
    // back to 1. Once the list is empty it rests at 0, and a further removal is refused.
    showlist::setCursor(library, 2);
    EXPECT_TRUE(showlist::removeEntry(library, 2));
    EXPECT_EQ(names(), (std::vector<std::string>{"S1", "S2"}));
    EXPECT_EQ(showlist::cursorOf(library), 1);
    EXPECT_TRUE(showlist::removeEntry(library, 0));
    EXPECT_TRUE(showlist::removeEntry(library, 0));
    EXPECT_EQ(library.getCount(), 0);
    EXPECT_EQ(showlist::cursorOf(library), 0);
    EXPECT_FALSE(showlist::removeEntry(library, 0));

    fill(1);
    const std::string typed(80, 'n');
    EXPECT_TRUE(showlist::renameEntry(library, 0, typed.c_str()));
    // A name keeps at most 63 characters; the typed 80 are cut, not refused.
    EXPECT_EQ(std::string(library.getEntry(0).name), typed.substr(0, 63));
    // The list's table has its own text for the row, so renaming has to refresh it along with the
    // entry.
    EXPECT_STREQ(library.getTableText(0), library.getEntry(0).name);
}

TEST_F(ShowListTest, TheSelectionStateNamesTheSingleSelectedEntry)
{
    fill(3);
    EXPECT_EQ(showlist::selectionState(library), 0);
    showlist::selectOnly(library, 2);
    // A single selection is coded as the negative of index + 1, so that index 0 can be told from
    // no selection: index 2 gives -3. With more than one selected the state is their positive
    // count, and there is no single index to name.
    EXPECT_EQ(showlist::selectionState(library), -3);
    EXPECT_EQ(showlist::selectedIndex(library), 2);
    // The flag is set directly because selectOnly would clear entry 2; now entries 0 and 2 are
    // both selected.
    library.getEntry(0).selected = 1;
    EXPECT_EQ(showlist::selectionState(library), 2);
    EXPECT_EQ(showlist::selectedIndex(library), -1);
}
