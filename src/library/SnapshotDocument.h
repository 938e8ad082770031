// Applying the sections of a snapshot document whole to the state trees.
#pragma once

#include "ncl/Json.h"

namespace ncl
{
class Cnode;
}

/** The nodes that the sections of a snapshot document are applied to; a null node skips its section. */
struct SnapshotTargets
{
    /** "ae_data": the audio-engine root. */
    ncl::Cnode* audioEngine = nullptr;
    /** "ae_globals": the audio-engine globals. */
    ncl::Cnode* audioGlobals = nullptr;
    /** "ce_data": the control engine the document is loaded into. */
    ncl::Cnode* controlEngine = nullptr;
    /** "ce_globals": that engine's globals. */
    ncl::Cnode* controlGlobals = nullptr;
};

/**
    Applies the sections "ae_data", "ce_data", "ae_globals" and "ce_globals" of a snapshot document whole, in that
    order, each where it is an object, as the library applies documents (library::applyJson): parameters below each
    target only, with the editor as the source. Paths that are missing in the tree are reported on the console
    stream and the rest still applies. False when the document is no object or some member could not be applied.
*/
bool applySnapshotSections(ncl::JsonVariant document, const SnapshotTargets& targets);
