// The CLIP tab page's stand-in.
#include "library/pages/LibClip.h"

LibClip::LibClip(int width, int height, FileBrowser* browserIn)
    : LibraryTabPage("CLIP", width, height), browser(browserIn)
{
}
