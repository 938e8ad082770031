// The embedded images of the editor by resource name: drawn from the manifest on first use, then kept.
#include "resources/ImageCatalogue.h"

#include "ncl/Console.h"

#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace resources
{
namespace
{
// The transparent comparison lets a string_view be looked up without first building a std::string.
// The map may only be touched while the lock is held.
struct ImageCache
{
    std::mutex lock;
    std::map<std::string, juce::Image, std::less<>> images;
};

ImageCache& cache()
{
    static ImageCache instance;
    return instance;
}

// With four frames, frame 9 becomes 3 and -1 becomes 0; a row with no frames still gives 0.
int clampedFrame(const ImageManifestEntry& row, int frame)
{
    return juce::jlimit(0, juce::jmax(0, row.frames - 1), frame);
}

/** The image kept under key, drawn by draw() when first asked for. */
template <typename Draw> juce::Image cachedImage(std::string_view key, Draw&& draw)
{
    // The lock stays held while draw() runs, so two threads cannot draw the same image twice.
    // draw() must therefore not come back into the cache, since the mutex is not recursive.
    auto& c = cache();
    const std::lock_guard<std::mutex> guard(c.lock);

    if (const auto found = c.images.find(key); found != c.images.end())
        return found->second;

    const auto image = draw();
    c.images.emplace(std::string(key), image);
    return image;
}
} // namespace

juce::Image getImage(const char* name)
{
    const std::string_view key = name != nullptr ? name : "";
    return cachedImage(key,
                       [&]
                       {
                           if (const auto* row = findImageManifestEntry(name))
                               return drawManifestImage(*row);
                           // Kept under the unknown name as well, so that the line appears once however often a
                           // page repaints.
                           if (consoleStream != nullptr)
                               consoleStream->printf("IMG: no image \"%s\"\n", std::string(key).c_str());
                           return makePlaceholderImage();
                       });
}

// Images already handed out stay valid, because juce::Image counts its references; later requests
// draw afresh.
void releaseImages()
{
    auto& c = cache();
    const std::lock_guard<std::mutex> guard(c.lock);
    c.images.clear();
}

juce::Rectangle<int> frameBounds(const ImageManifestEntry& row, int frame)
{
    // For side-by-side frames 40 wide, frame 2 starts at x 80. Separate frames each fill their own
    // image and start at the origin.
    const int k = clampedFrame(row, frame);
    const int w = row.frameWidth();
    const int h = row.frameHeight();
    switch (row.layout)
    {
        case FrameLayout::sideBySide:
            return {k * w, 0, w, h};
        case FrameLayout::stacked:
            return {0, k * h, w, h};
        case FrameLayout::separate:
            break;
    }
    return {0, 0, w, h};
}

juce::Image getFrame(const char* name, int frame)
{
    const auto* row = findImageManifestEntry(name);
    if (row != nullptr && row->layout == FrameLayout::separate)
    {
        const int k = clampedFrame(*row, frame);
        // Frame 0 shares the entry of getImage; later frames are kept under keys such as "name#2".
        if (k == 0)
            return getImage(name);
        return cachedImage(std::string(name) + "#" + std::to_string(k), [&] { return drawManifestImage(*row, k); });
    }
    const auto image = getImage(name);
    if (row == nullptr || row->frames <= 1)
        return image;
    // The clipped image refers to the pixels of the cached strip, so only the strip is stored.
    return image.getClippedImage(frameBounds(*row, frame));
}
} // namespace resources
