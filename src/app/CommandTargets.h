// The operations of the fader section and the library that the keyboard commands reach: the one place that names
// them, so each replaces its stand-in here when its section comes.
#pragma once

#include <juce_core/juce_core.h>

/** Moves the fader section's selection: +1 next, -1 previous, 0 the first strip, 96 the last. */
void selectFaderStrip(int step);

/**
    Asks with the native save dialog "Save Snapshot file..." for a "*.snap" file, starting at "Snapshot.snap" in the
    library folder and confirming an overwrite, then saves the whole console state there. Returns when done or
    cancelled. The master section's SAVE does the same.
*/
void openSnapshotSaveDialog();

/**
    Asks with the native open dialog "Please select Snapshot file..." for a "*.snap" file and applies it to the
    console state completely. Returns when done or cancelled. The master section's LOAD does the same.
*/
void openSnapshotLoadDialog();

/** Saves the console state to the chosen file with its extension made ".snap"; false when nothing was written. */
bool saveChosenSnapshot(const juce::File& chosen);

/**
    Loads the chosen file with its extension made ".snap"; when no such file exists, says so in a warning box and
    changes nothing. False when nothing was applied.
*/
bool loadChosenSnapshot(const juce::File& chosen);

/** The library window's mode: 0 MIXER (the console's show), 1 and 2 the editor's own. */
int libraryShowMode();
