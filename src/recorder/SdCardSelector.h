// Which SD card the sessions panel shows, and the panel the card fields open; one of each for the program.
#pragma once

#include "ncl/Cpar.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** 0 shows SD card 1, 1 SD card 2: a parentless integer written by the panel's tabs and the card fields' titles. */
ncl::Cpar& sdCardSelector();

/**
    The sessions panel of the recorder window, set by the window that builds it (null until then, and again once it
    is gone); a card field's title shows it. Message thread only.
*/
extern juce::Component* sdRecorderPanel;
