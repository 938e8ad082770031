// The file dialogs of the fader-layer pop-ups: choose a ".layer" file and load a layer from it, or save one.
#pragma once

/**
    Asks for a ".layer" file with the platform's open dialog (in the library folder) and loads it into layer of the
    console mirror's area; a file that does not exist is reported in a warning box. Message thread; modal.
*/
void loadFaderLayer(int area, int layer);

/** Asks for a file name with the platform's save dialog, proposing the layer's name, and saves the layer there. */
void saveFaderLayer(int area, int layer);
