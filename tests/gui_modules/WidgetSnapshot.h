// Paints a widget into an image, for tests that check where and in which colour it draws.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace zarn::test
{
/** The widget and its children painted on a transparent image of its size. */
inline juce::Image snapshot(juce::Component& widget)
{
    juce::Image image(juce::Image::ARGB, juce::jmax(1, widget.getWidth()), juce::jmax(1, widget.getHeight()), true);
    juce::Graphics g(image);
    widget.paintEntireComponent(g, true);
    return image;
}

/** Whether a pixel is exactly the colour (alpha included). */
inline bool pixelIs(const juce::Image& image, int x, int y, juce::Colour colour)
{
    return image.getPixelAt(x, y).getARGB() == colour.getARGB();
}

/** Whether any pixel of the image is exactly the colour. */
inline bool hasPixel(const juce::Image& image, juce::Colour colour)
{
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (image.getPixelAt(x, y) == colour)
                return true;
    return false;
}

/** Whether any pixel of an area is not fully transparent. */
inline bool drawsIn(const juce::Image& image, juce::Rectangle<int> area)
{
    area = area.getIntersection(image.getBounds());
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (image.getPixelAt(x, y).getAlpha() != 0)
                return true;
    return false;
}

/** An opaque white square of side pixels: a picture that, drawn as a mask, shows the colour it is filled with. */
inline juce::Image whiteSquare(int side)
{
    juce::Image image(juce::Image::ARGB, side, side, true);
    image.clear(image.getBounds(), juce::Colours::white);
    return image;
}
} // namespace zarn::test
