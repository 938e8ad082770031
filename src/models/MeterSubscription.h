// The seam through which the processing and mixing nodes ask the console link for meter entries.
#pragma once

#include "ncl/Seam.h"

namespace ae
{
/** What the console link offers the nodes of its meter subscription. */
class MeterSubscription
{
public:
    virtual ~MeterSubscription() = default;

    /** Marks entry index of meter group group as wanted for the next meter subscription. */
    virtual void linkWantMeter(int group, int index, int mode) = 0;
};

/** The console link's subscription; the nodes' meter getters call through it on the message thread. */
extern ncl::Seam<MeterSubscription> meterSubscriptionSeam;

/** Passes the request to the installed subscription; nothing happens while none is installed. */
void wantMeter(int group, int index, int mode);
} // namespace ae
