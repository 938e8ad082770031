// Where things sit in a snapshot document and in the trees: the strip groups, the input and output groups, the
// user-control layers and the fader areas, in the order the scope strings count them.
#pragma once

#include "console/ConsoleLayout.h"

namespace library
{
/** A group of strips: its key in "ae_data" and in the scope, how many, and where its first sits among the 76. */
struct StripGroup
{
    const char* key;
    int count;
    int firstStrip;
};

constexpr StripGroup stripGroups[] = {{"ch", console::strips::channels.count, console::strips::channels.first},
                                      {"aux", console::strips::aux.count, console::strips::aux.first},
                                      {"bus", console::strips::buses.count, console::strips::buses.first},
                                      {"main", console::strips::mains.count, console::strips::mains.first},
                                      {"mtx", console::strips::matrices.count, console::strips::matrices.first}};
constexpr int channelGroup = 0;
constexpr int auxGroup = 1;
constexpr int busGroup = 2;
constexpr int mainGroup = 3;
constexpr int matrixGroup = 4;

/** The input groups of "io"."in" that scopes and documents name (the audio engine's source groups 1 to 13). */
constexpr int inputGroupCount = 13;
/** The output groups of "io"."out". */
constexpr int outputGroupCount = 11;

/** Key and size of input group 0..12 (as the audio engine's "io"."in" names them). */
const char* inputGroupKey(int group);
int inputGroupSize(int group);
/** Key and size of output group 0..10. */
const char* outputGroupKey(int group);
int outputGroupSize(int group);

/** The 31 user-control layers in scope order: "gpio", "user", "daw1".."daw4", "1".."16", "U1".."U4", "MM", "D1".."D4".
 */
constexpr int userLayerCount = 31;
extern const char* const userLayerKeys[userLayerCount];
/** Layers from this position on carry the selected user layer with them. */
constexpr int firstSelectingUserLayer = 6;

/** Fader areas 0..7 ("L" .. "ZEDIT"); layers 1..9 of each, 1..11 of the editor's own area, are documented. */
constexpr int faderAreaCount = 8;
constexpr int editorArea = 7;
const char* faderAreaKey(int area);
int documentedLayers(int area);

/** DCA groups and mute groups under "ae_data"."dca" and "mgrp"; effects units under "fx". */
using console::dcaCount;
using console::fxUnitCount;
using console::muteGroupCount;

/** The section flags of a strip: 15 sections, 4 main sends, 24 bus and matrix sends. */
constexpr int sectionCount = 15;
constexpr int mainSendCount = console::strips::mains.count;
constexpr int sendCount = console::sends::count;
/** Input strips that feed a bus or matrix through one of their sends (channels 1..40, then aux 1..8). */
constexpr int feedCount = console::strips::inputs.count;
/** Key of send 0..23: "1".."16", "MX1".."MX8". */
const char* sendKey(int send);

/** Positions of the "setup" scope string. */
enum SetupPosition : int
{
    setupSurface = 0, ///< SFC: the control engine's "cfg"
    setupConfig = 1,  ///< CONFIG: the audio engine's "cfg", "cards" and globals
    setupPrefs = 2,   ///< PREFS: the control engine's globals, "daw" and "midi"
    setupSafes = 3    ///< SAFES: the console's safes (scopes built with a fourth position only)
};

/** Positions of the "contents" scope string. */
enum Section : int
{
    sectionConn = 0,
    sectionIn = 1,
    sectionFilter = 2,
    sectionDelay = 3,
    sectionGate = 4,
    sectionDyn = 5,
    sectionEq = 6,
    sectionInsert1 = 7,
    sectionInsert2 = 8,
    sectionConfig = 9,
    sectionCustom = 10,
    sectionTags = 11,
    sectionPan = 12,
    sectionFader = 13,
    sectionMute = 14
};
} // namespace library
