// The GUI scale's numbers without a display: fitting to the window, the main component's size for a new scale,
// and when RESIZE is lit.
#include "shell/GuiScale.h"

#include <gtest/gtest.h>

using namespace app;

TEST(GuiScale, AFitFillsTheWindowAndNeverGoesBelowHalf)
{
    struct Case
    {
        int extent;
        float globalScale;
        int reference;
        float scale;
    };
    const Case cases[] = {{1000, 1.0f, widthReference, 1000.0f / 1400.0f},
                          {1400, 1.0f, widthReference, 1.0f},
                          {1400, 0.75f, widthReference, 0.75f},
                          {2800, 1.0f, widthReference, 2.0f},
                          {701, 1.0f, widthReference, 701.0f / 1400.0f},
                          {700, 1.0f, widthReference, 0.5f},
                          {650, 1.0f, widthReference, 0.5f},
                          {1000, 0.6f, widthReference, 0.5f},
                          {750, 1.0f, heightReference, 0.75f},
                          {500, 1.0f, heightReference, 0.5f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(fitScale(c.extent, c.globalScale, c.reference), c.scale) << c.extent << " " << c.globalScale;
}

TEST(GuiScale, TheMainComponentKeepsItsContentProportional)
{
    // From the standard size to Small: 1050 x 750 physical pixels, which is 1400 x 1000 at the new scale.
    auto size = rescaledMainSize(1400, 1.0f, 0.75f);
    EXPECT_EQ(size.width, 1050);
    EXPECT_EQ(size.height, 750);

    // After a fit the previous scale already is the new one: the width stays, the height follows the scale.
    size = rescaledMainSize(1000, 1000.0f / 1400.0f, 0.714f);
    EXPECT_EQ(size.width, 1000);
    EXPECT_EQ(size.height, 714);

    // Back from 0.75 to 1.0: the 1400 logical pixels drawn at 0.75 come back at full size.
    size = rescaledMainSize(1400, 0.75f, 1.0f);
    EXPECT_EQ(size.width, 1867);
    EXPECT_EQ(size.height, 1000);
}

TEST(GuiScale, ResizeIsLitExactlyWhenTheScaleIsNotOne)
{
    EXPECT_FALSE(isScaled(1.0f));
    EXPECT_FALSE(isScaled(0.3f + 700 * 0.001f)); // 1.0 as the parameter's steps give it
    EXPECT_TRUE(isScaled(0.999f));
    EXPECT_TRUE(isScaled(1.001f));
    EXPECT_TRUE(isScaled(0.714f));
}
