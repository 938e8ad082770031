// The rows of the channel editor's left column as one table, and the rules over it: where the editor strip's fields,
// the process blocks and the send-tap handle stand, how a dragged block or handle lands, and where the tap wire runs.
#pragma once

#include <cstdint>
#include <string>

namespace app
{
/*
    One table places the editor strip's rows, the five process blocks, the send-tap handle and the tap wire, so that
    the four stay aligned. Row set 0 serves channels and aux channels, row set 1 buses, mains and matrices; rows 5
    and 6 trade places in set 1 (the thin fader row moves up over the first lower field).
*/
constexpr int processRowCount = 10;
constexpr int inputSideRows = 0;
constexpr int busSideRows = 1;
constexpr int processRowY[2][processRowCount] = {{0, 34, 82, 130, 178, 226, 274, 290, 338, 386},
                                                 {0, 34, 82, 130, 178, 242, 226, 290, 338, 386}};
constexpr int processRowHeight[processRowCount] = {26, 42, 42, 42, 42, 42, 10, 42, 42, 42};
/** The thin row of the editor strip's fader field. */
constexpr int faderRow = 6;

/** The row set of a strip kind (0 channel, 1 aux, 2 bus, 3 main, 4 matrix). */
constexpr int rowSetOfKind(int kind)
{
    return kind >= 2 ? busSideRows : inputSideRows;
}

// Process blocks: types 0..3 stand for the letters of a channel's "proc" order, type 4 is the fixed post insert.
constexpr int processBlockCount = 5;
constexpr int postInsertBlock = 4;
constexpr char processLetters[] = "GDEI";
constexpr int processBlockX = 76;
/** Where block t stands before any order places it: (76, 104 + 48 t). */
constexpr int processBlockTop = 104;
constexpr int processBlockPitch = 48;
/** A block stands this far below the top of its strip row. */
constexpr int processBlockInset = 5;
/** How far a block must travel to change its place; a dragged block stays between these tops. */
constexpr int processDragStep = 48;
constexpr int processDragTop = 64;
constexpr int processDragBottom = 256;

/** The top of the block standing at order position 0..3 in a row set. */
constexpr int processBlockY(int rowSet, int position)
{
    return processRowY[rowSet][position + 2] + processBlockInset;
}

/** The letter of block type 0..3 in an order text, 0..3 (the last of several), or -1 when the text lacks it. */
int processLetterPosition(const char* order, int type);

/** The top of a dragged block: its top at the press moved by the mouse, held between 64 and 256. */
int draggedBlockY(int startY, int mouseDelta);

/**
    The order position 0..3 a block released at y lands on, for a block pressed at startY: one row step or more
    down counts from y - 86, one or more up from y - 36; less than a step keeps the place it was pressed at.
*/
int blockDropTarget(int startY, int y);

/**
    The order text after block type 0..3 moves to position target (held at 3 at most) within order, a four-letter
    text such as "GDEI": the letters between shift one place towards the gap. Empty when nothing changes.
*/
std::string movedProcessOrder(const char* order, int type, int target);

// The send-tap handle of a channel: eight tap points "IN" .. "POST".
constexpr int tapPointCount = 8;
/** The handle needs to travel this far before a release changes the tap point. */
constexpr int tapMoveThreshold = 8;
/** The handle's top where it rests for tap point 0..7: 19, 67, 115, 163, 211, 259, 275, 323. */
constexpr int tapRestY(int tap)
{
    return processRowY[inputSideRows][tap + 1] - 15;
}
/** The top of a dragged handle: its top at the press moved by the mouse, at most 336, and 4 when below 5. */
int draggedHandleY(int startY, int mouseDelta);
/** The tap point 0..7 of a handle released at y: the midpoints between rows that y + 16 reaches. */
int tapPointAtHandle(int handleY);
/** Handles from this top on are drawn as post-fader. */
constexpr int postFaderHandleY = 268;

// The tap wire of the home view: from the strip's tap row down the column's right edge to the sends row.
/** The tap row of a strip kind: a channel's tap point, 5 for an aux, 4 for a bus or main, -1 (no wire) for a matrix. */
int tapRowOf(int kind, int tapPoint);
/** The y the wire leaves the strip at for tap row b in a row set: below that row, two lower for the first. */
int tapWireY(int rowSet, int tapRow);
/** The tap marker's colour: red before the fader, green for "AFL" and "POST". */
uint32_t tapMarkerColour(int tapRow);
constexpr uint32_t preFaderTapColour = 0xffe50041;
constexpr uint32_t postFaderTapColour = 0xff00bf3f;
} // namespace app
