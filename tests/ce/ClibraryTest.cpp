// Tests of the library node: listings from the console, clamping of their fields, rebuilding the list.
#include "ce/Clibrary.h"

#include "ControlEngineTestSupport.h"
#include "ncl/DataBlock.h"
#include "support/ListingBytes.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace
{
using Bytes = std::vector<uint8_t>;
using zarn::test::listingBytes;

// Passes the announced count separately from the bytes, so a test can announce more entries than
// the listing holds. The second pointer is one past the last byte.
void receive(ce::Clibrary& lib, unsigned count, const Bytes& bytes)
{
    lib.setListFromBinary(count, bytes.data(), bytes.data() + bytes.size());
}

TEST(Clibrary, TypeTextsSetKindAndFlags)
{
    ce::Clibrary lib(nullptr);
    // Leaves old values in two records to show what a listing overwrites. The unknown type "XYZ"
    // keeps the kind 5 set here, while the flag of record 4 goes back to 0 because its type text
    // is empty.
    lib.getEntry(3).kind = 5;
    lib.getEntry(4).flagS = 1;
    const Bytes bytes = listingBytes(
        {{"Intro", "SNAP,S"}, {"Verb", "FX,S,L"}, {"Kick", "CHN"}, {"Odd", "XYZ,L"}, {"Bare", ""}, {"Mid", "BUS,Q"}});
    receive(lib, 6, bytes);

    struct Expect
    {
        const char* name;
        int kind;
        int s;
        int l;
    };
    const Expect expected[] = {{"Intro", 0, 1, 0}, {"Verb", 2, 1, 1}, {"Kick", 4, 0, 0},
                               {"Odd", 5, 0, 1},   {"Bare", 0, 0, 0}, {"Mid", 6, 0, 0}};
    ASSERT_EQ(lib.getCount(), 6);
    for (int i = 0; i < 6; ++i)
    {
        const auto& e = lib.getEntry(i);
        EXPECT_STREQ(e.name, expected[i].name);
        EXPECT_EQ(e.kind, expected[i].kind) << i;
        EXPECT_EQ(e.flagS, expected[i].s) << i;
        EXPECT_EQ(e.flagL, expected[i].l) << i;
    }
    // Receiving only marks the list as updated. The published list stays empty until rebuildList()
    // is called.
    EXPECT_TRUE(lib.updated->isOn());

    // The list is published by the rebuild, with the kinds' labels and marks as long names.
    EXPECT_EQ(lib.scenes->getSteps(), 0);
    lib.rebuildList();
    ASSERT_EQ(lib.scenes->getSteps(), 6);
    EXPECT_STREQ(lib.scenes->getItemText(0, true), "Intro");
    EXPECT_STREQ(lib.scenes->getItemText(0, false), "SNAP,S");
    EXPECT_STREQ(lib.scenes->getItemText(1, false), "FX,S,L");
    EXPECT_STREQ(lib.scenes->getItemText(2, false), "CHN");
    // The long name is composed from the kind and the flags, not copied from the console: the
    // record that came as "XYZ,L" shows the label of its kind 5, "AUX".
    EXPECT_STREQ(lib.scenes->getItemText(3, false), "AUX,L");
    // The active index has one step more than there are entries, 7 for 6, because 0 stands outside
    // the list. The list position has exactly one step for each entry.
    EXPECT_EQ(lib.activeIndex->getSteps(), 7);
    EXPECT_EQ(lib.listPosition->getSteps(), 6);
    // Kind 12 shows "." in place of a label, and the mark is still appended to it.
    lib.getEntry(2).kind = 12;
    lib.getEntry(2).flagE = 1;
    lib.rebuildList();
    EXPECT_STREQ(lib.scenes->getItemText(2, false), ".,E");
}

TEST(Clibrary, RebuildKeepsTheSelectionAndEmptiesTheRest)
{
    ce::Clibrary lib(nullptr);
    receive(lib, 4, listingBytes({{"a", "SNAP"}, {"b", "SNAP"}, {"c", "SNAP"}, {"d", "SNAP"}}));
    lib.rebuildList();
    lib.activeIndex->setInt(3);
    lib.listPosition->setInt(2);
    receive(lib, 2, listingBytes({{"x", "WAV"}, {"y", "WAV"}}));
    // Both values are brought into range by the listing itself, before a rebuild: with two entries
    // left, the active index drops from 3 to 2, while position 2 still fits.
    EXPECT_EQ(lib.activeIndex->getValue(), 2.0f);
    EXPECT_EQ(lib.listPosition->getValue(), 2.0f);

    // With no entries the active index can only be 0, while the list position rests at its lowest
    // value, 1. The texts of the four former entries are emptied too, so no old name remains in
    // the table.
    lib.setCount(0);
    lib.rebuildList();
    EXPECT_EQ(lib.scenes->getSteps(), 0);
    EXPECT_EQ(lib.activeIndex->getSteps(), 1);
    EXPECT_EQ(lib.activeIndex->getValue(), 0.0f);
    EXPECT_EQ(lib.listPosition->getValue(), 1.0f);
    for (int i = 0; i < 4; ++i)
        EXPECT_STREQ(lib.getTableText(i), "");
}

TEST(Clibrary, AThousandEntriesFillTheWholeTable)
{
    ce::Clibrary lib(nullptr);
    std::vector<std::pair<std::string, std::string>> entries;
    // Five entries more than the table can take; the surplus is dropped and the count stops at
    // 1000.
    for (int i = 0; i < 1005; ++i)
        entries.emplace_back("n" + std::to_string(i), "SNIP,L");
    receive(lib, 1005, listingBytes(entries));
    EXPECT_EQ(lib.getCount(), 1000);
    lib.rebuildList();
    EXPECT_STREQ(lib.getTableText(999), "n999");
    // The table holds the names in 0 to 999 and the long names in 1000 to 1999, so entry i has its
    // long name at 1000 + i.
    EXPECT_STREQ(lib.getTableText(1000), "SNIP,L");
    EXPECT_STREQ(lib.getTableText(1999), "SNIP,L");
}

TEST(Clibrary, ConsoleFieldsAreClampedToTheRecord)
{
    ce::Clibrary lib(nullptr);
    const std::string longName(200, 'N');
    // The text is 106 characters long and 24 of them are kept, so the ",S" at its end is lost from
    // the stored text.
    const std::string longType = "SNAP" + std::string(100, '-') + ",S";
    Bytes bytes = listingBytes({{longName, longType}, {"ok", "FX,S"}});
    receive(lib, 2, bytes);
    ASSERT_EQ(lib.getCount(), 2);
    EXPECT_EQ(std::string(lib.getEntry(0).name), std::string(64, 'N'));
    EXPECT_EQ(std::string(lib.getEntry(0).typeText), longType.substr(0, 24));
    EXPECT_EQ(lib.getEntry(0).kind, 0);
    // A field that is cut must still be skipped at its full length. If reading went on after the
    // 64 characters kept, the second entry would start in the middle of the first name.
    EXPECT_STREQ(lib.getEntry(1).name, "ok");
    EXPECT_EQ(lib.getEntry(1).flagS, 1);

    // A listing that announces more than it holds, or stops inside an entry, ends where its bytes end.
    bytes = listingBytes({{"one", "MTX"}, {"two", "MAIN,S,L"}});
    // Cuts into the second entry. Only the complete first one counts, although 50 were announced,
    // and a listing without a single whole entry gives a count of 0.
    bytes.resize(bytes.size() - 3);
    receive(lib, 50, bytes);
    EXPECT_EQ(lib.getCount(), 1);
    EXPECT_EQ(lib.getEntry(0).kind, 8);
    receive(lib, 3, Bytes{250});
    EXPECT_EQ(lib.getCount(), 0);
}

TEST(Clibrary, AListingStoredOnAnotherThreadIsReadWholeWithItsSelection)
{
    // Under the thread sanitizer this shows any read of a listing while another thread writes it.
    ce::Clibrary lib(nullptr);
    // Fills each name with one letter up to its full length. The count tells which letter to
    // expect, so a listing mixed from two writes shows as a wrong character.
    const auto listOf = [](int count, char letter)
    {
        return listingBytes(std::vector<std::pair<std::string, std::string>>(
            (size_t) count, {std::string(ce::LibraryEntry::nameSize - 1, letter), "FX,S"}));
    };
    const Bytes longer = listOf(30, 'a');
    const Bytes shorter = listOf(7, 'b');
    // The first listing and selection are in place before the thread starts, so the reader finds
    // exactly one selected entry from the first round on.
    receive(lib, 30, longer);
    lib.select(3);

    std::atomic<bool> stop{false};
    std::thread connection(
        [&]
        {
            for (int k = 0; !stop.load(); ++k)
            {
                if ((k % 2) == 0)
                    receive(lib, 7, shorter);
                else
                    receive(lib, 30, longer);
            }
        });
    for (int round = 0; round < 2000; ++round)
    {
        // Moves the selection through entries 3, 4 and 5 every 100 rounds. All three exist in the
        // short listing of 7 too, so the selection is valid whichever listing is current.
        if (round % 100 == 0)
            lib.select(3 + (round / 100) % 3);
        // Held for the whole round, so the count and the entries checked below come from the same
        // listing even while the other thread stores new ones.
        const auto listing = lib.listing();
        ASSERT_TRUE(listing->count == 7 || listing->count == 30) << listing->count;
        const char letter = listing->count == 7 ? 'b' : 'a';
        int selected = 0;
        for (int i = 0; i < listing->count; ++i)
        {
            ASSERT_EQ(std::string(listing->entries[i].name), std::string(ce::LibraryEntry::nameSize - 1, letter));
            ASSERT_EQ(listing->entries[i].flagS, 1);
            selected += listing->entries[i].selected;
        }
        EXPECT_EQ(selected, 1);
    }
    // The writer has to be finished before the last listing is stored, or one of its own could
    // replace it.
    stop.store(true);
    connection.join();

    // The last selection holds in every listing that comes after it.
    receive(lib, 7, shorter);
    // The last selection was made in round 1900: 19 % 3 is 1, so entry 4 is the selected one.
    EXPECT_EQ(lib.listing()->entries[3 + (1999 / 100) % 3].selected, 1);
}

TEST(Clibrary, ThePublishedListKeepsReadingLiveRecordsWhileListingsArrive)
{
    // Built for the address sanitizer: the names "$scenes" was given stay readable after the listings that held them.
    ce::Clibrary lib(nullptr);
    receive(lib, 4, listingBytes({{"a", "SNAP"}, {"b", "WAV"}, {"c", "FX,S"}, {"d", "CHN"}}));
    lib.rebuildList();
    // No rebuild follows these listings, so the published list keeps its four steps although each
    // listing has only two entries.
    for (int k = 0; k < 3; ++k)
        receive(lib, 2, listingBytes({{"x", "SNIP"}, {"y", "MTX"}}));
    ASSERT_EQ(lib.scenes->getSteps(), 4);
    // The first two records were overwritten in place and read as "x" and "y". The last two were
    // not in the newer listings and keep their old texts.
    const char* const names[] = {"x", "y", "c", "d"};
    // As before the listings: the records' texts where the list points, now rewritten by the listing where it spoke.
    const char* const types[] = {"SNIP", "MTX", "FX,S", "CHN"};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_STREQ(lib.scenes->getItemText(i, true), names[i]) << i;
        EXPECT_STREQ(lib.scenes->getItemText(i, false), types[i]) << i;
    }
}

TEST(Clibrary, MirrorReceivesListingsAsDataBlocks)
{
    zarn::test::MirrorFixture fixture;
    auto& lib = *fixture.mirror->library;
    // The block is addressed by the path hash of the scene list, highest byte first, but its
    // entries end up in the library's records.
    const uint32_t hash = lib.scenes->getPathHash();
    Bytes block = {
        0, 0, 0, 0, (uint8_t) (hash >> 24), (uint8_t) (hash >> 16), (uint8_t) (hash >> 8), (uint8_t) hash, 0, 0, 0, 0,
        0, 5, 0, 1};
    const Bytes items = listingBytes({{"Scene 1", "SNAP,S"}});
    block.insert(block.end(), items.begin(), items.end());
    // The entries are read right after the call, without waiting for the tree, so the listing has
    // to be stored by the time the delivery returns.
    EXPECT_TRUE(ncl::deliverDataBlock(&fixture.root, block.data(), (uint32_t) block.size()));
    ASSERT_EQ(lib.getCount(), 1);
    EXPECT_EQ(lib.getEntry(0).flagS, 1);
}
} // namespace
