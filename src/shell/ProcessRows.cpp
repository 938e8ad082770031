// The rules of the channel editor's left column: block drops, order moves, tap points and the tap wire.
#include "shell/ProcessRows.h"

#include <algorithm>
#include <cstring>

namespace app
{
// Turns mouse travel in the channel editor's left column into block places, order texts and tap
// points, and tap points into the wire's start and colour. The top from draggedBlockY suits
// blockDropTarget, whose result is the target for movedProcessOrder; draggedHandleY feeds
// tapPointAtHandle likewise. The asserts pin the row table's spacing, because offsets below are
// plain numbers that would not follow a moved row.
static_assert(processBlockY(inputSideRows, 0) == 87 && processBlockY(inputSideRows, 3) == 231,
              "a channel's blocks stand on its gate to insert rows");
static_assert(tapRestY(0) == 19 && tapRestY(6) == 275 && tapRestY(7) == 323, "the handle rests on its tap row");

int processLetterPosition(const char* order, int type)
{
    if (order == nullptr || type < 0 || type >= 4)
        return -1;
    const auto length = (int) std::min<size_t>(std::strlen(order), 4);
    for (int k = length - 1; k >= 0; --k)
        if (order[k] == processLetters[type])
            return k;
    return -1;
}

int draggedBlockY(int startY, int mouseDelta)
{
    return std::clamp(startY + mouseDelta, processDragTop, processDragBottom);
}

int blockDropTarget(int startY, int y)
{
    // Block tops 87, 135, 183 and 231 less 86 divide by 48 to places 0 to 3. Pressed at 87 and
    // released at 140, a block gives 54 / 48 = 1; pressed at 135 and released at 83, it gives 47 /
    // 48 = 0.
    int anchor = startY - 86;
    if (y - startY >= processDragStep)
        anchor = y - 86;
    else if (startY - y >= processDragStep)
        anchor = y - 36;
    return anchor / processDragStep;
}

std::string movedProcessOrder(const char* order, int type, int target)
{
    if (order == nullptr || std::strlen(order) < 4 || type < 0 || type >= 4)
        return {};
    std::string text(order, 4);
    // A letter the text lacks counts as standing first, as the order list never lacks one.
    const int from = std::max(processLetterPosition(order, type), 0);
    const int to = std::clamp(target, 0, 3);
    if (from == to)
        return {};
    const char letter = processLetters[type];
    if (from < to)
        std::rotate(text.begin() + from, text.begin() + from + 1, text.begin() + to + 1);
    else
        std::rotate(text.begin() + to, text.begin() + from, text.begin() + from + 1);
    // Matters when the letter was missing: "DDEI" with G sent to place 2 rotates to "DEDI", then
    // becomes "DEGI".
    text[(size_t) to] = letter;
    return text;
}

int draggedHandleY(int startY, int mouseDelta)
{
    const int y = std::min(startY + mouseDelta, 336);
    return y < 5 ? 4 : y;
}

int tapPointAtHandle(int handleY)
{
    const int centre = handleY + 16;
    int tap = 0;
    // The midpoints ascend (56, 104, 152, 200, 248, 280, 312), so the number reached is the tap: a
    // handle at 275 has centre 291, reaches six and gives 6.
    for (int k = 0; k < tapPointCount - 1; ++k)
        if (centre >= (processRowY[inputSideRows][k + 1] + processRowY[inputSideRows][k + 2] - 4) / 2)
            ++tap;
    return tap;
}

int tapRowOf(int kind, int tapPoint)
{
    switch (kind)
    {
        case 0:
            return std::clamp(tapPoint, 0, tapPointCount - 1);
        case 1:
            return 5;
        case 2:
        case 3:
            return 4;
        default:
            return -1;
    }
}

int tapWireY(int rowSet, int tapRow)
{
    // The row table is indexed unchecked, so a matrix's -1 from tapRowOf must be kept out.
    return processRowY[rowSet][tapRow] + processRowHeight[tapRow] + (tapRow == 0 ? 2 : 0);
}

uint32_t tapMarkerColour(int tapRow)
{
    return tapRow >= 6 ? postFaderTapColour : preFaderTapColour;
}
} // namespace app
