// What the control engine asks of the audio-engine tree: group membership, sends, effects units and strip tags.
#pragma once

#include "ncl/Seam.h"

namespace ncl
{
class Cnode;
}

namespace ce
{
/** What an effects spill needs to know of one effects unit. */
struct FxSpillInfo
{
    /** The unit's model id (37 is the graphic equaliser). */
    int modelId = 0;
    /** How many generic parameters from the first on are visible without a gap (0 when the first is hidden). */
    int visibleParameters = 0;
    /** The model's mix type. */
    int mixType = 0;
};

/**
    Answers the console mirror's questions about the audio-engine tree. While none is installed no strip is a member
    of anything, no send is on, no unit shows parameters and no strip is re-queued. Called on the update thread.
*/
class ConsoleStateQuery
{
public:
    virtual ~ConsoleStateQuery() = default;

    /** Strip 0..75 in audio-engine strip order is a member of DCA group 1..16. */
    virtual bool isDcaMember(int strip, int dcaGroup) const = 0;
    /** The send of strip 0..75 to bus-side index 0..27 (bus 1-16, main 1-4, matrix 1-8) is on. */
    virtual bool isSendOn(int strip, int busSide) const = 0;
    /** Effects unit 0..15. */
    virtual FxSpillInfo getFxSpillInfo(int unit) const = 0;
    /** The channel number (1-based) that automixer entry 0..15 names when that channel's post-insert mode index is
        mode (1 AUTO_X, 2 AUTO_Y); 0 otherwise. */
    virtual int getAutomixChannel(int entry, int mode) const = 0;
    /** The "tags" parameter of strip 0..75, or null. */
    virtual ncl::Cnode* getStripTags(int strip) const = 0;
};

/** The audio-engine root's answers. */
extern ncl::Seam<ConsoleStateQuery> consoleStateSeam;
} // namespace ce
