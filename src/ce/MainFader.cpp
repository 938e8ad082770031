// The numbering of "mfdr" (MAIN FADER).
#include "ce/MainFader.h"

#include "console/ConsoleLayout.h"

namespace ce
{
namespace
{
constexpr int firstMainStrip = console::strips::mains.first;
// The mains and matrices come first, from entry 1; channels, aux and buses follow the DCAs.
constexpr int mainFaderShift = firstMainStrip - 1;
constexpr int inputShift = lastMainFaderDca + 1;
} // namespace

MainFaderTarget mainFaderTarget(int entry)
{
    if (entry < 1 || entry > lastMainFaderEntry)
        return {false, firstMainStrip};
    if (entry < firstMainFaderDca)
        return {false, entry + mainFaderShift};
    if (entry <= lastMainFaderDca)
        return {true, entry - firstMainFaderDca};
    return {false, entry - inputShift};
}

int mainFaderOfStrip(int strip)
{
    if (strip < 0 || strip >= console::strips::count)
        return mainFaderOff;
    return strip < firstMainStrip ? strip + inputShift : strip - mainFaderShift;
}

int mainFaderOfDca(int dca)
{
    return dca >= 0 && dca < console::dcaCount ? firstMainFaderDca + dca : mainFaderOff;
}
} // namespace ce
