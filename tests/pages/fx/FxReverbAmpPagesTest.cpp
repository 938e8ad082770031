// The flanger, gated, reverse, shimmer and spring reverb, clean and rack amplifier, stereo pitch and sub octaver
// pages: every widget on the parameter its row names, the images the catalogue knows, the filter keys, the displays
// that follow the knob pressed last, the output lamps, and the switches and lamps on the insert.
#include "../../gui_modules/ListenerCount.h"
#include "../../gui_modules/SegmentReadout.h"
#include "FxPageRig.h"
#include "gui_modules/FxButton.h"
#include "gui_modules/FxRotary.h"
#include "pages/fx/FxFlanger.h"
#include "pages/fx/FxGatedReverb.h"
#include "pages/fx/FxReverseReverb.h"
#include "pages/fx/FxShimmer.h"
#include "pages/fx/FxSpringReverb.h"
#include "pages/fx/FxStereoPitch.h"
#include "pages/fx/FxSubOctaver.h"
#include "pages/fx/FxTamberClean.h"
#include "pages/fx/FxZarnAmp.h"
#include "resources/ImageManifest.h"
#include "strips/StripNodes.h"
#include "support/ConnectedScope.h"

#include <string>
#include <vector>

namespace
{
using zarn::test::click;
using zarn::test::localCentre;

constexpr int gatedReverb = 11;
constexpr int reverseReverb = 12;
constexpr int shimmerReverb = 13;
constexpr int springReverb = 14;
constexpr int stereoFlanger = 16;
constexpr int stereoPitch = 24;
constexpr int rackAmp = 36;
constexpr int tamberClean = 43;
constexpr int subOctaver = 46;

/** A row's key, "-" for a key that binds nothing; "on" is the rig's insert switch. */
struct PageCase
{
    int model;
    std::vector<std::string> keys;
};

const std::vector<PageCase>& pageCases()
{
    static const std::vector<PageCase> cases = {
        {stereoFlanger,
         {"-", "-", "lc", "hc", "flc", "fhc", "mix", "dlyl", "dlyr", "depl", "depr", "phase", "spd", "feed"}},
        {gatedReverb, {"pdel", "att", "dcy", "dens", "diff", "sprd", "lc", "hsf", "hsg"}},
        {tamberClean, {"on", "on", "bri", "cab", "bri", "cab", "vol", "treb", "mid", "bass", "out"}},
        {reverseReverb, {"lc", "hsf", "hsg", "pdel", "dcy", "rise", "sprd", "diff"}},
        {shimmerReverb, {"on", "on", "-", "pdel", "dcy", "size", "damp", "lc", "hc", "shim", "shine"}},
        {springReverb, {"dcy", "dens", "low", "high"}},
        {stereoPitch, {"semi", "cent", "dly", "mix", "lc", "hc"}},
        {subOctaver, {"rng", "oct1", "oct2", "on"}},
        {rackAmp, {"on", "on", "cab", "cab", "pre", "buzz", "punch", "crunch", "drive", "out", "leq", "heq"}},
    };
    return cases;
}

int shownFrame(const dynpages::PageWidgets& widgets, int row)
{
    return dynamic_cast<gui_modules::FxButton&>(*widgets.buttonAt(row)).shownFrame();
}

class FxReverbAmpPagesTest : public zarn::test::FxPageRig
{
protected:
    ~FxReverbAmpPagesTest() override { gui_modules::ControlElement::selectElement(nullptr); }

    // The units keep meter values only while connected: the connection stands over the rig's own seams.
    void SetUp() override
    {
        FxPageRig::SetUp();
        connected = std::make_unique<zarn::test::ConnectedScope>(true);
    }

    void TearDown() override
    {
        connected.reset();
        FxPageRig::TearDown();
    }

    FxTablePage& page(int model) { return showOn<FxTablePage>(1, model); }

    /** Presses a control as the user does and delivers what it sets off. */
    void press(juce::Component& control)
    {
        click(control, localCentre(control));
        deliver();
    }

    /** Unit u's outputs at raw words left and right as the console reports them, then one meter tick. */
    void meters(int u, int left, int right)
    {
        unit(u).setOutputMeters(left, right);
        strips::meterTick()->notifyChange();
        deliver();
    }

    std::unique_ptr<zarn::test::ConnectedScope> connected;
};

TEST_F(FxReverbAmpPagesTest, EveryWidgetIsBoundToTheParameterItsRowNames)
{
    for (const auto& c : pageCases())
    {
        SCOPED_TRACE(c.model);
        auto& p = page(c.model);
        const auto& widgets = p.getWidgets();
        ASSERT_EQ(widgets.size(), (int) c.keys.size());
        for (int i = 0; i < widgets.size(); ++i)
        {
            auto* par = widgets.parameterOf(i);
            EXPECT_EQ(par != nullptr ? std::string(par->getName()) : "-", c.keys[(size_t) i]) << "row " << i;
            if (c.keys[(size_t) i] == "on")
            {
                EXPECT_EQ(par, &insertOn) << "row " << i;
            }
            const auto& row = widgets.rowAt(i);
            EXPECT_EQ(widgets.widgetAt(i)->getBounds(), juce::Rectangle<int>(row.x, row.y, row.w, row.h));
        }
    }
}

TEST_F(FxReverbAmpPagesTest, TheCatalogueKnowsEveryImageWithTheFramesTheRowsUse)
{
    auto known = [](const char* name, int frames)
    {
        const auto* entry = resources::findImageManifestEntry(name);
        EXPECT_NE(entry, nullptr) << name;
        if (entry != nullptr)
        {
            EXPECT_EQ(entry->frames, frames) << name;
        }
        return entry;
    };
    for (const auto& c : pageCases())
    {
        auto& p = page(c.model);
        known(p.getBackground(), 1);
        for (int i = 0; i < p.getWidgets().size(); ++i)
            if (const auto& row = p.getWidgets().rowAt(i); row.image != nullptr)
                known(row.image, row.frames);
    }
    // The sub octaver's lamp shows lit in its second frame, since its row is not inverted.
    EXPECT_EQ(resources::findImageManifestEntry("SuboctaverLED1_2X20Y20H40_png")->kind,
              resources::ImageKind::lampLitLast);
    struct Size
    {
        const char* name;
        int frames, width, height;
    };
    for (const auto& s : {Size{"GatedLED1_2X16Y8H32_png", 2, 64, 16}, Size{"GatedLED2_2X16Y8H32_png", 2, 64, 16},
                          Size{"SpringReverb_ScreenLeftX393Y56_png", 1, 786, 112},
                          Size{"VintageRoom_7Segment_11X8Y14H16_png", 12, 12 * 16, 28}})
        if (const auto* entry = known(s.name, s.frames))
        {
            EXPECT_EQ(entry->width, s.width) << s.name;
            EXPECT_EQ(entry->height, s.height) << s.name;
        }
}

TEST_F(FxReverbAmpPagesTest, FlangerKeysOpenTheirOwnPairOfFiltersOnly)
{
    auto& flanger = showOn<FxFlanger>(1, stereoFlanger);
    auto& fx = unit(1);
    const auto setTo = [&](int i, float v) { fx.param(i)->setValue(v, ncl::noForce, ncl::editorSource); };
    setTo(0, 200.0f);
    setTo(1, 2000.0f);
    setTo(2, 100.0f);
    setTo(3, 5000.0f);
    deliver();
    // The filters are stepped: the feedback pair keeps the steps nearest to what was set.
    const float feedbackLow = fx.param(2)->getValue();
    const float feedbackHigh = fx.param(3)->getValue();
    EXPECT_NEAR(feedbackLow, 100.0f, 2.0f);
    EXPECT_NEAR(feedbackHigh, 5000.0f, 100.0f);

    press(flanger.getResetKey(FxFlanger::inputResetRow));
    EXPECT_FLOAT_EQ(fx.param(0)->getValue(), 20.0f);
    EXPECT_FLOAT_EQ(fx.param(1)->getValue(), 20000.0f);
    EXPECT_FLOAT_EQ(fx.param(2)->getValue(), feedbackLow);
    EXPECT_FLOAT_EQ(fx.param(3)->getValue(), feedbackHigh);

    press(flanger.getResetKey(FxFlanger::feedbackResetRow));
    EXPECT_FLOAT_EQ(fx.param(2)->getValue(), 20.0f);
    EXPECT_FLOAT_EQ(fx.param(3)->getValue(), 20000.0f);
    EXPECT_EQ(flanger.getWidgets().rotaryAt(FxFlanger::feedbackLowCutRow)->frame, 0);
    for (int row : {FxFlanger::feedbackResetRow, FxFlanger::inputResetRow})
        EXPECT_EQ(shownFrame(flanger.getWidgets(), row), 1) << row;
}

TEST_F(FxReverbAmpPagesTest, CleanAmplifierBrightLampAndSwitchShowOppositeFrames)
{
    auto& amp = showOn<FxTamberClean>(1, tamberClean);
    auto& bright = *unit(1).param(5);
    for (int on : {0, 1})
    {
        bright.setIndex(on, ncl::noForce, ncl::editorSource);
        deliver();
        EXPECT_EQ(shownFrame(amp.getWidgets(), FxTamberClean::brightLampRow), on);
        EXPECT_EQ(shownFrame(amp.getWidgets(), FxTamberClean::brightSwitchRow), 1 - on);
    }
    // The power switch is the insert's.
    press(*amp.getWidgets().widgetAt(FxTamberClean::powerSwitchRow));
    EXPECT_TRUE(insertOn.isOn());
}

/** The reverse reverb's knob row pressed with its parameter at value, and what the displays then show. */
struct ReadoutCase
{
    int row;
    int param;
    float value;
    const char* digits;
    const char* unit;
};

TEST_F(FxReverbAmpPagesTest, ReverseReverbDisplaysTheKnobPressedLast)
{
    auto& reverse = showOn<FxReverseReverb>(1, reverseReverb);
    auto& fx = unit(1);
    // DECAY and HI FREQ are stepped: 0.45 s takes the step at 0.4466 s, 4500 Hz the one at 4581.7 Hz and 12000 Hz
    // the one at 11508.8 Hz, which show the two kilohertz formats below and from 10 kHz on.
    for (const auto& c : {ReadoutCase{FxReverseReverb::decayRow, 2, 0.45f, "0.45", "s"},
                          ReadoutCase{FxReverseReverb::highFreqRow, 6, 4500.0f, "4.58", "KHZ"},
                          ReadoutCase{FxReverseReverb::highFreqRow, 6, 12000.0f, "11.5", "KHZ"},
                          ReadoutCase{FxReverseReverb::preDelayRow, 0, 150.0f, "150", "ms"},
                          ReadoutCase{FxReverseReverb::highGainRow, 7, -12.0f, "-12", "dB"},
                          ReadoutCase{FxReverseReverb::riseRow, 1, 25.0f, " 25", ""}})
    {
        SCOPED_TRACE(c.digits);
        fx.param(c.param)->setValue(c.value, ncl::force, ncl::editorSource);
        press(*reverse.getWidgets().widgetAt(c.row));
        EXPECT_EQ(reverse.shownParameter(), fx.param(c.param));
        EXPECT_EQ(zarn::test::shown(reverse.getValueDisplay()), c.digits);
        EXPECT_EQ(std::string(reverse.getUnitDisplay().text.getText()), c.unit);
    }

    // PRE DLY, then HI FREQ: a later change of PRE DLY leaves the kilohertz unit standing.
    press(*reverse.getWidgets().widgetAt(FxReverseReverb::preDelayRow));
    press(*reverse.getWidgets().widgetAt(FxReverseReverb::highFreqRow));
    fx.param(0)->setValue(80.0f, ncl::noForce, ncl::editorSource);
    deliver();
    EXPECT_EQ(std::string(reverse.getUnitDisplay().text.getText()), "KHZ");
    EXPECT_EQ(zarn::test::shown(reverse.getValueDisplay()), "11.5");

    // A knob of another unit's parameter changes nothing.
    gui_modules::FxRotary elsewhere(104, 104, {}, 0, nullptr, 0, 0);
    elsewhere.setParameter(unit(3).param(6));
    press(elsewhere);
    EXPECT_EQ(reverse.shownParameter(), fx.param(6));

    // Shown again, for the same unit or another, the page starts on RISE.
    for (int u : {1, 2})
    {
        showOn<FxReverseReverb>(u, reverseReverb);
        EXPECT_EQ(reverse.shownParameter(), unit(u).param(1)) << u;
        EXPECT_EQ(std::string(reverse.getUnitDisplay().text.getText()), "") << u;
    }
}

TEST_F(FxReverbAmpPagesTest, GatedReverbStartsOnDecayAndKeepsKilohertzWhilePreviousParameterChanges)
{
    auto& gated = showOn<FxGatedReverb>(1, gatedReverb);
    auto& fx = unit(1);
    EXPECT_EQ(gated.shownParameter(), fx.param(2));
    EXPECT_EQ(gated.getValueDisplay().format, gui_modules::Fx7Segment::twoDecimals);
    EXPECT_EQ(std::string(gated.getTitle().text.getText()), "GATED REVERB");
    EXPECT_EQ(gated.getTitle().charPitch, 16);

    fx.param(7)->setValue(2000.0f, ncl::force, ncl::editorSource);
    press(*gated.getWidgets().widgetAt(FxGatedReverb::highFreqRow));
    EXPECT_EQ(zarn::test::shown(gated.getValueDisplay()), "2.00");
    EXPECT_EQ(std::string(gated.getUnitDisplay().text.getText()), "KHZ");

    fx.param(0)->setValue(120.0f, ncl::force, ncl::editorSource);
    press(*gated.getWidgets().widgetAt(FxGatedReverb::preDelayRow));
    EXPECT_EQ(zarn::test::shown(gated.getValueDisplay()), "120");
    EXPECT_EQ(std::string(gated.getUnitDisplay().text.getText()), "ms");

    press(*gated.getWidgets().widgetAt(FxGatedReverb::highFreqRow));
    fx.param(0)->setValue(60.0f, ncl::noForce, ncl::editorSource);
    deliver();
    EXPECT_EQ(std::string(gated.getUnitDisplay().text.getText()), "KHZ");
}

/** Raw output words of the louder channel and the lamps they light. */
struct LampCase
{
    int model;
    int raw;
    int lamps;
};

TEST_F(FxReverbAmpPagesTest, LampsFollowTheLouderOutputOfTheShownUnit)
{
    for (const auto& c :
         {LampCase{gatedReverb, -896, 7}, LampCase{gatedReverb, -128, 8}, LampCase{gatedReverb, -2432, 5},
          LampCase{gatedReverb, -5120, 2}, LampCase{gatedReverb, -7654, 1}, LampCase{gatedReverb, -8577, 0},
          LampCase{reverseReverb, 0, 8}, LampCase{reverseReverb, -4821, 3}, LampCase{reverseReverb, -30720, 0}})
    {
        SCOPED_TRACE(c.raw);
        auto& reverb = showOn<FxLampReverbPage>(4, c.model);
        meters(4, c.raw, -30720);
        EXPECT_EQ(reverb.getLitLamps(), c.lamps);
    }

    // Painted: every lamp of the column lit at raw 0, none at no value.
    auto& reverse = shown<FxReverseReverb>(reverseReverb);
    meters(4, 0, 0);
    const auto lit = zarn::test::snapshot(reverse);
    meters(4, -30720, -30720);
    const auto dark = zarn::test::snapshot(reverse);
    for (int k = 1; k <= 8; ++k)
        EXPECT_NE(lit.getPixelAt(170, 135 - 10 * k + 8), dark.getPixelAt(170, 135 - 10 * k + 8)) << k;
    EXPECT_EQ(lit.getPixelAt(170, 150), dark.getPixelAt(170, 150));
}

TEST_F(FxReverbAmpPagesTest, InAnInsertTheLampsReadTheSelectedUnit)
{
    container = std::make_unique<FxModel>(1206, 380, FxModel::insertModeOn);
    auto& reverse = showOn<FxReverseReverb>(2, reverseReverb);
    local().selectedFxUnit->setIndex(5, ncl::noForce, ncl::editorSource);
    unit(2).setOutputMeters(-30720, -30720);
    meters(5, 0, -3000);
    EXPECT_EQ(reverse.getLitLamps(), 8);
    local().selectedFxUnit->setIndex(2, ncl::noForce, ncl::editorSource);
    meters(5, 0, 0);
    EXPECT_EQ(reverse.getLitLamps(), 0);
}

TEST_F(FxReverbAmpPagesTest, ShimmerResetReadoutAndBypass)
{
    auto& shimmer = showOn<FxShimmer>(1, shimmerReverb);
    auto& fx = unit(1);
    fx.param(3)->setValue(100.0f, ncl::noForce, ncl::editorSource);
    fx.param(4)->setValue(1000.0f, ncl::noForce, ncl::editorSource);
    deliver();
    press(shimmer.getResetKey());
    EXPECT_FLOAT_EQ(fx.param(3)->getValue(), 25.0f);
    EXPECT_FLOAT_EQ(fx.param(4)->getValue(), 7000.0f);
    EXPECT_EQ(shimmer.getWidgets().rotaryAt(FxShimmer::lowCutRow)->frame, 0);
    EXPECT_EQ(shimmer.getWidgets().rotaryAt(FxShimmer::highCutRow)->frame, 64);
    EXPECT_EQ(shownFrame(shimmer.getWidgets(), FxShimmer::resetRow), 1);

    // Dragging the readout up edits PRE DLY, and its knob follows.
    auto& preDelay = *fx.param(0);
    const int before = preDelay.getIndex();
    zarn::test::dragBy(shimmer.getPreDelayDisplay(), 0, -60, zarn::test::leftButton());
    deliver();
    EXPECT_GT(preDelay.getIndex(), before);
    EXPECT_EQ(zarn::test::shown(shimmer.getPreDelayDisplay()), zarn::test::shown({preDelay.getIndex(), 0, 0.0f}, 4));
    EXPECT_EQ(shimmer.getWidgets().rotaryAt(FxShimmer::preDelayRow)->frame, preDelay.getIndexScaled(65));

    // The bypass switch is the insert's; its lamp follows the insert whoever switches it.
    press(*shimmer.getWidgets().widgetAt(FxShimmer::bypassSwitchRow));
    EXPECT_TRUE(insertOn.isOn());
    const int litOn = shownFrame(shimmer.getWidgets(), FxShimmer::bypassLampRow);
    insertOn.setIndex(0, ncl::noForce, ncl::editorSource);
    deliver();
    EXPECT_NE(shownFrame(shimmer.getWidgets(), FxShimmer::bypassLampRow), litOn);
}

TEST_F(FxReverbAmpPagesTest, SpringKnobsHighlightInAmber)
{
    auto& spring = showOn<FxSpringReverb>(1, springReverb);
    auto& knob = *spring.getWidgets().rotaryAt(1);
    const auto plain = zarn::test::snapshot(knob);
    knob.mouseEnter(zarn::test::hoverEvent(knob));
    const auto lit = zarn::test::snapshot(knob);
    const juce::Colour amber(FxSpringReverb::highlightColour);
    // The label bar along the top, and a corner mark at the bottom.
    EXPECT_EQ(lit.getPixelAt(3, 10), amber);
    EXPECT_EQ(lit.getPixelAt(12, knob.getHeight() - 2), amber);
    EXPECT_NE(plain.getPixelAt(12, knob.getHeight() - 2), amber);
}

TEST_F(FxReverbAmpPagesTest, RackAmpWithoutInsertKeepsItsInsertWidgetsDetached)
{
    setModel(1, rackAmp);
    container->showSlot(nullptr, 1);
    deliver();
    auto& amp = shown<FxZarnAmp>(rackAmp);
    const auto& widgets = amp.getWidgets();
    EXPECT_EQ(widgets.parameterOf(FxZarnAmp::insertLampRow), nullptr);
    EXPECT_EQ(widgets.parameterOf(FxZarnAmp::insertSwitchRow), nullptr);

    // The two switches are drawn by the background: their own buttons paint nothing over it.
    for (int row : {FxZarnAmp::insertSwitchRow, FxZarnAmp::cabinetSwitchRow})
    {
        auto& key = *widgets.widgetAt(row);
        const auto picture = key.createComponentSnapshot(key.getLocalBounds(), false);
        bool blank = true;
        for (int y = 0; y < picture.getHeight() && blank; ++y)
            for (int x = 0; x < picture.getWidth() && blank; ++x)
                blank = picture.getPixelAt(x, y).getAlpha() == 0;
        EXPECT_TRUE(blank) << row;
    }

    auto& cabinet = *unit(1).param(8);
    const bool before = cabinet.isOn();
    press(*widgets.widgetAt(FxZarnAmp::cabinetSwitchRow));
    EXPECT_NE(cabinet.isOn(), before);

    // One strip, opposite invert settings: equal states show opposite frames.
    container->showSlot(&insertOn, 1);
    for (int on : {0, 1})
    {
        insertOn.setIndex(on, ncl::noForce, ncl::editorSource);
        cabinet.setIndex(on, ncl::noForce, ncl::editorSource);
        deliver();
        EXPECT_NE(shownFrame(widgets, FxZarnAmp::insertLampRow), shownFrame(widgets, FxZarnAmp::cabinetLampRow)) << on;
    }
}

TEST_F(FxReverbAmpPagesTest, StereoPitchWritesItsUnitTextsAtBind)
{
    auto& pitch = shown<FxStereoPitch>(stereoPitch);
    const char* const names[] = {"SEMI", "CENTS", "MS"};
    for (int i = 0; i < FxStereoPitch::readoutCount; ++i)
        EXPECT_EQ(std::string(pitch.getUnitText(i).text.getText()), "") << i;
    showOn<FxStereoPitch>(1, stereoPitch);
    for (int i = 0; i < FxStereoPitch::readoutCount; ++i)
    {
        EXPECT_EQ(std::string(pitch.getUnitText(i).text.getText()), names[i]) << i;
        EXPECT_EQ(pitch.getNumber(i).getParameter(), unit(1).param(i)) << i;
    }
}

TEST_F(FxReverbAmpPagesTest, AContainerDestroyedWithMeterAndSelectionNoticesQueuedLeavesNothingBehind)
{
    auto& reverse = showOn<FxReverseReverb>(1, reverseReverb);
    press(*reverse.getWidgets().widgetAt(FxReverseReverb::decayRow));
    for (int i = 0; i < 8; ++i)
        unit(1).param(i)->setIndex(2, ncl::noForce, ncl::editorSource);
    strips::meterTick()->notifyChange();
    gui_modules::ControlElement::getSelectionTrigger().notifyChange();
    audioEngine->waitIdle();
    gui_modules::ControlElement::selectElement(nullptr);
    container.reset();
    deliver();
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(zarn::test::countListeners(*unit(1).param(i)), 0) << i;
}
} // namespace
