// What an analyser graph reads of the running program: the trees, the editor's selections and preferences.
#pragma once

#include "gui_modules/RtaGraph.h"

namespace strips
{
/** The program's own sources of an RtaGraph; the entries the program has not built yet stay null. */
gui_modules::RtaGraph::Sources programRtaSources();
} // namespace strips
