// The fader layer's rules without a display: which strip an entry shows, the section's width, stepping the
// selection through a layer, the overlay's slots and which drops move, and the order a move leaves.
#include "shell/FaderLayerMath.h"

#include "ce/Cfader.h"

#include <gtest/gtest.h>

using namespace app;

namespace
{
constexpr int off = ce::faderOff;
constexpr int ch = ce::faderChannel;
constexpr int bus = ce::faderBus;
constexpr int dca = ce::faderDca;

/** Positions 0..7: CH 3, DCA 1, BUS 2, OFF, CH 10, MIDI, BUS 16, SENDS; count 7. */
std::vector<LayerEntry> mixedLayer()
{
    return {{ch, 3}, {dca, 1}, {bus, 2}, {off, 0}, {ch, 10}, {ce::faderMidi, 7}, {bus, 16}, {ce::faderSends, 1}};
}
} // namespace

TEST(FaderLayerMath, OnlyChannelAndBusEntriesShowAStrip)
{
    struct Case
    {
        int type, index, strip;
    };
    const Case cases[] = {{ch, 1, 0},           {ch, 48, 47},           {ch, 0, -1},   {ch, 77, -1},
                          {bus, 1, 48},         {bus, 16, 63},          {bus, 17, 64}, {bus, 28, 75},
                          {bus, 29, -1},        {dca, 1, -1},           {off, 5, -1},  {ce::faderSend, 3, -1},
                          {ce::faderFx, 1, -1}, {ce::faderSends, 1, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(stripOfLayerEntry(c.type, c.index), c.strip) << c.type << " " << c.index;
    EXPECT_EQ(faderSectionWidth(6), 418);
    EXPECT_EQ(faderSectionWidth(0), 4);
}

TEST(FaderLayerMath, StepsMoveThroughChannelAndBusEntriesOnly)
{
    const auto layer = mixedLayer();
    struct Case
    {
        int selected, step, strip, position;
    };
    const Case cases[] = {
        {2, +1, 49, 2},           // CH 3 -> skips the DCA -> BUS 2
        {49, +1, 9, 4},           // BUS 2 -> skips OFF -> CH 10
        {9, +1, 63, 6},           // CH 10 -> skips MIDI -> BUS 16
        {63, +1, -1, 6},          // from the last position of the count nothing changes
        {49, -1, 2, 0},           // BUS 2 -> skips the DCA -> CH 3
        {2, -1, -1, 0},           // from the first nothing changes
        {30, +1, -1, 7},          // a strip outside the layer: the search starts past the end
        {30, -1, 63, 6},          // ... and going back finds the last entry
        {63, 0, 2, 0},            // the first strip
        {2, lastStripStep, 63, 6} // the last strip, wherever the selection is
    };
    for (const auto& c : cases)
    {
        const auto r = stepStripSelection(layer, 7, c.selected, c.step);
        EXPECT_EQ(r.strip, c.strip) << c.selected << " step " << c.step;
        EXPECT_EQ(r.position, c.position) << c.selected << " step " << c.step;
    }

    // Only DCA and OFF before the end: a forward step ends at the count, a backward step at -1.
    const std::vector<LayerEntry> noStrips = {{dca, 1}, {off, 0}, {dca, 2}};
    EXPECT_EQ(stepStripSelection(noStrips, 3, 5, 0).strip, -1);
    EXPECT_EQ(stepStripSelection(noStrips, 3, 5, 0).position, 3);
    EXPECT_EQ(stepStripSelection(noStrips, 3, 5, lastStripStep).position, -1);

    // A layer of one strip: the first strip is that one; an empty layer selects nothing.
    EXPECT_EQ(stepStripSelection({{bus, 4}}, 1, 0, 0).strip, 51);
    EXPECT_EQ(stepStripSelection({}, 0, 0, 0).strip, -1);
    EXPECT_EQ(stepStripSelection({}, 0, 0, lastStripStep).strip, -1);
}

TEST(FaderLayerMath, OverlaySlotsAndDrops)
{
    struct Case
    {
        int x, slot;
    };
    // Left of the first slot the division truncates toward zero: x down to -66 still names slot 0.
    const Case cases[] = {{-67, -1}, {-66, 0}, {-1, 0}, {0, 0}, {1, 0}, {2, 0}, {70, 0}, {71, 1}, {139, 1}, {140, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(slotAtX(c.x), c.slot) << c.x;

    EXPECT_TRUE(isMovableDrop(2, 5, 6));
    EXPECT_FALSE(isMovableDrop(2, 2, 6));  // same slot
    EXPECT_FALSE(isMovableDrop(2, 6, 6));  // at the count
    EXPECT_FALSE(isMovableDrop(7, 2, 6));  // picked past the count
    EXPECT_FALSE(isMovableDrop(-1, 2, 6)); // nothing picked
    EXPECT_FALSE(isMovableDrop(2, -1, 6)); // dragged off the left
}

TEST(FaderLayerMath, AMoveShiftsTheEntriesBetweenByOne)
{
    auto moved = [](int source, int target)
    {
        std::vector<int> slots = {0, 1, 2, 3, 4, 5, 6};
        const int moving = slots[(size_t) source];
        shiftForMove(source, target, [&](int from, int to) { slots[(size_t) to] = slots[(size_t) from]; });
        slots[(size_t) target] = moving;
        return slots;
    };
    EXPECT_EQ(moved(2, 5), (std::vector<int>{0, 1, 3, 4, 5, 2, 6}));
    EXPECT_EQ(moved(5, 2), (std::vector<int>{0, 1, 5, 2, 3, 4, 6}));
    EXPECT_EQ(moved(0, 6), (std::vector<int>{1, 2, 3, 4, 5, 6, 0}));
    EXPECT_EQ(moved(3, 3), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
}
