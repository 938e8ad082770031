// Whether the toolkit can show windows at all, and the one line that says so when it cannot.
#include "app/DisplayCheck.h"

#include <X11/Xlib.h>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
// The connection that proved the display, held until the process ends: an X server that loses its last client
// resets itself and refuses the connections asked for meanwhile, the toolkit's own among them.
struct HeldDisplay
{
    Display* display = nullptr;
    ~HeldDisplay()
    {
        if (display != nullptr)
            XCloseDisplay(display);
    }
};
HeldDisplay held;
} // namespace

bool checkDisplay(const char* program, const char* advice)
{
    if (held.display != nullptr)
        return true;
    // Named as the toolkit names it: without the variable it opens the first display of this computer.
    const char* variable = std::getenv("DISPLAY");
    const bool set = variable != nullptr && *variable != 0;
    const std::string tried = set ? variable : ":0.0";
    // Asked of the display library directly: the toolkit's own desktop would first ask the desktop settings
    // program, which writes below the home folder.
    if ((held.display = XOpenDisplay(tried.c_str())) != nullptr)
        return true;
    const std::string source = set ? "DISPLAY=\"" + tried + "\"" : "DISPLAY is not set";
    std::fprintf(stderr, "%s: cannot open the display \"%s\" (%s): %s.\n", program, tried.c_str(), source.c_str(),
                 advice);
    std::fflush(stderr);
    return false;
}
