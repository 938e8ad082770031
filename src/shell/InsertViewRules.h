// What the insert page shows for an insert and its unit, which channels get automix columns, how a column is
// coloured, and what choosing a unit in the slot chooser does: plain functions, tested without a display.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace insertview
{
/** The mix types of an effects unit's model. */
enum MixType : int
{
    noMix = 0,
    withoutFxMix = 2,
    withFxMix = 3,
    externalModel = 4
};

/** What the page reads of its insert and the unit the insert holds. */
struct InsertInputs
{
    /** The step of "ins": 0 none, 1..16 the unit. */
    int unit = 0;
    /** The step of "mode": 0 "FX", 1 "AUTO - X", 2 "AUTO - Y"; 0 for an insert without one. */
    int mode = 0;
    /** "$stat" is "OK". */
    bool ok = false;
    /** The unit's mix type (MixType). */
    int mixType = noMix;
    /** The step of the unit's "mdl": 0 "NONE". */
    int modelStep = 0;
    /** The insert has a "mode" (a channel's post insert). */
    bool hasMode = false;
};

/** Which of the page's controls show. */
struct InsertShows
{
    bool fxProcessor = false;
    bool modeSwitch = false;
    bool fxType = false;
    bool fxMix = false;
    /** The second encoder and the small reset, which stand in for "RESET" on an external model. */
    bool externalControls = false;
    bool reset = false;
    bool setCust = false;
    /** "X ENABLE" and "Y ENABLE". */
    bool groupEnables = false;
    /** The model's page and "POP OUT". */
    bool fxPage = false;
    /** The automix columns (post page only). */
    bool automix = false;

    bool operator==(const InsertShows& o) const;
};

InsertShows insertShows(const InsertInputs& in);

/** At most this many automix columns. */
constexpr int maxAutomixColumns = 16;

/**
    The channels (0-based) that get a column, lowest first: those whose post insert "mode" step is above 0, at most
    16. postInsertModes holds one step per channel in channel order.
*/
std::vector<int> automixColumns(const std::vector<int>& postInsertModes);

/** A column's automix group: 0 X, 1 Y ("AUTO - Y"). */
constexpr int automixGroup(int mode)
{
    return mode == 2 ? 1 : 0;
}

/** A column is active when its post insert is on and its group ("AUTO - X" or "AUTO - Y") is enabled. */
constexpr bool automixActive(bool insertOn, int mode, bool xEnabled, bool yEnabled)
{
    return insertOn && ((mode == 1 && xEnabled) || (mode == 2 && yEnabled));
}

/** What a unit chosen in the slot chooser does to the insert. */
enum class SlotChoice
{
    /** The unit is free: it goes into the insert at once. */
    insertNow,
    /** Another insert holds it: ask before moving it. */
    askToReassign,
    /** This insert holds it already. */
    keep
};

/** unit 0..15 chosen; assignedChannelStep its "$a_chn" step; insertStep the insert's "ins" step. */
constexpr SlotChoice slotChoice(int unit, int assignedChannelStep, int insertStep)
{
    if (assignedChannelStep == 0)
        return SlotChoice::insertNow;
    return insertStep == unit + 1 ? SlotChoice::keep : SlotChoice::askToReassign;
}

inline constexpr const char* reassignTitle = "FX PROCESSOR IN USE! WOULD YOU LIKE TO REASSIGN IT?";

/** "FX WILL BE REMOVED FROM BUS 3 PRE": the insert that holds the unit, strip 0..75 and its position. */
std::string reassignMessage(int ownerStrip, bool post);

/** "SET CUST"'s on colour: darker while the strip's look follows its source ("clink"). */
constexpr uint32_t setCustColour(bool customLink)
{
    return customLink ? 0xff8e8e8e : 0xffcbcbcb;
}

/** The icon "SET CUST" gives a strip with a unit inserted, and without. */
constexpr int effectsIcon = 6;
constexpr int noIcon = 0;
} // namespace insertview
