// What an analyser graph reads of the running program.
#include "strips/RtaSources.h"

#include "ae/Caeconfig.h"
#include "ae/CaudioEngine.h"
#include "ce/CcontrolEngine.h"
#include "ncl/Cpar.h"
#include "strips/StripNodes.h"

namespace strips
{
// Collects an analyser graph's inputs into one value, from the engine tree, the local engine and
// the connection. Each root and its config is tested before use, so a missing tree leaves its
// entries at their defaults while the others are still filled.
gui_modules::RtaGraph::Sources programRtaSources()
{
    gui_modules::RtaGraph::Sources sources;
    sources.meterTick = meterTick();
    if (auto* root = engine())
    {
        sources.analyser = root->config != nullptr ? root->config->rta : nullptr;
        sources.effects = root->fx;
        sources.strips = root->strips;
    }
    if (auto* local = localEngine())
    {
        sources.selectedStrip = local->selectedStrip;
        sources.page = local->pageIndex;
        sources.preferences = local->config != nullptr ? local->config->rta : nullptr;
    }
    sources.connection = ncl::connectionSeam.get();
    return sources;
}
} // namespace strips
