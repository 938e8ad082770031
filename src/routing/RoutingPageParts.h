// What the channel input page and the output group page share: the nodes they are handed, their auto-increment key
// and routing lock switch, and the way they point their source picker back at a connected source.
#pragma once

#include "gui_modules/IconButton.h"
#include "gui_modules/IconSwitch.h"
#include "popups/RoutingTileNodes.h"
#include "shell/RoutingPatch.h"

class SourceSelector;

namespace ae
{
class Cchannel;
}

/** The nodes a routing page finds once and hands on. Copied freely: it only points. */
struct RoutingPageNodes
{
    RoutingTileNodes tiles;
    /** The audio-engine root's strip table (76 strips), or null without an engine. */
    ae::Cchannel* const* strips = nullptr;
    /** The editor-local routing lock (0 locked, 1 unlocked), shared by the routing pages and their pickers. */
    ncl::Cpar* routingUnlock = nullptr;
    /** The editor-local "selidx": the channel selected in the editor. */
    ncl::Cpar* editorSelection = nullptr;
    /** The "zarnModel" preference. */
    ncl::Cpar* consoleModel = nullptr;

    static RoutingPageNodes ofProgram();

    /** Input strip 0..47, or null. */
    ae::Cchannel* inputStrip(int index) const;
};

namespace routing
{
/** The auto-increment key of both pages; bound, it is yellow while on and a click toggles it. */
gui_modules::IconButton makeAutoIncrementKey();
void bindAutoIncrementKey(gui_modules::IconButton& key, ncl::Cpar& autoIncrement);
/** The routing lock switch of both pages; bound, the lock half is red while locked, the open half green while
    unlocked. */
gui_modules::IconSwitch makeLockSwitch();
void bindLockSwitch(gui_modules::IconSwitch& lock, ncl::Cpar* routingUnlock);

/**
    Points the picker's targets at source (null: none); while locked the picker also turns to that source's group,
    so that a closed lock always shows what is patched, while an open one lets the user browse on.
*/
void resyncPicker(SourceSelector& picker, const ae::Csource* source, patch::PickerTargets targets, bool locked);
/** Turning auto-increment on opens the routing lock: picks must patch for the selection to move on. */
void unlockOnAutoIncrement(const ncl::Cpar& autoIncrement, ncl::Cpar* routingUnlock);
} // namespace routing
