// What an RTA graph is handed, taken from a whole audio-engine tree, as a page that shows the analyser hands it.
#pragma once

#include "ae/Caeconfig.h"
#include "ae/CaudioEngine.h"
#include "ce/CcontrolEngine.h"
#include "gui_modules/RtaGraph.h"

namespace zarn::test
{
/** The root's meter tick, analyser, effects rack and strips, its editor-local engine's nodes, and connection. */
inline gui_modules::RtaGraph::Sources rtaSourcesOf(CaudioEngine& engine, const ncl::ConnectionState* connection)
{
    gui_modules::RtaGraph::Sources sources;
    sources.meterTick = engine.meterTrigger;
    sources.analyser = engine.config->rta;
    sources.effects = engine.fx;
    sources.strips = engine.strips;
    const auto& local = *engine.localControlEngine;
    sources.selectedStrip = local.selectedStrip;
    sources.page = local.pageIndex;
    sources.preferences = local.config->rta;
    sources.connection = connection;
    return sources;
}
} // namespace zarn::test
