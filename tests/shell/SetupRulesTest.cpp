// The setup pages' rules: the input-select colours, the clock deviation, the AES50 counters, the listen channels'
// customisation and the always-on-top groups.
#include "shell/SetupRules.h"

#include "../ae/AeTestSupport.h"
#include "ae/Cchannel.h"
#include "ce/Clocalprefs.h"

#include <gtest/gtest.h>
#include <mutex>

// Checks the setup pages' decisions, from plain value rules up to changes made on a running
// engine. The colour, clock and target cases are pure calls. The listen channel case writes to a
// real strip and watches the resulting changes through a sink, which runs on another thread and so
// needs a lock and a wait before its record is read. The on-top case works on a local preferences
// object and checks the windows on both sides of a group's range.
TEST(SetupRules, InputSelectDotColoursByAutoSwitchingAndInput)
{
    struct Case
    {
        bool autoSwitch;
        bool onAlt;
        uint32_t colour;
    };
    const Case cases[] = {
        {true, true, 0xffbd631a}, {true, false, 0xff4a90e2}, {false, true, 0xff5e310d}, {false, false, 0xff3d4c80}};
    for (const auto& c : cases)
        EXPECT_EQ(setup::inputSelectDotColour(c.autoSwitch, c.onAlt), c.colour) << c.autoSwitch << c.onAlt;
}

TEST(SetupRules, TheDeviationShowsWithSignAndUnitExceptOnTheInternalClock)
{
    // Source 0 is the internal clock, which has no deviation to show.
    EXPECT_FALSE(setup::showsClockDeviation(0));
    for (int source = 1; source <= 6; ++source)
        EXPECT_TRUE(setup::showsClockDeviation(source)) << source;
    EXPECT_EQ(setup::clockDeviationText(3), "+3 ppm");
    EXPECT_EQ(setup::clockDeviationText(0), "+0 ppm");
    EXPECT_EQ(setup::clockDeviationText(-200), "-200 ppm");

    EXPECT_EQ(setup::errorCountColour(0), 0xff8e8e8eu);
    EXPECT_EQ(setup::errorCountColour(1), 0xfff0cb5cu);
    EXPECT_EQ(setup::errorCountColour(9999), 0xfff0cb5cu);
}

TEST(SetupRules, OnlyTheTwoStripChoicesHaveTargets)
{
    EXPECT_EQ(setup::listenTarget(setup::sourceListen, 0), nullptr);
    EXPECT_EQ(setup::listenTarget(setup::sourceListen, 3), nullptr);
    // Choices 0 and 3 have no strip, so the result must be checked for null before use. Strip
    // indices count from 0: strip 39 is the channel addressed as /ch.40.
    EXPECT_EQ(setup::listenTarget(setup::sourceListen, 1)->strip, 38);
    EXPECT_EQ(setup::listenTarget(setup::sourceListen, 2)->strip, 46);
    EXPECT_EQ(setup::listenTarget(setup::talkbackMic, 1)->strip, 39);
    EXPECT_EQ(setup::listenTarget(setup::talkbackMic, 2)->strip, 47);
}

namespace
{
/** Keys of one node's own parameters that reach a sink, in the order the change thread hands them over; the values
    the model derives ("$col") are left out. */
struct ChildWrites
{
    static void sink(void* context, ncl::Cnode* node)
    {
        auto& self = *static_cast<ChildWrites*>(context);
        // Changes elsewhere in the tree, nameless nodes and derived values are dropped, so the
        // record holds only this strip's direct parameters.
        if (node->getParent() != self.parent || node->getName() == nullptr || node->getName()[0] == '$')
            return;
        // The sink is called from the engine's change thread while the test owns the record, so
        // the list is appended under the lock.
        const std::lock_guard<std::mutex> hold(self.lock);
        self.keys.push_back(node->getName());
    }

    const ncl::Cnode* parent;
    std::mutex lock;
    std::vector<std::string> keys;
};

class ListenChannelTest : public zarn::test::AudioEngineTest
{
};
} // namespace

TEST_F(ListenChannelTest, CustomisingWritesTheLookInOrderAndThenCountsAsSetUp)
{
    auto& strip = *engine->strips[setup::talkbackMic.targets[0].strip];
    // Each of the five values differs from what the customisation sets, so every one of them has
    // to be written.
    run("/ch.40.clink=1,/ch.40.led=1,/ch.40.name=VOX,/ch.40.col=2,/ch.40.icon=3");
    EXPECT_FALSE(setup::isSetUpForListening(strip, setup::talkbackMic));

    ChildWrites writes{&strip, {}, {}};
    ASSERT_EQ(engine->registerSink(9, &writes, &ChildWrites::sink), ncl::statusOk);
    setup::customiseForListening(strip, setup::talkbackMic);
    // The changes arrive later on the other thread; without this wait the keys could be compared
    // before they are complete.
    engine->waitIdle();
    // The record lives on this function's stack, so the sink has to be taken out before it goes
    // out of scope.
    engine->registerSink(9, nullptr, nullptr);

    EXPECT_EQ(writes.keys, (std::vector<std::string>{"clink", "col", "name", "icon", "led"}));
    EXPECT_TRUE(setup::isSetUpForListening(strip, setup::talkbackMic));
    EXPECT_FALSE(setup::isSetUpForListening(strip, setup::sourceListen));
    EXPECT_EQ(strip.col->getIndex(), 8);
    EXPECT_EQ(strip.icon->getIndex(), 604);
    EXPECT_FALSE(strip.clink->isOn());
    EXPECT_FALSE(strip.led->isOn());

    // The name is compared as it is written.
    run("/ch.40.name=Talkback");
    EXPECT_FALSE(setup::isSetUpForListening(strip, setup::talkbackMic));
}

TEST(SetupRules, AnOnTopGroupIsOnOnlyWhenEveryChildIsAndIsSetWhole)
{
    Clocalprefs prefs(nullptr);
    // Windows are numbered from 1 but stored from 0, so window 11 is element 10.
    auto child = [&](int k) -> ncl::Cpar& { return *prefs.windowOnTop[k - 1]; };
    child(11).setIndex(1);
    child(12).setIndex(1);
    // Two of the group's four windows, 11 to 14, are on, which is not enough.
    EXPECT_FALSE(setup::isGroupOnTop(prefs, setup::customControlsOnTop));

    setup::setGroupOnTop(prefs, setup::customControlsOnTop, true);
    EXPECT_TRUE(setup::isGroupOnTop(prefs, setup::customControlsOnTop));
    for (int k = 11; k <= 14; ++k)
        EXPECT_EQ(child(k).getIndex(), 1) << k;
    EXPECT_EQ(child(10).getIndex(), 0);
    EXPECT_EQ(child(15).getIndex(), 0);

    setup::setGroupOnTop(prefs, setup::effectsOnTop, true);
    // The two groups touch at 14 and 15. Clearing one after setting the other shows that neither
    // reaches into its neighbour.
    setup::setGroupOnTop(prefs, setup::customControlsOnTop, false);
    for (int k = 11; k <= 14; ++k)
        EXPECT_EQ(child(k).getIndex(), 0) << k;
    for (int k = 15; k <= 30; ++k)
        EXPECT_EQ(child(k).getIndex(), 1) << k;
    EXPECT_EQ(child(31).getIndex(), 0);
}
