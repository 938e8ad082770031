// The channel-strip effects pages: the rows against the image catalogue and the models' parameters, the section
// tabs, each page's meter read from the right unit and extra meter and repainted in its own rectangle only, the
// dimmed needles, and the clicks that reach the right widget where widgets overlap or draw nothing.
#include "../../gui_modules/MouseGestures.h"
#include "../../gui_modules/WidgetSnapshot.h"
#include "../../strips/StripTestSupport.h"
#include "gui_modules/FxRotary.h"
#include "gui_modules/Palette.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "pages/fx/FxBrisaChannel.h"
#include "pages/fx/FxBusChannel.h"
#include "pages/fx/FxModel.h"
#include "pages/fx/FxOvetaChannel.h"
#include "pages/fx/FxVintageChannel.h"
#include "resources/ImageCatalogue.h"
#include "support/ConnectedScope.h"
#include "support/RepaintRecorder.h"

#include <map>
#include <string>

namespace
{
// Runs the four channel-strip pages against a real engine: first their tables against the image
// manifest and the unit's parameters, then their tabs, meters, needles and clicks. Pages are built
// alone, bound to a unit and turned to a section; the last test goes through two containers
// instead. A meter value is stored in the unit by setRaw and read by the page only when a meter
// notice arrives, and then only for the section being shown. Repaints are caught by a recorder set
// on the page, and drawing is checked by comparing snapshot pixels with the source images.
constexpr int oveta = 60;
constexpr int brisa = 61;
constexpr int vintage = 62;
constexpr int bus = 63;

class FxChannelStripTest : public zarn::test::StripTest
{
protected:
    ae::Cfxunit& unit(int u) { return engine->fx->unit(u); }

    /** Puts unit u on the row of its list that holds model id. */
    void setModel(int u, int id)
    {
        auto& fx = unit(u);
        // The parameter takes a row, not a model id, so the list is searched and the first row
        // holding the id is written. An id missing from this unit's list fails the test.
        for (int row = 0; row < fx.model().getSteps(); ++row)
            if (fx.modelId(row) == id)
            {
                fx.model().setIndex(row, ncl::noForce, ncl::editorSource);
                deliver();
                return;
            }
        FAIL() << "no row holds model " << id;
    }

    /** Extra meter i of unit u as the console would have sent it: stored only while online. */
    void setRaw(int u, int i, int raw)
    {
        // Online only until the end of this call, which is long enough for the one write.
        zarn::test::ConnectedScope online;
        unit(u).setExtraMeter(i, raw);
    }

    /** A page of the given kind bound to unit u running its model, shown for unit u. */
    template <typename Page> std::unique_ptr<Page> pageOn(int u, int model)
    {
        setModel(u, model);
        auto page = std::make_unique<Page>();
        // Slot and parameters are given separately. The slot chooses the unit whose extra meters
        // are read, while bind gives the widgets the parameters they stand on.
        page->setSlot(u);
        page->bind(nullptr, unit(u).genericParams());
        page->resized();
        // Hidden components neither take clicks nor ask for repaints.
        page->setVisible(true);
        return page;
    }

    static void showSection(FxChannelStrip& page, int s)
    {
        // Writes the page's section parameter directly. A click on a tab would toggle: pressing
        // the tab of the shown section leads back to section 0.
        page.getSection().setIndex(s, ncl::noForce, ncl::editorSource);
        deliver();
    }

    // One hidden widget is enough to answer no, and a section without widgets does not count as
    // shown.
    static bool sectionShown(const FxChannelStrip& page, int s)
    {
        const auto& w = page.widgetsOf(s);
        for (int i = 0; i < w.size(); ++i)
            if (!w.widgetAt(i)->isVisible())
                return false;
        return w.size() > 0;
    }

    static void clickAt(juce::Component& page, juce::Point<int> at)
    {
        // The page's own hit test picks the widget, so where two overlap the click reaches the one
        // the pointer would reach. The point is then converted from page to widget coordinates.
        auto* target = page.getComponentAt(at);
        ASSERT_NE(target, nullptr);
        zarn::test::click(*target, target->getLocalPoint(&page, at).toFloat());
        deliver();
    }
};

/** Every strip and background the pages name, with the size the pages state for it. */
const std::map<std::string, juce::Point<int>> statedSizes = {
    {"BrisaKnob1_65X36Y36H72_png", {4680, 72}},   {"BrisaKnob2_65X36Y36H72_png", {4680, 72}},
    {"BrisaKnob3_65X36Y36H72_png", {4680, 72}},   {"BrisaKnob4_65X36Y36H72_png", {4680, 72}},
    {"BrisaKnob5_65X36Y36H72_png", {4680, 72}},   {"BrisaKnob6_65X36Y36H72_png", {4680, 72}},
    {"BrisaKnob7_65X36Y36H72_png", {4680, 72}},   {"BrisaLED1_2X12Y12H24_png", {48, 24}},
    {"KelmLED1_2X12Y12H24_png", {48, 24}},        {"BrisaSwitch1_2X44Y32H88_png", {176, 64}},
    {"BrisaSwitch2_2X44Y32H88_png", {176, 64}},   {"BrisaSwitch3_2X44Y32H88_png", {176, 64}},
    {"BrisaSwitch4_2X44Y32H88_png", {176, 64}},   {"BrisaSwitch5_2X44Y32H88_png", {176, 64}},
    {"BrisaSwitch6_2X44Y32H88_png", {176, 64}},   {"BrisaSwitch7_2X36Y24H72_png", {144, 48}},
    {"BrisaSwitch8_2X32Y44H64_png", {128, 88}},   {"BrisaSwitch9_2X32Y44H64_png", {128, 88}},
    {"BrisaSwitch11_2X32Y44H64_png", {128, 88}},  {"Oveta88Switch2_2X44Y32H88_png", {176, 64}},
    {"Oveta88Switch3_2X44Y32H88_png", {176, 64}}, {"OvetaSwitch2_2X24Y44H48_png", {96, 88}},
    {"OvetaSwitch4_2X40Y32H80_png", {160, 64}},   {"OvetaSwitch7_2X40Y32H80_png", {160, 64}},
    {"OvetaSwitch8_2X40Y32H80_png", {160, 64}},   {"OvetaSwitch9_2X40Y32H80_png", {160, 64}},
    {"OvetaKnob1_65X36Y36H72_png", {4680, 72}},   {"OvetaKnob2_65X36Y36H72_png", {4680, 72}},
    {"OvetaKnob2_65bX36Y36H72_png", {4680, 72}},  {"OvetaKnob3_65X36Y36H72_png", {4680, 72}},
    {"OvetaKnob4_65X36Y36H72_png", {4680, 72}},   {"OvetaKnob5_6X36Y36H72_png", {432, 72}},
    {"OvetaKnob6_7X36Y36H72_png", {504, 72}},     {"OvetaKnob7_5X36Y36H72_png", {360, 72}},
    {"OvetaKnob8_61X36Y36H72_png", {4392, 72}},   {"OvetaKnob9_65X36Y36H72_png", {4680, 72}},
    {"OvetaKnob10_65X36Y36H72_png", {4680, 72}},  {"OvetaKnob12_65X36Y36H72_png", {4680, 72}},
    {"OvetaKnob13_65X36Y36H72_png", {4680, 72}},  {"OvetaKnob14_4X52Y52H104_png", {416, 104}},
    {"OvetaKnob15_7X52Y52H104_png", {728, 104}},  {"OvetaKnob16_5X52Y52H104_png", {520, 104}},
    {"LimitKnob1_69X60Y60H120_png", {8280, 120}}, {"LimitKnob2_59X36Y36H72_png", {4248, 72}},
    {"LevelKnob1_57X56Y56H112_png", {6384, 112}}, {"NorvoKnob1_5X44Y44H88_png", {440, 88}},
    {"NorvoKnob2_11X44Y44H88_png", {968, 88}},    {"NorvoKnob3_53X36Y36H72_png", {3816, 72}},
    {"NorvoKnob4_4X44Y44H88_png", {352, 88}},     {"NorvoKnob5_7X44Y44H88_png", {616, 88}},
    {"NorvoKnob6_3X44Y44H88_png", {264, 88}},     {"LimitSwitch1_2X24Y40H48_png", {96, 80}},
    {"LuskSwitch1_2X24Y24H48_png", {96, 48}},     {"NorvoLED1_2X40Y40H80_png", {160, 80}},
    {"STRIP_GATEX33Y19H72_png", {144, 40}},       {"STRIP_EQX33Y19H72_png", {144, 40}},
    {"STRIP_DYNX33Y19H72_png", {144, 40}},        {"STRIP_LVLX33Y19H72_png", {144, 40}},
    {"STRIP_WARMX33Y19H72_png", {144, 40}},
};

TEST_F(FxChannelStripTest, EveryRowNamesACatalogueStripAndAVisibleParameterWithAFramePerStep)
{
    struct PageCase
    {
        int model;
        std::unique_ptr<FxChannelStrip> page;
    };
    PageCase pages[] = {{oveta, std::make_unique<FxOvetaChannel>()},
                        {brisa, std::make_unique<FxBrisaChannel>()},
                        {vintage, std::make_unique<FxVintageChannel>()},
                        {bus, std::make_unique<FxBusChannel>()}};
    auto expectStated = [](const char* name)
    {
        const auto* entry = resources::findImageManifestEntry(name);
        ASSERT_NE(entry, nullptr) << name;
        // A strip or tab missing from the table lands in the other branch and fails there, unless
        // it happens to have the size of a background.
        const auto stated = statedSizes.find(name);
        if (stated != statedSizes.end())
        {
            EXPECT_EQ(entry->width, stated->second.x) << name;
            EXPECT_EQ(entry->height, stated->second.y) << name;
        }
        else
        {
            // Only backgrounds are left out of the table: they all share one size.
            EXPECT_EQ(entry->width, 1096) << name;
            EXPECT_EQ(entry->height, 336) << name;
        }
    };
    for (auto& p : pages)
    {
        SCOPED_TRACE(p.model);
        // Visibility and step counts of the parameters are those of the running model, so unit 0
        // is put on the page's model before its rows are checked.
        setModel(0, p.model);
        auto** params = unit(0).genericParams();
        for (int s = 0; s < fxstrip::sectionCount; ++s)
        {
            const auto& section = p.page->sectionAt(s);
            expectStated(section.tab);
            expectStated(section.background);
            for (int i = 0; i < section.rowCount; ++i)
            {
                const auto& row = section.rows[i];
                SCOPED_TRACE(testing::Message() << "section " << s << " row " << i);
                ASSERT_GE(row.par, 0);
                ASSERT_LT(row.par, ae::Cfxunit::paramCount);
                EXPECT_TRUE(params[row.par]->isVisible()) << "an unused parameter: " << row.par;
                // A row without an image draws nothing but still takes clicks, so its parameter is
                // checked above and only the image checks are skipped.
                if (row.image == nullptr)
                    continue;
                expectStated(row.image);
                // Looked up a second time because a failed ASSERT inside the lambda leaves only
                // the lambda. The entry has to be checked here before it is read.
                const auto* entry = resources::findImageManifestEntry(row.image);
                ASSERT_NE(entry, nullptr);
                // Frames lie side by side in a strip, so its width must divide evenly: 4680 pixels
                // in 65 frames make 72 each.
                EXPECT_EQ(entry->width % row.frames, 0) << row.image;
                EXPECT_EQ(entry->frames, row.frames) << row.image;
                // A stepped knob shows one frame per step; a smooth one has far more frames than any list.
                const bool stepped = row.kind == dynpages::WidgetKind::rotary && row.frames < 20;
                if (stepped)
                {
                    EXPECT_EQ(params[row.par]->getSteps(), row.frames) << params[row.par]->getName();
                }
            }
        }
    }
}

TEST_F(FxChannelStripTest, TabsChooseTheSectionAndBindNeverDoes)
{
    auto page = std::make_unique<FxBrisaChannel>();
    page->resized();
    page->setVisible(true);
    EXPECT_EQ(page->getWidth(), 1096);
    EXPECT_EQ(page->getHeight(), 408);
    // A new page opens on section 1, even before it is bound to a unit.
    EXPECT_EQ(page->shownSection(), 1);
    EXPECT_EQ(page->getTab(1).shownFrame(), 1) << "the EQ tab green";
    EXPECT_EQ(page->getTab(0).shownFrame(), 0);
    EXPECT_TRUE(sectionShown(*page, 1));
    for (int s : {0, 2})
        for (int i = 0; i < page->widgetsOf(s).size(); ++i)
            EXPECT_FALSE(page->widgetsOf(s).widgetAt(i)->isVisible()) << s << " " << i;

    // DYN shows its widgets, its background and the ladder (the selected unit has no signal: all five lit).
    local().selectedFxUnit->setIndex(15, ncl::noForce, ncl::editorSource);
    setRaw(15, 2, 0);
    clickAt(*page, {576 + 38, 24});
    EXPECT_EQ(page->shownSection(), 2);
    EXPECT_TRUE(sectionShown(*page, 2));
    EXPECT_FALSE(page->widgetsOf(1).widgetAt(0)->isVisible());
    // No slot has been set on this page, so it reads the meter of the selected unit, 15.
    page->meterArrived();
    EXPECT_EQ(page->compLeds(), 5);
    const auto shot = zarn::test::snapshot(*page);
    const auto background = resources::getImage("Brisa_9000_Channel_ComRGB_png");
    // The background starts 44 rows down the page, so page row 60 is row 16 of the image.
    EXPECT_EQ(shot.getPixelAt(700, 60), background.getPixelAt(700, 60 - 44));
    // The strip is 48 x 24 with two frames side by side, so (12, 12) is the centre of the first
    // frame, which is the lit one.
    const auto lit = resources::getImage("KelmLED1_2X12Y12H24_png").getPixelAt(12, 12);
    // LED n of the ladder has its top at 312 - 32 * n. For n = 4 that is row 184, and its centre
    // is row 196.
    EXPECT_EQ(shot.getPixelAt(180 + 12, 312 - 4 * 32 + 12), lit) << "the top LED of the compressor ladder";

    // The shown tab again gives section 0, and on section 0 its tab leaves it there.
    clickAt(*page, {576 + 38, 24});
    EXPECT_EQ(page->shownSection(), 0);
    clickAt(*page, {444 + 20, 24});
    EXPECT_EQ(page->shownSection(), 0);
    EXPECT_TRUE(sectionShown(*page, 0));

    setModel(2, brisa);
    // Bind and setSlot come in the reverse order of pageOn. Neither may touch the section: the
    // page stays on 0 and does not go back to the 1 it opened with.
    page->bind(nullptr, unit(2).genericParams());
    page->setSlot(2);
    deliver();
    EXPECT_EQ(page->shownSection(), 0);
    EXPECT_TRUE(sectionShown(*page, 0));
    EXPECT_FALSE(page->widgetsOf(2).widgetAt(0)->isVisible());
}

TEST_F(FxChannelStripTest, ASwitchAndItsLedFollowOneParameter)
{
    auto page = pageOn<FxBrisaChannel>(1, brisa);
    showSection(*page, 0);
    const auto& w = page->widgetsOf(0);
    // G-ON: the switch and, after it, its LED.
    auto* onSwitch = w.buttonAt(8);
    auto* onLed = w.buttonAt(9);
    ASSERT_NE(onSwitch, nullptr);
    ASSERT_NE(onLed, nullptr);
    ASSERT_EQ(w.parameterOf(8), unit(1).param(6));
    ASSERT_EQ(w.parameterOf(9), unit(1).param(6));
    // Two rounds take the parameter there and back, so both directions are seen whichever state
    // the unit starts in.
    for (int round = 0; round < 2; ++round)
    {
        const bool before = unit(1).param(6)->isOn();
        clickAt(*page, {108 + 20, 106 + 32});
        EXPECT_NE(unit(1).param(6)->isOn(), before);
        EXPECT_EQ(onSwitch->getToggleState(), !before);
        EXPECT_EQ(onLed->getToggleState(), !before);
    }
}

/** A meter's route on a page: the section that shows it, the extra meter read, a raw value and what it gives. */
struct MeterCase
{
    int model;
    int section;
    int extraMeter;
    int raw;
    // What meterState returns for the section: the number of lit LEDs on a ladder, or the needle's
    // position on a needle meter.
    int state;
    // The one area, in page coordinates, that the update may repaint.
    juce::Rectangle<int> repainted;
};

TEST_F(FxChannelStripTest, EachMeterReadsItsExtraMeterAndRepaintsOnlyItsRectangle)
{
    // The scales differ from meter to meter. The vintage limiter's needle stands at 1002 for raw
    // 2048 and at 0 for raw 0, while the bus needle runs the other way, 0 for 2048 and 1000 for
    // 204. On the Brisa ladders less raw means more LEDs: 1449 lights one, 230 four and 0 all
    // five. Positions may go well past 1000, as 4096 does on the leveling meter with 2328.
    const MeterCase cases[] = {
        {brisa, 0, 0, 230, 4, {140, 164, 48, 180}},   {brisa, 2, 2, 1449, 1, {180, 164, 48, 180}},
        {brisa, 2, 2, 0, 5, {180, 164, 48, 180}},     {oveta, 0, 0, 258, 6, {102, 165, 48, 160}},
        {oveta, 2, 2, 205, 999, {786, 80, 222, 102}}, {vintage, 0, 0, 2048, 1002, {778, 116, 220, 107}},
        {vintage, 0, 0, 0, 0, {778, 116, 220, 107}},  {vintage, 2, 2, 4096, 2328, {442, 131, 223, 137}},
        {bus, 2, 0, 204, 1000, {144, 96, 220, 132}},  {bus, 2, 0, 2048, 0, {144, 96, 220, 132}},
    };
    constexpr int u = 4;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.model << " section " << c.section << " raw " << c.raw);
        std::unique_ptr<FxChannelStrip> page;
        switch (c.model)
        {
            case oveta:
                page = pageOn<FxOvetaChannel>(u, c.model);
                break;
            case brisa:
                page = pageOn<FxBrisaChannel>(u, c.model);
                break;
            case vintage:
                page = pageOn<FxVintageChannel>(u, c.model);
                break;
            default:
                page = pageOn<FxBusChannel>(u, c.model);
        }
        showSection(*page, c.section);
        // The other extra meters are set to 1, so a page reading the wrong one does not find the
        // value of the case there.
        for (int i = 0; i < ae::Cfxunit::extraMeterCount; ++i)
            setRaw(u, i, i == c.extraMeter ? c.raw : 1);
        // The JUCE component takes ownership of the recorder. Setting a null image at the end of
        // the round deletes it, so the pointer must not be used after that.
        auto* recorder = new zarn::test::RepaintRecorder(*page);
        page->setCachedComponentImage(recorder);
        // Anything recorded while the recorder was being installed is dropped, so that only the
        // meter's own repaint is counted.
        recorder->areas.clear();
        // The update comes through the engine's meter trigger here, which also tests that the page
        // listens to it. Other tests call meterArrived directly.
        audioEngine->meterTrigger->setIndex(1, ncl::noForce, ncl::editorSource);
        deliver();
        EXPECT_EQ(page->meterState(c.section), c.state);
        ASSERT_EQ(recorder->areas.size(), 1u);
        EXPECT_EQ(recorder->areas[0], c.repainted);
        page->setCachedComponentImage(nullptr);
    }
}

TEST_F(FxChannelStripTest, OnlyTheShownSectionsMeterMovesAndAStoredCountIsDrawnOnReturn)
{
    auto page = pageOn<FxBrisaChannel>(5, brisa);
    setRaw(5, 0, 230);
    showSection(*page, 0);
    page->meterArrived();
    EXPECT_EQ(page->gateLeds(), 4);

    showSection(*page, 1);
    setRaw(5, 0, 2048);
    setRaw(5, 2, 2048);
    auto* recorder = new zarn::test::RepaintRecorder(*page);
    page->setCachedComponentImage(recorder);
    recorder->areas.clear();
    // Both ladders have new raw values waiting, but section 1 is shown. The gate must keep the 4
    // that came from raw 230, and the compressor the 0 it started with.
    page->meterArrived();
    EXPECT_TRUE(recorder->areas.empty());
    EXPECT_EQ(page->gateLeds(), 4);
    EXPECT_EQ(page->compLeds(), 0);
    page->setCachedComponentImage(nullptr);

    // Back on GATE the four LEDs of before are drawn until the next update.
    showSection(*page, 0);
    const auto shot = zarn::test::snapshot(*page);
    const auto yellowLit = resources::getImage("BrisaLED1_2X12Y12H24_png").getPixelAt(12, 12);
    const auto redLit = resources::getImage("KelmLED1_2X12Y12H24_png").getPixelAt(12, 12);
    // Four lit LEDs are numbers 0 to 3, so LED 3 is the last one lit and LED 4, 32 rows higher,
    // must be dark. The upper LEDs use another strip than LED 0, hence the two reference pixels.
    EXPECT_EQ(shot.getPixelAt(140 + 12, 312 - 3 * 32 + 12), redLit) << "LED 3";
    EXPECT_NE(shot.getPixelAt(140 + 12, 312 - 4 * 32 + 12), redLit) << "LED 4";
    EXPECT_EQ(shot.getPixelAt(140 + 12, 312 + 12), yellowLit) << "LED 0";
}

TEST_F(FxChannelStripTest, ASlotOfItsOwnWinsOverTheSelectedUnitAndMinusOneFollowsIt)
{
    auto page = pageOn<FxBrisaChannel>(3, brisa);
    showSection(*page, 2);
    // The two units hold values that give different counts, 4 for raw 230 and 1 for raw 1449, so
    // the count tells which unit was read.
    setRaw(3, 2, 230);
    setRaw(7, 2, 1449);
    for (int selected : {7, 0})
    {
        local().selectedFxUnit->setIndex(selected, ncl::noForce, ncl::editorSource);
        deliver();
        page->meterArrived();
        EXPECT_EQ(page->compLeds(), 4) << selected;
    }
    page->setSlot(FxModelBase::noSlot);
    local().selectedFxUnit->setIndex(7, ncl::noForce, ncl::editorSource);
    deliver();
    page->meterArrived();
    EXPECT_EQ(page->compLeds(), 1);
    // A slot outside the rack is never an index: the page shows no signal.
    page->setSlot(16);
    page->meterArrived();
    // Unit 7 is still selected and would give 1. Five LEDs show that slot 16 does not fall back to
    // the selected unit.
    EXPECT_EQ(page->compLeds(), 5);
}

TEST_F(FxChannelStripTest, VintageNeedlesAreDimmedWhileOffOrUnbound)
{
    // A corner of the limiting meter's window, away from the needle, and a pixel only the upright front line covers.
    const juce::Point<int> corner{782, 120};
    const juce::Point<int> onLine{887, 200};
    // Never bound and never sent a meter value, this page gives the look that the switched-off one
    // is compared with.
    auto unbound = std::make_unique<FxVintageChannel>();
    showSection(*unbound, 0);
    const auto unboundShot = zarn::test::snapshot(*unbound);

    auto page = pageOn<FxVintageChannel>(6, vintage);
    showSection(*page, 0);
    setRaw(6, 0, 1);
    page->meterArrived();
    // The needle is first brought to its lower end, so the next value has to move it.
    ASSERT_EQ(page->limNeedle(), 0);
    // -4 dB stands the needle upright.
    setRaw(6, 0, 1292);
    page->meterArrived();
    // 1292 / 2048 is 0.631, which is -4.0 dB. It lands near the middle of the travel, about half
    // of the 1002 that raw 2048 gives on this meter.
    ASSERT_NEAR(page->limNeedle(), 500, 2);

    auto& dOn = *unit(6).param(5);
    dOn.setIndex(1, ncl::noForce, ncl::editorSource);
    deliver();
    const auto onShot = zarn::test::snapshot(*page);
    dOn.setIndex(0, ncl::noForce, ncl::editorSource);
    deliver();
    const auto offShot = zarn::test::snapshot(*page);

    // Page rows are again 44 more than image rows, so row 120 of the page is row 76 of the
    // background.
    const auto background = resources::getImage("Limiting_AmpRGB_png").getPixelAt(corner.x, corner.y - 44);
    // While on, the corner of the window shows the bare background. Off, the whole window is
    // dimmed, so even a corner away from the needle changes, and the front line goes from grey4 to
    // grey2. The unbound page is compared at the corner only, as its needle was not brought
    // upright.
    EXPECT_EQ(onShot.getPixelAt(corner.x, corner.y), background);
    EXPECT_NE(offShot.getPixelAt(corner.x, corner.y), background);
    EXPECT_EQ(unboundShot.getPixelAt(corner.x, corner.y), offShot.getPixelAt(corner.x, corner.y));
    EXPECT_EQ(offShot.getPixelAt(onLine.x, onLine.y), gui_modules::paletteColour(gui_modules::grey2));
    EXPECT_EQ(onShot.getPixelAt(onLine.x, onLine.y), gui_modules::paletteColour(gui_modules::grey4));

    // Far beyond its travel the leveling needle stays inside its window: the rows around it keep the background.
    unit(6).param(25)->setIndex(1, ncl::noForce, ncl::editorSource);
    showSection(*page, 2);
    for (int raw : {4096, 32767})
    {
        setRaw(6, 2, raw);
        page->meterArrived();
        const auto shot = zarn::test::snapshot(*page);
        const auto lvl = resources::getImage("Leveling_AmpRGB_png");
        // Rows 126 and 130 lie just above the meter's rectangle, which begins at row 131. The
        // columns reach past both its sides, 442 and 665, so a needle leaving the window at the
        // top would be caught.
        for (int x = 436; x < 672; ++x)
            for (int y : {126, 130})
                ASSERT_EQ(shot.getPixelAt(x, y), lvl.getPixelAt(x, y - 44)) << raw << " at " << x << ", " << y;
    }
}

TEST_F(FxChannelStripTest, VintageRatioKeysAndTheInvisibleAllArea)
{
    auto page = pageOn<FxVintageChannel>(2, vintage);
    showSection(*page, 0);
    auto& ratio = *unit(2).param(4);
    // This area has no picture to aim at, so it is found by position alone. The point (721, 368)
    // must reach it and put the ratio on index 4.
    clickAt(*page, {681 + 40, 308 + 60});
    EXPECT_EQ(ratio.getIndex(), 4) << "ALL";
    // "12", then "12" again: back to "4".
    clickAt(*page, {697 + 24, 164 + 24});
    EXPECT_EQ(ratio.getIndex(), 2);
    clickAt(*page, {697 + 24, 164 + 24});
    EXPECT_EQ(ratio.getIndex(), 0);
}

TEST_F(FxChannelStripTest, BusMeterOnlyOnDynAndConcentricKnobsSplitTheirSquare)
{
    auto page = pageOn<FxBusChannel>(8, bus);
    setRaw(8, 0, 205);
    for (int s : {0, 1})
    {
        showSection(*page, s);
        auto* recorder = new zarn::test::RepaintRecorder(*page);
        page->setCachedComponentImage(recorder);
        recorder->areas.clear();
        // Raw 205 is waiting in the unit all along. On these sections it causes no repaint and
        // leaves the needle at 0; once section 2 is shown the same value gives 999.
        page->meterArrived();
        EXPECT_TRUE(recorder->areas.empty()) << s;
        EXPECT_EQ(page->compNeedle(), 0) << s;
        page->setCachedComponentImage(nullptr);
    }
    showSection(*page, 2);
    page->meterArrived();
    EXPECT_EQ(page->compNeedle(), 999);

    showSection(*page, 1);
    struct Case
    {
        juce::Point<int> at;
        // The index of the unit parameter that the knob found at this point must stand on.
        int par;
    };
    // The LF pair around (304, 212): the gain knob's 72 x 72 square, then the frequency knob's ring.
    for (const auto& c : {Case{{304, 212}, 9}, Case{{304 - 35, 212 + 35}, 9}, Case{{304 - 37, 212}, 8},
                          Case{{304 + 70, 212 - 70}, 8}, Case{{720, 212}, 14}, Case{{720, 140}, 13}})
    {
        SCOPED_TRACE(c.at.toString());
        // The inner square reaches 36 pixels from its centre: 35 to the side still finds parameter
        // 9, while 37 already finds the ring's parameter 8. The ring takes the corners of its own
        // square too, as (374, 142) shows. In the second pair the ring's parameter 13 is found 72
        // rows above the centre.
        auto* knob = dynamic_cast<gui_modules::FxRotary*>(page->getComponentAt(c.at));
        ASSERT_NE(knob, nullptr);
        EXPECT_EQ(knob->getParameter(), unit(8).param(c.par));
        auto& par = *unit(8).param(c.par);
        par.setIndex(0, ncl::noForce, ncl::editorSource);
        deliver();
        // Rows grow downwards, so -60 drags up. Starting from index 0, any rise shows that this
        // knob took the drag.
        zarn::test::dragBy(*knob, 0, -60, zarn::test::leftButton());
        deliver();
        EXPECT_GT(par.getIndex(), 0);
    }
}

TEST_F(FxChannelStripTest, EachContainerKeepsItsOwnPagesSectionsAndSlots)
{
    setModel(9, brisa);
    auto window = std::make_unique<FxModel>(1096, 380, FxModel::insertModeOff);
    auto insert = std::make_unique<FxModel>(1206, 380, FxModel::insertModeOn);
    // The returned height is that of the whole channel-strip page, 408, more than the 380 the
    // container was made with.
    EXPECT_EQ(window->showSlot(nullptr, 9), 408);
    insert->showSlot(nullptr, 9);
    auto* windowPage = dynamic_cast<FxBrisaChannel*>(window->pageOf(brisa));
    auto* insertPage = dynamic_cast<FxBrisaChannel*>(insert->pageOf(brisa));
    ASSERT_NE(windowPage, nullptr);
    ASSERT_NE(insertPage, nullptr);
    ASSERT_NE(windowPage, insertPage);
    for (int model : {oveta, vintage, bus})
        EXPECT_NE(dynamic_cast<FxChannelStrip*>(window->pageOf(model)), nullptr) << model;
    EXPECT_EQ(windowPage->getSlot(), 9);
    // With the insert mode on, the container leaves its page without a slot, so that page's meters
    // follow the selected unit. The other container ties its page to unit 9.
    EXPECT_EQ(insertPage->getSlot(), FxModelBase::noSlot);
    showSection(*windowPage, 2);
    // The section belongs to the page object: turning one page to 2 leaves the other on the 1 it
    // opened with.
    EXPECT_EQ(insertPage->shownSection(), 1);

    // Gone with a meter notice queued for them, the pages hear nothing more.
    audioEngine->meterTrigger->setIndex(1, ncl::noForce, ncl::editorSource);
    // The engine finishes its work here, but nothing is delivered until both containers are gone,
    // so the notice is still queued when its pages are destroyed.
    audioEngine->waitIdle();
    window.reset();
    insert.reset();
    deliver();
}
} // namespace
