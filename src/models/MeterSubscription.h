// The seam through which processing nodes ask the console link for meter entries.
#pragma once

namespace ae
{
/**
    What the console link offers the processing nodes of its meter subscription. The link installs one at start-up;
    the nodes' meter getters call it on the message thread.
*/
class MeterSubscription
{
public:
    virtual ~MeterSubscription() = default;

    /** Marks entry index of meter group group as wanted for the next meter subscription. */
    virtual void linkWantMeter(int group, int index, int mode) = 0;
};

/** Installs the link's subscription (null removes it). */
void setMeterSubscription(MeterSubscription* subscription);

/** Passes the request to the installed subscription; nothing happens while none is installed. */
void wantMeter(int group, int index, int mode);
} // namespace ae
