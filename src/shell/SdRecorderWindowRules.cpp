// The SD recorder window's rules: session entries, rates, list scrolling, messages, card presence and linking.
#include "shell/SdRecorderWindowRules.h"

#include <algorithm>
#include <cstring>

namespace sdrec
{
namespace
{
// The date fills characters 0 to 9 and the time starts at 11, so 12 characters guarantee at least
// one of the time. The single-character marks follow at 20, 21 and 22.
constexpr size_t shortestReadable = 12;
constexpr size_t dateLength = 10;
constexpr size_t timeAt = 11;
constexpr size_t timeLength = 8;
constexpr size_t linkAt = 20;
constexpr size_t rateAt = 21;
constexpr size_t tracksAt = 22;
constexpr size_t shownEntryName = 20;
constexpr size_t shortestMarkerTime = 11;

constexpr const char* unreadable = "???";
} // namespace

SessionEntry parseSessionEntry(const char* entry)
{
    SessionEntry parsed;
    const size_t length = entry != nullptr ? std::strlen(entry) : 0;
    if (length < shortestReadable)
    {
        parsed.date = parsed.time = unreadable;
        return parsed;
    }
    parsed.readable = true;
    parsed.date.assign(entry, dateLength);
    // The length check above keeps length - timeAt from wrapping below zero; a 12-character entry
    // yields one character of time.
    parsed.time.assign(entry + timeAt, std::min(timeLength, length - timeAt));
    // Each mark is read when the entry reaches that far. Shorter entries keep the defaults of
    // SessionEntry.
    if (length > linkAt)
        parsed.link = entry[linkAt] == '+' ? linkPlus : entry[linkAt] == '-' ? linkMinus : linkNone;
    if (length > rateAt)
        parsed.rate = entry[rateAt] == '0' ? 0 : rate48k;
    // The result indexes the texts in trackText: '0' is 32-CH, '1' is 16-CH, and other characters
    // count as 8-CH.
    if (length > tracksAt)
        parsed.tracks = entry[tracksAt] == '0' ? 0 : entry[tracksAt] == '1' ? 1 : 2;
    return parsed;
}

int sessionNumber(int sessionCount, int listIndex)
{
    // Numbers run against the list: of 5 sessions, index 0 is number 5 and index 4 is number 1.
    return sessionCount - listIndex;
}

const char* trackText(int tracksMark)
{
    static constexpr const char* texts[] = {"32-CH", "16-CH", "8-CH"};
    return tracksMark >= 0 && tracksMark < 3 ? texts[tracksMark] : nullptr;
}

const char* markerTimeText(const char* entry)
{
    // Returns the entry pointer itself, so the text lives no longer than the caller's string.
    return entry != nullptr && std::strlen(entry) >= shortestMarkerTime ? entry : unreadable;
}

std::string playerSessionName(const char* name, const char* entry)
{
    if (name != nullptr && name[0] != 0)
        return name;
    if (entry == nullptr)
        return {};
    // Twenty characters cover date and time and stop just before the link mark.
    return std::string(entry, std::min(shownEntryName, std::strlen(entry)));
}

bool consoleAt48k(float clockRate)
{
    return clockRate >= clock48kFrom;
}

bool rateMismatch(int rateIndex, float clockRate)
{
    return rateIndex != (consoleAt48k(clockRate) ? rate48k : 0);
}

const char* rateText(int rateIndex)
{
    return rateIndex == 0 ? "44.1 kHz" : "48 kHz";
}

int clampedScroll(int scroll, int count, int rows)
{
    // A list shorter than its rows makes count - rows negative, and the lower bound turns that
    // into 0. The inner max keeps the upper bound from falling below the lower one, which
    // std::clamp requires.
    return std::clamp(std::min(scroll, count - rows), 0, std::max(0, listScrollSpan - rows));
}

int sessionScroll(int scroll, int count, int rows, int selected, bool positionChanged)
{
    // Comes first, so a list that has shrunk is pulled back even when the position did not change.
    if (scroll > count - rows)
        return clampedScroll(scroll, count, rows);
    if (positionChanged)
    {
        // selected counts from 1 while scroll counts from 0. With scroll 10, selecting 5 scrolls
        // to 4, its row at the top; with scroll 0 and 8 rows, selecting 12 scrolls to 4, its row
        // at the bottom.
        if (scroll >= selected)
            return clampedScroll(selected - 1, count, rows);
        if (scroll + rows < selected)
            return clampedScroll(selected - rows, count, rows);
    }
    return scroll;
}

int entryAt(int scroll, int y, int count)
{
    const int entry = scroll + (y - firstRowY) / rowPitch;
    // Blank rows below the last entry give -1.
    return entry >= 0 && entry < count ? entry : -1;
}

bool entryExists(int index, int count)
{
    return index >= 0 && index < count;
}

bool sessionClickAllowed(int state)
{
    return state == stateStop || state == statePause;
}

bool markerClickAllowed(int state)
{
    // Unlike a session, a marker may also be picked during playback.
    return state != stateRec;
}

StatusMessage statusMessage(int status)
{
    using K = MessageKind;
    switch (status)
    {
        case statusNone:
            return {K::hide};
        case statusStarting:
            return {K::info, "STARTING SESSION"};
        case statusFinalizing:
            return {K::info, "FINALIZING SESSION"};
        case statusRateMismatch:
            return {K::alert, "SAMPLE RATE MISMATCH", "CANNOT OPEN SESSION"};
        case statusCannotLink:
            return {K::alert, "CANNOT LINK PLAYERS", "STOP BOTH PLAYERS FIRST"};
        case statusCannotUnlink:
            return {K::alert, "CANNOT UNLINK PLAYERS", "STOP BOTH PLAYERS FIRST"};
        case statusErasing:
            return {K::info, "ERASING SD-CARD DATA"};
        case statusDeleting:
            return {K::info, "DELETING SESSION"};
        case statusCardError:
            return {K::cardError};
        default:
            // An unlisted code leaves the current message as it is; statusNone is what hides it.
            return {K::keep};
    }
}

int cardErrorSlot(int errorCode1)
{
    // Card 1 goes first when both report errors. Slot 1 is also the answer when neither does, so
    // ask after statusForErrors has returned statusCardError.
    return errorCode1 != 0 ? 0 : 1;
}

const char* cardErrorTitle(int slot)
{
    return slot == 0 ? "SD-CARD 1 ERROR!" : "SD-CARD 2 ERROR!";
}

int statusForErrors(int errorCode1, int errorCode2)
{
    return errorCode1 != 0 || errorCode2 != 0 ? (int) statusCardError : (int) statusNone;
}

CardPresence cardPresence(int sdstate1, int sdstate2, int windowWidth)
{
    CardPresence p;
    p.dimLeft = sdstate1 == sdNone;
    p.dimRight = sdstate2 == sdNone;
    p.linkButton = !p.dimLeft && !p.dimRight;
    // In a window 1000 wide this gives 272 with card 2 absent, moving the button to the left half,
    // and 628 otherwise.
    p.settingsX = p.dimRight ? windowWidth / 2 - 228 : windowWidth / 2 + 128;
    return p;
}

bool cardPartsShown(int sdstate)
{
    return sdstate == sdReady || sdstate == sdProtect;
}

bool markerBarShown(int sdstate, int state)
{
    return cardPartsShown(sdstate) && state != stateRec;
}

LinkAction linkButtonAction(int sdlink, int actlink, int state1, int state2)
{
    auto running = [](int state) { return state == statePlay || state == stateRec; };
    if (sdlink == linkParallel)
    {
        // Only slot 1 is tested here. Even while it runs, unlinking goes ahead if actlink already
        // says independent.
        if (!running(state1) || actlink == linkIndependent)
            return LinkAction::unlink;
        return LinkAction::refuseUnlink;
    }
    if (!running(state1) && !running(state2))
        return LinkAction::link;
    // A slot is running and actlink is already parallel although sdlink is not, so the press is
    // ignored without a message.
    if (actlink == linkParallel)
        return LinkAction::none;
    return LinkAction::refuseLink;
}

bool reRequestDue(int& countdown)
{
    // A countdown of 3 gives false, false, then true and starts over at reRequestTicks. Starting
    // at 0 or below makes the first call due at once.
    const int before = countdown--;
    if (before > 1)
        return false;
    countdown = reRequestTicks;
    return true;
}
} // namespace sdrec
