// The keys the floating windows' contents share.
#include "app/FloatingKeys.h"

#include "gui_modules/Palette.h"
#include "resources/ImageCatalogue.h"

namespace
{
// The four constants are 0xAARRGGBB colours, except pinPicture, which is in pixels. The leading ff
// makes each colour opaque.
constexpr juce::uint32 pinOn = 0xfffac536;
constexpr juce::uint32 pinOff = 0xff8e8e8e;
constexpr int pinPicture = 32;
constexpr juce::uint32 dimmedRow = 0xff5f5f5f;
} // namespace

std::unique_ptr<gui_modules::IconButton> makePinKey(int size, ncl::Cpar* onTop)
{
    auto key = std::make_unique<gui_modules::IconButton>(
        size, size, resources::getImage("pin32_32_png"), nullptr, gui_modules::IconButton::plainCaptionCentred,
        juce::Colour(pinOn), juce::Colour(gui_modules::IconButton::noBackground), juce::Colour(pinOff));
    // The key takes its own size from the size argument, while the picture keeps 32 x 32. A size
    // of 34, as the effects content uses, therefore leaves two pixels across.
    key->iconWidth = pinPicture;
    key->iconHeight = pinPicture;
    key->iconTop = 1;
    key->setParameter(onTop);
    return key;
}

std::unique_ptr<gui_modules::MultiButton> makeChooserKey(int width, int height, const char* title, ncl::Cpar* chooser)
{
    auto key = std::make_unique<gui_modules::MultiButton>(
        width, height, resources::getImage("actionArrowDownX12Y12_png"), title, gui_modules::MultiButton::iconRight,
        gui_modules::MultiButton::titleAndValue);
    key->background = gui_modules::paletteColour(gui_modules::grey1);
    key->setParameter(chooser);
    return key;
}

// dimmed is called once per row while the list is being made and is not kept. A condition that
// changes later leaves the colours as they were. An empty function would throw at the first row.
std::unique_ptr<gui_modules::ZarnListBox> makeChooserList(int width, int rowHeight, ncl::Cpar& chooser,
                                                          const std::function<bool(int row)>& dimmed)
{
    auto list =
        std::make_unique<gui_modules::ZarnListBox>(width, rowHeight, 0, &chooser, 0, gui_modules::ZarnListBox::byIndex);
    // The constructor has already built the rows, so rowCount and rows can be used at once. Only
    // the text colour is changed, which is why a dim row can still be picked.
    for (int row = 0; row < list->rowCount; ++row)
        if (dimmed(row))
            list->rows[row]->setColour(juce::Label::textColourId, juce::Colour(dimmedRow));
    return list;
}
