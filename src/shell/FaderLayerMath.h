// The rules of the main window's fader layer as plain functions: which strip an entry shows, how wide the section
// is for a strip count, where the selection steps to, and which slot a point of the strip-move overlay names.
#pragma once

#include <vector>

namespace app
{
/** Positions of a layer of the editor's fader area, and the strip pitch of the fader section. */
constexpr int faderPositions = 96;
constexpr int stripPitch = 69;
/** The step of selectStrip that goes to the last strip rather than moving by one. */
constexpr int lastStripStep = 96;

/** What selectStrip needs of one position: its "type" and its fader index "i", both as step indices. */
struct LayerEntry
{
    int type = 0;
    int index = 0;
};

/** The strip 0..75 a CH (index n: strip n - 1) or BUS (index n: strip n + 47) entry shows; -1 for anything else. */
int stripOfLayerEntry(int type, int index);

/** The fader section's width for count positions. */
constexpr int faderSectionWidth(int count)
{
    return stripPitch * count + 4;
}

/** Where a step of the selection lands. */
struct StripStepResult
{
    /** The strip 0..75 to select, or -1 when the selection stays. */
    int strip = -1;
    /** The position the step ended at (written to "activestrip", which keeps it within 0..95). */
    int position = 0;
};

/**
    Steps the selection through the first count entries: +1 next, -1 previous, 0 first, lastStripStep last. Only CH
    and BUS entries are selectable; the search starts from the position of the selected strip (count when it is not
    in the layer). Step 0 starts from position 0 and selects the first CH or BUS entry of a layer of any count.
*/
StripStepResult stepStripSelection(const std::vector<LayerEntry>& entries, int count, int selectedStrip, int step);

/**
    The overlay slot that x (in fader-section coordinates) names: slot k covers 2 + 69k up to 70 + 69k, and slot 0
    also the 68 pixels left of it (x from -66); further left is -1 or less, no slot.
*/
int slotAtX(int x);

/** Whether a drop moves anything: both slots inside the layer's count, and different. */
bool isMovableDrop(int source, int target, int count);

/**
    The copies that make room for a move of the entry at source to target: copy(from, to) for each entry between
    them, in the order that overwrites only what was already copied (the entry at source first). The caller keeps
    the moving entry before and writes it at target after.
*/
template <typename Copy> void shiftForMove(int source, int target, Copy&& copy)
{
    if (source < target)
        for (int j = source + 1; j <= target; ++j)
            copy(j, j - 1);
    else
        for (int j = source; j > target; --j)
            copy(j - 1, j);
}
} // namespace app
