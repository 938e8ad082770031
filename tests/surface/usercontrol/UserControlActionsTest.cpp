// What custom-control buttons do when pressed and released, through the runtime on a started tree: MIDI values,
// the page buttons and where they return to, mutes and solos, held and latched switches, markers, the show and
// scene actions through the show navigation, the program change, and the tapped tempo.
#include "UserControlRuntimeRig.h"
#include "ae/Caeconfig.h"
#include "ae/Ccards.h"
#include "ae/Cchannel.h"
#include "ae/Ctalkback.h"
#include "ce/Clibrary.h"
#include "ce/midi/Cmidiengine.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "ncl/Croot.h"
#include "shell/FxTapTempo.h"

#include <gtest/gtest.h>
#include <optional>

namespace
{
using Messages = std::vector<std::string>;

class UserControlActionsTest : public zarn::test::UserControlRuntimeTest
{
protected:
    // Installed after the rig's providers, so that it takes their place.
    void SetUp() override
    {
        UserControlRuntimeTest::SetUp();
        navigation.emplace(sfc::showNavigationSeam, &navigator);
    }
    void TearDown() override
    {
        navigation.reset();
        UserControlRuntimeTest::TearDown();
    }

    zarn::test::RecordingShowNavigator navigator;
    std::optional<ncl::ScopedSeam<sfc::ShowNavigator>> navigation;
};
} // namespace

TEST_F(UserControlActionsTest, MidiButtonsPushOrToggleTheirValue)
{
    auto& key = control(0, 1);
    assignAndDeliver(button(0), "MIDICCP", {0, 7});
    auto& value = *button(0).params[2];
    key.trigger(1);
    EXPECT_EQ(value.getIndex(), 127);
    key.trigger(0);
    EXPECT_EQ(value.getIndex(), 0);

    assignAndDeliver(button(0), "MIDINT", {0, 60});
    for (int expected : {127, 0, 127})
    {
        key.trigger(1);
        EXPECT_EQ(value.getIndex(), expected);
        key.trigger(0);
        EXPECT_EQ(value.getIndex(), expected);
        deliver();
    }
}

TEST_F(UserControlActionsTest, PageButtonsShowTheirPageAndReturnWhenPressedAgain)
{
    constexpr int eqPage = 4, fxPage = 14, routingPage = 17;
    // Channel 5's EQ page from the home page, and back to the home page and the previous selection.
    assignAndDeliver(button(0), "CHPAGE", {4, 5});
    selection().setIndex(9);
    click();
    EXPECT_EQ(page().getIndex(), eqPage);
    EXPECT_EQ(selection().getIndex(), 4);
    click();
    EXPECT_EQ(page().getIndex(), 0);
    EXPECT_EQ(selection().getIndex(), 9);

    // Pressed while the EQ page shows for another channel: the page it came from is that EQ page, so the way back
    // ends on page 0.
    selection().setIndex(1);
    page().setIndex(eqPage);
    click();
    EXPECT_EQ(selection().getIndex(), 4);
    click();
    EXPECT_EQ(page().getIndex(), 0);
    EXPECT_EQ(selection().getIndex(), 1);

    // An aux has no DYN page.
    assignAndDeliver(button(0), "CHPAGE", {41, 4});
    click();
    EXPECT_EQ(page().getIndex(), 0);
    EXPECT_EQ(selection().getIndex(), 1);

    // FX while FX shows goes back to the page before, or to page 0 when that was FX.
    assignAndDeliver(button(0), "PAGE", {0});
    page().setIndex(routingPage);
    click();
    EXPECT_EQ(page().getIndex(), fxPage);
    click();
    EXPECT_EQ(page().getIndex(), routingPage);
    // A button that has not moved away yet goes from FX to page 0.
    assignAndDeliver(element(mirror(), zarn::test::numberedLayer, 0, 2), "PAGE", {0});
    page().setIndex(fxPage);
    control(0, 2).trigger(1);
    EXPECT_EQ(page().getIndex(), 0);
}

TEST_F(UserControlActionsTest, MuteSoloAndHeldSwitches)
{
    auto& strip = *engine->strips[3];
    auto& override = *local().config->muteOverride;
    assignAndDeliver(button(0), "MUTE", {3});
    struct MuteCase
    {
        bool overrideOn;
        int effective, muteOverride, mute;
        int expectedOverride, expectedMute;
    };
    const MuteCase mutes[] = {
        {true, 2, 0, 0, 1, 0},  // muted by a group: the override takes it
        {true, 1, 1, 1, 0, 1},  // the override on clears it
        {false, 2, 1, 0, 0, 0}, // without the option too
        {false, 0, 0, 0, 0, 1}, // otherwise the mute toggles
        {true, 1, 0, 1, 0, 0},
    };
    for (const auto& c : mutes)
    {
        override.setIndex(c.overrideOn ? 1 : 0);
        strip.mute->setIndex(c.mute, ncl::force, ncl::editorSource);
        engine->waitIdle();
        {
            // What the strip's hook made of the mute is replaced (it also lets go of an override while no group
            // mutes the strip): the press reads "$mute" and the override as they stand. The override's own write
            // queues that hook again, so the tree's update thread is held off until the press has been checked.
            const juce::ScopedLock holdHooks(ncl::Croot::getCriticalSection());
            strip.muteOverride->setIndex(c.muteOverride, ncl::force, ncl::editorSource);
            strip.effectiveMute->setIndex(c.effective, ncl::force, ncl::editorSource);
            control(0, 1).trigger(1);
            EXPECT_EQ(strip.muteOverride->getIndex(), c.expectedOverride) << c.overrideOn << c.effective;
            EXPECT_EQ(strip.mute->getIndex(), c.expectedMute) << c.overrideOn << c.effective;
        }
        control(0, 1).trigger(0);
        deliver();
    }

    // Exclusive solo clears the others first; SOLO->SEL selects the channel.
    engine->strips[7]->solo->setIndex(1);
    local().config->exclusiveSolo->setIndex(1);
    local().config->soloSelects->setIndex(1);
    assignAndDeliver(button(0), "SOLO", {3});
    click();
    EXPECT_EQ(strip.solo->getIndex(), 1);
    EXPECT_EQ(engine->strips[7]->solo->getIndex(), 0);
    EXPECT_EQ(selection().getIndex(), 3);
    click();
    EXPECT_EQ(strip.solo->getIndex(), 0);

    // FADER -10 dB holds "fixfader" at 2.
    assignAndDeliver(button(0), "OTHER", {12});
    auto& fixed = *local().userControls->fixedFader;
    control(0, 1).trigger(1);
    EXPECT_EQ(fixed.getIndex(), 2);
    control(0, 1).trigger(0);
    EXPECT_EQ(fixed.getIndex(), 0);

    // TALKBACK A: PUSH only while held, AUTO and LATCH toggle on each press.
    auto& talk = *engine->config->talkback->channels[0];
    assignAndDeliver(button(0), "OTHER", {0});
    for (const char* mode : {"PUSH", "AUTO", "LATCH"})
    {
        talk.mode->setFromText(mode);
        talk.on->setIndex(0);
        const bool push = std::string(mode) == "PUSH";
        control(0, 1).trigger(1);
        EXPECT_EQ(talk.on->getIndex(), 1) << mode;
        control(0, 1).trigger(0);
        EXPECT_EQ(talk.on->getIndex(), push ? 0 : 1) << mode;
        control(0, 1).trigger(1);
        control(0, 1).trigger(0);
        EXPECT_EQ(talk.on->getIndex(), 0) << mode;
    }
}

TEST_F(UserControlActionsTest, MarkerZeroReturnsToZero)
{
    auto& cards = *ae::Ccards::getInstance();
    auto& status = cards.stat(0);
    auto& control0 = cards.ctl(0);
    status.markers.setIndex(3, ncl::force, ncl::editorSource);
    status.markerpos.setIndex(2, ncl::force, ncl::editorSource);
    control0.stime.setValue(12.0f, ncl::force, ncl::editorSource);
    assignAndDeliver(button(0), "MARKERA", {0});
    click();
    EXPECT_EQ(status.markerpos.getIndex(), 0);
    EXPECT_FLOAT_EQ(control0.stime.getValue(), 0.0f);
    EXPECT_EQ(control0.gotomarker.getIndex(), 101);

    // Beyond the card's markers, or while it records, nothing moves.
    assignAndDeliver(button(0), "MARKERA", {4});
    click();
    EXPECT_EQ(status.markerpos.getIndex(), 0);
    status.state.setIndex(ae::Czarnlive_stat::stateRec, ncl::force, ncl::editorSource);
    assignAndDeliver(button(0), "MARKERA", {2});
    click();
    EXPECT_EQ(status.markerpos.getIndex(), 0);
}

TEST_F(UserControlActionsTest, ShowAndSceneButtonsFollowTheLibraryWindowsMode)
{
    auto& mode = ce::getLibraryWindowMode();
    assignAndDeliver(button(0), "SHOWCTL", {0});
    mode.setIndex(1);
    deliver();
    click();
    mode.setIndex(0);
    deliver();
    click();
    EXPECT_EQ(navigator.calls, (Messages{"local 0", "console 0"}));

    // In MIXER mode the console recalls the tag: the index first, then the action.
    navigator.calls.clear();
    auto& library = *mirror().library;
    assignAndDeliver(button(0), "SCENES", {4});
    click();
    EXPECT_EQ(library.actionIndex->getIndex(), 5);
    EXPECT_STREQ(library.action->getText(false), "GOTAG");
    EXPECT_TRUE(navigator.calls.empty());

    // Otherwise the editor's own show: quiet unless the library page shows.
    mode.setIndex(2);
    deliver();
    click();
    page().setIndex(20);
    deliver();
    click();
    EXPECT_EQ(navigator.calls, (Messages{"tag 5 quiet", "tag 5"}));
}

TEST_F(UserControlActionsTest, AProgramChangeButtonReachesTheEnginesMidiOutput)
{
    mirror().midiEngine->externalControl->setFromText("DIN");
    assignAndDeliver(button(0), "MIDIPGM", {2, 9});
    takeMidi();
    click();
    EXPECT_EQ(takeMessages(), (Messages{"0: C2 09"}));
}

TEST_F(UserControlActionsTest, ATappedTempoSetsATimeOrASpeedOnly)
{
    run("/fx.1.mdl=ST-DL");
    auto& unit = engine->fx->unit(0);
    auto& time = *unit.param(0);
    ASSERT_STREQ(time.getName(), "time");
    assignAndDeliver(button(0), "FXPAR", {0, 0});
    auto& key = control(0, 1);
    EXPECT_TRUE(key.tapTempo(250));
    EXPECT_FLOAT_EQ(time.getValue(), 250.0f);
    EXPECT_FALSE(key.tapTempo(0));

    // Another key on an FXPAR button, another function, an encoder: false and nothing written.
    assignAndDeliver(button(0), "FXPAR", {0, 3});
    const float other = unit.param(3)->getValue();
    EXPECT_FALSE(key.tapTempo(300));
    EXPECT_FLOAT_EQ(unit.param(3)->getValue(), other);
    assignAndDeliver(button(0), "MUTE", {0});
    EXPECT_FALSE(key.tapTempo(300));
    assignAndDeliver(encoder(0), "FX", {0, 0});
    EXPECT_FALSE(control(0, 0).tapTempo(300));
    EXPECT_FLOAT_EQ(time.getValue(), 250.0f);

    // A speed in hertz takes the rate: 250 ms is 4 Hz.
    ncl::Cpar* speed = nullptr;
    for (int model = 0; speed == nullptr && model < unit.model().getSteps(); ++model)
    {
        unit.model().setIndex(model);
        engine->waitIdle();
        auto* found = fxtap::findTapTarget(unit.genericParams(), ae::Cfxunit::paramCount);
        if (found != nullptr && std::string(found->getName()) == "spd")
            speed = found;
    }
    ASSERT_NE(speed, nullptr);
    int index = 0;
    while (unit.param(index) != speed)
        ++index;
    assignAndDeliver(button(0), "FXPAR", {0, index});
    EXPECT_TRUE(key.tapTempo(250));
    EXPECT_NEAR(speed->getValue(), 4.0f, 0.05f);
}
