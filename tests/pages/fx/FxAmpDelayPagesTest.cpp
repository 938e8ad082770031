// The amplifier and delay pages on real units: switches and lamps against their parameters and the insert, knobs at
// the ends of their strips, and the DELAY/REVERB displays following the control pressed last.
#include "../../gui_modules/MouseGestures.h"
#include "FxPageRig.h"
#include "gui_modules/FxButton.h"
#include "gui_modules/FxRotary.h"
#include "gui_modules/Placement.h"
#include "pages/fx/FxBBD.h"
#include "pages/fx/FxCirra.h"
#include "pages/fx/FxCorvin.h"
#include "pages/fx/FxDelayReverb.h"
#include "pages/fx/FxStandardReverb.h"
#include "resources/ImageManifest.h"

#include <string>

namespace
{
using zarn::test::click;
using zarn::test::localCentre;

// Puts real units on four models, shows their pages through the rig's container and compares
// widgets with parameters after writes and presses. What a write or a press causes arrives by
// message, so the tests call deliver before they read the outcome. A page gets its unit's
// parameters and the insert from showSlot, which may also be given a null insert. The last two
// tests turn on the one selected control that is common to the whole program: it steers the
// displays, and it can lie outside the container.
constexpr int bbdDelay = 22;
constexpr int delayReverb = 23;
constexpr int cirraAmp = 42;
constexpr int corvinAmp = 44;

class FxAmpDelayPagesTest : public zarn::test::FxPageRig
{
protected:
    // The selected element is static and lasts longer than a test. It is cleared before the rig's
    // own members go, so no pointer to a control of this test is carried into the next one.
    ~FxAmpDelayPagesTest() override { gui_modules::ControlElement::selectElement(nullptr); }

    /** Shows unit u on model with the rig's insert switch and gives its page. */
    template <typename Page> Page& show(int u, int model, ncl::Cpar* on)
    {
        // The model has to be set first: showSlot is told only the unit and picks the page by the
        // model that unit runs. It returns the height of the page shown.
        setModel(u, model);
        EXPECT_EQ(container->showSlot(on, u), FxModelBase::pageHeight);
        return shown<Page>(model);
    }

    static gui_modules::FxButton& button(const FxTablePage& page, int row)
    {
        auto* b = dynamic_cast<gui_modules::FxButton*>(page.getWidgets().buttonAt(row));
        EXPECT_NE(b, nullptr) << row;
        return *b;
    }

    /** Presses a control and delivers what follows: the write, the selection notice. */
    void press(juce::Component& c)
    {
        click(c, localCentre(c));
        deliver();
    }

    static std::string text(const gui_modules::Fx13Segment& field) { return field.text.getText(); }
};

// Rows of the pages' tables.
constexpr int cirraCabSwitch = 12;
constexpr int cirraCabLamp = 16;
constexpr int corvinPowerLamp = 7;
constexpr int bbdInsertLamp = 0;
constexpr int bbdInsertSwitch = 1;
} // namespace

TEST_F(FxAmpDelayPagesTest, CirraCabSimSwitchAndLampShowTheParameterAndOnlyTheSwitchWritesIt)
{
    setModel(0, cirraAmp);
    auto& cab = *unit(0).param(8);
    ASSERT_STREQ(cab.getName(), "cab");
    cab.setIndex(1, ncl::noForce, ncl::editorSource);
    auto& page = show<FxCirra>(0, cirraAmp, &insertOn);
    deliver();
    auto& sw = button(page, cirraCabSwitch);
    auto& lamp = button(page, cirraCabLamp);
    // The two strips run in opposite order. With the cab at 1 the switch shows frame 0 and the
    // lamp frame 1; at 0 they change places.
    EXPECT_EQ(sw.shownFrame(), 0);
    EXPECT_EQ(lamp.shownFrame(), 1);

    press(lamp);
    EXPECT_TRUE(cab.isOn()) << "a lamp writes nothing";
    press(sw);
    EXPECT_FALSE(cab.isOn());
    EXPECT_EQ(sw.shownFrame(), 1);
    EXPECT_EQ(lamp.shownFrame(), 0);

    // Every knob and switch reaches the unit parameter its label names.
    for (int i = 0; i < page.getWidgets().size(); ++i)
    {
        // A row with a negative par stands on the insert parameter handed to showSlot instead of
        // one of the unit's own.
        const int entry = page.getWidgets().rowAt(i).par;
        EXPECT_EQ(page.getWidgets().parameterOf(i), entry < 0 ? &insertOn : unit(0).param(entry)) << i;
    }
}

TEST_F(FxAmpDelayPagesTest, CorvinsPowerLampOnlyShowsTheInsert)
{
    insertOn.setIndex(1, ncl::noForce, ncl::editorSource);
    auto& page = show<FxCorvin>(1, corvinAmp, &insertOn);
    deliver();
    auto& lamp = button(page, corvinPowerLamp);
    // This lamp shows frame 0 while its parameter is on, the reverse of the cab lamp above.
    EXPECT_EQ(lamp.shownFrame(), 0);
    // The click goes straight to the lamp without a hit test, so it shows that the lamp itself
    // writes nothing. The lookup below then covers what the pointer would find.
    press(lamp);
    // Through the page as the pointer would reach it: the press finds no control there.
    const auto centre = lamp.getBounds().getCentre();
    if (auto* target = page.getComponentAt(centre); target != nullptr && target != &page)
        press(*target);
    EXPECT_TRUE(insertOn.isOn());
}

TEST_F(FxAmpDelayPagesTest, BbdInsertSwitchTogglesTheInsertAndANullInsertLeavesItDetached)
{
    auto& page = show<FxBBD>(2, bbdDelay, &insertOn);
    auto& sw = button(page, bbdInsertSwitch);
    auto& lamp = button(page, bbdInsertLamp);
    press(sw);
    EXPECT_TRUE(insertOn.isOn());
    EXPECT_EQ(lamp.shownFrame(), 0);
    EXPECT_EQ(sw.shownFrame(), 1);
    press(sw);
    EXPECT_FALSE(insertOn.isOn());
    EXPECT_EQ(lamp.shownFrame(), 1);

    insertOn.setIndex(1, ncl::noForce, ncl::editorSource);
    deliver();
    // A null insert takes the parameter away from the switch but does not redraw it, so frame 1
    // stays from the time the insert was on. The press that follows has nothing to write to.
    container->showSlot(nullptr, 2);
    EXPECT_EQ(sw.getParameter(), nullptr);
    EXPECT_EQ(sw.shownFrame(), 1) << "a detached switch keeps its look";
    press(sw);
    EXPECT_TRUE(insertOn.isOn());
}

TEST_F(FxAmpDelayPagesTest, KnobsShowTheFirstAndLastFramesAtTheEndsOfTheirParameters)
{
    struct Case
    {
        int model;
        int row;
    };
    for (const auto& c : {Case{cirraAmp, 1}, Case{corvinAmp, 0}, Case{bbdDelay, 2}, Case{delayReverb, 5}})
    {
        SCOPED_TRACE(c.model);
        setModel(3, c.model);
        container->showSlot(&insertOn, 3);
        auto& page = *dynamic_cast<FxTablePage*>(container->pageOf(c.model));
        auto* knob = page.getWidgets().rotaryAt(c.row);
        ASSERT_NE(knob, nullptr);
        auto& par = *knob->getParameter();
        par.setIndex(0, ncl::noForce, ncl::editorSource);
        deliver();
        EXPECT_EQ(knob->frame, 0);
        // Steps count from 0, so the last index is one less than the number of steps. However many
        // steps a parameter has, its ends must land on frames 0 and 64.
        par.setIndex(par.getSteps() - 1, ncl::noForce, ncl::editorSource);
        deliver();
        EXPECT_EQ(knob->frame, 64);
    }
}

TEST_F(FxAmpDelayPagesTest, TheLampStripsOfTheAmplifiersLightFromTheirSecondFrame)
{
    for (const char* name : {"CirraAmpLED1_2X15Y15H30_png", "CORVIN_LED1_2X15Y15H30_png"})
    {
        const auto* row = resources::findImageManifestEntry(name);
        ASSERT_NE(row, nullptr) << name;
        EXPECT_EQ(row->kind, resources::ImageKind::lampLitLast) << name;
        EXPECT_EQ(row->frameWidth(), 30) << name;
    }
}

TEST_F(FxAmpDelayPagesTest, DelayReverbDisplaysFollowThePressedControlOfTheirUnit)
{
    using gui_modules::Fx7Segment;
    using namespace fxpanelreverb;
    auto& p = unit(4);
    setModel(4, delayReverb);
    ASSERT_STREQ(p.param(8)->getName(), "damp");
    p.param(8)->setValue(1000.0f, ncl::noForce, ncl::editorSource);
    auto& page = show<FxDelayReverb>(4, delayReverb, &insertOn);
    deliver();
    EXPECT_EQ(page.getValueField(leftDisplay).getParameter(), p.param(0));
    EXPECT_EQ(text(page.getNameField(leftDisplay)), "TIME");
    EXPECT_EQ(page.getValueField(rightDisplay).getParameter(), p.param(4));
    EXPECT_EQ(text(page.getNameField(rightDisplay)), "DLY->REV");

    constexpr int dampingKey = 3;
    constexpr int sizeKey = 1;
    press(page.getKey(dampingKey));
    EXPECT_TRUE(page.getKey(dampingKey).isLit());
    // Held by reference: the presses below put other parameters on this same field, from 8 to 7
    // and then to 6, and showSlot at the end puts it on another unit.
    auto& value = page.getValueField(rightDisplay);
    EXPECT_EQ(value.getParameter(), p.param(8));
    EXPECT_EQ(value.format, Fx7Segment::kilo);
    // Three digits are kept and the point moves. 1000 gives 100 with the point at 2; 20000 further
    // down gives 200 with the point at 3.
    EXPECT_EQ(value.number, 100);
    EXPECT_EQ(value.pointPosition, 2) << "1.00";
    EXPECT_EQ(text(page.getUnitField(rightDisplay)), "KHZ");
    EXPECT_EQ(text(page.getNameField(rightDisplay)), "DAMPING");
    p.param(8)->setValue(20000.0f, ncl::noForce, ncl::editorSource);
    deliver();
    EXPECT_EQ(value.number, 200);
    EXPECT_EQ(value.pointPosition, 3) << "20.0";

    auto& decay = *page.getWidgets().rotaryAt(5);
    press(decay);
    EXPECT_EQ(value.getParameter(), p.param(7));
    EXPECT_EQ(value.format, Fx7Segment::twoDecimals);
    EXPECT_EQ(text(page.getUnitField(rightDisplay)), "s");

    press(page.getKey(sizeKey));
    EXPECT_EQ(value.getParameter(), p.param(6));
    EXPECT_EQ(value.format, Fx7Segment::integer);
    EXPECT_EQ(text(page.getUnitField(rightDisplay)), "");
    EXPECT_EQ(page.getValueField(leftDisplay).getParameter(), p.param(0)) << "the left display stays on TIME";

    // A control of another unit's DELAY/REVERB page changes neither display.
    setModel(5, delayReverb);
    // A knob outside the page, standing on parameter 0 of unit 5. Pressing it does change the
    // selected control, but the page is still bound to unit 4 and has to ignore it.
    gui_modules::FxRotary elsewhere(64, 64, juce::Image(juce::Image::ARGB, 40, 40, true), 1, nullptr, 0, 0);
    elsewhere.setParameter(unit(5).param(0));
    press(elsewhere);
    EXPECT_EQ(value.getParameter(), p.param(6));
    EXPECT_EQ(page.getValueField(leftDisplay).getParameter(), p.param(0));

    // Bound to the other unit, the page starts over on TIME and DLY->REV.
    container->showSlot(&insertOn, 5);
    // The page object is the same one as before, now bound to unit 5, so the earlier references
    // can still be read.
    EXPECT_EQ(page.getValueField(leftDisplay).getParameter(), unit(5).param(0));
    EXPECT_EQ(value.getParameter(), unit(5).param(4));
    EXPECT_EQ(text(page.getNameField(rightDisplay)), "DLY->REV");
}

TEST_F(FxAmpDelayPagesTest, AContainerGoesWithSelectionNoticesQueuedForItsDisplays)
{
    auto& page = show<FxDelayReverb>(6, delayReverb, &insertOn);
    gui_modules::FxRotary elsewhere(64, 64, juce::Image(juce::Image::ARGB, 40, 40, true), 1, nullptr, 0, 0);
    elsewhere.setParameter(unit(6).param(7));
    // Plain clicks without deliver, unlike press, so the selection notices are still queued when
    // the container is destroyed.
    click(page.getKey(0), localCentre(page.getKey(0)));
    click(elsewhere, localCentre(elsewhere));
    container.reset();
    deliver();
    // The knob was clicked last and does not belong to the container, so it must still be the
    // selected element after the queued notices have run.
    EXPECT_EQ(gui_modules::ControlElement::getSelectedElement(), &elsewhere);
}
