// Where the selector pop-ups of the fader-layer page put their elements, and the rules every element's drag and
// click follow: plain numbers the selectors and their tests share.
#pragma once

#include "shell/FaderLayerEdit.h"

#include <cstddef>

namespace app::selectors
{
/** A run of elements for consecutive items (strip, DCA group, controller or parameter numbers), laid out in rows of
    perRow from (x, y), all of one size. */
struct ElementRun
{
    int first;
    int count;
    int x;
    int y;
    int perRow;
    int columnPitch;
    int rowPitch;
    int width;
    int height;

    constexpr int xOf(int k) const { return x + columnPitch * (k % perRow); }
    constexpr int yOf(int k) const { return y + rowPitch * (k / perRow); }
    constexpr int bottom() const { return yOf(count - 1) + height; }
};

constexpr int elementWidth = 84;
constexpr int elementHeight = 52;
constexpr int pitch = 90;

/** Channels 1..40 (strips 0..39) and the aux channels (40..47). */
constexpr ElementRun channelRuns[] = {
    {0, 40, 206, 4, 8, pitch, 56, elementWidth, elementHeight},
    {40, 8, 206, 288, 8, pitch, 0, elementWidth, elementHeight},
};
/** Buses (strips 48..63), mains (64..67) and matrices (68..75). */
constexpr ElementRun busRuns[] = {
    {48, 16, 206, 24, 8, pitch, 56, elementWidth, elementHeight},
    {64, 4, 206, 184, 8, pitch, 0, elementWidth, elementHeight},
    {68, 8, 206, 272, 8, pitch, 0, elementWidth, elementHeight},
};
/** DCA groups 0..15. */
constexpr ElementRun dcaRuns[] = {
    {0, 16, 206, 48, 8, pitch, 58, elementWidth, elementHeight},
};
/** The sends of channels and aux channels, and of the selected channel (strip -1). */
constexpr ElementRun channelSendRuns[] = {
    {0, 40, 206, 4, 8, pitch, 56, elementWidth, elementHeight},
    {40, 8, 206, 288, 8, pitch, 0, elementWidth, elementHeight},
    {-1, 1, 970, 288, 1, pitch, 0, elementWidth, elementHeight},
};
/** The sends of the buses and the mains. */
constexpr ElementRun busSendRuns[] = {
    {48, 16, 206, 24, 8, pitch, 56, elementWidth, elementHeight},
    {64, 4, 206, 184, 8, pitch, 0, elementWidth, elementHeight},
};
/** Controllers 0..127, eight rows of sixteen narrow elements. */
constexpr ElementRun midiRuns[] = {
    {0, 128, 200, 4, 16, 46, 42, 44, 40},
};
/** Effects parameters 1..40, then the unit's mix (0) beside the unit's frame. */
constexpr ElementRun fxParameterRuns[] = {
    {1, 40, 206, 16, 8, pitch, 56, elementWidth, elementHeight},
    {0, 1, 938, 124, 1, pitch, 0, elementWidth, elementHeight},
};

/** The lowest element edge of a layout; it must stay above the drop band, or a click there would drop. */
template <std::size_t N> constexpr int lowestBottom(const ElementRun (&runs)[N])
{
    int lowest = 0;
    for (const auto& run : runs)
        lowest = run.bottom() > lowest ? run.bottom() : lowest;
    return lowest;
}

/** Released with its top edge here, an element drops onto the slot row. */
constexpr bool inDropBand(int y)
{
    return y >= layeredit::dropBandTop && y <= layeredit::dropBandBottom;
}

/** A release this near home counts as a click, which flips the element's mark. */
constexpr int clickSlop = 31;
constexpr bool isClick(int dx, int dy)
{
    return dx >= -clickSlop && dx <= clickSlop && dy >= -clickSlop && dy <= clickSlop;
}

/** The page's marks, one per source number. */
constexpr int markCount = 128;
constexpr bool hasMark(int number)
{
    return number >= 0 && number < markCount;
}

/** The effects units the selector lists. */
constexpr int fxUnitCount = 16;
} // namespace app::selectors
