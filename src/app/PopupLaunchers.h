// The pop-ups that the top bar and the main component open in call-out boxes: the one place that names their
// classes.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ae
{
class Cgroup;
}
namespace ncl
{
class Cpar;
}

/** The channel picker (mode 0), pointing at target. */
void showChannelSelect(juce::Component& target);

/** The name, icon and colour pop-up bound to strip 0..75, pointing at target. */
void showNameIconColour(juce::Component& target, int strip);

/** The name, icon and colour pop-up bound to DCA group 0..15, pointing at target. */
void showDcaNameIconColour(juce::Component& target, int dca);

/** The MADI configuration pop-up on a screen area. */
void showMadiConfig(juce::Rectangle<int> screenArea);

/** The scope editor bound to the console's safes (mode 1), without action or cancel target, pointing at target. */
void showConsoleSafes(juce::Component& target);

/** The fader-layer channel picker for editor layer 0..10, pointing at target; other layers: nothing. */
void showUserChannelSelect(juce::Component& target, juce::Component& owner, int layer);

/** The channel picker in group mode for a DCA or mute group, pointing at target. */
void showGroupChannelSelect(juce::Component& target, ae::Cgroup& group);

/** The source picker in mute-group mode for a mute group, pointing at target. */
void showMuteGroupSourceSelect(juce::Component& target, ae::Cgroup& group);

/** The direct-input strip picker (mode 3) editing a monitor output's "dirin", pointing at target. */
void showDirectInputSelect(juce::Component& target, ncl::Cpar& directInput);

/** The channel picker for the console's "mfdr" (mode 2), pointing at target. */
void showMainFaderSelect(juce::Component& target);

/** The GUI scale chooser of the master section's RESIZE key, pointing at it. */
void showGuiScaleSelect(juce::Component& target, juce::Component& owner);

/** The list of main meter sources ("mainmtr"), pointing at target. */
void showMeterSourceList(juce::Component& target);

/** The name, icon and colour pop-up bound to mute group 0..7, pointing at target. */
void showMuteGroupNameIconColour(juce::Component& target, int group);

/** The effects model chooser of unit 0..15 on the shared chooser tab (fxChooserTab()), pointing at target. */
void showFxModelChooser(juce::Component& target, ncl::Cpar& tab, int unit);

/** Hands the strips and their fields their pop-ups as openers (strips::setStripActions); once, at start-up. */
void installStripPopups();

/**
    Deletes every open pop-up, and any other box waiting for an answer, at once and without its callback. For the
    shut-down, before the windows and the trees go: a pop-up's widgets are bound to tree nodes and may point at the
    windows' components, and the toolkit would delete what is left open only when it shuts down itself, after both.
*/
void closeAllPopups();
