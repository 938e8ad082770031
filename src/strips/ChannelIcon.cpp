// Channel icons from the 32-pixel picture strips of the image catalogue.
#include "strips/ChannelIcon.h"

#include "resources/ImageCatalogue.h"

#include <cstdint>

namespace strips
{
namespace
{
constexpr int categorySizes[iconCategoryCount] = {15, 15, 25, 20, 10, 25, 15};
constexpr int lowestIcon = -99;
constexpr int highestIcon = 699;

const char* const stripNames[iconCategoryCount] = {
    "_32px_chnicons_white_00LAX16Y16H32_png", "_32px_chnicons_white_01LAX16Y16H32_png",
    "_32px_chnicons_white_02LAX16Y16H32_png", "_32px_chnicons_white_03LAX16Y16H32_png",
    "_32px_chnicons_white_04LAX16Y16H32_png", "_32px_chnicons_white_05LAX16Y16H32_png",
    "_32px_chnicons_white_06LAX16Y16H32_png"};
} // namespace

int iconCategorySize(int category)
{
    return category >= 0 && category < iconCategoryCount ? categorySizes[category] : 0;
}

IconCell normaliseIcon(int iconNumber)
{
    const int v = (int16_t) (uint16_t) (iconNumber & 0xffff);
    if (v < lowestIcon || v > highestIcon)
        return {};
    IconCell cell{v / 100, v % 100};
    if (cell.index < 0 || cell.index >= iconCategorySize(cell.category))
        cell.index = 0;
    return cell;
}

void drawChannelIcon(juce::Graphics& g, int x, int y, int iconNumber, juce::Colour colour)
{
    const auto cell = normaliseIcon(iconNumber);
    g.setColour(colour);
    g.drawImageAt(resources::getFrame(stripNames[cell.category], cell.index), x, y, true);
}
} // namespace strips
