// Finding and closing the editor's top-level window on the X display, for tests and benchmarks of the program.
#include "support/AppWindows.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <chrono>
#include <cstring>
#include <thread>

namespace zarn::test
{
namespace
{
// The X connection is passed around as a void pointer, so each Xlib call in this file takes it
// through this cast.
Display* x(void* display)
{
    return static_cast<Display*>(display);
}
} // namespace

// With a null name, Xlib connects to the display given by the DISPLAY environment variable. A
// failed connection leaves a null pointer, which the destructor checks before closing.
XDisplay::XDisplay() : display(XOpenDisplay(nullptr)) {}

XDisplay::~XDisplay()
{
    if (display != nullptr)
        XCloseDisplay(x(display));
}

FoundWindow XDisplay::findViewable(const char* title) const
{
    return search(DefaultRootWindow(x(display)), title);
}

FoundWindow XDisplay::waitForViewable(const char* title, int timeoutMs) const
{
    // The steady clock keeps the wait the right length even if the system time is changed
    // meanwhile.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;)
    {
        const auto found = findViewable(title);
        // The search comes before the deadline check, so even a timeout of 0 looks once. An id of
        // 0 in the result means that no window was found in time.
        if (found.id != 0 || std::chrono::steady_clock::now() > deadline)
            return found;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// Asks the window to close through the WM_DELETE_WINDOW protocol, as a window manager does, so the
// program can run its own closing code. The call returns without waiting for the window to go.
void XDisplay::requestClose(unsigned long window) const
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(x(display), "WM_PROTOCOLS", False);
    // Format 32 makes Xlib send the data as longs, which is why the atoms are written to data.l.
    event.xclient.format = 32;
    event.xclient.data.l[0] = (long) XInternAtom(x(display), "WM_DELETE_WINDOW", False);
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask, the X server delivers the event to the client that created the
    // window.
    XSendEvent(x(display), window, False, NoEventMask, &event);
    // XSendEvent only queues the request; without the flush it could stay in the output buffer.
    XFlush(x(display));
}

// Depth-first: the window itself is tested before its children, and the first match ends the
// search.
FoundWindow XDisplay::search(unsigned long window, const char* title) const
{
    // The name may be stored as UTF-8, which XFetchName refuses; the raw property bytes serve for an ASCII title.
    XTextProperty name{};
    const bool named = XGetWMName(x(display), window, &name) != 0 && name.value != nullptr;
    // The lengths are compared first, so memcmp stays inside both strings and a longer name that
    // merely starts with the title is no match.
    const bool matches = named && name.nitems == std::strlen(title) && std::memcmp(name.value, title, name.nitems) == 0;
    if (named)
        XFree(name.value);
    XWindowAttributes attributes{};
    // A window with the right title that is not viewable does not end the search; its children are
    // still tried.
    if (matches && XGetWindowAttributes(x(display), window, &attributes) != 0 && attributes.map_state == IsViewable)
        return {window, attributes.width, attributes.height};

    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    FoundWindow found;
    if (XQueryTree(x(display), window, &root, &parent, &children, &count) != 0)
    {
        for (unsigned i = 0; i < count && found.id == 0; ++i)
            found = search(children[i], title);
        if (children != nullptr)
            XFree(children);
    }
    return found;
}
} // namespace zarn::test
