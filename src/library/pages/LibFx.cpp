// The FX tab page's stand-in.
#include "library/pages/LibFx.h"

#include "console/ConsoleLayout.h"

LibFx::LibFx(int width, int height, FileBrowser* browserIn, ShowFile* localListIn, LibShow* showPageIn)
    : LibraryTabPage("FX", width, height), browser(browserIn), localList(localListIn), showPage(showPageIn)
{
    slot.defineInt("", nullptr, 0, 1, console::fxUnitCount);
}
