// The busy screen: a dark translucent cover with an hourglass over the page area while a long action runs.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/*
    Who calls whom: the channel section makes the one busy screen at start-up and publishes it in busyScreen; every
    long action on the message thread (file writes, folder scans, renames and deletions) brackets itself with
    beginBusy() and endBusy(). One counter lets nested actions share the screen: it comes up with the first begin
    and goes away with the last end. Message thread only.
*/

/** The cover itself: paints only, and takes the clicks that fall on it while visible. */
class BusyScreen : public juce::Component
{
public:
    BusyScreen();

    void paint(juce::Graphics& g) override;

    /** Name of the hourglass picture and where its top-left corner goes for a w x h screen. */
    static constexpr const char* hourglassImage = "hourglass_png";
    static juce::Point<int> hourglassOrigin(int width, int height);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(BusyScreen)
};

/** The one busy screen of the main window; null until the channel section has made it. */
extern BusyScreen* busyScreen;

/** Whether a long action's begin shows the screen or only counts. */
enum class BusyDisplay
{
    show,
    countOnly
};

/** Counts one more long action and, unless asked only to count, shows the busy screen in front with focus. */
void beginBusy(BusyDisplay display = BusyDisplay::show);

/** Ends one long action, also on its failure paths: at 0 the screen goes; an end without a begin does nothing. */
void endBusy();

/** The number of long actions under way. */
int getBusyCount();
