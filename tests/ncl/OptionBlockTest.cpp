// Tests of the option block: header checks, the empty block and the key lookups.
#include "ncl/OptionBlock.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
// Holds one entry of each shape the lookups must cope with: a list with mixed separators, a bare
// key, a value with empty items, a key with nothing after "=", and a last entry that ends with the
// text instead of "~".
const char* const sample = ":KPL12AB~MAC=00:1a:2B:ff:04:05~LIST=3, -4;5 6~FLAG~CLOGFLAGS=fileio,,midi,~EMPTY=~LAST=end";

// Measures before returning, because a block that was only opened has length 0 and finds no key.
OptionBlock measured(const char* text)
{
    OptionBlock block(text);
    block.measure();
    return block;
}

std::string stringOf(const OptionBlock& block, const char* key, bool* found = nullptr)
{
    // The buffer starts uninitialised, so the return below relies on readString writing a
    // terminated text even when the key is missing.
    char value[64];
    const bool ok = block.readString(key, value, sizeof(value));
    if (found != nullptr)
        *found = ok;
    return value;
}
} // namespace

TEST(OptionBlockTest, ResetWritesExactlyTheEmptyBlock)
{
    char buffer[16];
    std::memset(buffer, '#', sizeof(buffer));
    OptionBlock block(buffer, sizeof(buffer));
    // Ten bytes are compared, nine characters and the zero. The "#" at index 10 then shows that
    // nothing was written past them.
    EXPECT_EQ(std::memcmp(buffer, ":KPLFEED~\0", 10), 0);
    EXPECT_EQ(buffer[10], '#');
    EXPECT_FALSE(block.isReadOnly());
    EXPECT_EQ(block.getLength(), 0);

    // A buffer too small for the empty block is left alone rather than overrun.
    char tiny[4] = {'#', '#', '#', '#'};
    OptionBlock small(tiny, sizeof(tiny));
    EXPECT_EQ(tiny[0], '#');

    char direct[10];
    writeEmptyOptionBlock(direct);
    EXPECT_STREQ(direct, ":KPLFEED~");
}

TEST(OptionBlockTest, OpenedBlockSeesNoKeyUntilMeasured)
{
    OptionBlock block(sample);
    EXPECT_EQ(block.getLength(), 0);
    // The header value comes from the four hex digits and can be read before measuring.
    EXPECT_EQ(block.getHeaderValue(), 0x12AB);
    EXPECT_FALSE(block.has("MAC"));
    EXPECT_EQ(block.find("FLAG"), nullptr);

    EXPECT_EQ(block.measure(), static_cast<int>(std::strlen(sample)));
    EXPECT_TRUE(block.has("MAC"));
}

TEST(OptionBlockTest, HeaderChecks)
{
    struct Case
    {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {":KPLFEED~", true}, {":KPLFEED~a=1", true}, {":KPLFEEDxa=1", false}, {":KPX0000~a", false}, {":KPL00", false},
        {"", false},         {":KPL0000~", true},
    };
    for (const auto& c : cases)
    {
        OptionBlock block(c.text);
        EXPECT_EQ(block.measure() > 0, c.valid) << c.text;
        EXPECT_EQ(checkOptionBlock(c.text, 64), 0);
    }
    // Without the "~" the hex digits are not read.
    EXPECT_EQ(OptionBlock(":KPL1234xa=1").getHeaderValue(), 0);
    EXPECT_EQ(OptionBlock(static_cast<const char*>(nullptr)).measure(), 0);
    EXPECT_EQ(checkOptionBlock(":KPLFEED~", 5), 0);
    // A text without its zero within the given length is not a block; nothing past that length is read.
    const char unterminated[12] = {':', 'K', 'P', 'L', '0', '0', '0', '0', '~', 'a', '=', '1'};
    EXPECT_EQ(checkOptionBlock(unterminated, sizeof(unterminated)), 0);
}

TEST(OptionBlockTest, KeyLookups)
{
    const auto block = measured(sample);
    bool found = false;
    EXPECT_EQ(stringOf(block, "MAC", &found), "00:1a:2B:ff:04:05");
    EXPECT_TRUE(found);
    EXPECT_EQ(stringOf(block, "FLAG", &found), "");
    EXPECT_TRUE(found);
    EXPECT_EQ(stringOf(block, "EMPTY", &found), "");
    EXPECT_TRUE(found);
    EXPECT_EQ(stringOf(block, "LAST", &found), "end");
    EXPECT_TRUE(found);
    // "MA" is only the start of "MAC"; a key has to match whole.
    EXPECT_EQ(stringOf(block, "MA", &found), "");
    EXPECT_FALSE(found);
    EXPECT_EQ(stringOf(block, "NONE", &found), "");
    EXPECT_FALSE(found);

    // A buffer too small for the value still counts as found: three characters and the zero fit
    // here, and a one-byte buffer gets the zero alone.
    char small[4];
    EXPECT_TRUE(block.readString("MAC", small, sizeof(small)));
    EXPECT_STREQ(small, "00:");
    char one[1] = {'#'};
    EXPECT_TRUE(block.readString("MAC", one, 1));
    EXPECT_EQ(one[0], 0);

    EXPECT_FALSE(measured(":KPLFEED~~a=1").has("a")); // an empty first entry hides the rest
}

TEST(OptionBlockTest, NumberLists)
{
    const auto block = measured(sample);
    // The 99s mark slots that no call has written.
    std::vector<int> values(6, 99);
    EXPECT_TRUE(readOptionHexList(&block, "MAC", values.data(), 0, 6));
    EXPECT_EQ(values, (std::vector<int>{0x00, 0x1a, 0x2b, 0xff, 0x04, 0x05}));

    values.assign(6, 99);
    // Start 1 and count 2 skip the 3 and store -4 and 5 at the front of the array, not at their
    // list index; values[2] keeps its 99.
    EXPECT_TRUE(block.readIntList("LIST", values.data(), 1, 2));
    EXPECT_EQ(values[0], -4);
    EXPECT_EQ(values[1], 5);
    EXPECT_EQ(values[2], 99);
    EXPECT_FALSE(block.readIntList("LIST", values.data(), 0, 5));
    EXPECT_FALSE(block.readIntList("NONE", values.data(), 0, 1));
    // The value holds six numbers, so asking for a seventh fails.
    EXPECT_FALSE(readOptionHexList(&block, "MAC", values.data(), 0, 7));
    EXPECT_FALSE(readOptionHexList(nullptr, "MAC", values.data(), 0, 1));
    EXPECT_TRUE(block.readIntList("LIST", nullptr, 3, 0));
}

TEST(OptionBlockTest, Items)
{
    const auto block = measured(sample);
    struct Case
    {
        int index;
        bool ok;
        const char* item;
    };
    // Index -1 returns the whole value with its commas. The other indexes count only non-empty
    // items, so "midi" is 1 although an empty item stands before it.
    const Case cases[] = {{-1, true, "fileio,,midi,"}, {0, true, "fileio"}, {1, true, "midi"}, {2, false, ""}};
    for (const auto& c : cases)
    {
        // A failed read must replace this "#" with an empty text.
        char item[32] = "#";
        EXPECT_EQ(block.readItem("CLOGFLAGS", item, sizeof(item), c.index), c.ok) << c.index;
        EXPECT_STREQ(item, c.item) << c.index;
    }
    char cut[4];
    EXPECT_TRUE(block.readItem("CLOGFLAGS", cut, sizeof(cut), 0));
    EXPECT_STREQ(cut, "fil");
    EXPECT_FALSE(block.readItem("NONE", cut, sizeof(cut), -1));
    EXPECT_STREQ(cut, "");
}
