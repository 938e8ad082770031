// What the input source overlay decides without a display: where a dragged item stands, which drops copy the look
// between a channel and its source, and the name a channel takes from a source that has none.
#pragma once

#include <string>

namespace inputsource
{
/** The two items of the copy area: the channel's name field and the small tile of its source. */
enum Item : int
{
    channelField = 0,
    sourceTile = 1
};

/** Where each item rests, and the x an item counts from while pressed (a press alone copies nothing). */
constexpr int channelFieldX = 44;
constexpr int sourceTileX = 212;
constexpr int channelFieldPressedX = 32;
constexpr int sourceTilePressedX = 248;
/** The furthest left and right a dragged item goes. */
constexpr int leftStop = 8;
constexpr int rightStop = 260;
/** The source tile let go at this x or further left copies the source's look into the channel. */
constexpr int lastDropOnChannel = 87;
/** The channel field let go at this x or further right copies the channel's look into the source. */
constexpr int firstDropOnSource = 192;

/** The x of item dragged d pixels from where it was pressed. */
int draggedX(Item item, int d);

/** Whether item let go at x copies a look: the tile onto the channel, or the field onto the source. */
bool dropCopies(Item item, int x);

/** What a default name is made of: the source's group key ("LCL", "A", "BUS"), its place in the group (from 0),
    whether it is one side of a stereo or mid/side pair, and whether it has a head amp (the inputs of groups 1 to 13;
    the strips' outputs, effects sends and monitors have none). */
struct SourceNaming
{
    const char* groupKey = "";
    int group = 0;
    int position = 0;
    bool paired = false;
    bool withHeadamp = false;
};

/**
    The name a channel takes from a source without one: "LCL 3", "A 1/2" for the first pair of a stereo AES50 A input,
    "BUS 2" for either side of bus 2; empty for the no-source source (group 0).
*/
std::string defaultSourceName(const SourceNaming& source);
} // namespace inputsource
