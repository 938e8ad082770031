// Where the fader-layer page puts its slot row, mini-map, scroll thumb and bank window, and which row a scroll
// position chooses: plain numbers the page and its tests share.
#pragma once

namespace app::layerpage
{
/** The page shows at most 12 columns; the row, the mini-map and the track step in groups of four faders. */
constexpr int maxColumns = 12;
constexpr int fadersPerRow = 4;
/** The mini-map shows 48 faders a half; the second half starts at row 12 (fader 49). */
constexpr int rowsPerHalf = 12;
constexpr int halfTrackShift = 1056;
/** Page-toggle positions: on shows the second half, off goes back to row 0 from the second half. */
constexpr int toggleOnX = 1060;
constexpr int toggleOffX = -1100;
/** Below this, scrollTo only refreshes the thumb and the mini-map. */
constexpr int refreshOnlyX = -1000;
constexpr int slotY = 356;
constexpr int miniY = 420;

/** The x of slot column c (groups of four a little apart). */
constexpr int columnX(int c)
{
    return 48 + 84 * c + 14 * (c / fadersPerRow);
}

/** The x of mini slot k's own place. */
constexpr int miniSlotX(int k)
{
    return 17 + 20 * k + 8 * (k / fadersPerRow);
}

/** The largest first row that still fills the columns: max(0, (faders - strips) / 4). */
constexpr int lastFirstRow(int faders, int strips)
{
    return faders > strips ? (faders - strips) / fadersPerRow : 0;
}

/** The row a released thumb or the toggle chooses: the nearer of two rows, held within the layer. */
int rowAtTrackX(int trackX, int faders, int strips);

/** The thumb: x for the first row (it moves within the shown half) and its width for the strips. */
constexpr int thumbX(int firstRow)
{
    return (firstRow % rowsPerHalf) * 88 + 9;
}
constexpr int thumbWidth(int strips)
{
    return 22 * strips + 6;
}

/** The x of the console's bank window for offset ofs; with the second half shown the mini slots 48 to 95 stand
    where 0 to 47 stood, and the window moves with them. */
constexpr int bankWindowX(int ofs, bool secondHalfShown)
{
    return 12 + 22 * (ofs - (secondHalfShown ? rowsPerHalf * fadersPerRow : 0));
}

/** The first row that shows the console's bank offset ofs (the first fader its surface section shows). */
constexpr int firstRowOfOffset(int ofs)
{
    return ofs > 0 ? ofs / fadersPerRow : 0;
}

/** The layer (0-based) the page shows for an area's remembered layer: the area's last layer in the tree when the
    remembered one lies beyond it, since edits of a layer outside the tree never reach the console. */
int shownLayerOf(int remembered, int layersInTree);

/** Whether a console model (0 FULL, 1 RACK, 2 COMPACT) lacks area 0..6 (greyed in the SECTION list, still
    pickable); the editor's own area is never greyed. */
bool areaMissingOnModel(int area, int model);
} // namespace app::layerpage
