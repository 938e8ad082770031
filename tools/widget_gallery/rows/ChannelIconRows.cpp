// Gallery rows of the channel-icon catalogue: the 7 categories at 32, 48 and 64 pixels, as the strips and selectors
// draw them, and the pictures of the icon categories and routing groups.
#include "../Gallery.h"
#include "gui_modules/Palette.h"
#include "strips/ChannelIcon.h"

namespace
{
using DrawIcon = void (*)(juce::Graphics&, int, int, int, juce::Colour);

/** Every cell of one category on the editor's dark panel, with the icon numbers under the largest ones. */
class IconStrip : public juce::Component
{
public:
    IconStrip(int categoryIn, int sizeIn, DrawIcon drawIn) : category(categoryIn), size(sizeIn), draw(drawIn)
    {
        const int count = strips::iconCategorySize(category);
        // As many whole icons as fit into 1100 pixels: 30 at size 32, 21 at size 48, 16 at size
        // 64. A smaller category narrows the strip to its own count. The category must hold at
        // least one icon, because the next line divides by this number.
        const int perLine = juce::jmin(count, 1100 / pitch());
        const int lines = (count + perLine - 1) / perLine;
        // For 40 icons at size 64 this gives 3 lines of 16 places: 16 * 68 + 4 = 1092 wide and 3 *
        // 82 + 4 = 250 high.
        setSize(perLine * pitch() + 4, lines * (pitch() + numberHeight()) + 4);
    }

    void paint(juce::Graphics& g) override
    {
        g.fillAll(gui_modules::paletteColour(gui_modules::grey1));
        // Gets the icons per line back from the width set in the constructor, (1092 - 4) / 68 =
        // 16, so the component must keep that size or the lines wrap differently.
        const int perLine = (getWidth() - 4) / pitch();
        for (int k = 0; k < strips::iconCategorySize(category); ++k)
        {
            const int x = 4 + (k % perLine) * pitch();
            const int y = 4 + (k / perLine) * (pitch() + numberHeight());
            // An icon's number is its category times 100 plus its place, so place 4 of category 3
            // is 304. A category can hold at most 100 icons before its numbers run into the next.
            draw(g, x, y, category * 100 + k, gui_modules::paletteColour(gui_modules::grey8));
            if (numberHeight() > 0)
            {
                g.setColour(gui_modules::paletteColour(gui_modules::grey5));
                g.setFont(11.0f);
                g.drawText(juce::String(category * 100 + k), x, y + size, size, numberHeight(),
                           juce::Justification::centred);
            }
        }
    }

private:
    int pitch() const { return size + 4; }
    // Only the largest size has room for numbers. Constructor and paint both use this height,
    // which keeps the line spacing and the component's height in step.
    int numberHeight() const { return size == 64 ? 14 : 0; }

    const int category;
    const int size;
    const DrawIcon draw;
};

/** The pictures of a table of resource names, drawn as masks in the palette's lightest grey. */
class PictureRow : public juce::Component
{
public:
    // The function is called with 0 to count - 1 while painting, so it must accept that whole
    // range.
    PictureRow(juce::Image (*pictureAtIn)(int), int countIn) : pictureAt(pictureAtIn), count(countIn)
    {
        setSize(count * 56 + 4, 60);
    }

    void paint(juce::Graphics& g) override
    {
        g.fillAll(gui_modules::paletteColour(gui_modules::grey1));
        g.setColour(gui_modules::paletteColour(gui_modules::grey8));
        // The last argument fills the picture's alpha channel with the current colour, so the
        // colour set above decides how it looks, not the picture's own.
        for (int k = 0; k < count; ++k)
            g.drawImageAt(pictureAt(k), 4 + 56 * k, 4, true);
    }

private:
    juce::Image (*pictureAt)(int);
    const int count;
};

void addIconSizeRow(gallery::Sheet& sheet, const char* name, int size, DrawIcon draw)
{
    std::vector<gallery::Cell> cells;
    for (int c = 0; c < strips::iconCategoryCount; ++c)
        cells.emplace_back("category " + juce::String(c), std::make_unique<IconStrip>(c, size, draw));
    sheet.addRow(name, std::move(cells));
}

void addChannelIconRows(gallery::Sheet& sheet)
{
    addIconSizeRow(sheet, "drawChannelIcon 32", 32, strips::drawChannelIcon);
    addIconSizeRow(sheet, "drawChannelIconLarge 48", 48, strips::drawChannelIconLarge);
    addIconSizeRow(sheet, "drawChannelIcon64 64", 64, strips::drawChannelIcon64);
}

void addGroupPictureRows(gallery::Sheet& sheet)
{
    // Each count is the last index in the caption plus one, so the two must be changed together.
    sheet.addRow(
        "group pictures",
        gallery::cells(
            gallery::Cell("iconCategoryImage 0..6", std::make_unique<PictureRow>(strips::iconCategoryImage, 7)),
            gallery::Cell("sourceGroupImage 0..17", std::make_unique<PictureRow>(strips::sourceGroupImage, 18)),
            gallery::Cell("outputGroupImage 0..17", std::make_unique<PictureRow>(strips::outputGroupImage, 18)),
            gallery::Cell("dirSourceGroupImage 0..4", std::make_unique<PictureRow>(strips::dirSourceGroupImage, 5)),
            gallery::Cell("dirInputGroupImage 0..3", std::make_unique<PictureRow>(strips::dirInputGroupImage, 4))));
}
} // namespace

ZARN_GALLERY_SECTION("channel-icons", 49, addChannelIconRows);
// The registration variable is named after its line number, so the two registrations need separate
// lines. Order 50 puts these pictures below the icon rows on the same sheet.
ZARN_GALLERY_SECTION("channel-icons", 50, addGroupPictureRows);
