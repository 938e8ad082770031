// The rules of the main window's fader layer as plain functions.
#include "shell/FaderLayerMath.h"

#include "ce/Cfader.h"
#include "console/ConsoleLayout.h"

namespace app
{
namespace
{
bool selectable(const std::vector<LayerEntry>& entries, int position)
{
    if (position < 0 || position >= (int) entries.size())
        return false;
    const auto& e = entries[(size_t) position];
    return stripOfLayerEntry(e.type, e.index) >= 0;
}

int stripAt(const std::vector<LayerEntry>& entries, int position)
{
    const auto& e = entries[(size_t) position];
    return stripOfLayerEntry(e.type, e.index);
}
} // namespace

int stripOfLayerEntry(int type, int index)
{
    int strip = -1;
    if (type == ce::faderChannel)
        strip = index - 1;
    else if (type == ce::faderBus)
        strip = console::destinations::toStrip(index - 1);
    return strip >= 0 && strip < console::strips::count ? strip : -1;
}

StripStepResult stepStripSelection(const std::vector<LayerEntry>& entries, int count, int selectedStrip, int step)
{
    count = count < 0 ? 0 : (count > (int) entries.size() ? (int) entries.size() : count);
    StripStepResult result;
    int p = count;
    if (step == lastStripStep)
        step = -1;
    else if (step == 0)
        p = 0;
    else
        for (int i = 0; i < count; ++i)
            if (selectable(entries, i) && stripAt(entries, i) == selectedStrip)
            {
                p = i;
                break;
            }

    if (step < 0)
    {
        if (p > 0)
        {
            int i = p - 1;
            while (i >= 0 && !selectable(entries, i))
                --i;
            p = i;
            if (i >= 0)
                result.strip = stripAt(entries, i);
        }
    }
    // The first strip is searched from position 0 whatever the count; the next one only below the last position.
    else if ((step == 0 && count > 0) || p < count - 1)
    {
        p += step;
        while (p < count && !selectable(entries, p))
            ++p;
        if (p < count)
            result.strip = stripAt(entries, p);
    }
    result.position = p;
    return result;
}

int slotAtX(int x)
{
    // Division truncates toward zero, so up to a strip's width left of the first slot still names it: a strip
    // dragged past the first one lands first.
    return (x - 2) / stripPitch;
}

bool isMovableDrop(int source, int target, int count)
{
    return source >= 0 && target >= 0 && source != target && source < count && target < count;
}
} // namespace app
