// Tests of the equaliser designs of the effects models: the sections they compute and the settings those sections
// are designed from (read through the analogue prototype that each routine records).
#include "models/fx/EqSections.h"

#include "FxTestRig.h"
#include "models/filters/Biquad.h"
#include "models/filters/FilterMath.h"
#include "models/filters/ResponseEvaluation.h"
#include "models/fx/EqKnobTables.h"
#include "models/fx/EqSectionBlock.h"
#include "models/fx/G110Vanta4.h"
#include "models/fx/GraphicEq.h"

#include <cmath>
#include <complex>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace
{
using zarn::test::FxTestRig;
using Kind = AnalogSection::Kind;

// Positions in the full effects table, which unit 0 uses. They are passed on as plain indices, so
// a row inserted above them in the table would make these tests run another effect.
constexpr int rowGeq = 28;
constexpr int rowTavi = 29;
constexpr int rowBrisa = 49;
constexpr int rowO88 = 50;
constexpr int rowO84 = 51;
constexpr int rowG110 = 52;
constexpr int rowNorvo = 53;
constexpr int rowVanta4 = 54;

/** One unit running a model chosen offline, so its default preset has run. */
class EqDesignTest : public ::testing::Test
{
protected:
    void choose(int row) { rig.choose(unit(), row); }
    ae::Cfxunit& unit() { return rig.fx->unit(0); }
    /** The parameters after MIX (all of them for GEQ). */
    ncl::Cpar** section(int from = 1) { return unit().genericParams() + from; }
    // Takes a comma-separated list. Parameters that are not named keep their value, and several
    // tests build on what an earlier call left behind.
    void set(const char* text) { unit().execText(text); }

    FxTestRig rig;
    // Sized for the largest design, the graphic equaliser with 31 sections of five floats. The
    // other designs fill just the start of it.
    float out[155] = {};
    // Filled by a compute call that is given its address; after a call without it, the contents
    // still describe the earlier design.
    AnalogPrototype proto;
};

/** Magnitude of a chain of sections at f, all in double precision: the coefficients' own response, independent of
    the graphs' evaluator. */
double exactResponseDb(double f, const float* s, int sections)
{
    // Takes the sample rate from the current clock, so the coefficients must have been computed at
    // the same rate.
    const double w = 2.0 * 3.14159265358979323846 * f / currentSampleClock().fs;
    const std::complex<double> z1 = std::polar(1.0, -w);
    double db = 0.0;
    for (int k = 0; k < sections; ++k)
    {
        const Biquad q = biquadLoad(s + 5 * k, layoutB2B0B1A2A1);
        const auto n = (double) q.b0 + (double) q.b1 * z1 + (double) q.b2 * z1 * z1;
        // The feedback coefficients are subtracted: they are stored with the sign they have when
        // added in the difference equation.
        const auto d = 1.0 - (double) q.a1 * z1 - (double) q.a2 * z1 * z1;
        // The sections run in series, so their decibels add.
        db += 20.0 * std::log10(std::abs(n / d));
    }
    return db;
}

double maxAbsResponseDb(const float* s, int sections)
{
    double worst = 0.0;
    // Steps of 5 % give 142 frequencies. The absolute value makes a dip count as much as a peak.
    for (double f = 20.0; f < 20000.0; f *= 1.05)
        worst = std::max(worst, std::abs(exactResponseDb(f, s, sections)));
    return worst;
}

TEST_F(EqDesignTest, AmountZeroAndZeroGainsAreFlat)
{
    struct Case
    {
        int row;
        const char* extremes;
        std::function<void(ncl::Cpar* const*, float, float*)> compute;
    };
    // The lambdas bring the designs to one signature, since the TAVI routine has no flag argument.
    // The extremes push the gains to their ends in both directions, so an amount of 0 has
    // something to cancel.
    const Case cases[] = {
        {rowBrisa, "lg=5,lmg=-5,hmg=5,hg=-5,lf=10,hf=0,lmq=10",
         [](ncl::Cpar* const* p, float x, float* o) { ae::fxmodels::eqSections::computeBrisa(p, x, true, o); }},
        {rowO88, "lg=-5,lmg=5,hmg=-5,hg=5,lt=bell,ht=bell",
         [](ncl::Cpar* const* p, float x, float* o) { ae::fxmodels::eqSections::computeO88(p, x, true, o); }},
        {rowO84, "g=12,lg=5,mg=-5,hg=5,lf=220,hf=10k,mf=7k2",
         [](ncl::Cpar* const* p, float x, float* o) { ae::fxmodels::eqSections::computeO84(p, x, true, o); }},
        {rowG110, "lmg=5,hmg=-5,lg=5,hg=5,g=9",
         [](ncl::Cpar* const* p, float x, float* o) { ae::fxmodels::g110Eq::compute(p, x, true, o); }},
        {rowTavi, "g=12,31=12,1k=-12,4k=12,16k=-12",
         [](ncl::Cpar* const* p, float x, float* o) { ae::fxmodels::taviEq::compute(p, x, o); }},
    };
    for (const auto& c : cases)
    {
        choose(c.row);
        // The default preset leaves every gain at 0.
        c.compute(section(), 1.0f, out);
        // Choosing the row has just loaded the preset, so this result depends on no text setting;
        // the extremes come afterwards.
        EXPECT_LT(maxAbsResponseDb(out, 10), 0.02f) << "row " << c.row << " at its preset";
        set(c.extremes);
        c.compute(section(), 0.0f, out);
        EXPECT_LT(maxAbsResponseDb(out, 10), 0.02f) << "row " << c.row << " at amount 0";
        // The TAVI equaliser uses its ten sections for its ten bands. In the other designs
        // sections 6 to 9 are padding and must give exactly 0 dB.
        for (int k = 6; k < 10 && c.row != rowTavi; ++k)
            EXPECT_EQ(cascadeResponseDb(1000.0f, out + 5 * k, 1, layoutB2B0B1A2A1), 0.0f) << "identity " << k;
    }
}

TEST_F(EqDesignTest, BrisaAmountAboveOneReachesFurtherGainPoints)
{
    choose(rowBrisa);
    set("lg=5,hg=-5");
    // The amount multiplies the knob before the table is read: 5 x 1.25 = 6.25. That falls between
    // two gain points, so the result is the mean of points 5 and 6, (22.8 + 30) / 2 = 26.4 dB.
    ae::fxmodels::eqSections::computeBrisa(section(), 1.25f, false, out, &proto);
    // Low shelf: t = 6.25 gives point 5.5; high shelf: point 6.5, a cut.
    EXPECT_NEAR(proto.sections[0].gainDb, (22.8f + 30.0f) / 2.0f, 1e-4f);
    EXPECT_EQ(proto.sections[0].kind, Kind::lowShelfTwoQ);
    // The boost row is read at the same distance from 0 and the sign applied afterwards: -(20.281
    // + 32) / 2 = -26.14 dB.
    EXPECT_NEAR(proto.sections[4].gainDb, -(20.281f + 32.0f) / 2.0f, 1e-4f);
    // The cut is the boost's inverse: poles and zeros trade their Qs.
    EXPECT_NEAR(1.0f / proto.sections[4].poleQ, (brisaTables.hfShelf[3][0][6] + brisaTables.hfShelf[3][0][7]) / 2,
                1e-4f);
}

TEST_F(EqDesignTest, O88BellsKeepTheLastPointAndGrowByTheExcess)
{
    choose(rowO88);
    set("lmg=5,lmq=0,lt=bell,lg=-5,lq=high,lf=10");
    ae::fxmodels::eqSections::computeO88(section(), 1.25f, false, out, &proto);
    // Past the last point the bells are not read further but scaled by the excess e. The gain
    // grows with e; the Q of the LM bell grows with e^1.5, about 1.40, and that of the LF bell
    // with e squared, 1.5625.
    const float e = 1.25f;
    EXPECT_NEAR(proto.sections[1].gainDb, o88Tables.lmGain[6] * e, 1e-3f);
    EXPECT_NEAR(proto.sections[1].poleQ, o88Tables.lmQ[0][6] * std::pow(e, 1.5f), 1e-4f);
    EXPECT_NEAR(proto.sections[0].gainDb, -o88Tables.lfBellGain[6] * e, 1e-3f);
    // lq=high selects row 1: 2.0699 x 1.5625 = 3.234. The negative gain does not change the Q.
    EXPECT_NEAR(proto.sections[0].poleQ, o88Tables.lfBellQ[1][6] * e * e, 1e-4f);
    EXPECT_NEAR(proto.sections[0].freq, 451.3f, 1e-3f);
}

TEST_F(EqDesignTest, O88HighBellTakesTheQRowOfItsKnobPosition)
{
    choose(rowO88);
    const struct
    {
        const char* knob;
        int row;
    } cases[] = {{"0", 0}, {"5", 1}, {"10", 2}};
    // Covers the two Q rows at the three measured knob positions. hg=3 at amount 1 falls on gain
    // point 3, so the table value must come back without interpolation.
    for (const char* hq : {"low", "high"})
        for (const auto& c : cases)
        {
            set((std::string("ht=bell,hg=3,hq=") + hq + ",hf=" + c.knob).c_str());
            ae::fxmodels::eqSections::computeO88(section(), 1.0f, false, out, &proto);
            EXPECT_FLOAT_EQ(proto.sections[3].poleQ, o88Tables.hfBellQ[hq[0] == 'h' ? 1 : 0][c.row][3])
                << hq << " at " << c.knob;
        }
    // Between the measured positions the Q is linear in the knob.
    set("ht=bell,hg=3,hq=low,hf=2.5");
    // 2.5 is halfway between the positions 0 and 5, so the expected Q is the mean of rows 0 and 1.
    ae::fxmodels::eqSections::computeO88(section(), 1.0f, false, out, &proto);
    EXPECT_NEAR(proto.sections[3].poleQ, (o88Tables.hfBellQ[0][0][3] + o88Tables.hfBellQ[0][1][3]) / 2, 1e-6f);
}

TEST_F(EqDesignTest, O84OffSwitchesGiveFlatShelvesAndMid)
{
    choose(rowO84);
    set("lf=off,hf=off,mf=off,lg=5,hg=-5,mg=5,g=0");
    ae::fxmodels::eqSections::computeO84(section(), 1.0f, false, out, &proto);
    // The gain knobs stand at their ends while the switches are off, so a switch that left its
    // section working would show here.
    EXPECT_LT(maxAbsResponseDb(out, 6), 2e-3);
    // The output gain rides on the LF shelf, scaled by the amount.
    set("g=10");
    // The bands are still off from the first call, so the whole response is the output gain: 10 dB
    // x 0.5 = 5 dB.
    ae::fxmodels::eqSections::computeO84(section(), 0.5f, false, out, &proto);
    EXPECT_NEAR(cascadeResponseDb(1000.0f, out, 6, layoutB2B0B1A2A1), 5.0f, 2e-3f);
}

TEST_F(EqDesignTest, NorvoSwitchesSilenceTheirSections)
{
    choose(rowNorvo);
    set("1lb=8,1latt=6,1hb=9,1hatt=4,5lb=7,5md=6,5hb=5,eq1=0,eq5=1");
    ae::fxmodels::eqSections::computeNorvo(section(), 1.0f, false, out, &proto);
    // Sections 0 to 2 belong to EQ5, and 3 to 5 to EQ1. With EQ1 off, its high attenuation shelf
    // has to read 0 dB although 1hatt is 4.
    EXPECT_EQ(proto.sections[4].gainDb, 0.0f);
    EXPECT_EQ(proto.sections[5].gainDb, -0.001f); // a matched bell at 0 dB
    // With EQ1 off its LF knobs act as 0: the low network stays close to flat.
    EXPECT_LT(maxAbsResponseDb(out + 15, 1), 0.05f);
    // EQ5 is still on and must still shape the sound, which shows that EQ1's switch does not reach
    // it.
    EXPECT_GT(std::abs(proto.sections[0].responseDb(proto.sections[0].freq)), 1.0f);

    set("eq1=1,eq5=0");
    // The same knobs with the switches reversed: now the three EQ5 bells go quiet and EQ1's
    // attenuation must cut by more than 1 dB.
    ae::fxmodels::eqSections::computeNorvo(section(), 1.0f, false, out, &proto);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(proto.sections[(size_t) k].gainDb, -0.001f) << k;
    EXPECT_LT(proto.sections[4].gainDb, -1.0f);
}

TEST_F(EqDesignTest, NorvoHighAttenuationReadsItsMeasuredPoints)
{
    choose(rowNorvo);
    set("1hattf=20k,1hatt=10,eq1=1");
    // Knob 10 x 1.25 = 12.5, so frequency and gain are both the mean of two neighbouring points:
    // about 18301.8 Hz and -23.195 dB.
    ae::fxmodels::eqSections::computeNorvo(section(), 1.25f, false, out, &proto);
    // Point 12.5 of the 20k table above 46 kHz.
    EXPECT_NEAR(proto.sections[4].freq, (17550.8f + 19052.8f) / 2, 0.01f);
    EXPECT_NEAR(proto.sections[4].gainDb, (-21.437f - 24.953f) / 2, 1e-4f);
    // At amount 0 the gain is 0, yet the frequency is still read from the table at its first
    // point.
    ae::fxmodels::eqSections::computeNorvo(section(), 0.0f, false, out, &proto);
    EXPECT_NEAR(proto.sections[4].freq, 13664.0f, 0.01f);
    EXPECT_EQ(proto.sections[4].gainDb, 0.0f);
    // Changing the clock does not touch proto; the routine has to run again to read the table of
    // the 44.1 kHz family.
    rig.rate.driver.setClock(44100.0f, 0);
    ae::fxmodels::eqSections::computeNorvo(section(), 0.0f, false, out, &proto);
    EXPECT_NEAR(proto.sections[4].freq, 13896.0f, 0.01f);
}

TEST_F(EqDesignTest, NorvoNetworkBellsFollowTheirNetworks)
{
    choose(rowNorvo);
    set("5lb=6,5md=5,5hb=7,1lb=5,1latt=3,5lf=300,5mf=1k,5hf=3k");
    ae::fxmodels::eqSections::computeNorvo(section(), 1.0f, false, out, &proto);
    for (int k : {0, 1, 2, 3})
    {
        // The assertion ends the test if a section was not designed from a network, as its
        // response would then be the wrong thing to compare with.
        ASSERT_EQ(proto.sections[(size_t) k].kind, Kind::network) << k;
        // The sweep ends below 5 kHz, because a digital section departs from its analogue
        // prototype as the frequency nears half the sample rate.
        for (float f = 20.0f; f < 5000.0f; f *= 1.1f)
            EXPECT_NEAR(cascadeResponseDb(f, out + 5 * k, 1, layoutB2B0B1A2A1),
                        proto.sections[(size_t) k].responseDb(f), 0.1)
                << "section " << k << " at " << f << " Hz";
    }
}

TEST_F(EqDesignTest, GraphicEqStandardBellsSitAtTheThirdOctaveCentres)
{
    choose(rowGeq);
    // Starts at parameter 0, as this effect has no MIX in front of its knobs.
    ae::fxmodels::graphicEq::compute(section(0), out, &proto);
    ASSERT_EQ(proto.count, 31);
    const float iso[] = {20,   25,   31.5f, 40,   50,   63,    80,    100,   125,  160,  200,
                         250,  315,  400,   500,  630,  800,   1000,  1250,  1600, 2000, 2500,
                         3150, 4000, 5000,  6300, 8000, 10000, 12500, 16000, 20000};
    for (int i = 0; i < 31; ++i)
    {
        // The centres must be the rounded nominal values exactly, for example 31.5 and not the
        // computed 31.25.
        EXPECT_EQ(proto.sections[(size_t) i].freq, iso[i]);
        EXPECT_FLOAT_EQ(proto.sections[(size_t) i].poleQ, 4.32f);
    }
    // Every band at 0 dB is flat, the lowest ones too.
    for (int i = 0; i < 31; ++i)
        EXPECT_LT(maxAbsResponseDb(out + 5 * i, 1), 0.01) << i;

    set("1k=6,TRIM=-3");
    ae::fxmodels::graphicEq::compute(section(0), out, &proto);
    // The Q rises with the boost by 10^(gain / 40): 6 dB gives a factor of 1.4125 and a Q of about
    // 6.10. TRIM rides on the last section as a plain scale, apart from that band's gain.
    EXPECT_FLOAT_EQ(proto.sections[17].poleQ, 4.32f * std::pow(10.0f, 6.0f / 40.0f));
    EXPECT_EQ(proto.sections[30].scaleDb, -3.0f);
}

TEST_F(EqDesignTest, GraphicEqTrueResponseCompensatesTheNeighbours)
{
    choose(rowGeq);
    // For a 6 dB knob the band itself gets 1.67 x 6 = 10.02 dB, and each neighbour -0.67 x 6 =
    // -4.02 dB. The two end bands have one neighbour instead of two and get 1.33 x 6 = 7.98 dB.
    const struct
    {
        const char* band;
        int index;
        float own;
    } cases[] = {{"1k", 17, 10.02f}, {"20", 0, 7.98f}, {"20k", 30, 7.98f}};
    for (const auto& c : cases)
    {
        // Puts the bands back to 0, so the boost of the previous case cannot add its share to this
        // one. The type is then set again along with the band.
        ae::fxmodels::graphicEq::applyDefaults(section(0));
        set((std::string("type=tru,") + c.band + "=6").c_str());
        ae::fxmodels::graphicEq::compute(section(0), out, &proto);
        EXPECT_NEAR(proto.sections[(size_t) c.index].gainDb, c.own, 1e-4f) << c.band;
        for (int n : {c.index - 1, c.index + 1})
        {
            // The lowest band has no neighbour below it and the highest none above; without this
            // check the index would be -1 or 31.
            if (n < 0 || n >= 31)
                continue;
            EXPECT_NEAR(proto.sections[(size_t) n].gainDb, -4.02f, 1e-4f) << c.band << " neighbour " << n;
        }
        // The Q follows the compensated gain and not the 6 dB of the knob: for 10.02 dB it is
        // about 3.68.
        EXPECT_NEAR(proto.sections[(size_t) c.index].poleQ, 2.0689655f * std::pow(10.0f, c.own / 40.0f), 1e-4f);
    }
}

TEST_F(EqDesignTest, TaviTakesItsMeasuredPoints)
{
    choose(rowTavi);
    // Knob times mix picks the measured point: 12 x 1 is the 12 dB point, and 12 x 1.25 = 15 the
    // next one. A negative knob gives the same point with the sign reversed.
    const struct
    {
        float mix;
        float gain;
        float at31;
        float at1k;
    } cases[] = {{1.0f, 12.0f, 12.387f, 11.818f}, {1.25f, 12.0f, 15.017f, 14.831f}, {1.0f, -12.0f, -12.387f, -11.818f}};
    for (const auto& c : cases)
    {
        set(("31=" + std::to_string(c.gain) + ",1k=" + std::to_string(c.gain)).c_str());
        ae::fxmodels::taviEq::compute(section(), c.mix, out, &proto);
        EXPECT_NEAR(proto.sections[0].gainDb, c.at31, 1e-4f) << c.mix << " " << c.gain;
        EXPECT_NEAR(proto.sections[5].gainDb, c.at1k, 1e-4f) << c.mix << " " << c.gain;
        EXPECT_FLOAT_EQ(proto.sections[0].freq, 31.0f);
    }
    // GAIN rides on the first section, scaled by MIX.
    set("g=6");
    // 6 dB x 0.5 = 3 dB, recorded as the scale of section 0 and kept apart from the gain of its
    // bell.
    ae::fxmodels::taviEq::compute(section(), 0.5f, out, &proto);
    EXPECT_EQ(proto.sections[0].scaleDb, 3.0f);

    // The two-Q sections come from the table of the sample-rate family.
    set("4k=6");
    ae::fxmodels::taviEq::compute(section(), 1.0f, out, &proto);
    // Kept to show the figure for the higher family: 6 dB is point 2 of the 4k record, 4044.1 Hz.
    // After the clock change the same point must come from table 0.
    const float at48 = proto.sections[7].freq;
    EXPECT_NEAR(at48, 4044.1f, 1e-2f);
    rig.rate.driver.setClock(44100.0f, 0);
    ae::fxmodels::taviEq::compute(section(), 1.0f, out, &proto);
    EXPECT_FLOAT_EQ(proto.sections[7].freq, taviTables.shelves[0][0][2][0]);
}

TEST_F(EqDesignTest, G110SwitchesCentreThePotsAndFlattenTheShelves)
{
    choose(rowG110);
    set("shv=0,lg=5,hg=5,g=6,peq=0,lmg=5,hmg=-5");
    ae::fxmodels::g110Eq::compute(section(), 1.0f, false, out, &proto);
    // With SHV at 0 the shelf gain vanishes, but the output gain that rides on the same section
    // has to remain.
    EXPECT_EQ(proto.sections[0].gainDb, 0.0f);
    EXPECT_EQ(proto.sections[0].scaleDb, 6.0f);
    for (int k : {1, 2, 3, 4})
        EXPECT_LE(std::abs(proto.sections[(size_t) k].gainDb), 1e-3f) << k;
    // With shelves and bells silenced, what is left of the chain is the output gain alone.
    EXPECT_NEAR(cascadeResponseDb(1000.0f, out, 6, layoutB2B0B1A2A1), 6.0f, 0.01f);

    // The range switch moves the LM bell: 37 Hz at the knob's 0, 117.8 Hz with x3.
    set("peq=1,lmf=0,lmf3=0");
    // PEQ is switched back on here, so lmg=5 from the first call takes effect again and the bell
    // has a real boost to show.
    ae::fxmodels::g110Eq::compute(section(), 1.0f, false, out, &proto);
    EXPECT_FLOAT_EQ(proto.sections[3].freq, 37.0f);
    EXPECT_GT(proto.sections[3].gainDb, 3.0f);
    set("lmf3=1");
    ae::fxmodels::g110Eq::compute(section(), 1.0f, false, out, &proto);
    EXPECT_FLOAT_EQ(proto.sections[3].freq, 117.8f);
    // A cut is the mirror of the boost.
    set("lmg=-5");
    ae::fxmodels::g110Eq::compute(section(), 1.0f, false, out, &proto);
    EXPECT_LT(proto.sections[3].gainDb, -3.0f);
}

TEST_F(EqDesignTest, Vanta4PathLevelsFollowTheKnobs)
{
    choose(rowVanta4);
    set("again=0");
    float gains[6];
    // The gains are linear, so they are turned into decibels before the comparison. AUTO is off
    // because it would scale the six paths and hide their fixed offsets.
    ae::fxmodels::vanta4Eq::pathGains(section(), 1.0f, gains);
    const float offsets[] = {-21.66f, -21.56f, -22.02f, -22.52f, -22.34f, -39.1f};
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(20.0f * std::log10(gains[k]), offsets[k], 1e-4f) << k;

    // A band at -5 reads y0, at +5 y4.
    set("40=-5,650=5");
    ae::fxmodels::vanta4Eq::pathGains(section(), 1.0f, gains);
    // The two ends of a knob are not symmetric: 40 Hz at -5 falls by 16.3 dB to -37.86, while 650
    // Hz at +5 rises by 22.5 dB to about -0.02.
    EXPECT_NEAR(20.0f * std::log10(gains[1]), -21.56f - 16.3f, 1e-4f);
    EXPECT_NEAR(20.0f * std::log10(gains[3]), -22.52f + 22.5f, 1e-4f);

    // AIR MODE OFF drops the AIR path; AUTO then scales the sum towards 0.3966148.
    set("airm=off,air=10");
    ae::fxmodels::vanta4Eq::pathGains(section(), 1.0f, gains);
    // Exactly 0, not merely a low level, even with the AIR knob at 10.
    EXPECT_EQ(gains[5], 0.0f);
    // The sum is taken while AUTO is off, since the factor below depends on the unscaled gains.
    float sum = 0.0f;
    for (float g : gains)
        sum += g;
    float scaled[6];
    set("again=1");
    ae::fxmodels::vanta4Eq::pathGains(section(), 1.0f, scaled);
    // The square root takes the sum only part of the way: the scaled sum is the geometric mean of
    // the old sum and 0.3966148. A single path is enough to read the factor.
    EXPECT_NEAR(scaled[0] / gains[0], std::sqrt(0.3966148f / sum), 1e-5f);
}

TEST_F(EqDesignTest, Vanta4AtAmountZeroPassesTheDrySignal)
{
    choose(rowVanta4);
    set("sub=5,40=-5,160=3,650=-2,2k5=4,air=10,airm=10k");
    ae::fxmodels::vanta4Eq::compute(section(), 0.0f, out);
    // At amount 0 each path is a flat 1/6, or -15.56 dB, whatever the knobs say.
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(cascadeResponseDb(1000.0f, out + 5 * k, 1, layoutB2B0B1A2A1), 20.0f * std::log10(1.0f / 6.0f),
                    1e-3f)
            << k;
    // The paths run in parallel, so their outputs add: six times 1/6 is 1, which is 0 dB. Phase
    // counts in such a sum, so this needs a check of its own.
    for (float f = 20.0f; f < 20000.0f; f *= 1.3f)
        EXPECT_NEAR(parallelResponseDb(f, out, 6, layoutB2B0B1A2A1), 0.0f, 0.02f) << f;
    // At amount 1 the paths carry the knobs.
    ae::fxmodels::vanta4Eq::compute(section(), 1.0f, out);
    EXPECT_GT(parallelResponseDb(30.0f, out, 6, layoutB2B0B1A2A1), 3.0f);
}
} // namespace
