// The file dialogs of the fader-layer pop-ups: choose a ".layer" file and load a layer from it, or save one.
#pragma once

/**
    Asks through the dialog layer for a ".layer" file (in the library folder) and loads it into layer of the console
    mirror's area; a file that does not exist is reported in a warning box. Message thread; the load follows the
    answer.
*/
void loadFaderLayer(int area, int layer);

/** Asks through the dialog layer for a file name, proposing the layer's name, and saves the layer there. */
void saveFaderLayer(int area, int layer);
