// The segment switch: layouts, presses, caption fonts and lines, the small form, segment colours and captions.
#include "gui_modules/MultiSwitch.h"

#include "ListenerCount.h"
#include "MouseGestures.h"
#include "WidgetSnapshot.h"
#include "gui_modules/Palette.h"
#include "ncl/Cpar.h"

#include <gtest/gtest.h>

namespace
{
using gui_modules::MultiSwitch;
using namespace zarn::test;

// The tests build segment switches of various sizes and layouts and check which segment a press
// selects, where the highlight and captions sit, and how they are drawn. With a parameter bound, a
// press writes its index and the highlight follows its change notices through the message loop.
// Without one, a test sets the selected field itself and calls listenCallback with a null
// parameter to refresh the switch. Captions come from a label table or, failing that, from the
// parameter's item names.
constexpr bool oneLine = false;
// Only a request: the switch stays on one line when its segments are less than 40 pixels tall.
constexpr bool twoLines = true;

class MultiSwitchTest : public ::testing::Test
{
protected:
    MultiSwitchTest()
    {
        gui_modules::setPaletteGamma(1.0f);
        // Five short names followed by five long ones for the same items. The switch shows the
        // long ones, so item 2 reads POST EQ and not POST.
        static const char* const names[] = {"IN",    "PRE",    "POST",    "FX",     "OUT",
                                            "INPUT", "PRE EQ", "POST EQ", "EFFECT", "OUTPUT"};
        five.defineEnum("tap", "TAP", 0, 5, names, true);
        two.defineInt("pos", "POS", 0, 0, 1);
    }

    // Declared before the parameters that point to it, so that it outlives them.
    ncl::Cnode strip{nullptr, "ch", nullptr, 0};
    ncl::Cpar five{&strip};
    ncl::Cpar two{&strip};
};
} // namespace

TEST_F(MultiSwitchTest, APressWritesTheSegmentUnderItCountedAsTheLayoutCountsThem)
{
    struct Case
    {
        int layout, width, height;
        juce::Point<float> at;
        int written;
    };
    const Case cases[] = {
        {MultiSwitch::rowOf5, 240, 32, {100.0f, 10.0f}, 2},           // five side by side, 48 x 32 each
        {MultiSwitch::rowOf5, 240, 32, {0.0f, 10.0f}, 0},             // the first pixel column is segment 0
        {MultiSwitch::stackOf2FromBottom, 80, 64, {40.0f, 10.0f}, 1}, // two stacked from the bottom: the top half is 1
        {MultiSwitch::stackOf2FromBottom, 80, 64, {40.0f, 50.0f}, 0},
        {MultiSwitch::stackOf3, 80, 90, {40.0f, 0.0f}, 0}, // the first pixel row
        {MultiSwitch::stackOf3, 80, 90, {40.0f, 89.0f}, 2},
        {42, 200, 40, {199.0f, 5.0f}, 3}, // an unknown layout: four side by side
    };
    for (const auto& c : cases)
    {
        // No row expects 4, so a press that writes nothing cannot pass by accident.
        five.setIndex(4);
        MultiSwitch segments(c.width, c.height, c.layout, &five, nullptr, oneLine);
        click(segments, c.at);
        EXPECT_EQ(five.getIndex(), c.written) << c.layout << " " << c.at.toString();
    }

    MultiSwitch unbound(240, 32, MultiSwitch::rowOf5, nullptr, nullptr, oneLine);
    click(unbound, {100.0f, 10.0f});
    // The same point selects segment 2 when bound; with no parameter to write to, the press leaves
    // the selection at 0.
    EXPECT_EQ(unbound.selected, 0);
}

TEST_F(MultiSwitchTest, TheHighlightFollowsTheParameterAndAReversedStackCountsFromTheBottom)
{
    // Set before the switch is built, so the highlight checked next is the one the constructor
    // places.
    two.setIndex(0);
    MultiSwitch reversed(80, 64, MultiSwitch::stackOf2FromBottom, &two, nullptr, oneLine);
    // Segment 0 is the lower half of the 64 pixels, so its box and its caption both start at y 32.
    EXPECT_EQ(reversed.getHighlightBox(), juce::Rectangle<int>(0, 32, 80, 32));
    EXPECT_EQ(reversed.getCaption(0)->getY(), 32);
    // The selected caption is black on the highlight and the other is light grey. Segment order
    // and colour choice must agree in a reversed stack.
    EXPECT_EQ(reversed.getCaption(0)->findColour(juce::Label::textColourId), juce::Colour(0xff000000));
    EXPECT_EQ(reversed.getCaption(1)->findColour(juce::Label::textColourId), juce::Colour(0xffcbcbcb));

    five.setIndex(3);
    MultiSwitch row(240, 32, MultiSwitch::rowOf5, &five, nullptr, oneLine);
    EXPECT_EQ(row.getHighlightBox(), juce::Rectangle<int>(144, 0, 48, 32));
    five.setIndex(1);
    // The change notice comes through the message loop, so the highlight may be read only once
    // selected has caught up.
    ASSERT_TRUE(pumpMessagesUntil([&] { return row.selected == 1; }));
    EXPECT_EQ(row.getHighlightBox().getX(), 48);

    // A selection no parameter holds.
    row.selected = 4;
    // The parameter still stands at 1, yet the box moves to 4 * 48 = 192: with a null parameter
    // the callback keeps selected as it was set.
    row.listenCallback(0, nullptr);
    EXPECT_EQ(row.getHighlightBox().getX(), 192);
}

TEST_F(MultiSwitchTest, CaptionFontsLinesAndTheSmallFormFollowTheSize)
{
    MultiSwitch row(240, 32, MultiSwitch::rowOf5, &five, nullptr, oneLine);
    EXPECT_EQ(row.getCaption(2)->getBounds(), juce::Rectangle<int>(96, 0, 48, 32));
    EXPECT_EQ(row.getCaption(2)->getFont().getHeight(), 18.0f);
    EXPECT_EQ(row.getCaption(2)->getText(), "POST EQ");

    MultiSwitch small(96, 24, MultiSwitch::rowOf2, nullptr, nullptr, oneLine);
    EXPECT_EQ(small.getCaption(0)->getFont().getHeight(), 14.0f);
    // Without labels or a parameter the captions still exist, with empty text.
    EXPECT_EQ(small.getCaption(0)->getText(), "");

    // Two lines only where a segment is 40 or more pixels tall.
    EXPECT_FALSE(MultiSwitch(100, 60, MultiSwitch::stackOf2, &two, nullptr, twoLines).isTwoLine());
    // 80 / 2 = 40 pixels for each segment, just enough for two lines.
    MultiSwitch tall(100, 80, MultiSwitch::stackOf2, &two, nullptr, twoLines);
    ASSERT_TRUE(tall.isTwoLine());
    EXPECT_EQ(tall.getCaption(1)->getBounds(), juce::Rectangle<int>(0, 40, 100, 30));
    // The second line starts at 62, inside the caption box that runs from 40 to 70, and ends at
    // 79, one pixel above the bottom of the switch.
    EXPECT_EQ(tall.getSecondLine(1)->getBounds(), juce::Rectangle<int>(0, 62, 100, 17));
    EXPECT_EQ(tall.getSecondLine(1)->getFont().getHeight(), 14.0f);
    tall.setSecondLine(1, "-10 dB");
    // The switch has only segments 0 and 1, so index 5 must be ignored and leave the text of
    // segment 1 alone.
    tall.setSecondLine(5, "none");
    EXPECT_EQ(tall.getSecondLine(1)->getText(), "-10 dB");

    MultiSwitch oneLiner(100, 60, MultiSwitch::stackOf2, &two, nullptr, twoLines);
    // A one-line switch has no second-line labels, as the null below shows, so the setter has to
    // cope with their absence.
    oneLiner.setSecondLine(0, "ignored");
    EXPECT_EQ(oneLiner.getSecondLine(0), nullptr);

    // 30 pixels high: the small form, black with the highlight and no outlines (pixels clear of the captions).
    MultiSwitch flat(120, 30, MultiSwitch::rowOf2, &two, nullptr, oneLine);
    // Segment 0 is selected and covers x 0 to 59, so x 4 shows the highlight, x 116 the unselected
    // ground and x 60 the place where an outline would start.
    const auto image = snapshot(flat);
    EXPECT_EQ(image.getPixelAt(116, 15), juce::Colour(0xff000000));
    EXPECT_EQ(image.getPixelAt(4, 15), juce::Colour(0xff4175c8));
    EXPECT_EQ(image.getPixelAt(60, 15), juce::Colour(0xff000000));
    MultiSwitch normal(120, 40, MultiSwitch::rowOf2, &two, nullptr, oneLine);
    const auto outlined = snapshot(normal);
    EXPECT_EQ(outlined.getPixelAt(116, 20), juce::Colour(0xff2b2b2b));
    // At 40 pixels high the switch takes its normal form, where the border at x 60 differs from
    // the segment ground.
    EXPECT_NE(outlined.getPixelAt(60, 20), juce::Colour(0xff2b2b2b));
}

TEST_F(MultiSwitchTest, SegmentColoursRepeatThePreviousWhereTheOwnerSaysSoAndAStepBeyondHighlightsNothing)
{
    MultiSwitch row(240, 40, MultiSwitch::rowOf5, &five, nullptr, oneLine);
    // With one colour given, the remaining segments take it over.
    row.setSegmentColours(0xff3e63cc);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(row.getSegmentColour(k), juce::Colour(0xff3e63cc)) << k;

    // Repeats chain from left to right: segment 3 takes the colour of segment 2, and segment 4
    // takes what segment 3 ended up with.
    row.setSegmentColours(0xff4175c8, 0xff4a90e2, 0xff00bf3f, MultiSwitch::sameAsPrevious, MultiSwitch::sameAsPrevious);
    const juce::uint32 expected[] = {0xff4175c8, 0xff4a90e2, 0xff00bf3f, 0xff00bf3f, 0xff00bf3f};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(row.getSegmentColour(k), juce::Colour(expected[k])) << k;

    // A step index beyond the switch's segments: no colour is read and no box drawn.
    MultiSwitch pair(120, 40, MultiSwitch::rowOf2, nullptr, nullptr, oneLine);
    // Nothing limits the field itself, so both the colour lookup and the highlight box must check
    // it against the two segments.
    pair.selected = 7;
    pair.listenCallback(0, nullptr);
    const auto image = snapshot(pair);
    // A highlight box would be 60 pixels wide, so a step of 10 cannot miss it on either segment.
    for (int x = 0; x < 120; x += 10)
        EXPECT_NE(image.getPixelAt(x, 20), juce::Colour(0xff4175c8)) << x;
}

TEST_F(MultiSwitchTest, CaptionsComeFromThePageOrTheItemNamesAndRebindingLeavesNoListener)
{
    static const char* const labels[] = {"A", "B"};
    MultiSwitch pair(120, 40, MultiSwitch::rowOf2, nullptr, labels, oneLine);
    EXPECT_EQ(pair.getCaption(1)->getText(), "B");
    // With no parameter there are no item names to fall back on, so a null table keeps the present
    // captions.
    pair.setLabels(nullptr);
    EXPECT_EQ(pair.getCaption(1)->getText(), "B");

    MultiSwitch row(240, 40, MultiSwitch::rowOf5, nullptr, nullptr, oneLine);
    row.setParameterAndLabels(&five, nullptr);
    EXPECT_EQ(row.getCaption(4)->getText(), "OUTPUT");
    static const char* const rowLabels[] = {"A", "B", "C", "D", "E"};
    row.setLabels(rowLabels);
    EXPECT_EQ(row.getCaption(0)->getText(), "A");
    // With a parameter bound, a null table brings its item names back.
    row.setLabels(nullptr);
    EXPECT_EQ(row.getCaption(0)->getText(), "INPUT");
    // Binding adds one listener, and changing the labels afterwards must not add another.
    EXPECT_EQ(countListeners(five), 1);

    // Binding another parameter must first let go of the old one, and binding null lets go without
    // a successor. A listener left behind could be called after the switch is gone, since the
    // parameters belong to the fixture and live longer.
    row.setParameter(&two);
    EXPECT_EQ(countListeners(five), 0);
    row.setParameter(nullptr);
    EXPECT_EQ(countListeners(two), 0);
}
