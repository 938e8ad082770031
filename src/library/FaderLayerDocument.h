// Fader-layer files ("faderlayer.1", ".layer"): one layer of a console-mirror fader area, its offset, name and
// what each fader controls, saved to a file and loaded back.
#pragma once

#include <juce_core/juce_core.h>

/** What became of loading a fader-layer file. */
enum class FaderLayerLoad
{
    /** The layer took the file's assignment. */
    loaded,
    /** The ".layer" file does not exist. */
    missingFile,
    /** It could not be read; nothing is said. */
    unreadable,
    /** It is no regular file, is too large, or does not parse as a document: "Layer: Error parsing the file\n" on
        the console stream and "FADER LAYER LOAD ERROR" / "INVALID FILE" on the alert. */
    invalid,
    /** It has no object "layer": accepted, and nothing changed. */
    noLayer
};

/** The file a chosen name stands for: its extension replaced by ".layer", or added. */
juce::File faderLayerFile(const juce::File& chosen);

/**
    The file a save proposes: in the library folder (its parent when that is no folder), named after the layer's
    "name" for area 0..7 (characters a file name cannot hold left out) with ".layer"; only ".layer" for another area.
*/
juce::File defaultFaderLayerFile(int area, int layer);

/**
    Loads the ".layer" file of chosen into layer of the console mirror's area 0..7; reading moves the library folder
    to the file's folder. The editor's own area 7 has the layer cleared first and its strip count updated after;
    in other areas only what the file names changes. Values are written as the editor, parameters only and below
    the layer. Then the fader-edit flag is cleared and "layerid" notified, so the layer's views refresh. A file that
    does not parse or has no object "layer" leaves every layer as it was.
*/
FaderLayerLoad loadFaderLayerFile(int area, int layer, const juce::File& chosen);

/**
    Saves layer of the console mirror's area (area 7 for any area outside 0..7) into the ".layer" file of chosen:
    the short header, then "layer" with the layer's "ofs", "name" and its faders. The file is replaced whole or not
    at all, and the file's folder becomes the library folder; false, with "FIO error \n" on the console stream and
    "FADER LAYER SAVE ERROR" with its reason on the alert, when nothing was written.
*/
bool saveFaderLayerFile(int area, int layer, const juce::File& chosen);
