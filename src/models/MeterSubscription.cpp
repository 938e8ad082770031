// The seam through which processing nodes ask the console link for meter entries.
#include "models/MeterSubscription.h"

#include <atomic>

namespace ae
{
namespace
{
std::atomic<MeterSubscription*> installed{nullptr};
}

void setMeterSubscription(MeterSubscription* subscription)
{
    installed.store(subscription);
}

void wantMeter(int group, int index, int mode)
{
    if (auto* s = installed.load())
        s->linkWantMeter(group, index, mode);
}
} // namespace ae
