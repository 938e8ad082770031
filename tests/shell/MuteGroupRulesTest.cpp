// A mute group's column as read from its membership table: member strips in their colours, the monitors and the
// count of member sources.
#include "shell/MuteGroupRules.h"

#include <gtest/gtest.h>
#include <vector>

TEST(MuteGroupRules, MembersShowTheirColourAndEverythingElseStaysPlain)
{
    std::vector<uint8_t> members(mutegroups::memberCount, 0);
    std::array<int, console::strips::count> steps{};
    steps.fill(3);
    steps[11] = 4;  // channel 12, colour number 5
    steps[70] = 40; // out of the table: shows as the first colour
    members[11] = 1;
    members[70] = 1;
    members[console::strips::count] = 1; // the unused flag between strips and sources counts for nothing
    const auto shown = mutegroups::shownOf(members.data(), steps);
    EXPECT_EQ(shown.stripColour[11], 4);
    EXPECT_EQ(shown.stripColour[70], 0);
    EXPECT_EQ(shown.stripColour[10], mutegroups::notMember);
    EXPECT_EQ(shown.sources, 0);
    EXPECT_FALSE(shown.monitor[0]);
    EXPECT_FALSE(shown.monitor[1]);
}

TEST(MuteGroupRules, SourcesAreCountedAndTheMonitorsReadApart)
{
    std::vector<uint8_t> members(mutegroups::memberCount, 0);
    const std::array<int, console::strips::count> steps{};
    struct Case
    {
        std::vector<int> set;
        int sources;
        bool phones;
        bool speakers;
    };
    const int first = mutegroups::firstSource;
    const int last = first + mutegroups::sourceCount - 1;
    const Case cases[] = {
        {{}, 0, false, false},
        {{first, first + 5, last}, 3, false, false},
        {{mutegroups::phonesMember}, 0, true, false},
        {{mutegroups::speakersMember, last}, 1, false, true},
    };
    for (const auto& c : cases)
    {
        std::fill(members.begin(), members.end(), 0);
        for (int k : c.set)
            members[(size_t) k] = 1;
        const auto shown = mutegroups::shownOf(members.data(), steps);
        EXPECT_EQ(shown.sources, c.sources);
        EXPECT_EQ(shown.monitor[0], c.phones);
        EXPECT_EQ(shown.monitor[1], c.speakers);
    }
    std::fill(members.begin() + first, members.begin() + last + 1, 1);
    EXPECT_EQ(mutegroups::shownOf(members.data(), steps).sources, 448) << "every source fits";
}
