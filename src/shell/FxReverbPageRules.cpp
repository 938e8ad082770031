// Rules of the multi-page and vintage reverb pages that need no display.
#include "shell/FxReverbPageRules.h"

#include <algorithm>

namespace rvx3rules
{
namespace
{
/** Degrees where the value arcs begin: the empty end of the scale. */
constexpr int arcOrigin = 30;
/** A centred arc never shrinks below the sliver from 178 to 182 degrees, so its zero stays visible. */
constexpr int centreLow = 178;
constexpr int centreHigh = 182;
constexpr int centreGrowth = 183;
constexpr int markerHalf = 10;
/** The patterns that use ER SIZE and ER POS, by step index. */
constexpr int lastRoomWithSize = 5;
constexpr int lastPattern = 23;

constexpr PresetRow rowShapes[presetRowCount] = {
    {-3, 11, 2, 4}, {-2, 12, 24, 5}, {-1, 16, 48, 6}, {0, 18, 74, 8}, {1, 16, 102, 6}, {2, 12, 126, 5}, {3, 11, 148, 4},
};
} // namespace

Arc arcFor(int style, int scaled, Arc last)
{
    const int m = scaled + arcOrigin;
    switch (style)
    {
        case arcFromStart:
            return {arcOrigin, m};
        case arcFromCentre:
            return {std::min(m, centreLow), m >= centreGrowth ? m : centreHigh};
        case marker:
            return {m - markerHalf, m + markerHalf};
        default:
            return last;
    }
}

bool erSizeShown(int t)
{
    return t <= lastRoomWithSize || t == 11 || t == 16 || t == lastPattern;
}

bool erPositionShown(int t)
{
    return t == 11 || t == 12 || t == 14 || (t >= 16 && t <= 21) || t >= lastPattern;
}

int presetRows(int s, int n, PresetRow (&out)[presetRowCount])
{
    int written = 0;
    for (const auto& shape : rowShapes)
    {
        const int item = s + shape.item;
        if (item >= 0 && item < n && s >= 0)
            out[written++] = {item, shape.fontHeight, shape.y, shape.grey};
    }
    return written;
}

ListGrid::ListGrid(int steps, int columnWidthIn, int rowHeightIn)
    : rows(std::max(0, steps) / columns + 1), count(std::clamp(steps, 0, maxItems)), columnWidth(columnWidthIn),
      rowHeight(rowHeightIn)
{
}

int ListGrid::itemX(int i) const
{
    return columnWidth * (i / rows) + margin;
}

int ListGrid::itemY(int i) const
{
    return rowHeight * (i % rows);
}

int ListGrid::itemAt(int x, int y) const
{
    if (x < margin || y < 0 || columnWidth <= 0 || rowHeight <= 0)
        return -1;
    const int row = y / rowHeight;
    const int column = (x - margin) / columnWidth;
    if (row >= rows || column >= columns)
        return -1;
    const int item = rows * column + row;
    return item < count ? item : -1;
}

int nextSlideOffset(int offset, int target)
{
    if (offset < target)
        return std::min(offset + slideStep, target);
    if (offset > target)
        return std::max(offset - slideStep, target);
    return offset;
}
} // namespace rvx3rules

namespace ladders
{
int ladderState(const float* thresholds, int count, float value)
{
    for (int k = 0; k < count; ++k)
        if (value >= thresholds[k])
            return k;
    return -1;
}
} // namespace ladders
