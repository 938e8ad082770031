// The dynamics model chooser.
#include "views/DynSelect.h"

#include "gui_modules/Palette.h"
#include "models/dynamics/Cdynamics.h"

using gui_modules::paletteColour;

namespace
{
// Keeps a grid of model tiles in step with one node's model parameter. A tile exists for each
// possible list position from the start, and refresh moves it to its model's cell or hides it.
// setNode ties refresh to the parameter, so a later model change lays the grid out again.
constexpr int modelTag = 0;
constexpr int columns = 6;
} // namespace

DynSelect::DynSelect()
{
    for (int i = 0; i < dynview::modelIdCount; ++i)
    {
        auto& tile = tiles[(size_t) i];
        // Position 8 starts in column 2 of row 1.
        tile = std::make_unique<DynFrame>(i);
        // Until a node comes each tile stands in the cell of its list position.
        const auto at = dynview::cellPosition({i % columns, i / columns});
        tile->setTopLeftPosition(at.x, at.y);
        addAndMakeVisible(*tile);
    }
    setSize(dynview::chooserWidth, dynview::chooserHeight);
}

DynSelect::~DynSelect() = default;

void DynSelect::setNode(ae::Cdynamics* nodeIn)
{
    node = nodeIn;
    if (node == nullptr)
    {
        // Without the binding no more refreshes come, and the tiles stay as they stand.
        bindings.unbind(modelTag);
        return;
    }
    bindings.bind(modelTag, &node->getModel(), [this] { refresh(); });
}

void DynSelect::refresh()
{
    if (node == nullptr)
        return;
    const int items = node->getModel().getSteps();
    for (int i = 0; i < dynview::modelIdCount; ++i)
    {
        auto& tile = *tiles[(size_t) i];
        const int id = i < items ? node->modelId(i) : -1;
        // This test also guards the modelCells[id] lookup below.
        if (!dynview::hasCell(id))
        {
            tile.setVisible(false);
            continue;
        }
        tile.setNode(node);
        const auto at = dynview::cellPosition(dynview::modelCells[id]);
        tile.setTopLeftPosition(at.x, at.y);
        tile.repaint();
    }
}

void DynSelect::paint(juce::Graphics& g)
{
    g.fillAll(paletteColour(gui_modules::grey0));
    g.setColour(paletteColour(gui_modules::grey3));
    g.fillRect(getLocalBounds().reduced(2));
}
