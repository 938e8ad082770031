// The effects model chooser's grid as constant data and the small rules of the effects-slot frames.
#include "shell/FxSlotRules.h"

#include "console/ConsoleLayout.h"

namespace fxslots
{
namespace
{
// clang-format off
constexpr std::array<std::array<int8_t, tileCount>, tabCount> tiles{{
    {0, 1, -1, -1, -1, -1, 2, 3, 4, 5, 6, 7, 26, 8, 9, 10, 27, -1, 11, 12, 13, 14, 15, -1, 16, 17, 18, -1, -1, -1,
     19, 20, 21, 22, 23, -1, 24, 25, -1, -1, -1, -1},
    {0, 1, -1, -1, -1, -1, 2, 3, 32, -1, -1, -1, 33, 29, 6, -1, -1, -1, 7, 8, 9, 10, 16, 30, 31, 4, 5, -1, -1, -1,
     11, 12, 13, 14, 15, -1, 22, 17, 18, 19, 20, 21},
    {0, 1, -1, -1, -1, -1, 23, 24, 25, 26, 27, 28, 34, 35, 36, 37, 38, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
     -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
}};
// clang-format on

// Model ids by tab: the channel-strip emulations sit above 52, the graphic EQ with id 59 among them is a tab-1
// model, and from 28 on the processors of tab 1 begin.
constexpr int taviGraphicEq = 59;
constexpr int firstChannelModel = 53;
constexpr int firstProcessorModel = 28;
} // namespace

const std::array<std::array<int8_t, tileCount>, tabCount>& tileTable()
{
    return tiles;
}

int tabOfModel(int modelId)
{
    if (modelId == taviGraphicEq)
        return 1;
    if (modelId >= firstChannelModel)
        return 2;
    return modelId >= firstProcessorModel ? 1 : 0;
}

int stepOfTile(int tab, int tile, bool fullTable, int shift, int modelCount)
{
    if (tab < 0 || tab >= tabCount || tile < 0 || tile >= tileCount)
        return emptyTile;
    // Tab 0 holds the models only the full table has.
    if (tab == 0 && !fullTable)
        return emptyTile;
    int step = tiles[(size_t) tab][(size_t) tile];
    if (step >= 2 && tab > 0 && fullTable)
        step += shift;
    return step >= 0 && step < modelCount ? step : emptyTile;
}

int insertedStrip(int assignedChannelStep)
{
    const int strip = assignedChannelStep - 1;
    return strip >= 0 && strip < console::strips::count ? strip : -1;
}
} // namespace fxslots
