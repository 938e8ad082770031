// Fakes for the seams of the processing and mixing nodes that record what the hooks hand them.
#pragma once

#include "models/MeterSubscription.h"
#include "models/MidiFeedback.h"

#include <array>
#include <mutex>
#include <vector>

namespace zarn::test
{
/** Installed for its lifetime; records every feedback call as (operation, number, item). */
class RecordedMidiFeedback : public ae::MidiFeedback
{
public:
    enum Operation
    {
        stripFader,
        stripMute,
        stripPan,
        dcaFader,
        groupMute,
        fxFeedback
    };
    using Call = std::array<int, 3>;

    void sendStripFader(int strip) override { record(stripFader, strip); }
    void sendStripMute(int strip) override { record(stripMute, strip); }
    void sendStripPan(int strip) override { record(stripPan, strip); }
    void sendDcaFader(int dca) override { record(dcaFader, dca); }
    void sendGroupMute(int group) override { record(groupMute, group); }
    void sendFxFeedback(int unit, int item) override { record(fxFeedback, unit, item); }

    /** The numbers (and items) the operation received, in order; the hooks call on the update thread. */
    std::vector<Call> take()
    {
        const std::lock_guard<std::mutex> hold(lock);
        auto taken = calls;
        calls.clear();
        return taken;
    }

private:
    void record(Operation operation, int number, int item = 0)
    {
        const std::lock_guard<std::mutex> hold(lock);
        calls.push_back({operation, number, item});
    }

    std::mutex lock;
    std::vector<Call> calls;
    const ncl::ScopedSeam<ae::MidiFeedback> installed{ae::midiFeedbackSeam, this};
};

/** Installed for its lifetime; records every meter request as (group, index, mode). */
class RecordedMeterRequests : public ae::MeterSubscription
{
public:
    void linkWantMeter(int group, int index, int mode) override
    {
        const std::lock_guard<std::mutex> hold(lock);
        wanted.push_back({group, index, mode});
    }

    std::vector<std::array<int, 3>> take()
    {
        const std::lock_guard<std::mutex> hold(lock);
        auto taken = wanted;
        wanted.clear();
        return taken;
    }

private:
    std::mutex lock;
    std::vector<std::array<int, 3>> wanted;
    const ncl::ScopedSeam<ae::MeterSubscription> installed{ae::meterSubscriptionSeam, this};
};
} // namespace zarn::test
