// The scope editor's rules: dot states from scope and compare strings, the sub-selection pop-up's frame, items and
// captions, and the editor's dot table and modes.
#include "shell/ScopeEditRules.h"

#include "ce/CcontrolEngine.h"

#include <gtest/gtest.h>
#include <set>

namespace
{
using scopes::FlagText;

// Rules in scopes are checked from plain values where possible: this helper pairs a text with a
// length that may be longer than it, and the dot-state tests compare such pairs. Frames are
// computed first and then handed to the item-place and outside-press rules, so those results
// depend on the same group and count being used throughout. Captions come from a set of facts
// filled in by the test. Two tests need real engine objects instead, a string parameter and a
// whole scope, to show that the rules fit the strings they read.
FlagText flags(const char* text, int maxLen)
{
    return FlagText{text, maxLen};
}

TEST(ScopeEditRules, SingleAndGroupDotStates)
{
    // Five spaces and then '+' put the one set flag at position 5, the last of six.
    const FlagText onlyFive = flags("     +", 6);
    const FlagText spaces = flags("      ", 6);
    // A position of 0 or more asks for a single dot, and -1 asks for the group dot over the whole
    // string. For a single dot, a '+' in the compare string turns "in" into "covered"; a space
    // there changes nothing.
    EXPECT_EQ(scopes::dotState(&onlyFive, nullptr, 5, false), scopes::in);
    EXPECT_EQ(scopes::dotState(&onlyFive, &onlyFive, 5, false), scopes::covered);
    EXPECT_EQ(scopes::dotState(&onlyFive, &spaces, 5, false), scopes::in);
    EXPECT_EQ(scopes::dotState(&onlyFive, nullptr, 4, false), scopes::out);
    // Past the text counts as out, in the scope and in the compare string.
    const FlagText shortText = flags("+", 6);
    EXPECT_EQ(scopes::dotState(&shortText, nullptr, 3, false), scopes::out);
    EXPECT_EQ(scopes::dotState(&onlyFive, &shortText, 5, false), scopes::in);
    // Without a scope string the dot is out, even though the compare string has a '+' at that
    // place.
    EXPECT_EQ(scopes::dotState(nullptr, &onlyFive, 5, false), scopes::out);

    struct Case
    {
        const char* scope;
        const char* compare; // null: none
        // Set when the compare string stands for the same string as the scope. A partial selection
        // would then always count as covered by itself, so it is reported as partlySafe; a full
        // one stays covered.
        bool same;
        int state;
    };
    // A group is judged by the scope's '+' signs that lie over a '+' in the compare string. In
    // "++++" against "+   " one of four does, so it is partly covered; in "+ + " against "++++"
    // both do, so it is covered, although the scope itself is partial. Against spaces none does
    // and the plain in, partly or out answer remains.
    const Case groups[] = {
        {"++++", nullptr, false, scopes::in},           {"+ + ", nullptr, false, scopes::partlyIn},
        {"    ", nullptr, false, scopes::out},          {"", nullptr, false, scopes::out},
        {"++", nullptr, false, scopes::partlyIn}, // the rest of the string is out
        {"+ + ", "    ", false, scopes::partlyIn},      {"++++", "++++", false, scopes::covered},
        {"+ + ", "++++", false, scopes::covered},       {"++++", "+   ", false, scopes::partlyCovered},
        {"+ + ", "+   ", false, scopes::partlyCovered}, // a '+' of the scope over a ' '
        {"+ + ", "+++ ", false, scopes::covered},       // every '+' under a '+'
        {"+ + ", "+ + ", true, scopes::partlySafe},     {"++++", "++++", true, scopes::covered},
    };
    for (const auto& c : groups)
    {
        const FlagText scope = flags(c.scope, 4);
        // The empty text just fills the object for rows without a compare string; the call below
        // still passes null for them, which is a different case from an empty string.
        const FlagText compare = flags(c.compare != nullptr ? c.compare : "", 4);
        EXPECT_EQ(scopes::dotState(&scope, c.compare != nullptr ? &compare : nullptr, -1, c.same), c.state)
            << "'" << c.scope << "' against '" << (c.compare != nullptr ? c.compare : "none") << "'";
    }
}

TEST(ScopeEditRules, ReadFlagsCopiesTextAndLength)
{
    ncl::CparStr text(nullptr);
    // The string has room for 6 but gets 3 characters, so a reader that took the length from the
    // text would return 3 and fail.
    text.defineString("ch", nullptr, 0, 6);
    text.setFromText("  +", -1, ncl::noForce, ncl::editorSource);
    const auto read = scopes::readFlags(&text);
    EXPECT_EQ(read.text, "  +");
    EXPECT_EQ(read.maxLen, 6);
    EXPECT_TRUE(read.isSet(2));
    // A missing string reads as one of length 0.
    EXPECT_EQ(scopes::readFlags(nullptr).maxLen, 0);
}

TEST(ScopeEditRules, PopupFramesSizeAndStayInsideTheEditor)
{
    struct Case
    {
        int group;
        int n;
        int w;
        int h;
    };
    // Eight items to a row give 8 * 56 + 16 = 464 across, whatever the count, while the area
    // pop-ups hold one row and grow with it: 7 items give 408 and 9 give 520. Down, a row takes 56
    // on top of 38, plus 4 for a gap between blocks of rows: 24 items make 3 * 56 + 38 + 4 = 210.
    const Case sizes[] = {
        {scopes::customGroup, 31, 464, 326},   {scopes::busSendGroup, 24, 464, 210},
        {scopes::stripGroup, 68, 464, 558},    {scopes::mainSendGroup, 4, 464, 94},
        {scopes::firstAreaGroup, 7, 408, 94},  {scopes::firstAreaGroup + 3, 9, 520, 94},
        {scopes::editAreaGroup, 11, 464, 150}, {scopes::firstSourceGroup, 24, 464, 210},
    };
    for (const auto& c : sizes)
    {
        const auto frame = scopes::popupFrame(0, 0, c.group, c.n);
        EXPECT_EQ(frame.w, c.w) << c.group;
        EXPECT_EQ(frame.h, c.h) << c.group;
    }

    // With its border and key strip this pop-up covers 464 + 8 by 210 + 4 + 64, that is 472 by
    // 278. It is pushed back until its right edge is at 1252 and its bottom at 700, hence 780 and
    // 422.
    auto moved = scopes::popupFrame(1000, 600, scopes::busSendGroup, 24);
    EXPECT_EQ(moved.x, 780);
    EXPECT_EQ(moved.y, 422);
    auto kept = scopes::popupFrame(780, 422, scopes::busSendGroup, 24);
    EXPECT_EQ(kept.x, 780); // right on the edges: stays
    EXPECT_EQ(kept.y, 422);
    // The CC dot at (1178, 183) asks 36 to its left.
    auto custom = scopes::popupFrame(1178 + scopes::popupOffsetX, 183, scopes::customGroup, 31);
    EXPECT_EQ(custom.x, 780);
    EXPECT_EQ(custom.y, 183);

    // The strip of keys and the item panel are inside; a press one pixel outside is outside.
    const auto frame = scopes::popupFrame(100, 100, scopes::busSendGroup, 24);
    // The left and top edges belong to the pop-up, the far edges do not: from 100 the columns 100
    // to 571 and the rows 100 to 377 are inside.
    EXPECT_FALSE(scopes::isOutsidePopup(frame, 100, 100));
    EXPECT_FALSE(scopes::isOutsidePopup(frame, 100 + 8 + 464 - 1, 100 + 4 + 210 + 64 - 1));
    // Each point crosses one edge alone, in the order left, top, right, bottom, so a failure shows
    // which comparison is wrong.
    for (const auto& [x, y] : {std::pair{99, 150}, {150, 99}, {100 + 8 + 464, 150}, {150, 100 + 4 + 210 + 64}})
        EXPECT_TRUE(scopes::isOutsidePopup(frame, x, y)) << x << "," << y;
}

TEST(ScopeEditRules, ItemPlacesByGroup)
{
    const auto frame = scopes::popupFrame(0, 0, scopes::customGroup, 31);
    // The first row of the custom group holds six items, fewer than the eight of the other rows,
    // because GPIO, USER and the four DAW items form a block of their own.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(scopes::popupItemAt(frame, scopes::customGroup, i).y, 96) << i;
    EXPECT_EQ(scopes::popupItemAt(frame, scopes::customGroup, 5).x, 10 + 5 * 56);
    // Item 6 opens the next block: back to x 10, one row of 56 down and 4 more for the gap.
    const auto seventh = scopes::popupItemAt(frame, scopes::customGroup, 6);
    EXPECT_EQ(seventh.x, 10);
    EXPECT_EQ(seventh.y, 96 + 56 + 4);
    // The last of 31 still lies inside the item panel.
    EXPECT_LE(scopes::popupItemAt(frame, scopes::customGroup, 30).y + 52, 4 + 60 + frame.h);

    const auto grid = scopes::popupFrame(0, 0, scopes::stripGroup, 68);
    // Here rows hold eight, so item 9 is the second of the second row. Item 16 starts the third
    // row, and the gap of 4 comes in after two full rows.
    EXPECT_EQ(scopes::popupItemAt(grid, scopes::stripGroup, 9).x, 10 + 56);
    EXPECT_EQ(scopes::popupItemAt(grid, scopes::stripGroup, 9).y, 96 + 56);
    EXPECT_EQ(scopes::popupItemAt(grid, scopes::stripGroup, 16).y, 96 + 2 * 56 + 4);
    EXPECT_LE(scopes::popupItemAt(grid, scopes::stripGroup, 67).y + 52, 4 + 60 + grid.h);

    const auto area = scopes::popupFrame(0, 0, scopes::firstAreaGroup, 7);
    // Seven items stay in a single row, the last at 10 + 6 * 56 = 346.
    EXPECT_EQ(scopes::popupItemAt(area, scopes::firstAreaGroup, 6).x, 10 + 6 * 56);
    EXPECT_EQ(scopes::popupItemAt(area, scopes::firstAreaGroup, 6).y, 96);
}

TEST(ScopeEditRules, ItemCaptionsByGroup)
{
    const std::string compact[] = {"U1", "U2", "U3", "U4", "M/M", "D1", "D2", "D3", "D4"};
    scopes::PopupFacts facts;
    facts.key = "custom";
    facts.names = compact;
    // The count is given apart from the names, so it must match the array above.
    facts.nameCount = 9;
    std::vector<std::pair<std::string, std::string>> custom;
    // The 31 items are 1 GPIO, 1 USER, 4 DAW, 16 CC and 9 CMPCT. The CMPCT block therefore starts
    // at 1 + 1 + 4 + 16 = 22, and item 26 takes name 4, "M/M".
    for (int i = 0; i < 31; ++i)
    {
        const auto item = scopes::popupItemCaption(scopes::customGroup, i, facts);
        custom.emplace_back(item.caption, item.number);
        EXPECT_FALSE(item.alternate);
    }
    EXPECT_EQ(custom[0], std::make_pair(std::string("GPIO"), std::string("A-D")));
    EXPECT_EQ(custom[1], std::make_pair(std::string("USER"), std::string("-")));
    EXPECT_EQ(custom[2], std::make_pair(std::string("DAW"), std::string("1")));
    EXPECT_EQ(custom[5], std::make_pair(std::string("DAW"), std::string("4")));
    EXPECT_EQ(custom[6], std::make_pair(std::string("CC"), std::string("1")));
    EXPECT_EQ(custom[21], std::make_pair(std::string("CC"), std::string("16")));
    EXPECT_EQ(custom[22], std::make_pair(std::string("CMPCT"), std::string("U1")));
    EXPECT_EQ(custom[26], std::make_pair(std::string("CMPCT"), std::string("M/M")));
    EXPECT_EQ(custom[30], std::make_pair(std::string("CMPCT"), std::string("D4")));

    // Sixteen spaces, then eight '+': the buses are not available, the matrices are.
    scopes::PopupFacts sends;
    // The text is kept in a named string so that the pointer taken from it stays valid while the
    // loop reads captions.
    const std::string availability = std::string(16, ' ') + std::string(8, '+');
    sends.availability = availability.c_str();
    for (int i = 0; i < 24; ++i)
    {
        const auto item = scopes::popupItemCaption(scopes::busSendGroup, i, sends);
        EXPECT_EQ(item.caption, i < 16 ? "N/A" : "MATRIX") << i;
        // An unavailable item loses its caption but keeps its number, and the count starts again
        // at the matrices: item 15 is 16, item 16 is 1.
        EXPECT_EQ(item.number, std::to_string(i < 16 ? i + 1 : i - 15)) << i;
        EXPECT_TRUE(item.alternate);
    }
    // With no availability text at all, items count as available.
    EXPECT_EQ(scopes::popupItemCaption(scopes::busSendGroup, 3, {}).caption, "BUS");

    // Strips: kinds by range; the availability text starts at the buses.
    scopes::PopupFacts strips;
    // Strip 48 reads character 0 and strip 64 character 16, so the sixteen spaces blank the buses
    // and the four '+' keep the mains. Strips 0 to 47 come before the text and keep their
    // captions.
    const std::string busesOff = std::string(16, ' ') + "++++";
    strips.availability = busesOff.c_str();
    const std::pair<int, const char*> stripCaptions[] = {{0, "CH"},   {39, "CH"},  {40, "AUX"},  {47, "AUX"},
                                                         {48, "N/A"}, {63, "N/A"}, {64, "MAIN"}, {67, "MAIN"}};
    for (const auto& [i, caption] : stripCaptions)
        EXPECT_EQ(scopes::popupItemCaption(scopes::stripGroup, i, strips).caption, caption) << i;
    EXPECT_EQ(scopes::popupItemCaption(scopes::stripGroup, 40, strips).number, "1");

    // Sources by available count; the aux outputs that exist are the last ones.
    scopes::PopupFacts sources;
    sources.key = "LCL";
    // Eight available sources are items 0 to 7, so 8 is the first one to show "N/A".
    sources.available = 8;
    EXPECT_EQ(scopes::popupItemCaption(scopes::firstSourceGroup, 7, sources).caption, "LCL");
    EXPECT_EQ(scopes::popupItemCaption(scopes::firstSourceGroup, 8, sources).caption, "N/A");
    scopes::PopupFacts auxOut;
    auxOut.key = "AUX";
    // Two available of eight are items 6 and 7, counted from the end, unlike the sources above.
    auxOut.available = 2;
    EXPECT_EQ(scopes::popupItemCaption(scopes::firstOutputGroup + 1, 5, auxOut).caption, "N/A");
    EXPECT_EQ(scopes::popupItemCaption(scopes::firstOutputGroup + 1, 6, auxOut).caption, "AUX");

    // Areas: the layers' names, "N/A" past the area's layers.
    const std::string layers[] = {"BANK A", "BANK B"};
    scopes::PopupFacts area;
    area.names = layers;
    area.nameCount = 2;
    EXPECT_EQ(scopes::popupItemCaption(scopes::firstAreaGroup, 1, area).caption, "BANK B");
    EXPECT_EQ(scopes::popupItemCaption(scopes::firstAreaGroup, 2, area).caption, "N/A");
    EXPECT_EQ(scopes::popupTitle(scopes::firstAreaGroup + 3, "COMPACT", "COMPACT"), "COMPACT");
    // The edit area has a title of its own and needs no name. Other groups use the name they are
    // given, and an empty one becomes "?".
    EXPECT_EQ(scopes::popupTitle(scopes::editAreaGroup, nullptr, "x"), "ZARNEDIT");
    EXPECT_EQ(scopes::popupTitle(scopes::firstSourceGroup, "LOCAL IN", "LCL"), "LOCAL IN");
    EXPECT_EQ(scopes::popupTitle(scopes::busSendGroup, "", ""), "?");

    // Items past the string stay as they were, except the fixed items of three groups.
    EXPECT_TRUE(scopes::popupBindsItem(scopes::stripGroup, 63, 4));
    EXPECT_FALSE(scopes::popupBindsItem(scopes::stripGroup, 64, 4));
    EXPECT_FALSE(scopes::popupBindsItem(scopes::firstSourceGroup, 8, 8));
}

TEST(ScopeEditRules, TheEditorTableBindsEveryDotToAStringItCanHold)
{
    // The areas' lengths come from the fader areas: build a control engine first.
    CcontrolEngine local(nullptr);
    ce::Cscopes scope(nullptr, false, 1);
    // Holds the string and position of the dots met so far. Group dots have a negative position,
    // so this also catches two group dots on one string.
    std::set<std::pair<const ncl::Cpar*, int>> seen;
    for (int i = 0; i < scopes::editorDotCount; ++i)
    {
        const auto dot = scopes::editorDot(i);
        auto* string = scopes::stringOf(scope, dot.string, dot.stringIndex);
        // This must stop the test, because the next line reads through the pointer.
        ASSERT_NE(string, nullptr) << i;
        EXPECT_LT(dot.position, string->getSteps()) << i;
        EXPECT_TRUE(seen.insert({string, dot.position}).second) << "dot " << i << " repeats another";
        // A dot has either a position in its string or a pop-up, never both and never neither; a
        // new table entry must keep to that.
        EXPECT_EQ(dot.position < 0, dot.popupGroup != scopes::noPopup) << i;
        EXPECT_EQ(dot.alternate, i >= scopes::firstContentsDot) << i;
    }
    // These indices probe places where one kind of dot ends or another begins, so an entry added
    // or removed in the middle of the table shows up as a wrong caption further on.
    const std::pair<int, const char*> captions[] = {{0, "CH"},      {39, "CH"},     {40, "AUX"},  {75, "MTX"},
                                                    {76, "SRC"},    {99, "OUT"},    {100, "DCA"}, {123, "MUTE"},
                                                    {139, "FX"},    {143, "SAFES"}, {144, "CC"},  {145, "L"},
                                                    {152, "ZEDIT"}, {153, "CONN"},  {169, "PAN"}};
    for (const auto& [i, caption] : captions)
        EXPECT_STREQ(scopes::editorDot(i).caption, caption) << i;
    EXPECT_EQ(scopes::editorDot(scopes::customDot).popupGroup, scopes::customGroup);
    EXPECT_EQ(scopes::editorDot(scopes::mainSendDot).popupGroup, scopes::mainSendGroup);
    EXPECT_EQ(scopes::editorDot(scopes::busSendDot).popupGroup, scopes::busSendGroup);
    // Adding the same offset to the dot and to the group must match, so the source and output dots
    // have to stand in the order of their pop-up groups.
    EXPECT_EQ(scopes::editorDot(scopes::firstSourceDot + 12).popupGroup, scopes::firstSourceGroup + 12);
    EXPECT_EQ(scopes::editorDot(scopes::firstOutputDot + 10).popupGroup, scopes::firstOutputGroup + 10);
    EXPECT_EQ(scopes::editorDot(scopes::editAreaDot).popupGroup, scopes::editAreaGroup);
    // The strip contents go by the strip's section order, not the panel's.
    EXPECT_EQ(scopes::editorDot(161).position, 6); // EQ
    EXPECT_EQ(scopes::editorDot(159).position, 7); // INS1
    EXPECT_EQ(scopes::editorDot(140).position, 1); // CONFIG of the setup
}

TEST(ScopeEditRules, ModesDecideDotsCompareAndKeys)
{
    for (int mode = 0; mode < 4; ++mode)
    {
        // The safes dot and the edit area dot are opposites: the first shows just in consoleInit,
        // the second in the other three modes.
        EXPECT_EQ(scopes::showsDot(scopes::safesDot, mode), mode == scopes::consoleInit) << mode;
        EXPECT_EQ(scopes::showsDot(scopes::editAreaDot, mode), mode != scopes::consoleInit) << mode;
        EXPECT_EQ(scopes::showsDot(scopes::firstContentsDot, mode), mode != scopes::consoleSafes) << mode;
        EXPECT_TRUE(scopes::showsDot(0, mode));
        EXPECT_EQ(scopes::showsNoGlob(mode), mode == scopes::safeLoad);
        EXPECT_EQ(scopes::actionButtonFromRight(mode), mode == scopes::safeLoad ? 252 : 212);
    }
    EXPECT_TRUE(scopes::comparesWithSafes(scopes::consoleSafes, true));
    // In safeLoad the second argument decides: false compares with the safes and true does not.
    // The library and init modes do not compare when it is false.
    EXPECT_TRUE(scopes::comparesWithSafes(scopes::safeLoad, false));
    EXPECT_FALSE(scopes::comparesWithSafes(scopes::safeLoad, true));
    EXPECT_FALSE(scopes::comparesWithSafes(scopes::libraryScope, false));
    EXPECT_FALSE(scopes::comparesWithSafes(scopes::consoleInit, false));
}
} // namespace
