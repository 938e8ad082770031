// A GUI test's look at a component as painted: saved as a PNG beside the test program's home, with the count of
// colours it shows, or as the pixels a display shows for it.
#pragma once

#include <cstdlib>
#include <juce_gui_basics/juce_gui_basics.h>
#include <set>
#include <vector>

namespace zarn::test
{
/**
    The component as painted, saved under name in the folder ZARN_SCREENSHOTS names, else in the test's home (which
    goes with the test); the count of colours on a 3-pixel grid.
*/
inline size_t shoot(juce::Component& c, const char* name)
{
    const auto shot = c.createComponentSnapshot(c.getLocalBounds(), true, 1.0f);
    const char* chosen = std::getenv("ZARN_SCREENSHOTS");
    const auto folder = chosen != nullptr && *chosen != 0
                            ? juce::File(juce::String(chosen))
                            : juce::File::getSpecialLocation(juce::File::userHomeDirectory);
    folder.getChildFile(name).deleteFile();
    juce::FileOutputStream out(folder.getChildFile(name));
    if (out.openedOk())
        juce::PNGImageFormat().writeImageToStream(shot, out);
    std::set<juce::uint32> colours;
    for (int y = 0; y < shot.getHeight(); y += 3)
        for (int x = 0; x < shot.getWidth(); x += 3)
            colours.insert(shot.getPixelAt(x, y).getARGB());
    return colours.size();
}

/**
    What component paints in area (its own coordinates) now, row by row as 0xffRRGGBB, as a window without alpha
    shows it: the premultiplied colours the renderer makes, the alpha dropped.
*/
inline std::vector<uint32_t> paintedPixels(juce::Component& component, juce::Rectangle<int> area)
{
    const auto image = component.createComponentSnapshot(area, true, 1.0f);
    std::vector<uint32_t> pixels;
    pixels.reserve((size_t) image.getWidth() * (size_t) image.getHeight());
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            pixels.push_back(0xff000000 | image.getPixelAt(x, y).getPixelARGB().getNativeARGB());
    return pixels;
}
} // namespace zarn::test
