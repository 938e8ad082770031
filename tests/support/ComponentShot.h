// A GUI test's look at a component as painted: saved as a PNG beside the test program's home, with the count of
// colours it shows.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include <set>

namespace zarn::test
{
/** The component as painted, saved under name in the test program's home; the count of colours on a 3-pixel grid. */
inline size_t shoot(juce::Component& c, const char* name)
{
    const auto shot = c.createComponentSnapshot(c.getLocalBounds(), true, 1.0f);
    juce::FileOutputStream out(juce::File::getSpecialLocation(juce::File::userHomeDirectory).getChildFile(name));
    if (out.openedOk())
        juce::PNGImageFormat().writeImageToStream(shot, out);
    std::set<juce::uint32> colours;
    for (int y = 0; y < shot.getHeight(); y += 3)
        for (int x = 0; x < shot.getWidth(); x += 3)
            colours.insert(shot.getPixelAt(x, y).getARGB());
    return colours.size();
}
} // namespace zarn::test
