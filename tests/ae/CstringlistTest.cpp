// Tests of the run-time string list: item edits, redefinition and the console's data blocks.
#include "ae/Cstringlist.h"

#include "ncl/Croot.h"
#include "ncl/DataBlock.h"
#include "support/RenameStress.h"

#include <atomic>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace
{
using ae::Cstringlist;

std::vector<std::string> itemsOf(const Cstringlist& list)
{
    std::vector<std::string> items;
    for (unsigned i = 0; i < list.getCount(); ++i)
        items.emplace_back(list.getItemText((int) i, true));
    return items;
}

/** count entries in data-block form: length byte, text, one closing byte. */
std::vector<uint8_t> block(const std::vector<std::string>& entries)
{
    std::vector<uint8_t> bytes;
    for (const auto& e : entries)
    {
        bytes.push_back((uint8_t) e.size());
        bytes.insert(bytes.end(), e.begin(), e.end());
        bytes.push_back(0);
    }
    return bytes;
}

TEST(CstringlistTest, StartsEmptyAndTakesACountWithin)
{
    ncl::Cnode owner(nullptr, "sd", nullptr, 0);
    Cstringlist list(&owner, "files", 0x4, 3, 8);
    EXPECT_EQ(list.getKind(), ncl::kindEnum);
    EXPECT_EQ(list.getCount(), 0u);
    EXPECT_EQ(list.getCode(), 0x4);
    list.setItem(0, "alpha");
    list.setItem(3, "beyond");
    list.setCount(9);
    EXPECT_EQ(itemsOf(list), (std::vector<std::string>{"alpha", "", ""}));
}

TEST(CstringlistTest, BinaryBlockFillsAtMostTheCapacityAndCutsLongEntries)
{
    Cstringlist list(nullptr, "files", 0, 3, 4);
    const auto bytes = block({"one", "toolong", "two", "x", "y"});
    list.setItemsFromBinary(5, bytes.data(), bytes.size());
    EXPECT_EQ(itemsOf(list), (std::vector<std::string>{"one", "tool", "two"}));
    EXPECT_EQ(list.getSteps(), 3);
}

TEST(CstringlistTest, BinaryBlockIsNeverReadPastItsEnd)
{
    Cstringlist list(nullptr, "files", 0, 8, 16);
    auto bytes = block({"one", "two"});
    bytes.push_back(40); // a length byte whose text is missing
    bytes.push_back('a');
    list.setItemsFromBinary(3, bytes.data(), bytes.size());
    EXPECT_EQ(itemsOf(list), (std::vector<std::string>{"one", "two"}));
}

TEST(CstringlistTest, InsertAndRemove)
{
    Cstringlist list(nullptr, "files", 0, 3, 8);
    list.insertItem(0, "b");
    list.insertItem(0, "a");
    list.insertItem(9, "c");
    list.insertItem(0, "full");
    EXPECT_EQ(itemsOf(list), (std::vector<std::string>{"a", "b", "c"}));
    list.removeItem(1);
    EXPECT_EQ(itemsOf(list), (std::vector<std::string>{"a", "c"}));
    list.removeItem(5);
    EXPECT_EQ(list.getCount(), 2u);
}

TEST(CstringlistTest, DataBlocksReachARegisteredList)
{
    ncl::Croot root("t");
    Cstringlist list(&root, "files", 0, 4, 8);
    root.start();
    ncl::registerDataBlockReceiver(&list, &list);

    // Description record without its first bytes: parent hash, hash, index, key, label, flags, count, items.
    const uint32_t h = list.getPathHash();
    std::vector<uint8_t> record = {
        0, 0, 0, 0, (uint8_t) (h >> 24), (uint8_t) (h >> 16), (uint8_t) (h >> 8), (uint8_t) h, 0, 0, 1, 'f', 0,
        0, 0, 0, 3};
    const auto items = block({"a", "bb", "ccc"});
    record.insert(record.end(), items.begin(), items.end() - 2);
    EXPECT_TRUE(ncl::deliverDataBlock(&root, record.data(), (uint32_t) record.size()));
    ncl::unregisterDataBlockReceiver(&list);
    root.stop();

    // The last entry was cut short by the block's end: only the complete ones are taken.
    EXPECT_EQ(itemsOf(list), (std::vector<std::string>{"a", "bb"}));
}

TEST(CstringlistTest, ItemsStoredOnAnotherThreadAreReadWholeWhileThePageEditsTheList)
{
    // Under the thread sanitizer this shows any read of a list while another thread writes it.
    Cstringlist list(nullptr, "files", 0, 101, 24);
    const auto listOf = [](unsigned count, char letter)
    { return block(std::vector<std::string>(count, std::string(24, letter))); };
    const auto longer = listOf(101, 'a');
    const auto shorter = listOf(9, 'b');

    std::atomic<bool> stop{false};
    std::thread connection(
        [&]
        {
            for (int k = 0; !stop.load(); ++k)
            {
                if ((k % 2) == 0)
                    list.setItemsFromBinary(9, shorter.data(), shorter.size());
                else
                    list.setItemsFromBinary(101, longer.data(), longer.size());
            }
        });
    for (int round = 0; round < 2000; ++round)
    {
        // The recorder page empties the list when its card goes.
        if (round % 100 == 0)
            list.setCount(0);
        const auto items = list.items();
        ASSERT_TRUE(items->count == 0 || items->count == 9 || items->count == 101) << items->count;
        const char letter = items->count == 9 ? 'b' : 'a';
        for (unsigned i = 0; i < items->count; ++i)
            ASSERT_EQ(std::string(items->text(i)), std::string(24, letter)) << i;
    }
    stop.store(true);
    connection.join();

    // The definition counts the newest list's items.
    list.setItemsFromBinary(9, shorter.data(), shorter.size());
    EXPECT_EQ(list.getSteps(), 9);
    EXPECT_EQ(itemsOf(list), std::vector<std::string>(9, std::string(24, 'b')));
}

// The link's encoder and the MIDI remote read the list's own names (the value token, the description) while the
// console sends a new list: each name they read is one that a list held.
TEST(CstringlistTest, TheParametersNamesAreReadWholeWhileTheConsoleSendsNewLists)
{
    Cstringlist list(nullptr, "files", 0, 4, 24);
    const std::string names[2] = {"DRUMS", "VOCALS"};
    const std::vector<uint8_t> blocks[2] = {block({names[0]}), block({names[1]})};
    const auto read = zarn::test::countTornReads(
        names,
        [&](const std::string& name)
        {
            const auto& bytes = blocks[name == names[0] ? 0 : 1];
            list.setItemsFromBinary(1, bytes.data(), bytes.size());
        },
        [&] { return list.copyItemText(0, true); }, std::chrono::milliseconds(200));
    EXPECT_EQ(read.torn, 0) << "of " << read.reads << " reads, the first torn: \"" << read.firstTorn << "\"";
}
} // namespace
