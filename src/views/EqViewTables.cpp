// The equaliser views' shared rules.
#include "views/EqViewTables.h"

#include "models/graphs/GraphAxes.h"

namespace eqviews
{
bool bandShown(int band, int bandCount, bool standardModel, unsigned lowBandType, unsigned highBandType)
{
    if (band < 0 || band >= bandCount || !standardModel)
        return false;
    // Only band 7 of an 8-band equaliser takes the high cut's neighbours; the 6-band high band never does.
    return graphs::eqBandCrossShown(band, lowBandType, bandCount == maxBands ? highBandType : 0u);
}

const char* filterModeCaption(int toolType)
{
    switch (toolType)
    {
        case 0:
            return "LC/HC/TILT";
        case 1:
            return "LC/HC/MAX";
        case 2:
            return "LC/HC/AP90";
        case 3:
            return "LC/HC/AP180";
        default:
            return "LC/HC";
    }
}
} // namespace eqviews
