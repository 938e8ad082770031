// The user-control assignment types and the definitions of their assignment parameters.
#include "ce/user/AssignmentTypes.h"

#include "ce/user/DawFunctions.h"
#include "ce/user/UserControlTargets.h"
#include "ncl/Cstrref.h"

#include <array>
#include <atomic>
#include <cstddef>

namespace ce
{
namespace
{
/** One list item: its short name and its long name. */
struct Item
{
    // Item i of a list has its short name at index i of the array that splitItems builds.
    const char* shortName;
    // The long name follows at index N + i, so a reader of the array needs the item count to find
    // it.
    const char* longName;
};

/** The short names of the items followed by their long names, as a list parameter takes them. */
template <std::size_t N> constexpr std::array<const char*, 2 * N> splitItems(const Item (&items)[N])
{
    // The empty initializer gives the array a value from the start, as older constexpr rules
    // demand, and the loop then fills all 2 * N places. For the three monitor items the result is
    // A, B, TB, PHONES, SPEAKERS, TALKBACK, so item 1 has its long name at index 4.
    std::array<const char*, 2 * N> names{};
    for (std::size_t i = 0; i < N; ++i)
    {
        names[i] = items[i].shortName;
        names[N + i] = items[i].longName;
    }
    return names;
}

// The position in this list is the encoder type number, from 0 for "OFF" to 12 for "SD B".
// encoderTypePars is read with the same number, so a type that is added or moved here must be
// added or moved there as well.
constexpr Item encoderTypeItems[] = {{"OFF", "NOT ASSIGNED"},  {"FDR", "FADER"},         {"PAN", "PAN"},
                                     {"DCA", "DCA FADER"},     {"SSND", "SEL BUS SEND"}, {"FSND", "FIXED BUS SEND"},
                                     {"FX", "FX PARAMETER"},   {"DAWMCU", "DAW V-POTS"}, {"MON", "MONITORING"},
                                     {"OTHER", "OTHER"},       {"MIDICC", "MIDI CC"},    {"SD A", "SD-1 RECORDER"},
                                     {"SD B", "SD-2 RECORDER"}};

// The position is the button type number, 0 to 32, and buttonTypePars must follow the same order.
// The toggle and push forms of a MIDI message are separate types next to each other: 21 and 22 for
// controllers, 23 and 24 for notes. The second recorder's three types follow the first one's
// three, 27 to 29 and then 30 to 32.
constexpr Item buttonTypeItems[] = {{"OFF", "NOT ASSIGNED"},
                                    {"MUTE", "CH MUTE"},
                                    {"SOLO", "CH SOLO"},
                                    {"INS1", "CH INSERT PRE ON/OFF"},
                                    {"INS2", "CH INSERT POST ON/OFF"},
                                    {"MGRP", "MUTE GROUP"},
                                    {"DCAMUTE", "DCA MUTE"},
                                    {"SOF", "SENDS ON FDR"},
                                    {"SPILL", "FADER SPILL"},
                                    {"FXPAR", "FX PAR"},
                                    {"DAWBTN", "DAW BUTTONS"},
                                    {"DAWENC", "DAW V-POTS"},
                                    {"CHPAGE", "CH PAGE"},
                                    {"PAGE", "GLOBAL PAGE"},
                                    {"FDRPAGE", "FADER PAGE"},
                                    {"VIEWPAGE", "OVERVIEW PAGE"},
                                    {"OTHER", "OTHER"},
                                    {"GPIO", "GPIO"},
                                    {"FSTART", "FADER START"},
                                    {"SHOWCTL", "SHOW CONTROL"},
                                    {"SCENES", "SCENE RECALL"},
                                    {"MIDICCT", "MIDI CC (TOGGLE)"},
                                    {"MIDICCP", "MIDI CC (PUSH)"},
                                    {"MIDINT", "MIDI NOTE (TOGGLE)"},
                                    {"MIDINP", "MIDI NOTE (PUSH)"},
                                    {"MIDIPGM", "MIDI PGM CHANGE"},
                                    {"USBPR", "USB PLAY/REC"},
                                    {"SDRECA", "SD-1 RECORDER"},
                                    {"SESSIONA", "SD-1 SESSION"},
                                    {"MARKERA", "SD-1 MARKER"},
                                    {"SDRECB", "SD-2 RECORDER"},
                                    {"SESSIONB", "SD-2 SESSION"},
                                    {"MARKERB", "SD-2 MARKER"}};

// Catches a missing or extra item when compiling. Two items in swapped places keep the count right
// and pass unnoticed, so the order has to be checked by hand.
static_assert(std::size(encoderTypeItems) == encoderTypeCount, "one item per encoder type");
static_assert(std::size(buttonTypeItems) == buttonTypeCount, "one item per button type");

// Built when compiling and kept for the whole run, so getAssignmentTypeNames can return a pointer
// into it that stays valid and has no owner to release it.
constexpr auto encoderTypeNames = splitItems(encoderTypeItems);
constexpr auto buttonTypeNames = splitItems(buttonTypeItems);

// Twenty-eight destinations: the sixteen buses at 0 to 15, the four mains at 16 to 19 and the
// eight matrices at 20 to 27. An item inserted in the middle would shift the numbers of those
// behind it.
constexpr Item sendDestinationItems[] = {
    {"BUS1", "BUS 1"},   {"BUS2", "BUS 2"},   {"BUS3", "BUS 3"},   {"BUS4", "BUS 4"},   {"BUS5", "BUS 5"},
    {"BUS6", "BUS 6"},   {"BUS7", "BUS 7"},   {"BUS8", "BUS 8"},   {"BUS9", "BUS 9"},   {"BUS10", "BUS 10"},
    {"BUS11", "BUS 11"}, {"BUS12", "BUS 12"}, {"BUS13", "BUS 13"}, {"BUS14", "BUS 14"}, {"BUS15", "BUS 15"},
    {"BUS16", "BUS 16"}, {"MAIN1", "MAIN 1"}, {"MAIN2", "MAIN 2"}, {"MAIN3", "MAIN 3"}, {"MAIN4", "MAIN 4"},
    {"MTX1", "MTX 1"},   {"MTX2", "MTX 2"},   {"MTX3", "MTX 3"},   {"MTX4", "MTX 4"},   {"MTX5", "MTX 5"},
    {"MTX6", "MTX 6"},   {"MTX7", "MTX 7"},   {"MTX8", "MTX 8"}};

// Items count from 0 while the names count from 1, so "FX1" is item 0 and "FX16" item 15.
constexpr Item fxUnitItems[] = {{"FX1", "FX 1"},   {"FX2", "FX 2"},   {"FX3", "FX 3"},   {"FX4", "FX 4"},
                                {"FX5", "FX 5"},   {"FX6", "FX 6"},   {"FX7", "FX 7"},   {"FX8", "FX 8"},
                                {"FX9", "FX 9"},   {"FX10", "FX 10"}, {"FX11", "FX 11"}, {"FX12", "FX 12"},
                                {"FX13", "FX 13"}, {"FX14", "FX 14"}, {"FX15", "FX 15"}, {"FX16", "FX 16"}};

// Eight main V-pots at 0 to 7, sixteen of the extenders at 8 to 23 and the jog wheel at 24.
constexpr Item dawVpotItems[] = {
    {"M1", "V-POT M1"},     {"M2", "V-POT M2"},     {"M3", "V-POT M3"},     {"M4", "V-POT M4"},
    {"M5", "V-POT M5"},     {"M6", "V-POT M6"},     {"M7", "V-POT M7"},     {"M8", "V-POT M8"},
    {"E1", "V-POT EXT1"},   {"E2", "V-POT EXT2"},   {"E3", "V-POT EXT3"},   {"E4", "V-POT EXT4"},
    {"E5", "V-POT EXT5"},   {"E6", "V-POT EXT6"},   {"E7", "V-POT EXT7"},   {"E8", "V-POT EXT8"},
    {"E9", "V-POT EXT9"},   {"E10", "V-POT EXT10"}, {"E11", "V-POT EXT11"}, {"E12", "V-POT EXT12"},
    {"E13", "V-POT EXT13"}, {"E14", "V-POT EXT14"}, {"E15", "V-POT EXT15"}, {"E16", "V-POT EXT16"},
    {"JOG", "JOG WHEEL"}};

constexpr Item monitorItems[] = {{"A", "PHONES"}, {"B", "SPEAKERS"}, {"TB", "TALKBACK"}};

constexpr Item encoderOtherItems[] = {
    {"BRILAMP", "LAMP BRIGHTNESS"}, {"BRIGLOW", "GLOW BRIGHTNESS"}, {"BRIPATCH", "PATCH BRIGHTNESS"}};

// One list serves both recorders. sdEncoderA and sdEncoderB are separate parameters over the same
// names, so a change here shows up in both.
constexpr Item sdEncoderItems[] = {{"POS", "MARKER POSITION"}, {"MARKER", "MARKER LIST"}, {"SESSION", "SESSION LIST"}};

// The same eight areas are the first parameter of the "SPILL", "FDRPAGE" and "VIEWPAGE" button
// types.
constexpr Item areaItems[] = {{"L", "LEFT"},   {"C", "CENTER"},   {"R", "RIGHT"},     {"CMPCT", "COMPACT"},
                              {"RCK", "RACK"}, {"EXT", "EXTERN"}, {"VRT", "VIRTUAL"}, {"ZEDIT", "ZARNEDIT"}};

// Plain names without a long form, so this array is handed over directly and its size is the item
// count, not half of it. The 64 entries are DCAs at 0 to 15, effects at 16 to 31, buses at 32 to
// 47, mains at 48 to 51, matrices at 52 to 59, and then AUTOX, AUTOY, SELCH and ACTCH.
constexpr const char* spillTargetNames[] = {
    "DCA1",  "DCA2",  "DCA3",  "DCA4",  "DCA5",  "DCA6",  "DCA7",  "DCA8",  "DCA9",  "DCA10", "DCA11", "DCA12", "DCA13",
    "DCA14", "DCA15", "DCA16", "FX1",   "FX2",   "FX3",   "FX4",   "FX5",   "FX6",   "FX7",   "FX8",   "FX9",   "FX10",
    "FX11",  "FX12",  "FX13",  "FX14",  "FX15",  "FX16",  "BUS1",  "BUS2",  "BUS3",  "BUS4",  "BUS5",  "BUS6",  "BUS7",
    "BUS8",  "BUS9",  "BUS10", "BUS11", "BUS12", "BUS13", "BUS14", "BUS15", "BUS16", "MAIN1", "MAIN2", "MAIN3", "MAIN4",
    "MTX1",  "MTX2",  "MTX3",  "MTX4",  "MTX5",  "MTX6",  "MTX7",  "MTX8",  "AUTOX", "AUTOY", "SELCH", "ACTCH"};

// The 24 push items come first and the 24 turn items after them, in the same V-pot order, with the
// jog wheel last at 48. A turn item less 24 is therefore the item of dawVpotItems for the same
// control: "E1" is 32 here and 8 there, and "JOG" is 48 here and 24 there.
constexpr Item dawEncoderItems[] = {{"M1P", "V-POT M1 (PUSH)"},
                                    {"M2P", "V-POT M2 (PUSH)"},
                                    {"M3P", "V-POT M3 (PUSH)"},
                                    {"M4P", "V-POT M4 (PUSH)"},
                                    {"M5P", "V-POT M5 (PUSH)"},
                                    {"M6P", "V-POT M6 (PUSH)"},
                                    {"M7P", "V-POT M7 (PUSH)"},
                                    {"M8P", "V-POT M8 (PUSH)"},
                                    {"E1P", "V-POT EXT1 (PUSH)"},
                                    {"E2P", "V-POT EXT2 (PUSH)"},
                                    {"E3P", "V-POT EXT3 (PUSH)"},
                                    {"E4P", "V-POT EXT4 (PUSH)"},
                                    {"E5P", "V-POT EXT5 (PUSH)"},
                                    {"E6P", "V-POT EXT6 (PUSH)"},
                                    {"E7P", "V-POT EXT7 (PUSH)"},
                                    {"E8P", "V-POT EXT8 (PUSH)"},
                                    {"E9P", "V-POT EXT9 (PUSH)"},
                                    {"E10P", "V-POT EXT10 (PUSH)"},
                                    {"E11P", "V-POT EXT11 (PUSH)"},
                                    {"E12P", "V-POT EXT12 (PUSH)"},
                                    {"E13P", "V-POT EXT13 (PUSH)"},
                                    {"E14P", "V-POT EXT14 (PUSH)"},
                                    {"E15P", "V-POT EXT15 (PUSH)"},
                                    {"E16P", "V-POT EXT16 (PUSH)"},
                                    {"M1", "V-POT M1 (TURN)"},
                                    {"M2", "V-POT M2 (TURN)"},
                                    {"M3", "V-POT M3 (TURN)"},
                                    {"M4", "V-POT M4 (TURN)"},
                                    {"M5", "V-POT M5 (TURN)"},
                                    {"M6", "V-POT M6 (TURN)"},
                                    {"M7", "V-POT M7 (TURN)"},
                                    {"M8", "V-POT M8 (TURN)"},
                                    {"E1", "V-POT EXT1 (TURN)"},
                                    {"E2", "V-POT EXT2 (TURN)"},
                                    {"E3", "V-POT EXT3 (TURN)"},
                                    {"E4", "V-POT EXT4 (TURN)"},
                                    {"E5", "V-POT EXT5 (TURN)"},
                                    {"E6", "V-POT EXT6 (TURN)"},
                                    {"E7", "V-POT EXT7 (TURN)"},
                                    {"E8", "V-POT EXT8 (TURN)"},
                                    {"E9", "V-POT EXT9 (TURN)"},
                                    {"E10", "V-POT EXT10 (TURN)"},
                                    {"E11", "V-POT EXT11 (TURN)"},
                                    {"E12", "V-POT EXT12 (TURN)"},
                                    {"E13", "V-POT EXT13 (TURN)"},
                                    {"E14", "V-POT EXT14 (TURN)"},
                                    {"E15", "V-POT EXT15 (TURN)"},
                                    {"E16", "V-POT EXT16 (TURN)"},
                                    {"JOG", "JOG WHEEL"}};

// These pages are the second parameter of "CHPAGE"; its first parameter is the strip.
constexpr Item channelPageItems[] = {{"HOME", "HOME"},       {"INPUT", "INPUT"},      {"FILT", "FILTER"},
                                     {"GATE", "GATE"},       {"DYN", "DYNAMICS"},     {"EQ", "EQ"},
                                     {"INS1", "INSERT PRE"}, {"INS2", "INSERT POST"}, {"MAIN", "MAIN"},
                                     {"SEND", "SENDS"},      {"SND.EQ", "TAP EQ"}};

// "SENDV", at position 13, is the page that takes a second parameter: getAssignmentPar compares
// the chosen item with globalPageSendsView. Moving an item here without adjusting that constant
// would attach the strip number to another page.
constexpr Item globalPageItems[] = {
    {"FX", "EFFECTS"},          {"MTRS", "METERS"},       {"CHINS", "CHANNEL INPUTS"}, {"SRC", "SOURCE SETUP"},
    {"OUTS", "OUTPUT ROUTING"}, {"SETUP", "SETUP"},       {"LIB", "LIBRARY"},          {"CUSTCTL", "CUSTOM CONTROLS"},
    {"MON", "MONITOR"},         {"2TRK", "USB PLAY/REC"}, {"ZLIVE", "ZARN LIVE"},      {"MIXV", "MIXER VIEW"},
    {"FDRV", "FADER VIEW"},     {"SENDV", "SENDS VIEW"},  {"MGRP", "MUTE GROUPS"},     {"LAYER", "FADER LAYER"}};

/** One item of the button other list with the text its label shows. */
struct OtherItem
{
    // Short and long name, which makeButtonOtherNames copies into the list parameter.
    Item item;
    // The label text, which stays out of the name list and is read through getButtonOtherText.
    const char* display;
};

// Label and names sit in one row so that they cannot drift apart. "CCBANK", the last of the 28
// rows at position 27, is the entry with a second parameter, which getAssignmentPar recognizes by
// buttonOtherCcBank; the constant and the row have to move together.
constexpr OtherItem buttonOtherItems[] = {{{"TBA", "TALKBACK A"}, "TALK A"},
                                          {{"TBB", "TALKBACK B"}, "TALK B"},
                                          {{"ALTSRC", "GLOBAL MAIN/ALT"}, "MAIN ALT"},
                                          {{"DAWSW", "DAW LAYER"}, "DAW"},
                                          {{"MONA", "MONITOR PHONES"}, "MON PH"},
                                          {{"MONB", "MONITOR SPEAKERS"}, "MON SPK"},
                                          {{"MONAB", "MONITOR PH+SPK"}, "MON PH+SPK"},
                                          {{"MONDIM", "MONITOR DIM"}, "MON DIM"},
                                          {{"MONMONO", "MONITOR MONO"}, "MON MONO"},
                                          {{"MONSWAP", "MONITOR SWAP"}, "MON SWAP"},
                                          {{"MONMUTE", "MONITOR MUTE"}, "MON MUTE"},
                                          {{"FDROFF", "FADER -oo"}, "FDR -oo"},
                                          {{"FDR-10DB", "FADER -10 dB"}, "FDR -10 dB"},
                                          {{"FDR0DB", "FADER 0 dB"}, "FDR 0 dB"},
                                          {{"AUTOX", "AUTOMIX X"}, "AUTO X"},
                                          {{"AUTOY", "AUTOMIX Y"}, "AUTO Y"},
                                          {{"CHPREV", "CHANNEL PREV"}, "CH -1"},
                                          {{"CHNEXT", "CHANNEL NEXT"}, "CH +1"},
                                          {{"CHSOLO", "CH SOLO TAP"}, "CH SOLO"},
                                          {{"BUSSOLO", "BUS SOLO TAP"}, "BUS SOLO"},
                                          {{"MAINSOLO", "MAIN SOLO TAP"}, "MAIN SOLO"},
                                          {{"MTXSOLO", "MTX SOLO TAP"}, "MTX SOLO"},
                                          {{"CHMTR", "CH METER TAP"}, "CH MTR"},
                                          {{"BUSMTR", "BUS METER TAP"}, "BUS MTR"},
                                          {{"MAINMTR", "MAIN METER TAP"}, "MAIN MTR"},
                                          {{"MTXMTR", "MTX METER TAP"}, "MTX MTR"},
                                          {{"DCAMTR", "DCA METER TAP"}, "DCA MTR"},
                                          {{"CCBANK", "CC BANK"}, "CC BK"}};

// makeButtonOtherNames and getButtonOtherText use buttonOtherCount as their limit, so a table
// shorter than that would be read past its end.
static_assert(std::size(buttonOtherItems) == buttonOtherCount, "one item per button other entry");

// Does the work of splitItems for rows that nest the names one level deeper: short names at 0 to
// 27, long names at 28 to 55. "TBB", row 1, has "TALKBACK B" at index 29.
constexpr std::array<const char*, 2 * buttonOtherCount> makeButtonOtherNames()
{
    std::array<const char*, 2 * buttonOtherCount> names{};
    for (int i = 0; i < buttonOtherCount; ++i)
    {
        names[(std::size_t) i] = buttonOtherItems[i].item.shortName;
        names[(std::size_t)(buttonOtherCount + i)] = buttonOtherItems[i].item.longName;
    }
    return names;
}

// Three runs in one list: flags A to D as toggles at 0 to 3, the same flags as push at 4 to 7, and
// seven delays from 2 to 30 seconds at 8 to 14.
constexpr Item gpioItems[] = {{"A", "GPIO FLAG A TOGGLE"}, {"B", "GPIO FLAG B TOGGLE"}, {"C", "GPIO FLAG C TOGGLE"},
                              {"D", "GPIO FLAG D TOGGLE"}, {"A-P", "GPIO FLAG A PUSH"}, {"B-P", "GPIO FLAG B PUSH"},
                              {"C-P", "GPIO FLAG C PUSH"}, {"D-P", "GPIO FLAG D PUSH"}, {"2S", "DELAY 2 SEC"},
                              {"5S", "DELAY 5 SEC"},       {"10S", "DELAY 10 SEC"},     {"15S", "DELAY 15 SEC"},
                              {"20S", "DELAY 20 SEC"},     {"25S", "DELAY 25 SEC"},     {"30S", "DELAY 30 SEC"}};

constexpr Item showActionItems[] = {{"GO", "SCENE GO"},
                                    {"PREV", "PREV SCENE"},
                                    {"NEXT", "NEXT SCENE"},
                                    {"GOPREV", "GO PREV SCENE"},
                                    {"GONEXT", "GO NEXT SCENE"}};

// Items 0 to 6 concern the player and 7 to 10 the recorder; a leading P or R in the short names
// keeps stop and pause of the two apart.
constexpr Item usbTransportItems[] = {
    {"PSTOP", "STOP (PLAYER)"},    {"PLAY", "PLAY (PLAYER)"},      {"PPAUSE", "PAUSE (PLAYER)"},
    {"PPLST", "TOGGLE PLAY/STOP"}, {"PPLPS", "TOOGLE PLAY/PAUSE"}, {"PNEXT", "NEXT (PLAYER)"},
    {"PPREV", "PREV (PLAYER)"},    {"RSTOP", "REC STOP"},          {"RECORD", "RECORD"},
    {"RPAUSE", "REC PAUSE"},       {"RNEW", "REC NEW FILE"}};

// Shared by both recorders. Marker and session steps are in one list, so the session steps carry
// "_S" to keep their short names distinct from "PREV" and "NEXT" of the markers.
constexpr Item sdTransportItems[] = {
    {"STOP", "SD STOP"},           {"PLAY", "SD PLAY"},          {"REC", "SD RECORD"},
    {"PAUSE", "SD PAUSE"},         {"PLAYSTOP", "SD PLAY/STOP"}, {"PLAYPAUSE", "SD PLAY/PAUSE"},
    {"ADD", "ADD MARKER"},         {"PREV", "PREV MARKER"},      {"NEXT", "NEXT MARKER"},
    {"PLAYMARKER", "PLAY MARKER"}, {"GOMARKER", "GOTO MARKER"},  {"SELSESSION", "SELECT SESSION"},
    {"PREV_S", "PREV SESSION"},    {"NEXT_S", "NEXT SESSION"}};

// Session n is item n - 1, so "S1" is item 0 and "S20" item 19. The marker list below counts
// differently.
constexpr Item sdSessionItems[] = {
    {"S1", "SESSION 1"},   {"S2", "SESSION 2"},   {"S3", "SESSION 3"},   {"S4", "SESSION 4"},   {"S5", "SESSION 5"},
    {"S6", "SESSION 6"},   {"S7", "SESSION 7"},   {"S8", "SESSION 8"},   {"S9", "SESSION 9"},   {"S10", "SESSION 10"},
    {"S11", "SESSION 11"}, {"S12", "SESSION 12"}, {"S13", "SESSION 13"}, {"S14", "SESSION 14"}, {"S15", "SESSION 15"},
    {"S16", "SESSION 16"}, {"S17", "SESSION 17"}, {"S18", "SESSION 18"}, {"S19", "SESSION 19"}, {"S20", "SESSION 20"}};

// Item 0 is the return to zero, so marker n is item n and the list has 21 entries for 20 markers.
constexpr Item sdMarkerItems[] = {
    {"M0", "RETURN TO ZERO"}, {"M1", "MARKER 1"},   {"M2", "MARKER 2"},   {"M3", "MARKER 3"},   {"M4", "MARKER 4"},
    {"M5", "MARKER 5"},       {"M6", "MARKER 6"},   {"M7", "MARKER 7"},   {"M8", "MARKER 8"},   {"M9", "MARKER 9"},
    {"M10", "MARKER 10"},     {"M11", "MARKER 11"}, {"M12", "MARKER 12"}, {"M13", "MARKER 13"}, {"M14", "MARKER 14"},
    {"M15", "MARKER 15"},     {"M16", "MARKER 16"}, {"M17", "MARKER 17"}, {"M18", "MARKER 18"}, {"M19", "MARKER 19"},
    {"M20", "MARKER 20"}};

// Items 0 to 15 name a bank directly, and 16 and 17 are steps down and up. There are no long
// names, so std::size gives the item count.
constexpr const char* ccBankNames[] = {"1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",
                                       "10", "11", "12", "13", "14", "15", "16", "-1", "+1"};

// These arrays must exist before parDefs, whose rows hold pointers into them and take their item
// counts from them. They have static storage, so the pointers stay valid.
constexpr auto sendDestinationNames = splitItems(sendDestinationItems);
constexpr auto fxUnitNames = splitItems(fxUnitItems);
constexpr auto dawVpotNames = splitItems(dawVpotItems);
constexpr auto monitorNames = splitItems(monitorItems);
constexpr auto encoderOtherNames = splitItems(encoderOtherItems);
constexpr auto sdEncoderNames = splitItems(sdEncoderItems);
constexpr auto areaNames = splitItems(areaItems);
constexpr auto dawEncoderNames = splitItems(dawEncoderItems);
constexpr auto channelPageNames = splitItems(channelPageItems);
constexpr auto globalPageNames = splitItems(globalPageItems);
// Takes its own builder because splitItems accepts plain Item rows and these carry a label as
// well.
constexpr auto buttonOtherNames = makeButtonOtherNames();
constexpr auto gpioNames = splitItems(gpioItems);
constexpr auto showActionNames = splitItems(showActionItems);
constexpr auto usbTransportNames = splitItems(usbTransportItems);
constexpr auto sdTransportNames = splitItems(sdTransportItems);
constexpr auto sdSessionNames = splitItems(sdSessionItems);
constexpr auto sdMarkerNames = splitItems(sdMarkerItems);

// The split between the two kinds in liveGroupNames: entries 0 to 15 are DCA groups and 16 to 23
// are mute groups.
constexpr int dcaGroupCount = 16;
constexpr int muteGroupCount = 8;
/** The live names of DCA groups 1..16 and then mute groups 1..8; pointers to the groups' name texts. */
const char* liveGroupNames[dcaGroupCount + muteGroupCount] = {"", "", "", "", "", "", "", "", "", "", "", "",
                                                              "", "", "", "", "", "", "", "", "", "", "", ""};

// Half the array size, because short and long names fill it together: 56 names give 28 send
// destinations. Lists of single names, such as spillTargetNames, are plain arrays that this
// template does not accept, and they use std::size instead.
template <std::size_t N> constexpr int countOf(const std::array<const char*, N>&)
{
    return (int) N / 2;
}

using P = AssignmentPar;

// The rows must follow the order of AssignmentPar, since getAssignmentParDef uses the id as an
// index and does not compare it with the id in the row. With a name list the two numbers are 0 and
// the item count; without one they bound a number range, such as 0 and 127 for midiController. The
// flag is true where long names follow the short ones and false for single names. The DCA and mute
// group rows point into liveGroupNames, the latter 16 entries in, so new names appear without a
// change to this table.
constexpr AssignmentParDef parDefs[] = {
    {P::notUsed, "n/a", nullptr, 0, 0, nullptr, false, 0},
    {P::strip, "ch", "CHANNEL", 1, 76, nullptr, false, 0x2},
    {P::sendSource, "ch", "CHANNEL", 1, 68, nullptr, false, 0x2},
    {P::sendDestination, "send", "SEND TO ", 0, countOf(sendDestinationNames), sendDestinationNames.data(), true, 0x4},
    {P::dca, "dca", "DCA", 0, dcaGroupCount, liveGroupNames, false, 0x2},
    {P::muteGroup, "mgrp", "MUTE GROUP", 0, muteGroupCount, liveGroupNames + dcaGroupCount, false, 0x2},
    {P::fxUnit, "fx", "EFFECT PROCESSOR", 0, countOf(fxUnitNames), fxUnitNames.data(), true, 0x2},
    {P::fxParameter, "par", "PARAMETER", 1, 41, nullptr, false, 0x4},
    {P::dawVpot, "mcuenc", "DAW V-POT", 0, countOf(dawVpotNames), dawVpotNames.data(), true, 0x2},
    {P::monitor, "mon", "MONITORS", 0, countOf(monitorNames), monitorNames.data(), true, 0x2},
    {P::encoderOther, "other", "OTHER", 0, countOf(encoderOtherNames), encoderOtherNames.data(), true, 0x2},
    {P::midiChannel, "ch", "MIDI CH", 1, 16, nullptr, false, 0x2},
    {P::midiController, "cc", "MIDI CC", 0, 127, nullptr, false, 0x4},
    {P::midiNote, "note", "MIDI NOTE", 0, 127, nullptr, false, 0x4},
    {P::midiValue, "val", "MIDI CC VALUE", 0, 127, nullptr, false, 0x8},
    {P::midiProgram, "pgm", "MIDI PROGRAM", 1, 128, nullptr, false, 0x4},
    {P::sdEncoderA, "sdarec", "SD-1 RECORDER", 0, countOf(sdEncoderNames), sdEncoderNames.data(), true, 0x2},
    {P::sdEncoderB, "sdbrec", "SD-2 RECORDER", 0, countOf(sdEncoderNames), sdEncoderNames.data(), true, 0x2},
    {P::area, "area", "AREA", 0, countOf(areaNames), areaNames.data(), true, 0x2},
    {P::spillTarget, "tgt", "TARGET", 0, (int) std::size(spillTargetNames), spillTargetNames, false, 0x4},
    {P::dawButton, "btn", "DAW BUTTON", 0, dawFunctionCount, dawFunctionNames.data(), true, 0x2},
    {P::dawEncoder, "enc", "DAW V-POT", 0, countOf(dawEncoderNames), dawEncoderNames.data(), true, 0x2},
    {P::channelPage, "pg", "PAGE", 0, countOf(channelPageNames), channelPageNames.data(), true, 0x4},
    {P::globalPage, "pg", "PAGE", 0, countOf(globalPageNames), globalPageNames.data(), true, 0x2},
    {P::bank, "bank", "BANK", 1, 21, nullptr, false, 0x4},
    {P::buttonOther, "other", "OTHER", 0, buttonOtherCount, buttonOtherNames.data(), true, 0x2},
    {P::gpio, "gpio", "GPIO FLAG", 0, countOf(gpioNames), gpioNames.data(), true, 0x2},
    {P::showAction, "action", "ACTION", 0, countOf(showActionNames), showActionNames.data(), true, 0x2},
    {P::sceneTag, "tag", "SCENE TAG", 1, 128, nullptr, false, 0x2},
    {P::usbTransport, "usbpr", "USB PLAY/REC", 0, countOf(usbTransportNames), usbTransportNames.data(), true, 0x2},
    {P::sdTransportA, "sdrec", "SD-1 RECORDER", 0, countOf(sdTransportNames), sdTransportNames.data(), true, 0x2},
    {P::sdTransportB, "sdrec", "SD-2 RECORDER", 0, countOf(sdTransportNames), sdTransportNames.data(), true, 0x2},
    {P::sdSessionA, "session", "SD-1 SESSION", 0, countOf(sdSessionNames), sdSessionNames.data(), true, 0x2},
    {P::sdSessionB, "session", "SD-2 SESSION", 0, countOf(sdSessionNames), sdSessionNames.data(), true, 0x2},
    {P::sdMarkerA, "marker", "SD-1 MARKER", 0, countOf(sdMarkerNames), sdMarkerNames.data(), true, 0x2},
    {P::sdMarkerB, "marker", "SD-2 MARKER", 0, countOf(sdMarkerNames), sdMarkerNames.data(), true, 0x2},
    {P::sendViewStrip, "send", "SEND", 1, 28, nullptr, false, 0x4},
    {P::ccBank, "CCBK", "CC BANK", 0, (int) std::size(ccBankNames), ccBankNames, false, 0x4},
};

// Proves the number of rows but not their order; a row in the wrong place would give two meanings
// each other's names and range.
static_assert(std::size(parDefs) == (std::size_t) AssignmentPar::count, "one definition per meaning");

/** The three parameters of a type. */
struct TypePars
{
    // The parameter for n = 0 in getAssignmentPar. Where a later parameter depends on a choice, it
    // is the value of this one.
    P p1;
    // The parameter for n = 1. For the button types "PAGE" and "OTHER" the table entry is not
    // consulted, because the answer hangs on the first value.
    P p2;
    // The parameter for n = 2, in use for the MIDI controller and note types, where it is the
    // value to send with them.
    P p3;
};

// Indexed by encoder type, with the names at the row ends as a guide to encoderTypeItems. "SSND"
// and "FSND" share the destination parameter: the former has it first, the latter second, behind
// the source channel.
constexpr TypePars encoderTypePars[] = {{P::notUsed, P::notUsed, P::notUsed},              // OFF
                                        {P::strip, P::notUsed, P::notUsed},                // FDR
                                        {P::strip, P::notUsed, P::notUsed},                // PAN
                                        {P::dca, P::notUsed, P::notUsed},                  // DCA
                                        {P::sendDestination, P::notUsed, P::notUsed},      // SSND
                                        {P::sendSource, P::sendDestination, P::notUsed},   // FSND
                                        {P::fxUnit, P::fxParameter, P::notUsed},           // FX
                                        {P::dawVpot, P::notUsed, P::notUsed},              // DAWMCU
                                        {P::monitor, P::notUsed, P::notUsed},              // MON
                                        {P::encoderOther, P::notUsed, P::notUsed},         // OTHER
                                        {P::midiChannel, P::midiController, P::midiValue}, // MIDICC
                                        {P::sdEncoderA, P::notUsed, P::notUsed},           // SD A
                                        {P::sdEncoderB, P::notUsed, P::notUsed}};          // SD B

// The second parameter of "PAGE" and "OTHER" is given by the first (getAssignmentPar).
constexpr TypePars buttonTypePars[] = {{P::notUsed, P::notUsed, P::notUsed},              // OFF
                                       {P::strip, P::notUsed, P::notUsed},                // MUTE
                                       {P::strip, P::notUsed, P::notUsed},                // SOLO
                                       {P::strip, P::notUsed, P::notUsed},                // INS1
                                       {P::strip, P::notUsed, P::notUsed},                // INS2
                                       {P::muteGroup, P::notUsed, P::notUsed},            // MGRP
                                       {P::dca, P::notUsed, P::notUsed},                  // DCAMUTE
                                       {P::strip, P::notUsed, P::notUsed},                // SOF
                                       {P::area, P::spillTarget, P::notUsed},             // SPILL
                                       {P::fxUnit, P::fxParameter, P::notUsed},           // FXPAR
                                       {P::dawButton, P::notUsed, P::notUsed},            // DAWBTN
                                       {P::dawEncoder, P::notUsed, P::notUsed},           // DAWENC
                                       {P::strip, P::channelPage, P::notUsed},            // CHPAGE
                                       {P::globalPage, P::notUsed, P::notUsed},           // PAGE
                                       {P::area, P::bank, P::notUsed},                    // FDRPAGE
                                       {P::area, P::bank, P::notUsed},                    // VIEWPAGE
                                       {P::buttonOther, P::notUsed, P::notUsed},          // OTHER
                                       {P::gpio, P::notUsed, P::notUsed},                 // GPIO
                                       {P::strip, P::notUsed, P::notUsed},                // FSTART
                                       {P::showAction, P::notUsed, P::notUsed},           // SHOWCTL
                                       {P::sceneTag, P::notUsed, P::notUsed},             // SCENES
                                       {P::midiChannel, P::midiController, P::midiValue}, // MIDICCT
                                       {P::midiChannel, P::midiController, P::midiValue}, // MIDICCP
                                       {P::midiChannel, P::midiNote, P::midiValue},       // MIDINT
                                       {P::midiChannel, P::midiNote, P::midiValue},       // MIDINP
                                       {P::midiChannel, P::midiProgram, P::notUsed},      // MIDIPGM
                                       {P::usbTransport, P::notUsed, P::notUsed},         // USBPR
                                       {P::sdTransportA, P::notUsed, P::notUsed},         // SDRECA
                                       {P::sdSessionA, P::notUsed, P::notUsed},           // SESSIONA
                                       {P::sdMarkerA, P::notUsed, P::notUsed},            // MARKERA
                                       {P::sdTransportB, P::notUsed, P::notUsed},         // SDRECB
                                       {P::sdSessionB, P::notUsed, P::notUsed},           // SESSIONB
                                       {P::sdMarkerB, P::notUsed, P::notUsed}};           // MARKERB

// A type without a row would make getAssignmentPar read past the table, as its range test goes by
// the type count.
static_assert(std::size(encoderTypePars) == encoderTypeCount, "parameters of every encoder type");
static_assert(std::size(buttonTypePars) == buttonTypeCount, "parameters of every button type");
} // namespace

// Gives a valid reference for whatever id comes in. The table is constant, so the reference may be
// kept, although the group names behind it can change with refreshGroupNameItems.
const AssignmentParDef& getAssignmentParDef(AssignmentPar id)
{
    // The unsigned cast turns a negative id into a very large one, so the single upper test below
    // covers both ends and falls back to row 0, notUsed.
    const auto i = (std::size_t) id;
    return parDefs[i < std::size(parDefs) ? i : 0];
}

int getAssignmentTypeCount(bool encoder)
{
    // The casts give both branches the type int, as the two counts need not share a type.
    return encoder ? (int) encoderTypeCount : (int) buttonTypeCount;
}

// The array holds twice getAssignmentTypeCount names, short ones first. For encoders, index 1 is
// "FDR" and index 13 + 1 = 14 is "FADER".
const char* const* getAssignmentTypeNames(bool encoder)
{
    return encoder ? encoderTypeNames.data() : buttonTypeNames.data();
}

// Tells what parameter n (0 to 2) of a type means; the result leads to its name and range through
// getAssignmentParDef. Encoder type 5, "FSND", gives sendSource for n = 0, sendDestination for n =
// 1 and notUsed for n = 2. The value first matters for the second parameter of two button types
// and is ignored otherwise.
AssignmentPar getAssignmentPar(bool encoder, int type, int n, int first)
{
    // Type and n are tested before the tables are indexed, so a number out of range reads as a
    // parameter that is not used.
    if (type < 0 || type >= getAssignmentTypeCount(encoder) || n < 0 || n > 2)
        return P::notUsed;
    // Limited to buttons because encoder and button type numbers overlap: the same number means
    // another type on the encoder side, whose table answers directly.
    if (!encoder && n == 1)
    {
        // The sends view needs a strip number, while the other pages need nothing more. When the
        // first parameter changes, the meaning of the second must therefore be asked for again.
        if (type == buttonGlobalPage)
            return first == globalPageSendsView ? P::sendViewStrip : P::notUsed;
        // Here the bank entry is the one that takes a second parameter, a fixed bank or a step.
        if (type == buttonOther)
            return first == buttonOtherCcBank ? P::ccBank : P::notUsed;
    }
    const auto& pars = encoder ? encoderTypePars[type] : buttonTypePars[type];
    // n is 0 to 2 after the test at the top, so the last branch stands for 2.
    return n == 0 ? pars.p1 : (n == 1 ? pars.p2 : pars.p3);
}

// The label of an entry of the button "OTHER" list: item 1 gives "TALK B". An item outside the
// list gives a null pointer, which the caller has to expect.
const char* getButtonOtherText(int item)
{
    return item >= 0 && item < buttonOtherCount ? buttonOtherItems[item].display : nullptr;
}

// Points the DCA and mute group lists at the current name texts. It has to run after groups are
// rebuilt, since until then liveGroupNames still holds the former pointers. parDefs needs no
// update, because it refers to the array and not to the names in it.
void refreshGroupNameItems()
{
    // g runs through both kinds in the order getGroupName is asked for them: DCA groups 0 to 15,
    // then mute groups 16 to 23, which the mute group parameter sees as its items 0 to 7.
    for (int g = 0; g < dcaGroupCount + muteGroupCount; ++g)
    {
        const auto* targets = userControlTargetSeam.get();
        // While no targets are installed the entry becomes an empty text and not a null pointer,
        // so the lists can still be read.
        const char* name = targets != nullptr ? targets->getGroupName(g) : "";
        // Group names move only when groups are rebuilt; storing the same pointer again is left out.
        if (liveGroupNames[g] != name)
            liveGroupNames[g] = name;
    }
}
} // namespace ce
