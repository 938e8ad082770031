// The stereo and tape delay, tape machine, vintage plate and room, tremolo, Harrow amplifier and multi-tap delay
// pages in their container: every row on its unit parameter, the needles, pointers and bars from the unit's levels
// through the meter tick, the tape and the reels, the step keys, the displays, and the envelope and tap diagrams.
#include "../../gui_modules/ListenerCount.h"
#include "../../gui_modules/MouseGestures.h"
#include "../../gui_modules/SegmentReadout.h"
#include "../../gui_modules/WidgetSnapshot.h"
#include "FxPageRig.h"
#include "gui_modules/FxButton.h"
#include "gui_modules/FxFader.h"
#include "gui_modules/FxRotary.h"
#include "pages/fx/FxHarrow.h"
#include "pages/fx/FxManytapDelay.h"
#include "pages/fx/FxStereoDelay.h"
#include "pages/fx/FxTapeDelay.h"
#include "pages/fx/FxTapeMachine.h"
#include "pages/fx/FxTremolo.h"
#include "pages/fx/FxVintagePlate.h"
#include "pages/fx/FxVintageRoom.h"
#include "resources/ImageCatalogue.h"
#include "resources/ImageManifest.h"
#include "support/ConnectedScope.h"

#include <string>
#include <vector>

namespace
{
using zarn::test::click;
using zarn::test::localCentre;

// Ids to look up in the model list, not row numbers. show() and setModel() take them.
constexpr int vintageRoom = 8;
constexpr int vintagePlate = 10;
constexpr int stereoDelay = 18;
constexpr int manytapDelay = 19;
constexpr int tapeDelay = 20;
constexpr int tremolo = 35;
constexpr int tapeMachine = 40;
constexpr int harrow = 41;
// One decibel in meter units. Some tests write the product out, such as -1536 for -6 dB.
constexpr int dB = 256;

// Adds two helpers to the shared rig, which supplies the units, the insert switch, the connection
// and the show, set, press and tick calls. The tick() used here names no page.
class FxPagesVTest : public zarn::test::FxMeterPageRig
{
protected:
    static gui_modules::FxButton& button(const FxTablePage& page, int row)
    {
        auto* b = dynamic_cast<gui_modules::FxButton*>(page.getWidgets().buttonAt(row));
        // Reports the row when its widget is not an FxButton, which a bare cast would leave
        // unexplained.
        EXPECT_NE(b, nullptr) << row;
        return *b;
    }

    /** Whether the painted page differs from its bare background at a point. */
    static bool drawnAt(FxTablePage& page, int x, int y)
    {
        // Takes a fresh snapshot on each call, so it sees the page as it is after the last tick or
        // delivered change. Coordinates are those of the page, and the background image is read at
        // the same point.
        const auto painted = zarn::test::snapshot(page);
        return painted.getPixelAt(x, y) != resources::getImage(page.getBackground()).getPixelAt(x, y);
    }
};
} // namespace

// Walks each page's widget table on one unit and compares every row with its expected parameter,
// bounds and image. The checks after the loop fix the sizes of strips that are not covered by the
// row comparison.
TEST_F(FxPagesVTest, EveryRowBindsItsUnitParameterAndItsImageIsKnown)
{
    struct Case
    {
        int id;
        // Parameter names in row order. An empty name stands for a row bound to no parameter, as
        // the first row of the multi-tap delay is.
        std::vector<std::string> keys;
    };
    const std::vector<Case> cases = {
        {stereoDelay,
         {"on", "mode", "mode", "mode", "mode", "time", "feed", "fact", "pat", "offs", "flc", "fhc", "lc", "hc"}},
        {tapeDelay, {"on", "on", "time", "sust", "drv", "wf"}},
        {tapeMachine, {"low", "hi", "low", "hi", "out", "drv", "spd"}},
        {vintagePlate, {"on", "lc", "dcy", "pdel", "col", "dcy", "pdel"}},
        {vintageRoom, {"add", "frz"}},
        {tremolo, {"att", "hld", "rel", "espd", "edep", "spd", "phase", "wave", "depth"}},
        {harrow, {"on", "cab", "cab", "out", "sag", "gain", "bass", "mid", "treb", "pres", "mstr"}},
        {manytapDelay, {"", "time", "rep", "slp", "fact", "pdel", "mode", "wid", "diff", "lc", "hc"}},
    };
    for (const auto& c : cases)
    {
        auto& page = show<FxTablePage>(2, c.id, &insertOn);
        const auto& widgets = page.getWidgets();
        // Fatal because keys is indexed by widget row below.
        ASSERT_EQ(widgets.size(), (int) c.keys.size()) << c.id;
        EXPECT_NE(resources::findImageManifestEntry(page.getBackground()), nullptr) << c.id;
        for (int i = 0; i < widgets.size(); ++i)
        {
            auto* par = widgets.parameterOf(i);
            const auto& key = c.keys[(size_t) i];
            if (key.empty())
                EXPECT_EQ(par, nullptr) << c.id << " row " << i;
            else
            {
                ASSERT_NE(par, nullptr) << c.id << " row " << i;
                EXPECT_EQ(std::string(par->getName()), key) << c.id << " row " << i;
                // Works in both directions: an "on" row must be the insert switch itself, and a
                // row with another name must not be.
                EXPECT_EQ(par == &insertOn, key == "on") << c.id << " row " << i;
            }
            const auto& row = widgets.rowAt(i);
            EXPECT_EQ(widgets.widgetAt(i)->getBounds(), juce::Rectangle<int>(row.x, row.y, row.w, row.h));
            const auto* entry = resources::findImageManifestEntry(row.image);
            ASSERT_NE(entry, nullptr) << row.image;
            EXPECT_EQ(entry->frames, row.frames) << row.image;
        }
    }
    // The strips the pages cut by hand.
    const auto* reel = resources::findImageManifestEntry("TapeMachine_LTape_11X185Y75H370_png");
    // 11 frames of 370 pixels side by side make 4070.
    EXPECT_EQ(reel->width, 4070);
    EXPECT_EQ(reel->height, 150);
    EXPECT_EQ(reel->frames, 11);
    for (int k = 1; k <= 5; ++k)
    {
        const auto name = "TapeEchoTape" + std::to_string(k) + "_png";
        const auto* tape = resources::findImageManifestEntry(name.c_str());
        ASSERT_NE(tape, nullptr) << name;
        EXPECT_EQ(tape->width, 165);
        EXPECT_EQ(tape->height, 85);
    }
    EXPECT_EQ(resources::findImageManifestEntry("VintagePlateKnob1_1X12Y16_png")->width, 24);
    EXPECT_EQ(resources::findImageManifestEntry("VintagePlateKnob1_1X12Y16_png")->height, 36);
    // 12 frames of 10 pixels each, one more than the 11 in the image's name.
    EXPECT_EQ(resources::findImageManifestEntry("Manytap_7Segments_11X5Y8H10_png")->width, 12 * 10);
    EXPECT_EQ(resources::findImageManifestEntry("Manytap_7Segments_11X5Y8H10_png")->frames, 12);
    // Lamps built not inverted show their lit frame second.
    for (const char* name : {"TapeMachineLED1_2X15Y15H30_png", "HARROW_LED1_2X20Y20H40_png"})
        EXPECT_EQ(resources::findImageManifestEntry(name)->kind, resources::ImageKind::lampLitLast) << name;
}

// The pointers jump up to a new level and then lose 3 % of their height a tick. getHeld returns
// the exact height and getPointer the whole pixels.
TEST_F(FxPagesVTest, StereoDelayPointersRideOnTheOutputsAndFallSlowly)
{
    auto& page = show<FxStereoDelay>(1, stereoDelay, &insertOn);
    // -1536 is -6 dB and gives a rise of 136. -18432 is -72 dB and leaves the pointer at the
    // bottom.
    unit(1).setOutputMeters(-1536, -18432);
    tick();
    EXPECT_EQ(page.getPointer(0), 136);
    EXPECT_EQ(page.getPointer(1), 0);
    // The left pointer's image now stands at 272 - 136; the right one at rise 0 lies below the strip, unseen.
    const int y = FxStereoDelay::pointerBase - 136 + 12;
    EXPECT_TRUE(drawnAt(page, 908, y));
    EXPECT_FALSE(drawnAt(page, 928, 268));

    unit(1).setOutputMeters(0, 0);
    tick();
    EXPECT_EQ(page.getPointer(0), 186);
    unit(1).setOutputMeters(ae::Cfxunit::noMeterValue, ae::Cfxunit::noMeterValue);
    tick();
    // 186 * 0.97 = 180.42, and the next tick takes 3 % of that and not of the truncated 180:
    // 175.0074. From 180 it would be 174.6 and the pointer would read 174.
    EXPECT_FLOAT_EQ(page.getHeld(0), 180.42f);
    EXPECT_EQ(page.getPointer(0), 180);
    tick();
    EXPECT_NEAR(page.getHeld(0), 175.0074f, 1e-4);
    EXPECT_EQ(page.getPointer(0), 175);

    // The mode keys and the picture show one parameter; a key writes its mode.
    press(*page.getWidgets().buttonAt(FxStereoDelay::modeKey3));
    // The third key writes index 2, the picture turns to frame 2, and the first key shows its
    // frame 0 because its mode is not the chosen one.
    EXPECT_EQ(unit(1).param(1)->getIndex(), 2);
    EXPECT_EQ(page.getWidgets().rotaryAt(FxStereoDelay::modePicture)->frame, 2);
    EXPECT_EQ(
        dynamic_cast<gui_modules::FxRadioButton&>(*page.getWidgets().buttonAt(FxStereoDelay::modeKey1)).shownFrame(),
        0);
}

TEST_F(FxPagesVTest, TapeDelayTapeRunsOnlyWithTheInsertOnWhileTheNeedlesFollowTheLevels)
{
    // Switched on before the page is shown, so the very first tick already moves the tape from 0
    // to 1.
    insertOn.setIndex(1, ncl::noForce, ncl::editorSource);
    auto& page = show<FxTapeDelay>(2, tapeDelay, &insertOn);
    std::vector<int> counters;
    for (int k = 0; k < 11; ++k)
    {
        tick();
        counters.push_back(page.getTapeCounter());
    }
    // The counter runs through ten values and wraps from 9 to 0. The eleventh tick proves that it
    // goes on after the wrap.
    EXPECT_EQ(counters, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1}));
    // Two counter values share a picture: 3 / 2 + 1 = 2 and 9 / 2 + 1 = 5, so ten counts cover the
    // five pictures.
    EXPECT_STREQ(FxTapeDelay::tapePicture(3), "TapeEchoTape2_png");
    EXPECT_STREQ(FxTapeDelay::tapePicture(9), "TapeEchoTape5_png");

    // The insert switch writes the insert; off, the tape stands at its frame and the needles keep moving.
    press(button(page, FxTapeDelay::insertSwitch));
    // Fatal, because the standing tape below proves nothing if the insert is still on.
    ASSERT_FALSE(insertOn.isOn());
    unit(2).setOutputMeters(-1536, 0);
    tick();
    tick();
    EXPECT_EQ(page.getTapeCounter(), 1);
    // The left output at -6 dB gives 668 and the right at 0 dB gives 1219, while the counter keeps
    // the 1 it had when the insert went off.
    EXPECT_EQ(page.getNeedle(0), 668);
    EXPECT_EQ(page.getNeedle(1), 1219);
    // Upright: the left needle stands straight above its pivot.
    EXPECT_TRUE(drawnAt(page, 468, 140));

    // Shown without an insert the tape never runs.
    show<FxTapeDelay>(2, tapeDelay, nullptr);
    tick();
    tick();
    EXPECT_EQ(page.getTapeCounter(), 1);
}

// The reels have two drives and the connection decides which one counts: the page's own timer
// offline, the meter tick online. In both cases they turn only while the insert is on.
TEST_F(FxPagesVTest, TapeMachineReelsTurnOnTheTimerOfflineAndOnTicksOnline)
{
    {
        FxTapeMachine unbound;
        EXPECT_EQ(unbound.getReelFrame(), 0);
        EXPECT_EQ(unbound.getNeedle(), 0);
        EXPECT_FALSE(unbound.isReelTimerRunning()) << "a page never bound never starts the timer";
    }

    // Offline, with speed and insert set before the page is shown: binding takes a step straight
    // away and must find all three in place.
    connected->set(false);
    setModel(3, tapeMachine);
    set(3, 1, 30.0f); // SPEED: two frames a step
    insertOn.setIndex(1, ncl::noForce, ncl::editorSource);
    auto& page = show<FxTapeMachine>(3, tapeMachine, &insertOn);
    EXPECT_TRUE(page.isReelTimerRunning());
    // Read before any messages are dispatched, so the timer cannot have added a step. The frame is
    // the result of the bind alone.
    const int first = page.getReelFrame();
    EXPECT_EQ(first % 2, 0) << "two frames a step";
    EXPECT_NE(first, 0) << "the bind runs one step at once";
    EXPECT_TRUE(zarn::test::pumpMessagesUntil([&] { return page.getReelFrame() != first; }));

    // Insert off: the window dims, the reels stand, the needle still follows the louder input with the drive.
    insertOn.setIndex(0, ncl::noForce, ncl::editorSource);
    deliver();
    // Taken after deliver(), once the page knows that the insert is off. An earlier reading could
    // be overtaken by one more timer step.
    const int standing = page.getReelFrame();
    EXPECT_TRUE(page.isDimmed());
    connected->set(true);
    // The second input is the louder one, so the needle shows -4 dB with the drive added and not
    // -30 dB.
    unit(3).setInputMeters(-30 * dB, -4 * dB);
    tick();
    EXPECT_EQ(page.getNeedle(), 778);
    // Lets 200 ms of messages run. The timer keeps firing in that time, and only the insert being
    // off holds the reels.
    juce::MessageManager::getInstance()->runDispatchLoopUntil(200);
    EXPECT_EQ(page.getReelFrame(), standing);
    EXPECT_TRUE(page.isReelTimerRunning()) << "once started the timer runs on";
    set(3, 0, 5.0f); // DRIVE: x = -4 + 3 + 5 lies at the top
    tick();
    EXPECT_EQ(page.getNeedle(), 1212);

    // Online with the insert on: only the meter ticks move the reels.
    insertOn.setIndex(1, ncl::noForce, ncl::editorSource);
    deliver();
    EXPECT_FALSE(page.isDimmed());
    // The insert is on again but the page is now online, so the 200 ms below must not move the
    // reels although their timer still runs.
    const int before = page.getReelFrame();
    juce::MessageManager::getInstance()->runDispatchLoopUntil(200);
    EXPECT_EQ(page.getReelFrame(), before);
    tick();
    // One tick moves two frames and wraps at the strip's 11: frame 10 is followed by frame 1.
    EXPECT_EQ(page.getReelFrame(), (before + 2) % 11);
}

// Covers the needle's fall and the step keys, which lie beside the faders on the same parameters.
TEST_F(FxPagesVTest, VintagePlateNeedleFollowsTheLouderInputAndTheKeysStepTheirParameters)
{
    auto& page = show<FxVintagePlate>(4, vintagePlate, &insertOn);
    unit(4).setInputMeters(-60 * dB, 0);
    tick();
    EXPECT_EQ(page.getNeedle(), 1336);
    unit(4).setInputMeters(ae::Cfxunit::noMeterValue, ae::Cfxunit::noMeterValue);
    tick();
    // 1336 * 0.97 = 1295.92 and again * 0.97 = 1257.04. The needle reads the whole part of the
    // held value.
    EXPECT_NEAR(page.getHeld(), 1295.92f, 1e-3);
    tick();
    EXPECT_NEAR(page.getHeld(), 1257.04f, 1e-2);
    EXPECT_EQ(page.getNeedle(), 1257);

    auto& preDelay = *unit(4).param(0);
    // Starts at an odd index. Up gives 250 and not 251, although Down then moves by two to 248, so
    // the key does not change the index by the same amount everywhere.
    preDelay.setIndex(249, ncl::noForce, ncl::editorSource);
    deliver();
    // Through the page as the pointer reaches it: the key's area, not the fader beside it.
    auto pressAt = [&](juce::Component& key)
    {
        // Asks the page which component lies at the key's centre, so a fader stacked over the key
        // would be caught. ASSERT_EQ leaves only the lambda, which is enough to skip the press.
        auto* target = page.getComponentAt(key.getBounds().getCentre());
        ASSERT_EQ(target, &key);
        press(*target);
    };
    pressAt(page.getKey(FxVintagePlate::preDelayUp));
    EXPECT_EQ(preDelay.getIndex(), 250);
    pressAt(page.getKey(FxVintagePlate::preDelayDown));
    EXPECT_EQ(preDelay.getIndex(), 248);
    auto& decay = *unit(4).param(1);
    decay.setIndex(0, ncl::noForce, ncl::editorSource);
    deliver();
    pressAt(page.getKey(FxVintagePlate::decayDown));
    // Down at index 0 stays at 0 and does not wrap round to the top.
    EXPECT_EQ(decay.getIndex(), 0);
    pressAt(page.getKey(FxVintagePlate::decayUp));
    EXPECT_EQ(decay.getIndex(), 1);
    EXPECT_EQ(page.getWidgets().faderAt(FxVintagePlate::decayNeedle)->getParameter(), &decay);

    // The keys of another unit's page step that unit.
    show<FxVintagePlate>(5, vintagePlate, &insertOn);
    // The page object is the same one, now shown for unit 5. Its keys must have dropped unit 4's
    // parameter for the new unit's.
    EXPECT_EQ(page.getKey(FxVintagePlate::decayUp).stepPar, unit(5).param(1));
}

// Bars 0 and 1 show the inputs, bars 2 and 3 the outputs. The test goes on to the displays, the
// ADD key that acts only while held, and the freeze key that latches.
TEST_F(FxPagesVTest, VintageRoomBarsDisplaysAndItsHeldAddKey)
{
    auto& page = show<FxVintageRoom>(6, vintageRoom, &insertOn);
    unit(6).setInputMeters(0, -60 * dB);
    // -3073 lies one step below -12 dB, which is -3072, and lights 15 segments.
    unit(6).setOutputMeters(-3073, ae::Cfxunit::noMeterValue);
    tick();
    EXPECT_EQ(page.getLitSegments(0), 20);
    EXPECT_EQ(page.getLitSegments(1), 5);
    EXPECT_EQ(page.getLitSegments(2), 15);
    // Tested as at most zero, since an output without a value has no segment to light and the
    // count may go below zero.
    EXPECT_LE(page.getLitSegments(3), 0);
    auto segmentLit = [&](int bar, int i)
    { return drawnAt(page, FxVintageRoom::barX[bar] + 16, FxVintageRoom::bottomSegmentY - 10 * i + 7); };
    EXPECT_TRUE(segmentLit(1, 4));
    EXPECT_FALSE(segmentLit(1, 5));
    EXPECT_TRUE(segmentLit(0, 19));
    EXPECT_FALSE(segmentLit(3, 0));

    struct DisplayCase
    {
        // The display number and the parameter number are separate: display 9 shows parameter 8,
        // and display 11 shows parameter 13.
        int display;
        int param;
        float value;
        std::string text;
    };
    // Each text fills four cells, and the decimal point takes no cell of its own: " 2.00" is a
    // blank and three digits. The minus sign stands in the first cell, with a blank before the 1.
    for (const auto& c : {DisplayCase{9, 8, 2000.0f, " 2.00"}, DisplayCase{11, 13, -1.5f, "- 1.5"},
                          DisplayCase{0, 0, 120.0f, " 120"}, DisplayCase{1, 2, 0.1f, " 0.10"}})
    {
        set(6, c.param, c.value);
        EXPECT_EQ(page.getDisplay(c.display).getParameter(), unit(6).param(c.param)) << c.display;
        EXPECT_EQ(zarn::test::shown(page.getDisplay(c.display)), c.text) << c.display << " at " << c.value;
    }
    // The steps of HI CUT and DECAY miss 12500 and 1.5; their formats on those values.
    using gui_modules::Fx7Segment;
    // Goes to the formatter directly with four cells. In kilo, 12500 keeps one decimal where 2000
    // had two, because the longer number needs the cell.
    EXPECT_EQ(zarn::test::shown(Fx7Segment::read(12500.0f, Fx7Segment::kilo, 4, 0), 4), " 12.5");
    EXPECT_EQ(zarn::test::shown(Fx7Segment::read(1.5f, Fx7Segment::twoDecimals, 4, 0), 4), " 1.50");

    auto& add = *unit(6).param(12);
    auto& addKey = button(page, FxVintageRoom::addKey);
    {
        // The gesture presses on construction and holds until release(). The 100 ms of messages in
        // between show that the value does not fall back by itself.
        zarn::test::Gesture hold(addKey, localCentre(addKey));
        deliver();
        EXPECT_EQ(add.getIndex(), 1);
        juce::MessageManager::getInstance()->runDispatchLoopUntil(100);
        EXPECT_EQ(add.getIndex(), 1) << "held";
        hold.release();
        deliver();
    }
    EXPECT_EQ(add.getIndex(), 0);
    auto& freeze = *unit(6).param(9);
    press(button(page, FxVintageRoom::freezeKey));
    // Unlike ADD, a full press and release leaves the value at 1, and it takes a second press to
    // clear it.
    EXPECT_EQ(freeze.getIndex(), 1);
    press(button(page, FxVintageRoom::freezeKey));
    EXPECT_EQ(freeze.getIndex(), 0);
}

TEST_F(FxPagesVTest, TremoloEnvelopeSharesItsWidthAndSurvivesEmptyParts)
{
    auto& page = show<FxTremolo>(7, tremolo, &insertOn);
    struct Case
    {
        float a, h, r;
        int x1, x2, x3;
    };
    for (const auto& c :
         {Case{10, 10, 10, 874, 928, 982}, Case{1000, 10, 10, 980, 981, 982}, Case{10, 2000, 10, 820, 982, 982}})
    {
        set(7, 0, c.a);
        set(7, 1, c.h);
        set(7, 2, c.r);
        const auto& e = page.getEnvelope();
        EXPECT_EQ(e.x0, 820);
        EXPECT_EQ(e.x1, c.x1) << c.a << " " << c.h << " " << c.r;
        EXPECT_EQ(e.x2, c.x2);
        EXPECT_EQ(e.x3, c.x3);
    }
    // No attack or release column: the hold block alone fills the display, nothing above it.
    EXPECT_TRUE(drawnAt(page, 900, 150));
    EXPECT_FALSE(drawnAt(page, 900, 100));
}

TEST_F(FxPagesVTest, HarrowPowerSwitchesTheInsertAndCabSimItsParameterWithItsLamp)
{
    auto& page = show<FxHarrow>(0, harrow, &insertOn);
    // The first press has to turn the insert on, so this relies on the rig's switch starting off.
    press(button(page, FxHarrow::powerSwitch));
    EXPECT_TRUE(insertOn.isOn());
    press(button(page, FxHarrow::powerSwitch));
    EXPECT_FALSE(insertOn.isOn());

    auto& cab = *unit(0).param(8);
    // Guards the bare index 8: if the parameters were reordered, the test would stop here and not
    // go on with the wrong one.
    ASSERT_STREQ(cab.getName(), "cab");
    // The start value is remembered and not assumed, and each check below is made relative to it.
    const bool was = cab.isOn();
    auto& lamp = button(page, FxHarrow::cabLamp);
    press(button(page, FxHarrow::cabSwitch));
    EXPECT_NE(cab.isOn(), was);
    // The lamp's strip has its lit frame second, so frame 1 means on.
    EXPECT_EQ(lamp.shownFrame(), cab.isOn() ? 1 : 0);
    press(lamp);
    EXPECT_NE(cab.isOn(), was) << "the lamp writes nothing";
    press(button(page, FxHarrow::cabSwitch));
    EXPECT_EQ(cab.isOn(), was);
    EXPECT_EQ(lamp.shownFrame(), was ? 1 : 0);
}

TEST_F(FxPagesVTest, ManytapDiagramFollowsItsSettingsAndDrawsNoTapForADelayOfNoLength)
{
    constexpr int u = 3;
    setModel(u, manytapDelay);
    auto& fx = unit(u);
    // All settings are made before the page is shown, so the first diagram comes from the bind and
    // not from a later change.
    fx.param(1)->setValue(4.0f, ncl::noForce, ncl::editorSource);   // REPEATS
    fx.param(0)->setValue(500.0f, ncl::noForce, ncl::editorSource); // TIME
    fx.param(3)->setIndex(4, ncl::noForce, ncl::editorSource);      // FACTOR "1"
    fx.param(4)->setValue(0.0f, ncl::noForce, ncl::editorSource);   // PRE DLY
    fx.param(5)->setIndex(1, ncl::noForce, ncl::editorSource);      // "JUMP"
    fx.param(6)->setValue(100.0f, ncl::noForce, ncl::editorSource); // WIDTH
    fx.param(2)->setValue(0.0f, ncl::noForce, ncl::editorSource);   // SLOPE
    auto& page = show<FxManytapDelay>(u, manytapDelay, &insertOn);
    // A reference into the page: it shows the recalculated diagram after each change without being
    // fetched again.
    const auto& taps = page.getTaps();
    // Four equal repeats spread over 415 pixels: 103.75, 207.5, 311.25 and 415, cut to whole
    // pixels. The fifth entry is 0, which marks an unused place. At full width the taps jump
    // between 54 above and 54 below the axis.
    EXPECT_EQ(std::vector<int>(taps.x, taps.x + 5), (std::vector<int>{103, 207, 311, 415, 0}));
    EXPECT_EQ(std::vector<int>(taps.offset, taps.offset + 4), (std::vector<int>{-54, 54, -54, 54}));
    EXPECT_EQ(zarn::test::shown(page.getTimeDisplay()), " 500");
    // The first tap's dot above the axis, the last one's below.
    EXPECT_TRUE(drawnAt(page, FxManytapDelay::axisX + 103, 95 - 54 + 4));
    EXPECT_TRUE(drawnAt(page, FxManytapDelay::axisX + 415, 95 + 54 + 4));

    set(u, 2, 24.0f);
    // With the slope at 24 the taps rise in steps of 72 from 39 to the full 255 at the last one.
    EXPECT_EQ(std::vector<int>(taps.brightness, taps.brightness + 4), (std::vector<int>{39, 111, 183, 255}));

    // TIME 1 ms at half: no length, no tap, no stem.
    fx.param(3)->setIndex(1, ncl::noForce, ncl::editorSource);
    set(u, 0, 1.0f);
    // All 16 places must be cleared, not just the four that held taps before.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(taps.x[i], 0) << i;
    EXPECT_FALSE(drawnAt(page, FxManytapDelay::axisX + 415, 95 + 54 + 4));

    // The switch is bound to nothing: it shows its first frame and a press changes nothing.
    auto& sw = button(page, FxManytapDelay::unboundSwitch);
    EXPECT_EQ(sw.getParameter(), nullptr);
    EXPECT_EQ(sw.shownFrame(), 0);
    press(sw);
    EXPECT_EQ(sw.shownFrame(), 0);
}
