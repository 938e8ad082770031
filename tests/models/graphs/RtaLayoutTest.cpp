// The RTA graph's drawing rules: bar geometry, heights, the peak band, colours, keys, taps by page and messages.
#include "models/graphs/RtaLayout.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
using namespace graphs;

TEST(RtaLayoutTest, BarsHaveAGeometryOnlyAtTheFourWidths)
{
    // The pitch is the width divided by 120, and each bar leaves one pixel free: 840 / 120 = 7,
    // with bars of 6.
    const struct
    {
        int width;
        int pitch;
        int barWidth;
        int offset;
    } cases[] = {{360, 3, 2, -1}, {600, 5, 4, -2}, {840, 7, 6, -2}, {960, 8, 7, -3}};
    for (const auto& c : cases)
    {
        const auto g = rtaBarGeometry(c.width);
        EXPECT_EQ(g.pitch, c.pitch);
        EXPECT_EQ(g.barWidth, c.barWidth);
        EXPECT_EQ(g.offset, c.offset);
    }
    // 1080 also divides evenly by 120, yet it is refused: only the four listed widths are valid,
    // not every multiple.
    for (int width : {1080, 432, 0, 841})
        EXPECT_FALSE(rtaBarGeometry(width).valid()) << width;
}

TEST(RtaLayoutTest, HeightsAndThePeakBand)
{
    // 4096 is full scale, so the height is value x height / 4096: 2048 in a graph 72 high gives
    // 36.
    EXPECT_EQ(rtaBarHeight(4096, 364), 364);
    EXPECT_EQ(rtaBarHeight(0, 364), 0);
    EXPECT_EQ(rtaBarHeight(2048, 72), 36);

    // The checks below share this vector and each adds to what the earlier ones left in it, so
    // their order matters.
    std::vector<int16_t> values(rtaBandCount, 0);
    // Nothing above a quarter of the height: no peak.
    values[10] = 1024;
    // 1024 comes out as 91 of 364 pixels, exactly a quarter, so a peak must be strictly above that
    // line.
    EXPECT_EQ(rtaPeakBand(values.data(), 364), -1);
    // Two bands sharing the highest value: the lower is the peak; band 119 never counts.
    values[30] = 3000;
    values[60] = 3000;
    values[119] = 4096;
    EXPECT_EQ(rtaPeakBand(values.data(), 364), 30);
    // Band 118 is the last that can win; the 4096 still held in band 119 is passed over.
    values[118] = 3500;
    EXPECT_EQ(rtaPeakBand(values.data(), 364), 118);
}

TEST(RtaLayoutTest, ColoursComeFromTheFixedColourOrThePreference)
{
    // An rgb of -1 hands the choice to the preference index, and the alpha passed in is then
    // ignored. A fixed colour keeps its own alpha, and argb always carries 0xff on top. The
    // preference rows fit groups of three: index / 3 picks the colour and index mod 3 the alpha
    // 64, 128 or 192, so index 4 is the second colour at 128. Index -1 behaves like 0.
    const struct
    {
        int rgb;
        int alpha;
        int index;
        uint32_t argb;
        int expectedAlpha;
    } cases[] = {{0x4a90e2, 155, -1, 0xff4a90e2, 155}, {-1, 0, -1, 0xffff7a7a, 64}, {-1, 0, 0, 0xffff7a7a, 64},
                 {-1, 0, 4, 0xffe0a040, 128},          {-1, 0, 8, 0xff4a90e2, 192}, {-1, 0, 2, 0xffff7a7a, 192}};
    for (const auto& c : cases)
    {
        const auto colour = rtaColour(c.rgb, c.alpha, c.index);
        EXPECT_EQ(colour.argb, c.argb) << c.index;
        EXPECT_EQ(colour.alpha, c.expectedAlpha) << c.index;
    }
}

TEST(RtaLayoutTest, KeysFollowTheOctavePattern)
{
    // Band j is step (j + 4) mod 12: band 0 is a white key, band 1 (step 5) white, band 2 (step 6) black.
    EXPECT_FALSE(rtaBlackKey(0));
    EXPECT_FALSE(rtaBlackKey(1));
    EXPECT_TRUE(rtaBlackKey(2));
    EXPECT_TRUE(rtaBlackKey(4));

    // The caller provides the room, and a band can fill both entries; the return value says how
    // many are set.
    RtaKey keys[2];
    ASSERT_EQ(rtaKeyRects(840, 364, 0, false, keys), 1);
    EXPECT_EQ(keys[0].x, 5);
    EXPECT_EQ(keys[0].height, 14);
    ASSERT_EQ(rtaKeyRects(840, 364, 2, true, keys), 1);
    EXPECT_EQ(keys[0].x, 5 + 14);
    EXPECT_EQ(keys[0].y, 364 - 14);
    EXPECT_EQ(keys[0].height, 7);
    // Bands 118 (step 2) and 3 (step 7) are white keys with a black key on either side, and they
    // yield two rectangles. Band 0 (step 4) has a black neighbour on one side only and yields one.
    ASSERT_EQ(rtaKeyRects(840, 364, 118, false, keys), 2);
    EXPECT_EQ(keys[1].x, 828);
    ASSERT_EQ(rtaKeyRects(600, 200, 3, false, keys), 2);
    EXPECT_EQ(keys[0].x, 3 + 15 - 3);
    EXPECT_EQ(keys[0].y, 196);
    // A count of 0 means there is nothing to draw, here for the last band and then for a 960 x 72
    // graph.
    EXPECT_EQ(rtaKeyRects(600, 200, 119, false, keys), 0);
    EXPECT_EQ(rtaKeyRects(960, 72, 10, false, keys), 0);
}

TEST(RtaLayoutTest, EachPageAsksForItsTap)
{
    const struct
    {
        int page;
        bool eqPost;
        bool filterPost;
        bool speakers;
        RtaPageTap::Kind kind;
        int tap;
    } cases[] = {
        {4, false, false, false, RtaPageTap::fixedTap, rtaTapPreEq},
        {4, true, false, false, RtaPageTap::fixedTap, rtaTapPostEq},
        {5, false, false, false, RtaPageTap::insert, 0},
        {6, false, false, false, RtaPageTap::insert, 0},
        {9, false, false, false, RtaPageTap::fixedTap, rtaTapGateKey},
        {10, false, false, false, RtaPageTap::fixedTap, rtaTapDynKey},
        {11, false, false, false, RtaPageTap::fixedTap, rtaTapDynCrossover},
        {12, false, false, false, RtaPageTap::fixedTap, rtaTapPreTap},
        {13, false, false, false, RtaPageTap::fixedTap, rtaTapIn},
        {13, false, true, false, RtaPageTap::fixedTap, rtaTapFilter},
        {23, false, false, false, RtaPageTap::fixedTap, rtaTapMonitorPhones},
        {23, false, false, true, RtaPageTap::fixedTap, rtaTapMonitorSpeakers},
        {0, true, true, true, RtaPageTap::unchanged, 0},
        {22, true, true, true, RtaPageTap::unchanged, 0},
    };
    for (const auto& c : cases)
    {
        const auto t = rtaTapForPage(c.page, c.eqPost, c.filterPost, c.speakers);
        EXPECT_EQ(t.kind, c.kind) << c.page;
        // The tap matters only for a fixed tap; the 0 in the insert and unchanged rows is filler
        // and is not compared.
        if (c.kind == RtaPageTap::fixedTap)
        {
            EXPECT_EQ(t.tap, c.tap) << c.page;
        }
    }
    // Pages 4 and 13, whose tap depends on a pre/post switch, also name the preference behind it,
    // while page 9 has none.
    EXPECT_EQ(rtaTapForPage(4, false, false, false).preference, RtaPageTap::channelEqTap);
    EXPECT_EQ(rtaTapForPage(13, false, false, false).preference, RtaPageTap::channelFilterTap);
    EXPECT_EQ(rtaTapForPage(9, false, false, false).preference, RtaPageTap::noPreference);
    EXPECT_EQ(rtaTapPostEq, 4);
    EXPECT_EQ(rtaTapFxIn, 13);
}

TEST(RtaLayoutTest, MessagesSayWhoHoldsTheAnalyser)
{
    // Three pairs that agree: source 5, tap 4 and decay 1. The calls below pass the source and tap
    // that the window wants.
    RtaConfigState agreed{5, 5, 4, 4, 1, 1};
    EXPECT_EQ(rtaMessage(agreed, 5, 4, false, false), RtaMessage::none);

    auto differs = agreed;
    // One differing pair is enough for checkMixer, even though the wanted source and tap still
    // match.
    differs.activeDecay = 2;
    EXPECT_EQ(rtaMessage(differs, 5, 4, false, false), RtaMessage::checkMixer);
    // Starts again from the agreeing state, so that the source is the only difference.
    differs = agreed;
    differs.activeSource = 6;
    EXPECT_EQ(rtaMessage(differs, 5, 4, false, false), RtaMessage::checkMixer);

    EXPECT_EQ(rtaMessage(agreed, 7, 4, false, false), RtaMessage::anotherWindow);
    EXPECT_EQ(rtaMessage(agreed, 5, 3, false, false), RtaMessage::anotherWindow);
    // selectInserted needs the first flag set and the second clear; with both set the answer falls
    // back to anotherWindow.
    EXPECT_EQ(rtaMessage(agreed, 3, 13, true, false), RtaMessage::selectInserted);
    EXPECT_EQ(rtaMessage(agreed, 3, 13, true, true), RtaMessage::anotherWindow);
    EXPECT_STREQ(rtaMessageText(RtaMessage::checkMixer), "RTA in use! Check mixer settings.");
    EXPECT_STREQ(rtaMessageText(RtaMessage::selectInserted), "RTA in use! Select INSERTED channel.");
    EXPECT_STREQ(rtaMessageText(RtaMessage::anotherWindow), "RTA in use on another window!");
    // No message is an empty string, not null, so the text can be used without a check.
    EXPECT_STREQ(rtaMessageText(RtaMessage::none), "");
}
} // namespace
