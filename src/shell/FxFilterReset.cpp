// The reset key of the effects pages with a low-cut and a high-cut knob.
#include "shell/FxFilterReset.h"

#include "ncl/Cpar.h"

namespace fxfilters
{
void openFilters(ncl::Cpar* lowCut, ncl::Cpar* highCut)
{
    if (lowCut != nullptr)
        lowCut->setValue(lowestCutHz, ncl::noForce, ncl::editorSource);
    if (highCut != nullptr)
        highCut->setValue(highestCutHz, ncl::noForce, ncl::editorSource);
}
} // namespace fxfilters
