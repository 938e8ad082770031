// The embedded images of the editor by resource name: drawn from the manifest on first use, then kept.
#include "resources/ImageCatalogue.h"

#include "ncl/Console.h"

#include <map>
#include <mutex>
#include <string>

namespace resources
{
namespace
{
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
} // namespace

juce::Image getImage(const char* name)
{
    const std::string_view key = name != nullptr ? name : "";
    auto& c = cache();
    const std::lock_guard<std::mutex> guard(c.lock);

    if (const auto found = c.images.find(key); found != c.images.end())
        return found->second;

    juce::Image image;
    if (const auto* row = findImageManifestEntry(name))
    {
        image = drawManifestImage(*row);
    }
    else
    {
        // Kept under the unknown name as well, so that the line appears once however often a page repaints.
        if (consoleStream != nullptr)
            consoleStream->printf("IMG: no image \"%s\"\n", std::string(key).c_str());
        image = makePlaceholderImage();
    }
    c.images.emplace(std::string(key), image);
    return image;
}

juce::Rectangle<int> frameBounds(const ImageManifestEntry& row, int frame)
{
    const int k = juce::jlimit(0, juce::jmax(0, row.frames - 1), frame);
    const int w = row.frameWidth();
    const int h = row.frameHeight();
    return row.layout == FrameLayout::sideBySide ? juce::Rectangle<int>(k * w, 0, w, h)
                                                 : juce::Rectangle<int>(0, k * h, w, h);
}

juce::Image getFrame(const char* name, int frame)
{
    const auto image = getImage(name);
    const auto* row = findImageManifestEntry(name);
    if (row == nullptr || row->frames <= 1)
        return image;
    return image.getClippedImage(frameBounds(*row, frame));
}
} // namespace resources
