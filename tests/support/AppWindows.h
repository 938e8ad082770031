// Finding and closing the editor's top-level window on the X display, for tests and benchmarks of the program.
#pragma once

#include <cstdint>
#include <juce_gui_basics/juce_gui_basics.h>
#include <string>
#include <vector>

namespace zarn::test
{
/**
    A bare X server without a window manager lacks the EWMH atoms that JUCE only looks up; creating them before the
    first window keeps its window set-up valid. On the tests' display (displayName null) the connection stays open so
    the server does not reset them; another display must be one that does not reset (Xvfb -noreset).
*/
void internWindowManagerAtoms(const char* displayName = nullptr);

/** A viewable window on the display. */
struct FoundWindow
{
    unsigned long id = 0;
    int width = 0;
    int height = 0;
    /** The process that owns the window (its _NET_WM_PID), 0 when it does not say. */
    int process = 0;
};

/** An open display connection for the lifetime of the object (the X types stay in the source file). */
class XDisplay
{
public:
    /** The display that name gives (the DISPLAY variable's when null). */
    explicit XDisplay(const char* name = nullptr);
    ~XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    bool isOpen() const { return display != nullptr; }

    /**
        The first viewable window below the root whose name is title and, when program is given, whose process
        runs that executable (other programs' windows may share the title); id 0 when there is none.
    */
    FoundWindow findViewable(const char* title, const char* program = nullptr) const;

    /** Polls until such a window appears; id 0 after timeoutMs (scaled). */
    FoundWindow waitForViewable(const char* title, int timeoutMs, const char* program = nullptr) const;

    /** Asks the window to close the way a window manager does, with WM_DELETE_WINDOW. */
    void requestClose(unsigned long window) const;

    /** Marks the window minimised (or back to normal) in its WM_STATE, as a window manager does on iconifying it. */
    void setMinimisedState(unsigned long window, bool minimised) const;

    /** Sends the window's owner a pointer motion to (left, top) in the window; the real pointer stays where it is. */
    void sendPointerMotion(unsigned long window, int left, int top) const;

    /**
        Sends the window's owner the key events of typing the key symbol named keysym ("plus", "KP_Add", "Next"),
        as the keyboard types it: the key that carries the symbol, with the left Shift key pressed around it when
        the symbol is that key's shifted one. The real keyboard and the focus stay as they are. False when the
        display's keyboard has no key for the symbol.
    */
    bool typeKey(unsigned long window, const char* keysym) const;

    /**
        The pixels the display shows in the area (x, y, width, height) of the window, row by row, each as 0xAARRGGBB
        with the alpha the window's depth gives (0xff for a window without alpha); empty when they cannot be read.
        Everything sent before is drawn first.
    */
    std::vector<uint32_t> readPixels(unsigned long window, int x, int y, int width, int height) const;

    /**
        What the screen shows in area (root coordinates), row by row as 0xffRRGGBB: read back from the server, as a
        user sees it, with everything this connection sent drawn first; empty when it cannot be read. Only what the
        editor has sent the server shows in it, unlike its own images.
    */
    std::vector<uint32_t> readScreen(juce::Rectangle<int> area) const;

    /**
        Maps a window of this connection's own over area, filled with colour and above every other, as another
        program's window covers the editor's; its id, for destroyWindow.
    */
    unsigned long mapCover(juce::Rectangle<int> area, uint32_t colour) const;

    /** Destroys a window this connection made; the windows it covered are exposed. */
    void destroyWindow(unsigned long window) const;

    /** Gives window the keyboard focus, as a click on another program's window does: the editor loses it. */
    void takeFocus(unsigned long window) const;

    /** The window that has the keyboard focus. */
    unsigned long focusedWindow() const;

    /** When set, a window counts as the program's only when its process runs with this HOME: test programs running
        side by side each start the editor with a home of their own. */
    std::string requiredHome;

    /**
        Marks the window component stands in minimised (or back to normal) as setMinimisedState does, and runs the
        message loop until the toolkit sees it so; false when it never does or the component stands in no window.
    */
    bool setMinimised(juce::Component& component, bool minimised) const;

private:
    FoundWindow search(unsigned long window, const char* title, const char* program) const;
    int processOf(unsigned long window) const;
    bool runsProgram(unsigned long window, const char* program) const;

    void* display;
};
} // namespace zarn::test
