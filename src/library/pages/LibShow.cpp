// The SHOW tab page's stand-in.
#include "library/pages/LibShow.h"

LibShow::LibShow(int width, int height, Library* windowIn) : LibraryTabPage("SHOW", width, height), window(windowIn)
{
    modified.defineInt("", nullptr, 0, 0, 1);
}
