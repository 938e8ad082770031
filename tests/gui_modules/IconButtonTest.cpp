// The picture keys: the two- and three-state icon switch, and the icon button's layouts, colours and film strips.
#include "gui_modules/IconButton.h"

#include "MouseGestures.h"
#include "WidgetSnapshot.h"
#include "gui_modules/IconSwitch.h"
#include "gui_modules/Palette.h"
#include "ncl/Cpar.h"

#include <gtest/gtest.h>

namespace
{
using namespace gui_modules;
using zarn::test::click;

// The tests press icon switches and icon buttons by calling their mouse handlers directly, then
// check the index written to a bound parameter, the caption's layout and colours, or pixels of a
// snapshot. A widget learns of a parameter change through its listenCallback, which several tests
// call by hand so that they need not run the message loop. Switches and buttons without a
// parameter are covered too, since they take other paths for notices and caption colours.
const juce::Colour lightGrey(0xffcbcbcb);
const juce::Colour midGrey(0xff8e8e8e);
const juce::Colour noFill(IconButton::noBackground);

// Each test gets a fresh fixture, so both parameters are defined anew and no index carries over
// from an earlier test.
class IconButtonTest : public ::testing::Test
{
protected:
    IconButtonTest()
    {
        // Gamma is set through a free function, not on a widget, so it is fixed here before any
        // test compares pixels with paletteColour.
        setPaletteGamma(1.0f);
        threeWay.defineInt("mode", "MODE", 0, 0, 2);
        onOff.defineInt("on", "ON", 0, 0, 1);
    }

    // The node is declared before the parameters that take its address, so it is built first and
    // destroyed last.
    ncl::Cnode node{nullptr, "in", nullptr, 0};
    ncl::Cpar threeWay{&node};
    ncl::Cpar onOff{&node};
};

struct ClickCounter : juce::Button::Listener
{
    void buttonClicked(juce::Button*) override { ++clicks; }
    int clicks = 0;
};
} // namespace

TEST_F(IconButtonTest, AThreeStateSwitchAddsAndRemovesEachHalfsShare)
{
    // One press: the index before it, the x of the press, and the index expected after it.
    struct Case
    {
        int start;
        float x;
        int written;
    };
    // Index 0 lights the first half, 1 the second and 2 both. Pressing the only lit half lights
    // both, so 0 pressed at x 20 becomes 2. Any other press leaves just the pressed half lit, so 2
    // pressed at x 20 becomes 0 and 0 pressed at x 70 becomes 1. The halves meet at x 48.
    const Case cases[] = {{0, 20, 2}, {0, 70, 1}, {2, 20, 0}, {2, 70, 1}, {1, 20, 0}, {1, 70, 2}};
    IconSwitch both(96, 48, juce::Image(), juce::Image(), IconSwitch::threeStateMode);
    both.setParameter(&threeWay);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(juce::String(c.start) + " at x " + juce::String(c.x));
        // The result depends on the starting index, and the previous row left its own result
        // behind, so the start is set for every row.
        threeWay.setIndex(c.start);
        click(both, {c.x, 24.0f});
        EXPECT_EQ(threeWay.getIndex(), c.written);
    }

    IconSwitch twoWay(80, 40, juce::Image(), juce::Image(), IconSwitch::plainMode);
    twoWay.setParameter(&onOff);
    click(twoWay, {60.0f, 20.0f});
    EXPECT_EQ(onOff.getIndex(), 1);
    EXPECT_TRUE(twoWay.getToggleState());
    // A second press on the same half must leave 1 in place: the side pressed decides the value,
    // it does not toggle.
    click(twoWay, {60.0f, 20.0f});
    EXPECT_EQ(onOff.getIndex(), 1);
    click(twoWay, {10.0f, 20.0f});
    EXPECT_EQ(onOff.getIndex(), 0);
}

TEST_F(IconButtonTest, OnlyAnUnboundSwitchInformsItsOwnerAndThatLater)
{
    IconSwitch bound(80, 40, juce::Image(), juce::Image(), IconSwitch::plainMode);
    bound.setParameter(&onOff);
    IconSwitch unbound(80, 40, juce::Image(), juce::Image(), IconSwitch::plainMode);
    unbound.setVisible(true);
    ClickCounter boundOwner, unboundOwner;
    bound.addListener(&boundOwner);
    unbound.addListener(&unboundOwner);

    click(bound, {60.0f, 20.0f});
    click(unbound, {60.0f, 20.0f});
    // Straight after the press the count is still 0, because the notice arrives through the
    // message loop. An owner may therefore not rely on it inside the press.
    EXPECT_EQ(unboundOwner.clicks, 0);
    EXPECT_TRUE(zarn::test::pumpMessagesUntil([&] { return unboundOwner.clicks == 1; }));
    // Checked only after the loop has run, so that a late notice from the bound switch, which was
    // pressed first, would have had its chance to arrive.
    EXPECT_EQ(boundOwner.clicks, 0);
    // The counters are declared after the switches and so are destroyed before them. Removing them
    // here keeps the switches from holding dead listeners.
    bound.removeListener(&boundOwner);
    unbound.removeListener(&unboundOwner);
}

TEST_F(IconButtonTest, ThreeStateLooksLightOneHalfOrBoth)
{
    IconSwitch both(96, 48, juce::Image(), juce::Image(), IconSwitch::threeStateMode);
    both.onColour = juce::Colour(0xff01b23e);
    both.setParameter(&threeWay);
    const auto black = paletteColour(grey0);
    struct Case
    {
        int step;
        bool firstLit, secondLit;
    };
    for (const auto& c : {Case{0, true, false}, Case{1, false, true}, Case{2, true, true}})
    {
        threeWay.setIndex(c.step);
        const auto image = zarn::test::snapshot(both);
        // Each half is 48 pixels wide, so x 24 and x 72 are the middles of the two halves.
        EXPECT_EQ(image.getPixelAt(24, 24), c.firstLit ? both.onColour : black) << c.step;
        EXPECT_EQ(image.getPixelAt(72, 24), c.secondLit ? both.onColour : black) << c.step;
    }
}

TEST_F(IconButtonTest, PicturesFillSquareKeysAndSitInsetInWideOnes)
{
    const auto picture = zarn::test::whiteSquare(32);
    // Of the three colours passed, the first fills the key when it is on and the third draws the
    // picture when it is off.
    IconButton square(40, 40, picture, nullptr, IconButton::plainCaptionBelow, lightGrey, noFill, midGrey);
    EXPECT_EQ(square.pictureArea(), juce::Rectangle<float>(0, 0, 40, 40));

    IconButton wide(120, 40, picture, nullptr, IconButton::plainCaptionBeside, lightGrey, noFill, midGrey);
    // The area is a square of the key's height, inset by 2 on each side: 40 - 4 = 36, covering
    // pixels 2 to 37. The checks below take its two extreme corners and then the empty rest from x
    // 38.
    EXPECT_EQ(wide.pictureArea(), juce::Rectangle<float>(2, 2, 36, 36));
    const auto image = zarn::test::snapshot(wide);
    EXPECT_TRUE(zarn::test::pixelIs(image, 2, 2, midGrey));
    EXPECT_TRUE(zarn::test::pixelIs(image, 37, 37, midGrey));
    EXPECT_FALSE(zarn::test::drawsIn(image, {38, 0, 82, 40}));

    // On: the area is filled and the picture goes black on it.
    wide.setParameter(&onOff);
    onOff.setIndex(1);
    // Delivers the change at once, with the tag and parameter handed over directly.
    wide.listenCallback(ParameterBinding::mainTag, &onOff);
    const auto lit = zarn::test::snapshot(wide);
    EXPECT_TRUE(zarn::test::pixelIs(lit, 20, 20, paletteColour(grey0)));
    // x 100 lies far outside the picture area, which shows that the fill covers the whole key.
    EXPECT_TRUE(zarn::test::pixelIs(lit, 100, 20, lightGrey));
}

TEST_F(IconButtonTest, AFilmStripFrameShowsItsOwnRowsAtTheTopLeft)
{
    // Row y of the strip carries its number in the red channel.
    juce::Image strip(juce::Image::ARGB, 20, 120, true);
    // The strip has 120 rows, so each row number fits the 8-bit channel and a red value names
    // exactly one row.
    for (int y = 0; y < strip.getHeight(); ++y)
        strip.clear({0, y, 20, 1}, juce::Colour((juce::uint8) y, 0, 0));

    IconButton key(40, 40, strip, nullptr, IconButton::plainCaptionBeside, lightGrey, noFill, midGrey);
    // Frame 2 with 30 rows to a frame begins at row 2 * 30 = 60 and ends at row 89. It is drawn
    // unscaled from the corner, so nothing appears below y 29 or right of x 19.
    key.frameIndex = 2;
    key.iconHeight = 30;
    const auto image = zarn::test::snapshot(key);
    EXPECT_EQ(image.getPixelAt(0, 0).getRed(), 60);
    EXPECT_EQ(image.getPixelAt(19, 29).getRed(), 89);
    EXPECT_FALSE(zarn::test::drawsIn(image, {0, 30, 40, 10}));
    EXPECT_FALSE(zarn::test::drawsIn(image, {20, 0, 20, 30}));
}

TEST_F(IconButtonTest, ANewIconIsDrawnWholeEvenWhereAFilmStripFrameWasShown)
{
    juce::Image strip(juce::Image::ARGB, 20, 120, true);
    strip.clear(strip.getBounds(), juce::Colours::red);
    IconButton key(40, 40, strip, nullptr, IconButton::plainCaptionBeside, lightGrey, noFill, midGrey);
    key.frameIndex = 2;
    key.iconHeight = 30;

    juce::Image icon(juce::Image::ARGB, 32, 32, true);
    icon.clear(icon.getBounds(), juce::Colours::white);
    key.setIcon(icon);
    // Setting an icon must drop the frame choice. If frame 2 stayed selected, drawing would begin
    // at row 60 of a picture only 32 rows high. The area checked next lies below the 20 x 30
    // pixels of the old frame but inside the picture area.
    EXPECT_EQ(key.frameIndex, -1);
    // Masked in the key's colour over its picture area, not one frame's rows at the top left.
    EXPECT_TRUE(zarn::test::drawsIn(zarn::test::snapshot(key), {20, 30, 18, 8}));
}

TEST_F(IconButtonTest, CaptionSizeAndOutlineFollowTheKeyHeight)
{
    struct Case
    {
        int height;
        float captionPoints;
        bool fullOutlineEdge;
    };
    for (const auto& c : {Case{40, 20.0f, true}, Case{28, 16.0f, true}, Case{18, 16.0f, false}})
    {
        SCOPED_TRACE(c.height);
        IconButton key(120, c.height, juce::Image(), "INPUT", IconButton::captionBesideSquare, lightGrey, noFill,
                       midGrey);
        EXPECT_EQ(key.caption.getFont().getHeight(), c.captionPoints);
        // The caption starts 4 pixels right of the square picture area and ends 4 short of the
        // key's edge: at height 40 it runs from x 44 for 72 pixels, to 116.
        EXPECT_EQ(key.caption.getBounds(), juce::Rectangle<int>(c.height + 4, 0, 120 - c.height - 8, c.height));
        // The outline runs along x 1 of the square picture area: 2 pixels wide covers x 0 fully, 1 pixel half.
        const auto edge = zarn::test::snapshot(key).getPixelAt(0, c.height / 2);
        EXPECT_EQ(edge.getAlpha() == 255, c.fullOutlineEdge);
    }

    IconButton noCaption(120, 40, juce::Image(), nullptr, IconButton::captionBesideSquare, lightGrey, noFill, midGrey);
    // Resizing lays the key out again, which must not give bounds to a caption that was never
    // supplied.
    noCaption.setSize(200, 40);
    EXPECT_FALSE(noCaption.caption.isVisible());
    EXPECT_TRUE(noCaption.caption.getBounds().isEmpty());
}

TEST_F(IconButtonTest, ADisabledKeyDrawsOutlineAndPictureInGrey4)
{
    IconButton key(48, 48, zarn::test::whiteSquare(48), nullptr, IconButton::captionBelow, lightGrey, noFill, midGrey);
    key.setEnabled(false);
    const auto image = zarn::test::snapshot(key);
    const auto grey4Colour = paletteColour(grey4);
    // The centre samples the picture and x 1 the outline; both give up midGrey while the key is
    // disabled.
    EXPECT_TRUE(zarn::test::pixelIs(image, 24, 24, grey4Colour));
    EXPECT_TRUE(zarn::test::pixelIs(image, 1, 24, grey4Colour));
}

TEST_F(IconButtonTest, CaptionColoursFollowStyleStateAndAccent)
{
    IconButton beside(160, 40, juce::Image(), "SCENE", IconButton::captionBesideSquare, lightGrey, noFill, midGrey);
    IconButton plain(160, 40, juce::Image(), "SCENE", IconButton::plainCaptionBeside, lightGrey, noFill, midGrey);
    auto colourOf = [](IconButton& key) { return key.caption.findColour(juce::Label::textColourId); };

    // Unbound: styles from 3 show the caption in captionOnColour.
    plain.listenCallback(ParameterBinding::mainTag, nullptr);
    EXPECT_EQ(colourOf(plain), plain.captionOnColour);

    beside.setParameter(&onOff);
    plain.setParameter(&onOff);
    // Binding alone recolours the captions, without a callback by hand. The parameter is at 0, so
    // both show the off colour.
    EXPECT_EQ(colourOf(beside), midGrey);
    EXPECT_EQ(colourOf(plain), midGrey);
    plain.accent = true;
    // accent is a plain field, so the callback is run to make the key choose its caption colour
    // again. Off with accent shows lightGrey instead of midGrey.
    plain.listenCallback(ParameterBinding::mainTag, &onOff);
    EXPECT_EQ(colourOf(plain), lightGrey);

    // The default valueIndex cycles the on state.
    click(plain, {80.0f, 20.0f});
    EXPECT_EQ(onOff.getIndex(), 1);
    // The pressed key has already recoloured itself by the time the click returns. With accent,
    // the on caption is grey0 and not captionOnColour.
    EXPECT_EQ(colourOf(plain), paletteColour(grey0));
    // This key shares the parameter but was not pressed, so the change is handed to it here.
    beside.listenCallback(ParameterBinding::mainTag, &onOff);
    EXPECT_EQ(colourOf(beside), beside.captionOnColour);
}
