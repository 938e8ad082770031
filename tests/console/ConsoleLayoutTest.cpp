// The console's numbering: the strip kinds tile the 76 strips and the destinations map onto their strips.
#include "console/ConsoleLayout.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
TEST(ConsoleLayoutTest, StripKindsTileTheStripsWithoutGapOrOverlap)
{
    using namespace console::strips;
    std::vector<int> owners(count, 0);
    for (const console::Range& range : {channels, aux, buses, mains, matrices})
        for (int s = range.first; s < range.end(); ++s)
            ++owners.at(s);
    for (int s = 0; s < count; ++s)
        EXPECT_EQ(owners[s], 1) << "strip " << s;
    EXPECT_EQ(inputs.end(), buses.first);
    EXPECT_EQ(destinations.end(), count);
}

TEST(ConsoleLayoutTest, DestinationsAreTheBusSideStripsInOrder)
{
    using namespace console;
    EXPECT_EQ(destinations::toStrip(destinations::buses.first), strips::buses.first);
    EXPECT_EQ(destinations::toStrip(destinations::mains.first), strips::mains.first);
    EXPECT_EQ(destinations::toStrip(destinations::matrices.last()), strips::matrices.last());
    EXPECT_EQ(destinations::mains.first, 16);
    EXPECT_EQ(destinations::matrices.first, 20);
    EXPECT_EQ(destinations::count, strips::destinations.count);
}
} // namespace
