// The channel-icon catalogue's pictures: one keyword entry per cell, and no two cells of a strip alike.
#include "resources/ChannelIconPictures.h"

#include "gui_modules/WidgetSnapshot.h"
#include "resources/ImageCatalogue.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
// Compares over the size of a, so b must be at least as large and both must lie inside the image.
// Stops at the first pixel that differs.
bool sameFrame(const juce::Image& image, juce::Rectangle<int> a, juce::Rectangle<int> b)
{
    const juce::Image::BitmapData pixels(image, juce::Image::BitmapData::readOnly);
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (pixels.getPixelColour(a.getX() + x, a.getY() + y) != pixels.getPixelColour(b.getX() + x, b.getY() + y))
                return false;
    return true;
}
} // namespace

TEST(ChannelIconPicturesTest, EveryCellHasItsEntryAndOnlyIconZeroHasNone)
{
    int rows = 0;
    for (const auto& entry : resources::getChannelIconCatalogue())
    {
        // Names the failing cell as one number: category 2, index 3 is traced as 203.
        SCOPED_TRACE(entry.category * 100 + entry.index);
        // Compares addresses, not contents. If two entries shared a category and index, the lookup
        // would return one of them and the other would fail here.
        EXPECT_EQ(resources::findChannelIconEntry(entry.category, entry.index), &entry);
        // Compares two truths, so it fails both when an icon lacks keywords and when icon 0 of
        // category 0 has some.
        EXPECT_EQ(*entry.keywords == 0, entry.category == 0 && entry.index == 0);
        ++rows;
    }
    EXPECT_EQ(rows, resources::channelIconCount);
    EXPECT_EQ(resources::findChannelIconEntry(4, 10), nullptr);
    EXPECT_EQ(resources::findChannelIconEntry(7, 0), nullptr);
    EXPECT_EQ(resources::findChannelIconEntry(0, -1), nullptr);

    // Letters and dots follow the keyword: the first keyword's initials, a glyph of its own word bare, repeats dotted.
    EXPECT_EQ(resources::iconMarksOf(2, 0).letters, "K");
    EXPECT_EQ(resources::iconMarksOf(2, 3).letters, "SB");
    EXPECT_EQ(resources::iconMarksOf(0, 1).letters, "XLR");
    EXPECT_EQ(resources::iconMarksOf(1, 3).letters, "") << "a microphone needs no MIC written on it";
    EXPECT_EQ(resources::iconMarksOf(2, 1).variant, 1) << "the second kick drum";
}

TEST(ChannelIconPicturesTest, NoTwoCellsOfAStripAreTheSamePictureAndIconZeroIsEmpty)
{
    for (const auto& row : resources::getImageManifest())
    {
        if (std::string(row.name).find("_chnicons_") == std::string::npos)
            continue;
        SCOPED_TRACE(row.name);
        const auto image = resources::drawManifestImage(row);
        // Starting b after a compares each pair once and no cell with itself: 4 cells give 6
        // comparisons.
        for (int a = 0; a < row.frames; ++a)
            for (int b = a + 1; b < row.frames; ++b)
                EXPECT_FALSE(sameFrame(image, resources::frameBounds(row, a), resources::frameBounds(row, b)))
                    << "cells " << a << " and " << b;
        // Only the strip with this mark in its name begins with icon zero. In the other strips the
        // first cell is an ordinary icon and is not expected to be empty.
        if (std::string(row.name).find("_00LA") != std::string::npos)
        {
            EXPECT_FALSE(zarn::test::drawsIn(image, resources::frameBounds(row, 0)));
        }
    }
}
