// The operations of the fader section and the library that the keyboard commands reach: the one place that names
// them, so each replaces its stand-in here when its section comes.
#pragma once

class MainComponent;

/** Moves the fader section's selection: +1 next, -1 previous, 0 the first strip, 96 the last. */
void selectFaderStrip(MainComponent& owner, int step);

/** Asks for a file name and saves the console state as a snapshot document. */
void openSnapshotSaveDialog();

/** Asks for a snapshot document and applies it to the console state. */
void openSnapshotLoadDialog();

/** The library window's mode: 0 MIXER (the console's show), 1 and 2 the editor's own. */
int libraryShowMode();

/** A show action on the editor's own show: 0 GO, 2 PREV, 3 NEXT, 4 GO PREV, 5 GO NEXT. */
void navigateEditorShow(int action);
