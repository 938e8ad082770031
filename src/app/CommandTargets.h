// The operations of the fader section and the library that the keyboard commands reach: the one place that names
// them.
#pragma once

#include <juce_core/juce_core.h>

/** Moves the fader section's selection: +1 next, -1 previous, 0 the first strip, 96 the last. */
void selectFaderStrip(int step);

/**
    Asks through the dialog layer with the save chooser "Save Snapshot file..." for a "*.snap" file, starting at
    "Snapshot.snap" in the library folder and confirming an overwrite, then saves the whole console state there.
    Returns at once; the save follows the answer. The master section's SAVE does the same.
*/
void openSnapshotSaveDialog();

/**
    Asks through the dialog layer with the open chooser "Please select Snapshot file..." for a "*.snap" file in the
    library folder and applies it to the console state completely. Returns at once; the load follows the answer. The
    master section's LOAD does the same.
*/
void openSnapshotLoadDialog();

/** Saves the console state to the chosen file with its extension made ".snap"; false when nothing was written. */
bool saveChosenSnapshot(const juce::File& chosen);

/**
    Loads the chosen file with its extension made ".snap"; when no such file exists, says so in a warning box
    ("Failed to open Snapshot file..." / "This wasn't a valid file...") and changes nothing. False when nothing was
   applied.
*/
bool loadChosenSnapshot(const juce::File& chosen);

/** The library window's mode: 0 MIXER (the console's show), 1 and 2 the editor's own. */
int libraryShowMode();
