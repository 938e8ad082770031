// The numbering of "mfdr": each strip kind and the DCAs both ways, and the entries that name no strip.
#include "ce/MainFader.h"

#include "console/ConsoleLayout.h"

#include <gtest/gtest.h>

// Checks the conversion between strip or DCA indexes and "mfdr" entries in both directions, and
// the fallbacks for values outside the table. Main and matrix strips come first, the DCAs follow
// from 13, and channels, aux and buses start at 29.
TEST(MainFader, EveryStripAndDcaMapsBothWays)
{
    struct Case
    {
        int strip, entry;
    };
    // channel index + 29, aux -40 + 69, bus -48 + 77, main -64 + 1, matrix -68 + 5
    const Case cases[] = {{0, 29},  {39, 68}, {40, 69}, {47, 76}, {48, 77},
                          {63, 92}, {64, 1},  {67, 4},  {68, 5},  {75, 12}};
    // The rows hold both ends of each strip kind, so a wrong offset or limit shows at a boundary.
    for (const auto& c : cases)
    {
        EXPECT_EQ(ce::mainFaderOfStrip(c.strip), c.entry) << c.strip;
        const auto target = ce::mainFaderTarget(c.entry);
        EXPECT_FALSE(target.dca) << c.entry;
        EXPECT_EQ(target.index, c.strip) << c.entry;
    }
    for (int dca = 0; dca < console::dcaCount; ++dca)
    {
        EXPECT_EQ(ce::mainFaderOfDca(dca), 13 + dca);
        const auto target = ce::mainFaderTarget(13 + dca);
        EXPECT_TRUE(target.dca);
        EXPECT_EQ(target.index, dca);
    }
}

TEST(MainFader, OffAndUnknownEntriesShowMainOne)
{
    // 93 is one past the last bus entry, 48 - 48 + 77 + 15 = 92.
    for (int entry : {ce::mainFaderOff, -1, 93, 1000})
    {
        const auto target = ce::mainFaderTarget(entry);
        EXPECT_FALSE(target.dca) << entry;
        EXPECT_EQ(target.index, 64) << entry;
    }
    EXPECT_EQ(ce::mainFaderOfStrip(-1), ce::mainFaderOff);
    // One past the last matrix strip, 75.
    EXPECT_EQ(ce::mainFaderOfStrip(76), ce::mainFaderOff);
    EXPECT_EQ(ce::mainFaderOfDca(16), ce::mainFaderOff);
}
