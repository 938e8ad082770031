// The console's scene listing stored on the connection thread while the window shows it: the scene box and the
// console's show list each read one whole listing, the old one or the new one.
#include "app/MainSoFFrame.h"
#include "ce/CcontrolEngine.h"
#include "engine/EngineStart.h"
#include "library/pages/ShowFileList.h"
#include "support/ListingBytes.h"
#include "support/TestEnvironment.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace
{
struct Listing
{
    int count;
    char letter;
    std::vector<uint8_t> bytes;
};

/** count scenes, each named with 64 of letter, so a name half of one listing and half of the other shows. */
Listing uniformListing(int count, char letter)
{
    return {count, letter,
            zarn::test::listingBytes(std::vector<std::pair<std::string, std::string>>(
                (size_t) count, {std::string(ce::LibraryEntry::nameSize - 1, letter), "SNAP"}))};
}

/** The letter all of name is made of, or 0. */
char letterOf(const std::string& name)
{
    const bool whole =
        name.size() == ce::LibraryEntry::nameSize - 1 && name.find_first_not_of(name.front()) == std::string::npos;
    return whole ? name.front() : 0;
}
} // namespace

TEST(ConsoleSceneListing, ListingsStoredOnTheConnectionThreadReachTheSceneBoxAndTheShowListWhole)
{
    // Under the thread sanitizer this shows any read of a listing the connection thread is writing.
    startEngine();
    {
        auto& library = *CcontrolEngine::getMirror()->library;
        const Listing longer = uniformListing(12, 'a');
        const Listing shorter = uniformListing(5, 'b');
        auto store = [&library](const Listing& l)
        { library.setListFromBinary((unsigned) l.count, l.bytes.data(), l.bytes.data() + l.bytes.size()); };

        MainSoFFrame frame;
        ShowFile list(548, 372, &library, true);
        ASSERT_EQ(list.getRowCount(), 9);
        store(longer);
        library.activeShow->setFromText("/shows/tour.show", -1, ncl::force, ncl::editorSource);
        library.activeIndex->setInt(4, ncl::force, ncl::editorSource);
        ASSERT_TRUE(zarn::test::pumpMessagesUntil([&] { return letterOf(frame.getSceneText().toStdString()) == 'a'; }));

        // The connection thread stores listings all the while, but while the window's message loop takes its turn
        // it stores only a burst: stored without end then, each listing's change notice would come before the
        // message thread had handled the last one, and the turn, which delivers every message queued, would never
        // end.
        constexpr int rounds = 40;
        constexpr int storesPerBurst = 100;
        std::atomic<bool> stop{false};
        std::atomic<bool> pumping{false};
        std::atomic<int> round{0};
        std::thread connection(
            [&]
            {
                for (int k = 0, burstRound = -1, burstStores = 0; !stop.load();)
                {
                    if (pumping.load())
                    {
                        if (const int now = round.load(); now != burstRound)
                        {
                            burstRound = now;
                            burstStores = 0;
                        }
                        if (burstStores == storesPerBurst)
                        {
                            std::this_thread::yield();
                            continue;
                        }
                        ++burstStores;
                    }
                    store((k++ % 2) == 0 ? shorter : longer);
                }
            });
        for (; round.load() < rounds; ++round)
        {
            pumping.store(true);
            zarn::test::pumpMessages(2);
            pumping.store(false);
            list.refresh();
            // The fourth scene of either listing, never a name in between.
            const auto scene = frame.getSceneText().toStdString();
            EXPECT_NE(letterOf(scene), 0) << scene;

            // Every row of one listing: all its names, and as many rows as it has scenes.
            char shown = 0;
            int occupied = 0;
            for (int r = 0; r < list.getRowCount(); ++r)
            {
                const auto& row = list.getRow(r).getContent();
                if (!row.hasEntry)
                    continue;
                ++occupied;
                const char letter = letterOf(row.name);
                EXPECT_NE(letter, 0) << row.name;
                if (shown == 0)
                    shown = letter;
                EXPECT_EQ(letter, shown) << "row " << r;
            }
            EXPECT_EQ(occupied, shown == shorter.letter ? shorter.count : list.getRowCount()) << shown;
        }
        stop.store(true);
        connection.join();

        library.setListFromBinary(0, nullptr, nullptr);
        library.activeShow->setFromText("", -1, ncl::force, ncl::editorSource);
        zarn::test::pumpPostedMessages();
    }
    stopEngine();
}
