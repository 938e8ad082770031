// The tap-tempo target and its conversions, on parameters of their own.
#include "shell/FxTapTempo.h"

#include "ncl/Cpar.h"

#include <gtest/gtest.h>

namespace
{
// Sets up a parameter with the same range and format each time, so that the cases differ only in
// key, unit and value.
void define(ncl::Cpar& par, const char* key, uint32_t unit, float value)
{
    par.defineLin(key, nullptr, unit, 0.0f, 2000.0f, 0.1f, "%.1f", value);
    par.setValue(value, ncl::force, ncl::editorSource);
}
} // namespace

TEST(FxTapTempo, TheTargetIsTheFirstVisibleTimeOrRate)
{
    // A target needs both a fitting key and a fitting unit: other has the milliseconds but not the
    // key, level has the key but counts in dB.
    ncl::CparLinFloat time{nullptr}, other{nullptr}, spd{nullptr}, level{nullptr};
    define(time, "time", ncl::unitMs, 300.0f);
    define(other, "dcy", ncl::unitMs, 300.0f);
    define(spd, "spd", ncl::unitHz, 2.0f);
    define(level, "time", ncl::unitDb, 0.0f);
    // The null entry stands before spd, so the search must step over it once time is hidden.
    ncl::Cpar* params[] = {&time, &other, nullptr, &spd};
    EXPECT_EQ(fxtap::findTapTarget(params, 4), &time);
    time.setVisible(false);
    EXPECT_EQ(fxtap::findTapTarget(params, 4), &spd);
    ncl::Cpar* without[] = {&other, &level};
    EXPECT_EQ(fxtap::findTapTarget(without, 2), nullptr);
    EXPECT_EQ(fxtap::findTapTarget(nullptr, 4), nullptr);
}

TEST(FxTapTempo, IntervalsAndTheirWrites)
{
    ncl::CparLinFloat ms{nullptr}, hz{nullptr}, db{nullptr};
    define(ms, "time", ncl::unitMs, 149.6f);
    define(hz, "spd", ncl::unitHz, 5.0f);
    define(db, "time", ncl::unitDb, 300.0f);
    // Milliseconds are rounded, 149.6 to 150, and a rate is turned into its period, 1000 / 5 =
    // 200.
    EXPECT_EQ(fxtap::tapIntervalMs(&ms), 150);
    EXPECT_EQ(fxtap::tapIntervalMs(&hz), 200);
    EXPECT_EQ(fxtap::tapIntervalMs(&db), 0);
    EXPECT_EQ(fxtap::tapIntervalMs(nullptr), 0);
    hz.setValue(7.0f, ncl::force, ncl::editorSource);
    EXPECT_EQ(fxtap::tapIntervalMs(&hz), 0); // 143 ms is too short

    // The write is the reverse conversion: 250 ms becomes 1000 / 250 = 4 Hz, and a parameter in dB
    // is left alone.
    fxtap::applyTapInterval(&ms, 250);
    fxtap::applyTapInterval(&hz, 250);
    fxtap::applyTapInterval(&db, 250);
    EXPECT_FLOAT_EQ(ms.getValue(), 250.0f);
    EXPECT_FLOAT_EQ(hz.getValue(), 4.0f);
    EXPECT_FLOAT_EQ(db.getValue(), 300.0f);
    // An interval of 0 means no tempo and must not overwrite the 250 set before.
    fxtap::applyTapInterval(&ms, 0);
    fxtap::applyTapInterval(nullptr, 250);
    EXPECT_FLOAT_EQ(ms.getValue(), 250.0f);
}
