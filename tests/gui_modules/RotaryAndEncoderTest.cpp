// The arc knob and the encoder strip: arc and bar geometry, the display modes, labels, the range parameter and the
// custom-control encoder's card locate.
#include "ListenerCount.h"
#include "MouseGestures.h"
#include "WidgetSnapshot.h"
#include "ae/Ccards.h"
#include "gui_modules/Encoder.h"
#include "gui_modules/Palette.h"
#include "gui_modules/Rotary.h"
#include "ncl/Cpar.h"
#include "support/ConnectedScope.h"

#include <gtest/gtest.h>

namespace
{
using namespace gui_modules;
using namespace zarn::test;

// Chosen by the tests and handed to the encoders, so a pixel of this colour can only come from the
// value display.
const juce::Colour valueGreen(0xff01b23e);

// Three parameters of different lengths. gain has 101 steps, so its index reads as a percentage of
// the travel; sixteen has one step per segment cell.
class RotaryAndEncoderTest : public ::testing::Test
{
protected:
    RotaryAndEncoderTest()
    {
        setPaletteGamma(1.0f);
        gain.defineInt("gain", "GAIN", 0, 0, 100);
        sixteen.defineInt("type", "TYPE", 0, 0, 15);
        range.defineInt("range", "RANGE", 0, 0, 10);
    }

    // The selected element is static state of ControlElement. Clearing it keeps one test's
    // selection from reaching the next.
    ~RotaryAndEncoderTest() override { ControlElement::selectElement(nullptr); }

    /** An encoder of mode on gain, in the value colour, without highlight. */
    std::unique_ptr<Encoder> encoder(int width, Encoder::Mode mode)
    {
        // The helper is tied to gain; tests that need another parameter build their encoder
        // directly.
        auto e = std::make_unique<Encoder>(width, 40, mode, &gain);
        e->setValueColour(valueGreen.getARGB());
        return e;
    }

    // Declared before the parameters that hold its address, so it is built first and destroyed
    // last.
    ncl::Cnode node{nullptr, "ch", nullptr, 0};
    ncl::Cpar gain{&node};
    ncl::Cpar sixteen{&node};
    ncl::Cpar range{&node};
};
} // namespace

TEST_F(RotaryAndEncoderTest, TheArcGrowsClockwiseFromThirtyDegreesPastTheBottom)
{
    Rotary knob(200, 100, &gain, nullptr, Rotary::labelledArc, Rotary::withValuePopup, Rotary::labelsBeside);
    // Without a background, any pixel found in the left 100 x 100 square belongs to the arc.
    knob.backgroundColour = juce::Colour(Rotary::noBackground);
    EXPECT_EQ(knob.titleLabel.getText(), "GAIN");
    EXPECT_EQ(knob.arcEnd, 30);
    EXPECT_FALSE(drawsIn(snapshot(knob), {0, 0, 100, 100}));

    // Half-way the arc has run up the left side to the top.
    gain.setIndex(50);
    knob.listenCallback(ParameterBinding::mainTag, &gain);
    // Angles run clockwise from the bottom, so 30 + 150 = 180 is the top. The left edge, at 90, is
    // covered and the right edge, at 270, is not, which the two regions below check.
    EXPECT_EQ(knob.arcEnd, 30 + 150);
    auto image = snapshot(knob);
    EXPECT_TRUE(drawsIn(image, {8, 48, 8, 4}));
    EXPECT_FALSE(drawsIn(image, {84, 48, 8, 4}));
    EXPECT_EQ(knob.valueLabel.getText(), "50");

    gain.setIndex(100);
    knob.listenCallback(ParameterBinding::mainTag, &gain);
    // The full travel is 300 degrees, but the end stops at 329, one short of 30 + 300.
    EXPECT_EQ(knob.arcEnd, 329);
}

TEST_F(RotaryAndEncoderTest, AnUnboundRotaryShowsTheFullRingAndIgnoresPresses)
{
    Rotary ring(200, 100, nullptr, "LAYER 1", Rotary::labelledArc, Rotary::withValuePopup, Rotary::labelsBeside);
    ring.backgroundColour = juce::Colour(Rotary::noBackground);
    EXPECT_EQ(ring.titleLabel.getText(), "LAYER 1");
    const auto image = snapshot(ring);
    EXPECT_TRUE(drawsIn(image, {84, 48, 8, 4}));
    EXPECT_TRUE(drawsIn(image, {48, 8, 4, 4}));
    // The gap of 60 degrees around the bottom.
    EXPECT_FALSE(drawsIn(image, {48, 84, 4, 8}));

    // The press lands in the middle of the ring; with no parameter to edit, the element must not
    // become the selected one.
    click(ring, {50.0f, 50.0f});
    EXPECT_EQ(ControlElement::getSelectedElement(), nullptr);
}

TEST_F(RotaryAndEncoderTest, EncoderLabelsAndTheBarRangeFollowTheWidth)
{
    // The two widths sit on either side of the font limit at 160. The title width uses integer
    // division: 159 / 2 + 2 = 81, 160 / 2 + 2 = 82.
    for (const int width : {159, 160})
    {
        Encoder e(width, 40, Encoder::fromLeft, &gain);
        EXPECT_EQ(e.titleLabel.getFont().getHeight(), width < 160 ? 16.0f : 18.0f);
        EXPECT_EQ(e.titleLabel.getBounds(), juce::Rectangle<int>(0, 0, width / 2 + 2, 20));
    }

    auto e = encoder(170, Encoder::fromLeft);
    EXPECT_EQ(e->titleLabel.getText(), "GAIN");
    EXPECT_EQ(e->barLength, 0);
    auto image = snapshot(*e);
    // The mark at the left end is drawn even when the bar has no length, so the minimum stays
    // visible.
    EXPECT_TRUE(pixelIs(image, 7, 28, valueGreen));
    EXPECT_FALSE(drawsIn(image, {10, 27, 150, 3}));

    gain.setIndex(100);
    e->listenCallback(ParameterBinding::mainTag, &gain);
    // The bar starts at column 6 and is 159 long at full value, so column 164 is its last lit one
    // and nothing shows from column 166 on.
    EXPECT_EQ(e->barLength, 170 - 11);
    image = snapshot(*e);
    EXPECT_TRUE(pixelIs(image, 6 + 170 - 12, 30, valueGreen));
    EXPECT_FALSE(drawsIn(image, {6 + 170 - 10, 27, 4, 3}));
}

TEST_F(RotaryAndEncoderTest, TheSpreadIsRedWhileNarrowingAndOnlyTheTickAtTheCentre)
{
    // 170 wide: h = 80, and the scaled bar reaches 80 at step 50.
    auto e = encoder(170, Encoder::spread);
    // Spelled out here because narrowing ignores the colour set by setValueColour; above the
    // centre that colour is used again.
    const auto red = juce::Colour(0xffe02040);
    struct Case
    {
        int step;
        bool spreadShown;
        juce::Colour colour;
    };
    for (const auto& c : {Case{50, false, {}}, Case{30, true, red}, Case{70, true, valueGreen}})
    {
        SCOPED_TRACE(c.step);
        gain.setIndex(c.step);
        e->listenCallback(ParameterBinding::mainTag, &gain);
        const auto image = snapshot(*e);
        // The full scale is 160, so only step 50 gives exactly half; 30 falls short of the centre
        // and 70 passes it.
        EXPECT_EQ(e->barLength == 80, c.step == 50);
        // The centre tick is drawn at each step, whatever the spread beside it shows.
        EXPECT_TRUE(pixelIs(image, 85, 30, paletteColour(grey8)));
        if (c.spreadShown)
            EXPECT_TRUE(pixelIs(image, 80, 28, c.colour));
        else
            EXPECT_FALSE(drawsIn(image, {60, 27, 20, 3}));
    }
}

TEST_F(RotaryAndEncoderTest, SegmentsLightTheStepsOwnCellOnTheirTwoWidths)
{
    // Built directly because the encoder() helper binds gain, while the cells need a parameter of
    // 16 steps.
    auto e = std::make_unique<Encoder>(170, 40, Encoder::segments, &sixteen);
    e->setValueColour(valueGreen.getARGB());
    sixteen.setIndex(5);
    e->listenCallback(ParameterBinding::mainTag, &sixteen);
    const auto image = snapshot(*e);
    // Cells are 10 pixels apart, so step 5 is sampled at column 10 x 5 + 10 = 60. Cells below the
    // value stay grey too: this is a position, not a filled bar.
    for (int i = 0; i < 16; ++i)
        EXPECT_TRUE(pixelIs(image, 10 * i + 10, 30, i == 5 ? valueGreen : paletteColour(grey4))) << i;

    // A width of 150 has no segment layout, so the strip is left blank there.
    Encoder other(150, 40, Encoder::segments, &sixteen);
    EXPECT_FALSE(drawsIn(snapshot(other), {0, 24, 150, 4}));
}

TEST_F(RotaryAndEncoderTest, ARangeParameterSetsTheDotsRangeAndHidesTheEncoderBelowTwo)
{
    Encoder e(170, 40, Encoder::rangedDot, &gain);
    // The dot's value stays at 2 through all cases; only the range around it changes.
    gain.setIndex(2);
    e.setRangeParameter(&range);
    EXPECT_EQ(countListeners(range), 1);

    struct Case
    {
        int rangeIndex;
        bool visible;
        double maximum;
        int barLength;
    };
    // A range of 5 allows steps 0 to 4, so value 2 sits at 2 / 4 of 160 = 80. Ranges 1 and 0 hide
    // the encoder without touching the maximum: their 4.0 is left from the first case, so the
    // order of the cases matters.
    for (const auto& c : {Case{5, true, 4.0, 80}, Case{1, false, 4.0, 0}, Case{0, false, 4.0, 0}})
    {
        SCOPED_TRACE(c.rangeIndex);
        range.setIndex(c.rangeIndex);
        // secondTag tells the encoder that the notice comes from the range and not from its main
        // parameter.
        e.listenCallback(ParameterBinding::secondTag, &range);
        EXPECT_EQ(e.isVisible(), c.visible);
        EXPECT_EQ(e.getMaximum(), c.maximum);
        EXPECT_EQ(e.barLength, c.barLength);
    }
}

TEST_F(RotaryAndEncoderTest, RebindingKeepsOrChangesTheModeAndHidesWithoutParameter)
{
    Encoder e(170, 40, Encoder::widthDisplay, &gain);
    // A mode past lastMode means "keep the present one". The maximum still follows the new
    // parameter, and the listener on the old one is removed.
    e.setParameter(&sixteen, Encoder::lastMode + 1, true, "MODEL");
    EXPECT_EQ(e.mode, Encoder::widthDisplay);
    EXPECT_EQ(e.titleLabel.getText(), "MODEL");
    EXPECT_FALSE(e.valueLabel.isVisible());
    EXPECT_EQ(e.getMaximum(), 15.0);
    EXPECT_EQ(countListeners(gain), 0);

    e.setParameter(&gain, Encoder::bareFromLeftWithMark, false, nullptr);
    EXPECT_EQ(e.mode, Encoder::bareFromLeftWithMark);
    EXPECT_FALSE(e.titleLabel.isVisible());
    EXPECT_FALSE(e.valueLabel.isVisible());

    // Rebinding to nullptr is allowed: the encoder hides itself and drops its listener.
    e.setParameter(nullptr, Encoder::fromLeft, false, nullptr);
    EXPECT_FALSE(e.isVisible());
    EXPECT_EQ(countListeners(gain), 0);
}

TEST_F(RotaryAndEncoderTest, StrippingACharacterCutsTheTitleToFifteenFirst)
{
    Encoder e(170, 40, Encoder::fromLeft, &gain);
    struct Case
    {
        const char* title;
        char c;
        const char* expected;
    };
    // The cut happens only when the character occurs. 'X' leaves all 18 characters; 'L' first cuts
    // to "INPUT TRIM LEVE", then loses its L to give "INPUT TRIM EVE".
    const Case cases[] = {
        {"INPUT TRIM LEVEL 1", 'X', "INPUT TRIM LEVEL 1"},
        {"INPUT TRIM LEVEL 1", 'L', "INPUT TRIM EVE"},
        {"*FREQ*", '*', "FREQ"},
        {"", 'A', ""},
    };
    for (const auto& c : cases)
    {
        e.titleLabel.setText(c.title, juce::dontSendNotification);
        e.stripTitleChar(c.c);
        EXPECT_EQ(e.titleLabel.getText(), c.expected) << c.title;
    }
}

TEST_F(RotaryAndEncoderTest, ACustomControlEncoderSendsTheCardToItsTimeOnReleaseWhileConnected)
{
    // Declared before the encoder, which is given its address, so it outlives the encoder; it
    // starts disconnected.
    zarn::test::ConnectedScope connection(false);
    ae::Ccards cards(nullptr);
    auto& status = cards.stat(1);
    auto& control = cards.ctl(1);
    status.state.setIndex(ae::Czarnlive_stat::statePause);
    status.sessionpos.setIndex(2);
    status.etime.setValue(65000.0f);

    Encoder e(170, 120, Encoder::fromLeft, &status.etime);
    e.customControl = true;
    e.setCardLocate(&cards, &connection);

    click(e, {80.0f, 60.0f});
    // Offline the release writes nothing, so the marker keeps its initial 0.
    EXPECT_EQ(control.gotomarker.getIndex(), 0);

    connection.set(true);
    click(e, {80.0f, 60.0f});
    // The elapsed time shown by the encoder is copied to the control node's start time, and the
    // marker tells the card to go there. Card 0 must stay untouched.
    EXPECT_FLOAT_EQ(control.stime.getValue(), 65000.0f);
    EXPECT_EQ(control.gotomarker.getIndex(), ae::Czarnlive_ctl::sessionStart);
    EXPECT_EQ(cards.ctl(0).gotomarker.getIndex(), 0);

    // Playing: the card is left where it is.
    control.gotomarker.setIndex(0);
    status.state.setIndex(ae::Czarnlive_stat::statePlay);
    click(e, {80.0f, 60.0f});
    EXPECT_EQ(control.gotomarker.getIndex(), 0);
}
