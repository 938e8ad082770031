// What the USB player and recorder window decides without a display: the active file's name and folder, which
// transport keys each state enables, the status icons, scrubbing, the time bar's texts and the playlist's rows.
#pragma once

#include "shell/ClipRules.h"

#include <cstdint>
#include <optional>
#include <string>

namespace usbrec
{
// ---- states ---------------------------------------------------------------------------------------------------------

/** Step indices of the player's "$actstate". */
enum PlayerState : int
{
    playerStop = 0,
    playerPlay = 1,
    playerPause = 2,
    playerError = 3
};

/** Step indices of the recorder's "$actstate". */
enum RecorderState : int
{
    recorderStop = 0,
    recorderRec = 1,
    recorderPause = 2,
    recorderError = 3
};

/** Step indices of the player's "$action". */
enum PlayerAction : int
{
    playerActionStop = 1,
    playerActionPlay = 2,
    playerActionPause = 3,
    playerActionNext = 4,
    playerActionPrev = 5
};

/** Step indices of the recorder's "$action". */
enum RecorderAction : int
{
    recorderActionStop = 1,
    recorderActionRec = 2,
    recorderActionPause = 3,
    recorderActionNewFile = 4
};

/** The player keys a state enables; PLAY is always enabled. */
struct PlayerKeys
{
    bool pause = false;
    bool stop = false;
    bool operator==(const PlayerKeys& o) const { return pause == o.pause && stop == o.stop; }
};

/** The recorder keys a state enables. */
struct RecorderKeys
{
    bool rec = false;
    bool pause = false;
    bool stop = false;
    bool newFile = false;
    bool operator==(const RecorderKeys& o) const
    {
        return rec == o.rec && pause == o.pause && stop == o.stop && newFile == o.newFile;
    }
};

/** None for a state outside 0 to 3: the keys then stay as they were. */
std::optional<PlayerKeys> playerKeys(int state);
std::optional<RecorderKeys> recorderKeys(int state);

/** REC writes only while the recorder is not recording already. */
bool recordAllowed(int recorderState);
/** NEW FILE writes only while recording or paused. */
bool newFileAllowed(int recorderState);
/** Previous and next need two songs at least. */
bool stepKeysEnabled(int songCount);

/** A status icon: a mask image drawn in a colour; no image for a state outside 0 to 3. */
struct StatusIcon
{
    const char* image = nullptr;
    uint32_t colour = 0;
};
StatusIcon playerStatusIcon(int state);
StatusIcon recorderStatusIcon(int state);

/** The reels turn on the meter tick only while the machine runs. */
bool playerReelsTurn(int playerState);
bool recorderReelsTurn(int recorderState);
/** How far the recorder's right reel runs ahead of its left one. */
inline constexpr int recorderReelLead = 7;

// ---- file name and folder ---------------------------------------------------------------------------------------

/** The hint shown in place of the folder while the console has no song in its active playlist. */
inline constexpr const char* noPlaylistHint = "*PLEASE CREATE AN ACTIVE PLAYLIST ON THE MIXER TO PLAY AUDIO FILES";
/** The most characters the folder text keeps, drive prefix included. */
inline constexpr int maxFolderLength = 100;

struct FileDisplay
{
    std::string name;
    std::string folder;
};

/**
    The name and folder shown for the active file's path: the name is the file name up to its first '~' (else up to
    its last '.'; empty without either); the folder is the path before the file name without its drive prefix, "INT: "
    first on the internal drive "I:", at most maxFolderLength characters; no folder below the third character. An
    empty path shows no name, and the hint as folder while songCount is 0 or less.
*/
FileDisplay fileDisplay(const std::string& path, int songCount);

// ---- time bar -------------------------------------------------------------------------------------------------------

/** The time bar's two labels: "01:02:03" and the remaining time behind its sign ('-' or a blank). */
struct TimeBarTexts
{
    std::string elapsed;
    std::string remaining;
};

/** A position past the total shows a blank sign and no time left, never a wrapped count. */
TimeBarTexts timeBarTexts(float position, float total);

/** The x of the play head inside innerWidth pixels; none while there is no file or the total is 1 s or less. */
std::optional<int> playHeadX(float position, float total, bool hasFile, int innerWidth);

/** Scrubbing moves the position only while the player is stopped or paused. */
bool scrubAllowed(int playerState);

/**
    The normalised nudge of "$pos" (steps positions) for a drag of deltaPixels across innerWidth pixels: about
    total / innerWidth seconds a pixel. 0 when the position lies beyond the whole-second total or nothing moved.
*/
float scrubNudge(int deltaPixels, float position, float total, int steps, int innerWidth);

// ---- playlist -------------------------------------------------------------------------------------------------------

/** Rows a list of this height holds: 16 above 813 pixels, else one per 48 pixels. */
int playListRows(int height);

/** The cursor song for the 1-based active song "$actidx"; none active puts the cursor on the first song. */
int cursorForActive(int activeNumber);

/** The first shown song that keeps the cursor song in view. */
int scrollToShowCursor(int cursor, int scroll, int rows);

/** The first shown song after a new list: back to the top when the list is shorter than the scroll position. */
int scrollAfterNewList(int songCount, int scroll);

/** Whether shown song index is the active song (1-based activeNumber, 0 none). */
bool isActiveSong(int index, int activeNumber);
} // namespace usbrec
