// The EQ model selector.
#include "views/EqSelect.h"

#include "ae/Cchannel.h"
#include "ce/CcontrolEngine.h"
#include "gui_modules/Palette.h"
#include "models/eq/Cequalizer.h"
#include "strips/StripNodes.h"
#include "views/EqViewTables.h"

using gui_modules::paletteColour;

namespace
{
constexpr int modelTag = 0;

// The steps are a 172 x 92 tile plus a gap of 8; three columns give 3 * 180 + 8 = 548, the
// selector's width.
juce::Point<int> tilePosition(int column, int row)
{
    return {180 * column + 8, 100 * row + 8};
}
} // namespace

EqSelect::EqSelect()
{
    for (int i = 0; i < eqviews::modelTileCount; ++i)
    {
        auto& tile = tiles[(size_t) i];
        tile = std::make_unique<EqFrame>(i);
        // Before a strip is set every tile stands in the channel layout's place.
        const auto& place = eqviews::modelTiles[eqviews::channelTiles][i];
        // Tile 7 waits in row 3, at y = 308, just below the initial height and so out of sight.
        tile->setTopLeftPosition(tilePosition(place.column, i == 7 ? 3 : place.row));
        addAndMakeVisible(*tile);
    }
    setSize(width, 308);
}

EqSelect::~EqSelect() = default;

void EqSelect::setStrip(int stripIn)
{
    const auto* node = strips::stripAt(stripIn);
    auto* model = node != nullptr && node->eq != nullptr ? node->eq->modelParam() : nullptr;
    // Leaving here keeps the previous strip, layout and binding.
    if (model == nullptr)
    {
        if (auto* local = CcontrolEngine::getLocal())
            local->popupIndex->setIndex(0, ncl::noForce, ncl::editorSource);
        return;
    }

    strip = stripIn;
    const auto& group = eqviews::modelTiles[eqviews::tileGroupOf((int) node->kind)];
    int lastRow = 0;
    for (int i = 0; i < eqviews::modelTileCount; ++i)
    {
        auto& tile = *tiles[(size_t) i];
        const auto& place = group[i];
        tile.setTopLeftPosition(tilePosition(place.column, place.row));
        tile.setVisible(place.shown);
        // The row must be set before modelChanged runs, because the tile looks its name up by that
        // row.
        tile.setModelRow(place.modelRow);
        if (place.shown)
            lastRow = std::max(lastRow, place.row);
    }
    // Hidden tiles don't count towards the height: a last row of 2 gives 308, one of 3 gives 408.
    setSize(width, 100 * lastRow + 108);
    bindings.bind(modelTag, model, [this] { modelChanged(); });
}

// Handing each tile the same strip again makes it repaint, and its paint compares its row with the
// model's current index, which moves the outline.
void EqSelect::modelChanged()
{
    for (auto& tile : tiles)
        tile->setStrip(strip);
}

void EqSelect::paint(juce::Graphics& g)
{
    g.fillAll(paletteColour(gui_modules::grey0));
    g.setColour(paletteColour(gui_modules::grey3));
    g.fillRect(getLocalBounds().reduced(2));
}
