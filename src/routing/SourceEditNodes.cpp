// Finding the source editor's nodes.
#include "routing/SourceEditNodes.h"

#include "ae/CaudioEngine.h"
#include "ce/CcontrolEngine.h"

// Gathers the pointers the source editor works with. Without an engine or its local control
// engine, the selection, page and pop-up pointers stay null and the tiles get a null tick; the
// three parameters passed in are stored either way.
SourceEditNodes SourceEditNodes::of(CaudioEngine* engine, ncl::Cpar* sourceGroup, ncl::Cpar* sourceInput,
                                    ncl::Cpar* outputIndex)
{
    SourceEditNodes nodes;
    nodes.engine = engine;
    auto* local = engine != nullptr ? engine->localControlEngine : nullptr;
    if (local != nullptr)
    {
        nodes.selectedStrip = local->selectedStrip;
        nodes.pageIndex = local->pageIndex;
        nodes.popupLevel = local->popupIndex;
    }
    nodes.outputIndex = outputIndex;
    nodes.sourceGroup = sourceGroup;
    nodes.sourceInput = sourceInput;
    nodes.tiles = RoutingTileNodes::of(engine, local != nullptr ? local->tickTrigger : nullptr);
    return nodes;
}
