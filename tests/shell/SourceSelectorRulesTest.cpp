// The source selector's rules without a display: what each mode builds and posts, the shown-source rule, the grid's
// spots and heights, the output routing meter's source and the tag colours.
#include "shell/SourceSelectorRules.h"

#include <gtest/gtest.h>

using namespace selector;

TEST(SourceSelectorRules, EachModeBuildsAndPostsWhatItsOwnerNeeds)
{
    struct Row
    {
        int mode;
        int pages;
        int offset;
        SwitchUse modeSwitch;
        bool none;
        bool close;
        bool postsPick;
        bool postsPage;
    };
    const Row rows[] = {
        {inputSourceOverlay, 16, 1, SwitchUse::shown, true, true, false, false},
        {inputRouting, 16, 1, SwitchUse::shown, true, false, true, false},
        {externalEffects, 11, 1, SwitchUse::shown, true, true, false, false},
        {sourceEditorOverlay, 11, 1, SwitchUse::never, true, true, false, false},
        {sourceEditor, 18, 0, SwitchUse::hidden, false, false, true, true},
        {outputRouting, 18, 1, SwitchUse::hidden, true, false, true, false},
        {muteGroup, 18, 1, SwitchUse::hidden, false, true, false, false},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.mode);
        const auto& rule = ruleOf(row.mode);
        EXPECT_EQ(rule.pageCount, row.pages);
        EXPECT_EQ(rule.offset, row.offset);
        EXPECT_EQ(rule.chooserType, row.mode);
        EXPECT_EQ(rule.modeSwitch, row.modeSwitch);
        EXPECT_EQ(rule.none, row.none);
        EXPECT_EQ(rule.close, row.close);
        EXPECT_EQ(rule.postsPick, row.postsPick);
        EXPECT_EQ(rule.postsPageChange, row.postsPage);
        EXPECT_EQ(rule.noneNeedsEditSwitch, row.mode == inputRouting || row.mode == outputRouting);
    }
}

TEST(SourceSelectorRules, TheShownSourceLiesOnTheShownPageWithinItsGroup)
{
    const auto& overlay = ruleOf(inputSourceOverlay);
    const auto& editor = ruleOf(sourceEditor);
    // LOCAL IN 5 (entry 5) on page 0: group step 1 with offset 1, 0 with offset 0.
    EXPECT_EQ(shownEntry(overlay, 0, 1, 4), 5);
    EXPECT_EQ(shownEntry(editor, 0, 0, 4), 5);
    // Another page, an index past the group (AUX IN has 8), and unset targets show nothing.
    EXPECT_EQ(shownEntry(overlay, 1, 1, 4), -1);
    EXPECT_EQ(shownEntry(overlay, 1, 2, 8), -1);
    EXPECT_EQ(shownEntry(overlay, 1, 2, 7), 32);
    EXPECT_EQ(shownEntry(overlay, 0, -1, 0), -1);
    EXPECT_EQ(shownEntry(overlay, 0, 1, -1), -1);

    // "OFF" names no page; the last pages exist only where the mode has them.
    EXPECT_EQ(pageOfTarget(overlay, 0), -1);
    EXPECT_EQ(pageOfTarget(overlay, 3), 2);
    EXPECT_EQ(pageOfTarget(overlay, 17), -1);
    EXPECT_EQ(pageOfTarget(editor, 0), 0);
    EXPECT_EQ(pageOfTarget(editor, 17), 17);
}

TEST(SourceSelectorRules, TheOutputRoutingMeterNamesOnlySourcesOfTheTargetGroup)
{
    EXPECT_EQ(meterEntry(1, 0), 1);
    EXPECT_EQ(meterEntry(2, 7), 32);
    // Past AUX IN would be AES50 A's first source; past the last MONITOR source there is none.
    EXPECT_EQ(meterEntry(2, 8), -1);
    EXPECT_EQ(meterEntry(18, 3), 540);
    EXPECT_EQ(meterEntry(18, 4), -1);
    EXPECT_EQ(meterEntry(0, 0), -1);
}

TEST(SourceSelectorRules, TilesSitOnTheGridAndTheGridGrowsWithItsPage)
{
    EXPECT_EQ(tileSpot(0, 0).x, 8);
    EXPECT_EQ(tileSpot(9, 0).x, 92);
    EXPECT_EQ(tileSpot(9, 0).y, 84);
    // USER SIGNAL: from tile 24 on, 32 lower, under the band.
    EXPECT_EQ(tileSpot(23, userSignalPage).y, 2 * 76 + 8);
    EXPECT_EQ(tileSpot(24, userSignalPage).y, 3 * 76 + 8 + 32);
    EXPECT_EQ(tileSpot(55, userSignalPage).y, 6 * 76 + 8 + 32);
    EXPECT_EQ(tileSpot(24, 8).y, 3 * 76 + 8);
    EXPECT_GE(tileSpot(24, userSignalPage).y, userPatchBandY + userPatchBandHeight);

    EXPECT_EQ(gridHeight(1), 76 + 8);      // AUX IN, one row
    EXPECT_EQ(gridHeight(2), 6 * 76 + 72); // AES50 A with its device chain
    EXPECT_EQ(gridHeight(userSignalPage), 7 * 76 + 40);
    EXPECT_EQ(gridHeight(7), 8 * 76 + 8); // EXP CARD, 64

    // The mute-group selector: 444 up to 40 sources, then with its rows.
    EXPECT_EQ(muteGroupSelectorHeight(0), 444);  // 24
    EXPECT_EQ(muteGroupSelectorHeight(5), 444);  // TELLIX, 32
    EXPECT_EQ(muteGroupSelectorHeight(2), 532);  // 48
    EXPECT_EQ(muteGroupSelectorHeight(11), 608); // 56
    EXPECT_EQ(muteGroupSelectorHeight(7), 684);  // 64
}

TEST(SourceSelectorRules, AStereoSourceIsFramedWithItsPartnerOnlyInTheInputModes)
{
    EXPECT_EQ(framedTiles(inputSourceOverlay, 5, true).first, 4);
    EXPECT_EQ(framedTiles(inputSourceOverlay, 5, true).last, 5);
    EXPECT_EQ(framedTiles(externalEffects, 4, true).last, 5);
    EXPECT_EQ(framedTiles(sourceEditor, 5, true).first, 5);
    EXPECT_EQ(framedTiles(inputSourceOverlay, 5, false).first, 5);
}

TEST(SourceSelectorRules, TagColoursTellGroupsAndTalkbackFromPlainTags)
{
    KnownTags known;
    for (int k = 0; k < dcaCount; ++k)
        known.dca[k] = 100u + (uint32_t) k;
    for (int m = 0; m < muteGroupCount; ++m)
        known.muteGroup[m] = 200u + (uint32_t) m;
    for (int t = 0; t < talkbackTagCount; ++t)
        known.talkback[t] = 300u + (uint32_t) t;

    struct Case
    {
        uint32_t hash;
        bool noDca;
        uint32_t colour;
        int dca;
        int muteGroup;
    };
    const Case cases[] = {
        {102, false, dcaTagColour, 2, -1},       {201, false, muteGroupTagColour, -1, 1},
        {300, false, talkbackTagColour, -1, -1}, {303, false, talkbackTagColour, -1, -1},
        {999, false, plainTagColour, -1, -1},    {102, true, plainTagColour, -1, -1},
        {201, true, muteGroupTagColour, -1, 1},  {300, true, plainTagColour, -1, -1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.hash);
        const auto look = tagLookOf(c.hash, c.noDca, known);
        EXPECT_EQ(look.colour, c.colour);
        EXPECT_EQ(look.dca, c.dca);
        EXPECT_EQ(look.muteGroup, c.muteGroup);
    }
    // A hash both a DCA and a mute group carry.
    known.muteGroup[3] = 105;
    EXPECT_EQ(tagLookOf(105, false, known).colour, dcaAndMuteGroupTagColour);
}
