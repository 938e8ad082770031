// The effects pages' shared rule for whose levels they show and how a level reaches a meter.
#include "pages/fx/FxModelBase.h"

#include "ae/CaudioEngine.h"
#include "ce/CcontrolEngine.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "models/graphs/ChannelStripMeters.h"
#include "ncl/Cpar.h"
#include "strips/StripNodes.h"

// A negative slot means the editor's selected unit; if there is no local engine or no selection it
// stays -1, and the range test below returns null. The pointer refers to the engine's own unit, so
// callers must not delete it.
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

float FxModelBase::extraMeterDb(int fxSlot, int i)
{
    const auto* unit = meterUnit(fxSlot);
    // Without a unit the meter reads as no signal, so displays need no null case.
    return unit != nullptr ? graphs::stripmeters::extraMeterDb(unit->getExtraMeter(i))
                           : graphs::stripmeters::noSignalDb;
}

void FxModelBase::updateMeter(int& state, int i, int (*map)(float dB), juce::Rectangle<int> area)
{
    // The mapped value is stored before the repaint, so paint finds it.
    state = map(extraMeterDb(slot, i));
    repaint(area);
}

ncl::Cnode* FxModelBase::meterTrigger()
{
    return audioEngine != nullptr ? audioEngine->meterTrigger : nullptr;
}
