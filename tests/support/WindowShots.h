// Clicks and drags delivered through the main window as the platform delivers them, and a screenshot of the window
// with an open call-out box drawn where it stands over it, for the tests that start a pop-up as a user would.
#pragma once

#include <cstdlib>
#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>
#include <set>
#include <vector>

namespace zarn::test
{
/**
    A press of the left button at the first point, moves with the button held through the others, and the release at
    the last, all in target's own coordinates and delivered through window's peer as the platform delivers them.
*/
inline void dragThroughWindow(juce::Component& window, juce::Component& target,
                              const std::vector<juce::Point<int>>& path)
{
    const auto deliver = [&](juce::Point<int> point, int buttons)
    {
        const auto at = window.getLocalPoint(&target, point).toFloat();
        juce::ModifierKeys::currentModifiers = juce::ModifierKeys(buttons);
        window.getPeer()->handleMouseEvent(juce::MouseInputSource::InputSourceType::mouse, at,
                                           juce::ModifierKeys(buttons), juce::MouseInputSource::defaultPressure,
                                           juce::MouseInputSource::defaultOrientation, juce::Time::currentTimeMillis());
    };
    if (path.empty())
        return;
    for (const auto point : path)
        deliver(point, juce::ModifierKeys::leftButtonModifier);
    deliver(path.back(), 0);
}

/** A press and release of button on target through window's peer; the toolkit's global modifiers note the button. */
inline void clickThroughWindow(juce::Component& window, juce::Component& target, int button)
{
    const auto at = window.getLocalPoint(&target, target.getLocalBounds().getCentre()).toFloat();
    for (int buttons : {button, 0})
    {
        juce::ModifierKeys::currentModifiers = juce::ModifierKeys(buttons);
        window.getPeer()->handleMouseEvent(juce::MouseInputSource::InputSourceType::mouse, at,
                                           juce::ModifierKeys(buttons), juce::MouseInputSource::defaultPressure,
                                           juce::MouseInputSource::defaultOrientation, juce::Time::currentTimeMillis());
    }
}

/** Writes image as a PNG named name into $ZARN_SCREENSHOTS, or the home folder when that is unset; true on success. */
inline bool writeScreenshot(const juce::Image& image, const char* name)
{
    const char* chosen = std::getenv("ZARN_SCREENSHOTS");
    const auto folder = chosen != nullptr && *chosen != 0
                            ? juce::File(juce::String(chosen))
                            : juce::File::getSpecialLocation(juce::File::userHomeDirectory);
    const auto file = folder.getChildFile(name);
    file.deleteFile();
    juce::FileOutputStream out(file);
    return out.openedOk() && juce::PNGImageFormat().writeImageToStream(image, out);
}

/**
    Writes content with box drawn over it to a PNG of that name in the home folder and reads it back: the picture
    is neither blank nor a single colour. Returns the image read back (invalid when writing failed).
*/
inline juce::Image writeShotWithBox(juce::Component& content, juce::Component& box, const char* fileName)
{
    auto shot = content.createComponentSnapshot(content.getLocalBounds(), true, 1.0f);
    {
        juce::Graphics g(shot);
        const auto at = box.getScreenPosition() - content.getScreenPosition();
        g.drawImageAt(box.createComponentSnapshot(box.getLocalBounds(), true, 1.0f), at.x, at.y);
    }
    const auto file = juce::File::getSpecialLocation(juce::File::userHomeDirectory).getChildFile(fileName);
    {
        juce::FileOutputStream out(file);
        EXPECT_TRUE(out.openedOk());
        out.setPosition(0);
        out.truncate();
        EXPECT_TRUE(juce::PNGImageFormat().writeImageToStream(shot, out));
    }
    const auto read = juce::ImageFileFormat::loadFrom(file);
    EXPECT_TRUE(read.isValid());
    std::set<juce::uint32> colours;
    for (int y = 0; y < read.getHeight(); y += 5)
        for (int x = 0; x < read.getWidth(); x += 5)
            colours.insert(read.getPixelAt(x, y).getARGB());
    EXPECT_GT(colours.size(), 20u) << "neither blank nor a single colour";
    return read;
}
} // namespace zarn::test
