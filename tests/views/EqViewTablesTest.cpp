// The equaliser views' shared rules without a display: band labels, the RTA layout by "eqdisp", which band keys a
// cut filter hides, and the FILTER key's caption by tool type.
#include "views/EqViewTables.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
// The band count goes along with each index because it decides which band is the high one: index 5
// is "H" of six bands but "5" of eight.
std::vector<std::string> labelsOf(int bandCount)
{
    std::vector<std::string> labels;
    for (int b = 0; b < bandCount; ++b)
        labels.push_back(eqviews::bandLabel(b, bandCount));
    return labels;
}

// Passes true for the standard model, so that a hidden band can be due to the two slopes alone.
std::vector<int> hiddenBands(int bandCount, unsigned low, unsigned high)
{
    std::vector<int> hidden;
    for (int b = 0; b < bandCount; ++b)
        if (!eqviews::bandShown(b, bandCount, true, low, high))
            hidden.push_back(b);
    return hidden;
}
} // namespace

TEST(EqViewTablesTest, BandsAreLabelledFromLowThroughTheirDigitsToHigh)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(labelsOf(eqviews::bandCountOf(eqTypeAux)), (V{"L", "1", "2", "3", "4", "H"}));
    EXPECT_EQ(labelsOf(eqviews::bandCountOf(eqTypeBus)), (V{"L", "1", "2", "3", "4", "5", "6", "H"}));
    EXPECT_EQ(eqviews::bandCountOf(eqTypePre), 3);
    // One past the last band gives an empty text, not a null pointer; band types past the last do
    // the same.
    EXPECT_STREQ(eqviews::bandLabel(6, 6), "");
    EXPECT_STREQ(eqviews::bandTypeText(11), "BW48");
    EXPECT_STREQ(eqviews::bandTypeText(13), "");
}

TEST(EqViewTablesTest, TheRtaLayoutGivesEachDisplayStepItsBounds)
{
    struct Case
    {
        int display;
        eqviews::Bounds graphs;
        eqviews::Bounds rta;
        bool rtaShown;
    };
    // Displays 1 to 3 share the height between the two: for display 1, 91 + 273 = 364, and the
    // graphs start at 56 + 91 = 147. Displays 4 and 5 leave the graphs at full height and lay the
    // RTA over their lower part.
    const Case cases[] = {
        {0, {4, 56, 840, 364}, {4, 56, 840, 364}, false}, {1, {4, 147, 840, 273}, {4, 56, 840, 91}, true},
        {2, {4, 177, 840, 242}, {4, 56, 840, 121}, true}, {3, {4, 238, 840, 182}, {4, 56, 840, 182}, true},
        {4, {4, 56, 840, 364}, {4, 283, 840, 136}, true}, {5, {4, 56, 840, 364}, {4, 147, 840, 273}, true},
    };
    auto same = [](const eqviews::Bounds& a, const eqviews::Bounds& b)
    { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.display);
        const auto* row = eqviews::rtaLayoutFor(c.display);
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(same(row->graphs, c.graphs));
        EXPECT_TRUE(same(row->rta, c.rta));
        EXPECT_EQ(row->rtaShown, c.rtaShown);
    }
    EXPECT_EQ(eqviews::rtaLayoutFor(6), nullptr) << "any other step leaves the graphs";
    EXPECT_EQ(eqviews::rtaLayoutFor(-1), nullptr);
}

TEST(EqViewTablesTest, ACutFilterHidesTheBandsItsSlopeTakes)
{
    constexpr unsigned peq = 0;
    constexpr unsigned shv = 1;
    constexpr unsigned lr12 = 6;
    constexpr unsigned bw48 = 11;
    struct Case
    {
        unsigned low, high;
        std::vector<int> hidden;
    };
    // The two ends differ: lr12 at the low end takes no bell, at the high end it takes band 6.
    // With bw48 it is two bells at the low end and three at the high end. Bands 0 and 7 keep their
    // keys in every case.
    const Case busCases[] = {
        {bw48, peq, {1, 2}}, {peq, bw48, {4, 5, 6}},        {lr12, peq, {}},
        {peq, lr12, {6}},    {bw48, bw48, {1, 2, 4, 5, 6}}, {shv, shv, {}},
    };
    for (const auto& c : busCases)
    {
        SCOPED_TRACE(testing::Message() << c.low << "/" << c.high);
        EXPECT_EQ(hiddenBands(8, c.low, c.high), c.hidden);
    }
    // Six bands: the high band is band 5, and a slope there never reaches into the bells.
    EXPECT_EQ(hiddenBands(6, peq, bw48), std::vector<int>{});
    // Another model than the standard one hides every band key.
    EXPECT_FALSE(eqviews::bandShown(0, 8, false, peq, peq));
}

TEST(EqViewTablesTest, TheFilterCaptionFollowsTheToolType)
{
    // Types 0 to 4 stand at their own index; the sixth entry is the answer for type -1.
    const char* expected[] = {"LC/HC/TILT", "LC/HC/MAX", "LC/HC/AP90", "LC/HC/AP180", "LC/HC", "LC/HC"};
    for (int type = -1; type < 5; ++type)
        EXPECT_STREQ(eqviews::filterModeCaption(type), expected[type < 0 ? 5 : type]) << type;
}
