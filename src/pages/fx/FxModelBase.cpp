// The effects pages' shared rule for whose levels they show.
#include "pages/fx/FxModelBase.h"

#include "ae/CaudioEngine.h"
#include "ce/CcontrolEngine.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "ncl/Cpar.h"
#include "strips/StripNodes.h"

ae::Cfxunit* FxModelBase::meterUnit(int fxSlot)
{
    int unit = fxSlot;
    if (unit < 0)
    {
        auto* local = strips::localEngine();
        unit = local != nullptr ? ncl::indexOf(local->selectedFxUnit, -1) : -1;
    }
    if (audioEngine == nullptr || audioEngine->fx == nullptr || unit < 0 || unit >= console::fxUnitCount)
        return nullptr;
    return &audioEngine->fx->unit(unit);
}
