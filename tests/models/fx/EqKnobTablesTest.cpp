// Tests of the generated knob tables: the measured rows stand exactly as measured, every table is flat at its first
// gain point, and the generated rows lie between the measured ones.
#include "models/fx/EqKnobTables.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <vector>

namespace
{
// One run of expected values and where to find it in a table: value i is compared with first[i *
// stride]. The pointer refers into the global tables and owns nothing.
struct MeasuredRow
{
    const char* name;
    const float* first;
    // Counted in floats. A stride of 1 reads neighbouring floats; a larger one jumps over records
    // or points to reach the same field further on.
    int stride;
    std::vector<float> values;
};

TEST(EqKnobTablesTest, MeasuredRowsAreKeptExactly)
{
    const BrisaTables& b = brisaTables;
    const O88Tables& o = o88Tables;
    const O84Tables& f = o84Tables;
    const TaviTables& t = taviTables;
    const G110Tables& g = g110Tables;
    // The literals are compared without tolerance, so a table float that is recomputed or rounded
    // differently fails. Where the entry says "ends", the stride skips the points between: 6 takes
    // points 0 and 6 of a row of seven. The O84 mid records hold four floats per point, so 24
    // steps over six points, and 20 leads from point 1 to point 6.
    const MeasuredRow rows[] = {
        {"BRISA LF frequency, knob 0", b.lfShelf[0][0], 1, {437, 435.1f, 431, 388.8f, 250, 168.1f, 105.3f}},
        {"BRISA LF frequency, knob 10 ends", b.lfShelf[0][2], 6, {1801, 850.3f}},
        {"BRISA LF gain, knob 0", b.lfShelf[1][0], 1, {0, 3.4f, 5.7f, 9.2f, 15.9f, 22.8f, 30}},
        {"BRISA LF first-order gain, knob 0", b.lfFirstOrder[1][0], 1, {0, -1.4f, -1.3f, -2, -4.4f, -3.3f, -2.8f}},
        {"BRISA HF gain, knob 0", b.hfShelf[1][0], 1, {0, 1.947f, 4.189f, 7.06f, 11.29f, 14.629f, 20.281f, 32}},
        {"BRISA first LM table at knobs 0",
         &b.lm[0][0][0][0][0],
         1,
         {199.1f, 0, 0.7457f, 199.1f, 4.505f, 0.8157f, 199.1f, 8.33f, 0.9658f, 199.4f, 12.031f, 1.1995f, 201.8f,
          16.131f, 1.6175f, 206, 21.317f, 2.4789f}},
        {"O88 LF shelf frequency scale", o.lfShelf[0], 1, {1029.4f, 1029.4f, 939.2f, 893.4f, 774.3f, 665.6f, 451.7f}},
        {"O88 LF shelf gain", o.lfShelf[1], 1, {0, 1.359f, 2.912f, 5.398f, 8.987f, 12.578f, 20.825f}},
        {"O88 LF bell Q LOW", o.lfBellQ[0], 1, {0.1592f, 0.1592f, 0.1754f, 0.202f, 0.2687f, 0.3611f, 0.718f}},
        {"O88 LF bell Q HIGH", o.lfBellQ[1], 1, {0.4741f, 0.4741f, 0.5064f, 0.5861f, 0.7394f, 1.04f, 2.0699f}},
        {"O88 HF shelf frequency, knob 0",
         o.hfShelf[0][0],
         1,
         {686.5f, 686.5f, 736.9f, 777.5f, 890.5f, 1030.4f, 1485.7f, 2326.2f}},
        {"O88 HF bell Q LOW at 0", o.hfBellQ[0][0], 1, {0.1738f, 0.1738f, 0.197f, 0.222f, 0.285f, 0.3881f, 0.737f}},
        {"O88 HF bell Q LOW at 10",
         o.hfBellQ[0][2],
         1,
         {0.2039f, 0.2039f, 0.2288f, 0.2645f, 0.3395f, 0.4602f, 0.8527f}},
        {"O88 HF bell Q HIGH at 0", o.hfBellQ[1][0], 1, {0.5062f, 0.5062f, 0.5629f, 0.6248f, 0.8163f, 1.096f, 2.0618f}},
        {"O84 LF 60 Hz, HF off, point 6", f.lf[8][6], 1, {44.5f, -26.014f, 2.9312f, 0.8809f, 627.5f, 2.731f, 0.6198f}},
        {"O84 mid 1k6 LOW gain ends", &f.mid[3][0][1][1], 20, {-0.286f, -1.822f}},
        {"O84 mid 1k6 LOW A ends", &f.mid[3][0][0][2], 24, {4.8968f, 6.427f}},
        {"O84 mid 1k6 LOW B ends", &f.mid[3][0][0][3], 24, {4.8968f, 0.9526f}},
        {"TAVI 31", &t.bells[0][0][0], 1, {18.4f,   0,     0.0462f, 23.9f,   3.301f,  0.2471f, 28.3f,
                                           5.951f,  0.52f, 29.9f,   8.486f,  0.8252f, 31.0f,   12.387f,
                                           1.4987f, 31.0f, 15.017f, 1.7789f, 31.0f,   18.01f,  2.0392f}},
        {"TAVI 1k", &t.bells[5][0][0], 1, {936.9f,  0,       0.1567f, 989,     2.715f,  0.2629f, 1012.1f,
                                           5.31f,   0.4678f, 1012.1f, 7.807f,  0.7582f, 1012.1f, 11.818f,
                                           1.4301f, 1012.1f, 14.831f, 1.9314f, 1012.1f, 18.001f, 2.5739f}},
        {"TAVI 4k above 46 kHz", &t.shelves[1][0][0][0], 1, {3100.3f, 0,       4.896f,  4.896f,  3926,    1.757f,
                                                             3.6023f, 4.589f,  4044.1f, 2.102f,  2.1139f, 3.5566f,
                                                             4082.1f, 2.149f,  1.326f,  3.0139f, 4091.4f, 2.064f,
                                                             0.7084f, 2.6164f, 4205.3f, 1.234f,  0.5456f, 2.8787f,
                                                             4216.7f, 1.589f,  0.4084f, 2.9994f}},
        {"G110 LF 95, point 0", g.lf[2][0], 1, {191.3f, 0, 2.4946f, 2.4946f, 1499, 0, 2.0035f, 2.0035f}},
        {"G110 LF 95, point 3", g.lf[2][3], 1, {113.7f, -8.579f, 3.7938f, 2.2955f, 1546.1f, 0, 1.9648f, 2.3301f}},
        {"G110 LF 95, point 6", g.lf[2][6], 1, {68, -24, 3.7584f, 1.2284f, 2052.9f, 0.058f, 1.7196f, 2.1172f}},
        {"G110 HF 3k3 frequency",
         g.hf[0][0],
         1,
         {346.75f, 371.86f, 411.86f, 471.25f, 558.59f, 687.86f, 872.06f, 1071.7f, 1278.5f}},
        {"G110 HF 3k3 gain", g.hf[1][0], 1, {0, 1.885f, 3.823f, 6.037f, 8.716f, 12.01f, 15.817f, 19.149f, 22.71f}},
    };
    // Reads as many values as the entry lists, so first, stride and the length of the list must
    // stay within one table when an entry is added.
    for (const auto& row : rows)
        for (size_t i = 0; i < row.values.size(); ++i)
            EXPECT_EQ(row.first[i * (size_t) row.stride], row.values[i]) << row.name << ", value " << i;
}

/** Gain at point 0 is 0 dB and, for two-Q entries, the inverse Qs are equal: the section is flat. */
TEST(EqKnobTablesTest, EveryTableIsFlatAtItsFirstGainPoint)
{
    const BrisaTables& b = brisaTables;
    // In the BRISA shelf tables the first index picks the quantity: 1 is the gain, 2 and 3 are the
    // two inverse Qs. The second is the knob row and the third the gain point. With equal Qs and
    // no gain, numerator and denominator are the same and cancel.
    for (int k = 0; k < 3; ++k)
    {
        EXPECT_EQ(b.lfShelf[1][k][0], 0.0f);
        EXPECT_EQ(b.lfShelf[2][k][0], b.lfShelf[3][k][0]);
        EXPECT_EQ(b.lfFirstOrder[1][k][0], 0.0f);
        EXPECT_EQ(b.hfShelf[1][k][0], 0.0f);
        EXPECT_EQ(b.hfShelf[2][k][0], b.hfShelf[3][k][0]);
        // The mid-band tables are ordered differently: table, knob row, Q row, gain point, then
        // field, where field 1 is the gain.
        for (int table = 0; table < 2; ++table)
            for (int q = 0; q < 3; ++q)
            {
                EXPECT_EQ(b.lm[table][k][q][0][1], 0.0f);
                EXPECT_EQ(b.hm[table][k][q][0][1], 0.0f);
            }
    }
    const O88Tables& o = o88Tables;
    // These gains do not depend on another knob, so each is a plain row whose first value is point
    // 0.
    for (const float* gains : {o.lfShelf[1], o.lfBellGain, o.lmGain, o.hmGain, o.hfBellGain})
        EXPECT_EQ(gains[0], 0.0f);
    // The O88 high shelf has five knob rows, not three, with the same order of quantities as the
    // BRISA shelves.
    for (int k = 0; k < 5; ++k)
    {
        EXPECT_EQ(o.hfShelf[1][k][0], 0.0f);
        EXPECT_EQ(o.hfShelf[2][k][0], o.hfShelf[3][k][0]);
    }
    // LF and HF hold twenty records each. A point describes two sections: fields 0 to 3 are a
    // frequency, a gain and two inverse Qs, and fields 4 to 6 a frequency, a gain and one Q. Both
    // gains must be 0 for the pair to be flat.
    for (int r = 0; r < 20; ++r)
        for (const auto* record : {&o84Tables.lf[r], &o84Tables.hf[r]})
        {
            EXPECT_EQ((*record)[0][1], 0.0f) << "record " << r;
            EXPECT_EQ((*record)[0][2], (*record)[0][3]) << "record " << r;
            EXPECT_EQ((*record)[0][5], 0.0f) << "record " << r;
        }
    // The first index is the sample-rate family and the second the band, so this loop covers both
    // sets of shelves.
    for (int band = 0; band < 3; ++band)
        for (int family = 0; family < 2; ++family)
            EXPECT_EQ(taviTables.shelves[family][band][0][1], 0.0f);
    // The two G110 tables are indexed in opposite ways: lf goes choice, point, field, while hf
    // goes quantity, choice, point.
    for (int choice = 0; choice < 6; ++choice)
    {
        EXPECT_EQ(g110Tables.lf[choice][0][1], 0.0f);
        EXPECT_EQ(g110Tables.hf[1][choice][0], 0.0f);
        EXPECT_EQ(g110Tables.hf[2][choice][0], g110Tables.hf[3][choice][0]);
    }
}

// True when v lies in the closed range spanned by a and b, whichever is larger. The order must not
// matter, since some tables fall along the knob and others rise. With a equal to b, only that same
// value passes.
bool between(float v, float a, float b)
{
    return (v >= a && v <= b) || (v >= b && v <= a);
}

// Tests bounds and not exact values, so the way the rows are interpolated may change as long as no
// generated value leaves the range of its measured neighbours.
TEST(EqKnobTablesTest, GeneratedRowsLieBetweenTheMeasuredOnes)
{
    for (int i = 0; i < 7; ++i)
    {
        // Rows 0 and 2 are knob positions 0 and 10, and row 1 is the generated one for 5. At point
        // 0 it has to lie between 437 and 1801.
        EXPECT_TRUE(between(brisaTables.lfShelf[0][1][i], brisaTables.lfShelf[0][0][i], brisaTables.lfShelf[0][2][i]))
            << "BRISA LF knob 5, point " << i;
        EXPECT_TRUE(between(o88Tables.hfBellQ[0][1][i], o88Tables.hfBellQ[0][0][i], o88Tables.hfBellQ[0][2][i]))
            << "O88 HF bell Q LOW at 5, point " << i;
        // The LM rows are bounded by the LOW and HIGH rows of the LF bell: at point 3, the Q for
        // knob 5 must lie between 0.202 and 0.5861.
        EXPECT_TRUE(between(o88Tables.lmQ[1][i], o88Tables.lfBellQ[0][i], o88Tables.lfBellQ[1][i]))
            << "O88 LM Q knob 5, point " << i;
        // Bands "63" to "500" between the measured "31" and "1k", relative to their centres.
        for (int band = 1; band < 5; ++band)
        {
            // Band 0 is "31" and band 5 is "1k". At point 4 the gains of the bands between them
            // must lie from 11.818 to 12.387. Frequencies are left out, as each band has its own
            // centre.
            EXPECT_TRUE(between(taviTables.bells[band][i][1], taviTables.bells[0][i][1], taviTables.bells[5][i][1]))
                << "TAVI band " << band << " gain, point " << i;
            EXPECT_TRUE(between(taviTables.bells[band][i][2], taviTables.bells[0][i][2], taviTables.bells[5][i][2]))
                << "TAVI band " << band << " Q, point " << i;
        }
        // The G110 LF record "95" between its measured points 0, 3 and 6.
        const int lo = i <= 3 ? 0 : 3;
        // The bracket is points 0 to 3 up to i = 3 and points 3 to 6 after that, so lo + 3 never
        // passes the last point. At point 5 the frequency must lie between 113.7 and 68. At points
        // 0, 3 and 6 the value meets itself, which the closed range allows.
        EXPECT_TRUE(between(g110Tables.lf[2][i][0], g110Tables.lf[2][lo][0], g110Tables.lf[2][lo + 3][0])) << i;
        EXPECT_TRUE(between(g110Tables.lf[2][i][1], g110Tables.lf[2][lo][1], g110Tables.lf[2][lo + 3][1])) << i;
    }
    // A measured LF corner falls with the gain along every generated row.
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 6; ++i)
            EXPECT_GE(brisaTables.lfShelf[0][k][i], brisaTables.lfShelf[0][k][i + 1]);
}

TEST(EqKnobTablesTest, TaviTwoQSectionsDifferPerSampleRateFamily)
{
    // Family 1 is the one above 46 kHz. The comparison covers the frequencies and starts at point
    // 1, so nothing is demanded of the flat point 0.
    for (int band = 0; band < 3; ++band)
        for (int point = 1; point < 7; ++point)
            EXPECT_NE(taviTables.shelves[0][band][point][0], taviTables.shelves[1][band][point][0])
                << "band " << band << ", point " << point;
}
} // namespace
