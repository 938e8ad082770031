// Channel icons from the picture strips of the image catalogue, and the pictures of the icon and routing groups.
#include "strips/ChannelIcon.h"

#include "resources/ImageCatalogue.h"

#include <cstdint>

namespace strips
{
namespace
{
constexpr int lowestIcon = -99;
constexpr int highestIcon = 699;

/** One cell of a strip at (x, y), its alpha filled with the colour. */
void drawIconCell(juce::Graphics& g, int x, int y, int iconNumber, juce::Colour colour,
                  const char* const (&strips)[iconCategoryCount])
{
    // Normalising first keeps both lookups in range: the category is always 0 to 6, which is what
    // the strips table holds, whatever number is passed in.
    const auto cell = normaliseIcon(iconNumber);
    g.setColour(colour);
    // The final true makes JUCE use the picture only as a mask for the current colour, so
    // setColour has to come before it.
    g.drawImageAt(resources::getFrame(strips[cell.category], cell.index), x, y, true);
}

template <size_t N> juce::Image pictureAt(const char* const (&names)[N], int index)
{
    return index >= 0 && index < (int) N ? resources::getImage(names[index]) : juce::Image();
}
} // namespace

int iconCategorySize(int category)
{
    return category >= 0 && category < iconCategoryCount ? resources::iconCategorySizes[category] : 0;
}

IconCell normaliseIcon(int iconNumber)
{
    // Sign extension of the low 16 bits: 65535 becomes -1, while 70000 becomes 4464 and is then
    // rejected as too high.
    const int v = (int16_t) (uint16_t) (iconNumber & 0xffff);
    if (v < lowestIcon || v > highestIcon)
        return {};
    // Division truncates towards zero, so -99..-1 land in category 0 with a negative index, which
    // the next test turns into 0. Icon 312 gives category 3, picture 12, or picture 0 if that
    // category has 12 pictures or fewer.
    IconCell cell{v / 100, v % 100};
    if (cell.index < 0 || cell.index >= iconCategorySize(cell.category))
        cell.index = 0;
    return cell;
}

void drawChannelIcon(juce::Graphics& g, int x, int y, int iconNumber, juce::Colour colour)
{
    drawIconCell(g, x, y, iconNumber, colour, iconStrips32);
}

void drawChannelIconLarge(juce::Graphics& g, int x, int y, int iconNumber, juce::Colour colour)
{
    drawIconCell(g, x, y, iconNumber, colour, iconStrips48);
}

void drawChannelIcon64(juce::Graphics& g, int x, int y, int iconNumber, juce::Colour colour)
{
    drawIconCell(g, x, y, iconNumber, colour, iconStrips64);
}

juce::Image iconCategoryImage(int category)
{
    return pictureAt(iconCategoryPictures, category);
}

juce::Image sourceGroupImage(int index)
{
    return pictureAt(sourceGroupPictures, index);
}

juce::Image outputGroupImage(int index)
{
    return pictureAt(outputGroupPictures, index);
}

juce::Image dirSourceGroupImage(int index)
{
    return pictureAt(dirSourceGroupPictures, index);
}

juce::Image dirInputGroupImage(int index)
{
    return pictureAt(dirInputGroupPictures, index);
}
} // namespace strips
