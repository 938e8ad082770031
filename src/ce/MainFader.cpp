// The numbering of "mfdr" (MAIN FADER).
#include "ce/MainFader.h"

namespace ce
{
namespace
{
constexpr int firstMainStrip = 64;
constexpr int stripCount = 76;
constexpr int dcaCount = 16;
constexpr int mainFaderShift = 63;
constexpr int inputShift = 29;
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
    if (strip < 0 || strip >= stripCount)
        return mainFaderOff;
    return strip < firstMainStrip ? strip + inputShift : strip - mainFaderShift;
}

int mainFaderOfDca(int dca)
{
    return dca >= 0 && dca < dcaCount ? firstMainFaderDca + dca : mainFaderOff;
}
} // namespace ce
