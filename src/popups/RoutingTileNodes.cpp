// The nodes the routing tiles are handed, and what a tile reads of a source.
#include "popups/RoutingTileNodes.h"

#include "ae/CaudioEngine.h"
#include "ae/Ccards.h"
#include "ae/Cglobals.h"
#include "ae/Cio.h"
#include "ae/Ciooutnode.h"
#include "ae/Ciousersignal.h"
#include "ae/Csource.h"
#include "ae/Csysconfig.h"
#include "driver/CaudioEngineDriver.h"
#include "strips/StripNodes.h"

// The pointers are copied as they stand at this call, so a result taken before start-up keeps its
// nulls until a page calls this again.
RoutingTileNodes RoutingTileNodes::ofProgram()
{
    auto nodes = of(strips::engine(), strips::localTick());
    nodes.driver = audioEngineDriver;
    return nodes;
}

// With a null engine the tick and meter readings are still set and the rest keep their null
// defaults. Each branch of the tree is checked by itself, so an engine without globals only loses
// streamSplit.
RoutingTileNodes RoutingTileNodes::of(CaudioEngine* engine, ncl::Cpar* tick)
{
    RoutingTileNodes nodes;
    nodes.tick = tick;
    nodes.meters = ae::MeterReadings(engine);
    if (engine == nullptr)
        return nodes;
    nodes.io = engine->io;
    nodes.status = engine->stat;
    nodes.streamSplit = engine->globals != nullptr ? engine->globals->txcfg : nullptr;
    nodes.cardType = engine->cards != nullptr ? &engine->cards->type : nullptr;
    nodes.moduleType = engine->sysconfig != nullptr ? &engine->sysconfig->optMod : nullptr;
    return nodes;
}

ae::Csource* RoutingTileNodes::source(int entry) const
{
    return io != nullptr && tiles::isSourceEntry(entry) ? io->source(entry) : nullptr;
}

ae::Ciooutnode* RoutingTileNodes::output(int position) const
{
    // The range test has to come before the array access; source() follows the same order.
    return io != nullptr && tiles::isOutputPosition(position) ? io->outputs[position] : nullptr;
}

bool isSourceInUse(const ae::Csource& source)
{
    const bool userSignal = source.userSignal != nullptr;
    // The group index is read only when the user signal exists.
    return tiles::isInUse(userSignal, userSignal ? ncl::indexOf(source.userSignal->group) : 0, ncl::isOn(source.usage));
}
