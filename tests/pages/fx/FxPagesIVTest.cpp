// The pitch, enhancer, exciter, graphic EQ, mood filter, phaser, rotary speaker, limiter, psycho bass and tinpot
// pages in their container: every row on its unit parameter, the meters from the unit's levels through the tick,
// the switches and lamps that share one parameter, the envelope display and the analyser's unit.
#include "../../gui_modules/ListenerCount.h"
#include "../../gui_modules/MouseGestures.h"
#include "../../gui_modules/WidgetSnapshot.h"
#include "../../strips/StripTestSupport.h"
#include "../dynamics/DynPageRig.h"
#include "gui_modules/FxButton.h"
#include "gui_modules/FxFader.h"
#include "gui_modules/FxRotary.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "pages/fx/FxDualPitch.h"
#include "pages/fx/FxEnhancer.h"
#include "pages/fx/FxExciter.h"
#include "pages/fx/FxGEQ.h"
#include "pages/fx/FxModel.h"
#include "pages/fx/FxMoodFilter.h"
#include "pages/fx/FxPhaser.h"
#include "pages/fx/FxPrecisionLimiter.h"
#include "pages/fx/FxPsychoBass.h"
#include "pages/fx/FxRotarySpeaker.h"
#include "pages/fx/FxTinpot.h"
#include "resources/ImageCatalogue.h"
#include "resources/ImageManifest.h"
#include "support/ConnectedScope.h"

#include <string>
#include <vector>

namespace
{
// Model ids as modelId() reports them. They are not row numbers, so setModel has to search the
// model parameter's rows for them.
constexpr int tinpot = 21;
constexpr int dualPitch = 25;
constexpr int limiter = 28;
constexpr int psychoBass = 30;
constexpr int enhancer = 31;
constexpr int exciter = 32;
constexpr int rotary = 33;
constexpr int phaser = 34;
constexpr int graphicEq = 37;
constexpr int moodFilter = 45;
// Meter levels are integers with 256 steps to a decibel, so -6 * dB is -1536.
constexpr int dB = 256;

// Every test follows one pattern: put a model on a unit, show its page in the container, write
// parameters or meter values, then read the page's state or its painted pixels. Parameter changes
// reach the widgets through deliver(), while meter values are taken up by a tick.
class FxPagesIVTest : public zarn::test::StripTest
{
protected:
    // The name "on" matters: the row test compares it with getName(), and it is how an insert row
    // is told apart from the rows on the unit's own parameters.
    FxPagesIVTest() { insertOn.defineInt("on", nullptr, 0, 0, 1); }

    // The container and the connection come after the rig's engine and its seams: the pages hear the engine's
    // meter tick, and the units keep meter values only while this connection stands.
    void SetUp() override
    {
        StripTest::SetUp();
        container = std::make_unique<FxModel>(1096, 380, FxModel::insertModeOff);
        connected = std::make_unique<zarn::test::ConnectedScope>();
    }

    void TearDown() override
    {
        // The reverse of SetUp: the pages that listen to the engine go first, then the connection,
        // then the rig beneath them.
        container.reset();
        connected.reset();
        StripTest::TearDown();
    }

    // Units count from zero here and from one in console commands, so unit(5) is "/fx.6".
    ae::Cfxunit& unit(int u) { return engine->fx->unit(u); }

    void setModel(int u, int id)
    {
        // Walks the rows of the model parameter until one carries the id, writes that row's index
        // and delivers the change, so the unit already runs the model when this returns. FAIL()
        // leaves only this helper, not the test that called it, and it needs a void function,
        // which is why nothing is returned.
        auto& fx = unit(u);
        for (int row = 0; row < fx.model().getSteps(); ++row)
            if (fx.modelId(row) == id)
            {
                fx.model().setIndex(row, ncl::noForce, ncl::editorSource);
                deliver();
                return;
            }
        FAIL() << "no row holds model " << id;
    }

    /** Unit u on model id, shown in the container; its page. */
    template <typename Page> Page& show(int u, int id)
    {
        // The model has to be on the unit before showSlot, because the container picks the page by
        // what the unit runs. The checks are EXPECT and not ASSERT since the fatal kind cannot be
        // used in a function that returns a value. Page may be the base FxTablePage when a test
        // needs only the widget table.
        setModel(u, id);
        EXPECT_EQ(container->showSlot(&insertOn, u), FxModelBase::pageHeight);
        auto* page = dynamic_cast<Page*>(container->pageOf(id));
        EXPECT_NE(page, nullptr) << id;
        EXPECT_TRUE(page->isVisible());
        return *page;
    }

    // Hands the meter tag straight to this one page, so neither the engine's trigger nor deliver()
    // takes part. The psycho bass test covers the route through the trigger.
    static void tick(FxTablePage& page) { page.listenCallback(FxTablePage::meterTickTag, nullptr); }

    // The row is the index into the page's widget table, the same one that parameterOf, widgetAt
    // and rowAt take. It is not the index of the unit parameter.
    static gui_modules::FxButton& button(FxTablePage& page, int row)
    {
        return *dynamic_cast<gui_modules::FxButton*>(page.getWidgets().buttonAt(row));
    }

    /** Whether the painted page differs from its bare background at a point (something is drawn there). */
    static bool drawnAt(FxTablePage& page, int x, int y)
    {
        // Renders the whole page and compares one pixel with the same coordinates of the
        // background image, so it relies on the background being painted unscaled from the page's
        // top left corner. Something drawn in exactly the background's colour counts as not drawn.
        const auto painted = zarn::test::snapshot(page);
        return painted.getPixelAt(x, y) != resources::getImage(page.getBackground()).getPixelAt(x, y);
    }

    std::unique_ptr<zarn::test::ConnectedScope> connected;
    // Declared before the container, so it is destroyed after it: the pages hold widgets bound to
    // this switch.
    ncl::CparBool insertOn{nullptr};
    std::unique_ptr<FxModel> container;
};

// Shows each page on the same unit in turn and checks its widget table against a list of parameter
// names. Position, image and frame count are compared with the table row and the image manifest,
// so a row that names a missing strip or a wrong number of frames fails here.
TEST_F(FxPagesIVTest, EveryRowBindsItsUnitParameterAndItsImageIsKnown)
{
    struct Case
    {
        int id;
        // Expected parameter names in row order. A name that repeats means several widgets share
        // one parameter, as the three "slope" rows of the mood filter do.
        std::vector<std::string> keys;
    };
    const std::vector<Case> cases = {
        {dualPitch,
         {"on", "on", "semi1", "cent1", "dly1", "pan1", "lvl1", "semi2", "cent2", "dly2", "pan2", "lvl2", "lc", "hc"}},
        {enhancer,
         {"stlvl", "lmf", "mlvl", "st", "m", "bass", "mid", "high", "g", "solo", "solo", "bassf", "midq", "highf"}},
        {exciter, {"on", "tune", "peak", "zero", "tmb", "hrm", "mix", "solo"}},
        {moodFilter,
         {"slope", "slope", "slope", "fbase", "filt", "reso", "drv", "env", "att", "hld", "rel", "mix", "lfo", "spd",
          "phase", "wave"}},
        {phaser, {"spd", "phase", "wave", "range", "depth", "emod", "att", "hld", "rel", "mix", "stg", "reso"}},
        {rotary, {"sw", "lo", "hi", "bal", "mix", "dist", "dac", "hac"}},
        {limiter, {"again", "again", "gin", "gout", "sqz", "knee", "att", "rel", "on", "on"}},
        {psychoBass, {"int", "bass", "xf", "solo"}},
        {tinpot, {"on", "time", "sust", "wb", "tone"}},
    };
    for (const auto& c : cases)
    {
        auto& page = show<FxTablePage>(2, c.id);
        const auto& widgets = page.getWidgets();
        // Fatal on purpose: the loop below indexes keys by widget row and would run past the end
        // if the table had grown.
        ASSERT_EQ(widgets.size(), (int) c.keys.size()) << c.id;
        EXPECT_NE(resources::findImageManifestEntry(page.getBackground()), nullptr) << c.id;
        for (int i = 0; i < widgets.size(); ++i)
        {
            auto* par = widgets.parameterOf(i);
            ASSERT_NE(par, nullptr) << c.id << " row " << i;
            EXPECT_EQ(std::string(par->getName()), c.keys[(size_t) i]) << c.id << " row " << i;
            if (c.keys[(size_t) i] == "on")
            {
                // A matching name is not enough: the row must be bound to the very switch that was
                // passed to showSlot.
                EXPECT_EQ(par, &insertOn) << c.id << " row " << i;
            }
            const auto& row = widgets.rowAt(i);
            EXPECT_EQ(widgets.widgetAt(i)->getBounds(), juce::Rectangle<int>(row.x, row.y, row.w, row.h));
            const auto* entry = resources::findImageManifestEntry(row.image);
            ASSERT_NE(entry, nullptr) << row.image;
            // The widget divides its strip by the row's frame count, so a count that differs from
            // the manifest would cut frames in the wrong places.
            EXPECT_EQ(entry->frames, row.frames) << row.image;
        }
    }
    // The graphic EQ: the type switch and 32 faders on entries 0 to 32; the strips whose shape the rows rely on.
    auto& geq = show<FxGEQ>(2, graphicEq);
    EXPECT_EQ(std::string(geq.getWidgets().parameterOf(FxGEQ::typeSwitch)->getName()), "type");
    // Fader n sits on entry n + 1, because entry 0 is the type switch: fader 0 on parameter 1,
    // fader 31 on parameter 32.
    EXPECT_EQ(geq.getFader(0).getParameter(), unit(2).param(1));
    EXPECT_EQ(geq.getFader(31).getParameter(), unit(2).param(32));
    // The faders stand 31 pixels apart from x = 51, which puts the last one at 51 + 961 = 1012.
    EXPECT_EQ(geq.getFader(31).getPosition(), juce::Point<int>(51 + 31 * 31, 55));
    const auto* plate = resources::findImageManifestEntry("VintagePlateSwitch2_2X44Y24V48_png");
    EXPECT_EQ(plate->width, 88);
    EXPECT_EQ(plate->height, 2 * 48);
    EXPECT_EQ(resources::findImageManifestEntry("GEQKnob_1X17Y27_png")->width, 34);
    EXPECT_EQ(resources::findImageManifestEntry("GEQKnob_1X17Y27_png")->height, 54);
    EXPECT_EQ(resources::findImageManifestEntry("MoodFilterLED1_2X7Y7H14_png")->kind,
              resources::ImageKind::lampLitLast);
    EXPECT_EQ(resources::findImageManifestEntry(FxPrecisionLimiter::ladderLamp)->width, 32);
    EXPECT_EQ(resources::findImageManifestEntry(FxPrecisionLimiter::ladderLamp)->height, 14);
}

// Checks the lamp count of each column and then the painted lamps themselves, so a right count
// with a wrong picture still fails.
TEST_F(FxPagesIVTest, DualPitchColumnsLightTheirLampsFromTheOutputLevels)
{
    auto& page = show<FxDualPitch>(1, dualPitch);
    // The first value drives the left column and the second the right: -6 dB lights four lamps,
    // -30 dB none.
    unit(1).setOutputMeters(-6 * dB, -30 * dB);
    tick(page);
    EXPECT_EQ(page.getLeftLeds(), 4);
    EXPECT_EQ(page.getRightLeds(), 0);
    const auto painted = zarn::test::snapshot(page);
    auto lampLit = [&](int column, int k)
    {
        // Compares the pixel 12 in and 12 down from the lamp's corner, on the page and in the
        // lamp's own strip. Lamps count upwards from 1: lamp 1 stands at lampTop and lamp 4 three
        // pitches above it. Each k may have its own strip, hence lampStrip(k).
        const int x = (column == 0 ? FxDualPitch::leftColumnX : FxDualPitch::rightColumnX) + 12;
        const int y = FxDualPitch::lampTop - FxDualPitch::lampPitch * (k - 1) + 12;
        const auto strip = resources::getImage(FxDualPitch::lampStrip(k));
        return painted.getPixelAt(x, y) == strip.getPixelAt(12, 12);
    };
    for (int k = 1; k <= 6; ++k)
    {
        EXPECT_EQ(lampLit(0, k), k <= 4) << k;
        EXPECT_FALSE(lampLit(1, k)) << k;
    }
    // Above zero the count goes to 7. On the right, -1690 is about -6.6 dB and still gives four
    // lamps, the same as -6 dB did on the left, so the fourth lamp does not need the full -6 dB.
    unit(1).setOutputMeters(3 * dB, -1690);
    tick(page);
    EXPECT_EQ(page.getLeftLeds(), 7);
    EXPECT_EQ(page.getRightLeds(), 4);
}

TEST_F(FxPagesIVTest, EnhancerNeedlesFollowTheLouderOutputThroughTheirLevelKnobs)
{
    auto& page = show<FxEnhancer>(3, enhancer);
    // Each needle has its own level knob: parameter 0 for needle 0 and parameter 2 for needle 1.
    // With the first at -100 and the second at 0, the same output gives 100 on one needle and 668
    // on the other.
    unit(3).param(0)->setValue(-100.0f, ncl::noForce, ncl::editorSource); // ST LVL
    unit(3).param(2)->setValue(0.0f, ncl::noForce, ncl::editorSource);    // MONO LVL
    // The second output is the louder one here, so 668 belongs to -6 dB and not to -9 dB.
    unit(3).setOutputMeters(-9 * dB, -6 * dB);
    tick(page);
    EXPECT_EQ(page.getNeedle(0), 100);
    EXPECT_EQ(page.getNeedle(1), 668);
    // Upright at 668: the needle covers the window straight above its pivot.
    EXPECT_TRUE(drawnAt(page, 865, 95));

    // It rises at once and falls by at most 3 % a tick.
    unit(3).setOutputMeters(0, 0);
    tick(page);
    EXPECT_EQ(page.getNeedle(1), 1240);
    EXPECT_FALSE(drawnAt(page, 865, 95));
    // The point lies 45 right of and 37 above (865, 144), and atan(45 / 37) is about 50.6 degrees.
    // The upright point checked just before must be bare again, which shows that the old needle
    // was erased.
    EXPECT_TRUE(drawnAt(page, 865 + 45, 144 - 37)) << "leans about 50.5 degrees right";
    unit(3).setOutputMeters(-60 * dB, -60 * dB);
    tick(page);
    EXPECT_EQ(page.getNeedle(1), (int) (1240.0f * 0.97f));
    tick(page);
    // The fall works on the unrounded value: 1240 becomes 1202.8 and then 1166.7, read as 1202 and
    // 1166. Falling from the truncated 1202 would give 1165 instead.
    EXPECT_EQ(page.getNeedle(1), (int) (1240.0f * 0.97f * 0.97f));
}

TEST_F(FxPagesIVTest, GraphicEqFadersReturnToZeroAndTheAnalyserFollowsTheSlot)
{
    auto& page = show<FxGEQ>(4, graphicEq);
    EXPECT_EQ(page.getRtaGraph()->fxUnit, 4);
    auto& band = page.getFader(5);
    auto* par = band.getParameter();
    // Index 100 is away from the rest position, so the double click has something to undo. Index
    // 60 is the one whose value is 0.
    par->setIndex(100, ncl::noForce, ncl::editorSource);
    deliver();
    const auto at = zarn::test::localCentre(band);
    const auto now = juce::Time::getCurrentTime();
    band.mouseDoubleClick(zarn::test::mouseEvent(band, at, zarn::test::leftButton(), at, now, now, 2));
    EXPECT_EQ(par->getIndex(), 60);
    EXPECT_FLOAT_EQ(par->getValue(), 0.0f);

    auto& type = button(page, FxGEQ::typeSwitch);
    unit(4).param(0)->setIndex(1, ncl::noForce, ncl::editorSource); // "TRU"
    deliver();
    // The switch shows its frames in reverse order: index 1 shows frame 0 and index 0 shows frame
    // 1.
    EXPECT_EQ(type.shownFrame(), 0);
    unit(4).param(0)->setIndex(0, ncl::noForce, ncl::editorSource);
    deliver();
    EXPECT_EQ(type.shownFrame(), 1);

    // In an insert no page is told its unit: the analyser keeps following none.
    container = std::make_unique<FxModel>(1206, 380, FxModel::insertModeOn);
    auto& inserted = show<FxGEQ>(4, graphicEq);
    EXPECT_EQ(inserted.getRtaGraph()->fxUnit, -1);
}

// Three widgets sit on unit parameter 2: two lamps and the key that toggles it. Each must follow
// the parameter whether it is written by the editor, by a click or from the console.
TEST_F(FxPagesIVTest, MoodFilterSlopeSwitchAndLampsShowOneParameter)
{
    auto& page = show<FxMoodFilter>(5, moodFilter);
    auto& slope = *unit(5).param(2);
    slope.setIndex(0, ncl::noForce, ncl::editorSource); // "12"
    deliver();
    auto& lamp12 = button(page, FxMoodFilter::slope12Lamp);
    auto& lamp24 = button(page, FxMoodFilter::slope24Lamp);
    auto& key = button(page, FxMoodFilter::slopeSwitch);
    // The lamp strip holds the dark frame first.
    EXPECT_EQ(lamp12.shownFrame(), 1);
    EXPECT_EQ(lamp24.shownFrame(), 0);
    // The key's strip runs the other way round from the parameter: frame 1 at index 0, and frame 0
    // once the click has moved it to index 1.
    EXPECT_EQ(key.shownFrame(), 1);

    zarn::test::click(key, zarn::test::localCentre(key));
    deliver();
    EXPECT_EQ(slope.getIndex(), 1);
    EXPECT_EQ(lamp12.shownFrame(), 0);
    EXPECT_EQ(lamp24.shownFrame(), 1);
    EXPECT_EQ(key.shownFrame(), 0);

    // A change from the console moves them back without a click.
    apply("/fx.6.slope=12");
    EXPECT_EQ(lamp12.shownFrame(), 1);
    EXPECT_EQ(lamp24.shownFrame(), 0);

    unit(5).param(1)->setIndex(3, ncl::noForce, ncl::editorSource);  // "NOTCH"
    unit(5).param(13)->setIndex(6, ncl::noForce, ncl::editorSource); // "RND"
    deliver();
    // These knobs have one frame per choice, so the frame equals the parameter's index.
    EXPECT_EQ(page.getWidgets().rotaryAt(FxMoodFilter::typeKnob)->frame, 3);
    EXPECT_EQ(page.getWidgets().rotaryAt(FxMoodFilter::waveKnob)->frame, 6);
}

TEST_F(FxPagesIVTest, PhaserEnvelopeFollowsItsTimesAndTheBoundUnit)
{
    // Unit 7 gets its times before any page shows it. The later switch to that unit must therefore
    // read values that already stand, with no parameter change to prompt it.
    setModel(7, phaser);
    unit(7).param(6)->setValue(1000.0f, ncl::noForce, ncl::editorSource);
    unit(7).param(7)->setValue(2000.0f, ncl::noForce, ncl::editorSource);
    unit(7).param(8)->setValue(1000.0f, ncl::noForce, ncl::editorSource);

    auto& page = show<FxPhaser>(6, phaser);
    for (int i : {6, 7, 8})
        unit(6).param(i)->setValue(10.0f, ncl::noForce, ncl::editorSource);
    deliver();
    // The numbers fit a display of 164 pixels from x = 820, each part cut to whole pixels. Three
    // equal times give 54 each, hence 874, 928 and 982, two short of the full width.
    EXPECT_EQ(page.getEnvelope().x1, 874);
    EXPECT_EQ(page.getEnvelope().x2, 928);
    EXPECT_EQ(page.getEnvelope().x3, 982);

    unit(6).param(7)->setValue(2000.0f, ncl::noForce, ncl::editorSource);
    deliver();
    // 10 of 2020 ms is less than one pixel, so the attack has no width. The hold takes 162 pixels
    // and ends at 982.
    EXPECT_EQ(page.getEnvelope().x1, 820);
    EXPECT_EQ(page.getEnvelope().x2, 982);
    // No attack or release column: the hold block alone fills the display.
    EXPECT_TRUE(drawnAt(page, 900, 150));
    EXPECT_FALSE(drawnAt(page, 900, 100));

    // Bound to another unit, the page shows that unit's envelope at once.
    container->showSlot(&insertOn, 7);
    EXPECT_EQ(page.getEnvelope().x1, 861);
    EXPECT_EQ(page.getEnvelope().x2, 943);
    EXPECT_EQ(page.getEnvelope().x3, 984);
    EXPECT_EQ(page.getWidgets().faderAt(FxPhaser::stagesFader)->getCapTravel(), 200);
}

// The lever has three positions on one parameter. The middle index 1 puts the cap at 29, half of
// its travel of 58.
TEST_F(FxPagesIVTest, RotarySpeakerLeverStandsInTheMiddleAtSlowAndDragsToFast)
{
    auto& page = show<FxRotarySpeaker>(1, rotary);
    auto& speed = *unit(1).param(0);
    speed.setIndex(1, ncl::noForce, ncl::editorSource); // "SLOW"
    deliver();
    auto& lever = *page.getWidgets().faderAt(FxRotarySpeaker::speedSwitch);
    EXPECT_EQ(lever.getCapTravel(), 58);
    EXPECT_EQ(lever.getCapPosition(), 29);
    // Drags 200 pixels upwards, much farther than the travel, so the lever ends on the last index.
    // The cap then stands at 57, one pixel short of the travel.
    zarn::test::dragBy(lever, 0, -200, zarn::test::leftButton(), 4);
    deliver();
    EXPECT_EQ(speed.getIndex(), 2);
    EXPECT_EQ(lever.getCapPosition(), 57);
}

TEST_F(FxPagesIVTest, LimiterLadderAsksForItsMetersAndFollowsTheSelectedUnitInAnInsert)
{
    // Records the meter requests that the ticks below cause. The list is cleared before each tick,
    // so every tick has to ask anew.
    zarn::test::MeterRequests requests;
    auto& page = show<FxPrecisionLimiter>(2, limiter);
    struct Case
    {
        int v;
        int count;
    };
    // 3 is just too little for the first lamp and 4 is enough. 20 lamps reach the lowest point
    // sampled below and 31 go beyond it.
    for (const auto& c : {Case{3, 0}, Case{4, 1}, Case{125, 20}, Case{200, 31}})
    {
        unit(2).setExtraMeter(0, c.v);
        requests.asked.clear();
        tick(page);
        EXPECT_EQ(page.getLadderCount(), c.count) << c.v;
        EXPECT_FALSE(requests.asked.empty()) << "the ladder asks for the unit's meters itself";
        // The ladder fills from the top down with a pitch of 11 pixels, so the twentieth lamp
        // starts 19 * 11 = 209 below the first. Adding 16 and 7 hits the middle of a lamp 32 wide
        // and 14 high.
        const bool topLit = drawnAt(page, FxPrecisionLimiter::ladderX + 16, FxPrecisionLimiter::ladderTop + 7);
        const bool bottomLit =
            drawnAt(page, FxPrecisionLimiter::ladderX + 16, FxPrecisionLimiter::ladderTop + 19 * 11 + 7);
        EXPECT_EQ(topLit, c.count >= 1) << c.v;
        EXPECT_EQ(bottomLit, c.count >= 20) << c.v;
    }

    // The on pair switches and follows the insert's on switch.
    auto& onButton = button(page, FxPrecisionLimiter::onButton);
    auto& onLamp = button(page, FxPrecisionLimiter::onLamp);
    insertOn.setIndex(0, ncl::noForce, ncl::editorSource);
    deliver();
    // The lamp runs opposite to the switch: frame 1 while the insert is off, frame 0 while it is
    // on.
    EXPECT_EQ(onLamp.shownFrame(), 1);
    zarn::test::click(onButton, zarn::test::localCentre(onButton));
    deliver();
    EXPECT_EQ(insertOn.getIndex(), 1);
    EXPECT_EQ(onLamp.shownFrame(), 0);
    insertOn.setIndex(0, ncl::noForce, ncl::editorSource);
    deliver();
    EXPECT_EQ(onLamp.shownFrame(), 1);

    container = std::make_unique<FxModel>(1206, 380, FxModel::insertModeOn);
    auto& inserted = show<FxPrecisionLimiter>(2, limiter);
    // Both units need the limiter and a different meter value, so that the count tells which unit
    // is being read: 125 gives 20 lamps and 4 gives one.
    setModel(5, limiter);
    unit(2).setExtraMeter(0, 125);
    unit(5).setExtraMeter(0, 4);
    local().selectedFxUnit->setIndex(2, ncl::noForce, ncl::editorSource);
    deliver();
    tick(inserted);
    EXPECT_EQ(inserted.getLadderCount(), 20);
    // The page was shown for unit 2 and is not shown again. Selecting unit 5 alone must move the
    // ladder to that unit's meter.
    local().selectedFxUnit->setIndex(5, ncl::noForce, ncl::editorSource);
    deliver();
    tick(inserted);
    EXPECT_EQ(inserted.getLadderCount(), 1);
}

TEST_F(FxPagesIVTest, PsychoBassNeedlesHoldTheirPeakThroughTheMeterTick)
{
    auto& page = show<FxPsychoBass>(0, psychoBass);
    unit(0).setOutputMeters(-23 * dB, -23 * dB);
    // The one tick here that goes through the engine's trigger: the change is only queued until
    // deliver() runs it, so this proves that the shown page is registered as a listener.
    engine->meterTrigger->notifyChange();
    deliver();
    EXPECT_EQ(page.getNeedle(0), 668);
    EXPECT_EQ(page.getNeedle(1), 668);
    EXPECT_TRUE(drawnAt(page, 281, 120));
    EXPECT_TRUE(drawnAt(page, 812, 120));

    unit(0).setOutputMeters(0, 0);
    tick(page);
    EXPECT_EQ(page.getNeedle(0), 1177);
    EXPECT_EQ(page.getNeedle(1), 1177);
    unit(0).setOutputMeters(ae::Cfxunit::noMeterValue, ae::Cfxunit::noMeterValue);
    // With no level coming in, the needle loses 3 % a tick from its unrounded value: 1177, 1141.7,
    // 1107.4, 1074.2, 1042.0. Cutting to an integer at each step would give 1106 in place of 1107.
    for (int expected : {1141, 1107, 1074, 1041})
    {
        tick(page);
        EXPECT_EQ(page.getNeedle(0), expected);
    }

    auto& solo = button(page, FxPsychoBass::soloSwitch);
    unit(0).param(3)->setIndex(1, ncl::noForce, ncl::editorSource);
    deliver();
    // Here the frame equals the index, unlike the limiter's on lamp.
    EXPECT_EQ(solo.shownFrame(), 1);
    unit(0).param(3)->setIndex(0, ncl::noForce, ncl::editorSource);
    deliver();
    EXPECT_EQ(solo.shownFrame(), 0);
}

TEST_F(FxPagesIVTest, TinpotLampFollowsTheInsertAndThePageHearsNoMeter)
{
    // Counted after SetUp, so listeners that the container already added are in the number. The
    // standalone page stays alive during the second count, which would be higher if its
    // constructor had registered for the tick.
    const int before = zarn::test::countListeners(*engine->meterTrigger);
    FxTinpot standalone;
    EXPECT_EQ(zarn::test::countListeners(*engine->meterTrigger), before);

    auto& page = show<FxTinpot>(3, tinpot);
    auto& lamp = button(page, FxTinpot::onLamp);
    insertOn.setIndex(1, ncl::noForce, ncl::editorSource);
    deliver();
    // Reversed like the limiter's lamp: frame 0 with the insert on, frame 1 with it off.
    EXPECT_EQ(lamp.shownFrame(), 0);
    insertOn.setIndex(0, ncl::noForce, ncl::editorSource);
    deliver();
    EXPECT_EQ(lamp.shownFrame(), 1);
}
} // namespace
