// What the state model asks of the Dorvik surface bridge; the surface subsystem provides the bridge itself.
#pragma once

#include "ncl/Seam.h"

/**
    The process-wide bridge to the Dorvik surfaces (main and extender). The tree's hooks reach it through dorvikSeam,
    which stays empty until the surface subsystem creates the bridge; every hook does nothing while it is empty.

    Threads: the hooks call it on the update thread (and the mixing hooks on the writer's thread); the bridge takes
    care of its own locking.
*/
class Dorvik
{
public:
    virtual ~Dorvik() = default;

    /** The surface strip 0..7 that shows entry (strip number 0..75, or 76 + group number), -1 when none does. */
    virtual int findStrip(int entry) = 0;
    /** Sends the strip's solo LED when a surface strip shows entry and its stored state differs; true when nothing
        was sent. */
    virtual bool setSoloLed(int entry, int solo) = 0;
    /** On an active surface that shows entry, refreshes that surface strip from the tree. */
    virtual void refreshChannel(int entry) = 0;
    /** Recorder 0 is the USB player and recorder. Refreshes the time display when the surface shows it. */
    virtual void refreshTimeDisplay(int recorder) = 0;
    /** Sends the transport LEDs from the recorder's or player's state when the surface shows that recorder. */
    virtual void refreshTransportLeds(int recorder) = 0;
    /** Sends the lamps of the USB player's repeat switch and of the automix switches. */
    virtual void refreshRepeatAutomixLeds() = 0;
    /** Shows the 3-digit song number: the browse index while browsing, else the active song. */
    virtual void refreshRecorderNumber(int recorder, bool browsing) = 0;
};

/** The surface subsystem's bridge; installed on the message thread, read by the hooks. */
extern ncl::Seam<Dorvik> dorvikSeam;
