// The seam through which the processing and mixing nodes ask the console link for meter entries.
#include "models/MeterSubscription.h"

namespace ae
{
ncl::Seam<MeterSubscription> meterSubscriptionSeam{"meter subscription"};

void wantMeter(int group, int index, int mode)
{
    if (auto* subscription = meterSubscriptionSeam.get())
        subscription->linkWantMeter(group, index, mode);
}
} // namespace ae
