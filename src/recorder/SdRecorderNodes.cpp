// The SD recorder parts' nodes, taken from the program's trees.
#include "recorder/SdRecorderNodes.h"

#include "ae/CaudioEngine.h"
#include "ae/Cglobals.h"
#include "ce/CcontrolEngine.h"

// Collects the nodes from the engine's trees into one value of references and pointers, so the
// engine has to outlive its copies; a missing tree leaves its optional node null.
SdRecorderNodes SdRecorderNodes::of(CaudioEngine& engine)
{
    auto& local = *engine.localControlEngine;
    // The order is that of the struct's members.
    return {*engine.cards,
            *local.recorderMessageIndex,
            *local.popupIndex,
            local.tickTrigger,
            engine.globals != nullptr ? engine.globals->clkrate : nullptr,
            local.localPrefs != nullptr ? local.localPrefs->midiEnabled : nullptr,
            ae::MeterReadings(&engine),
            &local};
}

bool SdRecorderNodes::connected() const
{
    return localEngine != nullptr && localEngine->isConnected();
}
