// What the SD recorder window, its card fields and its sessions panel decide without a display: reading a session
// entry, the rows' numbers and colours, the lists' scrolling and clicks, the window's messages, what a missing card
// dims and moves, and whether the players may be linked or unlinked.
#pragma once

#include "shell/SdRecorderRules.h"

#include <string>

namespace sdrec
{
// ---- session entries ------------------------------------------------------------------------------------------------

/** The link mark of an entry: "+", "-", or anything else (also a missing mark). */
enum LinkMark : int
{
    linkPlus = 0,
    linkMinus = -1,
    linkNone = -2
};

/** A rate or tracks mark that is missing or comes from an unreadable entry. */
constexpr int markUnreadable = -1;

/** What a row shows of one "sessionlist" entry. */
struct SessionEntry
{
    /** False for an entry of 11 characters or fewer: date and time then read "???". */
    bool readable = false;
    std::string date;
    std::string time;
    int link = linkNone;
    /** 0 = 44.1 kHz, 1 = 48 kHz. */
    int rate = markUnreadable;
    /** 0 = 32, 1 = 16, 2 = 8 tracks. */
    int tracks = markUnreadable;
};

/**
    Reads an entry by position: the date at 0..9, the time at 11..18, the marks at 20, 21 and 22. A readable entry
    too short for a mark reads that mark as missing, and its time takes only the characters present; nothing is read
    past the entry's end. A null entry is unreadable.
*/
SessionEntry parseSessionEntry(const char* entry);

/** The number a row shows for list index: the newest session (the last entry) carries the highest number. */
int sessionNumber(int sessionCount, int listIndex);

/** "32-CH", "16-CH" or "8-CH" for a readable tracks mark, null otherwise. */
const char* trackText(int tracksMark);

/** A marker row's time: the entry when longer than 10 characters, else "???". */
const char* markerTimeText(const char* entry);

/** The name the player field shows: the session's name, else the first 20 characters of its entry. */
std::string playerSessionName(const char* name, const char* entry);

// ---- sample rates ---------------------------------------------------------------------------------------------------

/** 46000 Hz and above counts as 48 kHz. */
bool consoleAt48k(float clockRate);
/** A session's rate index (0 = 44.1, 1 = 48) that is not the console's; an unreadable mark (-1) never matches. */
bool rateMismatch(int rateIndex, float clockRate);
/** The player field's rate text for a rate index. */
const char* rateText(int rateIndex);

// ---- lists ----------------------------------------------------------------------------------------------------------

/** Rows are 72 pixels apart from y 8. */
constexpr int rowPitch = 72;
constexpr int firstRowY = 8;
/** The scroll parameter's last value is this minus the rows. */
constexpr int listScrollSpan = 100;

/** The scroll value never stands past the last full page of entries, nor below 0. */
int clampedScroll(int scroll, int count, int rows);
/**
    The scroll value after the list or the selected position changed: clamped to the entries, and, for a new
    position only, moved so that the selected entry (1-based) shows. The result is the value to write (the same
    value when nothing moves).
*/
int sessionScroll(int scroll, int count, int rows, int selected, bool positionChanged);
/** The entry under a press at y, or -1 when the press lies below the last entry. */
int entryAt(int scroll, int y, int count);
/** A list index at or beyond the count reads as an empty text. */
bool entryExists(int index, int count);

/** A session click opens only while the card is stopped or paused. */
bool sessionClickAllowed(int state);
/** A marker click acts unless the card records. */
bool markerClickAllowed(int state);

// ---- the window -----------------------------------------------------------------------------------------------------

/** Message codes of "recorderStatus" written here and by the sessions panel. */
enum WindowStatus : int
{
    statusCannotLink = 6,
    statusCannotUnlink = 7,
    statusDeleting = 9,
    statusCardError = 10,
    statusLast = 11
};

/** How the window answers a "recorderStatus" value. */
enum class MessageKind
{
    /** Hide the information box and the alert. */
    hide,
    /** Leave whatever shows. */
    keep,
    /** The information box with line 1. */
    info,
    /** The alert with both lines. */
    alert,
    /** The alert with the failing card's title and message (see cardErrorSlot). */
    cardError
};

struct StatusMessage
{
    MessageKind kind = MessageKind::keep;
    const char* line1 = nullptr;
    const char* line2 = nullptr;
};

StatusMessage statusMessage(int status);

/** The slot whose error shows: slot 1 (0) wins when both report one. */
int cardErrorSlot(int errorCode1);
/** "SD-CARD 1 ERROR!" or "SD-CARD 2 ERROR!". */
const char* cardErrorTitle(int slot);
/** The status the error codes raise: 10 when either is non-zero, else 0. */
int statusForErrors(int errorCode1, int errorCode2);

/** Step indices of "sdstate" the window looks at (sdReady is in SdRecorderRules). */
constexpr int sdNone = 0;
constexpr int sdProtect = 2;

/** What the two slots' "sdstate" make of the window of width W. */
struct CardPresence
{
    bool dimLeft = true;
    bool dimRight = true;
    /** The link button shows only with both cards present; otherwise "sdlink" is forced to "IND". */
    bool linkButton = false;
    int settingsX = 0;
    int settingsY = 52;
};

CardPresence cardPresence(int sdstate1, int sdstate2, int windowWidth);

/** The player field, time bar and marker bar show for a card "READY" or "PROTECT". */
bool cardPartsShown(int sdstate);
/** ... and the marker bar hides while the card records. */
bool markerBarShown(int sdstate, int state);

/** Step indices of "sdlink" and "$actlink". */
constexpr int linkIndependent = 0;
constexpr int linkParallel = 1;

/** What a press on the link button does. */
enum class LinkAction
{
    none,
    /** "sdlink" := "PAR". */
    link,
    /** "sdlink" := "IND". */
    unlink,
    /** recorderStatus 6. */
    refuseLink,
    /** recorderStatus 7. */
    refuseUnlink
};

/**
    Unlinking is refused while slot 1 runs (plays or records) unless the console already reports the slots apart;
    linking is refused while either slot runs, and does nothing when the console already reports them linked.
*/
LinkAction linkButtonAction(int sdlink, int actlink, int state1, int state2);

// ---- re-requesting the lists ----------------------------------------------------------------------------------------

/** Ticks between two re-requests of a list on screen (the 100 ms tick: once a second). */
constexpr int reRequestTicks = 10;

/** Takes a tick off the countdown; true (and the countdown restarts) when the lists are due again. */
bool reRequestDue(int& countdown);
} // namespace sdrec
