// The SD recorder window's rules at their edges: entries short, long and odd, the rate threshold, the lists' scroll
// and clicks, the message table, card presence and the link button's decision.
#include "shell/SdRecorderWindowRules.h"

#include <gtest/gtest.h>
#include <string>

using namespace sdrec;

// Pins down the pure functions behind the recorder window with tables of inputs and expected
// results, so no window, player or card is needed. Text parsing comes first, then the choices
// drawn from it: which rate counts as a mismatch, where the list scrolls, which entry a click
// meets and which message a status brings. The last cases cover two card slots together, where the
// state of one slot can change what is shown or allowed for both. The functions keep no state
// between calls here; the tick countdown at the end is held by the caller and passed back in.
TEST(SdRecorderWindowRules, SessionEntriesReadByPositionAndNeverPastTheirEnd)
{
    struct Case
    {
        const char* entry;
        bool readable;
        const char* date;
        const char* time;
        int link;
        int rate;
        int tracks;
    };
    // The fields sit at fixed positions: date at 0 to 9, time from 11, then link, rate and track
    // marks at 20, 21 and 22. For "... +01" that gives plus, rate 0 and tracks 1. A mark that is
    // present but odd is not the same as a missing one: the final x in "x0x" reads as tracks 2,
    // while a missing character gives markUnreadable. Twelve characters are the least that is
    // readable, as one character of the time is then present.
    const Case cases[] = {
        {"2026-03-14 18:05:59 +01", true, "2026-03-14", "18:05:59", linkPlus, 0, 1},
        {"2026-03-14 18:05:59 -12", true, "2026-03-14", "18:05:59", linkMinus, 1, 2},
        {"2026-03-14 18:05:59 x0x", true, "2026-03-14", "18:05:59", linkNone, 0, 2},
        // Too short for some marks: those read as missing, and the time takes what is there.
        {"2026-03-14 18:05:59 +0", true, "2026-03-14", "18:05:59", linkPlus, 0, markUnreadable},
        {"2026-03-14 18:05:59", true, "2026-03-14", "18:05:59", linkNone, markUnreadable, markUnreadable},
        {"2026-03-14 18:0", true, "2026-03-14", "18:0", linkNone, markUnreadable, markUnreadable},
        {"2026-03-14 1", true, "2026-03-14", "1", linkNone, markUnreadable, markUnreadable},
        // 11 characters or fewer, empty, or none at all.
        {"2026-03-14 ", false, "???", "???", linkNone, markUnreadable, markUnreadable},
        {"", false, "???", "???", linkNone, markUnreadable, markUnreadable},
        {nullptr, false, "???", "???", linkNone, markUnreadable, markUnreadable},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.entry != nullptr ? c.entry : "(null)");
        const auto e = parseSessionEntry(c.entry);
        EXPECT_EQ(e.readable, c.readable);
        EXPECT_EQ(e.date, c.date);
        EXPECT_EQ(e.time, c.time);
        EXPECT_EQ(e.link, c.link);
        EXPECT_EQ(e.rate, c.rate);
        EXPECT_EQ(e.tracks, c.tracks);
    }
}

TEST(SdRecorderWindowRules, RowTextsNumbersAndNames)
{
    // Sessions are numbered backwards from the count: with 7 entries, entry 0 is session 7 and
    // entry 6 is session 1.
    EXPECT_EQ(sessionNumber(7, 0), 7);
    EXPECT_EQ(sessionNumber(7, 6), 1);
    EXPECT_STREQ(trackText(0), "32-CH");
    EXPECT_STREQ(trackText(2), "8-CH");
    // An unreadable track mark gives a null pointer rather than a placeholder text, so a caller
    // has to check before using the result as a string.
    EXPECT_EQ(trackText(markUnreadable), nullptr);
    // A marker time needs all eleven characters; the next case is one short and gives the
    // placeholder instead of a cut time.
    EXPECT_STREQ(markerTimeText("00:01:02.03"), "00:01:02.03");
    EXPECT_STREQ(markerTimeText("00:01:02.0"), "???");
    EXPECT_STREQ(markerTimeText(nullptr), "???");
    EXPECT_EQ(playerSessionName("LIVE", "2026-03-14 18:05:59 +01"), "LIVE");
    // Without a name the entry's first 20 characters stand in, which keeps the date, the time and
    // the space after it but drops the three marks. A shorter entry is used whole, and two null
    // pointers give an empty text.
    EXPECT_EQ(playerSessionName("", "2026-03-14 18:05:59 +01"), "2026-03-14 18:05:59 ");
    EXPECT_EQ(playerSessionName("", "short"), "short");
    EXPECT_EQ(playerSessionName(nullptr, nullptr), "");
}

TEST(SdRecorderWindowRules, FromFortySixKilohertzTheConsoleCountsAs48k)
{
    struct Case
    {
        int rate;
        float clock;
        bool mismatch;
    };
    // The clock is first reduced to a rate mark, 0 below 46000 Hz and 1 from there on, and then
    // compared with the session's mark. So 45999 still agrees with mark 0, while 46000 agrees with
    // mark 1. An unreadable mark equals neither and therefore mismatches at both clocks.
    const Case cases[] = {
        {0, 44100.0f, false},
        {1, 44100.0f, true},
        {0, 45999.0f, false},
        {0, 46000.0f, true},
        {1, 46000.0f, false},
        {1, 48000.0f, false},
        {0, 48000.0f, true},
        {markUnreadable, 48000.0f, true},
        {markUnreadable, 44100.0f, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rateMismatch(c.rate, c.clock), c.mismatch) << c.rate << " at " << c.clock;
    EXPECT_STREQ(rateText(0), "44.1 kHz");
    EXPECT_STREQ(rateText(1), "48 kHz");
}

TEST(SdRecorderWindowRules, SessionListScrollsToTheSelectionAndBackWhenEntriesGo)
{
    constexpr int rows = 7;
    struct Case
    {
        const char* what;
        int scroll;
        int count;
        int selected;
        bool positionChanged;
        int expected;
    };
    // Sessions count from 1 and scroll is the number of rows above the view, so scroll 2 with 7
    // rows shows sessions 3 to 9. Moving to session 12 scrolls by the least that shows it, 12 - 7
    // = 5; going back to session 3 puts it on top, 3 - 1 = 2. When the count falls, scroll is held
    // to count - rows and not below 0: 12 - 7 = 5, but 4 entries give 0.
    const Case cases[] = {
        {"session 12 of 20 from the top", 0, 20, 12, true, 5},
        {"then session 3", 5, 20, 3, true, 2},
        {"a selection in view stays", 2, 20, 5, true, 2},
        {"the last row in view stays", 2, 20, 9, true, 2},
        {"one below the last row", 2, 20, 10, true, 3},
        {"the count falls from 20 to 4", 10, 4, 0, false, 0},
        {"the count falls to 12", 10, 12, 0, false, 5},
        {"a new list does not chase the selection", 0, 20, 12, false, 0},
        {"no selection scrolls to the top", 6, 20, 0, true, 0},
        {"never past the scroll range", 93, 100, 100, true, 93},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sessionScroll(c.scroll, c.count, rows, c.selected, c.positionChanged), c.expected) << c.what;
}

TEST(SdRecorderWindowRules, ClicksFindTheirEntryOnlyAboveTheLastOne)
{
    // The third visible row at first entry 4 is entry 6, session 7.
    EXPECT_EQ(entryAt(4, 8 + 2 * rowPitch + 30, 20), 6);
    // A press above the first row, inside the 8 pixel margin, still counts as the first row.
    EXPECT_EQ(entryAt(0, 0, 20), 0);
    // Three entries fill rows 0 to 2, so a press at the top of row 3 meets nothing; an empty list
    // has no entry even on its first row.
    EXPECT_EQ(entryAt(0, 8 + 3 * rowPitch, 3), -1);
    EXPECT_EQ(entryAt(0, 8, 0), -1);
    EXPECT_TRUE(entryExists(3, 4));
    EXPECT_FALSE(entryExists(4, 4));
    EXPECT_FALSE(entryExists(-1, 4));

    // Picking a session needs a stopped or paused player, whereas a marker may also be picked
    // during playback. Recording blocks both.
    EXPECT_TRUE(sessionClickAllowed(stateStop));
    EXPECT_TRUE(sessionClickAllowed(statePause));
    EXPECT_FALSE(sessionClickAllowed(statePlay));
    EXPECT_FALSE(sessionClickAllowed(stateRec));
    EXPECT_TRUE(markerClickAllowed(statePlay));
    EXPECT_FALSE(markerClickAllowed(stateRec));
}

TEST(SdRecorderWindowRules, EveryStatusHasItsMessageOrLeavesTheShownOne)
{
    using K = MessageKind;
    struct Case
    {
        int status;
        K kind;
        std::string line1;
        std::string line2;
    };
    // Keep and hide are different answers: status 0 takes the message away, while 1, 2 and numbers
    // outside the table leave whatever is on screen.
    const Case cases[] = {
        {0, K::hide, "", ""},
        {1, K::keep, "", ""},
        {2, K::keep, "", ""},
        {3, K::info, "STARTING SESSION", ""},
        {4, K::info, "FINALIZING SESSION", ""},
        {5, K::alert, "SAMPLE RATE MISMATCH", "CANNOT OPEN SESSION"},
        {6, K::alert, "CANNOT LINK PLAYERS", "STOP BOTH PLAYERS FIRST"},
        {7, K::alert, "CANNOT UNLINK PLAYERS", "STOP BOTH PLAYERS FIRST"},
        {8, K::info, "ERASING SD-CARD DATA", ""},
        {9, K::info, "DELETING SESSION", ""},
        {10, K::cardError, "", ""},
        {11, K::keep, "", ""},
        {12, K::keep, "", ""},
        {-1, K::keep, "", ""},
    };
    for (const auto& c : cases)
    {
        const auto m = statusMessage(c.status);
        EXPECT_EQ(m.kind, c.kind) << c.status;
        // A message may leave a line null, and a std::string cannot be compared with a null
        // pointer, so null is turned into an empty text first.
        EXPECT_EQ(m.line1 != nullptr ? m.line1 : "", c.line1) << c.status;
        EXPECT_EQ(m.line2 != nullptr ? m.line2 : "", c.line2) << c.status;
    }
    EXPECT_EQ(statusForErrors(0, 0), 0);
    EXPECT_EQ(statusForErrors(0, 3), statusCardError);
    // Only the first card's error is passed: if it is nonzero the first slot is named, otherwise
    // the second. With errors on both cards the first one is therefore reported.
    EXPECT_EQ(cardErrorSlot(5), 0);
    EXPECT_EQ(cardErrorSlot(0), 1);
    EXPECT_STREQ(cardErrorTitle(cardErrorSlot(5)), "SD-CARD 1 ERROR!");
    EXPECT_STREQ(cardErrorTitle(cardErrorSlot(0)), "SD-CARD 2 ERROR!");
}

TEST(SdRecorderWindowRules, AMissingCardDimsItsHalfHidesTheLinkAndMovesTheSettings)
{
    struct Case
    {
        int sd1;
        int sd2;
        bool dimLeft;
        bool dimRight;
        bool linkButton;
        int settingsX;
    };
    // The link button needs both cards, but the settings' place depends on the second card alone:
    // x is 412 without it and 768 with it. States 4 and 2 count as present too, since only sdNone
    // dims a half.
    const Case cases[] = {
        {sdNone, sdNone, true, true, false, 412},
        {sdReady, sdNone, false, true, false, 412},
        {sdNone, sdReady, true, false, false, 768},
        {sdReady, sdReady, false, false, true, 768},
        {4, 2, false, false, true, 768},
    };
    for (const auto& c : cases)
    {
        const auto p = cardPresence(c.sd1, c.sd2, 1280);
        SCOPED_TRACE(std::to_string(c.sd1) + "/" + std::to_string(c.sd2));
        EXPECT_EQ(p.dimLeft, c.dimLeft);
        EXPECT_EQ(p.dimRight, c.dimRight);
        EXPECT_EQ(p.linkButton, c.linkButton);
        EXPECT_EQ(p.settingsX, c.settingsX);
        EXPECT_EQ(p.settingsY, 52);
    }
    for (int sd = 0; sd < 5; ++sd)
    {
        EXPECT_EQ(cardPartsShown(sd), sd == sdReady || sd == sdProtect) << sd;
        // Recording hides the marker bar whatever the card state; during playback it follows the
        // card's other parts.
        EXPECT_EQ(markerBarShown(sd, stateRec), false) << sd;
        EXPECT_EQ(markerBarShown(sd, statePlay), cardPartsShown(sd)) << sd;
    }
}

TEST(SdRecorderWindowRules, LinkingAndUnlinkingWaitForStoppedPlayers)
{
    using A = LinkAction;
    constexpr int ind = linkIndependent;
    constexpr int par = linkParallel;
    struct Case
    {
        const char* what;
        int sdlink;
        int actlink;
        int state1;
        int state2;
        A action;
    };
    // The stored link picks the direction, and the console's actual link can change the outcome.
    // Unlinking looks at slot 1 only, and only while the console really runs both together, so a
    // playing slot 2 does not stop it. Linking needs both slots stopped or paused, and does
    // nothing if the console has linked them already.
    const Case cases[] = {
        {"unlink, slot 1 stopped", par, par, stateStop, statePlay, A::unlink},
        {"unlink, slot 1 paused", par, par, statePause, stateStop, A::unlink},
        {"unlink while slot 1 plays", par, par, statePlay, stateStop, A::refuseUnlink},
        {"unlink while slot 1 records", par, par, stateRec, stateStop, A::refuseUnlink},
        {"unlink while the console runs them apart", par, ind, statePlay, stateStop, A::unlink},
        {"link, both stopped", ind, ind, stateStop, statePause, A::link},
        {"link while slot 2 records", ind, ind, stateStop, stateRec, A::refuseLink},
        {"link while slot 1 plays", ind, ind, statePlay, stateStop, A::refuseLink},
        {"link while the console already links", ind, par, stateStop, stateRec, A::none},
    };
    for (const auto& c : cases)
        EXPECT_EQ(linkButtonAction(c.sdlink, c.actlink, c.state1, c.state2), c.action) << c.what;
}

TEST(SdRecorderWindowRules, ListsAreDueAtTheFirstTickThenEveryTenth)
{
    // Starting from zero makes the very first tick due. Each call updates the countdown through
    // the reference, so the same variable has to be passed every time; over 22 ticks the due ones
    // are 0, 10 and 20.
    int countdown = 0;
    std::string due;
    for (int tick = 0; tick < 22; ++tick)
        due += reRequestDue(countdown) ? '*' : '.';
    EXPECT_EQ(due, "*.........*.........*.");
}
