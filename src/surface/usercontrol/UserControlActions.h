// What a custom-control button does when it is pressed and released.
#pragma once

namespace ncl
{
class Cpar;
}

namespace sfc
{
/** Events a consumer hands a button. */
enum UserEvent : int
{
    userRelease = 0,
    userPress = 1
};

/** How a button's function acts; the row of its function type 0..32. */
enum class UserAction : unsigned char
{
    none,
    mute,
    solo,
    toggle,
    sendsOnFader,
    spill,
    fxParameter,
    dawButton,
    dawEncoder,
    channelPage,
    globalPage,
    other,
    gpio,
    showControl,
    scenes,
    midiToggle,
    midiPush,
    midiProgram,
    usb,
    sdRecorder,
    session,
    marker
};

/** The action of button function type 0..32; none outside. */
UserAction userActionOf(int function);

/** Where a page button came from: the page and selection it returns to. Both 0 at the start. */
struct PageMemory
{
    int savedPage = 0;
    int savedSelection = 0;
};

/**
    Runs the action of button function type function for event (1 press, 0 release) on target with the element's
    three assignment parameters (by step index; null counts as 0), writing into the program's trees with the
    editor as the source. memory is the element's page memory; owner the runtime index 0..5 (CC BANK steps that
    runtime's "customcontrol" entry). A target that is null does nothing.

    Threads: the message thread, or the MIDI input thread of a surface; takes no lock of its own.
*/
void executeUserAction(int event, ncl::Cpar* target, ncl::Cpar* const params[3], int function, PageMemory& memory,
                       int owner);
} // namespace sfc
