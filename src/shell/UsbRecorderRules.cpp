// The USB player and recorder window's rules: keys by state, icons, file name and folder, time bar and playlist rows.
#include "shell/UsbRecorderRules.h"

#include "ae/SdRecorder.h"

#include <algorithm>
#include <cmath>

namespace usbrec
{
namespace
{
constexpr uint32_t amber = 0xfffac536;
constexpr uint32_t red = 0xfff25056;
// The player's running icons are a shade apart from the palette green.
constexpr uint32_t playGreen = 0xff1ee760;

constexpr const char* stopIcon = "stopX24Y24_png3";
constexpr const char* pauseIcon = "pauseX24Y24_png3";
constexpr const char* errorIcon = "errorX24Y24_png2";

// Rows are read by state number, so their order must stay that of PlayerState; the columns are
// pause, then stop.
constexpr PlayerKeys playerKeyTable[] = {
    {false, false}, // STOP
    {true, true},   // PLAY
    {false, true},  // PAUSE
    {false, false}, // ERROR
};

constexpr RecorderKeys recorderKeyTable[] = {
    // rec, pause, stop, new file
    {true, false, false, false}, // STOP
    {false, true, true, true},   // REC
    {true, false, true, true},   // PAUSE
    {true, false, true, false},  // ERROR
};

constexpr StatusIcon playerIcons[] = {
    {stopIcon, amber}, {"playX24Y24_png3", playGreen}, {pauseIcon, playGreen}, {errorIcon, red}};
constexpr StatusIcon recorderIcons[] = {
    {stopIcon, amber}, {"recordX24Y24_png3", red}, {pauseIcon, red}, {errorIcon, red}};

// One bound serves both key tables and both icon tables, so each needs a row for every state below
// it.
constexpr int stateCount = 4;

bool knownState(int state)
{
    return state >= 0 && state < stateCount;
}

constexpr const char* internalDrivePrefix = "INT: ";
/** A folder needs the last '/' at or after this position. */
constexpr int minimumSlash = 3;
} // namespace

std::optional<PlayerKeys> playerKeys(int state)
{
    if (!knownState(state))
        return std::nullopt;
    return playerKeyTable[state];
}

std::optional<RecorderKeys> recorderKeys(int state)
{
    if (!knownState(state))
        return std::nullopt;
    return recorderKeyTable[state];
}

bool recordAllowed(int recorderState)
{
    // A state outside the table counts as not recording here, so it is allowed although
    // recorderKeys gives none for it.
    return recorderState != recorderRec;
}

bool newFileAllowed(int recorderState)
{
    return recorderState == recorderRec || recorderState == recorderPause;
}

bool stepKeysEnabled(int songCount)
{
    return songCount >= 2;
}

StatusIcon playerStatusIcon(int state)
{
    return knownState(state) ? playerIcons[state] : StatusIcon{};
}

StatusIcon recorderStatusIcon(int state)
{
    return knownState(state) ? recorderIcons[state] : StatusIcon{};
}

bool playerReelsTurn(int playerState)
{
    return playerState == playerPlay;
}

bool recorderReelsTurn(int recorderState)
{
    return recorderState == recorderRec;
}

// Traced with "I:/MUSIC/Song~1.wav": the last slash is at 8 and the '~' at 13, so the name takes
// 13 - 8 - 1 = 4 characters, "Song". The drive part skips 3, which leaves 5 characters from
// position 3, and the folder reads "INT: MUSIC".
FileDisplay fileDisplay(const std::string& path, int songCount)
{
    FileDisplay shown;
    if (path.empty())
    {
        if (songCount <= 0)
            shown.folder = noPlaylistHint;
        return shown;
    }

    const auto last = [&](char c)
    {
        const auto at = path.rfind(c);
        return at == std::string::npos ? -1 : (int) at;
    };
    const auto first = [&](char c)
    {
        const auto at = path.find(c);
        return at == std::string::npos ? -1 : (int) at;
    };
    int slash = last('/');
    // A missing '~' counts as -1 and one in a folder name lies before the last slash; both make n
    // negative, and the last '.' decides instead.
    int n = first('~') - slash - 1;
    if (n < 0)
        n = last('.') - slash - 1;
    shown.name = path.substr((size_t) (slash + 1), (size_t) std::max(n, 0));

    // From here on path[0] to path[2] exist, and taking off up to 3 for the drive cannot make the
    // folder's length negative.
    if (slash < minimumSlash)
        return shown;
    size_t start = 0;
    if (path[1] == ':')
    {
        if (path[0] == 'I')
            shown.folder = internalDrivePrefix;
        const int skip = path[2] == '/' ? 3 : 2;
        start = (size_t) skip;
        // The slash position turns into the folder's length, counted from start.
        slash -= skip;
    }
    shown.folder += path.substr(start, (size_t) slash);
    if ((int) shown.folder.size() > maxFolderLength)
        shown.folder.resize((size_t) maxFolderLength);
    return shown;
}

TimeBarTexts timeBarTexts(float position, float total)
{
    char clock[9];
    TimeBarTexts texts;
    // Clamped before the cast, because converting a negative float to unsigned is undefined.
    ae::formatClockTime((unsigned) std::max(0.0f, position), clock);
    texts.elapsed = clock;
    const bool left = total > position;
    ae::formatClockTime(left ? (unsigned) (total - position) : 0u, clock);
    texts.remaining = std::string(1, left ? '-' : ' ') + clock;
    return texts;
}

std::optional<int> playHeadX(float position, float total, bool hasFile, int innerWidth)
{
    // Written as a negated comparison so that a total that is not a number also gives no play
    // head.
    if (!(total > 1.0f) || !hasFile)
        return std::nullopt;
    // The position is held within 0 and total, so x stays within 0 and innerWidth: 30 s of 120 s
    // across 200 pixels gives 50.
    return (int) ((float) innerWidth * std::min(total, std::max(position, 0.0f)) / total);
}

bool scrubAllowed(int playerState)
{
    return playerState == playerStop || playerState == playerPause;
}

float scrubNudge(int deltaPixels, float position, float total, int steps, int innerWidth)
{
    const float wholeTotal = std::trunc(total);
    if (deltaPixels == 0 || wholeTotal < position || steps <= 0 || innerWidth <= 0)
        return 0.0f;
    // Dragging 10 pixels over 600 with a total of 300.7 s moves 10 * 300 / 600 = 5 positions; with
    // 301 steps the nudge is 5 / 301, about 0.017.
    return (float) deltaPixels * wholeTotal / (float) innerWidth / (float) steps;
}

int playListRows(int height)
{
    constexpr int tallList = 813;
    constexpr int mostRows = 16;
    constexpr int rowPitch = 48;
    // The 2 extra pixels let a height of 46 hold one row and 94 two. Heights from 766 to 813 reach
    // 16 by the division already, so the tall case only caps the count.
    return height > tallList ? mostRows : std::max(0, (height + 2) / rowPitch);
}

int cursorForActive(int activeNumber)
{
    return std::max(activeNumber - 1, 0);
}

int scrollToShowCursor(int cursor, int scroll, int rows)
{
    if (cursor < scroll)
        return cursor;
    // The cursor becomes the last visible row: cursor 12 with scroll 3 and 8 rows gives 5, showing
    // songs 5 to 12.
    if (cursor >= scroll + rows)
        return cursor - rows + 1;
    return scroll;
}

int scrollAfterNewList(int songCount, int scroll)
{
    return songCount < scroll ? 0 : scroll;
}

bool isActiveSong(int index, int activeNumber)
{
    // Without the first test, activeNumber 0 would match an index of -1.
    return activeNumber > 0 && index == activeNumber - 1;
}
} // namespace usbrec
