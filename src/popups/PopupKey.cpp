// The picture keys of the pop-ups.
#include "popups/PopupKey.h"

#include "resources/ImageCatalogue.h"

namespace popups
{
namespace
{
// What every key is built with before its pop-up's own colours replace them.
constexpr juce::uint32 builtOn = 0xffcbcbcb;
constexpr juce::uint32 builtOff = 0xff8e8e8e;
} // namespace

std::unique_ptr<gui_modules::IconButton> makeKey(int width, int height, const char* image, const char* caption,
                                                 int style, juce::Colour on, juce::Colour off, int pictureSize)
{
    using gui_modules::IconButton;
    auto key =
        std::make_unique<IconButton>(width, height, resources::getImage(image), caption, style, juce::Colour(builtOn),
                                     juce::Colour(IconButton::noBackground), juce::Colour(builtOff));
    key->onColour = on;
    key->offColour = off;
    key->captionOnColour = off;
    if (pictureSize > 0)
    {
        key->iconWidth = pictureSize;
        key->iconHeight = pictureSize;
    }
    // Shows the colours now, before any binding refreshes the key.
    key->listenCallback(0, nullptr);
    return key;
}
} // namespace popups
