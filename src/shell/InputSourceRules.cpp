// What the input source overlay decides without a display.
#include "shell/InputSourceRules.h"

#include <algorithm>
#include <cstdio>

namespace inputsource
{
int draggedX(Item item, int d)
{
    const int rest = item == channelField ? channelFieldX : sourceTileX;
    // Past the left stop by the item's own distance to it, the item snaps there.
    if (d < leftStop - rest)
        return leftStop;
    return std::min(rest + d, rightStop);
}

bool dropCopies(Item item, int x)
{
    return item == sourceTile ? x <= lastDropOnChannel : x >= firstDropOnSource;
}

std::string defaultSourceName(const SourceNaming& source)
{
    char text[40];
    const char* key = source.groupKey != nullptr ? source.groupKey : "";
    if (!source.withHeadamp)
    {
        if (source.group == 0)
            return {};
        // Each output source is one side of its strip's pair.
        std::snprintf(text, sizeof text, "%s %d", key, source.position / 2 + 1);
    }
    else if (source.paired)
    {
        const int n = source.position | 1;
        std::snprintf(text, sizeof text, "%s %d/%d", key, n, n + 1);
    }
    else
        std::snprintf(text, sizeof text, "%s %d", key, source.position + 1);
    return text;
}
} // namespace inputsource
