// Where an external effects loop leaves and re-enters the console: the return's flat source number and the first
// outputs its sends feed, as the external effect page shows them.
#pragma once

#include "ncl/Cstr.h"

namespace ae
{
class Cio;
}

namespace extrouting
{
/** The source group of the effects sends: entry 2u is unit u's left send, 2u + 1 its right one. */
constexpr int sendSourceGroup = 17;

/**
    The flat source number of the return: input step inputStep (EXT IN - 1) of source group groupStep, by the I/O
    code's one table; 0 (none) for a group outside the table, group OFF, or an input beyond the group's count.
*/
int returnSource(int groupStep, int inputStep);

/** 1-based positions in the I/O node's output list of the first outputs fed by a unit's sends; 0 for none. */
struct SendOutputs
{
    int left = 0;
    int right = 0;

    bool operator==(const SendOutputs& o) const { return left == o.left && right == o.right; }
};

/** Walks the 374 outputs in list order; the first output fed by each send wins. A unit outside 0..15 finds none. */
SendOutputs findSendOutputs(const ae::Cio& io, int unit);

/** What a send tile shows of an output: its group's short name and its number within the group, or "N/A". */
struct SendTileText
{
    const char* name = "";
    /** At most three digits, as the tile has room for. */
    Cstr<4> number;
};
constexpr const char* noOutputName = "N/A";

/** The tile's texts for 1-based output position (0 or outside the list: "N/A" and no number). */
SendTileText sendTileText(const ae::Cio& io, int position);
} // namespace extrouting
