// The fader-layer page's editing on a small store of assignments: drop targets at the column edges, drops, moves,
// swaps, clears and removals; then the console mirror's layer as the store.
#include "shell/FaderLayerEdit.h"

#include "ae/AeTestSupport.h"
#include "ce/CcontrolEngine.h"

#include <gtest/gtest.h>
#include <thread>
#include <vector>

using namespace app::layeredit;

namespace
{
constexpr int ch = typeChannel;
constexpr int dca = typeDca;
constexpr int midi = typeMidi;
constexpr int fx = typeFx;
// The column count of a full row, passed to trackDrop and LayerEditor; the case for area R passes
// 4 instead.
constexpr int fullRow = 12;

/** A layer of n faders, fader g showing CH g + 1; counts the change groups. */
class FakeLayer : public LayerFaders
{
public:
    // Fader g starts with number g + 1, so after an edit each number tells which fader it came
    // from: a 5 on fader 6 has moved up by two.
    explicit FakeLayer(int n)
    {
        for (int g = 0; g < n; ++g)
            faders.push_back({ch, g + 1, 0});
    }

    int count() const override { return (int) faders.size(); }
    Assignment read(int g) const override { return g >= 0 && g < count() ? faders[(size_t) g] : Assignment{}; }
    // The counter goes up before the range check, so an attempt to write past the layer counts
    // too. A test that finds writes at 0 therefore knows that the editor did not even try.
    void write(int g, const Assignment& a, bool) override
    {
        ++writes;
        if (g >= 0 && g < count())
            faders[(size_t) g] = a;
    }
    void layerChanged() override { ++changes; }

    /** The "i" of every fader, 0 for OFF. */
    std::vector<int> numbers() const
    {
        std::vector<int> list;
        for (const auto& a : faders)
            list.push_back(a.type == typeOff ? 0 : a.number);
        return list;
    }

    std::vector<Assignment> faders;
    int writes = 0;
    int changes = 0;
};

// A height inside the band that accepts drops, which runs from 341 to 399.
constexpr int inBandY = 350;
} // namespace

TEST(FaderLayerEditTest, SendDestinationChoicesListBusesMatricesThenMains)
{
    // The list order differs from the destination numbers: choices 16 to 23 become 20 to 27 (four
    // up) and 24 to 27 become 16 to 19 (eight down). Anything outside 0 to 27 gives -1.
    const std::pair<int, int> cases[] = {{0, 0}, {15, 15}, {16, 20}, {23, 27}, {24, 16}, {27, 19}, {-1, -1}, {28, -1}};
    for (const auto& [g, d] : cases)
        EXPECT_EQ(sendDestOfChoice(g), d) << g;
    // The type picks which of the three values counts: MIDI takes the 9, FX the 3, and the other
    // types tested translate the choice 24 into destination 16.
    EXPECT_EQ(destinationFor(midi, 9, 3, 24), 9);
    EXPECT_EQ(destinationFor(fx, 9, 3, 24), 3);
    for (int type : {ch, 2, dca, 5, 7})
        EXPECT_EQ(destinationFor(type, 9, 3, 24), 16) << type;
}

TEST(FaderLayerEditTest, TheTargetUnderADraggedItemFollowsTheColumnsAndTheBand)
{
    struct Case
    {
        int x, y;
        // The first value is the column an insertion goes in front of, the second the column to
        // replace. At most one is set; -1 in both means there is no target.
        DropTarget target;
    };
    const Case cases[] = {
        {0, inBandY, {0, -1}},     // the page's edge: before column 0
        {1, inBandY, {0, -1}},     // a little right of it: still before column 0
        {10, inBandY, {0, -1}},    //
        {29, inBandY, {0, -1}},    //
        {30, inBandY, {-1, 0}},    // 50 pixels into column 0's pitch: replace it
        {-30, inBandY, {0, -1}},   // left of the page
        {340, inBandY, {4, -1}},   // between columns 3 and 4
        {320, inBandY, {-1, 3}},   //
        {987, inBandY, {-1, 11}},  // the last column
        {1100, inBandY, {-1, -1}}, // past it
        {340, 340, {-1, -1}},      // above the band
        {340, 341, {4, -1}},       //
        {340, 399, {4, -1}},       //
        {340, 400, {-1, -1}},      // below it
    };
    for (const auto& c : cases)
        EXPECT_EQ(trackDrop(c.x, c.y, fullRow), c.target) << c.x << ", " << c.y;
    // Area R shows four columns.
    EXPECT_EQ(trackDrop(340, inBandY, 4), (DropTarget{-1, -1}));
    // With four columns, 300 still hits the last one, column 3. At 340 a full row has the gap
    // before column 4, but here no column follows, so nothing can be inserted.
    EXPECT_EQ(trackDrop(300, inBandY, 4), (DropTarget{-1, 3}));
}

TEST(FaderLayerEditTest, DropsInsertOrReplaceAndWriteNothingWithoutATarget)
{
    FakeLayer layer(16);
    LayerEditor editor(layer, fullRow, 0);
    const Assignment ch40{ch, 40, 2};

    // Between columns 3 and 4 of a full layer: inserted at 4, the tail shifted, the last assignment dropped.
    EXPECT_TRUE(editor.dropSource(true, trackDrop(340, inBandY, fullRow), ch40));
    // CH 5 moves from fader 4 to 5 and so on up to CH 15, which lands on fader 15 and pushes CH 16
    // out. The shift also covers faders 12 to 15, which the row does not show.
    EXPECT_EQ(layer.numbers(), (std::vector<int>{1, 2, 3, 4, 40, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(layer.faders[4], ch40);

    // The column's fader follows the scroll row.
    LayerEditor scrolled(layer, fullRow, 2);
    // A scroll row is four faders, so column 1 in row 2 is fader 2 * 4 + 1 = 9.
    EXPECT_TRUE(scrolled.dropSource(true, {-1, 1}, {dca, 3, 0}));
    EXPECT_EQ(layer.faders[9], (Assignment{dca, 3, 0}));

    const auto before = layer.faders;
    layer.writes = 0;
    // A false first argument refuses the drop even though the target is valid.
    EXPECT_FALSE(editor.dropSource(false, {4, -1}, ch40));
    EXPECT_FALSE(editor.dropSource(true, {-1, -1}, ch40));
    EXPECT_FALSE(editor.dropSource(true, trackDrop(340, 400, fullRow), ch40));
    // A replacement past the layer's faders.
    EXPECT_FALSE(LayerEditor(layer, fullRow, 3).dropSource(true, {-1, 5}, ch40));
    // The last refusal aimed at fader 3 * 4 + 5 = 17, while the layer ends at 15.
    EXPECT_EQ(layer.faders, before);
    EXPECT_EQ(layer.writes, 0);
}

TEST(FaderLayerEditTest, ARunOfSourcesFillsTheFollowingFadersAndSkipsThoseThatDoNotFit)
{
    FakeLayer layer(4);
    LayerEditor editor(layer, fullRow, 0);
    const Assignment run[] = {{ch, 5, 0}, {ch, 9, 0}, {ch, 12, 0}};
    // Entry i of the run goes to the target fader plus i, so faders 0 to 2 are replaced and fader
    // 3 keeps CH 4.
    EXPECT_TRUE(editor.dropSources(true, {-1, 0}, run, 3));
    EXPECT_EQ(layer.numbers(), (std::vector<int>{5, 9, 12, 4}));
    // Starting at fader 2, only 5 and 9 fit. The 12 is left out without wrapping round, and the
    // drop still counts as done.
    EXPECT_TRUE(editor.dropSources(true, {-1, 2}, run, 3));
    EXPECT_EQ(layer.numbers(), (std::vector<int>{5, 9, 5, 9}));
    // Inserting at 1 pushes the old 9, 5 and 9 off the end of the four faders; only fader 0 stays.
    EXPECT_TRUE(editor.dropSources(true, {1, -1}, run, 3));
    EXPECT_EQ(layer.numbers(), (std::vector<int>{5, 5, 9, 12}));
}

TEST(FaderLayerEditTest, SlotsMoveSwapClearAndCloseTheirGap)
{
    const int row = 360;
    {
        // Slot 2 onto the gap before column 6 ends at place 5.
        FakeLayer layer(10);
        // Taking the slot out moves faders 3 to 5 down by one, so the gap before column 6 becomes
        // place 5. Unlike a drop from outside, a move loses no assignment.
        EXPECT_TRUE(LayerEditor(layer, fullRow, 0).moveSlot(row, {6, -1}, layer.faders[2], 2));
        EXPECT_EQ(layer.numbers(), (std::vector<int>{1, 2, 4, 5, 6, 3, 7, 8, 9, 10}));
    }
    {
        // Towards the start: slot 7 before column 1.
        FakeLayer layer(10);
        // Here the gap lies before the source, so the target needs no correction: faders 1 to 6
        // move up by one and CH 8 takes place 1.
        EXPECT_TRUE(LayerEditor(layer, fullRow, 0).moveSlot(row, {1, -1}, layer.faders[7], 7));
        EXPECT_EQ(layer.numbers(), (std::vector<int>{1, 8, 2, 3, 4, 5, 6, 7, 9, 10}));
    }
    {
        // Slot 2 on slot 7 swaps them.
        FakeLayer layer(10);
        EXPECT_TRUE(LayerEditor(layer, fullRow, 0).moveSlot(row, {-1, 7}, layer.faders[2], 2));
        EXPECT_EQ(layer.numbers(), (std::vector<int>{1, 2, 8, 4, 5, 6, 7, 3, 9, 10}));
    }
    {
        // Off the row (above 321, below 399): an assigned slot becomes OFF, the empty one is removed and the last
        // fader is left OFF rather than doubled.
        FakeLayer layer(6);
        LayerEditor editor(layer, fullRow, 0);
        EXPECT_TRUE(editor.moveSlot(320, {-1, -1}, layer.faders[1], 1));
        EXPECT_EQ(layer.numbers(), (std::vector<int>{1, 0, 3, 4, 5, 6}));
        // The assignment is read again after the first drag. It is OFF by now, and that turns the
        // same gesture from a clear into a removal.
        EXPECT_TRUE(editor.moveSlot(400, {-1, -1}, layer.faders[1], 1));
        EXPECT_EQ(layer.numbers(), (std::vector<int>{1, 3, 4, 5, 6, 0}));
        // numbers() shows only the number, so this compares the whole assignment, type and
        // destination included.
        EXPECT_EQ(layer.faders[5], Assignment{});
    }
    {
        // On the row without a target: nothing.
        FakeLayer layer(6);
        layer.writes = 0;
        // 321 is the first height that still counts as on the row; one pixel higher, at 320, the
        // slot would have been cleared.
        EXPECT_FALSE(LayerEditor(layer, fullRow, 0).moveSlot(321, {-1, -1}, layer.faders[1], 1));
        EXPECT_EQ(layer.writes, 0);
    }
}

TEST(FaderLayerEditTest, SlotsShowTheSelectedStripOrNothingForNumbersPastTheirTables)
{
    using F = SlotView::Field;
    // No case maps to strip 33 by its own number, so a 33 in the result can only be the fallback
    // to the selection.
    const int selected = 33;
    struct Case
    {
        Assignment a;
        F field;
        int strip;
        Assignment kept;
    };
    // CH n shows strip n - 1 and BUS n strip 47 + n, so BUS 17 gives 64. Number 0 stands for the
    // selected strip, and a number past the table is kept as 0 and so falls back to it. An OFF
    // slot keeps its values untouched.
    const Case cases[] = {
        {{typeChannel, 0, 0}, F::channel, selected, {typeChannel, 0, 0}},
        {{typeChannel, 76, 0}, F::channel, 75, {typeChannel, 76, 0}},
        {{typeChannel, 77, 0}, F::channel, selected, {typeChannel, 0, 0}},
        {{typeBus, 17, 0}, F::channel, 64, {typeBus, 17, 0}},
        {{typeBus, 28, 0}, F::channel, 75, {typeBus, 28, 0}},
        {{typeBus, 30, 0}, F::channel, selected, {typeBus, 0, 0}},
        {{typeSend, 0, 27}, F::send, -1, {typeSend, 0, 27}},
        {{typeSends, 80, 28}, F::send, -1, {typeSends, 0, 0}},
        {{typeSend, 5, 3}, F::send, 4, {typeSend, 5, 3}},
        {{typeOff, 9, 9}, F::none, -1, {typeOff, 9, 9}},
    };
    for (const auto& c : cases)
    {
        const auto v = slotViewOf(c.a, selected);
        EXPECT_EQ(v.field, c.field) << c.a.type << " " << c.a.number;
        EXPECT_EQ(v.strip, c.strip) << c.a.type << " " << c.a.number;
        EXPECT_EQ(v.kept, c.kept) << c.a.type << " " << c.a.number;
    }
    EXPECT_EQ(slotViewOf({typeDca, 0, 0}, selected).dca, 0);
    EXPECT_EQ(slotViewOf({typeDca, 16, 0}, selected).dca, 15);
    EXPECT_EQ(slotViewOf({typeDca, 17, 0}, selected).kept.number, 0);
    // For FX the number is the parameter and the destination the unit. Below, 41 and 16 are both
    // past their tables and both go back to 0.
    const auto mix = slotViewOf({typeFx, 0, 15}, selected);
    EXPECT_EQ(mix.parameter, 0);
    EXPECT_EQ(mix.unit, 15);
    const auto past = slotViewOf({typeFx, 41, 16}, selected);
    EXPECT_EQ(past.kept, (Assignment{typeFx, 0, 0}));
    EXPECT_FALSE(slotViewOf({typeSends, 1, 1}, selected).busSource);
    // MIDI values pass through unchanged, with no step from one-based to zero-based as for strips.
    const auto cc = slotViewOf({typeMidi, 127, 15}, selected);
    EXPECT_EQ(cc.controller, 127);
    EXPECT_EQ(cc.midiChannel, 15);
}

namespace
{
class MirrorLayerFadersTest : public zarn::test::AudioEngineTest
{
protected:
    static constexpr int layerIndex = 9;

    void SetUp() override
    {
        AudioEngineTest::SetUp();
        // Clearing comes before the recount, so that each test starts with a count that matches
        // the emptied layer.
        mirror().clearEditLayer(layerIndex);
        local().localState->updateLayerStripCount(layerIndex);
    }

    CcontrolEngine& mirror() { return *engine->controlEngine; }
    CcontrolEngine& local() { return *engine->localControlEngine; }
    ce::CfaderLayer& layer() { return *mirror().getArea(ce::editArea)->getLayer(layerIndex); }
    int count() { return local().localState->layerCounts[layerIndex]->getIndex(); }
};
} // namespace

TEST_F(MirrorLayerFadersTest, EditsReachTheMirrorsFadersAndTheEditAreasStripCount)
{
    MirrorLayerFaders faders(&layer(), local().localState);
    LayerEditor editor(faders, fullRow, 0);
    EXPECT_TRUE(editor.dropSource(true, {-1, 2}, {midi, 64, 15}));
    const auto& fader = *layer().getFader(2);
    EXPECT_EQ(fader.type->getIndex(), midi);
    EXPECT_EQ(fader.index->getIndex(), 64);
    EXPECT_EQ(fader.destination->getIndex(), 15);
    // The count reaches up to the last assigned fader: one assignment on fader 2 gives 3, not 1.
    EXPECT_EQ(count(), 3);

    // The move to place 0 shifts the two OFF faders up to 1 and 2, so the count must shrink as
    // well.
    editor.moveSlot(330, {0, -1}, faders.read(2), 2);
    EXPECT_EQ(faders.read(0), (Assignment{midi, 64, 15}));
    EXPECT_EQ(faders.read(2), Assignment{});
    EXPECT_EQ(count(), 1);

    // No lock is left behind for another thread.
    bool free = false;
    // The lock has to be tried from another thread, since a re-entrant lock would let its own
    // holder in again. The join comes before the result is read.
    std::thread(
        [&free]
        {
            free = layerEditLock().try_lock();
            if (free)
                layerEditLock().unlock();
        })
        .join();
    EXPECT_TRUE(free);
}

TEST_F(MirrorLayerFadersTest, WithNoAreaShownNothingIsWritten)
{
    MirrorLayerFaders none(nullptr, nullptr);
    EXPECT_EQ(none.count(), 0);
    EXPECT_FALSE(LayerEditor(none, fullRow, 0).dropSource(true, {-1, 0}, {ch, 3, 0}));
    // Calls write directly, because with a count of 0 the editor refuses the drop by itself and
    // would never reach the null layer.
    none.write(0, {ch, 3, 0}, true);
    EXPECT_EQ(layer().getFader(0)->type->getIndex(), 0);
}
