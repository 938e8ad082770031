// The fader-layer channel picker's rules.
#include "shell/EditLayerTiles.h"

#include "ce/CcontrolEngine.h"

namespace app
{
namespace
{
constexpr console::Range channelTiles = console::strips::inputs;
constexpr console::Range busTiles = console::strips::destinations;
// Tile numbers are strip numbers as far as the strips go, and the DCAs follow directly after the
// last strip. Moving this start would change which slot entry a tile writes.
constexpr console::Range dcaTiles{console::strips::count, console::dcaCount};

// The range check stands here for the whole file: the public functions fetch the node first and
// return on null, so countOf and recount get a layer number that is already checked.
ce::CfaderLayer* editLayerNode(int layer)
{
    auto* mirror = CcontrolEngine::getMirror();
    if (mirror == nullptr || layer < 0 || layer >= Clocal::editLayers)
        return nullptr;
    return mirror->getArea(ce::editArea)->getLayer(layer);
}

Clocal* localState()
{
    auto* local = CcontrolEngine::getLocal();
    return local != nullptr ? local->localState : nullptr;
}

// Indexes layerCounts without a check of its own, so call it only after editLayerNode has accepted
// the layer. Without the local state the layer counts as empty.
int countOf(int layer)
{
    auto* state = localState();
    return state != nullptr ? state->layerCounts[layer]->getIndex() : 0;
}

void recount(int layer)
{
    if (auto* state = localState())
        state->updateLayerStripCount(layer);
}

void copySlot(const ce::Cfader& from, ce::Cfader& to)
{
    to.assign(from.type->getIndex(), from.index->getIndex(), from.destination->getIndex(), ncl::noForce);
}

/**
    Slot k takes slot k + 1 for k = first .. readThrough - 1. A layer has no slot past its last: when readThrough
    lies beyond it, the last slot is emptied instead of taking one.
*/
void moveTowardsStart(ce::CfaderLayer& layer, int first, int readThrough)
{
    // With 96 slots, first 3 and readThrough 5, slots 3 and 4 take slots 4 and 5. With readThrough
    // 96, slots 3 to 94 take their right neighbours and slot 95 is emptied.
    const int last = layer.getFaderCount() - 1;
    const int end = readThrough < last ? readThrough : last;
    // Runs upwards so that each slot is read before it is overwritten; downwards, one assignment
    // would spread over the whole range.
    for (int k = first; k < end; ++k)
        copySlot(*layer.getFader(k + 1), *layer.getFader(k));
    if (readThrough > last && first <= last)
        layer.getFader(last)->assign(ce::faderOff, 0, 0, ncl::noForce);
}
} // namespace

// Entry indexes count from 1 within their kind: tile 50 lies 2 into the bus tiles that start at
// 48, so it becomes bus entry 3.
LayerEntry entryOfTile(int tile)
{
    if (channelTiles.contains(tile))
        return {ce::faderChannel, channelTiles.offsetOf(tile) + 1};
    if (busTiles.contains(tile))
        return {ce::faderBus, busTiles.offsetOf(tile) + 1};
    if (dcaTiles.contains(tile))
        return {ce::faderDca, dcaTiles.offsetOf(tile) + 1};
    return {ce::faderOff, 0};
}

int tileOfEntry(int type, int index)
{
    const console::Range* tiles = nullptr;
    if (type == ce::faderChannel)
        tiles = &channelTiles;
    else if (type == ce::faderBus)
        tiles = &busTiles;
    else if (type == ce::faderDca)
        tiles = &dcaTiles;
    // The index is checked before the sum, because index 0 or one past the range would land on a
    // neighbouring kind's tile. Bus entry 28 gives 48 + 28 - 1 = 75, the last bus tile.
    if (tiles == nullptr || index < 1 || index > tiles->count)
        return -1;
    return tiles->first + index - 1;
}

std::array<bool, pickerTileCount> markedTiles(const std::vector<LayerEntry>& entries, int count)
{
    std::array<bool, pickerTileCount> marks{};
    // The count may be larger than the list, so both limit the walk. Entries that name the same
    // tile share one mark.
    for (int s = 0; s < count && s < (int) entries.size(); ++s)
    {
        const int tile = tileOfEntry(entries[(size_t) s].type, entries[(size_t) s].index);
        if (tile >= 0)
            marks[(size_t) tile] = true;
    }
    return marks;
}

std::array<bool, pickerTileCount> editLayerMarks(int layer)
{
    auto* node = editLayerNode(layer);
    if (node == nullptr)
        return {};
    std::vector<LayerEntry> entries;
    for (int s = 0; s < node->getFaderCount(); ++s)
        entries.push_back({node->getFader(s)->type->getIndex(), node->getFader(s)->index->getIndex()});
    return markedTiles(entries, countOf(layer));
}

bool appendTileToEditLayer(int layer, int tile)
{
    auto* node = editLayerNode(layer);
    const auto entry = entryOfTile(tile);
    if (node == nullptr || entry.type == ce::faderOff)
        return false;
    const int count = countOf(layer);
    // The count is also the index of the slot to write, so a count equal to the number of slots
    // means the layer is full.
    if (count >= node->getFaderCount())
        return false;
    auto* slot = node->getFader(count);
    slot->assign(entry.type, entry.index, 0, ncl::noForce);
    slot->notifyChange();
    // Must follow the write: the next append takes its slot from this count.
    recount(layer);
    return true;
}

void removeTileFromEditLayer(int layer, int tile)
{
    auto* node = editLayerNode(layer);
    const auto entry = entryOfTile(tile);
    if (node == nullptr || entry.type == ce::faderOff)
        return;
    const int count = countOf(layer);
    int found = -1;
    // Stops at the first match, so a tile that stands in the layer twice loses one slot per call.
    for (int s = 0; s < count && s < node->getFaderCount() && found < 0; ++s)
        if (node->getFader(s)->type->getIndex() == entry.type && node->getFader(s)->index->getIndex() == entry.index)
            found = s;
    if (found < 0)
        return;
    // Passing the count as the read limit pulls in the slot just after the content, which fills
    // the place the last content slot leaves.
    moveTowardsStart(*node, found, count);
    recount(layer);

    // A layer never starts with empty slots after a removal.
    const int before = countOf(layer);
    // Each pass drops one leading empty slot, so the read limit shrinks with n: for a count of 3
    // it is 3, 2, 1, 0. The bound on n ends the loop even when the whole layer is empty.
    for (int n = 0; n <= before && node->getFader(0)->type->getIndex() == ce::faderOff; ++n)
    {
        moveTowardsStart(*node, 0, before - n);
        recount(layer);
    }
}
} // namespace app
