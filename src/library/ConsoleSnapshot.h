// The whole-console snapshot files of the master section's LOAD and SAVE: what follows the file dialog.
#pragma once

#include <juce_core/juce_core.h>

/**
    Writes the whole console state to file: the short header, "ae_data" (the audio-engine tree) and "ce_data" (the
    console mirror), without RTA settings. After a successful write the file's folder becomes the library folder,
    the file's name without extension the editor's active snapshot, and the mirror's active snapshot is emptied
    while no console is connected. A failed write prints "FIO error \n", shows "SNAPSHOT SAVE ERROR" with its reason
    and gives false. The library's file browsers are told of the change either way.
*/
bool saveConsoleSnapshot(const juce::File& file);

/**
    Applies a snapshot file completely, without scope, safes or busy screen: the document is upgraded, the resets
    of its version run, and every section applies whole. A missing or unreadable file gives false silently; one that
    does not parse prints "LIB: Error parsing the file\n", shows "SNAPSHOT LOAD ERROR" / "INVALID FILE" and changes
    nothing but the library folder, which moves to the file's folder. The active snapshot names change as for
   saveConsoleSnapshot.
*/
bool loadConsoleSnapshot(const juce::File& file);
