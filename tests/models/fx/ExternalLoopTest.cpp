// Tests of the external effects loop: return sources, mode, latency and trim words, and that its write of "$esrc"
// from the update thread cannot deadlock against a holder of the source-link lock.
#include "models/fx/ExternalLoop.h"

#include "FxTestRig.h"
#include "support/PlainWait.h"
#include "support/TestEnvironment.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace
{
using zarn::test::FxTestRig;

constexpr int rowExt = 1;

class ExternalLoopTest : public ::testing::Test
{
protected:
    ExternalLoopTest()
    {
        rig.choose(unit, rowExt);
        FxTestRig::tickOut(unit);
        rig.settle();
    }

    void set(const char* text)
    {
        ASSERT_EQ(unit.execText(text), 0) << text;
        rig.settle();
    }

    uint32_t mixAddress() const { return 0x20C0080u + 18u * (uint32_t) rig.blocks[3]->getSlot(); }

    FxTestRig rig;
    ae::Cfxunit& unit = rig.fx->unit(3);
};

TEST_F(ExternalLoopTest, ReturnSourceComesFromGroupAndInput)
{
    struct Case
    {
        const char* text;
        int source;
    };
    const Case cases[] = {
        {"egrp=LCL,ein=24", 24}, {"egrp=LCL,ein=25", 0}, {"egrp=PLAY,ein=4", 388},
        {"egrp=AES,ein=2", 390}, {"egrp=OFF,ein=7", 0},  {"egrp=MOD,ein=64", 384},
    };
    for (const auto& c : cases)
    {
        set(c.text);
        EXPECT_EQ(unit.extSource().getIndex(), c.source) << c.text;
        // Written inside the update thread's batch, the link follows on the message thread.
        EXPECT_TRUE(zarn::test::pumpMessagesUntil([&] { return unit.linkedSource() == c.source; })) << c.text;
    }
    EXPECT_EQ(ae::fxmodels::externalLoop::sourceNumber(12, 1), 0);
}

TEST_F(ExternalLoopTest, LatencyAndTrimReachTheSlot)
{
    const uint32_t latencyWord = 0x20C0CBEu + (uint32_t) rig.blocks[3]->getSlot();
    EXPECT_EQ(rig.rate.driver.wordAt(latencyWord), 90u);
    set("lat=800");
    EXPECT_EQ(rig.rate.driver.wordAt(latencyWord), 1600u);

    set("emode=M/S");
    EXPECT_EQ(unit.extMode().getIndex(), 2);
    set("trim=-18");
    const float g = rig.blocks[3]->getOutputGain();
    EXPECT_NEAR(g, 0.1259f, 0.0001f);
    const float expected[4] = {g / 2, -g / 2, g / 2, g / 2};
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(*rig.rate.driver.floatAt(mixAddress() + (uint32_t) i), expected[i]) << i;
}

TEST_F(ExternalLoopTest, ModeChangeRewritesTheMixWords)
{
    rig.rate.driver.clear();
    set("emode=M/S");
    // Return words 14..17 carry the mid/side law once the countdown has run out.
    ASSERT_TRUE(rig.rate.driver.floatAt(mixAddress() + 15).has_value());
    EXPECT_FLOAT_EQ(*rig.rate.driver.floatAt(mixAddress() + 15), -*rig.rate.driver.floatAt(mixAddress() + 14));
    EXPECT_EQ(rig.blocks[3]->getMixKind(), 2);
}

/** Source links that only take their lock. */
struct LockedLinks : ae::FxSourceLinks
{
    juce::CriticalSection& sourceLinkLock(const ae::Cfxunit&) override { return lock; }
    void attach(ae::Cfxunit&, int) override {}

    juce::CriticalSection lock;
    const ncl::ScopedSeam<ae::FxSourceLinks> installed{ae::fxSourceLinkSeam, this};
};

TEST_F(ExternalLoopTest, SourceWriteInsideABatchDoesNotWaitForTheSourceLinkLock)
{
    LockedLinks links;
    auto& sourceLinkLock = links.lock;
    std::atomic<bool> holding{false};
    std::atomic<bool> gotBatchLock{false};

    // Another writer: holds the source-link lock and then needs the tree's batch lock.
    std::thread other(
        [&]
        {
            const juce::ScopedLock link(sourceLinkLock);
            holding = true;
            // Until the batch has written "$esrc", or long enough for it to have started, had it not been kept
            // from writing it.
            zarn::test::waitWithoutMessages([&] { return unit.extSource().getIndex() == 3; }, 2000);
            auto& batch = ncl::Croot::getCriticalSection();
            const auto deadline = std::chrono::steady_clock::now() + zarn::test::scaled(std::chrono::seconds(2));
            while (std::chrono::steady_clock::now() < deadline)
            {
                if (batch.tryEnter())
                {
                    gotBatchLock = true;
                    batch.exit();
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
    while (!holding)
        std::this_thread::yield();

    // The update thread runs the loop's update inside its batch and writes "$esrc" there.
    ASSERT_EQ(unit.execText("egrp=LCL,ein=3"), 0);
    other.join();
    EXPECT_TRUE(gotBatchLock) << "the update thread waited for the source-link lock inside its batch";
    rig.settle();
    EXPECT_EQ(unit.extSource().getIndex(), 3);

    // The link follows on the message thread, under the source-link lock.
    EXPECT_TRUE(zarn::test::pumpMessagesUntil([&] { return unit.linkedSource() == 3; }));

    // A write outside any batch attaches at once.
    unit.extSource().setIndex(5);
    EXPECT_EQ(unit.linkedSource(), 5);
}
} // namespace
