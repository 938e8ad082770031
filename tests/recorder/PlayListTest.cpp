// The USB playlist on a started engine: rows for a short list, the active song pulling the cursor into view, clicks
// past the end, the scroll position after a shorter list, the skip and stop icons, and lists stored on another
// thread while the list scrolls.
#include "recorder/PlayList.h"

#include "UsbRecorderTestSupport.h"

#include <atomic>
#include <thread>

namespace
{
using zarn::test::leftButton;

class PlayListTest : public zarn::test::UsbPageTest
{
protected:
    void SetUp() override
    {
        UsbPageTest::SetUp();
        list = std::make_unique<PlayList>(548, 534, player());
    }

    void TearDown() override
    {
        list.reset();
        UsbPageTest::TearDown();
    }

    void press(PlayListEntry& row)
    {
        const juce::Point<float> at{20.0f, 20.0f};
        const auto now = juce::Time::getCurrentTime();
        row.mouseDown(zarn::test::mouseEvent(row, at, leftButton(), at, now, now, 1));
        deliver();
    }

    std::unique_ptr<PlayList> list;
};
} // namespace

TEST_F(PlayListTest, ThreeSongsFillTheFirstRowsAndLeaveTheRestBlack)
{
    ASSERT_EQ(list->getRowCount(), 11);
    EXPECT_EQ(list->getRow(10).getBounds(), juce::Rectangle<int>(4, 484, 502, 46));
    EXPECT_EQ(list->getScrollBar().getBounds(), juce::Rectangle<int>(510, 0, 32, 534));

    storeSongs(3, {"S", "H", "SHX"});
    for (int i = 0; i < 11; ++i)
    {
        SCOPED_TRACE(i);
        auto& row = list->getRow(i);
        EXPECT_EQ(row.isOccupied(), i < 3);
        EXPECT_EQ(row.getNameLabel().isVisible(), i < 3);
        if (i < 3)
        {
            EXPECT_EQ(row.getNameLabel().getText(), "Song " + juce::String(i + 1));
            EXPECT_EQ(row.getTypeLabel().getText(), "WAV");
        }
    }
    EXPECT_TRUE(list->getRow(0).hasSkipIcon() && !list->getRow(0).hasStopIcon());
    EXPECT_TRUE(!list->getRow(1).hasSkipIcon() && list->getRow(1).hasStopIcon());
    EXPECT_TRUE(list->getRow(2).hasSkipIcon() && list->getRow(2).hasStopIcon());
    EXPECT_FALSE(list->getScrollBar().arrowsActive);
    EXPECT_EQ(player().updated.getIndex(), 0);

    // An empty row is black inside its edge; the third shows its green badge and both icons.
    const auto empty = zarn::test::snapshot(list->getRow(5));
    EXPECT_EQ(empty.getPixelAt(200, 23), juce::Colours::black);
    const auto both = zarn::test::snapshot(list->getRow(2));
    EXPECT_EQ(both.getPixelAt(502 - 56, 7), juce::Colour(0xff98bb71));
    EXPECT_EQ(both.getPixelAt(502 - 60 + 9, 23 + 9), juce::Colour(0xffe7d600));
    EXPECT_EQ(both.getPixelAt(502 - 36 + 9, 23 + 9), juce::Colour(0xfffac536));
}

TEST_F(PlayListTest, TheActiveSongPullsTheCursorIntoViewBlueWithAnAmberFrame)
{
    storeSongs(20);
    player().actidx.setIndex(12);
    deliver();
    EXPECT_EQ(player().browseIndex.getIndex(), 11);
    EXPECT_EQ(list->getScrollPosition().getIndex(), 1);
    auto& last = list->getRow(10);
    EXPECT_EQ(last.getSongIndex(), 11);
    EXPECT_EQ(last.getHighlight(), PlayListEntry::activeColour);
    EXPECT_TRUE(last.hasCursorMark());
    const auto picture = zarn::test::snapshot(last);
    EXPECT_EQ(picture.getPixelAt(0, 23), juce::Colour(PlayListEntry::cursorColour));
    EXPECT_EQ(picture.getPixelAt(3, 23), juce::Colour(PlayListEntry::activeColour));
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(list->getRow(i).hasCursorMark() || list->getRow(i).getHighlight() != 0) << i;

    // No active song: nothing blue, and the cursor goes to the first song rather than asking for -1.
    player().actidx.setIndex(0);
    deliver();
    EXPECT_EQ(player().browseIndex.getIndex(), 0);
    EXPECT_EQ(list->getScrollPosition().getIndex(), 0);
    EXPECT_TRUE(list->getRow(0).hasCursorMark());
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(list->getRow(i).getHighlight(), 0u) << i;
}

TEST_F(PlayListTest, ARowPastTheEndPutsTheCursorOnTheLastSong)
{
    storeSongs(5);
    press(list->getRow(7));
    EXPECT_EQ(player().browseIndex.getIndex(), 4);
    EXPECT_TRUE(list->getRow(4).hasCursorMark());
    press(list->getRow(1));
    EXPECT_EQ(player().browseIndex.getIndex(), 1);
    EXPECT_FALSE(list->getRow(4).hasCursorMark());
    EXPECT_TRUE(list->getRow(1).hasCursorMark());
}

TEST_F(PlayListTest, AShorterListReturnsToTheTop)
{
    storeSongs(40);
    list->getScrollPosition().setIndex(20);
    deliver();
    EXPECT_EQ(list->getRow(0).getSongIndex(), 20);
    EXPECT_TRUE(list->getScrollBar().arrowsActive);
    storeSongs(4);
    EXPECT_EQ(list->getScrollPosition().getIndex(), 0);
    EXPECT_EQ(list->getRow(0).getNameLabel().getText(), "Song 1");
    EXPECT_FALSE(list->getRow(4).isOccupied());
    EXPECT_EQ(list->getShownList().count, 4u);
}

TEST_F(PlayListTest, ListsStoredOnAnotherThreadNeverReachARowHalfWritten)
{
    // Under the thread sanitizer this shows any read of a list the reader thread is writing.
    const auto a = zarn::test::numberedSongBytes(400, {"S"});
    std::vector<std::pair<std::string, std::string>> other;
    for (int i = 0; i < 400; ++i)
        other.emplace_back(std::string(90, char('a' + i % 26)), "H");
    const auto b = zarn::test::listingBytes(other);
    std::atomic<bool> stop{false};
    std::thread reader(
        [&]
        {
            for (int k = 0; !stop.load(); ++k)
            {
                const auto& bytes = (k % 2) == 0 ? a : b;
                player().setSongListFromBinary(400, bytes.data(), bytes.size());
            }
        });
    for (int round = 0; round < 40; ++round)
    {
        list->getScrollPosition().setIndex((round * 37) % 390);
        zarn::test::pumpMessages(2);
        list->refresh();
        // Every row shows one whole name of one list: all of one list's names or all of the other's.
        for (int i = 0; i < list->getRowCount(); ++i)
        {
            if (!list->getRow(i).isOccupied())
                continue;
            const auto name = list->getRow(i).getNameLabel().getText();
            EXPECT_TRUE(name.startsWith("Song ") || name.length() == 90) << name;
        }
    }
    stop.store(true);
    reader.join();
    deliver();
}
