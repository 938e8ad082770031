// Tests of the table-corrected high-pass and shelving designs, their lookups and their tables.
#include "models/filters/CorrectedDesigns.h"

#include "FilterTestSupport.h"
#include "models/filters/BilinearDesigns.h"
#include "models/filters/Biquad.h"
#include "models/filters/CorrectionTables.h"
#include "models/filters/ResponseEvaluation.h"
#include "support/RecordingDriver.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <utility>
#include <vector>

namespace
{
using zarn::test::load;
using zarn::test::ScopedSampleRate;
using zarn::test::Section;

constexpr unsigned layout = layoutB2B0B1A2A1;

// The second argument is the reference. The tolerance is relative for reference values above 1 in
// magnitude and absolute below, so a coefficient near 0 does not demand an impossibly small error:
// with 1e-3, a reference of 2 allows 2e-3 and one of 0.01 allows 1e-3.
void expectSectionsNear(const Section& a, const Section& b, float tolerance)
{
    for (size_t i = 0; i < a.size(); ++i)
        EXPECT_NEAR(a[i], b[i], tolerance * std::max(1.0f, std::fabs(b[i]))) << "float " << i;
}

// Pairs a corrected design with the plain one it has to equal up to its threshold. Both callables
// take a gain so that high-passes, which ignore it, and shelves fit in one table.
struct ThresholdCase
{
    const char* name;
    std::function<void(float*, float freq, float gainDb)> corrected;
    std::function<void(float*, float freq, float gainDb)> plain;
    // In Hz. The correction starts above this frequency; at the threshold itself and below it the
    // plain design applies.
    float threshold;
};

TEST(CorrectedDesignsTest, AtTheThresholdEachDesignIsItsUncorrectedOne)
{
    // The corrected second-order designs take no Q, so the plain partner has to be given the one
    // they are built on: 0.7071 for the high-pass and both shelves, 0.4 for the tabled shelf. A
    // different Q here would fail at the threshold and below.
    const ThresholdCase cases[] = {
        {"highPass1", [](float* s, float f, float) { designHighPass1Corrected(s, f, layout); },
         [](float* s, float f, float) { designHighPass1(s, f, layout); }, 2500.0f},
        {"highPass2", [](float* s, float f, float) { designHighPass2Corrected(s, f, layout); },
         [](float* s, float f, float) { designHighPass2(s, f, 0.70710677f, layout); }, 2500.0f},
        {"lowShelf1", [](float* s, float f, float g) { designLowShelf1Corrected(s, f, g, layout); },
         [](float* s, float f, float g) { designLowShelf1(s, f, g, layout); }, 200.0f},
        {"lowShelf2", [](float* s, float f, float g) { designLowShelf2Corrected(s, f, g, layout); },
         [](float* s, float f, float g) { designLowShelf2(s, f, g, 0.70710677f, layout); }, 2500.0f},
        {"highShelf1", [](float* s, float f, float g) { designHighShelf1Corrected(s, f, g, layout); },
         [](float* s, float f, float g) { designHighShelf1(s, f, g, layout); }, 2500.0f},
        {"highShelf2", [](float* s, float f, float g) { designHighShelf2Corrected(s, f, g, layout); },
         [](float* s, float f, float g) { designHighShelf2(s, f, g, 0.70710677f, layout); }, 2500.0f},
        {"highShelf2Tabled", [](float* s, float f, float g) { designHighShelf2Tabled(s, f, g, layout); },
         [](float* s, float f, float g) { designHighShelf2(s, f, g, 0.4f, layout); }, 2500.0f},
    };
    for (float fs : {48000.0f, 44100.0f})
    {
        // The designs have no rate argument, so the rate must be set before they are called and
        // stay set while both sections of a pair are made.
        ScopedSampleRate rate(fs);
        for (const auto& c : cases)
            for (float gain : {-10.0f, 0.0f, 7.0f})
            {
                SCOPED_TRACE(c.name);
                Section corrected{};
                Section plain{};
                c.corrected(corrected.data(), c.threshold, gain);
                c.plain(plain.data(), c.threshold, gain);
                expectSectionsNear(corrected, plain, 1e-6f);
                // Just above the threshold the identity row keeps the response continuous.
                c.corrected(corrected.data(), c.threshold * 1.0001f, gain);
                // plain still holds the design at the threshold itself. The looser tolerance
                // therefore covers the 0.01 % step in frequency, 2500 to 2500.25 Hz, as well as
                // the first trace of the correction.
                expectSectionsNear(corrected, plain, 2e-3f);
                c.corrected(corrected.data(), c.threshold * 0.5f, gain);
                c.plain(plain.data(), c.threshold * 0.5f, gain);
                // Well below the threshold no table value may enter, so the two sections must
                // agree bit for bit.
                EXPECT_EQ(corrected, plain);
            }
    }
}

// Checks both orders in both rate families. A lookup at a grid frequency must return the stored
// row unchanged, which pins the node positions as well as the values.
TEST(CorrectedDesignsTest, HighPassLookupReturnsTheRowAtEveryNode)
{
    for (bool secondOrder : {false, true})
        for (float fs : {48000.0f, 44100.0f})
        {
            // The tables come in two families that split at 46 kHz: 48000 picks the first and
            // 44100 the second. The lookup gets the rate itself and has to make the same choice.
            const auto* table =
                secondOrder ? highPass2CorrectionTable(fs >= 46000.0f) : highPass1CorrectionTable(fs >= 46000.0f);
            for (int k = 0; k < highPassCorrectionNodes; ++k)
            {
                // The grid changes its step at 20 kHz. Nodes 0 to 7 lie 2500 Hz apart, from 2500
                // to 20000, and later ones 5000 Hz apart, so k = 8 is 25000 Hz and k = 9 is 30000
                // Hz.
                const float node = k < 8 ? 2500.0f * (k + 1) : 20000.0f + 5000.0f * (k - 7);
                const auto v = lookUpHighPassCorrection(secondOrder, node, fs);
                EXPECT_FLOAT_EQ(v.fc, table[k].fc) << node;
                EXPECT_FLOAT_EQ(v.gainDb, table[k].gainDb) << node;
                EXPECT_FLOAT_EQ(v.d, table[k].d) << node;
            }
            // Half way between two nodes lies half way between their rows.
            const auto mid = lookUpHighPassCorrection(secondOrder, 27500.0f, fs);
            // 27500 Hz lies in the coarse part of the grid, between node 8 and node 9, so this
            // also shows that the lookup uses the 5000 Hz step there.
            EXPECT_NEAR(mid.fc, (table[8].fc + table[9].fc) / 2.0f, 0.01f);
        }
}

TEST(CorrectedDesignsTest, FirstOrderHighPassAbove50kHzUsesTheLastNode)
{
    ScopedSampleRate rate(48000.0f);
    Section corrected{};
    Section expected{};
    // A correction replaces the requested frequency by the table's fc and then scales the section
    // by the table's gain. Here the last row stands for 13897.8 Hz and -8.66 dB.
    designHighPass1(expected.data(), 13897.8f, layout);
    biquadScaleDb(expected.data(), -8.66f, layout);
    // Both frequencies lie above half the sample rate, where a bilinear high-pass cannot be placed
    // directly. The one at 80 kHz must give the same section as the one at 50 kHz, so the lookup
    // holds the last row and does not extrapolate.
    for (float f : {50000.0f, 80000.0f})
    {
        designHighPass1Corrected(corrected.data(), f, layout);
        expectSectionsNear(corrected, expected, 1e-6f);
    }
}

// The expected last row of one shelf table, meaning its highest frequency node, with one entry per
// gain column. Design and rate family together select the table.
struct ShelfRow
{
    ShelfCorrection design;
    bool family48k;
    std::vector<float> fc;
    // Damping, the reciprocal of Q. It is empty for the first-order shelves, whose tables have a
    // null d.
    std::vector<float> d;
    // Corrected shelf gain in dB for a boost; the sign of a cut comes from the request and not
    // from the table.
    std::vector<float> e;
};

// The fixed last rows of the shelf tables; the tables' other rows are fitted by tools/fit_shelf_tables.py.
const std::vector<ShelfRow>& lastRows()
{
    // Entries run along the gain columns: seven in steps of 3.75 dB up to 22.5 dB, or five in
    // steps of 3 dB up to 12 dB for the tabled shelf. The list is static, so the returned
    // reference stays valid.
    static const std::vector<ShelfRow> rows = {
        {ShelfCorrection::lowShelf1,
         true,
         {12405.8f, 12405.8f, 12309.6f, 12604.3f, 12503.3f, 12242.4f, 12434.0f},
         {},
         {0.0f, 1.602f, 2.486f, 2.984f, 3.203f, 3.228f, 3.322f}},
        {ShelfCorrection::lowShelf1,
         false,
         {11973.2f, 11973.2f, 11997.4f, 12410.9f, 11995.0f, 11895.1f, 12139.4f},
         {},
         {0.0f, 1.494f, 2.355f, 2.793f, 2.962f, 3.03f, 3.121f}},
        {ShelfCorrection::lowShelf2,
         true,
         {13990.8f, 16960.7f, 17283.5f, 17747.5f, 17983.7f, 18140.3f, 18832.9f},
         {1.588f, 1.78f, 1.886f, 1.982f, 1.99f, 2.027f, 2.379f},
         {0.0f, 1.92f, 3.15f, 3.97f, 4.41f, 4.63f, 4.86f}},
        {ShelfCorrection::lowShelf2,
         false,
         {13077.9f, 15865.9f, 16026.3f, 16641.1f, 16749.5f, 16878.9f, 17696.9f},
         {1.706f, 1.72f, 1.744f, 1.92f, 1.93f, 1.946f, 2.249f},
         {0.0f, 1.58f, 2.47f, 3.2f, 3.44f, 3.59f, 3.94f}},
        {ShelfCorrection::highShelf1,
         true,
         {12357.2f, 12006.6f, 12006.6f, 11902.6f, 11902.6f, 11902.6f, 12019.5f},
         {},
         {0.0f, 2.388f, 5.394f, 8.757f, 12.346f, 16.054f, 19.831f}},
        {ShelfCorrection::highShelf1,
         false,
         {11608.8f, 11799.0f, 11730.0f, 11548.1f, 11548.1f, 11496.0f, 11428.4f},
         {},
         {0.0f, 2.319f, 5.256f, 8.625f, 12.212f, 15.882f, 19.602f}},
        {ShelfCorrection::highShelf2,
         true,
         {15934.4f, 15632.9f, 15303.9f, 15016.3f, 14729.3f, 14585.5f, 14573.7f},
         {1.709f, 1.7f, 1.666f, 1.647f, 1.638f, 1.633f, 1.63f},
         {0.0f, 2.457f, 5.539f, 8.954f, 12.5f, 16.274f, 20.279f}},
        {ShelfCorrection::highShelf2,
         false,
         {15915.7f, 15566.1f, 15023.4f, 14741.3f, 14359.1f, 14221.3f, 13901.3f},
         {1.854f, 1.844f, 1.767f, 1.751f, 1.743f, 1.686f, 1.65f},
         {0.0f, 2.442f, 5.348f, 8.755f, 12.33f, 16.101f, 19.674f}},
        {ShelfCorrection::highShelf2Tabled,
         true,
         {8342.8f, 8499.9f, 8564.0f, 8624.8f, 8846.8f},
         {2.227f, 2.243f, 2.266f, 2.286f, 2.349f},
         {0.0f, 1.94f, 4.018f, 6.262f, 8.675f}},
        {ShelfCorrection::highShelf2Tabled,
         false,
         {8070.6f, 8311.1f, 8365.8f, 8430.0f, 8398.5f},
         {2.237f, 2.258f, 2.322f, 2.346f, 2.364f},
         {0.0f, 1.879f, 3.935f, 6.141f, 8.489f}},
    };
    return rows;
}

TEST(CorrectedDesignsTest, ShelfTablesHoldTheIdentityRowTheFixedLastRowAndSaneValues)
{
    for (const auto& row : lastRows())
    {
        const auto& t = shelfCorrectionTable(row.design, row.family48k);
        // Packs design and family into one number for the failure message: twice the enumerator
        // value, plus 1 for the 44.1 kHz family.
        SCOPED_TRACE(static_cast<int>(row.design) * 2 + (row.family48k ? 0 : 1));
        const bool logGrid = row.design == ShelfCorrection::lowShelf1;
        const bool tabled = row.design == ShelfCorrection::highShelf2Tabled;
        // These three checks must stop the test on failure, because the loops below use the
        // table's own sizes to index the expected vectors. A surplus column, or a d table where
        // row.d is empty, would read past their ends.
        ASSERT_EQ(t.nodes, logGrid ? 9 : tabled ? 6 : 8);
        ASSERT_EQ(t.columns, tabled ? 5 : 7);
        ASSERT_EQ(t.d != nullptr, !row.d.empty());
        for (int j = 0; j < t.columns; ++j)
        {
            // The requested gain this column stands for. Column 4 of the tabled shelf is 12 dB,
            // and column 6 of the others is 22.5 dB.
            const float columnGain = tabled ? 3.0f * j : 3.75f * j;
            // Row 0 must change nothing: its fc is the threshold frequency and its gain is the
            // column's own gain. That is what joins the corrected design to the plain one without
            // a jump.
            EXPECT_FLOAT_EQ(t.fcAt(0, j), logGrid ? 200.0f : 2500.0f);
            EXPECT_FLOAT_EQ(t.eAt(0, j), columnGain);
            EXPECT_FLOAT_EQ(t.fcAt(t.nodes - 1, j), row.fc[static_cast<size_t>(j)]);
            EXPECT_FLOAT_EQ(t.eAt(t.nodes - 1, j), row.e[static_cast<size_t>(j)]);
            if (t.d != nullptr)
            {
                // The same Q values as in the plain designs, stored as reciprocals: 1 / 0.4 = 2.5
                // and 1 / 0.7071 = 1.4142.
                EXPECT_NEAR(t.dAt(0, j), tabled ? 2.5f : 1.4142f, 1e-4f);
                EXPECT_FLOAT_EQ(t.dAt(t.nodes - 1, j), row.d[static_cast<size_t>(j)]);
            }

            // These bounds apply to the fitted rows too. An fc below 20 kHz stays under half of
            // either sample rate, and a corrected gain lies between 0 and the column's gain, so a
            // correction may weaken a shelf but not strengthen it or turn it round.
            for (int i = 0; i < t.nodes; ++i)
            {
                EXPECT_GT(t.fcAt(i, j), 0.0f);
                EXPECT_LT(t.fcAt(i, j), 20000.0f);
                EXPECT_GE(t.eAt(i, j), 0.0f);
                // The small margin absorbs rounding in row 0, where the two sides are meant to be
                // equal.
                EXPECT_LE(t.eAt(i, j), columnGain + 1e-4f);
                if (t.d != nullptr)
                {
                    EXPECT_GT(t.dAt(i, j), 0.5f);
                }
            }
        }
    }
}

TEST(CorrectedDesignsTest, ShelfLookupAtANodeAndColumnReturnsItsCellWithTheRequestSign)
{
    // 20 kHz is the last node and 22.5 dB the last column, so no interpolation takes part and the
    // result is the final cell of the lowShelf2 row above.
    const auto boost = lookUpShelfCorrection(ShelfCorrection::lowShelf2, 20000.0f, 22.5f, 48000.0f);
    EXPECT_FLOAT_EQ(boost.fc, 18832.9f);
    EXPECT_FLOAT_EQ(boost.d, 2.379f);
    EXPECT_FLOAT_EQ(boost.gainDb, 4.86f);
    // The column is found from the size of the gain, and the sign is put back on the result. The
    // tables therefore need no columns for cuts.
    const auto cut = lookUpShelfCorrection(ShelfCorrection::lowShelf2, 20000.0f, -22.5f, 48000.0f);
    EXPECT_FLOAT_EQ(cut.gainDb, -4.86f);

    // 7.5 dB is column 2, since 2 * 3.75 = 7.5. The lookup is compared with a tolerance here,
    // which leaves room for rounding in the position on this table's different frequency grid.
    const auto logNode = lookUpShelfCorrection(ShelfCorrection::lowShelf1, 20000.0f, 7.5f, 44100.0f);
    EXPECT_NEAR(logNode.fc, 11997.4f, 0.01f);
    EXPECT_NEAR(logNode.gainDb, 2.355f, 1e-5f);

    // 0 dB reads column 0, whose gain is 0; the first-order low shelf skips that lookup.
    EXPECT_EQ(lookUpShelfCorrection(ShelfCorrection::highShelf2, 9000.0f, 0.0f, 48000.0f).gainDb, 0.0f);
    EXPECT_EQ(lookUpShelfCorrection(ShelfCorrection::lowShelf1, 9000.0f, 0.0f, 48000.0f).gainDb, 0.0f);
}

TEST(CorrectedDesignsTest, ShelvesAnswerAGainThatIsNoNumberWithAnIdentitySection)
{
    // The five shelves share one signature, so plain function pointers suffice and the layout can
    // be passed at the call.
    const std::pair<const char*, void (*)(float*, float, float, unsigned)> shelves[] = {
        {"lowShelf1", designLowShelf1Corrected},      {"lowShelf2", designLowShelf2Corrected},
        {"highShelf1", designHighShelf1Corrected},    {"highShelf2", designHighShelf2Corrected},
        {"highShelf2Tabled", designHighShelf2Tabled},
    };
    ScopedSampleRate rate(48000.0f);
    Section identity{};
    biquadSetIdentity(identity.data(), layout);
    for (const auto& [name, design] : shelves)
        for (float gain : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                           -std::numeric_limits<float>::infinity()})
        {
            Section s{};
            // A fill that no identity contains. A design that returned early without writing would
            // leave the sevens in place and fail.
            s.fill(7.0f);
            // 12 kHz is above each shelf's threshold, so the gain would otherwise reach the table
            // lookup. NaN and infinity have no column there, and converting either to an integer
            // index is undefined in C++.
            design(s.data(), 12000.0f, gain, layout);
            EXPECT_EQ(s, identity) << name << " at " << gain << " dB";
        }
}

TEST(CorrectedDesignsTest, HugeGainsTakeTheLastColumnIntervalOfTheShelfTables)
{
    // Beyond 22.5 dB the lookup extrapolates along the last interval; the column index never leaves the table.
    for (auto design : {ShelfCorrection::lowShelf1, ShelfCorrection::lowShelf2, ShelfCorrection::highShelf1,
                        ShelfCorrection::highShelf2})
        for (float sign : {1.0f, -1.0f})
        {
            // Applies the sign to each request, so that boosts and cuts are extrapolated by the
            // same arithmetic from their own pair of columns.
            const auto at = [&](double gain)
            { return lookUpShelfCorrection(design, 11000.0f, static_cast<float>(sign * gain), 48000.0f); };
            const auto a = at(18.75);
            const auto b = at(22.5);
            const double huge = 1.0e9;
            // The number of column intervals beyond the last column, about 2.7e8. Along a straight
            // line each interval adds the difference between the last two columns once more.
            const double steps = (huge - 22.5) / 3.75;
            const auto v = at(huge);
            // The error allowed is 0.1 % of the extrapolated distance, because float keeps few
            // digits at this size. The fixed 1 Hz is needed as well: where the last two columns
            // have equal fc, the relative part is 0.
            EXPECT_NEAR(v.fc, b.fc + steps * (b.fc - a.fc), 1e-3 * std::fabs(steps * (b.fc - a.fc)) + 1.0);
            EXPECT_NEAR(v.gainDb, b.gainDb + steps * (b.gainDb - a.gainDb),
                        1e-3 * std::fabs(steps * (b.gainDb - a.gainDb)) + 1e-3);
        }
}

TEST(CorrectedDesignsTest, SecondOrderShelvesNearTheSampleRateKeepFiniteCoefficients)
{
    for (float fs : {48000.0f, 44100.0f})
    {
        ScopedSampleRate rate(fs);
        for (auto design : {designLowShelf2Corrected, designHighShelf2Corrected})
            for (float gain : {0.0f, 6.0f, -6.0f})
            {
                Section high{};
                Section limit{};
                // 0.9 * 48000 is 43200 Hz, far past half the rate, and 0.499 * 48000 is 23952 Hz,
                // just below it. Prewarping takes a tangent that grows without bound at half the
                // rate, so the frequency has to be limited before it gets there.
                design(high.data(), 0.9f * fs, gain, layout);
                design(limit.data(), 0.499f * fs, gain, layout);
                for (float c : high)
                    EXPECT_TRUE(std::isfinite(c)) << fs << " Hz, " << gain << " dB";
                // Equal sections show that the result stops depending on the frequency by 0.499 of
                // the rate.
                EXPECT_EQ(high, limit);
            }
    }
}

TEST(CorrectedDesignsTest, TabledShelfLimitsGainAndFrequency)
{
    ScopedSampleRate rate(48000.0f);
    Section a{};
    Section b{};
    // The last column of this table is 12 dB. Unlike the other shelves, which extrapolate, it
    // holds larger gains at that value, so 20 dB gives the 12 dB section.
    designHighShelf2Tabled(a.data(), 8000.0f, 20.0f, layout);
    designHighShelf2Tabled(b.data(), 8000.0f, 12.0f, layout);
    EXPECT_EQ(a, b);
    // The frequency is held at 15 kHz in the same way, for a cut as well.
    designHighShelf2Tabled(a.data(), 19000.0f, -5.0f, layout);
    designHighShelf2Tabled(b.data(), 15000.0f, -5.0f, layout);
    EXPECT_EQ(a, b);
}

TEST(CorrectedDesignsTest, TheFamilyChangesAt46kHz)
{
    Section high{};
    Section low{};
    {
        // 46000 Hz itself belongs to the 48 kHz family and 45999 Hz to the other. Each rate has
        // its own block, so the first setting ends before the second begins.
        ScopedSampleRate rate(46000.0f);
        designHighShelf2Corrected(high.data(), 12000.0f, 9.0f, layout);
    }
    {
        ScopedSampleRate rate(45999.0f);
        designHighShelf2Corrected(low.data(), 12000.0f, 9.0f, layout);
    }
    // A rate step of 1 Hz moves the coefficients far less than 1e-3, so a larger difference in b0
    // must come from the change of table.
    EXPECT_GT(std::fabs(load(high).b0 - load(low).b0), 1e-3f);
}

// Analog boost shelf; a cut is the inverse of the equal boost.
double analogShelfDb(bool low, bool secondOrder, double f, double f0, double gainDb)
{
    // The gain enters by its size, so the formulas below describe a boost; the return line negates
    // the dB value for a cut.
    const double g = std::pow(10.0, std::fabs(gainDb) / 20.0);
    // The frequency is normalised to f0, so s = j there. With g = 10^(dB/20), each of the four
    // formulas gives |h| = sqrt((g * g + 1) / 2) at that point: a 5 dB shelf has g = 1.778 and
    // reads about 3.18 dB at f0, not half its gain.
    const std::complex<double> s(0.0, f / f0);
    const double q = 0.70710677;
    std::complex<double> h;
    if (secondOrder)
        h = low ? (s * s + std::sqrt(g) * s / q + g) / (s * s + s / q + 1.0)
                : (g * s * s + std::sqrt(g) * s / q + 1.0) / (s * s + s / q + 1.0);
    else
        h = low ? (s + g) / (s + 1.0) : (g * s + 1.0) / (s + 1.0);
    const double db = 20.0 * std::log10(std::abs(h));
    return gainDb >= 0.0 ? db : -db;
}

// low and secondOrder choose the analog formula and must describe the same shelf as the two
// designs, or both would be measured against the wrong curve.
struct FollowCase
{
    const char* name;
    bool low;
    bool secondOrder;
    std::function<void(float*, float, float)> corrected;
    std::function<void(float*, float, float)> plain;
};

// The corrections exist to follow the analog shelf near Nyquist better than prewarping alone.
TEST(CorrectedDesignsTest, CorrectedShelvesFollowTheAnalogShelfCloserThanPlainOnes)
{
    const FollowCase cases[] = {
        {"lowShelf1", true, false, [](float* s, float f, float g) { designLowShelf1Corrected(s, f, g, layout); },
         [](float* s, float f, float g) { designLowShelf1(s, f, g, layout); }},
        {"lowShelf2", true, true, [](float* s, float f, float g) { designLowShelf2Corrected(s, f, g, layout); },
         [](float* s, float f, float g) { designLowShelf2(s, f, g, 0.70710677f, layout); }},
        {"highShelf1", false, false, [](float* s, float f, float g) { designHighShelf1Corrected(s, f, g, layout); },
         [](float* s, float f, float g) { designHighShelf1(s, f, g, layout); }},
        {"highShelf2", false, true, [](float* s, float f, float g) { designHighShelf2Corrected(s, f, g, layout); },
         [](float* s, float f, float g) { designHighShelf2(s, f, g, 0.70710677f, layout); }},
    };
    for (float fs : {48000.0f, 44100.0f})
    {
        ScopedSampleRate rate(fs);
        // The chosen f0 values all lie above the thresholds. At or below a threshold both designs
        // are identical, and the strict comparison at the end would fail.
        for (const auto& c : cases)
            for (float f0 : {6000.0f, 11000.0f, 16000.0f})
                for (float gain : {5.0f, -14.0f})
                {
                    Section corrected{};
                    Section plain{};
                    c.corrected(corrected.data(), f0, gain);
                    c.plain(plain.data(), f0, gain);
                    double worstCorrected = 0.0;
                    double worstPlain = 0.0;
                    // Steps of 5 % spread the points evenly over log frequency, about 142 of them
                    // from 20 Hz to just under 20 kHz.
                    for (double f = 20.0; f < 20000.0; f *= 1.05)
                    {
                        const double analog = analogShelfDb(c.low, c.secondOrder, f, f0, gain);
                        // Keeps the largest deviation over the band, so a corrected shelf cannot
                        // make up for one bad region by being close elsewhere.
                        worstCorrected =
                            std::max(worstCorrected, std::fabs(zarn::test::sectionDb(load(corrected), f, fs) - analog));
                        worstPlain =
                            std::max(worstPlain, std::fabs(zarn::test::sectionDb(load(plain), f, fs) - analog));
                    }
                    EXPECT_LT(worstCorrected, worstPlain) << c.name << " " << f0 << " Hz " << gain << " dB at " << fs;
                }
    }
}
} // namespace
