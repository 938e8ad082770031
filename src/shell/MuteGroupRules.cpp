// The mute groups page's reading of a membership table.
#include "shell/MuteGroupRules.h"

namespace mutegroups
{
namespace
{
constexpr int colourSteps = 18;
}

Shown shownOf(const uint8_t* members, const std::array<int, console::strips::count>& steps)
{
    Shown shown;
    for (int s = 0; s < console::strips::count; ++s)
    {
        const int step = steps[(size_t) s];
        // Out-of-range steps become 0 rather than passing through, because a member with step -1
        // would otherwise read as notMember.
        shown.stripColour[(size_t) s] = members[s] == 0 ? notMember : (step >= 0 && step < colourSteps ? step : 0);
    }
    shown.monitor = {members[phonesMember] != 0, members[speakersMember] != 0};
    // firstSource lies one past the strips' end, so the unused flag between them is not counted.
    for (int k = firstSource; k < firstSource + sourceCount; ++k)
        shown.sources += members[k] != 0 ? 1 : 0;
    return shown;
}
} // namespace mutegroups
