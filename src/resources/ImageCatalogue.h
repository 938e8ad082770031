// The embedded images of the editor by resource name: drawn from the manifest on first use, then kept.
#pragma once

#include "resources/ImageManifest.h"

#include <juce_graphics/juce_graphics.h>

/*
    Who calls whom: widgets and pages ask getImage() for a resource name where the console's editor would load an
    embedded PNG ("lockX24Y24_png"). The first request draws the image from its manifest row; later ones return the
    same image. Pages normally ask on the message thread; the cache has its own lock, so any thread may ask.
*/

namespace resources
{
/**
    The image of a resource name. An unknown name gives the placeholder (a loud striped square) and one line on the
    console stream, the first time it is asked for; it never fails. Images are shared: draw into a copy
    (Image::createCopy) when an owner needs to change one.
*/
juce::Image getImage(const char* name);

/**
    Frame k of a multi-frame image, as a view that shares its pixels; k is clamped to the frames that exist. A frame
    of a row of separate frames is an image of its own, drawn on first use and kept like a whole image (getImage()
    of such a row gives its frame 0).
*/
juce::Image getFrame(const char* name, int frame);

/** Where frame k of a row lies in its image (all of it for separate frames); k is clamped to the frames that exist. */
juce::Rectangle<int> frameBounds(const ImageManifestEntry& row, int frame);

/**
    The image of a manifest row, drawn now and not kept (the catalogue keeps what getImage() draws); of a row of
    separate frames, its frame k (clamped).
*/
juce::Image drawManifestImage(const ImageManifestEntry& row, int frame = 0);

/** Forgets the images drawn so far (the program's last step, before the toolkit goes); later requests draw anew. */
void releaseImages();

/** The picture shown in place of an unknown image. */
juce::Image makePlaceholderImage();

/** Side of the placeholder square. */
constexpr int placeholderSize = 48;
} // namespace resources
