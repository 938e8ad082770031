// The key-source picker on a real tree: its layout, the tiles a channel's and a bus-side strip's key sources offer,
// the frame on the current choice, and what a tile, SELF and CLOSE write before the picker closes.
#include "popups/KeySourceAssign.h"

#include "models/dynamics/Cdynsidechain.h"
#include "popups/PopupTestSupport.h"

namespace
{
using L = KeySourceAssign::Layout;

class KeySourceAssignTest : public zarn::test::PopupTest
{
protected:
    /** The picker the dynamics view opens for the selected strip's key source. */
    std::unique_ptr<KeySourceAssign> pickerFor(int strip)
    {
        // Selection and key source name the same strip, so these tests cannot tell which of the
        // two the picker reads its tile set from.
        selection().setIndex(strip);
        auto picker = std::make_unique<KeySourceAssign>(KeySourceAssign::width, KeySourceAssign::height, 0);
        picker->setTarget(&keySource(strip));
        // Pending notices are delivered here, so a caller sees the picker after it has reacted to
        // its new target.
        deliver();
        return picker;
    }

    ncl::Cpar& keySource(int strip) { return stripNode(strip).dynKey->getSource(); }

    // The click goes straight to the tile, so its centre is taken in the tile's own coordinates
    // and not in the picker's.
    static void clickTile(KeySourceAssign& picker, int tile)
    {
        auto& t = picker.getTile(tile);
        zarn::test::click(t, zarn::test::localCentre(t));
        deliver();
    }

    /** Whether the tile's current-choice frame is painted. */
    static bool framed(KeySourceAssign& picker, int tile)
    {
        // Only the tile is painted, so amber elsewhere in the picker cannot count as its frame.
        return zarn::test::hasPixel(zarn::test::snapshot(picker.getTile(tile)), juce::Colour(KeySourceAssign::amber));
    }
};
} // namespace

TEST_F(KeySourceAssignTest, StandsAsItsTableSays)
{
    auto picker = pickerFor(0);
    // Comparing with an empty list, rather than asking whether it is empty, makes a failure print
    // the problems found.
    EXPECT_EQ(gui_modules::placementProblems(L::placements, picker->getWidth(), picker->getHeight(),
                                             {{L::title, L::selfKey}, {L::title, L::closeKey}}),
              std::vector<std::string>());
    zarn::test::expectLaidOutFromTable(*picker, L::placements);
    // Tile 39 is column 7 of row 4 in a grid eight wide (4 * 8 + 7), so it stands at (764, 360).
    // The pitch of 108 by 76 leaves 4 pixels between tiles of 104 by 72.
    EXPECT_EQ(picker->getTile(39).getBounds(), juce::Rectangle<int>(8 + 108 * 7, 56 + 76 * 4, 104, 72));
}

TEST_F(KeySourceAssignTest, AChannelsKeySourceFramesItsTileAndATileWritesItsChannelAndCloses)
{
    // Names count from one and tiles from zero, so CH.5 must light tile 4. Strip 11's own tile is
    // offered like the others.
    keySource(11).setFromText("CH.5");
    auto picker = pickerFor(11);
    EXPECT_TRUE(picker->selfKey->isVisible());
    EXPECT_FALSE(picker->selfKey->getToggleState());
    for (int tile = 0; tile < KeySourceAssign::tileCount; ++tile)
    {
        EXPECT_TRUE(picker->getTile(tile).isVisible()) << tile;
        EXPECT_EQ(picker->getTile(tile).plate.getChannelIndex(), tile) << tile;
        EXPECT_EQ(picker->getTile(tile).isChosen(), tile == 4) << tile;
    }
    EXPECT_TRUE(framed(*picker, 4));
    EXPECT_FALSE(framed(*picker, 0));

    zarn::test::ModalHolder box(*picker);
    clickTile(*picker, 0);
    EXPECT_STREQ(ncl::textOf(&keySource(11)), "CH.1");
    EXPECT_TRUE(box.closed());
}

TEST_F(KeySourceAssignTest, ABusSideStripsTilesAreBusesMainsMatricesAndAux)
{
    struct Case
    {
        int tile;
        int strip;
        const char* writes;
    };
    // The first and last tile of each group pin its offset: buses are strip 48 + tile, mains 48 +
    // tile, matrices 44 + tile and aux 8 + tile. Four mains fill only half of their row, which
    // leaves tiles 20 to 23 hidden.
    const Case cases[] = {{0, 48, "BUS.1"},  {15, 63, "BUS.16"}, {16, 64, "MAIN.1"}, {19, 67, "MAIN.4"},
                          {24, 68, "MTX.1"}, {31, 75, "MTX.8"},  {32, 40, "AUX.1"},  {39, 47, "AUX.8"}};
    // One strip from the aux range and one from the bus range must offer the same table.
    for (int selected : {40, 50})
        for (const auto& c : cases)
        {
            SCOPED_TRACE(juce::String(selected) + ", tile " + juce::String(c.tile));
            auto picker = pickerFor(selected);
            for (int hidden = 20; hidden < 24; ++hidden)
                EXPECT_FALSE(picker->getTile(hidden).isVisible()) << hidden;
            auto& tile = picker->getTile(c.tile);
            EXPECT_TRUE(tile.isVisible());
            EXPECT_EQ(tile.plate.getChannelIndex(), c.strip);
            // Declared after the picker, the holder is destroyed first and lets go of its child
            // while the picker still exists.
            zarn::test::ModalHolder box(*picker);
            clickTile(*picker, c.tile);
            EXPECT_STREQ(ncl::textOf(&keySource(selected)), c.writes);
            EXPECT_TRUE(box.closed());
        }
}

TEST_F(KeySourceAssignTest, SelfLightsAtStepZeroAndWritesItCloseWritesNothing)
{
    auto picker = pickerFor(2);
    EXPECT_STREQ(ncl::textOf(&keySource(2)), "SELF");
    EXPECT_TRUE(picker->selfKey->getToggleState());
    for (int tile = 0; tile < KeySourceAssign::tileCount; ++tile)
        EXPECT_FALSE(picker->getTile(tile).isChosen()) << tile;

    // A value other than SELF is needed here: CLOSE must leave it standing, and SELF must visibly
    // replace it.
    keySource(2).setFromText("CH.9");
    {
        // The inner scope ends the first modal state and releases the picker, so that a second
        // holder can take the same picker for SELF.
        zarn::test::ModalHolder box(*picker);
        clickAt(*picker, picker->closeKey->getBounds().getCentreX(), picker->closeKey->getBounds().getCentreY());
        EXPECT_STREQ(ncl::textOf(&keySource(2)), "CH.9");
        EXPECT_TRUE(box.closed());
    }
    zarn::test::ModalHolder box(*picker);
    clickAt(*picker, picker->selfKey->getBounds().getCentreX(), picker->selfKey->getBounds().getCentreY());
    EXPECT_STREQ(ncl::textOf(&keySource(2)), "SELF");
    EXPECT_TRUE(box.closed());
}
