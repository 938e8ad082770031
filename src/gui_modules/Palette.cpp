// The editor's colour table: nine greys that follow the "gamma" preference and the fixed accent colours.
#include "gui_modules/Palette.h"

#include "models/UserColours.h"
#include "ncl/Console.h"

#include <cmath>
#include <set>

namespace gui_modules
{
uint32_t palette[paletteSize] = {};

// The core's user colour table, which the surfaces read too; taken entry by entry so both stay one table.
static_assert(channelColourCount == models::userColourCount, "one user colour table");
const uint32_t channelColours[channelColourCount] = {
    models::userColours[0],  models::userColours[1],  models::userColours[2],  models::userColours[3],
    models::userColours[4],  models::userColours[5],  models::userColours[6],  models::userColours[7],
    models::userColours[8],  models::userColours[9],  models::userColours[10], models::userColours[11],
    models::userColours[12], models::userColours[13], models::userColours[14], models::userColours[15],
    models::userColours[16], models::userColours[17]};

namespace
{
// The brightness of each grey at gamma 1.0. Grey2 and grey5 are the single-precision values nearest 13/96 and
// 89/192 written out as doubles: the console computes from exactly these.
constexpr double greyBase[9] = {0.0,       0.08984375, 0.1354166716337204, 0.1953125, 0.2890625, 0.4635416567325592,
                                0.7578125, 0.84765625, 0.99609375};

constexpr uint32_t fixedColours[paletteSize - firstFixedColour] = {
    0xff4175c8, 0xff00a5ff, 0xff4700ff, 0xff00d0d4, 0xff00bf3f, 0xff829900, 0xffe7d600, 0xffbd631a,
    0xffe50041, 0xffff5f5f, 0xffff00fd, 0xff9e00ff, 0xfff25056, 0xff1ed760, 0xff4a90e2, 0xffe7d600,
    0xfffac536, 0xff4cf0fa, 0xff68101c, 0xffe0a040, 0xff2d3c53, 0xff3d4c80};

juce::Colour checkedColour(const uint32_t* table, int size, int index, std::set<int>& reported, const char* what)
{
    if (index >= 0 && index < size)
        return juce::Colour(table[index]);

    // Paint code asks again at every repaint: one line per wrong index is enough to find the caller.
    if (reported.insert(index).second && consoleStream != nullptr)
        consoleStream->printf("GUI: no %s colour %d\n", what, index);
    return juce::Colour(placeholderColour);
}
} // namespace

void setPaletteGamma(float gamma)
{
    const double exponent = (double) (1.0f / gamma);

    for (int k = 0; k <= grey8; ++k)
    {
        // Narrowing, the single-precision product and the truncation are the console's own steps: rounding or
        // clamping here would shift a grey by one level of 8.
        const float level = (float) std::pow(greyBase[k], exponent) * 256.0f;
        const uint32_t component = (uint32_t) (int32_t) level & 0xf8u;
        palette[k] = 0xff000000u | component * 0x010101u;
    }

    for (int k = firstFixedColour; k < paletteSize; ++k)
        palette[k] = fixedColours[k - firstFixedColour];
}

juce::Colour paletteColour(int index)
{
    static std::set<int> reported;
    return checkedColour(palette, paletteSize, index, reported, "palette");
}

juce::Colour channelColour(int index)
{
    static std::set<int> reported;
    return checkedColour(channelColours, channelColourCount, index, reported, "strip");
}
} // namespace gui_modules
