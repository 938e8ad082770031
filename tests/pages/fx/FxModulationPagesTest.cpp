// The chorus, dimension, de-esser and double-vocal pages in their container: rows on their unit parameters, the
// chorus's filter key, the dimension's OFF logic (also against a unit that left the model) and its ladder, the
// de-esser's gender keys and lamps, and the double vocal's arc knobs.
#include "../../gui_modules/MouseGestures.h"
#include "../../gui_modules/WidgetSnapshot.h"
#include "FxPageRig.h"
#include "gui_modules/FxButton.h"
#include "gui_modules/FxRotary.h"
#include "gui_modules/Palette.h"
#include "models/MeterSubscription.h"
#include "pages/fx/FxChorus.h"
#include "pages/fx/FxDeEsser.h"
#include "pages/fx/FxDimension.h"
#include "pages/fx/FxDoubleVocal.h"
#include "resources/ImageCatalogue.h"
#include "resources/ImageManifest.h"
#include "support/ConnectedScope.h"

#include <string>
#include <utility>
#include <vector>

namespace
{
constexpr int chorus = 15;
constexpr int dimension = 17;
constexpr int deEsser = 29;
constexpr int doubleVocal = 38;

// The group number expected in each recorded request; the unit's index is the other half of the
// pair.
constexpr int fxMeterGroup = 6;

/** The meter entries the page asks the console link for, in order. */
struct WantedMeters : ae::MeterSubscription
{
    // Requests are recorded and not passed on. The third argument is dropped because no test
    // compares it.
    void linkWantMeter(int group, int index, int) override { entries.emplace_back(group, index); }

    std::vector<std::pair<int, int>> entries;
    // This member must stay last: entries then exists before the first request can arrive and is
    // destroyed only after the seam has been released.
    const ncl::ScopedSeam<ae::MeterSubscription> installed{ae::meterSubscriptionSeam, this};
};

// The helpers keep acting and delivering apart. press and tick leave queued notices where they
// are, so a test can change something between a write and its notice, and settle then runs the
// chain.
class FxModulationPagesTest : public zarn::test::FxPageRig
{
protected:
    /** Notices that write parameters whose notices write again: deliver until the chain has run out. */
    void settle()
    {
        // One round is not enough for the dimension: the notice of OFF clears the mode switches,
        // and their notices are handled in turn. The number of rounds is fixed, so a longer chain
        // would need a higher count.
        for (int i = 0; i < 4; ++i)
            deliver();
    }

    // Calls the page's listener directly with the meter tag, so the levels are updated on return
    // without touching the notice queue.
    static void tick(FxTablePage& page) { page.listenCallback(FxTablePage::meterTickTag, nullptr); }

    static gui_modules::FxButton& button(FxTablePage& page, int row)
    {
        // The row must hold an FxButton, as the result of the cast is dereferenced at once.
        return *dynamic_cast<gui_modules::FxButton*>(page.getWidgets().buttonAt(row));
    }

    static void press(juce::Component& c) { zarn::test::click(c, zarn::test::localCentre(c)); }

    /** The painted pixel at (x, y) is the pixel (fx, fy) of an image. */
    static bool shows(const juce::Image& painted, int x, int y, const char* image, int fx, int fy)
    {
        // The comparison is exact, so the sampled point must be painted unscaled, at full opacity
        // and with nothing over it.
        return painted.getPixelAt(x, y) == resources::getImage(image).getPixelAt(fx, fy);
    }
};

TEST_F(FxModulationPagesTest, EveryRowBindsItsUnitParameterAndItsStripIsKnown)
{
    struct Case
    {
        int id;
        std::vector<std::string> keys;
    };
    // The keys stand in row order, and an empty string marks a row without a parameter. The double
    // vocal lists only its mode because its mix and spread knobs are not rows of the table.
    const std::vector<Case> cases = {
        {chorus, {"on", "", "lc", "hc", "wave", "phase", "mix", "dlyl", "dlyr", "depl", "depr", "sprd", "spd"}},
        {dimension, {"in", "in", "offpar", "sw1", "sw2", "sw3", "sw4", "drysw", "drysw", "on", "on"}},
        {deEsser, {"lo", "hi", "los", "his", "gdr", "gdr", "mode"}},
        {doubleVocal, {"mode"}},
    };
    for (const auto& c : cases)
    {
        auto& page = showOn<FxTablePage>(2, c.id);
        const auto& widgets = page.getWidgets();
        // This has to stop the test on failure, since the loop below uses the row number to index
        // the keys.
        ASSERT_EQ(widgets.size(), (int) c.keys.size()) << c.id;
        EXPECT_NE(resources::findImageManifestEntry(page.getBackground()), nullptr) << c.id;
        for (int i = 0; i < widgets.size(); ++i)
        {
            auto* par = widgets.parameterOf(i);
            EXPECT_EQ(par != nullptr ? std::string(par->getName()) : std::string(), c.keys[(size_t) i])
                << c.id << " row " << i;
            // A matching name is not enough here: "on" must be the very switch handed to showSlot.
            if (c.keys[(size_t) i] == "on")
            {
                EXPECT_EQ(par, &insertOn) << c.id << " row " << i;
            }
            const auto& row = widgets.rowAt(i);
            EXPECT_EQ(widgets.widgetAt(i)->getBounds(), juce::Rectangle<int>(row.x, row.y, row.w, row.h));
            const auto* entry = resources::findImageManifestEntry(row.image);
            ASSERT_NE(entry, nullptr) << row.image;
            // A frame count that differs from the strip's would make the widget cut its frames at
            // the wrong places.
            EXPECT_EQ(entry->frames, row.frames) << row.image;
        }
    }
    // The strips whose frame sizes the rows rely on.
    struct Strip
    {
        const char* name;
        int frames;
        int frameWidth;
    };
    for (const auto& s :
         {Strip{"DimensionButtonRed_1X44Y44H88_png", 2, 88}, Strip{"DimensionButtonGreen_1X44Y44H88_png", 2, 88},
          Strip{"DimensionButtonGrey_2X44Y44H88_png", 2, 88}, Strip{"DoubleVocal_Knob_05X71Y71H142_png", 5, 142},
          Strip{"DualDeEsserKnob1_50X70Y70H140_png", 50, 140}, Strip{FxDeEsser::lampStrip, 2, 24},
          Strip{FxDimension::ladderLamp, 1, 32}})
    {
        const auto* entry = resources::findImageManifestEntry(s.name);
        ASSERT_NE(entry, nullptr) << s.name;
        EXPECT_EQ(entry->frames, s.frames) << s.name;
        EXPECT_EQ(entry->frameWidth(), s.frameWidth) << s.name;
    }
}

TEST_F(FxModulationPagesTest, ChorusFilterKeyOpensBothCutsAndKeepsItsLook)
{
    auto& page = showOn<FxChorus>(1, chorus);
    auto& lowCut = *unit(1).param(0);
    auto& highCut = *unit(1).param(1);
    // Both cuts start away from their ends, so the press has something to change: 200 goes to 20
    // and 2000 to 20000.
    lowCut.setValue(200.0f, ncl::noForce, ncl::editorSource);
    highCut.setValue(2000.0f, ncl::noForce, ncl::editorSource);
    deliver();
    auto& key = button(page, FxChorus::filterKey);
    ASSERT_EQ(key.shownFrame(), 1);
    press(key);
    deliver();
    EXPECT_FLOAT_EQ(lowCut.getValue(), 20.0f);
    EXPECT_FLOAT_EQ(highCut.getValue(), 20000.0f);
    // The key is a plain action with no parameter behind it, so it must not keep a pressed look
    // after opening the filters.
    EXPECT_EQ(key.shownFrame(), 1);
    EXPECT_EQ(key.getParameter(), nullptr);
}

TEST_F(FxModulationPagesTest, DimensionOffStaysTheOppositeOfAnyModeSwitch)
{
    auto& page = showOn<FxDimension>(3, dimension);
    auto sw = [&](int k) { return unit(3).param(k)->getIndex(); };
    auto& off = page.getOffParameter();
    // Only the second mode switch is on, which gives OFF one switch to clear and leaves the third
    // free for the presses that follow.
    for (int k = 0; k < FxDimension::modeSwitchCount; ++k)
        unit(3).param(k)->setIndex(k == 1 ? 1 : 0, ncl::noForce, ncl::editorSource);
    settle();
    ASSERT_FALSE(off.isOn());

    press(button(page, FxDimension::offButton));
    settle();
    EXPECT_TRUE(off.isOn());
    // OFF and the mode switches write to each other, so both sides are checked after each step; a
    // missing half of the link would leave all of them off or OFF on beside a mode.
    EXPECT_EQ(sw(1), 0) << "OFF clears the mode switches";
    EXPECT_EQ(button(page, FxDimension::offButton).shownFrame(), 1);

    press(button(page, FxDimension::sw3Button));
    settle();
    EXPECT_EQ(sw(2), 1);
    EXPECT_FALSE(off.isOn()) << "a mode switch turns OFF off";

    // The second press releases the only switch that is on, so with four switches at 0 OFF must
    // come back by itself.
    press(button(page, FxDimension::sw3Button));
    settle();
    EXPECT_EQ(sw(2), 0);
    EXPECT_TRUE(off.isOn()) << "the last mode switch released turns OFF on";
}

TEST_F(FxModulationPagesTest, DimensionBindDoesNotEvaluateOff)
{
    // Both units get their cleared switches before the page is shown, so no switch notice is left
    // to arrive after the bind and turn OFF on.
    for (int u : {4, 5})
    {
        setModel(u, dimension);
        for (int k = 0; k < FxDimension::modeSwitchCount; ++k)
            unit(u).param(k)->setIndex(0, ncl::noForce, ncl::editorSource);
    }
    auto& page = showOn<FxDimension>(4, dimension);
    settle();
    EXPECT_FALSE(page.getOffParameter().isOn()) << "a fresh page starts off, whatever the switches";
    page.getOffParameter().setIndex(1, ncl::noForce, ncl::editorSource);
    settle();
    // The same page instance now serves unit 5. OFF was set by hand and belongs to the page, so
    // binding another unit must leave it on.
    showOn<FxDimension>(5, dimension);
    settle();
    EXPECT_TRUE(page.getOffParameter().isOn());
}

TEST_F(FxModulationPagesTest, DimensionLeavesAUnitThatChangedModelAlone)
{
    auto& page = showOn<FxDimension>(6, dimension);
    for (int k = 0; k < FxDimension::modeSwitchCount; ++k)
        unit(6).param(k)->setIndex(0, ncl::noForce, ncl::editorSource);
    settle();
    // OFF pressed; before its notice arrives the console moves the unit to the chorus, and the container hides the
    // page, which keeps listening to the unit's first four parameters.
    press(button(page, FxDimension::offButton));
    auto& fx = unit(6);
    // setModel is avoided here because it delivers, which would let the notice of OFF arrive while
    // the unit is still on the dimension.
    for (int row = 0; row < fx.model().getSteps(); ++row)
        if (fx.modelId(row) == chorus)
            fx.model().setIndex(row, ncl::noForce, ncl::editorSource);
    ASSERT_EQ(fx.modelId(), chorus);
    container->showSlot(&insertOn, 6);
    std::vector<int> steps;
    for (int k = 0; k < FxDimension::modeSwitchCount; ++k)
    {
        // The index is read back after the write because the chorus parameters have ranges of
        // their own and may not accept 10 to 13 as given; whatever they took is what must survive.
        unit(6).param(k)->setIndex(10 + k, ncl::noForce, ncl::editorSource);
        steps.push_back(unit(6).param(k)->getIndex());
    }
    // The notice of the OFF press arrives only now. Acting on it as usual would clear four
    // parameters that by this time belong to the chorus.
    settle();
    EXPECT_FALSE(page.isVisible());
    for (int k = 0; k < FxDimension::modeSwitchCount; ++k)
        EXPECT_EQ(unit(6).param(k)->getIndex(), steps[(size_t) k]) << "chorus parameter " << k;
    // Nor does a change of them later, with OFF on or off.
    page.getOffParameter().setIndex(0, ncl::noForce, ncl::editorSource);
    for (int k = 0; k < FxDimension::modeSwitchCount; ++k)
        unit(6).param(k)->setIndex(0, ncl::noForce, ncl::editorSource);
    settle();
    EXPECT_FALSE(page.getOffParameter().isOn());
}

TEST_F(FxModulationPagesTest, DimensionLadderShowsTheLouderOutput)
{
    auto& page = showOn<FxDimension>(2, dimension);
    // Units keep meter values only while the editor counts as connected, so this must be in place
    // before the outputs are set.
    const zarn::test::ConnectedScope connected;
    struct Case
    {
        int left;
        int right;
        int level;
    };
    auto lampDrawn = [](const juce::Image& painted, int k)
    {
        // Lamp 0 is the lowest and higher ones climb by ladderPitch. The sample is taken at (16,
        // 7) of the lamp image, halfway across its 32 pixels.
        return shows(painted, FxDimension::ladderX + 16, FxDimension::ladderBottom - FxDimension::ladderPitch * k + 7,
                     FxDimension::ladderLamp, 16, 7);
    };
    // The pair -30720 and -3072 gives 15, and so does -3072 on the left with a quieter right side,
    // so the louder side decides whichever it is. The last case reaches 22, more than the 20 lamps
    // drawn, and simply lights all of them.
    for (const auto& c : {Case{-30720, -3072, 15}, Case{0, 0, 20}, Case{-3072, -21504, 15}, Case{1536, 0, 22}})
    {
        unit(2).setOutputMeters(c.left, c.right);
        tick(page);
        EXPECT_EQ(page.getLadderLevel(), c.level) << c.left << ", " << c.right;
        const auto painted = zarn::test::snapshot(page);
        for (int k = 0; k < 20; ++k)
            EXPECT_EQ(lampDrawn(painted, k), k < c.level) << c.left << ", " << c.right << " lamp " << k;
    }
}

TEST_F(FxModulationPagesTest, DeEsserLampsFadeWithTheExtraMeters)
{
    auto& page = showOn<FxDeEsser>(7, deEsser);
    {
        // The connection is needed only while the words are stored; the scope ends before the
        // tick, which then reads what the unit has kept.
        const zarn::test::ConnectedScope connected;
        // The last two words sit on either side of the point where a lamp goes dark: 11 still
        // gives level 32, while 10 gives 0.
        const int words[] = {1001, 601, 11, 10};
        for (int i = 0; i < FxDeEsser::lampCount; ++i)
            unit(7).setExtraMeter(i, words[i]);
    }
    tick(page);
    const int levels[] = {255, 204, 32, 0};
    for (int i = 0; i < FxDeEsser::lampCount; ++i)
        EXPECT_EQ(page.getLampLevel(i), levels[i]) << i;
    // The places are pinned because the snapshot checks below use the same coordinates as plain
    // numbers.
    EXPECT_EQ(FxDeEsser::lampPlaces[0], juce::Point<int>(214, 238));
    EXPECT_EQ(FxDeEsser::lampPlaces[1], juce::Point<int>(822, 110));
    EXPECT_EQ(FxDeEsser::lampPlaces[2], juce::Point<int>(502, 238));
    EXPECT_EQ(FxDeEsser::lampPlaces[3], juce::Point<int>(974, 110));
    const auto painted = zarn::test::snapshot(page);
    // Full level shows the lit frame alone, level 0 the dark frame alone.
    EXPECT_TRUE(shows(painted, 214 + 12, 238 + 12, FxDeEsser::lampStrip, 12, 12));
    // The dark picture is the second frame of the strip. With frames 24 pixels wide its centre
    // column is 24 + 12 = 36.
    EXPECT_TRUE(shows(painted, 974 + 12, 110 + 12, FxDeEsser::lampStrip, 24 + 12, 12));
}

TEST_F(FxModulationPagesTest, DeEsserGenderKeysShowAndSetTheirOwnGender)
{
    auto& page = showOn<FxDeEsser>(1, deEsser);
    auto& gender = *unit(1).param(4);
    auto& female = button(page, FxDeEsser::femaleKey);
    auto& male = button(page, FxDeEsser::maleKey);
    gender.setIndex(1, ncl::noForce, ncl::editorSource);
    deliver();
    // Frame 0 is the look of the current gender. Index 1 stands for male, so the male key shows 0
    // and the female key 1.
    EXPECT_EQ(male.shownFrame(), 0);
    EXPECT_EQ(female.shownFrame(), 1);

    // Pressing the key that is already current shows that the keys set a value and do not toggle;
    // the second press on the female key checks the same from the other side.
    press(male);
    deliver();
    EXPECT_EQ(gender.getIndex(), 1) << "the key of the current gender keeps it";
    press(female);
    deliver();
    EXPECT_EQ(gender.getIndex(), 0);
    EXPECT_EQ(female.shownFrame(), 0);
    EXPECT_EQ(male.shownFrame(), 1);
    press(female);
    deliver();
    EXPECT_EQ(gender.getIndex(), 0);
}

TEST_F(FxModulationPagesTest, DeEsserWithoutSlotFollowsTheSelectedUnitAndAsksForItsMeters)
{
    setModel(2, deEsser);
    setModel(3, deEsser);
    {
        const zarn::test::ConnectedScope connected;
        unit(2).setExtraMeter(0, 700);
        unit(3).setExtraMeter(0, 50);
    }
    // As the insert view shows it: bound, never told its unit.
    FxDeEsser page;
    // The page is bound to unit 2 but the first selection below is unit 3. Level 64 can therefore
    // come only from following the selection, not from the bound parameters.
    page.bind(&insertOn, unit(2).genericParams());
    // Recording begins after the bind, so the list holds the requests made by the two ticks and
    // nothing earlier.
    WantedMeters wanted;
    auto& selected = *local().selectedFxUnit;
    // The selection is not delivered before the tick, so the page has to read the selected unit
    // afresh on that tick.
    selected.setIndex(3, ncl::noForce, ncl::editorSource);
    tick(page);
    EXPECT_EQ(page.getLampLevel(0), 64);
    selected.setIndex(2, ncl::noForce, ncl::editorSource);
    tick(page);
    EXPECT_EQ(page.getLampLevel(0), 204);
    // Each tick asks for the unit it read, so its extra words keep coming with nothing else on screen.
    EXPECT_EQ(wanted.entries, (std::vector<std::pair<int, int>>{{fxMeterGroup, 3}, {fxMeterGroup, 2}}));
}

TEST_F(FxModulationPagesTest, DoubleVocalArcKnobsPointAtTheirValue)
{
    auto& page = showOn<FxDoubleVocal>(4, doubleVocal);
    auto& mix = page.getMixKnob();
    EXPECT_EQ(mix.getBounds(), juce::Rectangle<int>(450, 140, 200, 140));
    EXPECT_EQ(page.getSpreadKnob().getBounds(), juce::Rectangle<int>(769, 140, 200, 140));
    EXPECT_EQ(mix.getValueLabel().getBounds(), juce::Rectangle<int>(0, 116, 200, 24));
    struct Case
    {
        int step;
        int angle;
        int dx;
        int dy;
    };
    // The angle runs clockwise from straight down, and dy grows downwards. The offsets fit a
    // pointer 61 pixels long with the fraction cut off: at 30 degrees 61 x 0.5 = 30.5 gives 30 to
    // the left and 61 x 0.866 = 52.8 gives 52 down. Step 50 points straight up with the full
    // length of 61.
    for (const auto& c : {Case{0, 30, -30, 52}, Case{100, 329, 31, 52}, Case{50, 180, 0, -61}})
    {
        unit(4).param(1)->setIndex(c.step, ncl::noForce, ncl::editorSource);
        deliver();
        const auto& p = mix.getPointer();
        EXPECT_EQ(p.angle, c.angle) << c.step;
        EXPECT_EQ(juce::Point<int>(p.dx, p.dy), juce::Point<int>(c.dx, c.dy)) << c.step;
        // Only the start of the text is compared, which leaves room for a unit after the number.
        EXPECT_TRUE(mix.getValueLabel().getText().startsWith(juce::String(c.step))) << c.step;
    }
    unit(4).param(1)->setIndex(0, ncl::noForce, ncl::editorSource);
    deliver();
    EXPECT_EQ(mix.getPointer().angle, mix.getStartAngle()) << "MIX 0 draws an arc of no length";

    auto& mode = *page.getWidgets().rotaryAt(FxDoubleVocal::modeKnob);
    unit(4).param(0)->setIndex(4, ncl::noForce, ncl::editorSource); // THICK
    deliver();
    EXPECT_EQ(std::string(unit(4).param(0)->getName()), "mode");
    // The knob shows one frame per mode, so index 4 is the last of the five frames in its strip.
    EXPECT_EQ(mode.frame, 4);
    EXPECT_FALSE(mode.valuePopup);
}

TEST_F(FxModulationPagesTest, DoubleVocalArcTurnsGreyWithBracketsUnderThePointer)
{
    auto& page = showOn<FxDoubleVocal>(4, doubleVocal);
    auto& mix = page.getMixKnob();
    const auto amber = gui_modules::paletteColour(gui_modules::paletteAmber);
    const auto grey8 = gui_modules::paletteColour(gui_modules::grey8);
    ASSERT_EQ(mix.arcColour(), amber);
    // The mouse handlers are called directly and act at once, so nothing has to be delivered
    // before the colour is read.
    mix.mouseEnter(zarn::test::hoverEvent(mix));
    EXPECT_EQ(mix.arcColour(), grey8);
    // The point (10, 1) lies on a bracket. After the pointer leaves, the same point is compared
    // again to show that the brackets are gone and not only the arc colour restored.
    EXPECT_EQ(zarn::test::snapshot(mix).getPixelAt(10, 1), grey8);
    mix.mouseExit(zarn::test::hoverEvent(mix));
    EXPECT_EQ(mix.arcColour(), amber);
    EXPECT_NE(zarn::test::snapshot(mix).getPixelAt(10, 1), grey8);
}

TEST_F(FxModulationPagesTest, DoubleVocalRebindShowsTheSecondUnitAtOnce)
{
    setModel(5, doubleVocal);
    // Unit 5 gets its values before the page is shown on unit 4, and later deliveries run those
    // notices, so none is pending at the rebind.
    unit(5).param(1)->setIndex(100, ncl::noForce, ncl::editorSource);
    unit(5).param(2)->setIndex(50, ncl::noForce, ncl::editorSource);
    auto& page = showOn<FxDoubleVocal>(4, doubleVocal);
    unit(4).param(1)->setIndex(0, ncl::noForce, ncl::editorSource);
    unit(4).param(2)->setIndex(0, ncl::noForce, ncl::editorSource);
    deliver();
    ASSERT_EQ(page.getMixKnob().getPointer().angle, 30);
    // No notice delivered in between: the bind itself redraws both.
    container->showSlot(&insertOn, 5);
    EXPECT_EQ(page.getMixKnob().getPointer().angle, 329);
    EXPECT_EQ(page.getSpreadKnob().getPointer().angle, 180);
}
} // namespace
