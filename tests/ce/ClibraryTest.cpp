// Tests of the library node: listings from the console, clamping of their fields, rebuilding the list.
#include "ce/Clibrary.h"

#include "ControlEngineTestSupport.h"
#include "ncl/DataBlock.h"
#include "support/ListingBytes.h"

#include <gtest/gtest.h>

namespace
{
using Bytes = std::vector<uint8_t>;
using zarn::test::listingBytes;

void receive(ce::Clibrary& lib, unsigned count, const Bytes& bytes)
{
    lib.setListFromBinary(count, bytes.data(), bytes.data() + bytes.size());
}

TEST(Clibrary, TypeTextsSetKindAndFlags)
{
    ce::Clibrary lib(nullptr);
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
    EXPECT_TRUE(lib.updated->isOn());

    // The list is published by the rebuild, with the kinds' labels and marks as long names.
    EXPECT_EQ(lib.scenes->getSteps(), 0);
    lib.rebuildList();
    ASSERT_EQ(lib.scenes->getSteps(), 6);
    EXPECT_STREQ(lib.scenes->getItemText(0, true), "Intro");
    EXPECT_STREQ(lib.scenes->getItemText(0, false), "SNAP,S");
    EXPECT_STREQ(lib.scenes->getItemText(1, false), "FX,S,L");
    EXPECT_STREQ(lib.scenes->getItemText(2, false), "CHN");
    EXPECT_STREQ(lib.scenes->getItemText(3, false), "AUX,L");
    EXPECT_EQ(lib.activeIndex->getSteps(), 7);
    EXPECT_EQ(lib.listPosition->getSteps(), 6);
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
    EXPECT_EQ(lib.activeIndex->getValue(), 2.0f);
    EXPECT_EQ(lib.listPosition->getValue(), 2.0f);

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
    for (int i = 0; i < 1005; ++i)
        entries.emplace_back("n" + std::to_string(i), "SNIP,L");
    receive(lib, 1005, listingBytes(entries));
    EXPECT_EQ(lib.getCount(), 1000);
    lib.rebuildList();
    EXPECT_STREQ(lib.getTableText(999), "n999");
    EXPECT_STREQ(lib.getTableText(1000), "SNIP,L");
    EXPECT_STREQ(lib.getTableText(1999), "SNIP,L");
}

TEST(Clibrary, ConsoleFieldsAreClampedToTheRecord)
{
    ce::Clibrary lib(nullptr);
    const std::string longName(200, 'N');
    const std::string longType = "SNAP" + std::string(100, '-') + ",S";
    Bytes bytes = listingBytes({{longName, longType}, {"ok", "FX,S"}});
    receive(lib, 2, bytes);
    ASSERT_EQ(lib.getCount(), 2);
    EXPECT_EQ(std::string(lib.getEntry(0).name), std::string(64, 'N'));
    EXPECT_EQ(std::string(lib.getEntry(0).typeText), longType.substr(0, 24));
    EXPECT_EQ(lib.getEntry(0).kind, 0);
    EXPECT_STREQ(lib.getEntry(1).name, "ok");
    EXPECT_EQ(lib.getEntry(1).flagS, 1);

    // A listing that announces more than it holds, or stops inside an entry, ends where its bytes end.
    bytes = listingBytes({{"one", "MTX"}, {"two", "MAIN,S,L"}});
    bytes.resize(bytes.size() - 3);
    receive(lib, 50, bytes);
    EXPECT_EQ(lib.getCount(), 1);
    EXPECT_EQ(lib.getEntry(0).kind, 8);
    receive(lib, 3, Bytes{250});
    EXPECT_EQ(lib.getCount(), 0);
}

TEST(Clibrary, MirrorReceivesListingsAsDataBlocks)
{
    zarn::test::MirrorFixture fixture;
    auto& lib = *fixture.mirror->library;
    const uint32_t hash = lib.scenes->getPathHash();
    Bytes block = {
        0, 0, 0, 0, (uint8_t) (hash >> 24), (uint8_t) (hash >> 16), (uint8_t) (hash >> 8), (uint8_t) hash, 0, 0, 0, 0,
        0, 5, 0, 1};
    const Bytes items = listingBytes({{"Scene 1", "SNAP,S"}});
    block.insert(block.end(), items.begin(), items.end());
    EXPECT_TRUE(ncl::deliverDataBlock(&fixture.root, block.data(), (uint32_t) block.size()));
    ASSERT_EQ(lib.getCount(), 1);
    EXPECT_EQ(lib.getEntry(0).flagS, 1);
}
} // namespace
