// The pick list: rows per step or per page text, choosing and closing, disabled rows, the highlight following the
// parameter, and a list whose parameter is re-typed while it is open.
#include "gui_modules/ZarnListBox.h"

#include "ListenerCount.h"
#include "MouseGestures.h"
#include "WidgetSnapshot.h"
#include "gui_modules/Palette.h"
#include "ncl/Cpar.h"

#include <gtest/gtest.h>

namespace
{
using namespace gui_modules;
using namespace zarn::test;

constexpr int rowHeight = 32;
const char* const fiveNames[] = {"OFF", "LOW", "MID", "HIGH", "FULL"};
const char* const threeNames[] = {"A", "B", "C"};

// The fixture gives the tests parameters of three sorts: sixty steps (0 to 59), five named steps
// and a plain text. The tests redefine or rebind them freely, because every test gets a fixture of
// its own.
class ZarnListBoxTest : public ::testing::Test
{
protected:
    ZarnListBoxTest()
    {
        // The pixel checks compare with plain colour constants, so the palette's gamma is fixed
        // before a list is built or painted.
        setPaletteGamma(1.0f);
        sixty.defineInt("src", "SOURCE", 0, 0, 59);
        level.defineEnum("lvl", "LEVEL", 0, 5, fiveNames, false);
        device.defineString("dev", "DEVICE", 0, 31);
        target.setBounds(100, 100, 80, 32);
    }

    // The destructor body runs before the members are destroyed, so a list that a test left open
    // is closed while the target and the parameters it points to still exist.
    ~ZarnListBoxTest() override { closeCallOutBoxes(); }

    /** Opens the list in its call-out box and waits until the box is on the desktop. */
    ZarnListBox& open(std::unique_ptr<ZarnListBox> list)
    {
        // Ownership passes to the call-out box here. The returned reference is therefore good only
        // while the box is open, and a test must not use it after closesSoon() has succeeded.
        auto* shown = openPickList(target, std::move(list));
        pumpMessagesUntil([] { return openCallOutBoxes() == 1; });
        return *shown;
    }

    static void clickRow(ZarnListBox& list, int row)
    {
        // Aims at the middle of the row: with rows 32 high, row 2 is clicked at y = 2 * 32 + 16 =
        // 80.
        click(list, {20.0f, (float) (row * list.rowHeight + list.rowHeight / 2)});
    }

    static bool closesSoon()
    {
        // The box goes away through the message loop, so a check made straight after a click could
        // still find it on the desktop.
        return pumpMessagesUntil([] { return openCallOutBoxes() == 0; });
    }

    juce::Component target;
    // Declared before the parameters because they take its address: it is built before them and
    // destroyed after them.
    ncl::Cnode node{nullptr, "io", nullptr, 0};
    ncl::Cpar sixty{&node};
    ncl::Cpar level{&node};
    ncl::Cpar device{&node};
};
} // namespace

TEST_F(ZarnListBoxTest, AListOfAllStepsStopsAtFortyRows)
{
    // A row count of 0 leaves the number of rows to the parameter. Its 60 steps exceed maxRows, so
    // both the rows and the height stop at that limit.
    ZarnListBox list(160, rowHeight, 0, &sixty, 0, ZarnListBox::byIndex);
    EXPECT_EQ(list.rowCount, ZarnListBox::maxRows);
    EXPECT_EQ(list.getHeight(), ZarnListBox::maxRows * rowHeight);
    EXPECT_EQ(countListeners(sixty), 1);
}

TEST_F(ZarnListBoxTest, ClickingARowWritesItsStepAndClosesTheBox)
{
    // Set before the list exists, so the first highlight comes from building the list and not from
    // a change notice.
    level.setIndex(4);
    auto& list = open(std::make_unique<ZarnListBox>(160, rowHeight, 0, &level, 0, ZarnListBox::byIndex));
    EXPECT_EQ(list.selected, 4);
    EXPECT_EQ(list.rows[4]->findColour(juce::Label::textColourId), list.selectedTextColour);

    clickRow(list, 2);
    EXPECT_EQ(level.getIndex(), 2);
    // The list has stopped listening by the time the click returns, before the box itself has
    // gone.
    EXPECT_EQ(countListeners(level), 0);
    EXPECT_TRUE(closesSoon());
}

TEST_F(ZarnListBoxTest, ADisabledRowNeitherWritesNorCloses)
{
    auto& list = open(std::make_unique<ZarnListBox>(160, rowHeight, 0, &level, 0, ZarnListBox::byIndex));
    list.setRowEnabled(3, false);
    // Rows 7 and -1 lie outside the five rows. Both calls must pass without effect.
    list.setRowEnabled(7, false);
    list.setRowEnabled(-1, false);
    EXPECT_EQ(list.rows[3]->findColour(juce::Label::textColourId), juce::Colour(ZarnListBox::disabledText));

    clickRow(list, 3);
    // Closing is asynchronous, so the messages are run first. Otherwise the box would still count
    // as open even if the click had wrongly asked it to close.
    pumpPostedMessages();
    EXPECT_EQ(level.getIndex(), 0);
    EXPECT_EQ(openCallOutBoxes(), 1);
    EXPECT_EQ(countListeners(level), 1);
}

TEST_F(ZarnListBoxTest, ATextListShowsThePagesNamesAndChoosesByText)
{
    device.setFromText("DANTE");
    // Room for eight rows is asked for, but setItems() with three texts cuts the height to 96. The
    // highlight is found by comparing texts, which puts "DANTE" at row 1.
    ZarnListBox list(200, rowHeight, 8, &device, 0, ZarnListBox::byText);
    list.setItems({"USB AUDIO", "DANTE", "MADI"});
    EXPECT_EQ(list.itemCount, 3);
    EXPECT_EQ(list.getHeight(), 3 * rowHeight);
    EXPECT_EQ(list.selected, 1);
    EXPECT_EQ(list.rows[1]->findColour(juce::Label::textColourId), juce::Colour(0xff000000));
    EXPECT_TRUE(pixelIs(snapshot(list), 2, rowHeight + rowHeight / 2, juce::Colour(0xfff0cb5c)));

    // A text that no row holds leaves no highlight in sight.
    device.setFromText("AES50");
    // Calls the listener directly, so the new text is taken up without running the message loop.
    list.listenCallback(ParameterBinding::mainTag, &device);
    // With no match, selected is the item count, one past the last row. Row 3 would start at y =
    // 96, just below the visible height.
    EXPECT_EQ(list.selected, 3);
    const auto image = snapshot(list);
    for (int row = 0; row < 3; ++row)
        EXPECT_FALSE(pixelIs(image, 2, row * rowHeight + rowHeight / 2, juce::Colour(0xfff0cb5c))) << row;

    juce::StringArray eight;
    for (int i = 0; i < 8; ++i)
        eight.add("CARD " + juce::String(i + 1));
    list.setItems(eight);
    EXPECT_EQ(list.itemCount, list.rowCount);

    // Rows count from 0 and the names from 1, so row 5 holds "CARD 6". In this mode the row's text
    // is written, not its number.
    clickRow(list, 5);
    EXPECT_STREQ(device.getText(false), "CARD 6");
}

TEST_F(ZarnListBoxTest, TheHighlightFollowsTheParameterWhileOpen)
{
    auto& list = open(std::make_unique<ZarnListBox>(160, rowHeight, 0, &level, 0, ZarnListBox::byIndex));
    level.setIndex(3);
    EXPECT_TRUE(pumpMessagesUntil([&] { return list.selected == 3; }));
    const auto image = snapshot(list);
    // y = 3 * 32 + 10 = 106 lies in row 3, and y = 42 below lies in row 1, which is not selected.
    EXPECT_TRUE(pixelIs(image, 2, 3 * rowHeight + 10, list.highlightColour));
    EXPECT_TRUE(pixelIs(image, 2, rowHeight + 10, juce::Colour(ZarnListBox::background)));
}

TEST_F(ZarnListBoxTest, ARetypedParameterShowsItsNewItemsAndNeverTheOldOnes)
{
    auto& list = open(std::make_unique<ZarnListBox>(160, rowHeight, 0, &level, 0, ZarnListBox::byIndex));
    ASSERT_EQ(list.rowCount, 5);

    level.defineEnum("lvl", "LEVEL", 0, 3, threeNames, false);
    level.notifyChange();
    EXPECT_TRUE(pumpMessagesUntil([&] { return list.rowCount == 3; }));
    EXPECT_EQ(list.getHeight(), 3 * rowHeight);
    EXPECT_EQ(list.rows[2]->getText(), "C");

    // Re-typed without a notice: the click shows the new names instead of writing.
    const char* const others[] = {"X", "Y", "Z"};
    level.defineEnum("lvl", "LEVEL", 0, 3, others, false);
    // The step count is still three, so only the names tell the new items from the shown ones. The
    // click has to compare them before it writes, and it leaves the index at 0.
    clickRow(list, 1);
    EXPECT_EQ(level.getIndex(), 0);
    EXPECT_EQ(list.rows[1]->getText(), "Y");
    EXPECT_EQ(openCallOutBoxes(), 1);

    // No items left: the list closes.
    level.defineEnum("lvl", "LEVEL", 0, 0, others, false);
    level.notifyChange();
    EXPECT_TRUE(closesSoon());
}

TEST_F(ZarnListBoxTest, RebindingWithPageTextsAndAResetCount)
{
    const char* texts[] = {"FX1", "FX2", "FX3", "FX4", "FX5", "FX6"};
    ZarnListBox list(160, rowHeight, 2, &level, 0, ZarnListBox::byIndex);
    // The list was built with two rows for another parameter. Rebinding resets the count to six,
    // although sixty has 60 steps, and takes the listener off level.
    list.setParameter(&sixty, true, 6, texts);
    EXPECT_EQ(list.rowCount, 6);
    EXPECT_EQ(list.builtRows, 6);
    EXPECT_EQ(list.getHeight(), 6 * rowHeight);
    EXPECT_EQ(list.rows[5]->getText(), "FX6");
    EXPECT_EQ(countListeners(level), 0);

    clickRow(list, 4);
    // The row's number is written, so row 4 gives step 4 although it shows the page text "FX5".
    EXPECT_EQ(sixty.getIndex(), 4);
}
