// The console's numbering: the strip kinds tile the 76 strips and the destinations map onto their strips.
#include "console/ConsoleLayout.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
// Checks the numbering tables against each other: strip kinds against the strip count,
// destinations against strips, and send slots against destinations. The expected numbers are
// written out, so a shifted range fails here.
TEST(ConsoleLayoutTest, StripKindsTileTheStripsWithoutGapOrOverlap)
{
    using namespace console::strips;
    std::vector<int> owners(count, 0);
    int next = 0;
    for (const console::Range& range : byKind)
    {
        // Each kind has to start where the previous one ended. The owner count below also catches
        // a range that runs past the last strip, since at() throws there.
        EXPECT_EQ(range.first, next);
        next = range.end();
        for (int s = range.first; s < range.end(); ++s)
            ++owners.at(s);
    }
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

TEST(ConsoleLayoutTest, ASendSlotReachesABusOrAMatrixAndNeverAMain)
{
    struct Case
    {
        int destination;
        int slot;
    };
    // Slots leave out the mains: buses 0 to 15 keep their number, 16 to 19 give -1, and matrix 20
    // becomes slot 20 - 4 = 16. Numbers outside 0 to 27 give -1 too.
    const Case cases[] = {{0, 0}, {15, 15}, {16, -1}, {19, -1}, {20, 16}, {27, 23}, {28, -1}, {-1, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(console::sends::slotOf(c.destination), c.slot) << "destination " << c.destination;
}
} // namespace
