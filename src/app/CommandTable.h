// The editor's keyboard commands: identifiers, names, categories and default keys, in the order of registration.
#pragma once

namespace app
{
/** The command identifiers; ranges are given by their first member. */
enum CommandId : int
{
    showHomePage = 0x2000, // to 0x2009: HOME, MIXVIEW, EFFECTS, METERS, ROUTING, SETUP, MONITOR, LIBRARY, ASSIGN,
                           // CC EDIT
    toggleCustomControls1 = 0x2010, // to 0x2013
    toggleLeftSurface = 0x2014,     // to 0x2019: LEFT to EXTERN
    toggleVirtualSurface = 0x2020,
    toggleUsbRecorder = 0x2021,
    toggleSdRecorder = 0x2022,
    previousHomePage = 0x2023,
    nextHomePage = 0x2024,
    toggleMasterWidth = 0x2025,
    toggleMute = 0x2026,
    toggleSolo = 0x2027,
    editNameAndColour = 0x2028,
    toggleEq = 0x2029,
    toggleGate = 0x202A,
    toggleCompressor = 0x202B,
    toggleInsert1 = 0x202C,
    toggleInsert2 = 0x202D,
    openSaveDialog = 0x2030,
    openLoadDialog = 0x2031,
    moveFaderUp = 0x2032,
    moveFaderDown = 0x2033,
    sceneNext = 0x2035,
    scenePrevious = 0x2036,
    sceneGo = 0x2037,
    goSceneNext = 0x2038,
    goScenePrevious = 0x2039,
    increaseSize = 0x203A,
    decreaseSize = 0x203B,
    resetSize = 0x203C,
    usbStop = 0x2040,
    usbPlayPause = 0x2041,
    usbPrevious = 0x2042,
    usbNext = 0x2043,
    usbRecord = 0x2044,
    toggleTalkbackA = 0x2045,
    toggleTalkbackB = 0x2046,
    nextStrip = 0x2047,
    previousStrip = 0x2048,
    firstStrip = 0x2049,
    lastStrip = 0x204A,
    nextLayer = 0x204B,
    previousLayer = 0x204C,
    user1Layer = 0x204D,
    user2Layer = 0x204E,
    sd1PreviousSession = 0x2050, // the SD2 commands follow at sd2Offset
    sd1PlayPause = 0x2051,
    sd1NextSession = 0x2052,
    sd1Stop = 0x2053,
    sd1PreviousMarker = 0x2054,
    sd1NextMarker = 0x2055,
    toggleFx1 = 0x2060, // to 0x206F
    firstCommandId = 0x2000,
    lastCommandId = 0x206F
};

/** The SD2 command of an SD1 command is this far above it. */
constexpr int sd2Offset = 8;

/** One command: identifier, short name (trailing blanks are part of it), category and default keys. */
struct CommandDefinition
{
    int id;
    const char* name;
    const char* category;
    /** The framework's text description of the key press ("shift + F5"). */
    const char* key;
    /** A second default key, or null: the same character where a keyboard needs Shift to type it. */
    const char* shiftedKey = nullptr;
};

constexpr int commandCount = 89;

/** Command i (0..88) in the order of registration, which is also the order in which a key press finds a command. */
const CommandDefinition& commandAt(int i);

/** The command with this identifier, or null (0x201A to 0x201F, for one, lie in the range but are no commands). */
const CommandDefinition* findCommand(int id);
} // namespace app
