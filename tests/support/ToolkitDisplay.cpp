// The toolkit's own connection to the X display, reached through its windowing code's declaration.
#include "support/ToolkitDisplay.h"

#include <juce_gui_basics/juce_gui_basics.h>

// What the toolkit's windowing header needs, as the toolkit includes it.
#include <X11/Xlib.h>
#include <X11/Xresource.h>
#include <X11/Xutil.h>
#undef KeyPress
#undef SIZEOF
#include <juce_gui_basics/native/x11/juce_linux_XWindowSystem.h>

namespace zarn::test::toolkitDisplay
{
namespace
{
Display* display()
{
    auto* system = juce::XWindowSystem::getInstanceWithoutCreating();
    return system != nullptr ? system->getDisplay() : nullptr;
}
} // namespace

bool reopen()
{
    juce::XWindowSystem::deleteInstance();
    return juce::XWindowSystem::getInstance()->getDisplay() != nullptr;
}

unsigned long nextRequest()
{
    auto* d = display();
    return d != nullptr ? NextRequest(d) : 0;
}

void requestNothingUntil(unsigned long next)
{
    if (auto* d = display())
    {
        XLockDisplay(d);
        while (NextRequest(d) < next)
            XNoOp(d);
        XUnlockDisplay(d);
    }
}

void sync()
{
    if (auto* d = display())
    {
        XLockDisplay(d);
        XSync(d, False);
        XUnlockDisplay(d);
    }
}
} // namespace zarn::test::toolkitDisplay
