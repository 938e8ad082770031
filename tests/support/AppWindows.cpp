// Finding and closing the editor's top-level window on the X display, for tests and benchmarks of the program.
#include "support/AppWindows.h"

#include "support/TestEnvironment.h"
#include "support/TestTime.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>

namespace zarn::test
{
namespace
{
// The connection is kept as an untyped pointer; this gives it back the type every Xlib call takes.
Display* x(void* display)
{
    return static_cast<Display*>(display);
}

/** The pixels of image, row by row, with alpha added to each, and the image destroyed; empty when there is none. */
std::vector<uint32_t> takePixels(XImage* image, int width, int height, uint32_t alpha)
{
    if (image == nullptr)
        return {};
    std::vector<uint32_t> pixels;
    pixels.reserve((size_t) width * (size_t) height);
    // Pixels land row by row: in an image 4 wide, column 1 of row 2 is element 9. XGetPixel takes
    // care of the image's byte order and row padding, which reading its buffer directly would not.
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            pixels.push_back(alpha | (uint32_t) XGetPixel(image, column, row));
    // This frees the pixel data along with the image, so everything needed must be copied out
    // before it.
    XDestroyImage(image);
    return pixels;
}

// Windows of other programs may go while the tree is walked; the failed requests just find nothing.
int ignoreErrors(Display*, XErrorEvent*)
{
    // Xlib ignores the value. What counts is that the handler returns at all, as the default one
    // prints the error and ends the process.
    return 0;
}
} // namespace

void internWindowManagerAtoms(const char* displayName)
{
    // Opened by the first call, whichever display that call names, and kept open for the life of
    // the process: an X server may reset when its last client leaves, and would then forget the
    // atoms.
    static Display* standing = XOpenDisplay(nullptr);
    Display* display = displayName == nullptr ? standing : XOpenDisplay(displayName);
    if (display == nullptr)
        return;
    const char* names[] = {"WM_PROTOCOLS",
                           "WM_TAKE_FOCUS",
                           "WM_DELETE_WINDOW",
                           "_NET_WM_PING",
                           "WM_CHANGE_STATE",
                           "WM_STATE",
                           "_NET_WM_WINDOW_TYPE",
                           "_NET_WM_STATE",
                           "_NET_WM_STATE_HIDDEN",
                           "_NET_WM_WINDOW_TYPE_NORMAL",
                           "_NET_WM_WINDOW_TYPE_DIALOG",
                           "_NET_WM_WINDOW_TYPE_COMBO",
                           "_NET_WM_WINDOW_TYPE_POPUP_MENU",
                           "_NET_WM_WINDOW_TYPE_TOOLTIP",
                           "_NET_WM_STATE_SKIP_TASKBAR",
                           "_NET_WM_STATE_ABOVE",
                           "_NET_WM_STATE_FULLSCREEN",
                           "_NET_FRAME_EXTENTS",
                           "_NET_WORKAREA",
                           "_MOTIF_WM_HINTS",
                           "_NET_WM_ICON",
                           "_NET_WM_PID",
                           "_NET_WM_NAME",
                           "UTF8_STRING"};
    // False asks the server to create a name it lacks; a name it already has just yields the
    // existing atom, so calling again changes nothing.
    for (const auto* name : names)
        XInternAtom(display, name, False);
    XFlush(display);
    if (display != standing)
        XCloseDisplay(display);
}

// XOpenDisplay gives null when it cannot connect, and construction still succeeds. The destructor
// and setMinimised check for that; the other methods need an open connection.
XDisplay::XDisplay(const char* name) : display(XOpenDisplay(name)) {}

XDisplay::~XDisplay()
{
    if (display != nullptr)
        XCloseDisplay(x(display));
}

FoundWindow XDisplay::findViewable(const char* title, const char* program) const
{
    // Errors arrive asynchronously and the handler is process-wide. This sync lets errors of
    // earlier requests reach the old handler; the one after the search collects the walk's own
    // errors before the old handler returns.
    XSync(x(display), False);
    auto* previous = XSetErrorHandler(&ignoreErrors);
    const auto found = search(DefaultRootWindow(x(display)), title, program);
    XSync(x(display), False);
    XSetErrorHandler(previous);
    return found;
}

// Looks every 2 ms until the window is viewable. The look comes before the clock check, so even a
// timeout of 0 gets one; running out of time returns the last result, whose id is 0.
FoundWindow XDisplay::waitForViewable(const char* title, int timeoutMs, const char* program) const
{
    const auto deadline = std::chrono::steady_clock::now() + scaled(std::chrono::milliseconds(timeoutMs));
    for (;;)
    {
        const auto found = findViewable(title, program);
        if (found.id != 0 || std::chrono::steady_clock::now() > deadline)
            return found;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// Asks the window's program to close it, so that its own closing code runs. Returning means the
// server has handled the request, not that the window is gone.
void XDisplay::requestClose(unsigned long window) const
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(x(display), "WM_PROTOCOLS", False);
    // Format 32 makes the receiver read the data as longs: the first names the protocol, the
    // second is the time.
    event.xclient.format = 32;
    event.xclient.data.l[0] = (long) XInternAtom(x(display), "WM_DELETE_WINDOW", False);
    event.xclient.data.l[1] = CurrentTime;
    // A repeated request may find the window already gone: that is what the caller wants, not a test failure.
    XSync(x(display), False);
    auto* previous = XSetErrorHandler(&ignoreErrors);
    // With an empty event mask the server delivers to the client that created the window, whatever
    // events it selected.
    XSendEvent(x(display), window, False, NoEventMask, &event);
    XSync(x(display), False);
    XSetErrorHandler(previous);
}

// Writes the property a window manager would normally set, so the state can change with none
// running. It only flushes; a caller that needs the effect has to wait for it, as setMinimised
// does.
void XDisplay::setMinimisedState(unsigned long window, bool minimised) const
{
    const Atom wmState = XInternAtom(x(display), "WM_STATE", False);
    // Xlib takes format 32 data as an array of long, even where long has 64 bits. The second
    // element is the icon window, here none.
    const long data[2] = {minimised ? IconicState : NormalState, 0};
    XChangeProperty(x(display), window, wmState, wmState, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(data), 2);
    XFlush(x(display));
}

std::vector<uint32_t> XDisplay::readPixels(unsigned long window, int left, int top, int width, int height) const
{
    // A window not yet mapped, or gone, has no pixels to read; the failed request just returns none.
    auto* previous = XSetErrorHandler(&ignoreErrors);
    XSync(x(display), False);
    XWindowAttributes attributes{};
    XImage* image = nullptr;
    // If the attributes cannot be read, image stays null and the result is empty. The server also
    // refuses a rectangle that reaches outside the window, so there is no partial result.
    if (XGetWindowAttributes(x(display), window, &attributes) != 0)
        image = XGetImage(x(display), window, left, top, (unsigned) width, (unsigned) height, AllPlanes, ZPixmap);
    XSync(x(display), False);
    XSetErrorHandler(previous);
    // A window of depth 32 has its own alpha in the top byte. Others get full alpha: 0x00336699
    // becomes 0xff336699.
    return takePixels(image, width, height, attributes.depth == 32 ? 0 : 0xff000000);
}

// Reads the root window, in screen coordinates, so the result shows the windows as they are
// stacked, a cover from mapCover included.
std::vector<uint32_t> XDisplay::readScreen(juce::Rectangle<int> area) const
{
    XImage* image = XGetImage(x(display), DefaultRootWindow(x(display)), area.getX(), area.getY(),
                              (unsigned) area.getWidth(), (unsigned) area.getHeight(), AllPlanes, ZPixmap);
    return takePixels(image, area.getWidth(), area.getHeight(), 0xff000000);
}

// The cover belongs to this connection: it goes with destroyWindow, or when the connection closes.
unsigned long XDisplay::mapCover(juce::Rectangle<int> area, uint32_t colour) const
{
    XSetWindowAttributes attributes{};
    // No window manager places or frames it: it stands exactly where asked, in front.
    attributes.override_redirect = True;
    // Drops the alpha byte: 0xff336699 becomes 0x336699.
    attributes.background_pixel = colour & 0xffffff;
    const auto window = XCreateWindow(x(display), DefaultRootWindow(x(display)), area.getX(), area.getY(),
                                      (unsigned) area.getWidth(), (unsigned) area.getHeight(), 0, CopyFromParent,
                                      InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
    XMapRaised(x(display), window);
    XSync(x(display), False);
    return window;
}

void XDisplay::destroyWindow(unsigned long window) const
{
    XDestroyWindow(x(display), window);
    XSync(x(display), False);
}

// The window must be viewable, or the server refuses with an error that is not ignored here. If it
// later goes, the focus falls to its closest viewable ancestor.
void XDisplay::takeFocus(unsigned long window) const
{
    XSetInputFocus(x(display), window, RevertToParent, CurrentTime);
    XSync(x(display), False);
}

// The answer can also be one of X's special values, 0 for no focus or 1 for focus following the
// pointer, which are not window ids.
unsigned long XDisplay::focusedWindow() const
{
    Window focused = 0;
    int revertTo = 0;
    XGetInputFocus(x(display), &focused, &revertTo);
    return focused;
}

bool XDisplay::setMinimised(juce::Component& component, bool minimised) const
{
    auto* peer = component.getPeer();
    if (peer == nullptr || display == nullptr)
        return false;
    setMinimisedState((unsigned long) (juce::pointer_sized_uint) peer->getNativeHandle(), minimised);
    // The peer learns of the property change through an event, so messages must be pumped before
    // isMinimised can follow.
    return pumpMessagesUntil([peer, minimised] { return peer->isMinimised() == minimised; });
}

// The real pointer stays where it is. Position is relative to the window, and the zeroed state
// means no button or modifier is held.
void XDisplay::sendPointerMotion(unsigned long window, int left, int top) const
{
    XEvent event{};
    event.xmotion.type = MotionNotify;
    event.xmotion.window = window;
    event.xmotion.root = DefaultRootWindow(x(display));
    event.xmotion.x = left;
    event.xmotion.y = top;
    event.xmotion.same_screen = True;
    XSendEvent(x(display), window, False, PointerMotionMask, &event);
    XFlush(x(display));
}

// Sends the events straight to the window, wherever the focus is. The keysym is an X name such as
// "Return"; one that is unknown or on no key returns false with nothing sent.
bool XDisplay::typeKey(unsigned long window, const char* keysym) const
{
    const KeySym symbol = XStringToKeysym(keysym);
    const KeyCode code = symbol != NoSymbol ? XKeysymToKeycode(x(display), symbol) : 0;
    const KeyCode shiftCode = XKeysymToKeycode(x(display), XK_Shift_L);
    if (code == 0 || shiftCode == 0)
        return false;
    // The key's first level needs no Shift; a symbol found only further up is typed with it.
    const bool shifted = XkbKeycodeToKeysym(x(display), code, 0, 0) != symbol;

    // An event's state holds the modifiers as they were just before it. For "A" on a usual layout:
    // Shift down with 0, the key down and up with ShiftMask, Shift up with ShiftMask still set.
    auto send = [&](int type, KeyCode key, unsigned state)
    {
        XEvent event{};
        event.xkey.type = type;
        event.xkey.window = window;
        event.xkey.root = DefaultRootWindow(x(display));
        event.xkey.time = CurrentTime;
        event.xkey.state = state;
        event.xkey.keycode = key;
        event.xkey.same_screen = True;
        XSendEvent(x(display), window, False, type == KeyPress ? KeyPressMask : KeyReleaseMask, &event);
    };
    const unsigned state = shifted ? ShiftMask : 0;
    if (shifted)
        send(KeyPress, shiftCode, 0);
    send(KeyPress, code, state);
    send(KeyRelease, code, state);
    if (shifted)
        send(KeyRelease, shiftCode, ShiftMask);
    XSync(x(display), False); // sent before anything that follows it from another connection
    return true;
}

// Relies on the id the client itself stored on its window; 0 means there is none.
int XDisplay::processOf(unsigned long window) const
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    const Atom pidAtom = XInternAtom(x(display), "_NET_WM_PID", False);
    if (XGetWindowProperty(x(display), window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &remaining,
                           &data) != Success ||
        data == nullptr)
        return 0;
    // Each format 32 item comes back in an unsigned long, whatever that type's size, hence the
    // cast.
    const unsigned long pid = count == 1 ? *reinterpret_cast<unsigned long*>(data) : 0;
    XFree(data);
    return (int) pid;
}

// Compares the process's executable with program after resolving symbolic links. When requiredHome
// is set, the process must also have been started with that HOME, which tells apart copies of the
// same program.
bool XDisplay::runsProgram(unsigned long window, const char* program) const
{
    const int pid = processOf(window);
    char exe[PATH_MAX] = {};
    char wanted[PATH_MAX] = {};
    const auto link = "/proc/" + std::to_string(pid) + "/exe";
    // readlink adds no terminator; the zeroed buffer and the byte held back supply it.
    const auto length = readlink(link.c_str(), exe, sizeof exe - 1);
    if (pid == 0 || length <= 0 || realpath(program, wanted) == nullptr || std::strcmp(exe, wanted) != 0)
        return false;
    if (requiredHome.empty())
        return true;
    // The entries are separated by null characters. Comparing whole entries keeps a HOME of /tmp/a
    // from matching /tmp/ab.
    std::ifstream environ("/proc/" + std::to_string(pid) + "/environ", std::ios::binary);
    const std::string wantedEntry = "HOME=" + requiredHome;
    for (std::string entry; std::getline(environ, entry, '\0');)
        if (entry == wantedEntry)
            return true;
    return false;
}

// Goes depth first, testing a window before its children, and returns the first match; an id of 0
// means none in this subtree.
FoundWindow XDisplay::search(unsigned long window, const char* title, const char* program) const
{
    // The name may be stored as UTF-8, which XFetchName refuses; the raw property bytes serve for an ASCII title.
    XTextProperty name{};
    const bool named = XGetWMName(x(display), window, &name) != 0 && name.value != nullptr;
    // The property is counted bytes, so the lengths are compared first: "Editor" does not match
    // "Editor 2".
    const bool matches = named && name.nitems == std::strlen(title) && std::memcmp(name.value, title, name.nitems) == 0;
    if (named)
        XFree(name.value);
    XWindowAttributes attributes{};
    // Viewable means the window and all its ancestors are mapped. A window with the right title
    // that fails here does not end the search; its children are still looked at.
    if (matches && XGetWindowAttributes(x(display), window, &attributes) != 0 && attributes.map_state == IsViewable &&
        (program == nullptr || runsProgram(window, program)))
        return {window, attributes.width, attributes.height, processOf(window)};

    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    FoundWindow found;
    if (XQueryTree(x(display), window, &root, &parent, &children, &count) != 0)
    {
        for (unsigned i = 0; i < count && found.id == 0; ++i)
            found = search(children[i], title, program);
        if (children != nullptr)
            XFree(children);
    }
    return found;
}
} // namespace zarn::test
