// The pop-ups the strips open, reached through one seam that the main component fills at start-up.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ae
{
class Cgroup;
}

/*
    Who calls whom: a strip or a field calls an opener on the message thread when the user asks for a pop-up; the
    opener shows it in a call-out box pointing at the target's screen bounds. The main component installs the
    openers once at start-up (setStripActions); an opener that is not installed does nothing, so the strips stay
    usable while a pop-up does not exist yet. Views need no opener: the strips set "pageidx" and the channel section
    shows the view it names.
*/

namespace strips
{
/** One function per pop-up; null means not installed. */
struct StripActions
{
    /** The name, icon and colour pop-up bound to strip 0..75. */
    void (*openNameIconColour)(juce::Component& target, int strip) = nullptr;
    /** The same pop-up bound to DCA group 0..15. */
    void (*openDcaNameIconColour)(juce::Component& target, int dca) = nullptr;
    /** The tag editor in mode 0, bound to the selected strip's "tags" (the strip selects itself first). */
    void (*openTagEditor)(juce::Component& target) = nullptr;
    /** The channel picker in mode 0 with a DCA group as its owner. */
    void (*openChannelSelect)(juce::Component& target, ae::Cgroup& dca) = nullptr;
};

/** Installs the openers; the main component calls it once at start-up. */
void setStripActions(const StripActions& actions);
const StripActions& stripActions();

// What the strips call; each does nothing while its opener is not installed.
void openNameIconColour(juce::Component& target, int strip);
void openDcaNameIconColour(juce::Component& target, int dca);
void openTagEditor(juce::Component& target);
void openChannelSelect(juce::Component& target, ae::Cgroup& dca);
} // namespace strips
