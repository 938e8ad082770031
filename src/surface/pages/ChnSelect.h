// The channel, bus and DCA selectors of the fader-layer page.
#pragma once

#include "surface/pages/FaderElement.h"

/** Channels 1..40 and the aux channels, placed as CH 1..48. */
class ChnSelect : public SelectorPopup
{
public:
    ChnSelect(int width, int height, SelectorHost& host);
    /** Every element stays available: the console offers no area in which a source could be taken twice. */
    void updateAvailability();
};

/** Buses, mains and matrices, placed as BUS 1..28. */
class BusSelect : public SelectorPopup
{
public:
    BusSelect(int width, int height, SelectorHost& host);
    void updateAvailability();
};

/** DCA groups, placed as DCA 1..16. */
class DcaSelect : public SelectorPopup
{
public:
    DcaSelect(int width, int height, SelectorHost& host);
    void updateAvailability();
};
