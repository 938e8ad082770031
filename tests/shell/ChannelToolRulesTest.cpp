// The channel tool box's rules: the dots each pair of strip kinds offers, the presets by page, the sub-selections'
// strings, and the equaliser's place map between the input side and the bus side.
#include "shell/ChannelToolRules.h"

#include <gtest/gtest.h>
#include <string>

using namespace channeltool;

// Checks lookup functions and constant tables without starting an engine; the cases share no state
// and can run in any order. Expected answers are written as strings in which '+' means offered or
// selected and a dot or a space means not, the position being a kind, a section or a send. These
// answers decide what the tool box lets a user pick, so a changed table entry should fail here at
// the pair or page concerned. The equaliser map is checked against a formula instead of a copied
// table.
TEST(ChannelToolRules, DotsShownForEveryPairOfKinds)
{
    // Rows: the source kind (channel, aux, bus, main, matrix); in each, one character per destination kind.
    struct Case
    {
        int dot;
        const char* pairs[kindCount];
    };
    // Read as pairs[source][destination]. The first dyn string "+.+++" lets a channel copy its
    // dynamics to a channel, bus, main or matrix but not to an aux, while its second string lets
    // an aux copy to all five.
    const Case cases[] = {
        {conn, {"++...", "++...", ".....", ".....", "....."}},
        {filter, {"+....", ".....", ".....", ".....", "....."}},
        {gate, {"+....", ".....", ".....", ".....", "....."}},
        {dyn, {"+.+++", "+++++", "+.+++", "+.+++", "+.+++"}},
        {post, {"+.+++", ".....", "+.+++", "+.+++", "+.+++"}},
        {eq, {"+++++", "+++++", "..+++", "..+++", "..+++"}},
        {mainDot, {"+++..", "+++..", "+++..", ".....", "....."}},
        {sendDot, {"++...", "++...", "..++.", "..++.", "....."}},
        {feedDot, {".....", ".....", "..+.+", "...+.", "..+.+"}},
    };
    for (const auto& c : cases)
        for (int s = 0; s < kindCount; ++s)
            for (int d = 0; d < kindCount; ++d)
                EXPECT_EQ(dotShown(c.dot, s, d), c.pairs[s][d] == '+')
                    << dotRows[c.dot].caption << " from kind " << s << " to kind " << d;
    // These nine dots do not depend on the pair, so they must show for all 25 combinations.
    for (int dot : {in, delay, pre, config, cust, tags, pan, fdr, mute})
        for (int s = 0; s < kindCount; ++s)
            for (int d = 0; d < kindCount; ++d)
                EXPECT_TRUE(dotShown(dot, s, d)) << dotRows[dot].caption;
    // Out-of-range arguments answer false instead of indexing the table: -1 as the source kind,
    // and dotCount, one past the last dot.
    EXPECT_FALSE(dotShown(conn, -1, channel));
    EXPECT_FALSE(dotShown(dotCount, channel, channel));
}

TEST(ChannelToolRules, PagePresetsAddTheDelayBySourceSide)
{
    struct Case
    {
        int page;
        int source;
        const char* sections;
        bool mainIn, sendIn;
    };
    // One page can give different sections by source: on page 1 place 3 is selected for a bus or
    // channel but not for a main, on page 7 for a matrix but not for an aux. Page 8 selects no
    // section, only sendIn.
    const Case cases[] = {
        {0, channel, " ++++++++++++++", true, true},    {1, bus, " +++           ", false, false},
        {1, mainKind, " ++            ", false, false}, {1, channel, " +++           ", false, false},
        {7, matrix, "   +        +++", true, false},    {7, aux, "            +++", true, false},
        {8, bus, "               ", false, true},       {13, channel, "  +            ", false, false},
    };
    for (const auto& c : cases)
    {
        const auto* preset = pagePreset(c.page);
        ASSERT_NE(preset, nullptr) << c.page;
        EXPECT_EQ(presetSections(*preset, c.source), c.sections) << c.page << " " << c.source;
        EXPECT_EQ(preset->mainIn, c.mainIn) << c.page;
        EXPECT_EQ(preset->sendIn, c.sendIn) << c.page;
    }
    // A page without a preset yields nullptr, so callers have to test the pointer before use.
    for (int page : {9, 10, 11, 12, 14, 23})
        EXPECT_EQ(pagePreset(page), nullptr) << page;
    EXPECT_EQ(std::string(allSections).find('+'), 1u) << "ALL never selects CONN";
}

TEST(ChannelToolRules, SubSelectionsOfferWhatTheDestinationKindReceives)
{
    EXPECT_EQ(subSelectOf(mainDot, bus).group, 2);
    EXPECT_TRUE(subSelectOf(mainDot, bus).availability.empty());
    EXPECT_EQ(subSelectOf(sendDot, channel).availability, std::string(24, '+'));
    // The string keeps its 24 places whatever the kind: a main can receive only places 16 to 23,
    // and a matrix, below, none.
    EXPECT_EQ(subSelectOf(sendDot, mainKind).availability, std::string(16, ' ') + std::string(8, '+'));
    EXPECT_EQ(subSelectOf(sendDot, matrix).availability, std::string(24, ' '));
    EXPECT_EQ(subSelectOf(feedDot, bus).availability, std::string(16, '+') + std::string(4, ' '));
    EXPECT_EQ(subSelectOf(feedDot, matrix).availability, std::string(20, '+'));
    EXPECT_EQ(subSelectOf(feedDot, matrix).height, 630);
    EXPECT_EQ(subSelectOf(conn, bus).group, 0);
}

TEST(ChannelToolRules, InputEqBandsLandOnBusBandsOneThreeFourAndSix)
{
    // Band b's gain, frequency and Q on the input side (places 4 + 3b ..) and on the bus side (4 + 3 (b') ..).
    const int busBandOf[4] = {0, 2, 3, 5};
    // Traced for b = 1, k = 0: input place 4 + 3 = 7 maps to 4 + 3 * 2 = 10. The last one, b = 3,
    // k = 2, maps 15 to 21.
    for (int b = 0; b < 4; ++b)
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(busPlaceOf[4 + 3 * b + k], 4 + 3 * busBandOf[b] + k) << b;
    EXPECT_EQ(busPlaceOf[lowShelfType], 3);
    // The high shelf's gain and type go to 22 and 25, past 21, the last place the band loop
    // reaches, so they cannot collide with a band.
    EXPECT_EQ(busPlaceOf[inputHighShelfGain], 22);
    EXPECT_EQ(busPlaceOf[inputHighShelfType], 25);
    EXPECT_EQ(dynCopyOf(aux, bus), DynCopy::fromAux);
    // Agrees with the dot table, where a bus offers no EQ dot towards a channel.
    EXPECT_EQ(eqCopyOf(bus, channel), EqCopy::none);
}
