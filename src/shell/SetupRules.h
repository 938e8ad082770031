// What the setup pages decide without a display: the input-select colours, the clock deviation, the AES50 counters,
// the listen channels the audio page offers to customise, and the groups of the always-on-top page.
#pragma once

#include "console/ConsoleLayout.h"

#include <cstdint>
#include <string>

class Clocalprefs;

namespace ae
{
class Cchannel;
}

namespace setup
{
// ---- input select -------------------------------------------------------------------------------------------------

/** The strips that have an input to select: channels 1 to 40, then aux 1 to 8. */
inline constexpr console::Range inputSelectStrips = console::strips::inputs;

/**
    The colour of a strip's input-select dot: by whether it switches to its alt input by itself ("srcauto") and
    whether it is on its alt input ("altsrc"). With switching off the colours are the dimmed forms of those with it on.
*/
uint32_t inputSelectDotColour(bool autoSwitch, bool onAlt);

/** The tiles of the input-select editor: a MAIN/ALT tile shows which input a strip is on. */
inline constexpr uint32_t altInputTile = 0xffbd631a;
inline constexpr uint32_t mainInputTile = 0xff4a90e2;
/** An AUTO tile that is on; one that is off takes the palette's grey1. */
inline constexpr uint32_t autoOnTile = 0xfffac536;

// ---- audio clock and AES50 ports -----------------------------------------------------------------------------------

/** The step index of "clksrc" that clocks the console from itself: no deviation to show. */
inline constexpr int internalClockSource = 0;
/** The deviation's colour while the clock is not locked; while locked it takes the palette's grey6. */
inline constexpr uint32_t unlockedDeviation = 0xffe02040;

/** Whether the clock-deviation label shows for the sync source's step index. */
constexpr bool showsClockDeviation(int clockSource)
{
    return clockSource != internalClockSource;
}

/** The deviation in ppm with its sign and unit: "+3 ppm", "0 ppm", "-12 ppm". */
std::string clockDeviationText(int ppm);

/** An AES50 error counter with no errors, and one with errors. */
inline constexpr uint32_t noErrorsColour = 0xff8e8e8e;
inline constexpr uint32_t errorsColour = 0xfff0cb5c;

/** The colour of an AES50 error count. */
constexpr uint32_t errorCountColour(int count)
{
    return count > 0 ? errorsColour : noErrorsColour;
}

// ---- listen channels ---------------------------------------------------------------------------------------------

/** One choice of a listen assignment that names a strip: the strip and the question asked before customising it. */
struct ListenTarget
{
    int strip;
    const char* question;
};

/**
    A console assignment of a strip as a listen channel ("srcsolo", "talk.assign": OFF, then two strips), and the
    look the audio page offers to give that strip before it assigns it.
*/
struct ListenAssignment
{
    const char* title;
    /** The strips of choices 1 and 2; choice 0 is OFF. */
    ListenTarget targets[2];
    int colourStep;
    const char* name;
    int iconStep;
};

inline constexpr ListenAssignment sourceListen{
    "SET SOURCE LISTEN CHANNEL",
    {{console::strips::channels.first + 38, "DO YOU WANT TO SET CH39 CUSTOMIZATION?"},
     {console::strips::aux.first + 6, "DO YOU WANT TO SET AUX7 CUSTOMIZATION?"}},
    6,
    "SRC SOLO",
    601};
inline constexpr ListenAssignment talkbackMic{
    "SET TALKBACK MIC CHANNEL",
    {{console::strips::channels.first + 39, "DO YOU WANT TO SET CH40 CUSTOMIZATION?"},
     {console::strips::aux.first + 7, "DO YOU WANT TO SET AUX8 CUSTOMIZATION?"}},
    8,
    "TALKBACK",
    604};

/** The target of choice 1 or 2; null for OFF and anything else. */
const ListenTarget* listenTarget(const ListenAssignment& assignment, int choice);

/** The strip already looks as the assignment would make it: colour step, icon step and name (case counts). */
bool isSetUpForListening(const ae::Cchannel& strip, const ListenAssignment& assignment);

/**
    Gives the strip the assignment's look, as the editor, in this order: "clink" off, "col", "name", "icon", "led"
    off. Each write reaches the console like any other edit.
*/
void customiseForListening(ae::Cchannel& strip, const ListenAssignment& assignment);

// ---- always on top -------------------------------------------------------------------------------------------------

/** Children of "_guiprefs" "winontop" that one switch sets together (first to last, numbered from 1). */
struct OnTopGroup
{
    int first;
    int last;
};

/** The custom-control windows (window states 10 to 13) and the effects windows (14 to 29). */
inline constexpr OnTopGroup customControlsOnTop{11, 14};
inline constexpr OnTopGroup effectsOnTop{15, 30};

/** Every child of the group is on. */
bool isGroupOnTop(const Clocalprefs& prefs, OnTopGroup group);

/** Writes on (1 or 0) into every child of the group, first to last, by value with the editor as source. */
void setGroupOnTop(Clocalprefs& prefs, OnTopGroup group, bool on);
} // namespace setup
