// The fader-layer channel picker's rules without a display: which slot entry a tile stands for, which tiles a layer
// marks, and how a tile is added to or taken out of one of the editor's own layers.
#pragma once

#include "console/ConsoleLayout.h"
#include "shell/FaderLayerMath.h"

#include <array>
#include <vector>

/*
    Who calls whom: the picker (message thread) calls these on one of the 11 layers of the console mirror's "ZEDIT"
    area; they write the slots' "type", "i" and "dst" by step index with the editor as source, and keep the layer's
    "count" of "_local" up to date through Clocal::updateLayerStripCount. Without a console mirror or for a layer
    outside 0..10 they do nothing.
*/

namespace app
{
/**
    The picker's tiles: 0..47 the channels and aux channels (a "CH" slot, "i" = tile + 1), 48..75 the buses, mains
    and matrices ("BUS", "i" = tile - 47), 76..91 the DCAs ("DCA", "i" = tile - 75). Tile 92 stands for the BLANK
    key, which has no slot of its own.
*/
constexpr int pickerTileCount = console::strips::count + console::dcaCount;
constexpr int blankTile = pickerTileCount;

/** The slot entry a tile 0..91 writes; type OFF for any other tile. */
LayerEntry entryOfTile(int tile);

/** The tile an entry names, or -1 (other types, or an index outside the tiles). */
int tileOfEntry(int type, int index);

/** Which tiles the first count entries name. */
std::array<bool, pickerTileCount> markedTiles(const std::vector<LayerEntry>& entries, int count);

/** The marks of edit layer 0..10 of the console mirror, by its "count". */
std::array<bool, pickerTileCount> editLayerMarks(int layer);

/**
    Writes tile 0..91 into the first slot after the layer's content (slot "count"), "dst" 0, announces the slot and
    recounts. False, and nothing written, when the layer is full (count 96) or the tile is not one.
*/
bool appendTileToEditLayer(int layer, int tile);

/**
    Takes the first slot below "count" that names tile 0..91 out of the layer: the later slots of the content move
    one place towards the start; then empty slots at the start of the layer are dropped the same way. Slots move
    only up to slot 95, which is left empty ("type" OFF, "i" 0, "dst" 0) when it moved. Recounts after each move.
    Nothing when count is 0 or no slot names the tile.
*/
void removeTileFromEditLayer(int layer, int tile);
} // namespace app
