// The DAW functions that user-control buttons offer, with their Mackie notes and HUI switches.
#include "ce/user/DawFunctions.h"

#include <cstddef>

namespace ce
{
namespace
{
// Keeps one compile-time table of DAW functions in which a row's position is its function number.
// The list of names is built from that table during compilation, and a lookup hands out pointers
// to its rows. The button light is worked out from a row's Mackie note or HUI code, whichever
// emulation is asked for. Nothing here changes at run time, so the data can be read without a
// lock. Inserting or moving a row renumbers the functions after it and shifts their names, and the
// six select functions must stay last.
constexpr int noNote = 0;
// Zero is free to mean "no button": the lowest real code in the table is CTRL at zone 8, port 0,
// which is stored as 8.
constexpr int noHuiCode = 0;

/** The marker note of select function 112 + n. */
constexpr int markerNote(int n)
{
    // The table uses 128 to 130, just above 127, the highest MIDI note, so a marker passes
    // hasMackieNote() without matching a real note.
    return 128 + n;
}

/** The marker HUI code of select function 112 + n. */
constexpr int huiMarker(int n)
{
    // Markers start above the largest real code in the table, 728 (zone 28, port 7). They pass
    // hasHuiCode(), but huiSwitch() would split 1000 into zone 0 and port 10, which is no real
    // switch.
    return 1000 + n;
}

// STOP stores huiCode(14, 3) as 314, and huiSwitch() turns that into 14 × 8 + 3 = 115. F8 and
// CANCEL share zone 27, port 7, so under HUI they are one switch and one light, while their Mackie
// notes 61 and 82 keep them apart.
constexpr DawFunction functions[] = {
    {"T1", "STOP", "STOP", 93, huiCode(14, 3)},
    {"T2", "PLAY", "PLAY", 94, huiCode(14, 4)},
    {"T3", "RECORD", "RECORD", 95, huiCode(14, 5)},
    {"T4", "REWIND", "REWIND", 91, huiCode(14, 1)},
    {"T5", "FAST FWD", "FAST FWD", 92, huiCode(14, 2)},
    {"T6", "MARKER", "MARKER", 84, noHuiCode},
    {"T7", "NUDGE", "NUDGE", 85, noHuiCode},
    {"T8", "CYCLE", "CYCLE", 86, huiCode(15, 3)},
    {"T9", "DROP", "DROP", 87, noHuiCode},
    {"T10", "REPLACE", "REPLACE", 88, noHuiCode},
    {"T11", "SCRUB", "SCRUB", 101, huiCode(13, 5)},
    {"T12", "SHUTTLE", "SHUTTLE", noNote, huiCode(13, 6)},
    {"T13", "RETURN TO ZERO", "RTZ", noNote, huiCode(15, 0)},
    {"T14", "GO TO END", "END", noNote, huiCode(15, 1)},
    {"T15", "IN", "IN", noNote, huiCode(16, 2)},
    {"T16", "OUT", "OUT", noNote, huiCode(16, 3)},
    {"T17", "PRE", "PRE", noNote, huiCode(16, 1)},
    {"T18", "POST", "POST", noNote, huiCode(16, 4)},
    {"T19", "ONLINE", "ONLINE", noNote, huiCode(15, 2)},
    {"T20", "QUICK PUNCH", "QPUNCH", noNote, huiCode(15, 4)},
    {"N1", "UP (NAV)", "UP", 96, huiCode(13, 4)},
    {"N2", "DOWN (NAV)", "DOWN", 97, huiCode(13, 0)},
    {"N3", "LEFT (NAV)", "LEFT", 98, huiCode(13, 1)},
    {"N4", "RIGHT (NAV)", "RIGHT", 99, huiCode(13, 3)},
    {"N5", "ZOOM", "ZOOM", 100, huiCode(13, 2)},
    {"N6", "BK <", "BK <", 46, huiCode(10, 1)},
    {"N7", "BK >", "BK >", 47, huiCode(10, 3)},
    {"N8", "CH <", "CH <", 48, huiCode(10, 0)},
    {"N9", "CH >", "CH >", 49, huiCode(10, 2)},
    {"A1", "TRACK (ASSIGN)", "*TRACK", 40, noHuiCode},
    {"A2", "SEND (ASSIGN)", "*SEND", 41, noHuiCode},
    {"A3", "PAN (ASSIGN)", "*PAN", 42, huiCode(11, 2)},
    {"A4", "PLUG-IN (ASSIGN)", "*PLUG-IN", 43, noHuiCode},
    {"A5", "EQ (ASSIGN)", "*EQ", 44, noHuiCode},
    {"A6", "INST (ASSIGN)", "*INST", 45, noHuiCode},
    {"A7", "SEND A (ASSIGN)", "*SEND A", noNote, huiCode(11, 7)},
    {"A8", "SEND B (ASSIGN)", "*SEND B", noNote, huiCode(11, 6)},
    {"A9", "SEND C (ASSIGN)", "*SEND C", noNote, huiCode(11, 5)},
    {"A10", "SEND D (ASSIGN)", "*SEND D", noNote, huiCode(11, 4)},
    {"A11", "SEND E (ASSIGN)", "*SEND E", noNote, huiCode(11, 3)},
    {"A12", "INPUT (ASSIGN)", "*INPUT", noNote, huiCode(11, 1)},
    {"A13", "OUTPUT (ASSIGN)", "*OUTPUT", noNote, huiCode(11, 0)},
    {"A14", "ASSIGN (ASSIGN)", "*ASSIGN", noNote, huiCode(12, 0)},
    {"A15", "SHIFT (ASSIGN)", "*SHIFT", noNote, huiCode(12, 3)},
    {"A16", "MUTE (ASSIGN)", "*MUTE", noNote, huiCode(12, 4)},
    {"F1", "F1", "F1", 54, huiCode(27, 0)},
    {"F2", "F2", "F2", 55, huiCode(27, 1)},
    {"F3", "F3", "F3", 56, huiCode(27, 2)},
    {"F4", "F4", "F4", 57, huiCode(27, 3)},
    {"F5", "F5", "F5", 58, huiCode(27, 4)},
    {"F6", "F6", "F6", 59, huiCode(27, 5)},
    {"F7", "F7", "F7", 60, huiCode(27, 6)},
    {"F8", "F8", "F8", 61, huiCode(27, 7)},
    {"V1", "GLOBAL (VIEW)", "GLOBAL", 51, noHuiCode},
    {"V2", "MIDI (VIEW)", "MIDI", 62, noHuiCode},
    {"V3", "INPUTS (VIEW)", "INPUTS", 63, noHuiCode},
    {"V4", "AUDIO TRACKS (VIEW)", "AUDIO", 64, noHuiCode},
    {"V5", "INSTRUMENT (VIEW)", "INSTR", 65, noHuiCode},
    {"V6", "AUX (VIEW)", "AUX", 66, noHuiCode},
    {"V7", "BUSES (VIEW)", "BUSES", 67, noHuiCode},
    {"V8", "OUTPUTS (VIEW)", "OUTPUTS", 68, noHuiCode},
    {"V9", "USER (VIEW)", "USER", 69, noHuiCode},
    {"V10", "MIX (VIEW)", "MIX", noNote, huiCode(9, 0)},
    {"V11", "EDIT (VIEW)", "EDIT", noNote, huiCode(9, 1)},
    {"V12", "TRANSPORT (VIEW)", "TRANSP", noNote, huiCode(9, 2)},
    {"V13", "MEM/LOC (VIEW)", "MEMLOC", noNote, huiCode(9, 3)},
    {"V14", "STATUS (VIEW)", "STATUS", noNote, huiCode(9, 4)},
    {"V15", "ALT (VIEW)", "ALT", noNote, huiCode(9, 5)},
    {"AU1", "READ/OFF (AUTOM)", "READ/OFF", 74, huiCode(24, 2)},
    {"AU2", "WRITE (AUTOM)", "WRITE", 75, huiCode(24, 4)},
    {"AU3", "TRIM (AUTOM)", "TRIM", 76, huiCode(24, 0)},
    {"AU4", "TOUCH (AUTOM)", "TOUCH", 77, huiCode(24, 5)},
    {"AU5", "LATCH (AUTOM)", "LATCH", 78, huiCode(24, 1)},
    {"AU6", "OFF (AUTOM)", "OFF", noNote, huiCode(24, 3)},
    {"AU7", "FADER (AUTOM)", "FADER", noNote, huiCode(23, 2)},
    {"AU8", "PAN (AUTOM)", "PAN", noNote, huiCode(23, 1)},
    {"AU9", "MUTE (AUTOM)", "MUTE", noNote, huiCode(23, 5)},
    {"AU10", "SEND (AUTOM)", "SEND", noNote, huiCode(23, 4)},
    {"AU11", "SEND MUTE (AUTOM)", "S.MUTE", noNote, huiCode(23, 3)},
    {"AU12", "PLUG-IN (AUTOM)", "PLUG-IN", noNote, huiCode(23, 0)},
    {"SY1", "SHIFT", "SHIFT", 70, huiCode(8, 1)},
    {"SY2", "OPTION", "OPTION", 71, huiCode(8, 5)},
    {"SY3", "CTRL", "CTRL", 72, huiCode(8, 0)},
    {"SY4", "ALT", "ALT", 73, huiCode(8, 4)},
    {"SY5", "SAVE", "SAVE", 80, huiCode(8, 7)},
    {"SY6", "UNDO", "UNDO", 81, huiCode(8, 3)},
    {"SY7", "CANCEL", "CANCEL", 82, huiCode(27, 7)},
    {"SY8", "ENTER", "ENTER", 83, huiCode(20, 0)},
    {"SY9", "EDIT MODE", "E-MODE", noNote, huiCode(8, 2)},
    {"SY10", "EDIT TOOL", "E-TOOL", noNote, huiCode(8, 6)},
    {"OT1", "FLIP", "FLIP", 50, noHuiCode},
    {"OT2", "GROUP", "GROUP", 79, noHuiCode},
    {"OT3", "NAME/VALUE", "*NAME", 52, noHuiCode},
    {"OT4", "TIME/BEATS", "*TIME", 53, noHuiCode},
    {"OT5", "CLICK", "CLICK", 89, noHuiCode},
    {"OT6", "SOLO", "SOLO", 90, noHuiCode},
    {"OT7", "FOOTSW A", "FSW A", 102, huiCode(29, 0)},
    {"OT8", "FOOTSW B", "FSW B", 103, huiCode(29, 1)},
    {"OT9", "DEFAULT", "DEFAULT", noNote, huiCode(12, 1)},
    {"OT10", "SUSPEND", "SUSPEND", noNote, huiCode(12, 2)},
    {"OT11", "BYPASS", "BYPASS", noNote, huiCode(12, 5)},
    {"OT12", "RECRDY ALL", "RECALL", noNote, huiCode(12, 6)},
    {"E1", "CUT (EDIT)", "CUT", noNote, huiCode(26, 1)},
    {"E2", "COPY (EDIT)", "COPY", noNote, huiCode(26, 4)},
    {"E3", "PASTE (EDIT)", "PASTE", noNote, huiCode(26, 0)},
    {"E4", "SEPARATE (EDIT)", "SEPAR", noNote, huiCode(26, 5)},
    {"E5", "CAPTURE (EDIT)", "CAPTURE", noNote, huiCode(26, 2)},
    {"E6", "DELETE (EDIT)", "DELETE", noNote, huiCode(26, 3)},
    {"E7", "ASSIGN (EDIT)", "ASSIGN", noNote, huiCode(28, 1)},
    {"E8", "COMPARE (EDIT)", "COMPARE", noNote, huiCode(28, 7)},
    {"E9", "BYPASS (EDIT)", "BYPASS", noNote, huiCode(28, 6)},
    {"E10", "INS/PARAM (EDIT)", "INS/PAR", noNote, huiCode(28, 0)},
    {"SP1", "FADER TOUCH [MUTE]", "F-TOUCH", markerNote(0), huiMarker(0)},
    {"SP2", "V-POT CTRL [SEL/SOLO]", "V-POTS", markerNote(1), huiMarker(1)},
    {"SP3", "RECRDY CTRL [SEL]", "RECRDY", markerNote(2), huiMarker(2)},
    {"SP4", "AUTO [SEL]", "AUTO", noNote, huiMarker(3)},
    {"SP5", "V-SEL [SEL]", "V-SEL", noNote, huiMarker(4)},
    {"SP6", "INSERT [SEL]", "INSERT", noNote, huiMarker(5)},
};

// The array takes its size from its rows, so a forgotten or extra row stops the build here.
// getDawFunction() checks its argument against dawFunctionCount alone and relies on this match.
// The order of the rows is not checked.
static_assert(std::size(functions) == dawFunctionCount, "one row per DAW function");

// Runs during compilation, which works because the table it reads is constexpr too. The result
// holds the table's own text pointers, and string literals live as long as the program.
constexpr std::array<const char*, 2 * dawFunctionCount> makeNames()
{
    // The braces set each entry to null first; before C++20 a constexpr function may not declare
    // an uninitialised variable.
    std::array<const char*, 2 * dawFunctionCount> names{};
    for (int f = 0; f < dawFunctionCount; ++f)
    {
        // Function 0 fills item 0 with "T1" and item 118 with "STOP", so an item's function is its
        // index modulo dawFunctionCount.
        names[(std::size_t) f] = functions[f].shortName;
        names[(std::size_t)(dawFunctionCount + f)] = functions[f].longName;
    }
    return names;
}

// The lowest Mackie note in the table, 40 for TRACK (ASSIGN), gets light 0.
constexpr int mackieLightBase = 40;
// Zone 8, port 0 is switch 8 × 8 + 0 = 64, so the HUI lights start at zone 8.
constexpr int huiLightBase = 64;
} // namespace

// The extern declaration in the header gives this array external linkage; a constexpr variable
// would otherwise be private to its source file. Being a compile-time constant, it is ready before
// any start-up code runs.
constexpr std::array<const char*, 2 * dawFunctionCount> dawFunctionNames = makeNames();

// The pointer leads into the static table, so it stays valid for the whole run and the caller must
// not free it.
const DawFunction* getDawFunction(int function)
{
    return function >= 0 && function < dawFunctionCount ? &functions[function] : nullptr;
}

// Both emulations share one range of lights, so a light number means something only together with
// the hui flag it was asked with. STOP has light 93 − 40 = 53 under Mackie and 115 − 64 = 51 under
// HUI.
int getDawButtonLight(int function, bool hui)
{
    const auto* f = getDawFunction(function);
    // Select functions must be turned away by number, because their markers count as present.
    // Function 112 has marker note 128 and would otherwise get light 128 − 40 = 88.
    if (f == nullptr || function >= firstSelectFunction)
        return -1;
    if (hui ? !f->hasHuiCode() : !f->hasMackieNote())
        return -1;
    // The two bases differ because a Mackie light counts notes, while a HUI light counts switches
    // of eight ports to a zone.
    const int light = hui ? f->huiSwitch() - huiLightBase : f->mackieNote - mackieLightBase;
    // COMPARE (zone 28, port 7) reaches the last light, 231 − 64 = 167. FOOTSW A (zone 29, port 0)
    // comes to 168 and gets -1, although it has a HUI code.
    return light >= 0 && light < dawButtonLightCount ? light : -1;
}
} // namespace ce
