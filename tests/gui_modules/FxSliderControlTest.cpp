// The effects-page controls on the slider base: film-strip and sliding knobs, the active key, and the 7- and
// 13-segment displays.
#include "MouseGestures.h"
#include "SegmentReadout.h"
#include "WidgetSnapshot.h"
#include "gui_modules/Fx13Segment.h"
#include "gui_modules/Fx7Segment.h"
#include "gui_modules/FxActiveButton.h"
#include "gui_modules/FxRotary.h"
#include "gui_modules/Palette.h"
#include "ncl/Cpar.h"
#include "resources/ImageCatalogue.h"

#include <gtest/gtest.h>

namespace
{
using namespace gui_modules;
using namespace zarn::test;

const char* const digitStrip = "Reverb_7SegmentsLarge_11X16Y28H32_png";
const char* const characterStrip = "Reverb_13Segments_42X7Y8H14_png";

class FxSliderControlTest : public ::testing::Test
{
protected:
    FxSliderControlTest()
    {
        setPaletteGamma(1.0f);
        hundred.defineInt("mix", "MIX", 0, 0, 100);
        other.defineInt("time", "TIME", 0, 0, 100);
    }

    // The selected control is state shared by all controls, not part of the fixture. Clearing it
    // lets the next test start with nothing selected.
    ~FxSliderControlTest() override { ControlElement::selectElement(nullptr); }

    ncl::Cnode fx{nullptr, "fx", nullptr, 0};
    ncl::Cpar hundred{&fx};
    ncl::Cpar other{&fx};
};
} // namespace

TEST_F(FxSliderControlTest, AFilmStripKnobShowsTheFrameOfItsStep)
{
    struct Case
    {
        int frames, step, frame;
    };
    // The steps 0..100 are spread over the frames: with 31 frames, step 50 gives 50 x 30 / 100 =
    // 15 and step 100 gives the last frame, 30. With 101 frames each step has its own.
    for (const auto& c :
         {Case{101, 0, 0}, Case{101, 37, 37}, Case{101, 100, 100}, Case{31, 100, 30}, Case{31, 50, 15}, Case{31, 0, 0}})
    {
        juce::Image strip(juce::Image::ARGB, 40 * c.frames, 40, true);
        FxRotary knob(64, 64, strip, c.frames, nullptr, FxRotary::noLabel, 0);
        // Set before binding, so setParameter alone has to find the right frame.
        hundred.setIndex(c.step);
        knob.setParameter(&hundred);
        EXPECT_EQ(knob.frame, c.frame) << c.frames << " frames at step " << c.step;
        // The top of the drag is one beyond the last step; the parameter clamps it.
        EXPECT_EQ(knob.getMaximum(), 101.0);
    }
}

TEST_F(FxSliderControlTest, ASlidingImageMovesUpAsTheValueRises)
{
    auto cap = whiteSquare(20);
    // A frame count of 0 makes the image slide as a whole instead of being read as a film strip.
    FxRotary fader(40, 200, cap, 0, nullptr, FxRotary::noLabel, 0);
    fader.setParameter(&hundred);
    EXPECT_EQ(fader.slideOffset, 0);
    // Image centre at the bottom of the 160-pixel travel: (200 - 160) / 2 + 160 - 10 = 170.
    EXPECT_TRUE(drawsIn(snapshot(fader), {10, 170, 20, 20}));

    hundred.setIndex(100);
    // Calling the listener directly stands in for the message loop, so the offset can be checked
    // at once.
    fader.listenCallback(ParameterBinding::mainTag, &hundred);
    EXPECT_EQ(fader.slideOffset, 159);
    const auto image = snapshot(fader);
    // The offset is subtracted from the resting place: 170 - 159 = 11. The check after it makes
    // sure that nothing is left painted below, where the image stood before.
    EXPECT_TRUE(drawsIn(image, {10, 11, 20, 20}));
    EXPECT_FALSE(drawsIn(image, {10, 40, 20, 150}));
}

TEST_F(FxSliderControlTest, AHighlightLabelShowsOnlyWhileTheKnobIsHighlighted)
{
    juce::Image strip(juce::Image::ARGB, 40 * 31, 40, true);
    FxRotary top(64, 64, strip, 31, nullptr, FxRotary::topWhileHighlighted, 0);
    FxRotary always(64, 64, strip, 31, nullptr, FxRotary::bottomAlways, 0);
    top.setParameter(&hundred);
    always.setParameter(&hundred);
    EXPECT_FALSE(top.valueLabel.isVisible());
    EXPECT_TRUE(always.valueLabel.isVisible());
    // The label spans the whole width and ends at 46 + 16 = 62, two pixels above the lower edge of
    // the 64-pixel knob.
    EXPECT_EQ(always.valueLabel.getBounds(), juce::Rectangle<int>(0, 46, 64, 16));
    EXPECT_EQ(top.valueLabel.getText(), "0");

    top.mouseEnter(hoverEvent(top));
    EXPECT_TRUE(top.valueLabel.isVisible());
    // The hover label is painted over the knob on a grey ground, and the transparent strip cannot
    // supply that colour itself.
    EXPECT_TRUE(pixelIs(snapshot(top), 40, 10, paletteColour(grey8)));
    top.mouseExit(hoverEvent(top));
    EXPECT_FALSE(top.valueLabel.isVisible());
}

TEST_F(FxSliderControlTest, TheActiveKeyLightsWhileAControlOfItsParameterIsSelected)
{
    // Left half dark red, right half green.
    juce::Image image(juce::Image::ARGB, 80, 40, true);
    image.clear({0, 0, 40, 40}, juce::Colours::darkred);
    image.clear({40, 0, 40, 40}, juce::Colours::green);
    FxActiveButton key(48, 48, image);
    key.setParameter(&hundred);
    juce::Image knobStrip(juce::Image::ARGB, 40 * 31, 40, true);
    FxRotary sameParameter(64, 64, knobStrip, 31, nullptr, FxRotary::noLabel, 0);
    sameParameter.setParameter(&hundred);
    FxRotary otherParameter(64, 64, knobStrip, 31, nullptr, FxRotary::noLabel, 0);
    otherParameter.setParameter(&other);

    EXPECT_FALSE(key.isLit());
    // A click selects the key as a control of its parameter, and that selection lights it. The
    // parameter's value stays at 0, as checked below.
    click(key, {24.0f, 24.0f});
    EXPECT_TRUE(key.isLit());
    // The lit key shows the right half of the image; its centre pixel would be dark red if the
    // unlit half were drawn.
    EXPECT_EQ(snapshot(key).getPixelAt(24, 24), juce::Colours::green);
    EXPECT_EQ(hundred.getIndex(), 0);

    click(otherParameter, {32.0f, 32.0f});
    EXPECT_FALSE(key.isLit());
    // The light follows the parameter and not a particular control: selecting another control
    // bound to the same parameter lights the key as well.
    click(sameParameter, {32.0f, 32.0f});
    EXPECT_TRUE(key.isLit());
}

TEST_F(FxSliderControlTest, SevenSegmentReadingsBlankLeadingZerosAndPlaceThePoint)
{
    struct Case
    {
        float value;
        int format, digits;
        const char* expected;
    };
    // One zero stays before the point, as in 0.05, and blanks fill the cells ahead of it. The
    // minus takes the first cell, even with a blank after it, as in "- 0.5". The kilo format
    // divides by 1000 and shifts the point: 12500 reads 12.5 and 1250 reads 1.25. -7.25 with one
    // decimal rounds to -7.3.
    const Case cases[] = {
        {1.5f, Fx7Segment::twoDecimals, 4, " 1.50"},  {0.05f, Fx7Segment::twoDecimals, 4, " 0.05"},
        {-3.2f, Fx7Segment::twoDecimals, 4, "-3.20"}, {12500.0f, Fx7Segment::kilo, 4, " 12.5"},
        {1250.0f, Fx7Segment::kilo, 4, " 1.25"},      {0.0f, Fx7Segment::integer, 3, "  0"},
        {0.0f, Fx7Segment::integer, 4, "   0"},       {250.0f, Fx7Segment::integer, 4, " 250"},
        {-7.25f, Fx7Segment::oneDecimal, 3, "-7.3"},  {3.0f, Fx7Segment::integer, 1, "3"},
        {1000.0f, Fx7Segment::integer, 4, "1000"},    {-0.5f, Fx7Segment::oneDecimal, 4, "- 0.5"},
    };
    for (const auto& c : cases)
    {
        const auto reading = Fx7Segment::read(c.value, c.format, c.digits, 0);
        EXPECT_EQ(shown(reading, c.digits), c.expected) << c.value << " format " << c.format;
        // The digits are held without a sign, even for negative values; the minus has to be shown
        // separately.
        EXPECT_GE(reading.number, 0);
    }

    // An unknown format keeps the number it had.
    EXPECT_EQ(Fx7Segment::read(9.0f, 7, 4, 1234).number, 1234);
}

TEST_F(FxSliderControlTest, SevenSegmentCellsAreDrawnWhereTheyStand)
{
    // Declared before the display that binds to it, so the parameter outlives its listener.
    ncl::Cpar level(&fx);
    level.defineLin("lvl", "LEVEL", 0, -10.0f, 10.0f, 0.01f, "%.2f");
    level.setValue(1.5f);
    Fx7Segment display(200, 64, resources::getImage(digitStrip), Fx7Segment::twoDecimals, nullptr);
    display.setParameter(&level, Fx7Segment::twoDecimals);
    // The reading is a whole number plus a place for the point: 1.5 with two decimals is 150, and
    // position 2 puts the point before the third cell, giving " 1.50".
    EXPECT_EQ(display.number, 150);
    EXPECT_EQ(display.pointPosition, 2);
    const auto image = snapshot(display);
    // Cell k at x 26 + 24k; the blank first cell draws nothing; the point is a square left of cell 2.
    EXPECT_FALSE(drawsIn(image, {26, 0, 24, 64}));
    EXPECT_TRUE(drawsIn(image, {50, 0, 24, 64}));
    // Cell 2 begins at 26 + 48 = 74, and the sampled pixel lies 4 to its left, at 70, inside the
    // square of the point.
    EXPECT_TRUE(pixelIs(image, 26 + 48 - 4, 32 + 12, display.colour));
}

TEST_F(FxSliderControlTest, ThirteenSegmentTextIsTrimmedAndSharesGlyphsAcrossCase)
{
    Fx13Segment display(126, 24, resources::getImage(characterStrip), Fx13Segment::pageSource,
                        Fx13Segment::trimmedAlignment);
    // Each cell is 14 pixels wide, and 126 / 14 = 9.
    EXPECT_EQ(display.cellCount, 9);
    display.setText("  abc defgh  ");
    // Blanks are cut at both ends only; the one inside the text stays, and the result fills the
    // nine cells exactly.
    EXPECT_STREQ(display.text.getText(), "abc defgh");
    // Each cell must have something painted in it, except cell 3, where the text has its blank.
    for (int k = 0; k < 9; ++k)
        EXPECT_TRUE(drawsIn(snapshot(display), {1 + 14 * k, 0, 14, 24}) || display.text.getText()[k] == ' ') << k;
    EXPECT_EQ(Fx13Segment::glyphFor('a'), Fx13Segment::glyphFor('A'));

    struct Case
    {
        char c;
        int glyph;
    };
    // Digits start at glyph 1, so '9' is 10; a character without a glyph gives -1, which must not
    // be used as a position in the strip.
    for (const auto& c : {Case{'.', 0}, Case{'0', 1}, Case{'9', 10}, Case{' ', 11}, Case{'Z', 37}, Case{'-', 38},
                          Case{'>', 39}, Case{'%', 41}, Case{'#', -1}})
        EXPECT_EQ(Fx13Segment::glyphFor(c.c), c.glyph) << c.c;

    display.setText("ABCDEFGHIJKLMNOPQRS");
    // The text holds 15 characters, more than the nine cells of this display; of the 19 given
    // here, the last four are dropped.
    EXPECT_STREQ(display.text.getText(), "ABCDEFGHIJKLMNO");

    // Bound to a parameter, a unit display shows its unit.
    ncl::Cpar delay(&fx);
    delay.defineLin("dly", "DELAY", ncl::unitMs, 0.0f, 500.0f, 1.0f, "%.0f");
    Fx13Segment unit(126, 24, resources::getImage(characterStrip), Fx13Segment::unitSource,
                     Fx13Segment::trimmedAlignment);
    // Binding alone fills the text with the parameter's unit; no setText call is needed.
    unit.setParameter(&delay);
    EXPECT_STREQ(unit.text.getText(), "ms");
    // Unbinding with null is allowed and leaves the display without a parameter.
    unit.setParameter(nullptr);
    EXPECT_EQ(unit.getParameter(), nullptr);
}
