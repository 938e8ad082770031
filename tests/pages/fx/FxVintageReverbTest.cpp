// The VINTAGE REVERB page on real units: the LED ladders at their thresholds, the panel presses that switch the
// shared faders with their caps and bars, a press before any bind, the output switch pair and a rebind.
#include "pages/fx/FxVintageReverb.h"

#include "../../gui_modules/MouseGestures.h"
#include "../../gui_modules/WidgetSnapshot.h"
#include "FxPageRig.h"
#include "resources/ImageCatalogue.h"

namespace
{
constexpr int vintageReverb = 9;
constexpr const char* redCap = "VintageReverbKnobRed_1X32Y32H64_png";
constexpr const char* greenCap = "VintageReverbKnobGreen_1X32Y32H64_png";

void pressPanel(FxVintageReverb& page, float x)
{
    // The height is the same for all presses, so only x picks the band: 200 and 300 give the two
    // choices of fader 0, and 100 gives none.
    zarn::test::click(page, {x, 330.0f});
}

// Together with isRed this leaves no overlap: green needs a red part below 120, red needs one
// above 200, so no pixel passes both.
bool isGreen(juce::Colour c)
{
    return c.getGreen() > 150 && c.getRed() < 120;
}

bool isRed(juce::Colour c)
{
    return c.getRed() > 200 && c.getGreen() < 120;
}

class FxVintageReverbTest : public zarn::test::FxPageRig
{
protected:
    ncl::Cpar& par(int u, int i) { return *unit(u).param(i); }
};
} // namespace

TEST_F(FxVintageReverbTest, EachLadderLightsTheLedOfTheFirstThresholdItsValueMeets)
{
    auto& page = show<FxVintageReverb>(1, vintageReverb);
    struct Case
    {
        int param;
        float value;
        int ladder;
        int led;
    };
    // Ladder numbers are not parameter numbers: parameter 1 drives ladder 0 and parameter 6 drives
    // ladder 5. A higher value lights a lower LED number, and parameter 4 at 12 and 13 lies on
    // either side of a threshold, which moves the LED from 4 to 3.
    const Case cases[] = {
        {1, 4.5f, 0, 0}, {1, 0.4f, 0, 15}, {1, 2.0f, 0, 8},  {0, 0, 1, 12}, {0, 120, 1, 0},  {4, 12, 6, 4},
        {4, 13, 6, 3},   {4, 100, 6, 0},   {6, 16000, 5, 1}, {5, 20, 3, 3}, {2, 2.0f, 2, 0}, {3, 0.35f, 4, 2},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "param " << c.param << " = " << c.value);
        par(1, c.param).setValue(c.value, ncl::noForce, ncl::editorSource);
        deliver();
        EXPECT_EQ(page.getLadderState(c.ladder), c.led);
    }

    // On screen: the top LED of DECAY changes between 4.5 (lit) and 0.4 (dark), the bottom one the other way.
    auto shotAt = [&](float value)
    {
        par(1, 1).setValue(value, ncl::noForce, ncl::editorSource);
        deliver();
        return zarn::test::snapshot(page);
    };
    const auto top = shotAt(4.5f);
    const auto bottom = shotAt(0.4f);
    // The same pixel is compared in two states, so the test needs no knowledge of the LED colours.
    EXPECT_NE(top.getPixelAt(240, 48), bottom.getPixelAt(240, 48));
    // The height works out to 288: LED 15 in rows 16 pixels apart from 36, with the same offset of
    // 12 that gives 48 for LED 0.
    EXPECT_NE(top.getPixelAt(240, 36 + 16 * 15 + 12), bottom.getPixelAt(240, 36 + 16 * 15 + 12));
}

TEST_F(FxVintageReverbTest, PanelPressesSwitchTheSharedFadersAndARebindResetsThem)
{
    auto& page = show<FxVintageReverb>(1, vintageReverb);
    auto& first = page.getFader(0);
    EXPECT_EQ(first.getParameter(), &par(1, 1));

    // This picks the second parameter of fader 0, number 0, which goes with the green cap and a
    // true choice; x = 200 goes back to parameter 1 and red.
    pressPanel(page, 300);
    EXPECT_EQ(first.getParameter(), &par(1, 0));
    EXPECT_TRUE(first.getCapImage() == resources::getImage(greenCap));
    EXPECT_TRUE(page.getChoice(0));
    auto image = zarn::test::snapshot(page);
    EXPECT_TRUE(isGreen(image.getPixelAt(320, 323))) << "the bar at (294, 320)";

    pressPanel(page, 200);
    EXPECT_EQ(first.getParameter(), &par(1, 1));
    EXPECT_TRUE(first.getCapImage() == resources::getImage(redCap));
    image = zarn::test::snapshot(page);
    EXPECT_TRUE(isRed(image.getPixelAt(240, 323))) << "the bar at (220, 320)";
    EXPECT_FALSE(isGreen(image.getPixelAt(320, 323)));

    // Left of the panel nothing is chosen; each band chooses its fader's parameter.
    pressPanel(page, 100);
    EXPECT_EQ(first.getParameter(), &par(1, 1));
    pressPanel(page, 500);
    pressPanel(page, 700);
    // Both presses come before the checks, so each must have changed its own fader only: fader 1
    // went from parameter 2 to 5 and fader 2 from 3 to 6.
    EXPECT_EQ(page.getFader(1).getParameter(), &par(1, 5));
    EXPECT_EQ(page.getFader(2).getParameter(), &par(1, 6));
    pressPanel(page, 300);
    EXPECT_EQ(page.getFader(3).getParameter(), &par(1, 4)) << "MOD SPD is never shared";

    // Another unit: every shared fader back on its first parameter, red.
    show<FxVintageReverb>(2, vintageReverb);
    // The reference still names the page from the first show, so this checks a rebind in place.
    // Fader f returns to parameter f + 1: fader 1, left on 5 by the presses, goes back to 2.
    for (int f = 0; f < fxvintage::sharedFaderCount; ++f)
    {
        SCOPED_TRACE(f);
        EXPECT_EQ(page.getFader(f).getParameter(), &par(2, f + 1));
        EXPECT_TRUE(page.getFader(f).getCapImage() == resources::getImage(redCap));
        EXPECT_FALSE(page.getChoice(f));
    }
}

TEST_F(FxVintageReverbTest, APressBeforeAnyBindClearsTheFaderAndTheOutputPairSwitches)
{
    FxVintageReverb unbound;
    pressPanel(unbound, 300);
    EXPECT_EQ(unbound.getFader(0).getParameter(), nullptr);
    // The choice changes even though there is no parameter to attach to the fader.
    EXPECT_TRUE(unbound.getChoice(0));

    auto& page = show<FxVintageReverb>(1, vintageReverb);
    auto& a = page.getSwitch(FxVintageReverb::outputA);
    auto& b = page.getSwitch(FxVintageReverb::outputB);
    // Frame 0 marks the chosen switch of the pair and frame 1 the other. Index 0 belongs to
    // outputA and index 1 to outputB.
    EXPECT_EQ(a.shownFrame(), 0);
    EXPECT_EQ(b.shownFrame(), 1);
    zarn::test::click(b, zarn::test::localCentre(b));
    deliver();
    EXPECT_EQ(par(1, 7).getIndex(), 1);
    EXPECT_STREQ(par(1, 7).getText(false), "REAR");
    EXPECT_EQ(b.shownFrame(), 0);
    EXPECT_EQ(a.shownFrame(), 1);
    // The pair does not toggle: pressing the chosen switch again leaves index 1, and only the
    // other switch brings back 0.
    zarn::test::click(b, zarn::test::localCentre(b));
    deliver();
    EXPECT_EQ(par(1, 7).getIndex(), 1) << "a pressed switch stays";
    zarn::test::click(a, zarn::test::localCentre(a));
    deliver();
    EXPECT_EQ(par(1, 7).getIndex(), 0);
}
