// The output group page's tile grid.
#include "routing/OutputBoxes.h"

#include "ae/IoGroups.h"

using gui_modules::Placement;
using L = OutputBoxes::Layout;

namespace
{
constexpr int S = OutputBoxSmall::size;
constexpr int step = OutputBoxes::tileStep;
constexpr int perRow = OutputBoxes::columns;
/** The selection frame: 4 pixels outside the tile, 4 thick. */
constexpr int frameGap = 4;
constexpr float frameThickness = 4.0f;
constexpr float corner = 4.0f;
constexpr juce::uint32 amber = 0xfffac536;
} // namespace

// The row ids run from 0, which childAt() relies on to turn row and column into a tile index.
constexpr Placement OutputBoxes::Layout::placements[] = {
    {L::row1, 10, 6, S, S, perRow, step},
    {L::row2, 10, 6 + step, S, S, perRow, step},
    {L::row3, 10, 6 + 2 * step, S, S, perRow, step},
    {L::row4, 10, 6 + 3 * step, S, S, perRow, step},
    {L::row5, 10, 6 + 4 * step, S, S, perRow, step},
    {L::row6, 10, 6 + 5 * step, S, S, perRow, step},
    {L::row7, 10, 6 + 6 * step, S, S, perRow, step},
    {L::row8, 10, 6 + 7 * step, S, S, perRow, step},
};

OutputBoxes::OutputBoxes(const RoutingTileNodes& nodes, ncl::Cpar& outputGroupIn, ncl::Cpar& selectionIn)
    : outputGroup(outputGroupIn), selection(selectionIn)
{
    for (int i = 0; i < tileCount; ++i)
    {
        // Box ids count from 1, the array from 0. Tiles start hidden; the page shows as many as
        // its group has outputs.
        tiles[(size_t) i] = std::make_unique<OutputBoxSmall>(i + 1, nodes, &outputGroup, &selection);
        addChildComponent(*tiles[(size_t) i]);
    }
    setSize(width, heightFor(tileCount / columns));
}

OutputBoxSmall* OutputBoxes::selectedTile() const
{
    const auto& group = ae::outputGroup(outputGroup.getIndex());
    // With firstOutput 16 and count 8, selection 18 is tile 2, while 15 and 24 give -1 and 8 and
    // so no tile.
    const int i = selection.getIndex() - group.firstOutput;
    return i >= 0 && i < group.count ? tiles[(size_t) i].get() : nullptr;
}

void OutputBoxes::paint(juce::Graphics& g)
{
    if (auto* tile = selectedTile())
    {
        g.setColour(juce::Colour(amber));
        // The stroke is centred on its outline, so it covers 2 to 6 pixels outside the tile. A
        // tile at x 10, y 6 thus keeps its frame inside the grid.
        g.drawRoundedRectangle(tile->getBounds().expanded(frameGap).toFloat(), corner, frameThickness);
    }
}

void OutputBoxes::resized()
{
    gui_modules::place(Layout::placements, getWidth(), getHeight(),
                       [this](int child, int n) { return childAt(child, n); });
}

juce::Component* OutputBoxes::childAt(int child, int n)
{
    // Worked out first but used only after both ranges are checked; child 2 with n = 3 is tile 19.
    const int i = child * perRow + n;
    return child >= 0 && child < L::childCount && n >= 0 && n < perRow ? tiles[(size_t) i].get() : nullptr;
}
