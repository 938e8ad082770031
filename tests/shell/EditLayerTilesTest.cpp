// The fader-layer channel picker's rules on a real tree: tiles and entries, marks, appending to a layer and taking a
// tile out of it with the gap closed and empty slots never left at the start, full layers included.
#include "shell/EditLayerTiles.h"

#include "ae/AeTestSupport.h"
#include "ce/CcontrolEngine.h"

#include <gtest/gtest.h>

using namespace app;

namespace
{
constexpr int off = ce::faderOff;
constexpr int ch = ce::faderChannel;
constexpr int bus = ce::faderBus;
constexpr int dca = ce::faderDca;

class EditLayerTilesTest : public zarn::test::AudioEngineTest
{
protected:
    static constexpr int layer = 9;

    void SetUp() override
    {
        // The base class has to run first, since the engine used below comes from it. The strip
        // count is kept apart from the slots, so it is worked out again after the layer is
        // cleared.
        AudioEngineTest::SetUp();
        mirror().clearEditLayer(layer);
        local().localState->updateLayerStripCount(layer);
    }

    // The slots are read and written in this engine, while the layer's count lives in the local
    // one below.
    CcontrolEngine& mirror() { return *engine->controlEngine; }
    CcontrolEngine& local() { return *engine->localControlEngine; }
    ce::Cfader& slot(int s) { return *mirror().getArea(ce::editArea)->getLayer(layer)->getFader(s); }
    int count() { return local().localState->layerCounts[layer]->getIndex(); }

    /** The layer's first n slots as type and "i" pairs. */
    std::vector<std::pair<int, int>> slots(int n)
    {
        std::vector<std::pair<int, int>> list;
        for (int s = 0; s < n; ++s)
            list.emplace_back(slot(s).type->getIndex(), slot(s).index->getIndex());
        return list;
    }

    // Writes the slots directly, so a test can start from a layer with gaps, which appending would
    // not produce. The count must be updated afterwards or it would still describe the old
    // content.
    void fill(std::initializer_list<std::pair<int, int>> entries)
    {
        int s = 0;
        for (const auto& [type, index] : entries)
            slot(s++).assign(type, index, 0, ncl::force);
        local().localState->updateLayerStripCount(layer);
    }
};

using Slots = std::vector<std::pair<int, int>>;
} // namespace

TEST_F(EditLayerTilesTest, TilesAndEntriesNameEachOther)
{
    struct Case
    {
        int tile, type, index;
    };
    // Tiles 0 to 47 are channels, 48 to 75 buses and 76 to 91 DCAs, while entries count from 1.
    // Tile 75 is thus bus 75 - 48 + 1 = 28. The rows take both ends of each range.
    const Case cases[] = {{0, ch, 1},    {39, ch, 40}, {47, ch, 48}, {48, bus, 1},
                          {75, bus, 28}, {76, dca, 1}, {91, dca, 16}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(entryOfTile(c.tile).type, c.type) << c.tile;
        EXPECT_EQ(entryOfTile(c.tile).index, c.index) << c.tile;
        EXPECT_EQ(tileOfEntry(c.type, c.index), c.tile) << c.tile;
    }
    EXPECT_EQ(entryOfTile(blankTile).type, off);
    // Index 0, an index one past the last, and types that have no tile must all give -1.
    for (const auto& [type, index] : Slots{{ch, 0}, {ch, 49}, {bus, 29}, {dca, 17}, {ce::faderMidi, 3}, {off, 1}})
        EXPECT_EQ(tileOfEntry(type, index), -1) << type << " " << index;

    // Only the first 4 entries count, and the empty slot is one of them. DCA 3 marks 76 + 2 = 78
    // and bus 2 marks 48 + 1 = 49, but channel 5 is the fifth entry and stays unmarked.
    const auto marks = markedTiles({{ch, 1}, {dca, 3}, {off, 0}, {bus, 2}, {ch, 5}}, 4);
    EXPECT_TRUE(marks[0] && marks[78] && marks[49]);
    EXPECT_FALSE(marks[4]) << "beyond the count";
}

TEST_F(EditLayerTilesTest, AppendingWritesTheSlotAfterTheContentAndRemovingClosesTheGap)
{
    ASSERT_TRUE(appendTileToEditLayer(layer, 0));
    ASSERT_TRUE(appendTileToEditLayer(layer, 2));
    ASSERT_TRUE(appendTileToEditLayer(layer, 78));
    EXPECT_EQ(count(), 3);
    EXPECT_EQ(slots(3), (Slots{{ch, 1}, {ch, 3}, {dca, 3}}));
    EXPECT_EQ(slot(2).destination->getIndex(), 0);
    EXPECT_TRUE(editLayerMarks(layer)[78]);

    removeTileFromEditLayer(layer, 0);
    // The entries behind the removed one move up by one, and the slot that falls free at the end
    // is emptied.
    EXPECT_EQ(slots(3), (Slots{{ch, 3}, {dca, 3}, {off, 0}}));
    EXPECT_EQ(count(), 2);
    removeTileFromEditLayer(layer, 5);
    EXPECT_EQ(count(), 2) << "a tile the layer does not hold changes nothing";
}

TEST_F(EditLayerTilesTest, EmptySlotsNeverStayAtTheStartAfterARemoval)
{
    fill({{ch, 1}, {off, 0}, {ch, 7}, {off, 0}, {off, 0}, {bus, 1}});
    // The count reaches to the last used slot and includes the gaps, so three used slots give 6
    // here.
    ASSERT_EQ(count(), 6);
    removeTileFromEditLayer(layer, 0);
    // Taking out channel 1 would leave the empty second slot in front, so that one goes too: 6 - 2
    // = 4. The two gaps further in are kept.
    EXPECT_EQ(slots(4), (Slots{{ch, 7}, {off, 0}, {off, 0}, {bus, 1}}));
    EXPECT_EQ(count(), 4);
}

TEST_F(EditLayerTilesTest, AFullLayerRefusesATileAndARemovalLeavesItsLastSlotEmpty)
{
    // Channels 1 to 48 fill the layer twice. Destination 2 is set so that the check on the last
    // slot can show it was reset to 0.
    for (int s = 0; s < 96; ++s)
        slot(s).assign(ch, s % 48 + 1, 2, ncl::force);
    local().localState->updateLayerStripCount(layer);
    ASSERT_EQ(count(), 96);
    EXPECT_FALSE(appendTileToEditLayer(layer, 80));
    // The refused tile must not have overwritten the last slot.
    EXPECT_EQ(slot(95).index->getIndex(), 48);

    // Channel 1 stands in slots 0 and 48. Only one of them is taken out, as the count of 95 below
    // shows.
    removeTileFromEditLayer(layer, 0);
    EXPECT_EQ(slots(1), (Slots{{ch, 2}}));
    EXPECT_EQ(slots(96)[94], std::make_pair(ch, 48));
    EXPECT_EQ(slots(96)[95], std::make_pair(off, 0));
    EXPECT_EQ(slot(95).destination->getIndex(), 0);
    EXPECT_EQ(count(), 95);

    // A full layer with an empty second slot: the passes that drop it from the start stay within the layer.
    for (int s = 2; s < 96; ++s)
        slot(s).assign(ch, s % 48 + 1, 0, ncl::force);
    slot(0).assign(dca, 1, 0, ncl::force);
    slot(1).assign(off, 0, 0, ncl::force);
    local().localState->updateLayerStripCount(layer);
    ASSERT_EQ(count(), 96);
    // Tile 76 is DCA 1 in slot 0. With the empty slot behind it dropped as well, the rest moves up
    // by two: channel 48 goes from slot 95 to 93, and the count falls to 94.
    removeTileFromEditLayer(layer, 76);
    EXPECT_EQ(slots(1), (Slots{{ch, 3}}));
    EXPECT_EQ(slots(96)[93], std::make_pair(ch, 48));
    EXPECT_EQ(slots(96)[94], std::make_pair(off, 0));
    EXPECT_EQ(count(), 94);
}
