// The MASTERING and COMBINATOR pages in their container: sections and tabs, the rows on their unit parameters, the
// tape VU, reels and their timer, the enhancer needles and the limiter ladder; the combinator's band binding, its
// covers, the band a press picks, the curves' levels, slope and fill, and a band change that binds once.
#include "../../gui_modules/MouseGestures.h"
#include "../../gui_modules/WidgetSnapshot.h"
#include "FxPageRig.h"
#include "gui_modules/FxButton.h"
#include "gui_modules/Palette.h"
#include "models/graphs/DynPageMeters.h"
#include "models/graphs/FxPageMeters.h"
#include "models/graphs/MasteringMeters.h"
#include "pages/fx/FxCombinator.h"
#include "pages/fx/FxMastering.h"
#include "resources/ImageCatalogue.h"
#include "resources/ImageManifest.h"
#include "support/ConnectedScope.h"

#include <string>
#include <vector>

namespace
{
constexpr int combinator = 47;
constexpr int mastering = 64;
// Meter steps in one decibel: -4 * dB is written to the unit as -1024.
constexpr int dB = 256;

// Tests bind a page to a unit through showOn, then change parameters with the helpers below, which
// deliver the notices before they return. Meters are written to the unit and reach the page
// through meterArrived() or the engine's trigger.
class FxMasteringCombinatorTest : public zarn::test::FxPageRig
{
protected:
    // The connection scope is dropped before the rig is taken down. Left to its destructor, this
    // member would outlive the base class's TearDown.
    void TearDown() override
    {
        connected.reset();
        FxPageRig::TearDown();
    }

    // The height is checked with EXPECT because gtest's ASSERT macros cannot be used in a function
    // that returns a value.
    FxMastering& masteringOn(int u)
    {
        auto& page = showOn<FxMastering>(u, mastering);
        EXPECT_EQ(page.getHeight(), FxMastering::masteringHeight);
        return page;
    }

    ncl::Cpar& par(int u, int i) { return *unit(u).param(i); }
    // Takes the index of a step, not a value. A float passed here would be silently cut to an int,
    // so values in the parameter's own unit go through setValue.
    void set(int u, int i, int index)
    {
        par(u, i).setIndex(index, ncl::noForce, ncl::editorSource);
        deliver();
    }
    void setValue(int u, int i, float value)
    {
        par(u, i).setValue(value, ncl::noForce, ncl::editorSource);
        deliver();
    }

    /** Meter values are kept only while the editor counts as connected. */
    void goOnline() { connected = std::make_unique<zarn::test::ConnectedScope>(); }

    // Compares each colour channel on its own and ignores alpha.
    static bool near(juce::Colour a, juce::Colour b, int tolerance)
    {
        return std::abs(a.getRed() - b.getRed()) <= tolerance && std::abs(a.getGreen() - b.getGreen()) <= tolerance &&
               std::abs(a.getBlue() - b.getBlue()) <= tolerance;
    }

    // Null until a test needs a connection state. The reel test creates it itself, starting
    // offline, and switches it later.
    std::unique_ptr<zarn::test::ConnectedScope> connected;
};

TEST_F(FxMasteringCombinatorTest, MasteringOpensOnTheEqualiserAndEachTabShowsExactlyItsSection)
{
    // This is the page before it is bound to a unit, so the equaliser has to be its own starting
    // section.
    auto* fresh = dynamic_cast<FxMastering*>(container->pageOf(mastering));
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->shownSection(), FxMastering::equaliser);
    EXPECT_TRUE(fresh->getTab(FxMastering::equaliser).getToggleState());

    auto& page = masteringOn(1);
    // Indexed by the section constant, not by the order of the loop below.
    const char* backgrounds[] = {"TapeMachineRGB_png", "Vanta_Eq4RGB_png", "EnhancerRGB_png",
                                 "PrecisionLimiterRGB_png"};
    // The equaliser comes last because the page opens on it. Visited first, its tab would have
    // nothing to change.
    for (int s : {FxMastering::tape, FxMastering::enhancer, FxMastering::limiter, FxMastering::equaliser})
    {
        SCOPED_TRACE(s);
        auto& tab = page.getTab(s);
        zarn::test::click(tab, zarn::test::localCentre(tab));
        deliver();
        // ASSERT ends the test here, since the visibility checks below would all fail if the wrong
        // section were showing.
        ASSERT_EQ(page.shownSection(), s);
        for (int t = 0; t < FxMastering::sectionCount; ++t)
        {
            EXPECT_EQ(page.getTab(t).getToggleState(), t == s) << t;
            for (int i = 0; i < page.widgetsOf(t).size(); ++i)
                EXPECT_EQ(page.widgetsOf(t).widgetAt(i)->isVisible(), t == s) << t << " row " << i;
        }
        // The section's picture fills the page below the tab band; the band holds nothing but the tabs.
        const auto painted = zarn::test::snapshot(page);
        const auto background = resources::getImage(backgrounds[s]);
        // The tab band is 44 pixels high, so row 370 of the page is row 326 of the picture. Other
        // tests here subtract the same 44.
        EXPECT_EQ(painted.getPixelAt(3, 370), background.getPixelAt(3, 326));
        for (auto at :
             {juce::Point<int>(5, 5), juce::Point<int>(400, 40), juce::Point<int>(700, 20), juce::Point<int>(1090, 43)})
            EXPECT_EQ(painted.getPixelAt(at.x, at.y).getAlpha(), 0) << at.toString();
    }
}

TEST_F(FxMasteringCombinatorTest, EveryMasteringRowBindsItsUnitParameter)
{
    auto& page = masteringOn(2);
    // The outer index is the section and the inner one the row. Doubled names are intended:
    // several rows may show one parameter, such as a switch and its lamp.
    const std::vector<std::vector<std::string>> keys = {
        {"t_on", "t_on", "t_low", "t_low", "t_hi", "t_hi", "t_drv", "t_spd"},
        {"eq_on", "eq_on", "sub", "40", "160", "650", "2k5", "air", "airm"},
        {"e_stlvl", "e_lmf", "e_mlvl", "e_st", "e_m", "e_bass", "e_mid", "e_high", "e_on", "e_on", "e_bassf", "e_midq",
         "e_highf"},
        {"l_again", "l_again", "l_gin", "l_gout", "l_sqz", "l_knee", "l_att", "l_rel", "l_on", "l_on"},
    };
    for (int s = 0; s < FxMastering::sectionCount; ++s)
    {
        const auto& widgets = page.widgetsOf(s);
        ASSERT_EQ(widgets.size(), (int) keys[(size_t) s].size()) << s;
        for (int i = 0; i < widgets.size(); ++i)
        {
            ASSERT_NE(widgets.parameterOf(i), nullptr) << s << " row " << i;
            EXPECT_EQ(std::string(widgets.parameterOf(i)->getName()), keys[(size_t) s][(size_t) i]) << s << " " << i;
            const auto& row = widgets.rowAt(i);
            // The row table and the image manifest both state how many frames an image has. They
            // must agree, or a widget would pick its frames from the wrong places.
            const auto* entry = resources::findImageManifestEntry(row.image);
            ASSERT_NE(entry, nullptr) << row.image;
            EXPECT_EQ(entry->frames, row.frames) << row.image;
        }
    }
    // A switch and its lamp follow one parameter together.
    set(2, 4, 1);
    EXPECT_NE(page.widgetsOf(0).buttonAt(0)->getToggleState(), false);
    // Parameter 4 is t_on, which rows 0 and 1 of the tape section share.
    EXPECT_EQ(page.widgetsOf(0).buttonAt(0)->getToggleState(), page.widgetsOf(0).buttonAt(1)->getToggleState());
}

TEST_F(FxMasteringCombinatorTest, TapeNeedleRisesAtOnceFallsByThreePercentAndRestsWithoutInput)
{
    // Without this the meter values written below would not be kept and the needle would have
    // nothing to follow.
    goOnline();
    auto& page = masteringOn(1);
    // The tape section has to be showing, because the needle does not move on the equaliser, as
    // the end of this test checks.
    page.getSection().setIndex(FxMastering::tape, ncl::noForce, ncl::editorSource);
    deliver();
    setValue(1, 0, 0.0f); // DRIVE
    // The louder channel decides: this pair gives 778, the same as -4 dB on both sides in the next
    // test.
    unit(1).setInputMeters(-4 * dB, -20 * dB);
    page.meterArrived();
    EXPECT_EQ(page.getTapeNeedle(), 778);
    unit(1).setInputMeters(-30720, -30720);
    page.meterArrived();
    // One meter step without input takes three percent off: 778 * 0.97 is 754.66, cut to 754.
    EXPECT_EQ(page.getTapeNeedle(), 754);
    // 200 steps are far more than the fall needs. It must end at the rest position and not run on
    // towards zero.
    for (int k = 0; k < 200; ++k)
        page.meterArrived();
    EXPECT_EQ(page.getTapeNeedle(), graphs::mastering::tapeRest);

    // The engine's meter trigger reaches the page.
    unit(1).setInputMeters(6 * dB, 6 * dB);
    // Here the page is not called directly. The trigger only raises a notice, so deliver() has to
    // follow before the needle is read.
    engine->meterTrigger->notifyChange();
    deliver();
    EXPECT_EQ(page.getTapeNeedle(), graphs::mastering::tapeTop);
    // The equaliser shows no meter: the needle keeps its place.
    page.getSection().setIndex(FxMastering::equaliser, ncl::noForce, ncl::editorSource);
    deliver();
    unit(1).setInputMeters(-30720, -30720);
    page.meterArrived();
    EXPECT_EQ(page.getTapeNeedle(), graphs::mastering::tapeTop);
}

TEST_F(FxMasteringCombinatorTest, WithTapeOffTheVuIsTintedAndItsNeedleDrawnOnceInGrey)
{
    goOnline();
    // The expected colours below come from the palette, so its gamma is fixed before anything is
    // painted.
    gui_modules::setPaletteGamma(1.0f);
    auto& page = masteringOn(1);
    page.getSection().setIndex(FxMastering::tape, ncl::noForce, ncl::editorSource);
    setValue(1, 0, 0.0f);
    unit(1).setInputMeters(-4 * dB, -4 * dB);
    page.meterArrived();
    ASSERT_EQ(page.getTapeNeedle(), 778);
    const auto tip = graphs::dynmeters::needleTip(778, 668, 2040, 108);
    // The sample lies four fifths of the way from the pivot at (546, 368) to the tip, on the
    // needle but clear of its end.
    const juce::Point<int> onNeedle{546 + tip.dx * 4 / 5, 368 + tip.dy * 4 / 5};
    const juce::Point<int> corner{438, 247};
    const auto backgroundAt = [](juce::Point<int> at)
    { return resources::getImage("TapeMachineRGB_png").getPixelAt(at.x, at.y - 44); };
    // Two half-transparent layers lie over the picture. Their order matters, because the later one
    // hides half of the one before it.
    const auto tintedAt = [&](juce::Point<int> at)
    {
        return backgroundAt(at)
            .overlaidWith(juce::Colour(0xffc06a1f).withAlpha(0.5f))
            .overlaidWith(gui_modules::paletteColour(0).withAlpha(0.5f));
    };

    set(1, 4, 1);
    const auto on = zarn::test::snapshot(page);
    EXPECT_EQ(on.getPixelAt(corner.x, corner.y), backgroundAt(corner));
    // The tolerance is wide because a thin line can blend with what lies under it. The tinted
    // areas further down are flat and get a tolerance of 2, enough for rounding.
    EXPECT_TRUE(near(on.getPixelAt(onNeedle.x, onNeedle.y), gui_modules::paletteColour(4), 60));

    set(1, 4, 0);
    const auto off = zarn::test::snapshot(page);
    EXPECT_TRUE(near(off.getPixelAt(corner.x, corner.y), tintedAt(corner), 2))
        << off.getPixelAt(corner.x, corner.y).toString();
    EXPECT_TRUE(near(off.getPixelAt(onNeedle.x, onNeedle.y), gui_modules::paletteColour(2), 60));
    // Only the second line: nothing one pixel to the lower right of the needle's far side.
    const juce::Point<int> shadow{onNeedle.x + 2, onNeedle.y + 1};
    EXPECT_TRUE(near(off.getPixelAt(shadow.x, shadow.y), tintedAt(shadow), 2))
        << off.getPixelAt(shadow.x, shadow.y).toString();
}

TEST_F(FxMasteringCombinatorTest, OfflineTheTimerTurnsTheReelsBySpeedOnlineTheMeterTriggerDoes)
{
    // Starts offline on purpose: the timer drives the reels in this state, and the scope is
    // switched to online further down.
    connected = std::make_unique<zarn::test::ConnectedScope>(false);
    auto& page = masteringOn(3);
    set(3, 4, 0);
    EXPECT_FALSE(page.isTimerRunning());
    auto& speed = par(3, 1);
    set(3, 1, 0);
    ASSERT_NEAR(speed.getValue(), 7.5f, 1e-3f);
    // T-ON on starts the timer through its notice.
    set(3, 4, 1);
    EXPECT_TRUE(page.isTimerRunning());

    // Each tick turns the reels by SPEED / 15 frames.
    const auto stepBy = [&](float frames)
    {
        // An ASSERT in a lambda leaves the lambda, not the test. It guards against a SPEED step
        // that does not give the expected number of frames.
        ASSERT_NEAR(speed.getValue() / 15.0f, frames, 1e-3f);
        const float before = page.getReelPhase();
        page.timerCallback();
        float expected = before + frames;
        // The reel has 11 frames, and the phase wraps by subtraction so that its fraction is kept:
        // 10.5 plus 2 becomes 1.5, not 0.
        if (expected >= 11.0f)
            expected -= 11.0f;
        EXPECT_NEAR(page.getReelPhase(), expected, 1e-3f);
        EXPECT_EQ(page.getReelFrame(), (int) page.getReelPhase() % 11);
    };
    stepBy(0.5f);
    stepBy(0.5f);
    speed.setIndex(speed.getSteps() - 1, ncl::noForce, ncl::editorSource);
    // Eight ticks of two frames add up to 16, more than one full turn, so the wrap is passed at
    // least once whatever the starting phase.
    for (int k = 0; k < 8; ++k)
        stepBy(2.0f);

    // T-ON off: the reels stand still, and the timer keeps running for the page's life.
    set(3, 4, 0);
    float still = page.getReelPhase();
    page.timerCallback();
    // Exact equality is right here, as nothing may be added to the phase at all.
    EXPECT_EQ(page.getReelPhase(), still);
    EXPECT_TRUE(page.isTimerRunning());

    // Online the timer leaves the reels alone and each meter datagram turns them instead (on the tape section).
    connected->set(true);
    set(3, 4, 1);
    // Offline the reels turned without the tape section being chosen. Online they depend on the
    // meter path, which needs that section to be showing.
    page.getSection().setIndex(FxMastering::tape, ncl::noForce, ncl::editorSource);
    deliver();
    still = page.getReelPhase();
    page.timerCallback();
    EXPECT_EQ(page.getReelPhase(), still);
    page.meterArrived();
    // SPEED is still on its last step, so one meter step also adds two frames. Subtracting 9 is
    // the same step with the wrap of 11 included.
    EXPECT_NEAR(page.getReelPhase(), still + 2.0f >= 11.0f ? still - 9.0f : still + 2.0f, 1e-3f);
}

TEST_F(FxMasteringCombinatorTest, EnhancerNeedlesFollowTheInputThroughTheirLevelKnobsAndRestWithoutIt)
{
    goOnline();
    auto& page = masteringOn(4);
    page.getSection().setIndex(FxMastering::enhancer, ncl::noForce, ncl::editorSource);
    deliver();
    // The knobs are set far apart on purpose. With the same input, ST LVL at 0 brings its needle
    // to the centre, while MONO LVL at -100 keeps the other one at rest.
    setValue(4, 13, 0.0f);    // ST LVL
    setValue(4, 15, -100.0f); // MONO LVL
    unit(4).setInputMeters(-6 * dB, -9 * dB);
    page.meterArrived();
    EXPECT_EQ(page.getEnhancerNeedle(0), graphs::fxmeters::enhancerCentre);
    EXPECT_EQ(page.getEnhancerNeedle(1), graphs::fxmeters::enhancerRest);
    unit(4).setInputMeters(-30720, -30720);
    // The needle falls back step by step, so many meter calls are needed before it reaches the
    // rest position.
    for (int k = 0; k < 200; ++k)
        page.meterArrived();
    EXPECT_EQ(page.getEnhancerNeedle(0), graphs::fxmeters::enhancerRest);
}

TEST_F(FxMasteringCombinatorTest, TheLimiterLadderLightsUpToTwentyLamps)
{
    goOnline();
    auto& page = masteringOn(5);
    page.getSection().setIndex(FxMastering::limiter, ncl::noForce, ncl::editorSource);
    deliver();
    const auto background = resources::getImage("PrecisionLimiterRGB_png");
    // Lamps are counted from 1 and stand 11 pixels apart. A lamp counts as lit when its pixel
    // differs from the picture, which is read 44 pixels higher because it starts below the tab
    // band.
    const auto lampShown = [&](const juce::Image& painted, int k)
    { return painted.getPixelAt(483 + 16, 96 + 11 * k + 7) != background.getPixelAt(483 + 16, 96 + 11 * k + 7 - 44); };
    struct Case
    {
        int meter;
        int lit;
    };
    // 64 lights ten lamps and 128 all twenty, which is 6.4 meter steps a lamp. 2048 checks that
    // the ladder stops at its last lamp.
    for (const auto& c : {Case{0, 0}, Case{64, 10}, Case{128, 20}, Case{2048, 20}})
    {
        unit(5).setExtraMeter(0, c.meter);
        page.meterArrived();
        const auto painted = zarn::test::snapshot(page);
        for (int k = 1; k <= graphs::mastering::limiterLamps; ++k)
            EXPECT_EQ(lampShown(painted, k), k <= c.lit) << c.meter << " lamp " << k;
        // Nothing below the twentieth lamp.
        EXPECT_EQ(painted.getPixelAt(499, 96 + 11 * 21 + 7), background.getPixelAt(499, 96 + 11 * 21 + 7 - 44));
    }
}

TEST_F(FxMasteringCombinatorTest, CombinatorBandControlsFollowBandSelectAndOneChangeBindsOnce)
{
    auto* fresh = dynamic_cast<FxCombinator*>(container->pageOf(combinator));
    ASSERT_NE(fresh, nullptr);
    // Unbound: both covers show and the bands lie evenly at 0 dB.
    EXPECT_TRUE(fresh->getReleaseCover().isVisible());
    EXPECT_TRUE(fresh->getSbcCover().isVisible());
    // Four crossovers cut the width into five bands of 72 pixels, so the first lies at 72 and the
    // last at 288.
    EXPECT_NEAR(fresh->getCrossovers()[0], 72.0f, 1e-3f);
    EXPECT_NEAR(fresh->getCrossovers()[3], 288.0f, 1e-3f);
    for (int k = 0; k < FxCombinator::bandCount; ++k)
        EXPECT_FLOAT_EQ(fresh->getCurves().bandDb(k), 0.0f);

    auto& page = showOn<FxCombinator>(6, combinator);
    // Reads the names afresh at every call, since choosing a band gives some rows another
    // parameter.
    const auto keysOf = [&]
    {
        std::vector<std::string> keys;
        for (int i = 0; i < page.getWidgets().size(); ++i)
            keys.push_back(page.getWidgets().parameterOf(i)->getName());
        return keys;
    };
    for (int band = 0; band < FxCombinator::bandCount; ++band)
    {
        const int binds = page.getBindCount();
        // If the band is already selected, setting it again changes nothing, and no new bind is
        // expected.
        const bool changes = par(6, 4).getIndex() != band;
        set(6, 4, band);
        // One delivery would be enough for the change itself. The extra rounds would bring out a
        // second bind that the first one had queued.
        for (int k = 0; k < 5; ++k)
            deliver();
        EXPECT_EQ(page.getBindCount(), binds + (changes ? 1 : 0)) << band;
        const auto n = std::to_string(band + 1);
        // The first ten rows are common to all bands. Of the last five, four carry the band
        // number, counted from 1, while the solo row keeps its name.
        const std::vector<std::string> expected = {"att",      "rel",       "arel",     "sbc",     "sbcon",
                                                   "thr",      "gain",      "ratio",    "slope",   "mix",
                                                   "thr_" + n, "gain_" + n, "byp_" + n, "$bdsolo", "width_" + n};
        EXPECT_EQ(keysOf(), expected) << band;
    }
}

TEST_F(FxMasteringCombinatorTest, CoversBlockReleaseUnderAutoReleaseAndSbcSpeedWithoutSbc)
{
    auto& page = showOn<FxCombinator>(7, combinator);
    set(7, 7, 1);
    set(7, 9, 1);
    EXPECT_TRUE(page.getReleaseCover().isVisible());
    EXPECT_FALSE(page.getSbcCover().isVisible());

    // A drag on the RELEASE knob lands on the cover and moves nothing.
    auto* release = page.getWidgets().widgetAt(1);
    // The centre is taken before any cover changes and is used again below, so both hit tests ask
    // about the same point.
    const auto centre = release->getBounds().getCentre();
    EXPECT_EQ(page.getComponentAt(centre), &page.getReleaseCover());
    const int before = par(7, 6).getIndex();
    // The drag goes to the cover because the hit test above shows that it is what the mouse would
    // meet there.
    zarn::test::dragBy(page.getReleaseCover(), 0, -40, zarn::test::leftButton());
    deliver();
    EXPECT_EQ(par(7, 6).getIndex(), before);

    set(7, 7, 0);
    set(7, 9, 0);
    EXPECT_FALSE(page.getReleaseCover().isVisible());
    EXPECT_TRUE(page.getSbcCover().isVisible());
    EXPECT_NE(page.getComponentAt(centre), &page.getReleaseCover());
    EXPECT_EQ(page.getComponentAt(page.getWidgets().widgetAt(3)->getBounds().getCentre()), &page.getSbcCover());
}

TEST_F(FxMasteringCombinatorTest, APressOnTheCurvesSelectsTheBandUnderIt)
{
    auto& page = showOn<FxCombinator>(8, combinator);
    // Parameters 25 to 29 are fixed first, so the press positions below do not depend on their
    // defaults.
    for (int k = 25; k < 30; ++k)
        setValue(8, k, 0.0f);
    set(8, 4, 2);
    struct Case
    {
        int x, y, band;
    };
    // The order matters. x 85 selects band 0 at y 150, but at y 273 the press falls outside the
    // bands and the 4 from the case before it must stay.
    for (const auto& c : {Case{85, 150, 0}, Case{302, 100, 3}, Case{440, 270, 4}, Case{85, 273, 4}, Case{444, 150, 4},
                          Case{160, 62, 1}})
    {
        const juce::Point<int> at{c.x, c.y};
        // The curves and the analyser let presses through to the page.
        EXPECT_EQ(page.getComponentAt(at), &page) << at.toString();
        zarn::test::click(page, at.toFloat());
        deliver();
        EXPECT_EQ(par(8, 4).getIndex(), c.band) << at.toString();
    }
}

TEST_F(FxMasteringCombinatorTest, CurvesShowLiveGainSlopeAndTheSelectedBandsFill)
{
    goOnline();
    auto& page = showOn<FxCombinator>(9, combinator);
    auto& curves = page.getCurves();
    for (int k = 25; k < 30; ++k)
        setValue(9, k, 0.0f);
    for (int k = 15; k < 20; ++k)
        setValue(9, k, 0.0f);
    setValue(9, 16, 10.0f);
    unit(9).setExtraMeter(1, 2048);
    // The level combines the band's gain knob with its live meter, here +10 dB and 2048. No notice
    // is delivered after the meter is written, so bandDb has to read the unit when it is called.
    EXPECT_FLOAT_EQ(curves.bandDb(1), 16.0f);
    setValue(9, 16, -10.0f);
    unit(9).setExtraMeter(1, -8192);
    EXPECT_FLOAT_EQ(curves.bandDb(1), -20.0f);

    set(9, 3, 0);
    const float gentle = curves.skirtRun();
    set(9, 3, 1);
    // The steeper slope covers the same drop in half the width.
    EXPECT_FLOAT_EQ(curves.skirtRun() * 2.0f, gentle);

    // A band at -5 dB draws its level line 35 pixels below the 0 dB line, in its colour.
    unit(9).setExtraMeter(2, 0);
    setValue(9, 17, -5.0f);
    set(9, 4, 0);
    auto painted = zarn::test::snapshot(curves);
    // 35 pixels for 5 dB means 7 pixels per dB, counted down from the 0 dB line at y 71. Band 0 is
    // selected, so the line of band 2 is seen without the fill.
    EXPECT_TRUE(near(painted.getPixelAt(180, 71 + 35), juce::Colour(FxCombinator::bandColours[2]), 40));

    // Selecting a band recolours the frame around the band controls and moves the fill.
    unit(9).setExtraMeter(0, 0);
    // Bands 0 and 3 are both brought to 0 dB. From here the two pairs of pictures can differ only
    // through the selection.
    unit(9).setExtraMeter(3, 0);
    setValue(9, 15, 0.0f);
    setValue(9, 18, 0.0f);
    const auto firstSelected = zarn::test::snapshot(page);
    const auto firstCurves = zarn::test::snapshot(curves);
    set(9, 4, 3);
    const auto fourthSelected = zarn::test::snapshot(page);
    const auto fourthCurves = zarn::test::snapshot(curves);
    // This point is on the frame and in page coordinates. The next two are in the curves' own
    // coordinates: x 30 lies in band 0, and x 250 in band 3, between 216 and 288.
    EXPECT_NE(firstSelected.getPixelAt(522, 220), fourthSelected.getPixelAt(522, 220));
    EXPECT_NE(firstCurves.getPixelAt(30, 150), fourthCurves.getPixelAt(30, 150));
    EXPECT_NE(firstCurves.getPixelAt(250, 150), fourthCurves.getPixelAt(250, 150));
    // An unselected band's area is left bare.
    EXPECT_EQ(fourthCurves.getPixelAt(30, 150).getAlpha(), 0);
    // The reverse check: before the change the fill was in band 0, so the area of band 3 had to be
    // bare.
    EXPECT_EQ(firstCurves.getPixelAt(250, 150).getAlpha(), 0);
}
} // namespace
