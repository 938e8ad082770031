// The picture keys of the pop-ups: a picture and its caption without background, in the colours the pop-up gives.
#pragma once

#include "gui_modules/IconButton.h"

#include <memory>

namespace popups
{
/**
    A key showing picture `image` (a resource name) and caption (null for none) in an IconButton style, drawn in on
    while lit and in off otherwise, its caption in off. pictureSize > 0 draws the picture at that size, centred.
    The key is not bound: the pop-up listens to it or binds it.
*/
std::unique_ptr<gui_modules::IconButton> makeKey(int width, int height, const char* image, const char* caption,
                                                 int style, juce::Colour on, juce::Colour off, int pictureSize = 0);

/** A key of one colour in every state (CLOSE, DONE, NONE ...). */
inline std::unique_ptr<gui_modules::IconButton> makeKey(int width, int height, const char* image, const char* caption,
                                                        int style, juce::Colour colour)
{
    return makeKey(width, height, image, caption, style, colour, colour);
}
} // namespace popups
