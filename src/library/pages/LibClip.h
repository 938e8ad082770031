// The library window's CLIP tab page, as the window sees it until the page is built.
#pragma once

#include "library/pages/LibraryTabPage.h"

class FileBrowser;

/** Counts the preview loads the window asks for. */
class LibClip : public LibraryTabPage
{
public:
    LibClip(int width, int height, FileBrowser* browser);

    /** Loads the audio file of the page's current path into the local preview player. */
    void loadPreview() { ++previewLoads; }
    int getPreviewLoads() const { return previewLoads; }

    FileBrowser* const browser;

private:
    int previewLoads = 0;
};
