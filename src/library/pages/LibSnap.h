// The library window's SNAP tab page, as the window sees it until the page is built.
#pragma once

#include "library/pages/LibraryTabPage.h"

class FileBrowser;
class LibShow;
class ShowFile;

class LibSnap : public LibraryTabPage
{
public:
    LibSnap(int width, int height, FileBrowser* browser, ShowFile* localList, LibShow* showPage);

    FileBrowser* const browser;
    ShowFile* const localList;
    LibShow* const showPage;
};
