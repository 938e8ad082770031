// The insert page's rules: what it shows by unit, mode, state and mix type; the automix column list; what a chosen
// unit does; the reassignment message.
#include "shell/InsertViewRules.h"

#include <gtest/gtest.h>

namespace
{
using namespace insertview;

// Builds the expected result from flags in the order given below. The iterator advances once for
// each of the ten members without checking the end, so every list must hold exactly ten.
InsertShows make(std::initializer_list<bool> flags)
{
    // fxProcessor, modeSwitch, fxType, fxMix, externalControls, reset, setCust, groupEnables, fxPage, automix
    auto it = flags.begin();
    InsertShows s;
    for (bool* f : {&s.fxProcessor, &s.modeSwitch, &s.fxType, &s.fxMix, &s.externalControls, &s.reset, &s.setCust,
                    &s.groupEnables, &s.fxPage, &s.automix})
        *f = *it++;
    return s;
}

TEST(InsertViewRules, WhatThePageShowsByUnitModeStateAndMixType)
{
    struct Case
    {
        const char* what;
        InsertInputs in;
        InsertShows expected;
    };
    constexpr bool T = true;
    constexpr bool F = false;
    // Without a unit only the processor choice and the customising control remain. A unit that is
    // not available also keeps reset, even with an external model, which otherwise swaps reset for
    // its external controls. Model step 0 hides the mix and the page. The automix modes replace
    // all of these with the group enables, and show the automix part only when the state is ok. A
    // mode step counts only on an insert that has modes, so the last case equals the one with FX
    // MIX.
    const Case cases[] = {
        // unit, mode, ok, mixType, modelStep, hasMode
        {"nothing inserted", {0, 0, F, noMix, 0, F}, make({T, F, F, F, F, F, T, F, F, F})},
        {"a unit with FX MIX", {3, 0, T, withFxMix, 5, F}, make({T, F, T, T, F, T, T, F, T, F})},
        {"a model without FX MIX", {3, 0, T, withoutFxMix, 5, F}, make({T, F, T, F, F, T, T, F, T, F})},
        {"an external model", {3, 0, T, externalModel, 1, F}, make({T, F, T, T, T, F, T, F, T, F})},
        {"a unit whose model is NONE", {3, 0, T, noMix, 0, F}, make({T, F, T, F, F, T, T, F, F, F})},
        {"a unit not available", {3, 0, F, withFxMix, 5, F}, make({T, F, F, F, F, T, T, F, F, F})},
        {"an external model not available", {3, 0, F, externalModel, 1, F}, make({T, F, F, F, F, T, T, F, F, F})},
        {"a channel's post insert in FX mode", {3, 0, T, withFxMix, 5, T}, make({T, T, T, T, F, T, T, F, T, F})},
        {"AUTO - X", {0, 1, T, noMix, 0, T}, make({F, T, F, F, F, F, F, T, F, T})},
        {"AUTO - Y without a slot", {0, 2, F, noMix, 0, T}, make({F, T, F, F, F, F, F, T, F, F})},
        {"a mode step on an insert without mode", {3, 2, T, withFxMix, 5, F}, make({T, F, T, T, F, T, T, F, T, F})},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(insertShows(c.in) == c.expected) << c.what;
}

TEST(InsertViewRules, AutomixColumnsTakeTheLowestSixteenChannelsInAutomix)
{
    std::vector<int> modes(40, 0);
    EXPECT_TRUE(automixColumns(modes).empty());

    // Set in descending order and with different modes, to show that the columns follow the
    // channel number alone.
    modes[4] = 2;
    modes[1] = 1;
    EXPECT_EQ(automixColumns(modes), (std::vector<int>{1, 4}));

    // Twenty channels in automix: the first sixteen of them.
    std::fill(modes.begin(), modes.end(), 0);
    // Channels 10 to 29 alternate between the two automix modes. Sixteen columns from channel 10
    // end at 25, hence the limit of 26.
    std::vector<int> expected;
    for (int ch = 10; ch < 30; ++ch)
    {
        modes[(size_t) ch] = ch % 2 == 0 ? 1 : 2;
        if (ch < 26)
            expected.push_back(ch);
    }
    EXPECT_EQ(automixColumns(modes), expected);
}

TEST(InsertViewRules, ColumnsAreActiveWhenOnAndTheirGroupIsEnabled)
{
    // Mode 1 looks only at the first group flag and mode 2 only at the second; the other group's
    // flag must not matter.
    EXPECT_TRUE(automixActive(true, 1, true, false));
    EXPECT_FALSE(automixActive(true, 1, false, true));
    EXPECT_TRUE(automixActive(true, 2, false, true));
    EXPECT_FALSE(automixActive(true, 2, true, false));
    EXPECT_FALSE(automixActive(false, 1, true, true)) << "insert off";
    EXPECT_FALSE(automixActive(true, 0, true, true)) << "FX mode";
    EXPECT_EQ(automixGroup(1), 0);
    EXPECT_EQ(automixGroup(2), 1);
}

TEST(InsertViewRules, AChosenUnitIsInsertedKeptOrAskedFor)
{
    // The chosen unit counts from 0, while the third argument, the unit already in this insert,
    // counts from 1 with 0 for none. So unit 4 matches 5 and is kept. A second argument of 0 means
    // the unit is free; otherwise it is taken, and moving it needs the user's consent.
    EXPECT_EQ(slotChoice(4, 0, 0), SlotChoice::insertNow);
    EXPECT_EQ(slotChoice(4, 0, 9), SlotChoice::insertNow) << "a free unit replaces the one inserted";
    EXPECT_EQ(slotChoice(4, 51, 5), SlotChoice::keep) << "already in this insert";
    EXPECT_EQ(slotChoice(4, 51, 0), SlotChoice::askToReassign);
    EXPECT_EQ(slotChoice(4, 51, 2), SlotChoice::askToReassign);
}

TEST(InsertViewRules, TheReassignmentMessageNamesTheInsertThatHoldsTheUnit)
{
    // The strip number becomes a name and a number counted from 1 within its kind. Buses start at
    // strip 48, so 50 is BUS 3; the flag chooses POST over PRE.
    EXPECT_EQ(reassignMessage(50, false), "FX WILL BE REMOVED FROM BUS 3 PRE");
    EXPECT_EQ(reassignMessage(0, true), "FX WILL BE REMOVED FROM CH 1 POST");
    EXPECT_EQ(reassignMessage(43, false), "FX WILL BE REMOVED FROM AUX 4 PRE");
    EXPECT_EQ(reassignMessage(75, true), "FX WILL BE REMOVED FROM MATRIX 8 POST");
    EXPECT_EQ(setCustColour(true), 0xff8e8e8eu);
    EXPECT_EQ(setCustColour(false), 0xffcbcbcbu);
}
} // namespace
