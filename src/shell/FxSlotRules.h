// What the effects-slot frames and the effects model chooser decide without a display: the chooser's tile grid and
// tab, which model a tile stands for on a unit, where a frame was clicked, and the checks on a unit's model and
// insertion before they index a picture or a strip.
#pragma once

#include "models/fx/FxModelInfo.h"

#include <array>
#include <cstdint>

namespace fxslots
{
// ---- the model chooser ------------------------------------------------------------------------------------------

constexpr int tabCount = 3;
/** Tiles per tab: seven rows of six. */
constexpr int tileCount = 42;
constexpr int tileColumns = 6;
/** A tile that shows no model. */
constexpr int emptyTile = -1;

/**
    The chooser's grid: per tab, the "mdl" step each tile stands for. Tab 0 counts in the full table (units 1 to 8
    only); tabs 1 and 2 count in the reduced table, where 0 is "NONE", 1 "EXTERNAL" and 2 on the reduced rows.
*/
const std::array<std::array<int8_t, tileCount>, tabCount>& tileTable();

/** The tab a unit of the full table opens on for its current model id: the tab that holds that model. */
int tabOfModel(int modelId);

/** The tab a unit of the reduced table opens on: it has no tab 0, so a remembered 0 becomes 1. */
constexpr int reducedUnitTab(int rememberedTab)
{
    return rememberedTab == 0 ? 1 : rememberedTab;
}

/**
    The "mdl" step of tile 0..41 of a tab on a unit. shift: how many more models the full table has than the reduced
    one (the step counts of the two kinds of "mdl"); on a full-table unit the reduced numbering of tabs 1 and 2 is
    moved up by it from step 2 on. modelCount: the unit's own number of steps. A tile whose step lies outside the
    unit's list is empty: the parameter would clamp its write onto a model the user did not choose.
*/
int stepOfTile(int tab, int tile, bool fullTable, int shift, int modelCount);

// ---- the slot frames ---------------------------------------------------------------------------------------------

/** The x up to which a click lands in the name column, and the y up to which the rest reports the upper part. */
constexpr int nameColumnRight = 75;
constexpr int upperPartBottom = 69;

/** What a frame that reports by position posts: 1 in the name column, 2 above and 3 below the line at y 69. */
constexpr int clickValue(int x, int y)
{
    return x <= nameColumnRight ? 1 : (y <= upperPartBottom ? 2 : 3);
}

/** The preview film strip's frame of a model id, or -1 where the strip has none (it holds ids 0 to 64). */
constexpr int previewFrame(int modelId)
{
    return modelId >= 0 && modelId < fxModelNumberCount ? modelId : -1;
}

/** The strip 0..75 a unit is inserted on, from its "$a_chn" step; -1 for none, and for a step beyond the strips. */
int insertedStrip(int assignedChannelStep);

/** The home view's insert page for a unit's "$a_pos": 5 the pre insert, 6 the post insert. */
constexpr int insertPage(bool post)
{
    return post ? 6 : 5;
}

/** The colours a frame uses. */
inline constexpr uint32_t selectedColour = 0xfff0cb5c;
inline constexpr uint32_t idleColour = 0xff8e8e8e;
inline constexpr uint32_t pictureArea = 0xff2b2b2b;
inline constexpr uint32_t stripArea = 0xff373737;
inline constexpr uint32_t lightText = 0xffcbcbcb;
inline constexpr uint32_t preColour = 0xffff4343;
inline constexpr uint32_t postColour = 0xff00bf3f;
} // namespace fxslots
