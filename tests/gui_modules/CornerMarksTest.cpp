// The corner marks of highlighted controls: where each size puts its bars and legs, and the faders' top inset.
#include "gui_modules/CornerMarks.h"

#include <gtest/gtest.h>

namespace
{
using namespace gui_modules;

TEST(CornerMarksTest, EachSizeDrawsItsBarsAlongTheEdgesAndItsLegsDownTheSides)
{
    struct Case
    {
        CornerMarkSize size;
        int topInset;
    };
    for (const auto& c :
         {Case{longCornerMarks, 0}, Case{shortCornerMarks, 0}, Case{smallCornerMarks, 0}, Case{longCornerMarks, 1}})
    {
        constexpr int w = 80;
        constexpr int h = 70;
        juce::Image image(juce::Image::ARGB, w, h, true);
        {
            juce::Graphics g(image);
            g.setColour(juce::Colours::white);
            paintCornerMarks(g, w, h, c.size, c.topInset);
        }
        // Edge pixels of the rounded bars are partly covered: any coverage counts.
        const auto painted = [&](int x, int y) { return image.getPixelAt(x, y).getAlpha() > 0; };
        const int mid = c.size.thickness / 2;
        const int top = c.topInset + mid;
        SCOPED_TRACE(testing::Message() << "leg " << c.size.leg << ", inset " << c.topInset);

        // Along the top and bottom edges: the bar ends just before length.
        for (const int y : {top, h - 1 - mid})
        {
            EXPECT_TRUE(painted(c.size.length - 2, y));
            EXPECT_FALSE(painted(c.size.length + 1, y));
            EXPECT_TRUE(painted(w - c.size.length + 1, y));
        }
        // Down the sides: the legs end just before leg, counted from the top inset and from the bottom.
        for (const int x : {mid, w - 1 - mid})
        {
            EXPECT_TRUE(painted(x, c.topInset + c.size.leg - 2));
            EXPECT_FALSE(painted(x, c.topInset + c.size.leg + 1));
            EXPECT_TRUE(painted(x, h - c.size.leg + 1));
            EXPECT_FALSE(painted(x, h - c.size.leg - 2));
        }
        EXPECT_EQ(painted(mid, 0), c.topInset == 0);
        EXPECT_FALSE(painted(w / 2, h / 2));
    }
}
} // namespace
