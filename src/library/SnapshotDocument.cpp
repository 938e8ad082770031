// Applying the sections of a snapshot document whole to the state trees.
#include "library/SnapshotDocument.h"

#include "library/DocumentApply.h"

// Walks a fixed table pairing section keys with target nodes and merges each object section into
// its node. A failed section turns the result false without stopping the later ones.
bool applySnapshotSections(ncl::JsonVariant document, const SnapshotTargets& targets)
{
    if (!document.isObject())
        return false;

    const struct
    {
        const char* key;
        ncl::Cnode* target;
    } sections[] = {
        {"ae_data", targets.audioEngine},
        {"ce_data", targets.controlEngine},
        {"ae_globals", targets.audioGlobals},
        {"ce_globals", targets.controlGlobals},
    };

    bool applied = true;
    for (const auto& section : sections)
    {
        const auto value = document.getMember(section.key);
        // applyJson stands left of && so that an earlier failure cannot skip this section.
        if (section.target != nullptr && value.isObject())
            applied = library::applyJson(*section.target, value) && applied;
    }
    return applied;
}
