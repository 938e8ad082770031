// What a mute group's column shows of its membership table: the member strips, the two monitor outputs and the
// number of member sources.
#pragma once

#include "console/ConsoleLayout.h"

#include <array>
#include <cstdint>

namespace mutegroups
{
/** The membership table's layout: strips first, then one unused flag, the sources, phones and speakers. */
constexpr int memberCount = 527;
constexpr int firstSource = console::strips::count + 1;
constexpr int sourceCount = 448;
constexpr int phonesMember = firstSource + sourceCount;
constexpr int speakersMember = phonesMember + 1;
static_assert(speakersMember + 1 == memberCount, "the monitors close the table");

/** A strip dot that is no member: it shows the plain grey. */
constexpr int notMember = -1;

/** One refresh of a column. */
struct Shown
{
    /** Per strip: its colour step index (0..17) while a member, notMember otherwise. */
    std::array<int, console::strips::count> stripColour{};
    /** Phones (0) and speakers (1) carry the group's tag. */
    std::array<bool, 2> monitor{};
    /** Member sources, 0..448. */
    int sources = 0;
};

/**
    The column of a group whose membership table is members (memberCount flags, non-zero = member), with each
    strip's colour step index in colourSteps (an index outside 0..17 shows as step 0).
*/
Shown shownOf(const uint8_t* members, const std::array<int, console::strips::count>& colourSteps);
} // namespace mutegroups
