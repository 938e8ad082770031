// Tap tempo without a display: the measurement against a clock the test drives, the key's flashing and the one rule
// that writes a tapped interval into an effect's time or speed.
#include "models/TapTempo.h"

#include "ncl/Cpar.h"

#include <gtest/gtest.h>
#include <vector>

using ae::KeyFlash;
using ae::TapMeter;

namespace
{
/** The tempos the presses at these times give (0: none). */
std::vector<int> temposOf(TapMeter& meter, std::initializer_list<int64_t> times)
{
    std::vector<int> tempos;
    for (int64_t t : times)
        tempos.push_back(meter.press(t).intervalMs);
    return tempos;
}
} // namespace

TEST(TapTempo, TheSecondAndEveryLaterTapGiveTheRunningAverage)
{
    TapMeter meter;
    EXPECT_EQ(temposOf(meter, {10000, 10500, 11000}), (std::vector<int>{0, 500, 500}));
    // A gap of more than 4 s starts over: the press counts as a first one.
    EXPECT_FALSE(meter.press(15001).counted);
    EXPECT_EQ(meter.press(15501).intervalMs, 500);
    // Presses 90 ms apart are measured, but an average below 100 ms gives no tempo.
    TapMeter fast;
    EXPECT_EQ(temposOf(fast, {10000, 10090, 10180, 10270}), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(fast.count, 3);
}

TEST(TapTempo, AnIntervalOutOfStepWithTheAverageRestartsTheMeasurement)
{
    struct Case
    {
        int gap;
        bool counted;
    };
    // 100/91 and 100/110 of 500 ms lie between 549 and 550 and between 454 and 455.
    for (const auto& c : {Case{550, false}, Case{549, true}, Case{454, false}, Case{455, true}})
    {
        TapMeter meter;
        temposOf(meter, {10000, 10500, 11000});
        const auto tap = meter.press(11000 + c.gap);
        EXPECT_EQ(tap.counted, c.counted) << c.gap;
        EXPECT_EQ(meter.count, c.counted ? 3 : 0) << c.gap;
        EXPECT_EQ(tap.intervalMs > 0, c.counted) << c.gap;
    }
}

TEST(TapTempo, AKeyFlashesAsTapFlashSaysAndStopsWhenItsFlashesAreUsed)
{
    struct Case
    {
        int tapFlash;
        int flashes;
    };
    for (const auto& c : {Case{0, 0}, Case{1, 8}, Case{2, 50}})
    {
        KeyFlash flash;
        flash.flashesLeft = ae::flashesForTapFlash(c.tapFlash);
        int lit = 0;
        bool darkAtEnd = false;
        // 10 s of 50 ms ticks at a period of 200 ms: room for 50 flashes.
        for (int64_t now = 1000; now < 11000; now += 50)
        {
            const auto look = flash.tick(now, 200);
            lit += look == KeyFlash::Look::lit ? 1 : 0;
            darkAtEnd = look != KeyFlash::Look::lit;
        }
        EXPECT_EQ(lit, c.flashes) << c.tapFlash;
        EXPECT_EQ(flash.isActive(200), c.tapFlash == 2) << c.tapFlash;
        EXPECT_TRUE(darkAtEnd || c.tapFlash == 2);
    }
    KeyFlash idle;
    idle.flashesLeft = -1;
    EXPECT_EQ(idle.tick(5000, 0), KeyFlash::Look::unchanged);
    EXPECT_FALSE(idle.isActive(0));
}

TEST(TapTempo, AnIntervalIsWrittenInMillisecondsOrAsHertz)
{
    ncl::CparLinFloat time(nullptr);
    time.defineLin("time", "TIME", ncl::unitMs, 1.0f, 3000.0f, 1.0f, "%.0f");
    ncl::CparLinFloat speed(nullptr);
    speed.defineLin("spd", "SPEED", ncl::unitHz, 0.05f, 10.0f, 0.05f, "%.2f");
    ncl::CparLinFloat mix(nullptr);
    mix.defineLin("mix", "MIX", ncl::unitPercent, 0.0f, 100.0f, 1.0f, "%.0f");

    EXPECT_TRUE(ae::applyTapInterval(&time, 250));
    EXPECT_FLOAT_EQ(time.getValue(), 250.0f);
    EXPECT_TRUE(ae::applyTapInterval(&speed, 250));
    EXPECT_FLOAT_EQ(speed.getValue(), 4.0f);
    mix.setValue(30.0f);
    EXPECT_FALSE(ae::applyTapInterval(&mix, 250));
    EXPECT_FLOAT_EQ(mix.getValue(), 30.0f);
    EXPECT_FALSE(ae::applyTapInterval(&time, 0));
    EXPECT_FLOAT_EQ(time.getValue(), 250.0f);
    EXPECT_FALSE(ae::applyTapInterval(nullptr, 250));
}
