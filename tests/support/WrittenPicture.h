// Pictures of the running editor that a window test writes (to the test's home folder, or to the folder
// ZARN_SCREENSHOTS names) and checks for being real pictures.
#pragma once

#include <cstdlib>
#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>
#include <set>

namespace zarn::test
{
inline juce::File pictureFolder()
{
    const char* chosen = std::getenv("ZARN_SCREENSHOTS");
    return chosen != nullptr && *chosen != 0 ? juce::File(juce::String(chosen))
                                             : juce::File::getSpecialLocation(juce::File::userHomeDirectory);
}

/** Writes the picture and checks that it is a real one: read back at its size, with many colours. */
inline void writePicture(const juce::Image& shot, const char* name)
{
    const auto file = pictureFolder().getChildFile(name);
    file.deleteFile();
    {
        juce::FileOutputStream out(file);
        ASSERT_TRUE(out.openedOk());
        ASSERT_TRUE(juce::PNGImageFormat().writeImageToStream(shot, out));
    }
    const auto read = juce::ImageFileFormat::loadFrom(file);
    ASSERT_EQ(read.getBounds(), shot.getBounds()) << name;
    std::set<juce::uint32> colours;
    for (int y = 0; y < read.getHeight(); y += 3)
        for (int x = 0; x < read.getWidth(); x += 3)
            colours.insert(read.getPixelAt(x, y).getARGB());
    EXPECT_GT(colours.size(), 12u) << name;
}
} // namespace zarn::test
