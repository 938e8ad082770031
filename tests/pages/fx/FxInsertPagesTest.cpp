// The stereo imager, pitch correction, sub-bass, plate reverb and resonance box pages on real units: LED columns,
// correlation lamp, arcs, note marker and bars from the unit's meters through the meter tick, with only their own
// rectangles repainted; the value texts; the plate's displays following the pressed control; the insert lamp.
#include "../../gui_modules/SegmentReadout.h"
#include "../../gui_modules/WidgetSnapshot.h"
#include "FxPageRig.h"
#include "gui_modules/FxButton.h"
#include "gui_modules/FxRotary.h"
#include "pages/fx/FxPitchFix.h"
#include "pages/fx/FxPlateReverb.h"
#include "pages/fx/FxResobox.h"
#include "pages/fx/FxSubMonster.h"
#include "pages/fx/FxVelvetImg.h"
#include "resources/ImageCatalogue.h"
#include "support/ComponentShot.h"
#include "support/RecordingDriver.h"
#include "support/RepaintRecorder.h"

#include <string>
#include <vector>

namespace
{
// Each id goes with one page class in the show calls, and setModel takes the same id when a test
// loads the effect before its page is shown.
constexpr int plateReverb = 27;
constexpr int pitchFix = 39;
constexpr int resobox = 48;
constexpr int subMonster = 49;
constexpr int velvetImager = 50;

// The tests write raw meter values to a unit, and the page takes them over at the next tick().
// Parameter changes go through set or press instead, and a direct write to insertOn needs
// deliver() before the page is checked.
class FxInsertPagesTest : public zarn::test::FxMeterPageRig
{
protected:
    /** Records what the page asks to repaint from now on; the installation's own whole repaint is dropped. */
    static zarn::test::RepaintRecorder& record(juce::Component& c)
    {
        // The raw new is not a leak: JUCE's setCachedComponentImage takes ownership. The returned
        // reference is therefore good only while the component lives and keeps this recorder, so
        // don't call record twice on one component and go on using the first result.
        auto* recorder = new zarn::test::RepaintRecorder(c);
        c.setCachedComponentImage(recorder);
        recorder->areas.clear();
        return *recorder;
    }

    // Two overloads turn both kinds of text field into std::string, so an expectation reads the
    // same whichever kind a page uses and a failure prints both texts.
    static std::string text(const gui_modules::Fx13Segment& field) { return field.text.getText(); }
    static std::string text(const juce::Label& label) { return label.getText().toStdString(); }
};
} // namespace

TEST_F(FxInsertPagesTest, ImagerColumnsAndCorrelationLampFollowTheUnitsMeters)
{
    using C = FxVelvetImg;
    // insertOn is the parameter of the insert switch. It belongs to the rig and not to the unit,
    // which is why it is handed over apart from the unit number.
    auto& page = show<FxVelvetImg>(1, velvetImager, &insertOn);
    EXPECT_EQ(page.count(C::correlation), 0) << "a fresh page shows the lamp at its left end";
    // The order of the names is checked as well as the names, because rows are addressed by index
    // through rotaryAt, buttonAt and parameterOf.
    std::vector<std::string> keys;
    for (int i = 0; i < page.getWidgets().size(); ++i)
        keys.push_back(page.getWidgets().parameterOf(i)->getName());
    EXPECT_EQ(keys, (std::vector<std::string>{"wid", "st", "g", "mode", "deep"}));

    // -51 is -0.199 dB, -52 -0.203 dB; -15360 is exactly -60 dB; -30720 is the console's "no value".
    unit(1).setInputMeters(-51, -52);
    // Meters count 1/256 dB. One step above the -60 dB floor is enough for the first output LED:
    // -15360 gives 0 and -15359 gives 1.
    unit(1).setOutputMeters(-15360, -15359);
    unit(1).setExtraMeter(2, 0);
    unit(1).setExtraMeter(3, 2048);
    // Extra meter 4 places the correlation lamp. 2048 puts it at position 46, and half of that,
    // 1024, at position 23 in the cases below.
    unit(1).setExtraMeter(4, 2048);
    tick();
    // The two inputs lie on either side of -0.2 dB, so one step of the meter decides whether the
    // fourteenth LED lights.
    EXPECT_EQ(page.count(C::inputLeft), 14);
    EXPECT_EQ(page.count(C::inputRight), 13);
    EXPECT_EQ(page.count(C::outputLeft), 0);
    EXPECT_EQ(page.count(C::outputRight), 1);
    EXPECT_EQ(page.count(C::extraLeft), 0);
    EXPECT_EQ(page.count(C::extraRight), 10);
    EXPECT_EQ(page.count(C::correlation), 46);
    const auto painted = zarn::test::snapshot(page);
    const auto background = resources::getImage(page.getBackground());
    // The offsets 6 and 11 land inside the lamp. The same point can be read from both images
    // because the background picture starts at the page's origin.
    EXPECT_NE(painted.getPixelAt(795 + 6, 291 + 11), background.getPixelAt(795 + 6, 291 + 11)) << "lamp at x 795";

    struct Case
    {
        int correlation;
        int position;
    };
    // The lamp moves down from 46, so both cases need a real change. A negative correlation is
    // held at the left end and does not give a negative position.
    for (const auto& c : {Case{1024, 23}, Case{-5, 0}})
    {
        unit(1).setExtraMeter(4, c.correlation);
        tick();
        EXPECT_EQ(page.count(C::correlation), c.position) << c.correlation;
    }
    // -30720 would be -120 dB. Three of the four columns were lit before, so the zeros below show
    // that a missing value switches LEDs off again.
    unit(1).setInputMeters(-30720, -30720);
    unit(1).setOutputMeters(-30720, -30720);
    tick();
    for (auto c : {C::inputLeft, C::inputRight, C::outputLeft, C::outputRight})
        EXPECT_EQ(page.count(c), 0) << c;
}

TEST_F(FxInsertPagesTest, ImagerRepaintsOnlyTheGroupsThatChanged)
{
    // The first tick runs before a recorder is installed, so the change from a fresh page to these
    // levels is not counted. What is recorded later comes from the later ticks.
    auto& page = show<FxVelvetImg>(1, velvetImager, &insertOn);
    unit(1).setInputMeters(-256, -256);
    unit(1).setExtraMeter(2, 1024);
    unit(1).setExtraMeter(3, 1024);
    tick();
    // The scope redraws its own square on every tick; it keeps those repaints to itself here.
    record(page.getScope());
    auto& recorded = record(page);

    tick();
    EXPECT_TRUE(recorded.areas.empty()) << "a steady signal repaints nothing";

    // One column of the extra pair changes, yet the whole extraArea is expected: the two columns
    // are repainted together as one rectangle.
    unit(1).setExtraMeter(3, 2048);
    tick();
    EXPECT_EQ(recorded.areas, std::vector<juce::Rectangle<int>>{FxVelvetImg::extraArea});

    recorded.areas.clear();
    // The left input stays at -1 dB and the right one alone moves. The input pair and the lamp
    // have to answer with one rectangle apiece.
    unit(1).setInputMeters(-256, 0);
    unit(1).setExtraMeter(4, 1024);
    tick();
    // The set makes the check independent of the order in which the groups repaint. It would also
    // hide a rectangle that was asked for twice, so the size is checked separately.
    EXPECT_EQ(zarn::test::AreaSet(recorded.areas.begin(), recorded.areas.end()),
              (zarn::test::AreaSet{FxVelvetImg::inputArea, FxVelvetImg::correlationArea}));
    EXPECT_EQ(recorded.areas.size(), 2u);
}

TEST_F(FxInsertPagesTest, PitchTextsAndReferenceFollowTheKnobsAndTheConsolesClock)
{
    // The reference ratio is the sample rate divided by the A4 knob. Fixing the rate at 44100
    // keeps the expected numbers independent of what other tests or the console's clock set.
    zarn::test::ScopedSampleRate rate(44100.0f);
    setModel(2, pitchFix);
    set(2, 0, 50.0f);
    set(2, 1, 25.0f);
    set(2, 2, 440.0f);
    // The page is shown after the values were written, so these first texts must come from
    // binding. The later change to 441 Hz tests the path through a change notice.
    auto& page = show<FxPitchFix>(2, pitchFix, &insertOn);
    EXPECT_EQ(text(page.getValueText(0)), "50");
    EXPECT_EQ(text(page.getValueText(1)), "25");
    EXPECT_EQ(text(page.getValueText(2)), "440.0") << "values without units";
    EXPECT_DOUBLE_EQ(page.getReferenceRatio(), 44100.0 / 440.0);
    set(2, 2, 441.0f);
    EXPECT_EQ(text(page.getValueText(2)), "441.0");
    // 44100 / 441 is a period of 100 samples. The next test builds its meter values on this round
    // number.
    EXPECT_NEAR(page.getReferenceRatio(), 100.0, 1e-4);
    std::vector<std::string> keys;
    // The rows before firstNoteKey are not note keys. From there the keys run in semitones from C,
    // the same numbering that getDetectedNote uses: 0 for C, 1 for Db, 4 for E.
    for (int i = FxPitchFix::firstNoteKey; i < page.getWidgets().size(); ++i)
        keys.push_back(page.getWidgets().parameterOf(i)->getName());
    EXPECT_EQ(keys, (std::vector<std::string>{"sw_c", "sw_db", "sw_d", "sw_eb", "sw_e", "sw_f", "sw_gb", "sw_g",
                                              "sw_ab", "sw_a", "sw_bb", "sw_b"}));
}

TEST_F(FxInsertPagesTest, PitchArcsAndNoteMarkerFollowTheDetectedPitch)
{
    zarn::test::ScopedSampleRate rate(44100.0f);
    setModel(2, pitchFix);
    set(2, 2, 441.0f);
    auto& page = show<FxPitchFix>(2, pitchFix, &insertOn);
    // Recording starts before the meters are written, so the rectangles checked below belong to
    // the tick that brings in the pitch.
    auto& recorded = record(page);
    // A period of exactly fs / A4 (100 samples in 1/64) carries no deviation; 2060/2048 corrects by 10 cents.
    unit(2).setExtraMeter(0, 2060);
    unit(2).setExtraMeter(1, 2048);
    unit(2).setExtraMeter(2, 6400);
    tick();
    // The first arc shows the deviation and the second the correction. 2060/2048 is about 10.1
    // cents and is drawn as 30 degrees, so a cent takes three degrees.
    EXPECT_EQ(page.getArcs(), (graphs::insertmeters::PitchArcs{0, 30}));
    EXPECT_EQ(page.getDetectedNote(), 0);
    EXPECT_EQ(zarn::test::AreaSet(recorded.areas.begin(), recorded.areas.end()),
              (zarn::test::AreaSet{FxPitchFix::arcArea, FxPitchFix::markerArea}));

    struct Case
    {
        int e1;
        int note;
    };
    // The note is the whole part of e1 / 2048, less one. 26623 gives 12 and so note 11, while
    // 26624 gives 13, which is past B and shows no marker. 2047 gives 0, below C, and 4096 gives
    // 2, so Db. Keep 4096 last: the pixel check further down looks for the marker over Db.
    for (const auto& c : {Case{26623, 11}, Case{26624, -1}, Case{2047, -1}, Case{4096, 1}})
    {
        unit(2).setExtraMeter(1, c.e1);
        tick();
        EXPECT_EQ(page.getDetectedNote(), c.note) << c.e1;
    }
    recorded.areas.clear();
    tick();
    EXPECT_TRUE(recorded.areas.empty()) << "nothing changed, nothing repainted";

    const auto painted = zarn::test::snapshot(page);
    const auto background = resources::getImage(page.getBackground());
    // The marker over Db (the last case); the correction arc at 30 degrees right of 12 o'clock on the radius-77
    // circle.
    EXPECT_NE(painted.getPixelAt(86 + 48, 199 + 20), background.getPixelAt(86 + 48, 199 + 20));
    // The offset (20, -74) is about 76.7 pixels from the centre and 15 degrees from the top, which
    // is halfway along an arc of 30 degrees.
    EXPECT_NE(painted.getPixelAt(548 + 20, 130 - 74), background.getPixelAt(548 + 20, 130 - 74));

    // The period alone drops to 0 while the note and correction meters keep their last values.
    // Those leftovers must not keep an arc or the marker on the page.
    unit(2).setExtraMeter(2, 0);
    tick();
    EXPECT_EQ(page.getArcs(), (graphs::insertmeters::PitchArcs{0, 0}));
    EXPECT_EQ(page.getDetectedNote(), -1) << "no pitch, no marker";
}

TEST_F(FxInsertPagesTest, SubBassTextsShowTheBandsAroundFreq)
{
    // A page that was never bound to a unit has no value to show, and its fields hold the
    // placeholder "8".
    FxSubMonster fresh;
    EXPECT_EQ(text(fresh.getMixText()), "8");
    EXPECT_EQ(text(fresh.getBandText(4)), "8");

    setModel(3, subMonster);
    set(3, 0, 50.0f);
    set(3, 1, 50.0f);
    auto& page = show<FxSubMonster>(3, subMonster, &insertOn);
    EXPECT_EQ(text(page.getMixText()), "50 %");
    EXPECT_EQ(text(page.getFrequencyText()), "50.0 Hz");
    std::vector<std::string> bands;
    for (int k = 0; k < FxSubMonster::bands; ++k)
        bands.push_back(text(page.getBandText(k)));
    // Neighbouring bands are a factor of 1.5 apart and the middle one is FREQ itself: 50 / 2.25 =
    // 22.2, 50 / 1.5 = 33.3, 50 * 1.5 = 75 and 50 * 2.25 = 112.5.
    EXPECT_EQ(bands, (std::vector<std::string>{"22.2 Hz", "33.3 Hz", "50.0 Hz", "75.0 Hz", "112.5 Hz"}));
    set(3, 1, 67.5f);
    EXPECT_EQ(text(page.getBandText(0)), "30.0 Hz");
    // 67.5 * 2.25 is 151.875, shown rounded to one decimal.
    EXPECT_EQ(text(page.getBandText(4)), "151.9 Hz");
    std::vector<std::string> keys;
    for (int i = 0; i < page.getWidgets().size(); ++i)
        keys.push_back(page.getWidgets().parameterOf(i)->getName());
    // Rows do not follow the parameter numbers: FREQ is row 0 here but parameter 1 in the set
    // calls above.
    EXPECT_EQ(keys, (std::vector<std::string>{"freq", "mix", "bd1", "bd2", "bd3", "bd4", "bd5"}));
}

TEST_F(FxInsertPagesTest, SubBassBarsRepaintEachBandOnEveryTick)
{
    auto& page = show<FxSubMonster>(3, subMonster, &insertOn);
    // The bars are logarithmic. 2048 fills all 182 pixels, and 33, about 36 dB lower, still
    // reaches half of that. Zero and negative values have no logarithm and give an empty bar.
    const int meters[] = {2048, 33, 1, 0, -2048};
    const int heights[] = {182, 91, 14, 0, 0};
    for (int k = 0; k < FxSubMonster::bands; ++k)
        unit(3).setExtraMeter(k, meters[k]);
    // The faders stand over the bars: compare with the page before any meter, not with its background.
    const auto quiet = zarn::test::snapshot(page);
    auto& recorded = record(page);
    tick();
    zarn::test::AreaSet bars;
    for (int k = 0; k < FxSubMonster::bands; ++k)
    {
        EXPECT_EQ(page.barHeight(k), heights[k]) << k;
        // The areas of the two silent bands are expected too. Unlike the imager, this page
        // repaints a band whether or not its height has changed.
        bars.insert(FxSubMonster::barArea(k));
    }
    EXPECT_EQ(zarn::test::AreaSet(recorded.areas.begin(), recorded.areas.end()), bars);
    EXPECT_EQ(FxSubMonster::barArea(0), juce::Rectangle<int>(138, 78, 4, 182));
    const auto painted = zarn::test::snapshot(page);
    EXPECT_NE(painted.getPixelAt(139, 100), quiet.getPixelAt(139, 100)) << "the full bar";
    // Bars stand 125 pixels apart, so this is band 3, whose meter is 0. Its pixel must be the same
    // as before the tick.
    EXPECT_EQ(painted.getPixelAt(139 + 125 * 3, 250), quiet.getPixelAt(139 + 125 * 3, 250)) << "a silent bar";
}

TEST_F(FxInsertPagesTest, PlateDisplaysFollowThePressedControlOfTheirUnit)
{
    using gui_modules::Fx7Segment;
    using namespace fxpanelreverb;
    using P = FxPlateReverb;
    setModel(4, plateReverb);
    set(4, P::decayParam, 1.62f);
    set(4, P::dampingParam, 6500.0f);
    auto& p = unit(4);
    auto& page = show<FxPlateReverb>(4, plateReverb, &insertOn);
    // These references are kept for the whole test. A press gives the same field another
    // parameter, so they go on showing what the display holds now.
    auto& left = page.getValueField(leftDisplay);
    auto& right = page.getValueField(rightDisplay);
    EXPECT_EQ(left.getParameter(), p.param(P::decayParam));
    EXPECT_EQ(left.format, Fx7Segment::twoDecimals);
    EXPECT_EQ(text(page.getNameField(leftDisplay)), "DECAY");
    EXPECT_EQ(text(page.getUnitField(leftDisplay)), "s");
    EXPECT_EQ(right.getParameter(), p.param(P::dampingParam));
    // DAMPING's 51 log steps hold 6410 Hz nearest 6500; the format shows 6500 as "6.50".
    EXPECT_EQ(zarn::test::shown(right), " 6.41");
    EXPECT_EQ(zarn::test::shown(Fx7Segment::read(6500.0f, Fx7Segment::kilo, 4, 0), 4), " 6.50");
    EXPECT_EQ(text(page.getNameField(rightDisplay)), "DAMPING");
    EXPECT_EQ(text(page.getUnitField(rightDisplay)), "KHZ");

    // A value change after the fixed unit text leaves it.
    set(4, P::decayParam, 2.5f);
    EXPECT_EQ(text(page.getUnitField(leftDisplay)), "s");

    // Dragging the display edits what it shows.
    const float decay = p.param(P::decayParam)->getValue();
    // The display acts as a control of its own: an upward drag of 40 pixels has to change the
    // DECAY parameter it is showing at that moment.
    zarn::test::dragBy(left, 0, -40, zarn::test::leftButton());
    deliver();
    EXPECT_NE(p.param(P::decayParam)->getValue(), decay);

    struct Case
    {
        int row;
        int display;
        int param;
        const char* name;
        const char* unitText;
    };
    // The row is the knob's place in the widget table and differs from the parameter index. The
    // order matters as well: PRE DLY is the last press for the left display, and the checks after
    // the loop expect to find it still there.
    for (const auto& c :
         {Case{1, leftDisplay, P::sizeParam, "SIZE", ""}, Case{0, leftDisplay, P::preDelayParam, "PRE DLY", " ms"},
          Case{4, rightDisplay, P::bassMultParam, "BASS MULT", ""},
          Case{5, rightDisplay, P::crossoverParam, "XOVER", " Hz"}})
    {
        press(*page.getWidgets().rotaryAt(c.row));
        EXPECT_EQ(page.getValueField(c.display).getParameter(), p.param(c.param)) << c.name;
        EXPECT_EQ(text(page.getNameField(c.display)), c.name);
        EXPECT_EQ(text(page.getUnitField(c.display)), c.unitText) << c.name;
    }
    constexpr int highCutKey = 2;
    // A key claims a display just as a knob does. The right display moves from XOVER to the high
    // cut and changes its format and unit along with the parameter.
    press(page.getKey(highCutKey));
    EXPECT_TRUE(page.getKey(highCutKey).isLit());
    EXPECT_EQ(right.getParameter(), p.param(P::highCutParam));
    EXPECT_EQ(right.format, Fx7Segment::kilo);
    EXPECT_EQ(text(page.getUnitField(rightDisplay)), "KHZ");

    // A control of another unit's plate page changes neither display.
    setModel(5, plateReverb);
    // This knob stands outside the page and carries DECAY of unit 5. It has the same parameter
    // index as on unit 4, so a page that compared indexes alone would wrongly turn its left
    // display back to DECAY.
    gui_modules::FxRotary elsewhere(64, 64, juce::Image(juce::Image::ARGB, 40, 40, true), 1, nullptr, 0, 0);
    elsewhere.setParameter(unit(5).param(P::decayParam));
    press(elsewhere);
    EXPECT_EQ(right.getParameter(), p.param(P::highCutParam));
    EXPECT_EQ(left.getParameter(), p.param(P::preDelayParam));

    // Showing the same insert again binds the page anew, which drops the pressed controls and
    // brings back DECAY and DAMPING.
    container->showSlot(&insertOn, 4);
    EXPECT_EQ(left.getParameter(), p.param(P::decayParam)) << "every bind starts over";
    EXPECT_EQ(right.getParameter(), p.param(P::dampingParam));
}

TEST_F(FxInsertPagesTest, ResoboxLampFollowsTheInsertAndWritesNothing)
{
    auto& page = show<FxResobox>(6, resobox, &insertOn);
    // A cast to a reference throws if the widget is not an FxButton, so a wrong row ends the test
    // here.
    auto& lamp = dynamic_cast<gui_modules::FxButton&>(*page.getWidgets().buttonAt(FxResobox::insertLamp));
    EXPECT_EQ(page.getWidgets().parameterOf(FxResobox::resonanceKnob), unit(6).param(0));
    // The lamp follows insertOn, which lies outside the unit's own parameters, and changes once
    // the notice has been delivered.
    insertOn.setIndex(1, ncl::noForce, ncl::editorSource);
    deliver();
    EXPECT_EQ(lamp.shownFrame(), 1);
    press(lamp);
    EXPECT_EQ(insertOn.getIndex(), 1) << "a lamp writes nothing";
    insertOn.setIndex(0, ncl::noForce, ncl::editorSource);
    deliver();
    EXPECT_EQ(lamp.shownFrame(), 0);
}

TEST_F(FxInsertPagesTest, AContainerGoesWithMeterAndValueNoticesQueued)
{
    // Three pages are bound to unit 7 one after another, so the container holds pages that were
    // shown earlier as well as the current one when it is destroyed.
    for (int id : {velvetImager, pitchFix, subMonster})
        show<FxTablePage>(7, id, &insertOn);
    unit(7).setExtraMeter(2, 6400);
    engine->meterTrigger->notifyChange();
    unit(7).param(1)->setValue(60.0f, ncl::noForce, ncl::editorSource);
    // The order is the point of the test. The meter notice and the value notice are raised first,
    // then the container goes, and deliver() runs last, when no page is left to receive them.
    container.reset();
    deliver();
    SUCCEED();
}

TEST_F(FxInsertPagesTest, ScreenshotsShowEachPageLit)
{
    zarn::test::ScopedSampleRate rate(44100.0f);
    auto& imager = show<FxVelvetImg>(1, velvetImager, &insertOn);
    unit(1).setInputMeters(-3 * 256, -10 * 256);
    unit(1).setOutputMeters(-256, -20 * 256);
    unit(1).setExtraMeter(2, 1024);
    unit(1).setExtraMeter(3, 2048);
    unit(1).setExtraMeter(4, 1500);
    tick();
    EXPECT_GT(zarn::test::shoot(imager, "fx-velvet-imager.png"), 3u);

    setModel(2, pitchFix);
    set(2, 2, 441.0f);
    auto& pitch = show<FxPitchFix>(2, pitchFix, &insertOn);
    // 20 cents sharp of E, corrected by 10 cents: both arcs.
    unit(2).setExtraMeter(0, 2036);
    unit(2).setExtraMeter(1, 5 * 2048);
    // 6327 / 64 is a period of 98.86 samples, or 446.1 Hz at this rate. That is 19.9 cents above
    // 441 Hz, and three degrees a cent make the first arc 60.
    unit(2).setExtraMeter(2, 6327);
    tick();
    EXPECT_EQ(pitch.getArcs(), (graphs::insertmeters::PitchArcs{60, 30}));
    EXPECT_EQ(pitch.getDetectedNote(), 4);
    EXPECT_GT(zarn::test::shoot(pitch, "fx-pitch-fix.png"), 3u);

    auto& sub = show<FxSubMonster>(3, subMonster, &insertOn);
    // The shift halves the level from band to band, from 2048 down to 128, so the picture shows
    // five different bar heights.
    for (int k = 0; k < FxSubMonster::bands; ++k)
        unit(3).setExtraMeter(k, 2048 >> k);
    tick();
    EXPECT_GT(zarn::test::shoot(sub, "fx-sub-monster.png"), 3u);

    auto& plate = show<FxPlateReverb>(4, plateReverb, &insertOn);
    EXPECT_EQ(plate.getValueField(fxpanelreverb::leftDisplay).getParameter(), unit(4).param(FxPlateReverb::decayParam));
    EXPECT_GT(zarn::test::shoot(plate, "fx-plate-reverb.png"), 3u);

    // The insert is switched on before the page is shown, so the lamp has to take its lit state
    // from binding.
    insertOn.setIndex(1, ncl::noForce, ncl::editorSource);
    auto& reso = show<FxResobox>(6, resobox, &insertOn);
    EXPECT_GT(zarn::test::shoot(reso, "fx-resobox.png"), 3u);
}
