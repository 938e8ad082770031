// Tests of the analyser display: levels to heights, auto gain with its hold and creep, smoothing and freeze.
#include "FxTestRig.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace
{
using zarn::test::FxTestRig;

class CfxAnalyserTest : public ::testing::Test
{
protected:
    void fill(int16_t v) { std::fill(rig.fx->rtaBuffer(), rig.fx->rtaBuffer() + ae::Cfx::rtaBandCount, v); }

    FxTestRig rig;
};

TEST_F(CfxAnalyserTest, LevelsBecomeHeightsOverTheRange)
{
    ae::RtaSettings s;
    s.rangeDb = 60.0f;
    int16_t* bands = rig.fx->rtaBuffer();
    EXPECT_EQ(reinterpret_cast<uint8_t*>(bands), rig.analysis.analysisBuffer());
    bands[0] = -768;   // 0 dB
    bands[1] = -8448;  // -60 dB
    bands[2] = -4608;  // -30 dB
    bands[3] = 1000;   // above 0 dB
    bands[4] = -20000; // below the range
    rig.fx->updateRtaDisplay(s);
    const int16_t* d = rig.fx->rtaDisplay();
    EXPECT_EQ(d[0], 4096);
    EXPECT_EQ(d[1], 0);
    EXPECT_EQ(d[2], 2048);
    EXPECT_EQ(d[3], 4096);
    EXPECT_EQ(d[4], 0);

    // RMS and AVG read the values at half the scale; AVG moves a sixteenth of the way per update.
    s.detector = ae::RtaSettings::average;
    bands[0] = -1536; // 0 dB at 1/256
    bands[1] = -1536;
    rig.fx->updateRtaDisplay(s);
    EXPECT_EQ(d[0], 4096);
    EXPECT_EQ(d[1], 256);
}

TEST_F(CfxAnalyserTest, AutoGainPullsDownHoldsAndCreepsBack)
{
    ae::RtaSettings s;
    s.autoGain = true;
    fill(0);
    rig.fx->updateRtaDisplay(s);
    EXPECT_FLOAT_EQ(rig.fx->rtaAutoGain(), -6.0f);
    EXPECT_EQ(rig.fx->rtaHold(), 41);
    // Displayed with the gain minus 2 dB: every band at -2 dB.
    EXPECT_EQ(rig.fx->rtaDisplay()[7], (int) (-2.0f / 60.0f * 4096.0f + 4096.0f));

    fill(-1000);
    for (int i = 0; i < 41; ++i)
        rig.fx->updateRtaDisplay(s);
    EXPECT_EQ(rig.fx->rtaHold(), 0);
    EXPECT_FLOAT_EQ(rig.fx->rtaAutoGain(), -6.0f);
    rig.fx->updateRtaDisplay(s);
    EXPECT_NEAR(rig.fx->rtaAutoGain(), -5.9f, 1e-5f);

    // Frozen: the gain keeps adapting, the heights stay.
    const int16_t before = rig.fx->rtaDisplay()[0];
    s.freeze = true;
    fill(3000);
    rig.fx->updateRtaDisplay(s);
    EXPECT_EQ(rig.fx->rtaDisplay()[0], before);
    EXPECT_EQ(rig.fx->rtaHold(), 41);
    EXPECT_LT(rig.fx->rtaAutoGain(), -20.0f);
}

TEST_F(CfxAnalyserTest, SettingsComeFromTheRtaConfiguration)
{
    ncl::Cnode config(nullptr, "rta", nullptr, 0);
    const char* const detectors[] = {"PEAK", "RMS", "AVG"};
    const float ranges[] = {30.0f, 60.0f};
    ncl::CparEnum det(&config);
    det.defineEnum("rtadet", "DETECTOR", 0, 3, detectors, false);
    ncl::CparFenum range(&config);
    range.defineFenum("rtarange", "RANGE", 0, 2, ranges, "%.f", nullptr);
    ncl::CparLinFloat gain(&config);
    gain.defineLin("rtagain", "GAIN", 0, -5.0f, 50.0f, 1.0f, "%.f");
    ncl::CparBool autoGain(&config);
    autoGain.defineInt("rtaauto", "AUTO GAIN", 0, 0, 1);
    ncl::CparBool freeze(nullptr);
    freeze.defineInt("$freeze", "FREEZE", 0, 0, 1);
    det.setIndex(1);
    range.setIndex(0);
    gain.setValue(12.0f);
    freeze.setIndex(1);

    EXPECT_EQ(rig.fx->readRtaSettings().rangeDb, 60.0f);
    rig.fx->setRtaConfig(&config, &freeze);
    const auto s = rig.fx->readRtaSettings();
    EXPECT_EQ(s.detector, ae::RtaSettings::rms);
    EXPECT_FLOAT_EQ(s.rangeDb, 30.0f);
    EXPECT_FLOAT_EQ(s.gainDb, 12.0f);
    EXPECT_FALSE(s.autoGain);
    EXPECT_TRUE(s.freeze);
    rig.fx->setRtaConfig(nullptr, nullptr);
}
} // namespace
