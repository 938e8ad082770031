// The kinds of library file a show scene can name, and the library window's mode and tab, which exist before the
// window so that show files, show lists and the user controls can use them.
#pragma once

#include "ncl/Cpar.h"

#include <cstdint>

/** Library file types, as a scene record stores them. */
enum LibraryFileType : int
{
    fileTypeSnapshot = 0,
    fileTypeAudio = 1,
    fileTypeFx = 2,
    fileTypeSnippet = 3,
    fileTypeChannel = 4,
    fileTypeAux = 5,
    fileTypeBus = 6,
    fileTypeMain = 7,
    fileTypeMatrix = 8
};

constexpr int libraryFileTypeCount = 9;

/** The label ("CHN") when label is set, else the extension (".chn"); "." for a type above 8. */
const char* libraryFileTypeText(unsigned type, bool label);

/** The type's ARGB colour; 0 outside 0..8. */
uint32_t libraryFileTypeColour(int type);

/** The type whose label is exactly label; -1 for none (and for null). */
int findLibraryFileType(const char* label);

/** Types 4..8 are channel presets, one per strip kind (channel, aux, bus, main, matrix). */
inline bool isChannelPresetType(int type)
{
    return type >= fileTypeChannel && type <= fileTypeMatrix;
}

/** The step indices of libraryMode. */
enum LibraryMode : int
{
    libraryModeMixer = 0, // the console's show
    libraryModeEdit = 1,  // the file browser on the PC
    libraryModeShow = 2   // the show open in the editor
};

/** The step indices of libraryTab. */
enum LibraryTab : int
{
    libraryTabNone = 0,
    libraryTabShow = 1,
    libraryTabSnap = 2,
    libraryTabSnip = 3,
    libraryTabClip = 4,
    libraryTabFx = 5,
    libraryTabChan = 6
};

/**
    The library window's mode (0..2) and tab (0..6): keyless parameters without a parent, made on first use and
    kept to exit. Having no root, their changes reach listeners only, never the console.
*/
ncl::CparInt& libraryMode();
ncl::CparInt& libraryTab();
