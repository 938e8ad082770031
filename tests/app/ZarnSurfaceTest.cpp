// The surface replica on a real tree: its table and strips, the layer a stored preference shows, the scroll keys
// with their shades and the assignment page scrolling along, the selection frame, and the layer keys' names.
#include "app/ZarnSurface.h"

#include "ce/CcontrolEngine.h"
#include "strips/FaderChannelStrip.h"
#include "strips/StripTestSupport.h"

namespace
{
// Builds surface replicas without a main window and checks them against two sets of state: the
// engine's control tree, which holds layer names and fader assignments, and the local tree, which
// holds offsets, preferences and the page. A test sets up state, constructs a ZarnSurface that
// reads it, then changes state or clicks a key and looks at the keys, strips and offset. Changes
// made while a surface exists need deliver() before they are checked.
class ZarnSurfaceTest : public zarn::test::StripTest
{
protected:
    ce::CfaderLayer& mirrorLayer(int area, int layer) { return *engine->controlEngine->getArea(area)->getLayer(layer); }
    ncl::Cpar& localOffset(int area, int layer) { return *local().getArea(area)->getLayer(layer)->offset; }
    ncl::Cpar& layerPreference(int kind) { return *local().localPrefs->surfaces[kind]->layer; }

    /** The left area's first layer with CH 1.. at the given positions and nothing else. */
    void assignLeftAt(std::initializer_list<int> positions)
    {
        auto& layer = mirrorLayer(0, 0);
        // Clears the whole layer first, so that assignments from an earlier row of a test's table
        // cannot extend the scroll range of the next.
        for (int p = 0; p < layer.getFaderCount(); ++p)
            layer.getFader(p)->assign(ce::faderOff, 0, 0, true);
        // Positions count from 0 and channels from 1: position 5 gets CH 6.
        for (int p : positions)
            layer.getFader(p)->assign(ce::faderChannel, p + 1, 0, true);
        deliver();
    }

    void showAssignmentPage(bool onLeftArea)
    {
        // When the page is not wanted on the left area, both the area and the page are moved away,
        // so neither can match it.
        local().localState->areaId->setIndex(onLeftArea ? 0 : 7);
        page().setIndex(onLeftArea ? ZarnSurface::assignmentPage : 0);
        deliver();
    }

    static void click(juce::Button& key)
    {
        // The click is posted; deliver() lets it run before the caller checks its result.
        key.triggerClick();
        deliver();
    }
};
} // namespace

TEST_F(ZarnSurfaceTest, EachKindStandsAsItsTableSays)
{
    using L = ZarnSurface::Layout;
    for (int kind : {0, 1, 2})
    {
        ZarnSurface surface(kind);
        SCOPED_TRACE(kind);
        EXPECT_EQ(surface.getWidth(), app::surfaceKinds[kind].width);
        EXPECT_EQ(surface.getHeight(), 512);
        EXPECT_TRUE(gui_modules::placementProblems(L::placements, 966, 512).empty());
        zarn::test::expectLaidOutFromTable(surface, L::placements, {}, zarn::test::TableRows::someNotBuilt);
        // Both sides are booleans, so this asks for the wide left key to be absent on kind 2 and
        // present on kinds 0 and 1.
        EXPECT_EQ(surface.getScrollKey(ZarnSurface::wideLeft) == nullptr, kind == 2);
    }
    ZarnSurface left(0);
    // Strips are 64 wide and stand 69 apart, with 16 more after each four: 307 + 69 + 16 = 392,
    // and 392 + 3 * 69 + 85 = 684.
    const int xs[][2] = {{0, 100}, {1, 169}, {2, 238}, {3, 307}, {4, 392}, {8, 684}};
    for (const auto& [strip, x] : xs)
        EXPECT_EQ(left.getStrip(strip).getBounds(), juce::Rectangle<int>(x, 12, 64, 488)) << strip;
    EXPECT_EQ(left.getScrollKey(ZarnSurface::wideRight)->onText, "12 >");
    EXPECT_EQ(ZarnSurface(1).getScrollKey(ZarnSurface::wideLeft)->onText, "< 8");
}

TEST_F(ZarnSurfaceTest, AStoredLayerTheAreaLacksShowsItsLastAndTheKeysCarryTheLayerNames)
{
    mirrorLayer(0, 6).name->setFromText("SEVENTH");
    mirrorLayer(0, 6).getFader(0)->assign(ce::faderChannel, 5, 0, true);
    // 14 lies past the area's last layer, 6. It is set before the surface is built, so the
    // constructor has to cope with it.
    layerPreference(0).setIndex(14);
    ZarnSurface left(0);
    EXPECT_EQ(left.shownLayer(), 6);
    EXPECT_TRUE(left.getLayerKey(6).getToggleState());
    EXPECT_EQ(left.getLayerKey(6).onText, "SEVENTH");
    // The strip counts channels from 0, so CH 5 reads as 4.
    EXPECT_EQ(left.getStrip(0).getChannel(), 4);

    mirrorLayer(0, 2).name->setFromText("DRUMS");
    deliver();
    EXPECT_EQ(left.getLayerKey(2).onText, "DRUMS");
    click(left.getLayerKey(2));
    // The key writes the layer back to the preference, which replaces the out-of-range 14.
    EXPECT_EQ(layerPreference(0).getIndex(), 2);
    EXPECT_TRUE(left.getLayerKey(2).getToggleState());
    EXPECT_FALSE(left.getLayerKey(6).getToggleState());
}

TEST_F(ZarnSurfaceTest, ScrollKeysMoveTheOffsetByTheirStepOnlyTowardsAssignedFaders)
{
    layerPreference(0).setIndex(0);
    struct Case
    {
        const char* what;
        std::initializer_list<int> assigned;
        bool page;
        int from;
        ZarnSurface::ScrollKey key;
        int to;
    };
    // With the last assigned fader at 11, twelve strips from offset 0 already show it, so 12 >
    // stays at 0 unless the assignment page is on. Going back, 8 - 4 gives 4, but 6 - 4 = 2 ends
    // at 0, so the result falls on a multiple of 4; 8 - 12 is held at 0.
    const Case cases[] = {
        {"12 > past the last assigned", {0, 5, 11}, false, 0, ZarnSurface::wideRight, 0},
        {"12 > for the assignment page", {0, 5, 11}, true, 0, ZarnSurface::wideRight, 12},
        {"4 > at 12: 16, clamped", {0, 16}, false, 12, ZarnSurface::narrowRight, 12},
        {"4 > at 8", {0, 16}, false, 8, ZarnSurface::narrowRight, 12},
        {"< 4 at 6", {0}, false, 6, ZarnSurface::narrowLeft, 0},
        {"< 4 at 8", {0}, false, 8, ZarnSurface::narrowLeft, 4},
        {"< 12 at 8", {0}, false, 8, ZarnSurface::wideLeft, 0},
    };
    for (const auto& c : cases)
    {
        assignLeftAt(c.assigned);
        showAssignmentPage(c.page);
        localOffset(0, 0).setIndex(c.from);
        // Built anew for each row, after the assignments, page and offset are in place, so no row
        // starts from the scroll position of the one before.
        ZarnSurface left(0);
        click(*left.getScrollKey(c.key));
        EXPECT_EQ(left.offset(), c.to) << c.what;
        EXPECT_EQ(left.getStrip(0).getSlot(), c.to) << c.what;
    }
}

TEST_F(ZarnSurfaceTest, ScrollKeysShowWhereTheyLeadAndTheAssignmentPageScrollsAlong)
{
    layerPreference(0).setIndex(0);
    localOffset(0, 0).setIndex(0);
    assignLeftAt({0, 3});
    ZarnSurface left(0);
    const auto grey4 = palette(gui_modules::grey4);
    const auto grey7 = palette(gui_modules::grey7);
    // At offset 0 with faders 0 and 3 assigned, no direction has anything more to show, so all
    // four keys take the darker state's colour, grey4.
    for (auto key : {ZarnSurface::wideLeft, ZarnSurface::wideRight, ZarnSurface::narrowLeft, ZarnSurface::narrowRight})
        EXPECT_EQ(left.getScrollKey(key)->offColour, grey4) << key;

    showAssignmentPage(true);
    local().localState->layerId->setIndex(0);
    // Notifies without changing the value, so the surface's listeners run again now that the page
    // and layer are set.
    layerPreference(0).notifyChange();
    deliver();
    for (auto key : {ZarnSurface::wideLeft, ZarnSurface::narrowRight})
        EXPECT_EQ(left.getScrollKey(key)->offColour, grey7) << key;

    click(*left.getScrollKey(ZarnSurface::narrowRight));
    EXPECT_EQ(left.offset(), 4);
    EXPECT_EQ(local().layerOffset->getIndex(), 4) << "the page shows this area and layer";
    // At offset 4 the assigned faders 0 and 3 lie to the left, which turns this key amber; nothing
    // assigned lies to the right.
    EXPECT_EQ(left.getScrollKey(ZarnSurface::narrowLeft)->offColour, juce::Colour(ZarnSurface::amber));
    EXPECT_EQ(left.getScrollKey(ZarnSurface::narrowRight)->offColour, grey7);

    // The page now points at layer 3 while the surface shows layer 0, so the click moves the
    // surface's own offset from 4 to 0 and leaves the page's at 4.
    local().localState->layerId->setIndex(3);
    click(*left.getScrollKey(ZarnSurface::narrowLeft));
    EXPECT_EQ(left.offset(), 0);
    EXPECT_EQ(local().layerOffset->getIndex(), 4) << "another layer on the page";
}

TEST_F(ZarnSurfaceTest, OnlyChannelAndBusFadersFrameTheSelectedStrip)
{
    layerPreference(2).setIndex(0);
    auto& layer = mirrorLayer(2, 0);
    localOffset(2, 0).setIndex(0);
    ZarnSurface right(2);
    struct Case
    {
        int type, index;
        int selected;
        bool framed;
    };
    // Fader indexes count from 1 and the selection from 0: channel 3 matches 2, and bus 2 matches
    // 49, buses following from 48. The DCA, MIDI, send and FX rows keep the matching pair 3 and 2,
    // so the type alone must rule the frame out.
    const Case cases[] = {{ce::faderChannel, 3, 2, true}, {ce::faderBus, 2, 49, true},    {ce::faderDca, 3, 2, false},
                          {ce::faderMidi, 3, 2, false},   {ce::faderSend, 3, 2, false},   {ce::faderFx, 3, 2, false},
                          {ce::faderSends, 3, 2, false},  {ce::faderChannel, 3, 5, false}};
    for (const auto& c : cases)
    {
        layer.getFader(1)->assign(c.type, c.index, 1, true);
        selection().setIndex(c.selected);
        deliver();
        EXPECT_EQ(right.framesStrip(1), c.framed) << c.type << " " << c.index;
        // Two pixels left of the strip is outside its bounds, where the surface itself paints the
        // frame; this checks the drawing as well as framesStrip().
        const auto frame = zarn::test::snapshot(right).getPixelAt(right.getStrip(1).getX() - 2, 200);
        EXPECT_EQ(frame == juce::Colour(ZarnSurface::amber), c.framed) << c.type;
    }
}
