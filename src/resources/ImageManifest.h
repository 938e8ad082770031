// The hand-kept list of every image the pages ask for by resource name: size, frames and what kind of picture it is.
#pragma once

#include <cstdint>

namespace resources
{
/** How the frames of a multi-frame image lie. */
enum class FrameLayout
{
    /** Frame k at x = k * frame width (film strips, glyph strips, icon strips). */
    sideBySide,
    /** Frame k at y = k * frame height. */
    stacked,
    /** Frame k is a picture of its own, width x height, drawn when it is first asked for: large pictures of which
        a page shows one at a time (the effects windows' model previews) are never all drawn. */
    separate
};

/** What an image shows, which decides how the catalogue draws it. */
enum class ImageKind
{
    /** White shapes on transparent: widgets fill the alpha with their own colour. Several frames: one icon each. */
    mask,
    /** A picture in its own colours (logos, overlays, tape pictures, previews). */
    picture,
    /** A page background: a plain panel with its page's name faintly drawn. */
    background,
    /** A rotary: the pointer sweeps from its lowest to its highest position over the frames. */
    knob,
    /** A fader cap, pointer or needle (one frame). */
    cap,
    /** A two-frame key or switch: frame 0 released, frame 1 pressed and lit. */
    key,
    /** A lamp: frame 0 lit, the other frames dark. One frame: always lit. */
    lamp,
    /** A lamp whose last frame is the lit one. */
    lampLitLast,
    /** An LED column: frame k lights the k lowest of (frames - 1) segments. */
    ladder,
    /** A tape reel turning a little further with each frame. */
    reel,
    /** Status cells: frame 0 off, 1 warning, 2 good. */
    states,
    /** Seven-segment digits, one glyph per frame in the order of the row's text. */
    digits,
    /** Segment-display characters, one glyph per frame in the order of the row's text. */
    characters,
    /** One frame per effects model number: a plain panel with that model's long name from the catalogue. */
    fxModelPreviews,
    /** One frame per EQ model slot (0..6 the channel list, 7 the bus list's own model): a panel with its name. */
    eqModelPreviews,
    /** One frame per dynamics model id 0..32: a panel with that model's long name from the catalogue. */
    dynModelPreviews
};

/**
    One row of the manifest. width and height are those of the whole image; its frames divide it exactly along the
    layout (separate frames: width and height are those of each frame). accent is an ARGB colour for lamps, knobs, keys
   and pictures (0: the kind's own). text is the glyph of each frame for digits and characters, or a caption drawn on a
   key, picture or mask (empty: none).
*/
struct ImageManifestEntry
{
    const char* name;
    int width;
    int height;
    int frames;
    FrameLayout layout;
    ImageKind kind;
    uint32_t accent = 0;
    const char* text = "";

    int frameWidth() const { return layout == FrameLayout::sideBySide ? width / frames : width; }
    int frameHeight() const { return layout == FrameLayout::stacked ? height / frames : height; }
};

/** The whole manifest, in its written order. */
struct ImageManifest
{
    const ImageManifestEntry* rows;
    int size;

    const ImageManifestEntry* begin() const { return rows; }
    const ImageManifestEntry* end() const { return rows + size; }
};

ImageManifest getImageManifest();

/** The row of a resource name (exact, case sensitive), or null. */
const ImageManifestEntry* findImageManifestEntry(const char* name);
} // namespace resources
