// Tests of the control configuration, lights, globals and GPIO nodes, and of their update hooks in the mirror.
#include "ControlEngineTestSupport.h"
#include "ce/CcontrolEngine.h"
#include "console/ConsoleLayout.h"
#include "support/TestEnvironment.h"

#include <atomic>
#include <gtest/gtest.h>

namespace
{
using zarn::test::childKeys;

/** A stand-in strip: its "tags" parameter passes re-runs on to the strip's update hook. */
class FakeStrip : public ncl::Cnode
{
public:
    FakeStrip() : ncl::Cnode(nullptr, "strip", nullptr, 0), tags(this) { tags.defineString("tags", nullptr, 0, 8); }

    void onUpdate(uint16_t codes) override
    {
        // Only code 128 counts as a recheck, so other updates reaching the strip can't disturb the
        // exact counts below. The counter is atomic because hooks run on the tree's thread while
        // the test reads it from its own.
        if (codes == 128)
            ++rechecks;
    }

    ncl::CparStr tags;
    std::atomic<int> rechecks{0};
};

TEST(Cconfig, ListsAndKeys)
{
    CcontrolEngine local(nullptr);
    auto& cfg = *local.config;
    // With 93 steps the item indices run from 0 to 92, so "BUS 16" is the last one. "MAIN.1" sits
    // at 1 and "CH.1" at 29, which puts the channels after the first 29 entries.
    EXPECT_EQ(cfg.mainFader->getSteps(), 93);
    EXPECT_STREQ(cfg.mainFader->getItemText(92, true), "BUS 16");
    EXPECT_STREQ(cfg.mainFader->getItemText(1, true), "MAIN.1");
    EXPECT_STREQ(cfg.mainFader->getItemText(29, true), "CH.1");
    EXPECT_STREQ(cfg.autoSelect[7]->getName(), "autosel_ZEDIT");
    EXPECT_EQ(cfg.resolvePath("autosel_CMPCT"), cfg.autoSelect[3]);
    EXPECT_EQ(childKeys(cfg)[0], "lights");
    EXPECT_EQ(childKeys(cfg)[1], "rta");
    EXPECT_STREQ(cfg.rta->channelFilterTap->getItemText(1, false), "POST FLT");
    EXPECT_EQ(cfg.lights->leds->getMinimum(), 5.0f);
    EXPECT_EQ(cfg.lights->mainLcd->getUnit(), 0);
    EXPECT_EQ(cfg.lights->glow->getUnit(), 2);
}

TEST(Cglobals, DefaultsAndDetachedValues)
{
    CcontrolEngine local(nullptr);
    auto& globals = *local.globals;
    EXPECT_TRUE(globals.confirmLoad->isOn());
    EXPECT_TRUE(globals.confirmUpdate->isOn());
    EXPECT_FLOAT_EQ(globals.mouseSpeed->getValue(), 1.0f);
    // A key that isn't among the children resolves to null. The autosave switch is found only with
    // its "$", which belongs to the key.
    EXPECT_EQ(globals.resolvePath("cf_flip"), nullptr);
    EXPECT_EQ(globals.resolvePath("$touchctl"), nullptr);
    EXPECT_EQ(globals.resolvePath("$noautosave"), globals.noAutosave);
    EXPECT_EQ(globals.mouseDisablesTouch->getCode(), 16);

    // The array and getNumber() count from 0, the node index from 1, so slot 2 is node 3. The node
    // index matches the keys "1" to "4" under the gpio node.
    auto& gpio = *local.gpio[2];
    EXPECT_EQ(gpio.getNumber(), 2);
    EXPECT_EQ(gpio.getNodeIndex(), 3);
    EXPECT_TRUE(gpio.state->isReadOnly());
    EXPECT_STREQ(gpio.mode->getItemText(5, false), "OUT N.C.");
    EXPECT_STREQ(local.osc->getLabel(), "OPEN SOUND CONTROL");
}

TEST(Clights, MirrorFiresTheTriggersOfEachLight)
{
    zarn::test::MirrorFixture fixture;
    auto& lights = *fixture.mirror->config->lights;
    ASSERT_TRUE(zarn::test::pumpPostedMessages());
    // The counters are attached after the pending messages are drained, so notices left from
    // building the mirror aren't counted.
    zarn::test::ChangeCounter first(*lights.triggers[0]), second(*lights.triggers[1]), third(*lights.triggers[2]);

    // The triggers fire on the tree's thread: once it is idle, every notice is posted, and a second one of a
    // trigger would be delivered with the first.
    lights.leds->setInt(50);
    fixture.root.waitIdle();
    // One change of the LED level has to fire all three triggers once each. The drain after the
    // wait brings in surplus notices, which would show up as a count of 2.
    EXPECT_TRUE(zarn::test::pumpMessagesUntil([&] { return third.count == 1; }));
    ASSERT_TRUE(zarn::test::pumpPostedMessages());
    EXPECT_EQ(first.count, 1);
    EXPECT_EQ(second.count, 1);

    // The glow level belongs to the first trigger alone: its count goes from 1 to 2 while the
    // other two have to stay at 1.
    lights.glow->setInt(50);
    fixture.root.waitIdle();
    EXPECT_TRUE(zarn::test::pumpMessagesUntil([&] { return first.count == 2; }));
    ASSERT_TRUE(zarn::test::pumpPostedMessages());
    EXPECT_EQ(second.count, 1);
    EXPECT_EQ(third.count, 1);
}

TEST(Cconfig, MuteOverrideRechecksEveryStripInTheMirrorOnly)
{
    zarn::test::FakeConsoleState console;
    // Held by pointer because the console keeps the address of each strip's tags, which must not
    // move when the vector grows. Strips and console are declared before the fixture and so
    // outlive the mirror whose hooks reach them.
    std::vector<std::unique_ptr<FakeStrip>> strips;
    for (int i = 0; i < console::strips::count; ++i)
    {
        strips.push_back(std::make_unique<FakeStrip>());
        console.stripTags.push_back(&strips.back()->tags);
    }
    zarn::test::MirrorFixture fixture;
    CcontrolEngine local(nullptr);

    // The same switch on the local engine must not touch the strips. Waiting for the tree first
    // gives a wrongly queued recheck time to arrive before the zeros are checked.
    local.config->muteOverride->setIndex(1);
    fixture.root.waitIdle();
    for (const auto& strip : strips)
        EXPECT_EQ(strip->rechecks, 0);

    fixture.mirror->config->muteOverride->setIndex(1);
    fixture.root.waitIdle();
    for (const auto& strip : strips)
        EXPECT_EQ(strip->rechecks, 1);

    // A neighbouring setting causes no recheck, so the count stays at the 1 left by the mute
    // override.
    fixture.mirror->config->soloSelects->setIndex(1);
    fixture.root.waitIdle();
    EXPECT_EQ(strips[75]->rechecks, 1);
}
} // namespace
