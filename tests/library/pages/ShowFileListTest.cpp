// A show list over the editor-local library: rows by height, numbering, the selection by clicks and the cursor, the
// notice a second click on the selected row gives, and rows emptied when entries go.
#include "library/pages/ShowFileList.h"

#include "ce/CcontrolEngine.h"
#include "engine/EngineStart.h"
#include "support/PlacementChecks.h"
#include "support/TestEnvironment.h"
#include "views/CallbackEvent.h"

#include <cstring>
#include <gtest/gtest.h>

namespace
{
using zarn::test::pumpPostedMessages;

/** Stands in for the library window: the list's parent, which counts its notices. */
struct Owner : juce::Component, juce::MessageListener
{
    void handleMessage(const juce::Message& message) override
    {
        // Messages with another code are dropped, so notices holds just the values of code 11, in
        // the order they arrived.
        if (const auto* event = CallbackEvent::from(message); event != nullptr && event->code == 11)
            notices.push_back(event->value);
    }
    std::vector<int> notices;
};

// The tests share the library of the local engine, so each one empties it before and after itself
// through fill(0). The library reference is taken when the fixture object is built, which gtest
// does after SetUpTestSuite, so the engine has started by then.
class ShowFileListTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { startEngine(); }
    static void TearDownTestSuite() { stopEngine(); }

    void SetUp() override { fill(0); }
    void TearDown() override { fill(0); }

    // Rewrites each slot up to the capacity, not just the first count, so a smaller fill leaves
    // nothing of a larger one: fill(20) after fill(129) zeroes slots 20 to 128. Pumping at the end
    // handles the messages these changes post before the test goes on.
    void fill(int count)
    {
        for (int i = 0; i < ce::Clibrary::capacity; ++i)
        {
            auto& e = library.getEntry(i);
            std::memset(&e, 0, sizeof e);
            if (i < count)
            {
                std::snprintf(e.name, sizeof e.name, "S%d", i + 1);
                std::snprintf(e.tag, sizeof e.tag, "#%d", i + 1);
            }
        }
        library.setCount(count);
        library.rebuildList();
        library.listPosition->setIndex(0);
        pumpPostedMessages();
    }

    ce::Clibrary& library = *CcontrolEngine::getLocal()->library;
};
} // namespace

TEST_F(ShowFileListTest, RowsFollowTheHeightAndStandInTheirTables)
{
    // The row count stops at 16, since 2000 gives no more rows than 678, and a height too small
    // for one row gives 0 instead of a forced single row.
    for (const auto& [height, rows] : std::vector<std::pair<int, int>>{{2000, 16}, {678, 16}, {372, 9}, {37, 0}})
        EXPECT_EQ(ShowFile(548, height, &library, false).getRowCount(), rows) << height;

    ShowFile list(548, 372, &library, false);
    zarn::test::expectLaidOutFromTable(list, ShowFile::Layout::placements, {}, zarn::test::TableRows::someNotBuilt);
    auto& row = list.getRow(0);
    EXPECT_EQ(row.getWidth(), 502);
    using R = ShowFileEntry::Layout;
    // Comparing with an empty vector makes a failure print the problem strings themselves.
    EXPECT_EQ(gui_modules::placementProblems(R::placements, 502, 40,
                                             {{R::name, R::path},
                                              {R::name, R::tag},
                                              {R::info, R::name},
                                              {R::info, R::path},
                                              {R::path, R::tag},
                                              {R::type, R::target},
                                              {R::info, R::target},
                                              {R::type, R::index},
                                              {R::info, R::index},
                                              {R::target, R::index},
                                              {R::overlay, R::name},
                                              {R::overlay, R::path},
                                              {R::overlay, R::type},
                                              {R::overlay, R::info},
                                              {R::overlay, R::target},
                                              {R::overlay, R::tag},
                                              {R::overlay, R::index}}),
              std::vector<std::string>{});
    // This row has no list around it to lay it out, so resized() is called by hand before its
    // places are checked.
    ShowFileEntry fresh(502, false);
    fresh.resized();
    zarn::test::expectLaidOutFromTable(fresh, R::placements);
}

TEST_F(ShowFileListTest, BeyondABankRowsAreNumberedByBankAndEmptiedRowsHideEverything)
{
    // 129 is the smallest count that reaches a second bank, as a bank holds 128 entries.
    fill(129);
    ShowFile list(548, 372, &library, false);
    // With 9 rows the position stops at 129 - 9 = 120. Row 7 then shows index 127, numbered
    // "1.128", and row 8 shows index 128, numbered "2.1".
    list.getPositionParameter().setIndex(127);
    pumpPostedMessages();
    // The last rows stay filled: the position stops at the count less the rows.
    EXPECT_EQ(list.getPositionParameter().getIndex(), 120);
    EXPECT_EQ(list.getRow(7).indexLabel.getText(), "1.128");
    EXPECT_EQ(list.getRow(8).indexLabel.getText(), "2.1");
    EXPECT_TRUE(list.getRow(8).tagLabel.isVisible());

    // Only the count changes here: the slot at index 128 still holds its name and tag, so row 8
    // has to go empty by the count alone. With a single bank left, row 7 loses its bank prefix.
    library.setCount(128);
    list.refresh();
    EXPECT_EQ(list.getRow(7).indexLabel.getText(), "128");
    EXPECT_FALSE(list.getRow(8).getContent().hasEntry);
    for (auto* child : list.getRow(8).getChildren())
        EXPECT_FALSE(child->isVisible());
}

TEST_F(ShowFileListTest, ClicksSelectThroughTheCursorAndASecondClickStillNotifiesOnce)
{
    fill(20);
    Owner owner;
    ShowFile list(548, 372, &library, false);
    owner.addAndMakeVisible(list);
    pumpPostedMessages();
    // Drops the notices that came from setting up, so the sizes checked below count clicks alone.
    owner.notices.clear();

    // The click carries a row number that starts at 1, while the cursor starts at 0: value 3 puts
    // the cursor at 2. selectionState gives the negative of the number from 1, here -3.
    postCallbackEvent(&list, CallbackEvent::listRowClicked, 3, nullptr);
    pumpPostedMessages();
    EXPECT_EQ(library.listPosition->getIndex(), 2);
    EXPECT_EQ(list.selectionState(), -3);
    EXPECT_EQ(owner.notices.size(), 1u);

    owner.notices.clear();
    // The cursor is already at 2 and does not move, so this notice cannot depend on a change of
    // position.
    postCallbackEvent(&list, CallbackEvent::listRowClicked, 3, nullptr);
    pumpPostedMessages();
    EXPECT_EQ(owner.notices, std::vector<int>{0});
    EXPECT_TRUE(list.getRow(2).getContent().selected);

    // The cursor beyond the rows scrolls them.
    library.listPosition->setIndex(15);
    pumpPostedMessages();
    // The list scrolls just far enough to show the cursor in its last row: 15 - 8 = 7.
    EXPECT_EQ(list.getPositionParameter().getIndex(), 7);
    EXPECT_EQ(list.selectionState(), -16);
    EXPECT_TRUE(list.getRow(8).getContent().selected);

    // The active scene is highlighted.
    library.activeIndex->setIndex(16);
    pumpPostedMessages();
    // activeIndex counts from 1: row 8 shows index 7 + 8 = 15, which is scene 16.
    EXPECT_EQ(list.getRow(8).getHighlight(), showlist::activeColour);
    // fill() does not touch activeIndex, and the library outlives this test, so it is put back
    // here.
    library.activeIndex->setIndex(0);
}
