// The operations of the fader section and the library that the keyboard commands reach. Until the fader section
// and the library come, their commands do nothing, and show control drives the console's show, as the library
// window's MIXER mode does.
#include "app/CommandTargets.h"

void selectFaderStrip(MainComponent&, int) {}

void openSnapshotSaveDialog() {}

void openSnapshotLoadDialog() {}

int libraryShowMode()
{
    return 0;
}

void navigateEditorShow(int) {}
