// The amplifier and resonance models: cabinet switches per rate family, RACK AMP's knob thresholds, HARROW's first
// corner and sag points, CIRRA's gain and mid boost, TAMBER's voicing and tone-stack section, CORVIN's knob range,
// the tone stacks following their pots, and RESOBOX at both ends of BODY.
#include "FxModelRig.h"

#include <cmath>
#include <complex>
#include <gtest/gtest.h>
#include <string>

namespace
{
using zarn::test::FxModelRig;

constexpr double pi = 3.14159265358979323846;

/** Magnitude in dB at freq of a section in the order b2, b0, b1, a2, a1, feedback signs folded in. */
double sectionDb(const float (&s)[5], double freq, double fs = 48000.0)
{
    // The feedback words are subtracted because their signs are already folded in. At 0 Hz z1 is
    // 1, so the gain is just the sum of the three feedforward words over 1 minus the two feedback
    // words.
    const std::complex<double> z1 = std::polar(1.0, -2.0 * pi * freq / fs);
    const std::complex<double> num = (double) s[1] + (double) s[2] * z1 + (double) s[0] * z1 * z1;
    const std::complex<double> den = 1.0 - (double) s[4] * z1 - (double) s[3] * z1 * z1;
    return 20.0 * std::log10(std::abs(num / den));
}

class AmpModelsTest : public ::testing::Test
{
protected:
    // Each test gets a fresh rig, but within one test the chosen model, rate and knob settings
    // carry over from one call to the next.
    FxModelRig r;

    /** The section held in coefficient words first, first + stride, ... */
    void section(int first, int stride, float (&s)[5])
    {
        // With first 14 and stride 2 this reads words 14, 16, 18, 20 and 22, and leaves the words
        // in between alone.
        for (int i = 0; i < 5; ++i)
            s[i] = r.coefficient(first + stride * i);
    }

    // Evaluates at 48000 Hz whatever rate the rig runs at, so it is only meaningful while the rig
    // is at that rate.
    double sectionDbAt(int first, int stride, double freq)
    {
        float s[5];
        section(first, stride, s);
        return sectionDb(s, freq);
    }

    /** Magnitude in dB of the two tone-stack sections that start at coefficient word first, two words apart. */
    double toneStackDb(int first, double freq)
    {
        // The sections run in series, so their gains multiply and their levels in dB add. The
        // second starts ten words on because each takes five words at a stride of two.
        return sectionDbAt(first, 2, freq) + sectionDbAt(first + 10, 2, freq);
    }
};

TEST_F(AmpModelsTest, CabinetSwitchWordsFollowTheRateFamily)
{
    struct Case
    {
        const char* model;
        int offWord;
        float level48;
        float level44;
    };
    const Case cases[] = {
        {"HARROW", 283, 0.01401552f, 0.01925844f},
        {"CIRRA", 303, 0.003059901f, 0.004653012f},
        {"TAMBC", 183, 0.2910297f, 0.3100539f},
        {"CORVIN", 241, 0.001124672f, 0.001694485f},
    };
    for (float fs : {48000.0f, 44100.0f})
    {
        // The rate is set before the model is chosen. The last pass leaves 44100 Hz in place, so
        // the RACKAMP checks after the loop run at that rate.
        r.setRate(fs);
        for (const auto& c : cases)
        {
            r.choose(c.model);
            r.set("cab=1");
            EXPECT_EQ(r.coefficient(c.offWord), 0.0f) << c.model;
            // The word two after the off word carries the cabinet level, which depends on the rate
            // family; 46000 Hz splits the two rates used here. Switching the cabinet off swaps the
            // pair to 1 and 0.
            EXPECT_EQ(r.coefficient(c.offWord + 2), fs >= 46000.0f ? c.level48 : c.level44) << c.model << " " << fs;
            r.set("cab=0");
            EXPECT_EQ(r.coefficient(c.offWord), 1.0f) << c.model;
            EXPECT_EQ(r.coefficient(c.offWord + 2), 0.0f) << c.model;
        }
    }

    r.choose("RACKAMP");
    r.set("cab=1");
    EXPECT_EQ(r.coefficient(54), 0.0f);
    EXPECT_EQ(r.coefficient(57), 1.0f);
    r.set("cab=0");
    EXPECT_EQ(r.coefficient(55), 1.0f);
    EXPECT_EQ(r.coefficient(56), 0.0f);
}

TEST_F(AmpModelsTest, RackAmpSwitchesAtItsKnobThresholds)
{
    r.choose("RACKAMP");
    r.set("punch=4.9");
    EXPECT_EQ(r.coefficient(20), 0.0f);
    EXPECT_EQ(r.coefficient(21), 0.0f);
    r.set("punch=5");
    // The expected value is a fourth-degree polynomial of the knob in Horner form, about 0.04195
    // at 5. It is the small difference of 10.180 and 10.138, so the constants need all their
    // digits.
    const double qp5 =
        (((-0.00247936645075 * 5 + 0.0763076334293) * 5 - 0.897026838936) * 5 + 4.92341054582) * 5 - 10.1382789495;
    EXPECT_NEAR(r.coefficient(20), qp5, 1e-6);

    // BUZZ's pole moves down at the middle of the knob.
    const auto pole = [](double hz)
    {
        // Takes the smaller root of p^2 - 2(2 - c)p + 1 = 0, the half-power condition of a
        // one-pole low-pass. The roots multiply to 1, so this one lies inside the unit circle;
        // 581.15 Hz gives about 0.9627 and 145.15 Hz about 0.9905.
        const double c = std::cos(hz * pi / 48000.0);
        return (2.0 - c) - std::sqrt((2.0 - c) * (2.0 - c) - 1.0);
    };
    r.set("buzz=5");
    EXPECT_NEAR(r.coefficient(10), pole(581.1466666666666), 1e-6);
    EXPECT_NEAR(r.coefficient(8), -0.20832503 * pole(581.1466666666666), 1e-6);
    // 5 still belongs to the lower half of this knob and the change comes just above it, unlike
    // PUNCH, where 5 is already on the upper side.
    r.set("buzz=5.1");
    EXPECT_NEAR(r.coefficient(11), pole(145.15333333333334), 1e-6);
}

TEST_F(AmpModelsTest, HarrowFirstCornerStaysOpenUpToHalfGain)
{
    r.choose("HARROW");
    struct Case
    {
        const char* gain;
        double cornerHz;
    };
    // Above 5 the corner runs through 19442 Hz at 6.25 to 5592 Hz at 7.5; the knob's steps of 0.1 give 6.3.
    const Case cases[] = {{"gain=0", 20024.7}, {"gain=5", 20024.7}, {"gain=6.3", 18888.0}, {"gain=7.5", 5592.0}};
    // The 6.3 entry lies on the line between 6.25 and 7.5: 19442 - 0.05 / 1.25 * 13850 = 18888 Hz.
    for (const auto& c : cases)
    {
        r.set(c.gain);
        // Words 30 and 32 hold -g1 g2 and g1 + g2 of the two one-poles; the higher corner is the smaller pole.
        const double sum = r.coefficient(32);
        const double product = -r.coefficient(30);
        // g1 and g2 are the roots of g^2 - sum g + product = 0, and the minus sign picks the
        // smaller. A corner f has g = exp(-2 pi f / fs), so 20024.7 Hz is about 0.073 and 5592 Hz
        // about 0.481; the next line inverts that.
        const double g1 = (sum - std::sqrt(sum * sum - 4.0 * product)) / 2.0;
        EXPECT_NEAR(-std::log(g1) * 48000.0 / (2.0 * pi), c.cornerHz, c.cornerHz * 2e-3) << c.gain;
    }
}

TEST_F(AmpModelsTest, HarrowSagPoints)
{
    r.choose("HARROW");
    struct Case
    {
        const char* sag;
        float programWord0;
        float releaseWord154;
    };
    const Case cases[] = {
        {"sag=0", 1e-4f, 1000.6613f},  {"sag=1", 0.03006f, 25.15446f}, {"sag=2", 0.06002f, 9.97469f},
        {"sag=4.9", 0.147f, 9.97469f}, {"sag=5", 0.15f, 9.97469f},     {"sag=10", 0.36997558f, 9.97469f},
    };
    for (const auto& c : cases)
    {
        r.set(c.sag);
        EXPECT_NEAR(r.programFloat(0), c.programWord0, 1e-5f) << c.sag;
        // The release word falls from about 1000 to 10 and then stays there from sag 2 on, so its
        // tolerance is relative. The program word stays below 0.4 and takes an absolute one.
        EXPECT_NEAR(r.coefficient(154), c.releaseWord154, c.releaseWord154 * 1e-5f) << c.sag;
    }
}

TEST_F(AmpModelsTest, CirraGainOnlyScalesWithoutBrightAndMidBoostOffIsFlat)
{
    r.choose("CIRRA");
    const auto firstSection = [this](double freq) { return sectionDbAt(14, 2, freq); };
    r.set("bri=0,gain=10");
    // Subtracting the 0 Hz level removes the overall gain and leaves only the tilt of the section.
    // It is taken at full gain with BRIGHT off and serves as the reference for every setting
    // below.
    const double shape = firstSection(8000.0) - firstSection(0.0);
    for (const auto& [gain, levelDb] : {std::pair{"gain=0", -60.0}, {"gain=2.5", -23.1}, {"gain=10", 0.0}})
    {
        r.set(gain);
        EXPECT_NEAR(firstSection(0.0), levelDb, 0.01) << gain;
        EXPECT_NEAR(firstSection(8000.0) - firstSection(0.0), shape, 0.01) << gain;
    }
    r.set("bri=1,gain=0");
    EXPECT_GT(firstSection(8000.0) - firstSection(0.0), shape + 10.0) << "BRIGHT lets the highs through";

    r.set("midb=0");
    for (double f : {150.0, 750.0, 3000.0})
    {
        // With the boost off both of its sections have to be neutral, not just cancel each other,
        // so each is checked alone.
        EXPECT_NEAR(sectionDbAt(97, 2, f), 0.0, 1e-4) << f;
        EXPECT_NEAR(sectionDbAt(107, 2, f), 0.0, 1e-4) << f;
    }
    r.set("midb=1");
    EXPECT_NEAR(sectionDbAt(97, 2, 750.0), 4.27, 0.01);
    EXPECT_NEAR(sectionDbAt(107, 2, 150.0), 1.98, 0.01);
}

TEST_F(AmpModelsTest, TamberVoicingAndSecondToneStackSection)
{
    r.choose("TAMBC");
    // -2.19 dB is a factor of about 0.777. Equal levels at a low, a middle and a high frequency
    // show that the shelf has no slope at this setting.
    r.set("bri=0,vol=10");
    for (double f : {100.0, 1521.9, 10000.0})
        EXPECT_NEAR(sectionDbAt(32, 2, f), -2.19, 0.01) << "a flat shelf scaled by -2.19 dB, at " << f;

    // The neutral first-order section leaves g0 (1 - z^-1) / (1 - p3 z^-1).
    float second[5];
    // The tone stack starts at word 12, so its second section starts at 22. The zeros in b2 and a2
    // make it first order, b1 = -b0 puts its zero at 0 Hz, and a4 between 0 and 1 keeps the pole
    // stable.
    section(22, 2, second);
    EXPECT_EQ(second[0], 0.0f);
    EXPECT_EQ(second[3], 0.0f);
    EXPECT_EQ(second[2], -second[1]);
    EXPECT_GT(second[4], 0.0f);
    EXPECT_LT(second[4], 1.0f);
}

TEST_F(AmpModelsTest, CorvinKnobsStartAtOneAndSagStaysInsideItsCurves)
{
    auto& unit = r.choose("CORVIN");
    auto* volume = zarn::test::FxTestRig::par(unit, "vol");
    volume->setValue(0.0f);
    // The knob's range begins at 1, so a request for 0 has to be held at 1.
    EXPECT_FLOAT_EQ(volume->getValue(), 1.0f);

    r.set("sag=1");
    // Knob positions 1 and 10 map to 0.05 and 0.95, so the ends of the curves are not reached. The
    // expected words are about 0.027 here and 0.427 at the top.
    EXPECT_NEAR(r.programFloat(0), 1e-5f + 0.2f * (0.135f - 1e-5f), 1e-6f) << "s = 0.05";
    r.set("sag=10");
    EXPECT_NEAR(r.programFloat(0), 0.335f + 0.8f * (0.45f - 0.335f), 1e-6f) << "s = 0.95";
}

TEST_F(AmpModelsTest, ToneStacksFollowTheirPots)
{
    struct Case
    {
        const char* model;
        int firstWord;
        int stride;
    };
    const Case cases[] = {{"HARROW", 57, 2}, {"CIRRA", 67, 2}, {"TAMBC", 12, 2}, {"CORVIN", 12, 2}};
    for (const auto& c : cases)
    {
        r.choose(c.model);
        const std::string m = c.model;
        // CORVIN's knobs begin at 1, so its lowest position is asked for as 1 rather than 0.
        r.set("bass=" + std::string(m == "CORVIN" ? "1" : "0"));
        const double bassDown = toneStackDb(c.firstWord, 80.0);
        r.set("bass=10");
        EXPECT_GT(toneStackDb(c.firstWord, 80.0), bassDown + 3.0) << c.model;

        // BASS is still at 10 here, but both treble readings share that setting, so their
        // difference comes from TREBLE alone.
        r.set("treb=" + std::string(m == "CORVIN" ? "1" : "0"));
        const double trebleDown = toneStackDb(c.firstWord, 6000.0);
        r.set("treb=10");
        EXPECT_GT(toneStackDb(c.firstWord, 6000.0), trebleDown + 3.0) << c.model;
    }
}

TEST_F(AmpModelsTest, ResoboxAtNoBodyAndFullBody)
{
    r.choose("RESO");
    r.set("body=0");
    EXPECT_EQ(r.coefficient(30), 0.0f);
    EXPECT_EQ(r.coefficient(31), 0.0f);
    EXPECT_EQ(r.coefficient(32), 1.0f);
    EXPECT_EQ(r.coefficient(33), 1.0f);
    // The three sections start ten words apart, since each has five coefficients stored for two
    // channels. At zero BODY all three have to be flat on their own.
    for (int first : {34, 44, 54})
        for (double f : {30.0, 740.0, 12000.0})
            EXPECT_NEAR(sectionDbAt(first, 2, f), 0.0, 1e-4) << first << " at " << f;

    r.set("body=100");
    EXPECT_FLOAT_EQ(r.coefficient(31), 2.5f);
    // 1.4125375 is 10^(3 / 20), a gain of 3 dB.
    EXPECT_NEAR(r.coefficient(32), 1.4125375f, 1e-6f);
    // The shelves are read near the ends of the band, at 5 Hz and just below the 24000 Hz Nyquist
    // limit, where each has reached its full gain; the bell is read at its centre.
    EXPECT_NEAR(sectionDbAt(34, 2, 5.0), 6.0, 0.02) << "low shelf";
    EXPECT_NEAR(sectionDbAt(44, 2, 23900.0), 3.0, 0.02) << "high shelf";
    EXPECT_NEAR(sectionDbAt(54, 2, 739.43), -12.0, 0.01) << "bell";
    // Every word of the three sections is stored twice, the left channel first.
    for (int k = 34; k <= 62; k += 2)
        EXPECT_EQ(r.coefficient(k), r.coefficient(k + 1)) << k;
}
} // namespace
