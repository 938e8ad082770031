// The effects-page keys: two-frame switches and lamps, rows of selector keys, and the stepping key.
#include "gui_modules/FxButton.h"

#include "MouseGestures.h"
#include "WidgetSnapshot.h"
#include "gui_modules/Palette.h"
#include "ncl/Cpar.h"

#include <gtest/gtest.h>
#include <memory>

namespace
{
using namespace gui_modules;
using zarn::test::click;

// Names for the bare true and false arguments of the key constructors, which would be easy to swap
// unnoticed at the calls.
constexpr bool inverted = true;
constexpr bool clickable = true;
constexpr bool horizontal = false;
constexpr bool vertical = true;
const juce::Colour frame0Colour(0xffff0000);
const juce::Colour frame1Colour(0xff00ff00);

/** A two-frame strip of side x side frames: frame 0 red, frame 1 green. */
juce::Image twoFrames(int side, bool stacked)
{
    // The strip doubles along one axis only: for side 20 it is 20 x 40 when stacked and 40 x 20
    // otherwise, and frame 1 begins at 20 on that axis.
    juce::Image strip(juce::Image::ARGB, stacked ? side : 2 * side, stacked ? 2 * side : side, true);
    strip.clear({0, 0, side, side}, frame0Colour);
    strip.clear(stacked ? juce::Rectangle<int>(0, side, side, side) : juce::Rectangle<int>(side, 0, side, side),
                frame1Colour);
    return strip;
}

class FxButtonTest : public ::testing::Test
{
protected:
    FxButtonTest()
    {
        setPaletteGamma(1.0f);
        onOff.defineInt("on", "ON", 0, 0, 1);
        mode.defineInt("mode", "MODE", 0, 0, 3);
    }

    // The point (20, 20) is the middle of a 40 x 40 key, well inside a centred 20-pixel frame,
    // which covers 10 to 29.
    static juce::Colour centreColour(juce::Component& c) { return zarn::test::snapshot(c).getPixelAt(20, 20); }

    ncl::Cnode fx{nullptr, "fx", nullptr, 0};
    ncl::Cpar onOff{&fx};
    ncl::Cpar mode{&fx};
};
} // namespace

TEST_F(FxButtonTest, ASwitchShowsTheFrameOfItsStateAndInvertSwapsThem)
{
    for (const bool stacked : {horizontal, vertical})
    {
        SCOPED_TRACE(stacked ? "vertical strip" : "horizontal strip");
        // The click at the end of the first pass leaves the switch at 1, so each pass has to start
        // by turning it off.
        onOff.setIndex(0);
        FxButton key(40, 40, twoFrames(20, stacked), false, clickable, stacked);
        FxButton invertedKey(40, 40, twoFrames(20, stacked), inverted, clickable, stacked);
        key.setParameter(&onOff);
        invertedKey.setParameter(&onOff);
        EXPECT_EQ(centreColour(key), frame0Colour);
        EXPECT_EQ(centreColour(invertedKey), frame1Colour);

        click(key, {20.0f, 20.0f});
        EXPECT_EQ(onOff.getIndex(), 1);
        // Painted without pumping messages: the key must show its new frame as soon as the click
        // returns.
        EXPECT_EQ(centreColour(key), frame1Colour);
    }
}

TEST_F(FxButtonTest, FramesAreCentredWhetherSmallerOrLargerThanTheKey)
{
    FxButton small(40, 40, twoFrames(20, horizontal), false, clickable, horizontal);
    auto image = zarn::test::snapshot(small);
    // (40 - 20) / 2 = 10, so the frame covers pixels 10 to 29 and its neighbours 9 and 30 stay
    // transparent.
    EXPECT_EQ(image.getPixelAt(10, 10), frame0Colour);
    EXPECT_EQ(image.getPixelAt(29, 29), frame0Colour);
    EXPECT_EQ(image.getPixelAt(9, 9).getAlpha(), 0);
    EXPECT_EQ(image.getPixelAt(30, 30).getAlpha(), 0);

    // 60-pixel frames on a 40-pixel key overlap 10 pixels on each side; the green frame must not show.
    FxButton large(40, 40, twoFrames(60, horizontal), false, clickable, horizontal);
    image = zarn::test::snapshot(large);
    // Key pixel 0 shows frame column 10 and pixel 39 shows column 49; the green frame begins at
    // column 60 of the strip.
    EXPECT_EQ(image.getPixelAt(0, 0), frame0Colour);
    EXPECT_EQ(image.getPixelAt(39, 39), frame0Colour);
}

TEST_F(FxButtonTest, ALampNeverWritesAndLetsClicksThrough)
{
    // Declared before the lamp, so the child is destroyed first and its parent is still there at
    // that moment.
    juce::Component panel;
    panel.setSize(100, 100);
    panel.setVisible(true);
    FxButton lamp(24, 24, twoFrames(12, horizontal), false, !clickable, horizontal);
    lamp.setParameter(&onOff);
    panel.addAndMakeVisible(lamp);

    // The lamp lies over this point, yet the panel is found: the lamp refuses the hit, and a real
    // click goes to whatever is behind it.
    EXPECT_EQ(panel.getComponentAt(12, 12), &panel);
    // This click is delivered straight to the lamp, past the hit test, so it checks separately
    // that the lamp writes nothing.
    click(lamp, {12.0f, 12.0f});
    EXPECT_EQ(onOff.getIndex(), 0);
}

TEST_F(FxButtonTest, ARowOfSelectorKeysLightsOneAndTheLitKeyWritesTheReleaseIndex)
{
    std::unique_ptr<FxRadioButton> row[3];
    for (int i = 0; i < 3; ++i)
    {
        row[i] = std::make_unique<FxRadioButton>(40, 40, i, twoFrames(20, horizontal), false, clickable);
        row[i]->setParameter(&mode);
    }
    for (int step : {0, 1, 2})
    {
        mode.setIndex(step);
        for (int i = 0; i < 3; ++i)
        {
            // The notice is delivered by hand, which brings each key up to date without waiting
            // for the message loop.
            row[i]->listenCallback(ParameterBinding::mainTag, &mode);
            EXPECT_EQ(row[i]->shownFrame(), i == step ? 1 : 0) << step << " " << i;
        }
    }

    // The loop left the parameter at 2, so key 1 is dark and its click writes its own index. The
    // second click finds it lit and writes 0.
    click(*row[1], {20.0f, 20.0f});
    EXPECT_EQ(mode.getIndex(), 1);
    click(*row[1], {20.0f, 20.0f});
    EXPECT_EQ(mode.getIndex(), 0);
}

TEST_F(FxButtonTest, APushKeyStepsByItsAmountAndStopsAtTheEnds)
{
    struct Case
    {
        int start, step, expected;
    };
    // 1 - 2 = -1 is held at 0 and 3 + 1 = 4 at 3, while 0 + 2 = 2 lies inside the range and is
    // taken as it is.
    for (const auto& c : {Case{1, -2, 0}, Case{3, 1, 3}, Case{0, 2, 2}})
    {
        mode.setIndex(c.start);
        FxPushButton key(64, 64, juce::Image(), c.step);
        // Assigned directly to the field; a key without it must accept a click and do nothing, as
        // the end of the test shows.
        key.stepPar = &mode;
        click(key, {32.0f, 32.0f});
        EXPECT_EQ(mode.getIndex(), c.expected) << c.start << " by " << c.step;
    }

    FxPushButton unassigned(64, 64, juce::Image(), 1);
    click(unassigned, {32.0f, 32.0f});
    // Still the 2 that the last case of the loop wrote.
    EXPECT_EQ(mode.getIndex(), 2);
}
