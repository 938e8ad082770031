// The channel editor's left column without a display: where blocks land, what a move does to the order, where the
// handle rests and which tap point a drop gives, and where the tap wire leaves the strip.
#include "shell/ProcessRows.h"

#include <gtest/gtest.h>

using namespace app;

TEST(ProcessRowsTest, ADroppedBlockLandsOnThePositionItWasDraggedTo)
{
    struct Case
    {
        const char* order;
        int type;
        int startPosition;
        int mouseDelta;
        const char* written; // "" when the order stays
    };
    const Case cases[] = {
        {"GDEI", 1, 1, 48, "GEDI"},                                // D one row down
        {"GDEI", 0, 0, 400, "DEIG"},                               // G to the bottom (held at the lowest top)
        {"GDEI", 1, 1, -52, "DGEI"},                               // D one row up
        {"GDEI", 1, 1, 47, ""},                                    // less than a row: back on its row
        {"GDEI", 1, 1, -47, ""},     {"GDEI", 3, 3, -400, "IGDE"}, // I to the top (held at the highest top)
        {"EDIG", 0, 3, -96, "EDGI"},                               // G 96 px up lands one place up
    };
    for (const auto& c : cases)
    {
        const int startY = processBlockY(inputSideRows, c.startPosition);
        const int y = draggedBlockY(startY, c.mouseDelta);
        EXPECT_EQ(movedProcessOrder(c.order, c.type, blockDropTarget(startY, y)), c.written)
            << c.order << " type " << c.type << " by " << c.mouseDelta;
    }
    EXPECT_EQ(draggedBlockY(87, -100), processDragTop);
    EXPECT_EQ(draggedBlockY(87, 1000), processDragBottom);
}

TEST(ProcessRowsTest, OrderTextsThatLackALetterOrAreShortChangeOnlyWhatTheyHold)
{
    EXPECT_EQ(processLetterPosition("GDEI", 2), 2);
    EXPECT_EQ(processLetterPosition("GD", 2), -1);
    EXPECT_EQ(processLetterPosition("GXEI", 1), -1);
    EXPECT_EQ(processLetterPosition(nullptr, 0), -1);
    EXPECT_EQ(movedProcessOrder("GD", 0, 1), "");
    EXPECT_EQ(movedProcessOrder("GDEI", 4, 1), "") << "the post insert has no letter";
    EXPECT_EQ(movedProcessOrder("GDEI", 2, 9), "GDIE") << "a target past the end is the last place";
}

TEST(ProcessRowsTest, TheHandleRestsOnItsTapRowAndADropPicksTheRowItReaches)
{
    const int rests[tapPointCount] = {19, 67, 115, 163, 211, 259, 275, 323};
    for (int tap = 0; tap < tapPointCount; ++tap)
    {
        EXPECT_EQ(tapRestY(tap), rests[tap]);
        EXPECT_EQ(tapPointAtHandle(tapRestY(tap)), tap) << "a handle at rest keeps its tap point";
    }
    // The thresholds lie halfway between rows: 56, 104, 152, 200, 248, 280, 312 for y + 16.
    EXPECT_EQ(tapPointAtHandle(56 - 16 - 1), 0);
    EXPECT_EQ(tapPointAtHandle(56 - 16), 1);
    EXPECT_EQ(tapPointAtHandle(312 - 16 - 1), 6);
    EXPECT_EQ(tapPointAtHandle(312 - 16), 7);
    EXPECT_EQ(draggedHandleY(100, 1000), 336);
    EXPECT_EQ(draggedHandleY(19, -15), 4);
    EXPECT_EQ(draggedHandleY(19, -14), 5);
}

TEST(ProcessRowsTest, TheTapWireLeavesTheStripAtTheTapRowOfEachKind)
{
    struct Case
    {
        int kind;
        int tapPoint;
        int row;
        int wireY;
        uint32_t marker;
    };
    const Case cases[] = {
        {0, 0, 0, 28, preFaderTapColour},   {0, 5, 5, 268, preFaderTapColour}, {0, 6, 6, 284, postFaderTapColour},
        {0, 7, 7, 332, postFaderTapColour}, {1, 7, 5, 268, preFaderTapColour}, {2, 7, 4, 220, preFaderTapColour},
        {3, 0, 4, 220, preFaderTapColour},
    };
    for (const auto& c : cases)
    {
        const int row = tapRowOf(c.kind, c.tapPoint);
        EXPECT_EQ(row, c.row) << "kind " << c.kind;
        EXPECT_EQ(tapWireY(rowSetOfKind(c.kind), row), c.wireY) << "kind " << c.kind;
        EXPECT_EQ(tapMarkerColour(row), c.marker) << "kind " << c.kind;
    }
    EXPECT_EQ(tapRowOf(4, 3), -1) << "a matrix has no tap wire";
}
