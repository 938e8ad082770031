// The channel icons as drawn: numbers outside the catalogue draw the cell their normalisation names, at every size,
// in one flat colour; the category sizes; the routing-group pictures by index.
#include "strips/ChannelIcon.h"

#include "gui_modules/WidgetSnapshot.h"
#include "resources/ImageCatalogue.h"

#include <gtest/gtest.h>

namespace
{
using DrawIcon = void (*)(juce::Graphics&, int, int, int, juce::Colour);

// Ties one pixel size to its drawing function and its picture strips, which are indexed by
// category, so that the same checks can run over every size.
struct IconSize
{
    int pixels;
    DrawIcon draw;
    const char* const* strips;
};
const IconSize sizes[] = {{32, strips::drawChannelIcon, strips::iconStrips32},
                          {48, strips::drawChannelIconLarge, strips::iconStrips48},
                          {64, strips::drawChannelIcon64, strips::iconStrips64}};

// A margin on all four sides, making a 32-pixel icon's canvas 38 wide. An icon drawn at the wrong
// place, or spilling out of its cell, then differs from the expected image.
constexpr int offset = 3;

juce::Image drawn(const IconSize& size, int icon, juce::Colour colour)
{
    // The canvas starts cleared, so each visible pixel comes from the draw call.
    juce::Image image(juce::Image::ARGB, size.pixels + 2 * offset, size.pixels + 2 * offset, true);
    juce::Graphics g(image);
    size.draw(g, offset, offset, icon, colour);
    return image;
}

/** The cell as the picture strip holds it, drawn straight from the catalogue. */
juce::Image cellDrawnDirectly(const IconSize& size, int category, int index, juce::Colour colour)
{
    juce::Image image(juce::Image::ARGB, size.pixels + 2 * offset, size.pixels + 2 * offset, true);
    juce::Graphics g(image);
    g.setColour(colour);
    // The last argument makes the picture a mask: its alpha is filled with the current colour and
    // its own colours are ignored.
    g.drawImageAt(resources::getFrame(size.strips[category], index), offset, offset, true);
    return image;
}

// The loops run over the size of the first image, so both must be equally large, as the two
// helpers above make them for the same IconSize.
bool samePixels(const juce::Image& a, const juce::Image& b)
{
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt(x, y) != b.getPixelAt(x, y))
                return false;
    return true;
}
} // namespace

TEST(ChannelIconTest, EveryNumberDrawsTheCellItsNormalisationNamesAtEverySize)
{
    struct Case
    {
        int number, category, index;
    };
    // The hundreds give the category and the rest the index: 224 is category 2, index 24, the last
    // of its 25. An index past the category's size falls back to 0 within it, so 250 gives 2, 0.
    // Category 7 is empty, so 700 gives 0, 0, as negative numbers do. 65636 is 65536 + 100 and
    // gives the same cell as 100 would.
    const Case cases[] = {{0, 0, 0},   {15, 0, 0},    {700, 0, 0},  {-1, 0, 0},  {-5, 0, 0},
                          {250, 2, 0}, {65636, 1, 0}, {224, 2, 24}, {513, 5, 13}};
    const auto white = juce::Colours::white;
    for (const auto& size : sizes)
        for (const auto& c : cases)
        {
            SCOPED_TRACE(juce::String(size.pixels) + " px, icon " + juce::String(c.number));
            const auto image = drawn(size, c.number, white);
            EXPECT_TRUE(samePixels(image, cellDrawnDirectly(size, c.category, c.index, white)));
            // Two blank images would also compare equal, so each cell but the empty one must show
            // that it draws something.
            EXPECT_EQ(zarn::test::drawsIn(image, image.getBounds()), c.category != 0 || c.index != 0)
                << "icon 0 is the empty picture";
        }
}

TEST(ChannelIconTest, AnIconComesOutInTheColourAloneTranslucentWhenTheColourIs)
{
    // Red, green and blue all differ, so swapped channels would fail the comparison below.
    const juce::Colour blue(0xff3e63cc);
    for (const auto& size : sizes)
    {
        SCOPED_TRACE(size.pixels);
        const auto opaque = drawn(size, 200, blue);
        const auto translucent = drawn(size, 200, blue.withAlpha((juce::uint8) 0x80));
        int fullyCovered = 0;
        for (int y = 0; y < opaque.getHeight(); ++y)
            for (int x = 0; x < opaque.getWidth(); ++x)
            {
                const auto p = opaque.getPixelAt(x, y);
                // Edge pixels carry little alpha, and their colour only as much precision as that leaves.
                if (p.getAlpha() < 64)
                    continue;
                // ARGB images store colours multiplied by their alpha in 8 bits. At alpha 64 one
                // stored step is worth about 255 / 64, or 4, in the colour read back, hence the
                // tolerance.
                EXPECT_NEAR(p.getRed(), blue.getRed(), 4) << x << "," << y;
                EXPECT_NEAR(p.getGreen(), blue.getGreen(), 4) << x << "," << y;
                EXPECT_NEAR(p.getBlue(), blue.getBlue(), 4) << x << "," << y;
                // Only a fully covered pixel should carry the colour's own alpha, 0x80. At an edge
                // the coverage would lower it further.
                if (p.getAlpha() == 0xff)
                {
                    ++fullyCovered;
                    EXPECT_NEAR(translucent.getPixelAt(x, y).getAlpha(), 0x80, 1) << x << "," << y;
                }
            }
        // Without this count the test would pass on an icon that drew nothing, since the loop
        // would skip each pixel.
        EXPECT_GT(fullyCovered, size.pixels) << "the kick drum covers a good part of its cell";
    }
}

TEST(ChannelIconTest, CategorySizesAndGroupPicturesAnswerTheirIndicesOnly)
{
    // The sizes bound the index within each category. The last entry, category 7, has none, and
    // neither does a negative category.
    const int expected[] = {15, 15, 25, 20, 10, 25, 15, 0};
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(strips::iconCategorySize(c), expected[c]) << c;
    EXPECT_EQ(strips::iconCategorySize(-1), 0);

    // The nearest indices outside the range on either side, which must give an invalid image
    // rather than read past the picture tables.
    for (int index : {-1, strips::routingGroupCount})
    {
        EXPECT_FALSE(strips::sourceGroupImage(index).isValid()) << index;
        EXPECT_FALSE(strips::outputGroupImage(index).isValid()) << index;
    }
    EXPECT_FALSE(strips::iconCategoryImage(7).isValid());
    EXPECT_FALSE(strips::dirSourceGroupImage(5).isValid());
    EXPECT_FALSE(strips::dirInputGroupImage(4).isValid());

    // What a caller draws for "OFF" (group 0 minus 1) is nothing.
    juce::Image canvas(juce::Image::ARGB, 60, 60, true);
    {
        // The inner block ends the Graphics object before the canvas is read, so that its drawing
        // is complete by then.
        juce::Graphics g(canvas);
        g.setColour(juce::Colours::white);
        g.drawImageAt(strips::sourceGroupImage(-1), 0, 0, true);
    }
    EXPECT_FALSE(zarn::test::drawsIn(canvas, canvas.getBounds()));

    // Looking the names up in the manifest finds a misspelt entry in either table, and names the
    // group at fault by its index.
    for (int k = 0; k < strips::routingGroupCount; ++k)
    {
        EXPECT_NE(resources::findImageManifestEntry(strips::sourceGroupPictures[k]), nullptr) << k;
        EXPECT_NE(resources::findImageManifestEntry(strips::outputGroupPictures[k]), nullptr) << k;
        EXPECT_TRUE(strips::outputGroupImage(k).isValid()) << k;
    }
    // The output table has pictures of its own at these two indices, so one table cannot stand in
    // for the other. The names are compared as text, not as pointers.
    EXPECT_STRNE(strips::outputGroupPictures[0], strips::sourceGroupPictures[0]) << "LOCAL OUT";
    EXPECT_STRNE(strips::outputGroupPictures[10], strips::sourceGroupPictures[10]) << "AES/EBU OUT";
}
