// The library window's SHOW tab page, as the window sees it until the page is built.
#pragma once

#include "library/pages/LibraryTabPage.h"
#include "ncl/Cpar.h"

class Library;

/** Takes the window's add enabling and the unsaved-changes mark of the editor's show. */
class LibShow : public LibraryTabPage
{
public:
    LibShow(int width, int height, Library* window);

    /** The page's add-to-show key is enabled when both are true. */
    void setAddEnabled(bool a, bool b) { addEnabled = a && b; }
    bool isAddEnabled() const { return addEnabled; }
    /** The editor's show has changes not yet saved. */
    void markModified() { modified.setIndex(1, ncl::noForce, ncl::editorSource); }

    Library* const window;
    /** 1 while the show has unsaved changes. */
    ncl::CparInt modified{nullptr};

private:
    bool addEnabled = false;
};
