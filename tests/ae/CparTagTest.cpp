// Tests of the tag-list parameter: parsing, group tags and the add, remove and toggle operations.
#include "ae/CparTag.h"

#include "ncl/TextHash.h"
#include "support/RenameStress.h"
#include "support/TestTime.h"

#include <atomic>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <thread>

namespace
{
using ae::CparTag;

struct TagOwner
{
    ncl::Cnode node{nullptr, "strip", nullptr, 0};
    CparTag tags{&node, 0x2080};

    std::string text() const { return tags.getText(false); }
    void set(const char* t) { tags.setFromText(t); }
};

uint32_t hashOf(const char* text)
{
    return CparTag::tagHash(text, (int) std::strlen(text));
}

TEST(CparTagTest, DefinitionAndOwnerCode)
{
    TagOwner o;
    EXPECT_STREQ(o.tags.getName(), "tags");
    EXPECT_STREQ(o.tags.getLabel(), "TAGS");
    EXPECT_EQ(o.tags.getCode(), 0x2080);
    EXPECT_EQ(o.tags.getSteps(), 80);
    EXPECT_EQ(o.tags.getTagCount(), 0);
}

TEST(CparTagTest, OnlyTheFirstStrayCommaIsDropped)
{
    struct Case
    {
        const char* set;
        const char* stored;
        int tags;
    };
    const Case cases[] = {
        {",A,B", "A,B", 2},       {"A,,B", "A,B", 2}, {"A,B,", "A,B", 2},
        {"A,,B,,C", "A,B,,C", 2}, {"", "", 0},        {"Vox", "Vox", 1},
    };
    for (const auto& c : cases)
    {
        TagOwner o;
        o.set(c.set);
        EXPECT_EQ(o.text(), c.stored) << c.set;
        EXPECT_EQ(o.tags.getTagCount(), c.tags) << c.set;
    }
}

TEST(CparTagTest, SlotsKeepBlanksAndFoldCaseInHashes)
{
    TagOwner o;
    o.set("Vox, Drums");
    EXPECT_STREQ(o.tags.getTagText(0), "Vox");
    EXPECT_STREQ(o.tags.getTagText(1), " Drums");
    EXPECT_EQ(o.tags.getTagHash(1), ncl::hashText(" Drums", 6, true, ncl::stringHashSeed));
    EXPECT_TRUE(o.tags.hasTag(hashOf("VOX")));
    // Hashes skip blanks, so the blank kept in the text does not change membership.
    EXPECT_TRUE(o.tags.hasTag(hashOf("Drums")));
    EXPECT_FALSE(o.tags.hasTag(0));
    EXPECT_EQ(o.tags.getTagHash(8), 0u);
    EXPECT_STREQ(o.tags.getTagText(9), "");

    // The empty third slot ends every scan: C is not seen.
    o.set("A,,B,,C");
    EXPECT_FALSE(o.tags.hasTag(hashOf("C")));
}

TEST(CparTagTest, GroupTagToggles)
{
    TagOwner o;
    o.set("#D10,Vox");
    o.tags.toggleGroupTag(hashOf("#D3"), "#D3", true, false);
    EXPECT_EQ(o.text(), "#D3,#D10,Vox");
    o.tags.toggleGroupTag(hashOf("#D3"), "#D3", true, false);
    EXPECT_EQ(o.text(), "#D3,#D10,Vox");
    o.tags.toggleGroupTag(hashOf("#D3"), "#D3", false, true);
    EXPECT_EQ(o.text(), "#D10,Vox");
    o.tags.toggleGroupTag(hashOf("#M1"), "#M1", false, true);
    EXPECT_EQ(o.text(), "#D10,Vox");
}

TEST(CparTagTest, RemoveTagAt)
{
    const std::pair<int, const char*> cases[] = {{0, "B,C"}, {1, "A,C"}, {2, "A,B"}, {3, "A,B,C"}, {-1, "A,B,C"}};
    for (const auto& [index, expected] : cases)
    {
        TagOwner o;
        o.set("A,B,C");
        o.tags.removeTagAt(index);
        EXPECT_EQ(o.text(), expected) << index;
    }
    TagOwner single;
    single.set("A");
    single.tags.removeTagAt(0);
    EXPECT_EQ(single.text(), "");
}

TEST(CparTagTest, ToggleTagText)
{
    TagOwner o;
    o.tags.toggleTagText("Vox");
    o.tags.toggleTagText("Bass");
    EXPECT_EQ(o.text(), "Bass,Vox");
    o.tags.toggleTagText("vox");
    EXPECT_EQ(o.text(), "Bass");
    o.tags.toggleTagText(",");
    EXPECT_EQ(o.text(), "Bass");
}

TEST(CparTagTest, AddTagsDropsBlanksAndDuplicates)
{
    const char* lists[] = {"x , y ,x", "x,x,y", " ,x,,y, "};
    for (const char* list : lists)
    {
        TagOwner o;
        o.tags.addTags(list, -1);
        EXPECT_EQ(o.text(), "x,y") << list;
    }
    TagOwner o;
    o.tags.addTags("a,b,c", 3);
    EXPECT_EQ(o.text(), "a,b");
}

TEST(CparTagTest, NoNinthTag)
{
    TagOwner o;
    o.tags.addTags("1,2,3,4,5,6,7,8,9", -1);
    EXPECT_EQ(o.text(), "1,2,3,4,5,6,7,8");
    o.tags.toggleTagText("9");
    o.tags.toggleGroupTag(hashOf("#D1"), "#D1", true, false);
    EXPECT_EQ(o.text(), "1,2,3,4,5,6,7,8");

    o.set("1,2,3,4,5,6,7,8,9");
    EXPECT_EQ(o.text(), "1,2,3,4,5,6,7,8,9");
    EXPECT_EQ(o.tags.getTagCount(), 8);
    EXPECT_FALSE(o.tags.hasTag(hashOf("9")));
}

// A stereo source's partner copy writes the list on the update thread while the message thread writes it too: each
// writer parses the text on its own thread, and the slots always end as the last text written says.
TEST(CparTagTest, TwoThreadsWritingTheListLeaveSlotsThatMatchItsText)
{
    TagOwner o;
    std::atomic<int> ready{0};
    auto writeMany = [&o, &ready](const char* list)
    {
        // Both start together, so that the writes overlap.
        ++ready;
        while (ready.load() < 2)
            std::this_thread::yield();
        for (int i = 0; i < 20000; ++i)
            o.set(list);
    };
    std::thread other(writeMany, "Vox,Drums,Keys,Strings");
    writeMany("Bass");
    other.join();

    const auto text = o.text();
    ASSERT_TRUE(text == "Bass" || text == "Vox,Drums,Keys,Strings") << text;
    const bool bass = text == "Bass";
    EXPECT_EQ(o.tags.getTagCount(), bass ? 1 : 4);
    EXPECT_EQ(o.tags.hasTag(hashOf("Bass")), bass);
    EXPECT_EQ(o.tags.hasTag(hashOf("Strings")), !bass);
    EXPECT_STREQ(o.tags.getTagText(0), bass ? "Bass" : "Vox");
}

// The tag editor on the message thread and the console link's reader each add a tag to one list at the same moment:
// each edit reads the list and writes it back whole, so neither may write over the other's tag.
TEST(CparTagTest, TwoTagsAddedAtOnceFromTwoThreadsBothLand)
{
    TagOwner o;
    std::atomic<int> round{0};
    std::atomic<int> done{0};
    std::atomic<bool> stop{false};
    auto addEachRound = [&](const char* tag, bool toggle)
    {
        for (int seen = 0;;)
        {
            while (round.load() == seen && !stop.load())
                std::this_thread::yield();
            if (stop.load())
                return;
            seen = round.load();
            if (toggle)
                o.tags.toggleTagText(tag);
            else
                o.tags.addTags(tag, -1);
            ++done;
        }
    };
    std::thread editor(addEachRound, "Kick", true);
    std::thread link(addEachRound, "Snare", false);

    int rounds = 0;
    int lost = 0;
    std::string firstLost;
    const auto end = std::chrono::steady_clock::now() + zarn::test::scaled(std::chrono::milliseconds(300));
    while (std::chrono::steady_clock::now() < end)
    {
        o.set("Vox");
        done.store(0);
        ++round;
        while (done.load() < 2)
            std::this_thread::yield();
        ++rounds;
        const auto text = o.text();
        if (text != "Kick,Snare,Vox" && lost++ == 0)
            firstLost = text;
    }
    stop.store(true);
    editor.join();
    link.join();
    EXPECT_EQ(lost, 0) << "in " << rounds << " rounds; the first list left: \"" << firstLost << "\"";
}

// A tag box shows a strip's tags while the console link's reader rewrites the list.
TEST(CparTagTest, ASlotsTextIsCopiedWholeWhileAnotherThreadRewritesTheList)
{
    TagOwner o;
    const std::string names[2] = {"DRUMS", "VOCALS"};
    const auto shown = zarn::test::countTornReads(
        names, [&o](const std::string& list) { o.set(list.c_str()); }, [&o] { return o.tags.copiedTagText(0); },
        std::chrono::milliseconds(200));
    EXPECT_EQ(shown.torn, 0) << "of " << shown.reads << " reads, the first torn: \"" << shown.firstTorn << "\"";
}
} // namespace
