// The library window's FX tab page, as the window sees it until the page is built.
#pragma once

#include "library/pages/LibraryTabPage.h"
#include "ncl/Cpar.h"

class FileBrowser;
class LibShow;
class ShowFile;

/** Holds the effects unit (1..16) a preset is aimed at. */
class LibFx : public LibraryTabPage
{
public:
    LibFx(int width, int height, FileBrowser* browser, ShowFile* localList, LibShow* showPage);

    FileBrowser* const browser;
    ShowFile* const localList;
    LibShow* const showPage;
    /** The effects unit 1..16, step 0..15. */
    ncl::CparInt slot{nullptr};
};
