// Generic parameters of the dynamic-EQ models as parentless parameters, for the dynamic-EQ graph's tests.
#pragma once

#include "models/graphs/DynEqCurves.h"
#include "ncl/Cpar.h"

#include <memory>
#include <vector>

namespace zarn::test
{
/** A model's generic parameters: dynamic bands at 4 + 9b, the speaker manager's settings at their places. */
class DynEqParams
{
public:
    explicit DynEqParams(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            owned.push_back(std::make_unique<ncl::Cpar>(nullptr));
            owned.back()->defineLin("x", "X", 0, -100.0f, 100.0f, 0.0f, "%.1f", 0.0f);
            pointers.push_back(owned.back().get());
        }
    }

    /** The band whose filter type is parameter first: type, gain, frequency and Q. */
    void band(int first, int filter, float gainDb, float hz, float q)
    {
        static const char* const filterNames[] = {"OFF", "BP", "LP6", "LP12", "HP6", "HP12"};
        at(first).defineEnum("filt", "FILTER", 0, 6, filterNames, false);
        at(first).setIndex(filter);
        at(first + 1).defineLin("g", "GAIN", 0, -15.0f, 15.0f, 0.0f, "%.1f", 0.0f);
        at(first + 1).setValue(gainDb);
        at(first + 2).defineLog("f", "FREQ", 0, 20.0f, 20000.0f, 961, "%.0f", 1000.0f);
        at(first + 2).setValue(hz);
        at(first + 3).defineLog("q", "Q", 0, 0.442f, 10.0f, 181, "%.2f", 2.0f);
        at(first + 3).setValue(q);
    }

    /** A crossover half: its type list and frequency. */
    void crossover(int typeIndex, int type, int freqIndex, float hz)
    {
        static const char* const crossoverNames[] = {"FLAT", "BW6",  "BW12", "BS12", "LR12", "BW18",
                                                     "BW24", "BS24", "LR24", "BW48", "LR48"};
        at(typeIndex).defineEnum("type", "TYPE", 0, 11, crossoverNames, false);
        at(typeIndex).setIndex(type);
        at(freqIndex).defineLog("f", "FREQ", 0, 20.0f, 20000.0f, 961, "%.0f", 1000.0f);
        at(freqIndex).setValue(hz);
    }

    void onOff(int index, bool on)
    {
        at(index).defineInt("on", "ON", 0, 0, 1);
        at(index).setIndex(on ? 1 : 0);
    }

    ncl::Cpar& at(int i) { return *owned[(size_t) i]; }
    ncl::Cpar** get() { return pointers.data(); }

private:
    std::vector<std::unique_ptr<ncl::Cpar>> owned;
    std::vector<ncl::Cpar*> pointers;
};
} // namespace zarn::test
