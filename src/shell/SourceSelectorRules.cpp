// The source selector's rules.
#include "shell/SourceSelectorRules.h"

#include "ae/IoGroups.h"

namespace selector
{
namespace
{
// Groups run from 1 to this one; group 0 has no sources to show, so the lookups below refuse it.
constexpr int lastGroup = ae::sourceGroupCount - 1;
/** Room under the rows: the "USER PATCHES" band, the AES50 device chain, or the margin alone. */
constexpr int userPatchRoom = 40;
constexpr int deviceChainRoom = 72;
constexpr int plainRoom = 8;
/** From this many sources the mute-group selector grows with its grid, by the header's height. */
constexpr int growingCount = 41;
constexpr int headerRoom = 76;
} // namespace

// The 0 for a group out of range makes every index test against it fail, so shownEntry and
// meterEntry need no range check of their own.
int groupCount(int group)
{
    return group >= 1 && group <= lastGroup ? ae::sourceGroup(group).count : 0;
}

int groupFirst(int group)
{
    return group >= 1 && group <= lastGroup ? ae::sourceGroup(group).start : 0;
}

// Pages count from 0 and groups from 1, so page 0 shows group 1.
int pageCount(int page)
{
    return groupCount(page + 1);
}

int gridHeight(int page)
{
    const int rows = rowsOf(pageCount(page)) * tileStepY;
    if (page == userSignalPage)
        return rows + userPatchRoom;
    if (page >= firstAes50Page && page <= lastAes50Page)
        return rows + deviceChainRoom;
    return rows + plainRoom;
}

// Up to 40 sources the height is fixed; from 41 on it follows the number of rows.
int muteGroupSelectorHeight(int page)
{
    const int count = pageCount(page);
    return count >= growingCount ? rowsOf(count) * tileStepY + headerRoom : selectorHeight;
}

// The rule's offset is the group step of its first page: with offset 1, step 3 gives page 2.
int pageOfTarget(const ModeRule& rule, int groupStep)
{
    const int page = groupStep - rule.offset;
    return groupStep >= 0 && page >= 0 && page < rule.pageCount ? page : -1;
}

int shownEntry(const ModeRule& rule, int page, int groupStep, int indexStep)
{
    // The target is marked only while its own page is shown.
    if (groupStep < 0 || indexStep < 0 || groupStep != rule.offset + page)
        return -1;
    return indexStep < pageCount(page) ? groupFirst(page + 1) + indexStep : -1;
}

int meterEntry(int groupStep, int indexStep)
{
    return indexStep >= 0 && indexStep < groupCount(groupStep) ? groupFirst(groupStep) + indexStep : -1;
}

// The first match wins within the DCAs and within the mute groups, and a tag found in both gets
// the combined colour.
TagLook tagLookOf(uint32_t tagHash, bool noDca, const KnownTags& known)
{
    TagLook look;
    if (tagHash == 0)
        return look;
    if (!noDca)
        for (int k = 0; k < dcaCount; ++k)
            if (known.dca[k] == tagHash)
            {
                look.colour = dcaTagColour;
                look.dca = k;
                break;
            }
    for (int m = 0; m < muteGroupCount; ++m)
        if (known.muteGroup[m] == tagHash)
        {
            look.colour = look.dca >= 0 ? dcaAndMuteGroupTagColour : muteGroupTagColour;
            look.muteGroup = m;
            break;
        }
    // Runs last, so a talkback match replaces the colour while the DCA and mute-group indices
    // found above stay set.
    if (!noDca)
        for (auto hash : known.talkback)
            if (hash == tagHash)
                look.colour = talkbackTagColour;
    return look;
}
} // namespace selector
