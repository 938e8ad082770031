// The rules of the surface replicas as plain data and functions: the seven kinds, where their strips stand, which
// layer a stored preference shows, where the scroll keys lead and how they are shaded.
#pragma once

#include <vector>

namespace app
{
/** One kind of surface replica: the fader area it shows (0..6) and the size of its content. */
struct SurfaceKind
{
    const char* name;
    int area;
    /** Layer keys: the area's user layers. */
    int layers;
    /** Fader strips shown side by side: the area's visible strips. */
    int strips;
    int width;
};

constexpr int surfaceKindCount = 7;
constexpr int surfaceHeight = 512;

/** Where fader strip i of a replica stands: groups of four, 69 pixels apart, 16 more before each group. */
constexpr int surfaceStripX(int i)
{
    return 84 + 16 * (i / 4 + 1) + 69 * i;
}

/** The content is as wide as its strips with 11 pixels to spare on the right. */
constexpr int surfaceWidthFor(int strips)
{
    return surfaceStripX(strips - 1) + 64 + 11;
}

inline constexpr SurfaceKind surfaceKinds[surfaceKindCount] = {
    {"LEFT", 0, 7, 12, 966}, {"CENTER", 1, 6, 8, 674}, {"RIGHT", 2, 7, 4, 382},   {"COMPACT", 3, 9, 12, 966},
    {"RACK", 4, 5, 4, 382},  {"EXTERN", 5, 8, 8, 674}, {"VIRTUAL", 6, 8, 8, 674},
};

constexpr bool kindsAreConsistent()
{
    for (int k = 0; k < surfaceKindCount; ++k)
        if (surfaceKinds[k].area != k || surfaceKinds[k].width != surfaceWidthFor(surfaceKinds[k].strips))
            return false;
    return true;
}
static_assert(kindsAreConsistent(), "kind k shows area k, and its width follows from its strips");

/** The layer (0-based) a stored "layer" step shows: one the area lacks is taken as its last. */
int shownSurfaceLayer(int storedStep, int layerCount);

/** Whether any of the faders from position from on is assigned (its type is not OFF). */
bool anyAssignedFrom(const std::vector<int>& faderTypes, int from);

/** The offset a left key of the given step leads to: 0 below one step, else one step back on the step grid. */
int scrolledLeft(int offset, int step);

/**
    The offset a right key of the given step leads to (one step on, down to the step grid; the layer's "ofs" clamps
    it further), or -1 when the key changes nothing: the new offset lies past the last fader, or nothing is assigned
    from there on and the assignment page does not show this area (page false).
*/
int scrolledRight(int offset, int step, const std::vector<int>& faderTypes, bool page);

/** The fill of a scroll key: amber while it leads somewhere assigned, grey7 while it may lead on, else grey4. */
enum class ScrollShade
{
    active,
    open,
    idle
};

/** more: something is assigned beyond the shown strips; page: the assignment page shows this area. */
ScrollShade leftKeyShade(int offset, bool more, bool page);
ScrollShade rightKeyShade(int offset, bool more, bool page);
} // namespace app
