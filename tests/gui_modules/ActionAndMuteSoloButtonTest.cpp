// The command key (its one or two lines, inactive look and film-strip frames) and the mute/solo key's three looks
// and its override rule.
#include "ListenerCount.h"
#include "MouseGestures.h"
#include "WidgetSnapshot.h"
#include "gui_modules/ActionButton.h"
#include "gui_modules/MuteSoloButton.h"
#include "gui_modules/Palette.h"
#include "ncl/Cpar.h"

#include <gtest/gtest.h>

namespace
{
using namespace gui_modules;
using zarn::test::click;

// Gives the last constructor argument of ActionButton a name at each call.
constexpr bool outlined = true;
const juce::Colour muteRed(0xfff25056);
const juce::Colour soloYellow(0xffe7d600);

// Asks the label itself, so the caption colour can be checked without hitting the thin strokes of
// a glyph in a snapshot.
juce::Colour lineColour(const juce::Label& line)
{
    return line.findColour(juce::Label::textColourId);
}

/** Two colours equal within one step per channel (alpha blending rounds). */
void expectNear(juce::Colour actual, juce::Colour expected)
{
    // Only the three colour channels are compared; a difference in alpha would pass unnoticed
    // here.
    EXPECT_NEAR(actual.getRed(), expected.getRed(), 1);
    EXPECT_NEAR(actual.getGreen(), expected.getGreen(), 1);
    EXPECT_NEAR(actual.getBlue(), expected.getBlue(), 1);
}

class ActionAndMuteSoloButtonTest : public ::testing::Test
{
protected:
    // The palette gamma is shared by the whole program, so it is set before a test builds its
    // first key. The fills a key draws and the paletteColour values the test expects then come
    // from the same curve.
    ActionAndMuteSoloButtonTest()
    {
        setPaletteGamma(1.0f);
        mute.defineInt("mute", "MUTE", 0, 0, 1);
        // Three steps rather than two: the tests below take 0 as not muted, 1 as muted directly
        // and 2 as muted by a group.
        muteState.defineInt("$mute", nullptr, 0, 0, 2);
        muteOverride.defineInt("$muteovr", nullptr, 0, 0, 1);
    }

    // Declared ahead of the parameters that take its address, so it is constructed before them and
    // destroyed after them.
    ncl::Cnode strip{nullptr, "ch", nullptr, 0};
    ncl::Cpar mute{&strip};
    ncl::Cpar muteState{&strip};
    ncl::Cpar muteOverride{&strip};
};
} // namespace

TEST_F(ActionAndMuteSoloButtonTest, ABarSplitsTheCaptionIntoTwoLines)
{
    ActionButton key(160, 48, juce::Image(), "LOAD|FOCUS", outlined);
    EXPECT_EQ(key.line1->getText(), "LOAD");
    EXPECT_EQ(key.line2->getText(), "FOCUS");
    EXPECT_TRUE(key.line2->isVisible());
    // In a key 48 high the lines start at 7 and 25, that is 18 pixels apart around the middle at
    // 24.
    EXPECT_EQ(key.line1->getY(), 48 / 2 - 17);
    EXPECT_EQ(key.line2->getY(), 48 / 2 + 1);

    key.setText("OPEN");
    EXPECT_EQ(key.line1->getText(), "OPEN");
    EXPECT_FALSE(key.line2->isVisible());
    EXPECT_EQ(key.line1->getY(), 48 / 2 - 8);
    EXPECT_EQ(key.line1->getX(), 4);

    // An empty first part keeps line 1.
    key.setText("|LATER");
    // "OPEN" is left over from the setText before, so this check depends on that call having come
    // first.
    EXPECT_EQ(key.line1->getText(), "OPEN");
    EXPECT_EQ(key.line2->getText(), "LATER");

    ActionButton withIcon(160, 48, zarn::test::whiteSquare(24), "CLOSE", outlined);
    // The caption begins at 48 to clear the icon and runs to the right edge, 48 + 112 = 160.
    EXPECT_EQ(withIcon.line1->getBounds(), juce::Rectangle<int>(48, 16, 112, 16));
}

TEST_F(ActionAndMuteSoloButtonTest, AnInactiveKeyIsDimAndAToggledOneTakesTheOnFill)
{
    ActionButton key(96, 40, zarn::test::whiteSquare(16), "CLEAR", outlined);
    key.clickable = false;
    // Called by hand with no parameter, so the key takes up its inactive looks without a bound
    // parameter or a posted message.
    key.listenCallback(ParameterBinding::mainTag, nullptr);
    auto image = zarn::test::snapshot(key);
    EXPECT_TRUE(zarn::test::pixelIs(image, 40, 2, juce::Colour(ActionButton::inactiveBackground)));
    // This point lies on the icon. The square is white, so finding the caption's colour there
    // shows that the icon is tinted along with the text.
    EXPECT_TRUE(zarn::test::pixelIs(image, 10, 20, juce::Colour(ActionButton::inactiveTextColour)));
    EXPECT_EQ(lineColour(*key.line1), juce::Colour(ActionButton::inactiveTextColour));

    key.clickable = true;
    key.setParameter(&mute);
    mute.setIndex(1);
    key.listenCallback(ParameterBinding::mainTag, &mute);
    image = zarn::test::snapshot(key);
    EXPECT_TRUE(zarn::test::pixelIs(image, 40, 2, key.onColour));
    EXPECT_EQ(lineColour(*key.line1), paletteColour(grey0));
}

TEST_F(ActionAndMuteSoloButtonTest, WithoutBackgroundOnlyTheFrameIsDrawn)
{
    ActionButton key(96, 40, juce::Image(), nullptr, outlined);
    // Both captions are hidden so that nothing but the frame and a background could put a pixel
    // into the area checked below.
    key.line1->setVisible(false);
    key.line2->setVisible(false);
    key.backgroundColour = juce::Colour(ActionButton::noBackground);
    const auto image = zarn::test::snapshot(key);
    EXPECT_TRUE(zarn::test::pixelIs(image, 0, 20, key.outlineColour));
    EXPECT_TRUE(zarn::test::pixelIs(image, 95, 39, key.outlineColour));
    // The area is the key less one pixel on each side, so it also holds the frame to a thickness
    // of one pixel.
    EXPECT_FALSE(zarn::test::drawsIn(image, {1, 1, 94, 38}));
}

TEST_F(ActionAndMuteSoloButtonTest, AFilmStripFrameStaysInsideTheKey)
{
    // Four frames as high as the key, stacked; row y carries its number in the red channel.
    juce::Image strip(juce::Image::ARGB, 120, 160, true);
    // The 160 rows fit into the red channel's 0 to 255, so a red value read back from the key
    // names exactly one row of the strip.
    for (int y = 0; y < strip.getHeight(); ++y)
        strip.clear({0, y, 120, 1}, juce::Colour((juce::uint8) y, 0, 0));

    ActionButton key(96, 40, strip, nullptr, outlined);
    key.frameIndex = 2;
    const auto placement = key.framePlacement();
    // The frame starts 4 pixels in and is cut to the 92 that remain of the key's 96, though the
    // strip is 120 wide. Frame 2 begins at row 2 * 40 = 80.
    EXPECT_EQ(placement.target, juce::Rectangle<int>(4, 0, 92, 40));
    EXPECT_EQ(placement.source, juce::Rectangle<int>(0, 80, 92, 40));
    const auto image = zarn::test::snapshot(key);
    // The key's first row shows strip row 80 and its last one 80 + 39 = 119, so the frame is
    // copied row for row and not scaled.
    EXPECT_EQ(image.getPixelAt(4, 0).getRed(), 80);
    EXPECT_EQ(image.getPixelAt(50, 39).getRed(), 119);

    // A frame beyond the strip shows its last frame rather than rows that do not exist.
    key.frameIndex = 9;
    // Unlimited, frame 9 would start at row 360 of a strip 160 high; the last frame starts at 3 *
    // 40 = 120.
    EXPECT_EQ(key.framePlacement().source.getY(), 120);
}

TEST_F(ActionAndMuteSoloButtonTest, AMuteKeyShowsDirectAndGroupMutesApart)
{
    MuteSoloButton key(48, 48, &mute, &muteState, "M");
    key.setColours(muteRed, juce::Colour());
    // The state is shown; the switch is only written.
    EXPECT_EQ(zarn::test::countListeners(muteState), 1);
    EXPECT_EQ(zarn::test::countListeners(mute), 1);

    const auto grey2Colour = paletteColour(grey2);
    struct Case
    {
        int state;
        juce::Colour fill;
        juce::Colour caption;
    };
    // For a group mute the red lies at a quarter of its strength over the grey, so its red channel
    // of 242 adds about 60. Such fractions are why the pixels are compared with expectNear.
    const Case cases[] = {{0, grey2Colour, key.offColour},
                          {1, muteRed, paletteColour(grey0)},
                          {2, grey2Colour.overlaidWith(muteRed.withAlpha(0.25f)), muteRed}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.state);
        muteState.setIndex(c.state);
        key.listenCallback(ParameterBinding::mainTag, &muteState);
        EXPECT_EQ(key.getToggleState(), c.state > 0);
        const auto image = zarn::test::snapshot(key);
        expectNear(image.getPixelAt(6, 6), c.fill);
        // A point on the left edge at half height, so this is the outline: it is fully red for
        // both kinds of mute, and only the fill tells them apart.
        expectNear(image.getPixelAt(1, 24), c.state > 0 ? muteRed : key.offColour);
        // The button keeps one text colour for on and one for off, so the one that belongs to the
        // current toggle state is looked up.
        EXPECT_EQ(key.findColour(c.state > 0 ? juce::TextButton::textColourOnId : juce::TextButton::textColourOffId),
                  c.caption);
    }
}

TEST_F(ActionAndMuteSoloButtonTest, AClickLiftsAGroupMuteOnlyWhileTheConsoleAllowsIt)
{
    // The console's "MUTEGROUP/SIP OVERRIDE", as the strip hands it from the console mirror.
    ncl::Cpar consoleOverride{nullptr};
    // Declared before the key, so it is still alive when the key that was given its address is
    // destroyed.
    consoleOverride.defineInt("muteovr", nullptr, 0, 0, 1);

    MuteSoloButton key(48, 48, &mute, &muteState, "M");
    key.setParameters(&mute, &muteState, &muteOverride, false);
    key.setConsoleMuteOverride(&consoleOverride);
    muteState.setIndex(2);

    consoleOverride.setIndex(1);
    click(key, {24.0f, 24.0f});
    // With a group mute shown and the console's override on, the click goes to the strip's
    // override and not to its mute switch.
    EXPECT_EQ(muteOverride.getIndex(), 1);
    // The console lifts the group mute while the override is on; the next click takes the override back.
    muteState.setIndex(0);
    click(key, {24.0f, 24.0f});
    EXPECT_EQ(muteOverride.getIndex(), 0);
    // Neither click so far has touched the mute switch; both went to the override.
    EXPECT_EQ(mute.getIndex(), 0);

    consoleOverride.setIndex(0);
    click(key, {24.0f, 24.0f});
    EXPECT_EQ(muteOverride.getIndex(), 0);
    // With the console's override off and the strip's own back at 0, the same click reaches the
    // mute switch and turns it from 0 to 1.
    EXPECT_EQ(mute.getIndex(), 1);

    key.clickable = false;
    click(key, {24.0f, 24.0f});
    // Had the click counted, the switch would have gone back to 0.
    EXPECT_EQ(mute.getIndex(), 1);
}

TEST_F(ActionAndMuteSoloButtonTest, TheRedMarkShowsOnlyWhileOn)
{
    MuteSoloButton key(48, 48, nullptr, nullptr, "S");
    // No state parameter is given here, so the key's look follows the switch itself.
    key.setParameters(&mute, nullptr, nullptr, true);
    key.setColours(soloYellow, juce::Colour());
    const juce::Colour mark(MuteSoloButton::markColour);

    EXPECT_FALSE(zarn::test::pixelIs(zarn::test::snapshot(key), 3, 24, mark));
    mute.setIndex(1);
    key.listenCallback(ParameterBinding::mainTag, &mute);
    EXPECT_TRUE(zarn::test::pixelIs(zarn::test::snapshot(key), 3, 24, mark));

    key.setParameters(nullptr, nullptr, nullptr, true);
    EXPECT_EQ(zarn::test::countListeners(mute), 0);
    // Taking the parameters away removes the listener but leaves the toggle state as it last was.
    EXPECT_TRUE(key.getToggleState());
}
