// The SNIP tab page's stand-in.
#include "library/pages/LibSnip.h"

LibSnip::LibSnip(int width, int height, FileBrowser* browserIn, ShowFile* localListIn, LibShow* showPageIn)
    : LibraryTabPage("SNIP", width, height), browser(browserIn), localList(localListIn), showPage(showPageIn)
{
}
