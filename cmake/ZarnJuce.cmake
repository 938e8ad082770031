# JUCE is compiled exactly once, into zarn_juce. Two interface targets hand it on:
# - zarn_juce_core: only juce_core and juce_events are visible (their headers, definitions and module flags), so a
#   GUI include in a core library fails to compile;
# - zarn_juce_gui: every module, for the GUI libraries, the program and the GUI tests.
find_package(PkgConfig REQUIRED)
# Debian's JUCE builds against the system codecs and image libraries instead of its embedded copies.
pkg_check_modules(ZARN_CODECS REQUIRED IMPORTED_TARGET flac vorbisenc vorbisfile vorbis ogg libpng libjpeg zlib)

set(ZARN_JUCE_SETTINGS
    JUCE_WEB_BROWSER=0
    JUCE_USE_CURL=0
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_REPORT_APP_USAGE=0
    JUCE_USE_FLAC=1
    JUCE_USE_OGGVORBIS=1
    JUCE_STANDALONE_APPLICATION=1
    JUCE_MODAL_LOOPS_PERMITTED=1
    JUCE_STRICT_REFCOUNTEDPOINTER=1
    JUCE_SILENCE_XCODE_15_LINKER_WARNING=1
    # Painted areas go to the X server over the socket, not through shared memory: with shared memory the toolkit
    # waits for the server's completion event after each paint, a second wake-up of the message thread, and a repaint
    # asked for meanwhile keeps its display-rate timer running. The meters repaint small areas many times a second,
    # which the socket carries as cheaply.
    JUCE_USE_XSHM=0)

# A few of the toolkit's sources are compiled from copies with the patches in cmake/juce/ applied, each kept small and
# tested (tests/app/IdleWindowTest.cpp, tests/app/IdleToolkitTest.cpp, tests/app/PaintToolkitTest.cpp,
# tests/app/OnScreenTest.cpp, and the running editor in AppProcessTest.cpp). They let an idle editor sleep between the
# ticks the design asks for, and a metering one paint and send little more than the meters that changed, at once:
# - linux-idle-vblank.patch: a Linux window's timer at the display rate stops once the window is idle and restarts
#   on the next repaint request or vblank listener;
# - linux-repaint-at-once.patch (on top of it): a window that has not painted for a frame paints a repaint request
#   in the same wake-up of the message thread instead of starting its display-rate timer, so a meter repainted on
#   each datagram costs no timer wake-ups;
# - idle-text-editor.patch: a text editor's caret stops blinking without the keyboard focus, and its listener for
#   every mouse press (which makes the desktop poll the pointer ten times a second) is registered only while the
#   option that reads it is on;
# - x11-minimised-state.patch: whether a window is minimised is asked of the X server once and then kept until the
#   window manager changes the window's WM_STATE, instead of a round trip on every question (a meter asks on
#   every tick);
# - timers-on-the-message-loop.patch: timers have no thread of their own; the message loop's poll waits on a timer
#   descriptor set to the next round, so a round costs one wake-up of the message thread and nothing else, and a
#   running timer put back to fall due later (the meter watchdog, on every datagram) costs none; a message loop run
#   from a timer's callback (a modal dialog) finds the descriptor set again and the other timers running;
# - messages-posted-on-the-loop.patch: a message the message thread posts to itself is delivered on the loop's next
#   turn without a byte through the message socket, and the loop's one poll both sleeps and finds what to dispatch,
#   so a tick whose timer sends change notices costs one poll instead of four, and no write or read;
# - work-before-each-poll.patch: the message loop runs one piece of work before each poll, which may sleep (the
#   windowing code's, below);
# - nested-loop-callbacks.patch: each dispatch of the descriptors a poll found ready goes over a list of the
#   callbacks of its own, where all shared one: a message loop run from one of them (a modal dialog opened from a
#   timer's) cleared and refilled that list while the outer dispatch went over it, which then called destroyed
#   elements, the inner loop's callbacks again and none of its own that were left;
# - x11-argb-back-buffer.patch: without shared memory a window's back buffer still holds the server's own 32-bit
#   pixels where the display has them, so a blit copies lines instead of converting every pixel;
# - repaint-under-opaque-sibling.patch: a repaint request that an opaque sibling in front covers whole is dropped,
#   as painting it would only paint that sibling again: the strips' meters under an open page repaint nothing;
# - paint-what-siblings-leave.patch: a child is clipped only by the siblings in front that overlap it, and also by
#   the opaque children of a sibling in front that is not opaque itself: the fader row's meters, in their viewport
#   over the channel section, no longer paint the section beneath them first; what is drawn with transparency, the
#   sibling or anything between it and those children, covers nothing;
# - x11-send-buffered-requests.patch: the requests Xlib buffers (a paint's image, a window shown or hidden) are sent
#   before the message loop sleeps, in the wake-up that made them: Xlib sends them by itself only with a full buffer
#   or a wait for the server, so a caret's blink, a meter's tick or a repaint of an uncovered window would stay off
#   the screen until the next input event. The events that sending, or any wait for a reply outside the display's
#   socket callback, read into Xlib's queue are dispatched at once instead of waiting for the socket's next data, so
#   a minimise or restore right after is not missed. The request count that tells whether anything was made since
#   the last sending starts again with each connection to a display.
# Only .cpp files are patched: the project's own sources see the toolkit's headers as they are.
include("${CMAKE_CURRENT_LIST_DIR}/ZarnJucePatches.cmake")

zarn_patch_juce_module(juce_events timers-on-the-message-loop.patch messages-posted-on-the-loop.patch
    work-before-each-poll.patch nested-loop-callbacks.patch)
zarn_patch_juce_module(juce_gui_basics linux-idle-vblank.patch linux-repaint-at-once.patch idle-text-editor.patch
    x11-minimised-state.patch x11-argb-back-buffer.patch repaint-under-opaque-sibling.patch
    paint-what-siblings-leave.patch x11-send-buffered-requests.patch)

add_library(zarn_juce STATIC)

target_link_libraries(zarn_juce
    PRIVATE
        juce::juce_core
        juce::juce_events
        juce::juce_data_structures
        juce::juce_graphics
        juce::juce_gui_basics
        juce::juce_gui_extra
        juce::juce_audio_basics
        juce::juce_audio_devices
        juce::juce_audio_formats
        juce::juce_audio_utils
        PkgConfig::ZARN_CODECS
    PUBLIC
        juce::juce_recommended_config_flags)

target_compile_definitions(zarn_juce PRIVATE ${ZARN_JUCE_SETTINGS})

set_target_properties(zarn_juce PROPERTIES
    POSITION_INDEPENDENT_CODE ON
    VISIBILITY_INLINES_HIDDEN ON
    C_VISIBILITY_PRESET hidden
    CXX_VISIBILITY_PRESET hidden)

# The core's view: a folder that holds nothing but the two modules it may include.
set(ZARN_JUCE_CORE_MODULES "${CMAKE_BINARY_DIR}/juce_core_modules")
file(MAKE_DIRECTORY "${ZARN_JUCE_CORE_MODULES}")
foreach(module IN ITEMS juce_core juce_events)
    file(CREATE_LINK "${JUCE_MODULES_DIR}/${module}" "${ZARN_JUCE_CORE_MODULES}/${module}" SYMBOLIC)
endforeach()

add_library(zarn_juce_core INTERFACE)
target_link_libraries(zarn_juce_core INTERFACE zarn_juce)
target_compile_definitions(zarn_juce_core INTERFACE
    ${ZARN_JUCE_SETTINGS}
    $<TARGET_PROPERTY:juce_events,INTERFACE_COMPILE_DEFINITIONS>)
target_include_directories(zarn_juce_core INTERFACE "${ZARN_JUCE_CORE_MODULES}")

add_library(zarn_juce_gui INTERFACE)
target_link_libraries(zarn_juce_gui INTERFACE zarn_juce)
target_compile_definitions(zarn_juce_gui INTERFACE $<TARGET_PROPERTY:zarn_juce,COMPILE_DEFINITIONS>)
target_include_directories(zarn_juce_gui INTERFACE $<TARGET_PROPERTY:zarn_juce,INCLUDE_DIRECTORIES>)
