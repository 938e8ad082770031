// The kinds of library file a show scene can name, and the library window's mode and tab, which exist before the
// window so that show files, show lists and the user controls can use them.
#pragma once

#include "docs/LibraryFileTypes.h"
#include "ncl/Cpar.h"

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
