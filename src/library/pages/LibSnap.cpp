// The SNAP tab page's stand-in.
#include "library/pages/LibSnap.h"

LibSnap::LibSnap(int width, int height, FileBrowser* browserIn, ShowFile* localListIn, LibShow* showPageIn)
    : LibraryTabPage("SNAP", width, height), browser(browserIn), localList(localListIn), showPage(showPageIn)
{
}
