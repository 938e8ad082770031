// The TRIPLE DEQ and SPEAKER MANAGER pages in their container: the band keys that rebind every control, the one lit
// filter key, the live curve that follows edits at once offline and at the next tick online, the speaker manager's
// sections, type texts and pick lists, its threshold pointer and LED bars, the callbacks that wait for a bind, and a
// picture of each band and section.
#include "../../gui_modules/MouseGestures.h"
#include "../../gui_modules/WidgetSnapshot.h"
#include "FxPageRig.h"
#include "gui_modules/FxButton.h"
#include "gui_modules/FxRotary.h"
#include "gui_modules/ZarnListBox.h"
#include "models/graphs/SpeakerManagerMeters.h"
#include "pages/fx/FxSpeakerPro.h"
#include "pages/fx/FxTripleDeq.h"
#include "resources/ImageCatalogue.h"
#include "support/CallOutRecorder.h"
#include "support/ComponentShot.h"
#include "support/ConnectedScope.h"

#include <algorithm>
#include <string>

namespace
{
// Model numbers as showOn and setModel take them. Each has to go with the page class that the test
// names in showOn.
constexpr int speakerManager = 51;
constexpr int tripleDeq = 52;

// Parameter changes reach the pages as queued notices, so the helpers that press or write also
// call deliver, and a test can assert straight after them. sendMeters only stores values: a tick,
// or offline a change of the unit, has to follow before a page shows them.
class FxDeqPagesTest : public zarn::test::FxPageRig
{
protected:
    // Clicks the middle of the component and delivers what the click queued, so the press has
    // taken full effect on return.
    static void press(juce::Component& c)
    {
        zarn::test::click(c, zarn::test::localCentre(c));
        deliver();
    }

    static void write(ncl::Cpar* par, int index)
    {
        par->setIndex(index, ncl::noForce, ncl::editorSource);
        deliver();
    }

    // Calls the page's handler directly, so the tick is over on return and needs no deliver. Only
    // the given page gets it.
    static void tick(FxTablePage& page) { page.listenCallback(FxTablePage::meterTickTag, nullptr); }

    // The row must hold an FxRadioButton, because the cast result is dereferenced as it comes.
    static gui_modules::FxRadioButton& key(FxTablePage& page, int row)
    {
        return *dynamic_cast<gui_modules::FxRadioButton*>(page.getWidgets().buttonAt(row));
    }

    /** The column of the live curve's highest point. */
    static long livePeak(gui_modules::DynEqGraph& graph)
    {
        const auto& live = graph.getCurves().liveCurve();
        // max_element gives the first of equal maxima, so a flat curve answers 0. A result above 0
        // proves that the curve rises somewhere after its first column.
        return std::max_element(live.begin(), live.end()) - live.begin();
    }

    /** The rows of a section all shown or all hidden. */
    static bool rowsShown(FxSpeakerPro& page, int first, int end, bool shown)
    {
        // The end row is exclusive, so one section's end can be the next one's first row.
        // isVisible reads the widget's own flag, so the answer does not depend on whether the page
        // itself is on screen.
        for (int i = first; i < end; ++i)
            if (page.getWidgets().widgetAt(i)->isVisible() != shown)
                return false;
        return true;
    }

    // Sets the section parameter instead of pressing a tab. The page hears of it in deliver, so
    // without that call the old section would still be showing.
    static void showSection(FxSpeakerPro& page, int s)
    {
        page.getSection().setIndex(s, ncl::noForce, ncl::editorSource);
        deliver();
    }

    /** The meters the console would have sent for unit u: stored only while the editor counts as connected. */
    void sendMeters(int u, int level, int reduction, int output)
    {
        // Held just for the three writes below, so a test that runs offline can use this helper
        // too.
        zarn::test::ConnectedScope online;
        unit(u).setExtraMeter(FxSpeakerPro::levelMeter, level);
        unit(u).setExtraMeter(FxSpeakerPro::reductionMeter, reduction);
        // The second value lies 256 below the first, so the two are never equal: 0 goes with -256,
        // and -6 * 256 = -1536 goes with -1792.
        unit(u).setOutputMeters(output, output - 256);
    }
};

/** Each control row's parameter within its band: THR, RATIO, ATT, REL, GAIN, FREQ, Q, MODE, then six FILTER keys. */
constexpr int bandParameterOfRow[] = {0, 1, 2, 3, 5, 6, 7, 8, 4, 4, 4, 4, 4, 4};

TEST_F(FxDeqPagesTest, BandKeysRebindEveryControlAndTheGraphKeepsAllThreeBands)
{
    auto& page = showOn<FxTripleDeq>(0, tripleDeq);
    auto** params = unit(0).genericParams();
    // Checks the whole page for band b, counted from 0. It reads params of unit 0, so it only fits
    // while that unit is shown.
    const auto expectBand = [&](int b)
    {
        SCOPED_TRACE(b);
        EXPECT_EQ(page.getBand().getIndex(), b);
        // The rows from thresholdKnob to highShelf2Key are consecutive and match the 14 table
        // entries one to one. A band takes 9 parameters, so the threshold of band index 2 is 9 * 2
        // + 0 = 18, and its six filter keys all share 18 + 4 = 22.
        for (int row = FxTripleDeq::thresholdKnob; row <= FxTripleDeq::highShelf2Key; ++row)
            EXPECT_EQ(page.getWidgets().parameterOf(row),
                      params[FxTripleDeq::bandStride * b + bandParameterOfRow[row - FxTripleDeq::thresholdKnob]])
                << row;
        // The band keys belong to the page's own band parameter, not to the unit, so their binding
        // must stay the same whichever band is shown. Frame 1 is the lit one.
        for (int k = FxTripleDeq::band1Key; k <= FxTripleDeq::band3Key; ++k)
        {
            EXPECT_EQ(page.getWidgets().parameterOf(k), &page.getBand());
            EXPECT_EQ(key(page, k).shownFrame(), k == b ? 1 : 0) << k;
        }
        // The graph holds the start of the unit's whole table, not the start of the shown band,
        // because it draws all three bands. Only bandIndex moves with the keys.
        EXPECT_EQ(page.getGraph().tripleParams, params);
        EXPECT_EQ(page.getGraph().fxUnit, &unit(0));
        EXPECT_EQ(page.getGraph().sectionCount(), 3);
        EXPECT_EQ(page.getGraph().bandIndex, b);
    };
    expectBand(0);
    EXPECT_EQ(params[0]->getName(), std::string("1-thr"));
    press(key(page, FxTripleDeq::band3Key));
    expectBand(2);
    EXPECT_EQ(params[18]->getName(), std::string("3-thr"));
    // The band survives another unit and another bind.
    showOn<FxTripleDeq>(1, tripleDeq);
    // Band index 2 was chosen on unit 0, so the threshold knob must now sit on parameter 18 of
    // unit 1, not on parameter 0. The same page object serves both units.
    EXPECT_EQ(page.getWidgets().parameterOf(FxTripleDeq::thresholdKnob), unit(1).param(18));
    press(key(page, FxTripleDeq::band2Key));
    // Band index 1 and table entry 8 give 9 * 1 + 8 = 17.
    EXPECT_EQ(page.getWidgets().parameterOf(FxTripleDeq::modeLever), unit(1).param(17));
}

TEST_F(FxDeqPagesTest, ExactlyTheFilterKeyOfTheBandsFilterIsLit)
{
    auto& page = showOn<FxTripleDeq>(0, tripleDeq);
    press(key(page, FxTripleDeq::band2Key));
    for (int shape = 0; shape < 6; ++shape)
    {
        // Entry 4 of a band is its filter, so 9 + 4 = 13 is the filter of the second band, the one
        // on show.
        write(unit(0).param(9 + 4), shape);
        // Each key is judged by its own valueIndex, so the rows need not stand in the order of the
        // shapes. Checking all six keys also catches an old key that stays lit.
        for (int row = FxTripleDeq::flatKey; row <= FxTripleDeq::highShelf2Key; ++row)
            EXPECT_EQ(key(page, row).shownFrame(), key(page, row).valueIndex == shape ? 1 : 0)
                << "shape " << shape << " row " << row;
    }
    // A press on a key writes its shape into the shown band only.
    press(key(page, FxTripleDeq::lowShelf2Key));
    // The loop left this parameter at 5, so a 3 here can only come from the press. Parameter 4 is
    // the same setting in the first band, which must not have taken the value.
    EXPECT_EQ(unit(0).param(13)->getIndex(), 3);
    EXPECT_NE(unit(0).param(4)->getIndex(), 3);
}

TEST_F(FxDeqPagesTest, TheRatioKnobsShowNoValueAndOpenNoEditor)
{
    auto& deq = showOn<FxTripleDeq>(0, tripleDeq);
    // The speaker page is shown on another unit while the reference to the first page stays in
    // use, so both pages have to live on after the switch.
    auto& speaker = showOn<FxSpeakerPro>(1, speakerManager);
    struct Case
    {
        FxTablePage& page;
        int row;
        bool labelled;
    };
    for (const auto& c :
         {Case{deq, FxTripleDeq::ratioKnob, false}, Case{deq, FxTripleDeq::thresholdKnob, true},
          Case{speaker, FxSpeakerPro::deqRatioKnob, false}, Case{speaker, FxSpeakerPro::deqThresholdKnob, true},
          Case{speaker, FxSpeakerPro::limiterThresholdKnob, true}})
    {
        auto* knob = c.page.getWidgets().rotaryAt(c.row);
        ASSERT_NE(knob, nullptr) << c.row;
        // The three checks belong together: an unlabelled knob opens no value popup, has its label
        // outside its child components and leaves the label's text empty. The threshold knobs are
        // the counterexamples, which show that the checks can tell the two kinds apart.
        EXPECT_EQ(knob->valuePopup, c.labelled) << c.row;
        EXPECT_EQ(knob->valueLabel.getParentComponent() == knob, c.labelled) << c.row;
        EXPECT_EQ(knob->valueLabel.getText().isNotEmpty(), c.labelled) << c.row;
    }
}

TEST_F(FxDeqPagesTest, TheLiveCurveFollowsEditsAtOnceOfflineAndAtTheNextTickOnline)
{
    // Starts offline and is switched by hand below, because the same edit has to act differently
    // in the two states.
    zarn::test::ConnectedScope link(false);
    auto& page = showOn<FxTripleDeq>(0, tripleDeq);
    // Band 1 at +6 dB of live gain, as received while online, so its bell shows where FREQ puts it.
    link.set(true);
    // Extra meters are stored only while connected, hence the switch on and off around this line.
    // Without a stored gain the curve would have no bell whose peak could be followed.
    unit(0).setExtraMeter(0, 2048);
    link.set(false);
    auto* freq = unit(0).param(6);
    freq->setValue(2000.0f, ncl::noForce, ncl::editorSource);
    deliver();
    const auto at2k = livePeak(page.getGraph());
    // Column 0 would also be the answer for a flat curve, so this makes sure there is a bell
    // before its movement is compared.
    EXPECT_GT(at2k, 0);
    freq->setValue(4000.0f, ncl::noForce, ncl::editorSource);
    deliver();
    const auto at4k = livePeak(page.getGraph());
    EXPECT_GT(at4k, at2k) << "offline the curve follows the edit at once";

    link.set(true);
    // The edit is delivered but no tick has run, so the peak must still stand at the 4 kHz column.
    // The tick below then moves it left of the 2 kHz column, since 250 Hz is lower than both
    // earlier settings.
    freq->setValue(250.0f, ncl::noForce, ncl::editorSource);
    deliver();
    EXPECT_EQ(livePeak(page.getGraph()), at4k) << "online it waits for the meters";
    tick(page);
    EXPECT_LT(livePeak(page.getGraph()), at2k);
}

TEST_F(FxDeqPagesTest, SpeakerManagerShowsOneSectionAtATimeAndTheGraphInEach)
{
    auto& page = showOn<FxSpeakerPro>(0, speakerManager);
    auto** params = unit(0).genericParams();
    EXPECT_EQ(page.shownSection(), FxSpeakerPro::filterSection);
    // Hidden rows are checked as well: every control is bound from the start, and changing the
    // section only changes what is visible.
    for (int row = FxSpeakerPro::highPassFrequencyKnob; row < FxSpeakerPro::rowCount; ++row)
        EXPECT_EQ(page.getWidgets().parameterOf(row), params[page.getWidgets().rowAt(row).par]) << row;
    EXPECT_EQ(params[21]->getName(), std::string("limthr"));
    EXPECT_EQ(page.getGraph().speakerParams, params);
    EXPECT_EQ(page.getGraph().sectionCount(), 10);

    struct Case
    {
        int section;
        bool filter;
        bool deq;
        bool limiter;
    };
    // The page opens on FILTER, so the order LIMITER, DEQ, FILTER makes each press a real change
    // of section. Pressing FILTER first would prove nothing.
    for (const auto& c : {Case{2, false, false, true}, Case{1, false, true, false}, Case{0, true, false, false}})
    {
        SCOPED_TRACE(c.section);
        // The tabs are consecutive rows in section order, so filterTab + 2 is the LIMITER tab.
        press(*page.getWidgets().widgetAt(FxSpeakerPro::filterTab + c.section));
        EXPECT_EQ(page.shownSection(), c.section);
        // The three ranges join without a gap from the first control to rowCount. A row that
        // stayed visible in the wrong section would fail one of them.
        EXPECT_TRUE(rowsShown(page, FxSpeakerPro::highPassFrequencyKnob, FxSpeakerPro::deqThresholdKnob, c.filter));
        EXPECT_TRUE(rowsShown(page, FxSpeakerPro::deqThresholdKnob, FxSpeakerPro::limiterThresholdKnob, c.deq));
        EXPECT_TRUE(rowsShown(page, FxSpeakerPro::limiterThresholdKnob, FxSpeakerPro::rowCount, c.limiter));
        EXPECT_EQ(page.getHighPassTypeText().isVisible(), c.filter);
        EXPECT_EQ(page.getLowPassTypeArea().isVisible(), c.filter);
        EXPECT_EQ(page.getPointer().isVisible(), c.limiter);
        EXPECT_TRUE(page.getGraph().isVisible());
    }
}

TEST_F(FxDeqPagesTest, TypeTextsShowShortNamesAndTheirAreasOpenElevenRowListsFromFilterOnly)
{
    // Has to exist before the first press, since it is what records the lists that the page
    // launches.
    zarn::test::CallOutRecorder popups;
    auto& page = showOn<FxSpeakerPro>(0, speakerManager);
    auto** params = unit(0).genericParams();
    EXPECT_EQ(page.getHighPassTypeText().getText(), "FLAT");
    write(params[FxSpeakerPro::lowPassType], 6);
    EXPECT_EQ(page.getLowPassTypeText().getText(), "BW24");

    press(page.getHighPassTypeArea());
    ASSERT_EQ(popups.launches.size(), 1u);
    auto* list = popups.contentOf<gui_modules::ZarnListBox>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getParameter(), params[FxSpeakerPro::highPassType]);
    EXPECT_EQ(list->rowCount, 11);
    EXPECT_EQ(list->getWidth(), FxSpeakerPro::listWidth);
    // A pick of row 4 (LR12) writes HP TYPE, and the text follows.
    zarn::test::click(*list, {10.0f, 4.5f * FxSpeakerPro::listRowHeight});
    deliver();
    EXPECT_EQ(params[FxSpeakerPro::highPassType]->getIndex(), 4);
    EXPECT_EQ(page.getHighPassTypeText().getText(), "LR12");

    // Elsewhere the areas are hidden: a click there reaches something else, and a stray press opens nothing.
    for (int s : {FxSpeakerPro::deqSection, FxSpeakerPro::limiterSection})
    {
        showSection(page, s);
        const auto centre = FxSpeakerPro::highPassTypeArea.getCentre();
        EXPECT_NE(page.getComponentAt(centre), &page.getHighPassTypeArea()) << s;
        // A direct call bypasses visibility, so this shows that the handler itself checks the
        // section and does not rely on the area being hidden.
        page.buttonClicked(&page.getHighPassTypeArea());
        page.buttonClicked(&page.getLowPassTypeArea());
    }
    // Still the one launch from the press in FILTER, so none of the four direct calls opened a
    // list.
    EXPECT_EQ(popups.launches.size(), 1u);
}

TEST_F(FxDeqPagesTest, ThePointerStandsAtTheLimiterThreshold)
{
    auto& page = showOn<FxSpeakerPro>(0, speakerManager);
    auto* threshold = unit(0).param(FxSpeakerPro::limiterThreshold);
    showSection(page, FxSpeakerPro::limiterSection);
    // The scale is not linear, so each stretch has its own points: 6 dB from -24 to -18 move the
    // pointer 15 pixels, 12 dB from -18 to -6 move it 61, and the last 6 dB up to 0 move it
    // another 61. Higher thresholds give a smaller y.
    for (auto [db, y] : {std::pair{-24.0f, 204}, {-18.0f, 189}, {-6.0f, 128}, {0.0f, 67}})
    {
        threshold->setValue(db, ncl::noForce, ncl::editorSource);
        deliver();
        EXPECT_EQ(page.getPointer().getPosition(), juce::Point<int>(FxSpeakerPro::pointerX, y)) << db;
    }
    // Moved while another section shows, it follows once LIMITER shows again.
    showSection(page, FxSpeakerPro::filterSection);
    // The loop left the pointer at y 67 for 0 dB, so reading 189 after the return proves that the
    // new threshold was taken up.
    threshold->setValue(-18.0f, ncl::noForce, ncl::editorSource);
    deliver();
    EXPECT_FALSE(page.getPointer().isVisible());
    showSection(page, FxSpeakerPro::limiterSection);
    EXPECT_EQ(page.getPointer().getY(), 189);
}

TEST_F(FxDeqPagesTest, OfflineAnyUnitChangeRecountsTheBarsFromWhatTheUnitHolds)
{
    zarn::test::ConnectedScope link(false);
    auto& page = showOn<FxSpeakerPro>(0, speakerManager);
    showSection(page, FxSpeakerPro::limiterSection);
    // Nothing received: extra meters 0 and no output value.
    write(unit(0).param(23), 40);
    // The reduction bar runs the other way round from the level bar: a meter of 0 lights all 31
    // LEDs, and larger values light fewer, down to 0 at 2048.
    EXPECT_EQ(graphs::speakermeters::ledsDrawn(page.reductionLeds()), 31);
    EXPECT_EQ(graphs::speakermeters::ledsDrawn(page.levelLeds()), 0);
    EXPECT_EQ(graphs::speakermeters::ledsDrawn(page.outputLeds()), 0);

    const auto painted = zarn::test::snapshot(page);
    // The LED pictures are sampled at (12, 3), so page pixel (433, 82) belongs to an LED drawn at
    // (421, 79). The level and output bars are probed 125 pixels to either side of that column, at
    // 308 and 558.
    const auto red = resources::getImage("SpeakerManagerLED_rd_png").getPixelAt(12, 3);
    const auto green = resources::getImage("SpeakerManagerLED_gn_png").getPixelAt(12, 3);
    EXPECT_EQ(painted.getPixelAt(433, 82), red) << "the reduction bar's top LED";
    EXPECT_EQ(painted.getPixelAt(433, 262), red) << "and its last";
    EXPECT_NE(painted.getPixelAt(308, 262), green) << "the level bar dark";
    EXPECT_NE(painted.getPixelAt(558, 262), green) << "the output bar dark";

    // Values the console sent show at the next change.
    sendMeters(0, 2048, 1024, 0);
    // The index is 41 and not 40 again, so that the write is a real change and a notice goes out.
    write(unit(0).param(23), 41);
    EXPECT_EQ(page.levelLeds(), 31);
    EXPECT_EQ(page.reductionLeds(), 11);
    EXPECT_EQ(page.outputLeds(), 31);
}

TEST_F(FxDeqPagesTest, LeavingTheLimiterStopsTheBarsWhichKeepTheirCounts)
{
    zarn::test::ConnectedScope link;
    auto& page = showOn<FxSpeakerPro>(0, speakerManager);
    showSection(page, FxSpeakerPro::limiterSection);
    // Chosen so that all three bars stand at 21, a middle count that differs from what the next
    // set of meters would give.
    sendMeters(0, 1024, 260, -6 * 256);
    tick(page);
    EXPECT_EQ(page.levelLeds(), 21);
    EXPECT_EQ(page.reductionLeds(), 21);
    EXPECT_EQ(page.outputLeds(), 21);

    showSection(page, FxSpeakerPro::deqSection);
    // If the bars still ran they would now read 31, 0 and 31, so three unchanged counts of 21 show
    // that the tick passes them by outside LIMITER.
    sendMeters(0, 2048, 2048, 0);
    tick(page);
    EXPECT_EQ(page.levelLeds(), 21);
    EXPECT_EQ(page.reductionLeds(), 21);
    EXPECT_EQ(page.outputLeds(), 21);

    showSection(page, FxSpeakerPro::limiterSection);
    // The stored meters were kept meanwhile, so one tick after the return brings the bars up to
    // date without new values being sent.
    tick(page);
    EXPECT_EQ(page.levelLeds(), 31);
    EXPECT_EQ(page.reductionLeds(), 0);
}

TEST_F(FxDeqPagesTest, CallbacksThatReadTheUnitWaitForTheFirstBind)
{
    zarn::test::CallOutRecorder popups;
    FxSpeakerPro speaker;
    FxTripleDeq deq;
    // Made visible so that being hidden cannot be the reason why the callbacks below do nothing.
    speaker.setVisible(true);
    deq.setVisible(true);
    // Chosen before there is a unit: the page has to remember the section and the band, and use
    // them in its first bind.
    speaker.getSection().setIndex(FxSpeakerPro::limiterSection, ncl::noForce, ncl::editorSource);
    deq.getBand().setIndex(2, ncl::noForce, ncl::editorSource);
    deliver();
    for (int tag : {0, 1, 2, 3, 4, 9})
    {
        speaker.listenCallback(tag, nullptr);
        deq.listenCallback(tag, nullptr);
    }
    speaker.buttonClicked(&speaker.getHighPassTypeArea());
    EXPECT_TRUE(popups.launches.empty());
    EXPECT_EQ(speaker.getHighPassTypeText().getText(), "");
    // LIMITER is already chosen, but the pointer has no threshold to stand at until a unit is
    // bound.
    EXPECT_FALSE(speaker.getPointer().isVisible());
    EXPECT_EQ(speaker.getGraph().speakerParams, nullptr);
    EXPECT_EQ(deq.getGraph().tripleParams, nullptr);
    EXPECT_EQ(deq.getWidgets().parameterOf(FxTripleDeq::thresholdKnob), nullptr);

    // The first bind applies the choices made before it.
    setModel(0, speakerManager);
    speaker.bind(nullptr, unit(0).genericParams());
    EXPECT_TRUE(speaker.getPointer().isVisible());
    setModel(1, tripleDeq);
    deq.bind(nullptr, unit(1).genericParams());
    // Band index 2 was set before the bind, so the knob goes straight to 9 * 2 = 18 and not to the
    // first band's parameter 0.
    EXPECT_EQ(deq.getWidgets().parameterOf(FxTripleDeq::thresholdKnob), unit(1).param(18));
}

TEST_F(FxDeqPagesTest, InAnInsertThePagesReadTheSelectedEffectsUnit)
{
    // Never told a slot, as in an insert: the graphs, the unit listeners and the bars follow the selected unit.
    FxTripleDeq deq;
    FxSpeakerPro speaker;
    setModel(3, tripleDeq);
    setModel(4, speakerManager);
    // The selection has to be written before the bind, because a page without a slot takes its
    // unit from it.
    write(local().selectedFxUnit, 3);
    deq.bind(nullptr, unit(3).genericParams());
    EXPECT_EQ(deq.getGraph().fxUnit, &unit(3));
    write(local().selectedFxUnit, 4);
    speaker.getSection().setIndex(FxSpeakerPro::limiterSection, ncl::noForce, ncl::editorSource);
    speaker.bind(nullptr, unit(4).genericParams());
    EXPECT_EQ(speaker.getGraph().fxUnit, &unit(4));
    // The same values that give 21 on each bar in a container, here sent to unit 4. Equal counts
    // show that the bars read the selected unit.
    sendMeters(4, 1024, 260, -6 * 256);
    tick(speaker);
    EXPECT_EQ(speaker.levelLeds(), 21);
    EXPECT_EQ(speaker.reductionLeds(), 21);
    EXPECT_EQ(speaker.outputLeds(), 21);
}

TEST_F(FxDeqPagesTest, PicturesOfBandTwoAndOfEachSectionWithItsBarsLit)
{
    auto& deq = showOn<FxTripleDeq>(0, tripleDeq);
    {
        // The meters are stored only while this scope lasts, so it has to enclose the loop.
        zarn::test::ConnectedScope online;
        for (auto [i, raw] : {std::pair{0, 1400}, {2, -900}, {4, 600}})
            unit(0).setExtraMeter(i, raw);
    }
    press(key(deq, FxTripleDeq::band2Key));
    write(unit(0).param(9 + 4), 1);
    tick(deq);
    EXPECT_GT(zarn::test::shoot(deq, "fx-triple-deq-band-2.png"), 20u);

    zarn::test::ConnectedScope link;
    auto& speaker = showOn<FxSpeakerPro>(1, speakerManager);
    write(unit(1).param(FxSpeakerPro::highPassType), 6);
    write(unit(1).param(FxSpeakerPro::limiterThreshold), 120);
    sendMeters(1, 700, 1200, -9 * 256);
    // The last section is LIMITER, so the bars are running at the final tick and the counts
    // checked after the loop come from it.
    for (int s = 0; s < FxSpeakerPro::sectionCount; ++s)
    {
        showSection(speaker, s);
        tick(speaker);
        const std::string name = "fx-speaker-manager-" + std::to_string(s) + ".png";
        EXPECT_GT(zarn::test::shoot(speaker, name.c_str()), 20u) << name;
    }
    EXPECT_GT(speaker.levelLeds(), 0);
    EXPECT_GT(speaker.reductionLeds(), 0);
    EXPECT_GT(speaker.outputLeds(), 0);
}
} // namespace
