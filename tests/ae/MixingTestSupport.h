// Shared helpers of the mixing tests: the connected state, a recording surface and the node types by path.
#pragma once

#include "AeTestSupport.h"
#include "ae/Dorvik.h"
#include "support/ConnectedScope.h"

#include <atomic>
#include <utility>
#include <vector>

namespace zarn::test
{
/** A surface that shows the entries given to it on strips 0.. and records the solo LEDs it is sent. */
class RecordingSurface : public Dorvik
{
public:
    std::vector<int> shown;
    std::vector<std::pair<int, int>> soloLeds;
    int automixRefreshes = 0;

    int findStrip(int entry) override
    {
        for (size_t i = 0; i < shown.size(); ++i)
            if (shown[i] == entry)
                return (int) i;
        return -1;
    }
    bool setSoloLed(int entry, int solo) override
    {
        soloLeds.emplace_back(entry, solo);
        return false;
    }
    void refreshChannel(int) override {}
    void refreshTimeDisplay(int) override {}
    void refreshTransportLeds(int) override {}
    void refreshRepeatAutomixLeds() override { ++automixRefreshes; }
    void refreshRecorderNumber(int, bool) override {}
};

/** Installs a recording surface as the Dorvik bridge for the lifetime of the object. */
class ScopedSurface
{
public:
    RecordingSurface surface;

private:
    const ncl::ScopedSeam<Dorvik> installed{dorvikSeam, &surface};
};

/** The addresses that fn writes, in the order written. */
template <typename Fn> std::vector<uint32_t> addressesWrittenBy(RecordingDriver& driver, Fn&& fn)
{
    const size_t before = driver.writes.size();
    fn();
    std::vector<uint32_t> out;
    for (size_t i = before; i < driver.writes.size(); ++i)
        out.push_back(driver.writes[i].address);
    driver.writes.resize(before);
    return out;
}
} // namespace zarn::test
