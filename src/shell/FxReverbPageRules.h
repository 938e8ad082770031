// Rules of the multi-page and vintage reverb pages that need no display: value arcs, the early-reflection controls
// each pattern uses, the rolling preset display, the preset list's grid, the view slide and the LED ladders.
#pragma once

namespace rvx3rules
{
/** How a rotary shows its value; the codes are the page table's. */
enum DisplayStyle : int
{
    arcFromStart = 0,
    arcFromCentre = 2,
    marker = 5,
    listStepper = 12
};

/** Positions a value is mapped onto before it becomes an angle. */
constexpr int arcPositions = 300;

/** An arc in degrees: 0 straight down, growing clockwise (30 at about 7 o'clock, 180 at the top). */
struct Arc
{
    int start = 30;
    int end = 330;
    bool operator==(const Arc& other) const { return start == other.start && end == other.end; }
};

/** The arc of a value mapped onto 0..arcPositions - 1; a list stepper keeps the last arc. */
Arc arcFor(int style, int scaled, Arc last);

/** Whether ER SIZE or ER POS means anything for early-reflection pattern erType (the ER TYPE's step index). */
bool erSizeShown(int erType);
bool erPositionShown(int erType);

/** One row of the rolling preset display. */
struct PresetRow
{
    int item;
    float fontHeight;
    int y;
    /** The palette grey the row is drawn in unless it is the loaded preset. */
    int grey;
};

constexpr int presetRowCount = 7;

/** The rows drawn around selection among count presets, top to bottom; returns how many were written to out. */
int presetRows(int selection, int count, PresetRow (&out)[presetRowCount]);

/** The preset list: four columns below a 4-pixel left margin, rows from the full count, at most maxItems listed. */
struct ListGrid
{
    static constexpr int columns = 4;
    static constexpr int margin = 4;
    static constexpr int maxItems = 200;

    ListGrid(int steps, int columnWidth, int rowHeight);

    /** Top-left of item i's label. */
    int itemX(int i) const;
    int itemY(int i) const;
    /** The listed item under (x, y), or -1 for the margin, past the last item or outside the list. */
    int itemAt(int x, int y) const;
    int width() const { return columns * columnWidth + margin; }
    int height() const { return rows * rowHeight; }

    int rows;
    int count;
    int columnWidth;
    int rowHeight;
};

/** The frame's vertical movement per slide step, and where it rests in each view for a page of pageHeight. */
constexpr int slideStep = 48;
constexpr int upperViewOffset(int)
{
    return 0;
}
constexpr int lowerViewOffset(int pageHeight)
{
    return slideStep - pageHeight;
}
/** The frame's position at construction: one step short of the lower view. */
constexpr int startOffset(int pageHeight)
{
    return 2 * slideStep - pageHeight;
}
/** One step from offset toward target, never past it. */
int nextSlideOffset(int offset, int target);
} // namespace rvx3rules

namespace ladders
{
/** The position of the first of count descending thresholds that value meets, or -1 when it meets none. */
int ladderState(const float* thresholds, int count, float value);
} // namespace ladders
