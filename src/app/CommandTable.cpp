// The editor's keyboard commands: identifiers, names, categories and default keys, in the order of registration.
#include "app/CommandTable.h"

namespace app
{
namespace
{
// Holds the command list as one constant array and offers two ways into it: by position, for
// walking the rows in registration order, and by identifier, for getting from a known command to
// its texts and keys. The rows take their categories from the constants below, so one category
// keeps one spelling even where its rows stand apart. Identifiers don't follow the row order, and
// moving a row can change which command a shared key reaches. Nothing is built at run time, so
// neither lookup needs a call before it.
constexpr const char* mainWindow = "MAIN WINDOW";
// This category comes in two runs, the surface and recorder windows near the top and the sixteen
// FX windows as the last rows, so grouping by category has to gather both.
constexpr const char* extraWindows = "EXTRA WINDOWS";
constexpr const char* masterSection = "MASTER SECTION";
constexpr const char* faderLayer = "FADER LAYER";
constexpr const char* selectedChannel = "CHANNEL (SELECTED)";
constexpr const char* showControl = "SHOW CONTROL";
// The three recorder categories reuse names: "Select STOP" stands under each of them, so a name
// identifies a command only together with its category.
constexpr const char* usbRecorder = "USB RECORDER CONTROL";
constexpr const char* sd1Recorder = "SD1 RECORDER CONTROL";
// The six SD2 rows repeat the SD1 names in the same order, with identifiers sd2Offset higher:
// 0x2050 becomes 0x2058 and 0x2055 becomes 0x205D. A new SD1 command needs its partner at the same
// distance, and only 0x2056 and 0x2057 are free before the two ranges meet.
constexpr const char* sd2Recorder = "SD2 RECORDER CONTROL";
constexpr const char* general = "GENERAL";

// Shift+O is the default of both "Toggle INS2 on/off " and the USB "Select STOP": the first registered wins.
// "+" is a key of its own on the keypad but Shift and "=" on a main keyboard, where it arrives as Shift++: the
// master width takes both, and as the first registered it also wins Shift++ from the USB "Select REC".
constexpr CommandDefinition commands[commandCount] = {
    {0x2000, "Show HOME page", mainWindow, "F1"},
    {0x2001, "Show MIXVIEW page", mainWindow, "F2"},
    {0x2002, "Show EFFECTX page", mainWindow, "F3"},
    {0x2003, "Show METERS page", mainWindow, "F4"},
    {0x2004, "Show ROUTING page", mainWindow, "F5"},
    {0x2005, "Show SETUP page", mainWindow, "F6"},
    {0x2006, "Show MONITOR page", mainWindow, "F7"},
    {0x2007, "Show LIBRARY page", mainWindow, "F8"},
    {0x2008, "Show ASSIGN page", mainWindow, "F9"},
    {0x2009, "Show CC EDIT page", mainWindow, "F10"},
    {0x2010, "Toggle CUSTOM CONTROLS 1 window", extraWindows, "shift + F1"},
    {0x2011, "Toggle CUSTOM CONTROLS 2 window", extraWindows, "shift + F2"},
    {0x2012, "Toggle CUSTOM CONTROLS 3 window", extraWindows, "shift + F3"},
    {0x2013, "Toggle CUSTOM CONTROLS 4 window", extraWindows, "shift + F4"},
    {0x2014, "Toggle LEFT SURFACE window", extraWindows, "shift + F5"},
    {0x2015, "Toggle CENTER SURFACE window", extraWindows, "shift + F6"},
    {0x2016, "Toggle RIGHT SURFACE window", extraWindows, "shift + F7"},
    {0x2017, "Toggle COMPACT SURFACE window", extraWindows, "shift + F8"},
    {0x2018, "Toggle RACK SURFACE window", extraWindows, "shift + F9"},
    {0x2019, "Toggle EXTERN SURFACE window", extraWindows, "shift + F10"},
    {0x2020, "Toggle VIRTUAL SURFACE window", extraWindows, "shift + F11"},
    {0x2021, "Toggle USB RECORDER window", extraWindows, "F11"},
    {0x2022, "Toggle SD RECORDER window", extraWindows, "F12"},
    {0x2025, "Toggle MASTER SECTION Width", masterSection, "+", "shift + +"},
    {0x2030, "Open the SAVE dialog", masterSection, "ctrl + S"},
    {0x2031, "Open the LOAD dialog", masterSection, "ctrl + L"},
    {0x2047, "Select next channel-strip", faderLayer, "cursor right"},
    {0x2048, "Select previous channel-strip", faderLayer, "cursor left"},
    {0x2049, "Select first channel-strip", faderLayer, "home"},
    {0x204A, "Select last channel-strip", faderLayer, "end"},
    {0x204B, "Select next fader layer", faderLayer, "alt + cursor down"},
    {0x204C, "Select previous fader layer", faderLayer, "alt + cursor up"},
    {0x204D, "Select USER 1 fader layer", faderLayer, "alt + U"},
    {0x204E, "Select USER 2 fader layer", faderLayer, "alt + V"},
    {0x2028, "Edit CHANNEL NAME and COLOR", selectedChannel, "shift + E"},
    {0x2026, "Toggle MUTE", selectedChannel, "shift + M"},
    {0x2027, "Toggle SOLO ", selectedChannel, "shift + S"},
    {0x2029, "Toggle EQ on/off", selectedChannel, "shift + Q"},
    {0x202A, "Toggle GATE on/off", selectedChannel, "shift + G"},
    {0x202B, "Toggle COMP on/off ", selectedChannel, "shift + C"},
    {0x202C, "Toggle INS1 on/off ", selectedChannel, "shift + I"},
    {0x202D, "Toggle INS2 on/off ", selectedChannel, "shift + O"},
    {0x2032, "Move fader UP", selectedChannel, "shift + cursor up"},
    {0x2033, "Move fader DOWN", selectedChannel, "shift + cursor down"},
    {0x2035, "Select SCENE NEXT", showControl, "alt + cursor right"},
    {0x2036, "Select SCENE PREV", showControl, "alt + cursor left"},
    {0x2037, "Select SCENE GO", showControl, "alt + G"},
    {0x2038, "Select GO SCENE NEXT", showControl, "alt + N"},
    {0x2039, "Select GO SCENE PREV", showControl, "alt + P"},
    {0x2040, "Select STOP", usbRecorder, "shift + O"},
    {0x2041, "Select PLAY/PAUSE", usbRecorder, "shift + spacebar"},
    {0x2042, "Select PREV", usbRecorder, "shift + P"},
    {0x2043, "Select NEXT", usbRecorder, "shift + N"},
    {0x2044, "Select REC", usbRecorder, "shift + +"},
    {0x2050, "Select PREV SESSION", sd1Recorder, "ctrl + F10"},
    {0x2051, "Toggle PLAY/PAUSE", sd1Recorder, "ctrl + F11"},
    {0x2052, "Select NEXT SESSION", sd1Recorder, "ctrl + F12"},
    {0x2053, "Select STOP", sd1Recorder, "ctrl + end"},
    {0x2054, "Select PREV MARKER", sd1Recorder, "ctrl + cursor left"},
    {0x2055, "Select NEXT MARKER", sd1Recorder, "ctrl + cursor right"},
    {0x2058, "Select PREV SESSION", sd2Recorder, "ctrl + shift + F10"},
    {0x2059, "Toggle PLAY/PAUSE", sd2Recorder, "ctrl + shift + F11"},
    {0x205A, "Select NEXT SESSION", sd2Recorder, "ctrl + shift + F12"},
    {0x205B, "Select STOP", sd2Recorder, "ctrl + shift + end"},
    {0x205C, "Select PREV MARKER", sd2Recorder, "ctrl + shift + cursor left"},
    {0x205D, "Select NEXT MARKER", sd2Recorder, "ctrl + shift + cursor right"},
    {0x203A, "Increase global size", general, "ctrl + +"},
    {0x203B, "Decrease global size", general, "ctrl + -"},
    {0x203C, "Reset global size to 'Standard' ", general, "ctrl + 1"},
    {0x2045, "Toggle TALKBACK A (latching mode)", masterSection, "ctrl + A"},
    {0x2046, "Toggle TALKBACK B (latching mode)", masterSection, "ctrl + B"},
    {0x2023, "Toggle through channel-strip PAGES UP", mainWindow, "page up"},
    {0x2024, "Toggle through channel-strip PAGES DOWN", mainWindow, "page down"},
    {0x2060, "Toggle FX 1 window", extraWindows, "alt + 1"},
    {0x2061, "Toggle FX 2 window", extraWindows, "alt + 2"},
    {0x2062, "Toggle FX 3 window", extraWindows, "alt + 3"},
    {0x2063, "Toggle FX 4 window", extraWindows, "alt + 4"},
    {0x2064, "Toggle FX 5 window", extraWindows, "alt + 5"},
    {0x2065, "Toggle FX 6 window", extraWindows, "alt + 6"},
    {0x2066, "Toggle FX 7 window", extraWindows, "alt + 7"},
    {0x2067, "Toggle FX 8 window", extraWindows, "alt + 8"},
    {0x2068, "Toggle FX 9 window", extraWindows, "ctrl + alt + 1"},
    {0x2069, "Toggle FX 10 window", extraWindows, "ctrl + alt + 2"},
    {0x206A, "Toggle FX 11 window", extraWindows, "ctrl + alt + 3"},
    {0x206B, "Toggle FX 12 window", extraWindows, "ctrl + alt + 4"},
    {0x206C, "Toggle FX 13 window", extraWindows, "ctrl + alt + 5"},
    {0x206D, "Toggle FX 14 window", extraWindows, "ctrl + alt + 6"},
    {0x206E, "Toggle FX 15 window", extraWindows, "ctrl + alt + 7"},
    {0x206F, "Toggle FX 16 window", extraWindows, "ctrl + alt + 8"},
};
} // namespace

// The position isn't checked, so the caller must stay within 0 to commandCount - 1. It isn't the
// identifier's offset from 0x2000 either: position 23 holds 0x2025, while 0x2023 stands at
// position 71. Change commandCount together with the rows: too many rows fail to compile, but too
// few leave entries at the end with identifier 0 and null texts.
const CommandDefinition& commandAt(int i)
{
    // The reference points into the static array, so it stays valid for the whole run and may be
    // kept.
    return commands[i];
}

// The rows aren't sorted by identifier, so this scans from the front and stops at the first match:
// 0x2025 takes 24 comparisons, while 0x201A passes all 89 rows and gives null. Identifiers have to
// stay unique, since a second row with the same one would never be found here.
const CommandDefinition* findCommand(int id)
{
    // The loop variable must stay a reference: its address is returned, and a copy would be gone
    // by then.
    for (const auto& command : commands)
        if (command.id == id)
            return &command;
    // Callers must test for this before reading a name or key; gaps such as 0x202E and 0x2034 end
    // here too.
    return nullptr;
}
} // namespace app
