// The strips' pop-up openers.
#include "strips/StripActions.h"

namespace strips
{
namespace
{
// Written once at start-up and read on the message thread only.
StripActions installed;
} // namespace

void setStripActions(const StripActions& actions)
{
    installed = actions;
}

const StripActions& stripActions()
{
    return installed;
}

void openNameIconColour(juce::Component& target, int strip)
{
    if (installed.openNameIconColour != nullptr)
        installed.openNameIconColour(target, strip);
}

void openDcaNameIconColour(juce::Component& target, int dca)
{
    if (installed.openDcaNameIconColour != nullptr)
        installed.openDcaNameIconColour(target, dca);
}

void openTagEditor(juce::Component& target)
{
    if (installed.openTagEditor != nullptr)
        installed.openTagEditor(target);
}

void openChannelSelect(juce::Component& target, ae::Cgroup& dca)
{
    if (installed.openChannelSelect != nullptr)
        installed.openChannelSelect(target, dca);
}
} // namespace strips
