// What the routing tiles, the device strips and the group chooser are handed: the I/O node's lists, the status and
// globals nodes, the ticks and meters, and the facts a tile reads of a source.
#pragma once

#include "ae/MeterReadings.h"
#include "ncl/Cpar.h"
#include "shell/RoutingPatch.h"

class CaudioEngine;
class CaudioEngineDriver;

namespace ae
{
class Cio;
class Csource;
class Cstat;
class Ciooutnode;
} // namespace ae

/**
    The nodes a page hands its tiles. Pages find them once (ofProgram) and pass them on; the tiles never look for
    the program's trees themselves. Copied freely: it only points.
*/
struct RoutingTileNodes
{
    ae::Cio* io = nullptr;
    ae::Cstat* status = nullptr;
    /** The globals' "txcfg": the stage-box link's stream split. */
    ncl::Cpar* streamSplit = nullptr;
    /** The card's "$type" and the module type "$syscfg"."opt_mod": step 0 means none installed. */
    ncl::Cpar* cardType = nullptr;
    ncl::Cpar* moduleType = nullptr;
    /** The editor-local 100 ms tick. */
    ncl::Cpar* tick = nullptr;
    ae::MeterReadings meters;
    /** Asked to apply the stream configuration again (the stage-box link's RESCAN). */
    CaudioEngineDriver* driver = nullptr;

    /** The program's nodes (none of them before the start-up built the trees). */
    static RoutingTileNodes ofProgram();
    /** Those of an audio-engine root (null: none), with the given tick. */
    static RoutingTileNodes of(CaudioEngine* engine, ncl::Cpar* tick);

    /** List entry 0..540 of the source list; null outside it or without the I/O node. */
    ae::Csource* source(int entry) const;
    /** Position 0..373 of the output list; null outside it. */
    ae::Ciooutnode* output(int position) const;
};

/** Whether an input source is in use: a user signal by its "grp", every other one by its "usage". */
bool isSourceInUse(const ae::Csource& source);
