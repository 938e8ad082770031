// The image catalogue: every manifest row draws at its size with exact frames; unknown names show a placeholder.
#include "resources/ImageCatalogue.h"

#include "models/fx/FxModelInfo.h"
#include "support/ConsoleLines.h"

#include <cstring>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace
{
using resources::FrameLayout;
using resources::ImageKind;
using resources::ImageManifestEntry;

// One pixel that is not fully transparent is enough, whatever its colour.
bool hasPixels(const juce::Image& image, juce::Rectangle<int> area)
{
    const juce::Image::BitmapData pixels(image, juce::Image::BitmapData::readOnly);
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (pixels.getPixelColour(x, y).getAlpha() != 0)
                return true;
    return false;
}

/** Frames that are empty on purpose: blank glyph cells, and icon 0 of the channel icons ("no icon"). */
bool blankByDesign(const ImageManifestEntry& row, int k)
{
    // Character k of the row's text is the glyph in frame k, so a space there means an empty
    // frame. The text needs a character for every frame asked about.
    if (row.kind == ImageKind::digits || row.kind == ImageKind::characters)
        return row.text[k] == ' ';
    const std::string name(row.name);
    return k == 0 && name.find("_chnicons_") != std::string::npos && name.find("_00LA") != std::string::npos;
}
} // namespace

TEST(ImageCatalogueTest, EveryManifestImageDrawsAtItsSizeWithExactFrames)
{
    std::set<std::string> names;
    for (const auto& row : resources::getImageManifest())
    {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(names.insert(row.name).second) << "listed twice";
        EXPECT_NE(std::string(row.name).find("_png"), std::string::npos);
        // This has to stop the test and not merely report, because the row's length is divided by
        // the frame count below.
        ASSERT_GT(row.frames, 0);
        const bool separate = row.layout == FrameLayout::separate;
        const int along = row.layout == FrameLayout::sideBySide ? row.width : row.height;
        // Frames in a strip share its length, so 144 pixels with 2 frames give 72 each and nothing
        // may be left over. Separate frames each have the full size and are exempt.
        EXPECT_TRUE(separate || along % row.frames == 0) << "frames do not divide the image";
        if (row.kind == ImageKind::digits || row.kind == ImageKind::characters)
        {
            EXPECT_EQ((int) std::strlen(row.text), row.frames) << "one glyph per frame";
        }
        // The lookup must return this very row, not another one with the same name.
        EXPECT_EQ(resources::findImageManifestEntry(row.name), &row);

        const auto image = resources::drawManifestImage(row);
        // A wrong size ends the test here, since the frame areas read below are worked out from
        // the row and would not fit the image.
        ASSERT_EQ(image.getWidth(), row.width);
        ASSERT_EQ(image.getHeight(), row.height);
        for (int k = 0; k < row.frames; ++k)
        {
            // Separate frames are drawn one by one, each at the row's size.
            const auto frame = separate ? resources::drawManifestImage(row, k) : image;
            EXPECT_EQ(frame.getBounds(), image.getBounds());
            // Checked in both directions: a frame that should draw but is empty fails, and so does
            // a blank one that has pixels.
            EXPECT_EQ(hasPixels(frame, resources::frameBounds(row, k)), !blankByDesign(row, k)) << "frame " << k;
        }
    }
}

TEST(ImageCatalogueTest, ImagesAreDrawnOnceAndFramesAreViewsOfThem)
{
    const auto first = resources::getImage("lockX24Y24_png");
    const auto again = resources::getImage("lockX24Y24_png");
    EXPECT_EQ(first.getWidth(), 48);
    // The same pixel data behind both images shows that the second call reused the first drawing
    // and did not make an equal copy.
    EXPECT_EQ(first.getPixelData(), again.getPixelData());

    const auto strip = resources::getImage("KelmSwitch2_2X36Y36H72_png");
    EXPECT_EQ(strip.getBounds(), juce::Rectangle<int>(0, 0, 144, 72));
    const auto lit = resources::getFrame("KelmSwitch2_2X36Y36H72_png", 1);
    EXPECT_EQ(lit.getBounds(), juce::Rectangle<int>(0, 0, 72, 72));
    // Frame 1 begins at x 72, so its pixel at x 10 is the strip's pixel at x 82.
    EXPECT_EQ(lit.getPixelAt(10, 36), strip.getPixelAt(82, 36));
    // Frames outside the strip are clamped to it.
    EXPECT_EQ(resources::getFrame("KelmSwitch2_2X36Y36H72_png", 7).getPixelAt(10, 36), lit.getPixelAt(10, 36));

    const auto preview = resources::getFrame("fxpreviewV48RGB_png", 64);
    EXPECT_EQ(preview.getBounds(), juce::Rectangle<int>(0, 0, 158, 48));

    // A picture of separate frames keeps each frame as an image of its own, frame 0 under the plain name.
    const auto last = resources::getFrame("fxpreviewV336RGB_png", 64);
    EXPECT_EQ(last.getBounds(), juce::Rectangle<int>(0, 0, 1096, 336));
    EXPECT_EQ(resources::getFrame("fxpreviewV336RGB_png", 64).getPixelData(), last.getPixelData());
    // Frame 99 does not exist and is clamped to the last one, 64, so it must share that frame's
    // pixel data.
    EXPECT_EQ(resources::getFrame("fxpreviewV336RGB_png", 99).getPixelData(), last.getPixelData());
    EXPECT_EQ(resources::getFrame("fxpreviewV336RGB_png", 0).getPixelData(),
              resources::getImage("fxpreviewV336RGB_png").getPixelData());
    EXPECT_NE(resources::getFrame("fxpreviewV336RGB_png", 1).getPixelData(), last.getPixelData());
}

TEST(ImageCatalogueTest, AnUnknownNameDrawsThePlaceholderAndIsReportedOnce)
{
    zarn::test::ConsoleLines console;
    for (int repaint = 0; repaint < 3; ++repaint)
    {
        const auto image = resources::getImage("noSuchImageX24Y24_png");
        EXPECT_EQ(image.getWidth(), resources::placeholderSize);
        EXPECT_EQ(image.getPixelAt(1, 1).getAlpha(), 0xff);
    }
    // Three requests leave exactly one line. The text is compared before the calls below, so
    // nothing they print can enter into it.
    EXPECT_EQ(console.text(), "IMG: no image \"noSuchImageX24Y24_png\"\n");
    EXPECT_EQ(resources::getImage(nullptr).getWidth(), resources::placeholderSize);
    EXPECT_EQ(resources::getFrame("noSuchImageX24Y24_png", 3).getWidth(), resources::placeholderSize);
}

TEST(ImageCatalogueTest, EachEffectsPreviewIsAPanelOfItsOwnModel)
{
    // One model per number 0 to 64, each picture different: a wrong picture names another model.
    std::set<std::string> names;
    std::set<std::string> pictures;
    for (int model = 0; model < fxModelNumberCount; ++model)
    {
        // The row is read just below, so a missing model must end the test here.
        const auto* row = fxModelOfId(model);
        ASSERT_NE(row, nullptr) << model;
        names.insert(row->longName);
        for (const char* picture : {"fxpreviewV48RGB_png", "fxpreviewV336RGB_png"})
        {
            const auto frame = resources::getFrame(picture, model);
            // Starting with the picture's name keeps the small and the large preview of a model
            // from ever counting as the same entry in the set.
            std::string pixels = picture;
            // The tall picture is sampled at every second pixel both ways, a quarter of its
            // pixels, which keeps the strings short.
            const int step = frame.getHeight() > 48 ? 2 : 1;
            for (int y = 0; y < frame.getHeight(); y += step)
                for (int x = 0; x < frame.getWidth(); x += step)
                    pixels += frame.getPixelAt(x, y).getBrightness() > 0.3f ? '#' : '.';
            pictures.insert(pixels);
        }
    }
    EXPECT_EQ(names.size(), (size_t) fxModelNumberCount);
    // Two pictures for each of the 65 models make 130 entries. One fewer means that two models
    // share a picture.
    EXPECT_EQ(pictures.size(), 2 * (size_t) fxModelNumberCount);
    EXPECT_EQ(fxModelOfId(fxModelNumberCount), nullptr);
    EXPECT_EQ(fxModelOfId(-1), nullptr);
}
