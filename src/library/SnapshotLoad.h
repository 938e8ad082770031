// Loading snapshot documents into the trees: by scope and safes, with globals, whole, or only their scopes.
#pragma once

#include "ncl/Json.h"

#include <juce_core/juce_core.h>

namespace ce
{
class Cscopes;
}

/** What applySnapshotDocument writes into the trees. */
enum class SnapshotApplyMode : int
{
    /** Items in scope that are not safe. */
    Load = 0,
    /** Items in scope, safe or not. */
    LoadIgnoringSafes = 1,
    /** As Load, and the audio engine's "$globals" with the CONFIG setup item. */
    LoadWithGlobals = 2,
    /** As LoadIgnoringSafes, and the audio engine's "$globals". */
    LoadWithGlobalsIgnoringSafes = 3,
    /** Everything, whole: the resets of older versions, then every section; no scope, no safes. */
    Restore = 4,
    /** Nothing but the scopes that the document stores, read into the scope node. */
    ReadScopes = 5
};

/** Whether a load that fails to parse shows its alert, or only prepares it (a show recall decides). */
enum class Quiet : bool
{
    no = false,
    yes = true
};

/** Whether the audio-engine data is replaced by the document's "routing_data" before it applies. */
enum class RoutingOnly : bool
{
    no = false,
    yes = true
};

/**
    Reads a snapshot (or snippet) file and applies it with applySnapshotDocument. A missing or unreadable file gives
    false without a message. One that does not parse, or is nested too deep or too large for the snapshot limits,
    puts "SNAPSHOT LOAD ERROR" / "INVALID FILE" on the alert (shown unless quiet) and gives false, with nothing
    applied. Reading moves the library folder to the file's folder.
*/
bool loadSnapshotFile(const juce::File& file, ce::Cscopes* scopeOverride, ce::Cscopes* scopeNode,
                      SnapshotApplyMode mode, Quiet quiet, RoutingOnly routingOnly);

/**
    Applies a parsed snapshot document to the live trees, in this order: with routingOnly, "ae_data" becomes just the
    document's "routing_data" as its "io"; the document is upgraded to the current layout; the scopes it stores
    are read into scopeNode when one is given (all in when it stores none; documents before version 7 have an older
    form that is converted); ReadScopes ends there. A version-1 document is refused by every mode but Restore with
    "SNAPSHOT ERROR" / "FILE TOO OLD" / "PLEASE USE RESTORE TO LOAD". Restore then applies everything; the loads apply
    what the scope covers (scopeOverride, else scopeNode, else everything) and, unless the mode ignores them, what
    the console's safes leave free.

    Values are written as the editor with no force, one by one: listeners and a connected console see them arrive
    in this order. The document in memory is changed by the upgrade. False only for the version-1 refusal.
*/
bool applySnapshotDocument(ncl::JsonDocument& document, ce::Cscopes* scopeOverride, ce::Cscopes* scopeNode,
                           SnapshotApplyMode mode, RoutingOnly routingOnly);

/**
    Reads a snapshot file into document (made with the snapshot pool) under the document limits, as the snapshot
    tab's loads and updates do: a missing or unreadable file gives false without a message; otherwise the library
    folder moves to the file's folder, and a file that does not parse puts "SNAPSHOT LOAD ERROR" / "INVALID FILE"
    on the alert (shown unless quiet) and gives false.
*/
bool readSnapshotFile(const juce::File& file, ncl::JsonDocument& document, Quiet quiet);

/**
    Applies an upgraded snapshot document whole: the resets of its version on the live audio-engine tree, then
    "ae_data", "ce_data", "ae_globals" and "ce_globals", each where it is an object, then the editor's layer counts.
    Used by Restore and by the whole-console load.
*/
void restoreSnapshotSections(ncl::JsonVariant root, int version);
