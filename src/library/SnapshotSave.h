// Saving snapshot documents: a new file of the whole state, the scopes stored in one, or its parts in a scope.
#pragma once

#include <juce_core/juce_core.h>

namespace ce
{
class Cscopes;
}

/** What saveSnapshotFile does. */
enum class SnapshotSaveKind : int
{
    /** A complete snapshot of the state; "scopes" only when a scope is given. */
    NewFile = 0,
    /** The existing file's "scopes" replaced by the scope's export (a scope is needed). */
    RewriteScopes = 1,
    /** The parts of the existing file that the scope covers rewritten from the state, stamped "updated"; no scope
        means everything. */
    UpdateInScope = 2
};

/**
    Writes a snapshot document ("snapshot.11") to file under the busy screen. A new file holds the long header, then
    "ae_data" (the audio-engine tree), "ce_data" (the console mirror), "ae_globals" and "ce_globals" (the two
    "$globals" nodes) and, when scope is given, "scopes"; RTA settings never go into it.

    The two kinds that change an existing file read it first: a missing or unreadable file gives false without a
    message; one that does not parse shows "SNAPSHOT LOAD ERROR" / "INVALID FILE", one older than version 7 (or
    without a usable "type") "SNAPSHOT ERROR" / "FILE TOO OLD" / "PLEASE SAVE/OVERWRITE FILE FIRST", and the file
    stays as it was. Reading moves the library folder to the file's folder.

    Every write replaces the file whole or not at all; a document too large for its limits is refused. False when
    nothing was written; "FIO error \n" on the console stream for a failed write and "SNAPSHOT SAVE ERROR" with its
    reason on the alert, and the library's file browsers are told of the change either way. A kind outside the three
   writes nothing and gives true.
*/
bool saveSnapshotFile(const juce::File& file, ce::Cscopes* scope, SnapshotSaveKind kind);
