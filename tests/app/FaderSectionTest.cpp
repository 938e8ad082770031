// The fader section on a real tree: one column per position up to the last occupied one, the selection frame, the
// selection-to-solo link, stepping the selection through the layer, and the strip-move overlay's drops.
#include "app/FaderSection.h"

#include "ae/Cstat.h"
#include "app/MousePad.h"
#include "ce/Cconfig.h"
#include "ce/Cfader.h"
#include "ce/CfaderArea.h"
#include "strips/ChannelStrip.h"
#include "strips/FaderChannelStrip.h"
#include "strips/StripTestSupport.h"

using zarn::test::pumpMessagesUntil;

/** The section hears of a change on the message loop: a check of what it shows waits for it. */
#define EXPECT_SOON(condition) EXPECT_TRUE(pumpMessagesUntil([&] { return (condition); })) << #condition

namespace
{
constexpr int ch = ce::faderChannel;
constexpr int bus = ce::faderBus;
constexpr int dca = ce::faderDca;

// Each test starts from a section built over emptied edit layers with layer 0 chosen, so its
// counts and positions follow from its own fill() calls alone.
class FaderSectionTest : public zarn::test::StripTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, because the steps below work through the engine and local()
        // it supplies.
        StripTest::SetUp();
        layerPreference().setIndex(0);
        // Emptying a layer and recounting it are two separate steps; without the recount the
        // stored strip count could still describe entries that are gone.
        for (int l = 0; l < Clocal::editLayers; ++l)
        {
            engine->controlEngine->clearEditLayer(l);
            local().localState->updateLayerStripCount(l);
        }
        deliver();
        // Built only after the layers are empty and the messages delivered, then refreshed by
        // hand, so the section begins with a count of 0.
        section = std::make_unique<FaderSection>();
        section->setSize(6336, 952);
        section->refresh();
    }

    void TearDown() override
    {
        // The section is destroyed before the base tear-down, so it does not outlive the state it
        // listens to.
        section.reset();
        StripTest::TearDown();
    }

    // The layer index the section follows; writing it plays the part of the main window's layer
    // key.
    ncl::Cpar& layerPreference() { return *local().localPrefs->surfaces[7]->layer; }
    ce::Cfader& entry(int layer, int position)
    {
        return *engine->controlEngine->getArea(ce::editArea)->getLayer(layer)->getFader(position);
    }

    /** Assigns positions of a layer and recounts it, as the assignment page does. */
    void fill(int layer, std::initializer_list<std::tuple<int, int, int>> entries)
    {
        // Each entry is position, type and one-based index. The destination becomes 1 + position,
        // so {5, ch, 6} gets destination 6. Positions not named keep what they held, so a second
        // fill() on the same layer adds to the first.
        for (const auto& [position, type, index] : entries)
            entry(layer, position).assign(type, index, 1 + position, true);
        // The count reaches to the last occupied position, gaps included: entries at 0, 2 and 5
        // give 6. It has to be brought up to date before it is read on the next line.
        local().localState->updateLayerStripCount(layer);
        const int count = local().localState->layerCounts[layer]->getIndex();
        // Only the layer on show can change the section's count. Waiting after filling another one
        // would compare the section with a layer it does not display.
        if (layer == FaderSection::shownLayer())
        {
            EXPECT_SOON(section->getCount() == count);
        }
        deliver();
    }

    // Counts the fader strips that are visible, so gaps in a layer are left out and the result can
    // be lower than getCount().
    int visibleColumns()
    {
        int n = 0;
        for (int i = 0; i < app::faderPositions; ++i)
            n += section->getFaderStrip(i).isVisible() ? 1 : 0;
        return n;
    }

    std::unique_ptr<FaderSection> section;
};
} // namespace

TEST_F(FaderSectionTest, ALayerShowsOneColumnPerPositionUpToItsLastOccupiedOne)
{
    EXPECT_EQ(section->getCount(), 0);
    EXPECT_EQ(section->getWidth(), 4);
    EXPECT_EQ(visibleColumns(), 0);

    fill(0, {{0, ch, 1}, {2, bus, 3}, {5, ch, 6}});
    EXPECT_EQ(section->getCount(), 6);
    // Each column adds 69 pixels to the 4 an empty section has: 4 + 6 * 69 = 418. The gaps at 1, 3
    // and 4 keep their width although their strips are hidden.
    EXPECT_EQ(section->getWidth(), 418);
    EXPECT_EQ(section->getHeight(), 952);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(section->getFaderStrip(i).isVisible(), i == 0 || i == 2 || i == 5) << i;
    EXPECT_EQ(section->getChannelStrip(5).getPosition(), juce::Point<int>(6 + 69 * 5, 6));
    EXPECT_EQ(section->getFaderStrip(5).getPosition(), juce::Point<int>(6 + 69 * 5, 444));
    // Entries count from 1 but strips from 0, with the buses following 48 earlier strips: bus 3 is
    // 48 + 2 = 50, and channel 6 is 5.
    EXPECT_EQ(section->getFaderStrip(2).getChannel(), 50);
    EXPECT_EQ(section->getChannelStrip(5).getChannel(), 5);

    // Another layer, chosen by the main window's layer key, is shown as it is.
    fill(3, {{0, dca, 1}, {1, ch, 40}});
    // Layer 3 was filled while layer 0 was on show, so the section has to read it afresh when the
    // preference moves: channel 40 appears as strip 39.
    layerPreference().setIndex(3);
    EXPECT_SOON(section->getCount() == 2);
    EXPECT_EQ(section->getFaderStrip(1).getChannel(), 39);
    EXPECT_EQ(section->getFaderStrip(0).getDca(), 0);

    // A layer beyond the editor's eleven shows nothing.
    layerPreference().setIndex(15);
    EXPECT_SOON(section->getCount() == 0);
    EXPECT_EQ(visibleColumns(), 0);
}

TEST_F(FaderSectionTest, TheSelectedStripIsFramedWhereverItStands)
{
    fill(0, {{0, ch, 1}, {1, dca, 1}, {2, bus, 3}});
    // Strip 50 is bus 3, which stands at position 2, so that column has to carry the frame.
    selection().setIndex(50);
    deliver();
    EXPECT_EQ(section->selectedPosition(), 2);
    const auto image = zarn::test::snapshot(*section);
    // The frame's left edge for position 2 is at x = 4 + 138 = 142; high red with low blue tells
    // it from the background. The same spot on column 0, x = 4, must differ.
    const auto frame = image.getPixelAt(4 + 69 * 2, 300);
    EXPECT_GT(frame.getRed(), 200);
    EXPECT_LT(frame.getBlue(), 120);
    EXPECT_NE(image.getPixelAt(4, 300), frame) << "the first column is not framed";

    // A repaint that reaches only a sliver of the frame's edge draws that sliver.
    juce::Image sliver(juce::Image::RGB, section->getWidth(), section->getHeight(), true);
    {
        juce::Graphics g(sliver);
        // The clip covers only x 141 and 142 and y 280 to 319, which still holds the tested pixel
        // (142, 300). A frame drawn only when the whole column is repainted would fail here.
        g.reduceClipRegion(4 + 69 * 2 - 1, 280, 2, 40);
        section->paintEntireComponent(g, true);
    }
    EXPECT_GT(sliver.getPixelAt(4 + 69 * 2, 300).getRed(), 200);
    EXPECT_LT(sliver.getPixelAt(4 + 69 * 2, 300).getBlue(), 120);

    // Strip 30 is not in the layer, so no position is selected and the answer is -1.
    selection().setIndex(30);
    deliver();
    EXPECT_EQ(section->selectedPosition(), -1);
}

TEST_F(FaderSectionTest, ACoveredChannelRowStaysHiddenWhatItsSlotsDoAndShowsAsTheySayOnceUncovered)
{
    fill(0, {{0, ch, 1}, {2, bus, 3}});
    section->setChannelRowCovered(true);
    // Assigned and first built while covered: the strips would show themselves for their new slots.
    fill(0, {{1, ch, 2}, {7, ch, 8}});
    // isShown() keeps what the slot asks for, while isVisible() also takes the cover into account.
    // Both are checked, because the first decides what reappears when the cover goes.
    for (int i : {0, 1, 2, 7})
    {
        EXPECT_FALSE(section->getChannelStrip(i).isVisible()) << i;
        EXPECT_TRUE(section->getChannelStrip(i).isShown()) << i;
        EXPECT_TRUE(section->getFaderStrip(i).isVisible()) << i << ": the fader row stays";
    }

    section->setChannelRowCovered(false);
    // The two fills together occupy 0, 1, 2 and 7, so uncovering must leave 3 to 6 hidden rather
    // than show the whole row.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(section->getChannelStrip(i).isVisible(), i <= 2 || i == 7) << i;
}

TEST_F(FaderSectionTest, SelectingSolosTheStripOnlyWhileSoloIsActiveAndAsThePreferencesSay)
{
    auto& cfg = *local().config;
    cfg.selectSolos->setIndex(1);
    selection().setIndex(9);
    deliver();
    EXPECT_FALSE(stripNode(9).solo->isOn()) << "no solo was active";

    apply("/ch.4.$solo=1");
    // The engine's overall solo state has to be on before the selection moves; otherwise the move
    // would count as made with no solo active, as in the case above.
    ASSERT_TRUE(pumpMessagesUntil([&] { return engine->stat->solo->isOn(); }));
    selection().setIndex(10);
    EXPECT_SOON(stripNode(10).solo->isOn());
    EXPECT_TRUE(stripNode(3).solo->isOn()) << "without EXCL SOLO the other solos stay";

    // With the exclusive switch on, the move to 11 also clears the solos of 3 and 10 left from the
    // steps before.
    cfg.exclusiveSolo->setIndex(1);
    selection().setIndex(11);
    EXPECT_SOON(stripNode(11).solo->isOn());
    EXPECT_FALSE(stripNode(3).solo->isOn());
    EXPECT_FALSE(stripNode(10).solo->isOn());

    // A section being built changes no solo: only a move of the selection does.
    apply("/ch.2.$solo=1");
    ASSERT_TRUE(pumpMessagesUntil([&] { return stripNode(1).solo->isOn(); }));
    {
        // The selection still stands at 11 and EXCL SOLO is on, so a section that acted on it
        // while being built would clear the solo just set on strip 1.
        const FaderSection another;
        deliver();
    }
    EXPECT_TRUE(stripNode(1).solo->isOn());
    EXPECT_TRUE(stripNode(11).solo->isOn());

    cfg.selectSolos->setIndex(0);
    selection().setIndex(12);
    deliver();
    EXPECT_FALSE(stripNode(12).solo->isOn());
    cfg.exclusiveSolo->setIndex(0);
}

TEST_F(FaderSectionTest, SelectStripStepsThroughTheLayerAndNotesThePosition)
{
    // Positions 1 and 5 hold a DCA and a sends entry, which stepping passes over, and 3 is empty.
    // The stops are therefore 0, 2, 4 and 6, with strips 2, 49, 9 and 63.
    fill(0, {{0, ch, 3}, {1, dca, 1}, {2, bus, 2}, {4, ch, 10}, {5, ce::faderSends, 1}, {6, bus, 16}});
    auto& active = *local().localState->activeStrip;
    selection().setIndex(30);
    // The selection starts at 30, outside the layer, so this also shows that the jump to the last
    // strip needs no current position.
    FaderSection::selectStrip(app::lastStripStep);
    EXPECT_EQ(selection().getIndex(), 63);
    EXPECT_EQ(active.getIndex(), 6);
    // One step back from position 6 passes over the sends entry at 5 and lands on 4, channel 10.
    // The position is noted in activeStrip along with the selection.
    FaderSection::selectStrip(-1);
    EXPECT_EQ(selection().getIndex(), 9);
    EXPECT_EQ(active.getIndex(), 4);
    FaderSection::selectStrip(0);
    EXPECT_EQ(selection().getIndex(), 2);
    // Already at the first strip: a further step back neither wraps round nor changes anything.
    FaderSection::selectStrip(-1);
    EXPECT_EQ(selection().getIndex(), 2);
    EXPECT_EQ(active.getIndex(), 0);
    FaderSection::selectStrip(+1);
    EXPECT_EQ(selection().getIndex(), 49);
}

TEST_F(FaderSectionTest, ADropMovesTheEntryAndShiftsThoseBetween)
{
    fill(0, {{0, ch, 1}, {1, ch, 2}, {2, ch, 3}, {3, ch, 4}, {4, ch, 5}, {5, ch, 6}});
    auto indices = [this]
    {
        std::vector<int> v;
        for (int i = 0; i < 6; ++i)
            v.push_back(entry(0, i).index->getIndex());
        return v;
    };
    // The entry is taken out and those between close up: from 1 2 3 4 5 6, index 3 leaves position
    // 2, then 4, 5 and 6 each move down one and 3 lands at 5.
    ASSERT_TRUE(moveEditLayerEntry(0, 2, 5));
    EXPECT_EQ(indices(), (std::vector<int>{1, 2, 4, 5, 6, 3}));
    EXPECT_EQ(entry(0, 5).destination->getIndex(), 3) << "the destination moves with the entry";
    EXPECT_SOON(section->getFaderStrip(5).getChannel() == 2);

    ASSERT_TRUE(moveEditLayerEntry(0, 5, 2));
    EXPECT_EQ(indices(), (std::vector<int>{1, 2, 3, 4, 5, 6}));

    // With six entries the valid positions are 0 to 5 for both ends. A refused move, like one onto
    // itself or on a layer past the last, returns false and leaves the order alone.
    EXPECT_FALSE(moveEditLayerEntry(0, 2, 6)) << "at the count";
    EXPECT_FALSE(moveEditLayerEntry(0, 7, 2)) << "picked past the count";
    EXPECT_FALSE(moveEditLayerEntry(0, 3, 3));
    EXPECT_FALSE(moveEditLayerEntry(11, 0, 1));
    EXPECT_EQ(indices(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(FaderSectionTest, TheOverlayPicksDragsAndDropsByItsSlots)
{
    fill(0, {{0, ch, 1}, {1, ch, 2}, {2, ch, 3}, {3, ch, 4}, {4, ch, 5}, {5, ch, 6}});
    auto pad = std::make_unique<MousePad>(0);
    section->addAndMakeVisible(*pad);
    pad->setBounds(section->getLocalBounds());
    // The flag is switched on by hand here; destroying the pad at the end must switch it off
    // again.
    local().localFlag->setIndex(1);

    const auto origin = pad->getScreenPosition();
    auto at = [&](int x) { return origin + juce::Point<int>(x, 300); };
    // Slots start at 2 + 69 * n, so x = 150 lies 10 pixels into slot 2. The points are screen
    // positions measured from the pad's origin.
    const auto press = at(2 + 69 * 2 + 10);
    pad->mouseDown(zarn::test::mouseAtScreen(*pad, press, press));
    EXPECT_EQ(pad->getSource(), 2);
    pad->mouseDrag(zarn::test::mouseAtScreen(*pad, at(2 + 69 * 5 + 10), press));
    EXPECT_EQ(pad->getTarget(), 5);
    const auto shown = zarn::test::snapshot(*pad);
    EXPECT_GT(shown.getPixelAt(69 * 2 + 30, 300).getBlue(), 150) << "the picked slot is highlighted";
    // Slot 5 starts at 347, so x = 417 is just past its right side. The bar stands there because
    // the entry moves rightwards and will land after the strips it passes.
    EXPECT_GT(shown.getPixelAt(69 * 5 + 72, 300).getRed(), 200) << "the landing bar is right of slot 5";
    pad->mouseUp(zarn::test::mouseAtScreen(*pad, at(2 + 69 * 5 + 10), press));
    // The drop itself moves the entry, and both slots go back to -1, ready for the next press.
    EXPECT_EQ(entry(0, 5).index->getIndex(), 3);
    EXPECT_EQ(pad->getSource(), -1);
    EXPECT_EQ(pad->getTarget(), -1);

    // Released where it was picked: only the highlight goes.
    pad->mouseDown(zarn::test::mouseAtScreen(*pad, press, press));
    pad->mouseUp(zarn::test::mouseAtScreen(*pad, press, press));
    // The earlier drop left 1 2 4 5 6 3, so position 2 holds 4; it still does after a press and
    // release in one place.
    EXPECT_EQ(entry(0, 2).index->getIndex(), 4);

    // Dragged past the first strip: it lands first.
    pad->mouseDown(zarn::test::mouseAtScreen(*pad, press, press));
    pad->mouseDrag(zarn::test::mouseAtScreen(*pad, at(-30), press));
    // x = -30 lies left of the pad and is held to slot 0, so 4 goes to the front and 1 moves to
    // position 1.
    EXPECT_EQ(pad->getTarget(), 0);
    pad->mouseUp(zarn::test::mouseAtScreen(*pad, at(-30), press));
    EXPECT_EQ(entry(0, 0).index->getIndex(), 4);
    EXPECT_EQ(entry(0, 1).index->getIndex(), 1);

    // The pad goes while the section, its parent, is still alive, and its destructor clears the
    // flag.
    pad.reset();
    EXPECT_FALSE(local().localFlag->isOn());
}
