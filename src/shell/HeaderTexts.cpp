// What the top bar and its status header say: names and folders taken from storage paths, the library's information
// lines and the roles of the selected strip.
#include "shell/HeaderTexts.h"

#include "console/ConsoleLayout.h"

#include <algorithm>

namespace app
{
namespace
{
constexpr size_t folderLineCapacity = 100;
// The talkback numbers its destinations buses, matrices, mains: not in the order of the send destinations.
constexpr console::Range talkBuses{0, console::strips::buses.count};
// Each range starts where the one before it ends, so a changed strip count moves the later ranges
// along.
constexpr console::Range talkMatrices{talkBuses.end(), console::strips::matrices.count};
constexpr console::Range talkMains{talkMatrices.end(), console::strips::mains.count};
// The console's talkback and source-solo inputs: the last channel and aux, and the ones before them.
constexpr int talkbackChannel = console::strips::channels.last();
constexpr int talkbackAux = console::strips::aux.last();
constexpr int sourceSoloChannel = talkbackChannel - 1;
constexpr int sourceSoloAux = talkbackAux - 1;
/** "busmaster" past the destinations: no sends on fader. */
constexpr int noBusMaster = console::destinations::count;

constexpr uint32_t red = 0xfff25056;
constexpr uint32_t amber = 0xfffac536;
constexpr uint32_t yellow = 0xffe7e600;

int lastSlash(const std::string& text)
{
    // The -1 for a text without a slash lets callers use the result + 1 as the start of the name:
    // it is then 0, the whole text.
    const auto at = text.rfind('/');
    return at == std::string::npos ? -1 : (int) at;
}

// Only capital 'I' and 'U' are recognised. Any other drive letter gives an empty prefix, so
// folderLine() then shows the path without its drive.
const char* drivePrefix(char drive, FolderOwner owner)
{
    switch (owner)
    {
        case FolderOwner::localLibrary:
            return drive == 'I' ? "INT: " : drive == 'U' ? "USB: " : "";
        case FolderOwner::consoleLibrary:
            return drive == 'I' ? "MIXER INT: " : drive == 'U' ? "MIXER USB: " : "";
        case FolderOwner::showOrPlayer:
            return drive == 'I' ? "INT: " : "";
    }
    return "";
}

/** Page rule of the TALKBACK and SRCSOLO captions: the pages of a single strip. */
bool stripPageShown(int page)
{
    // Leaves out 16, 17, 18, 20, 24 to 27 and negative page numbers.
    return (page >= 0 && page <= 15) || page == 19 || page == 21 || page == 22 || page == 23 || page >= 28;
}
} // namespace

std::string pathName(const std::string& text)
{
    const int slash = lastSlash(text);
    const auto tilde = text.find('~');
    // A '~' inside a folder name lies before the slash and makes the length negative, which leads
    // to the search for a dot: "I:/a~1/b.snap" gives 4 - 6 - 1 = -3 and then "b". A '~' right
    // after the slash gives 0, which skips that search and returns an empty name.
    int length = tilde == std::string::npos ? -1 : (int) tilde - slash - 1;
    if (length < 0)
    {
        const auto dot = text.rfind('.');
        // A dot that belongs to a folder also gives a negative length, so "I:/v1.2/live" has an
        // empty name here and pathNameOrTail() falls back to "live".
        length = dot == std::string::npos ? -1 : (int) dot - slash - 1;
    }
    return length > 0 ? text.substr((size_t) (slash + 1), (size_t) length) : std::string();
}

std::string pathNameOrTail(const std::string& text)
{
    auto name = pathName(text);
    return name.empty() ? text.substr((size_t) (lastSlash(text) + 1)) : name;
}

std::string folderLine(const std::string& text, FolderOwner owner)
{
    const int slash = lastSlash(text);
    // A slash at index 2 is the drive's root. Shows and the player accept it and get the prefix
    // alone, while a library path such as "I:/live.snap" takes the other branch and gives "I:".
    // Either minimum also guarantees that text[0] to text[2] exist.
    const int minimumSlash = owner == FolderOwner::showOrPlayer ? 2 : 3;
    std::string line;
    if (slash >= minimumSlash && text[1] == ':')
    {
        // Skips the slash after the colon; the cap at slash keeps the length below from going
        // negative for a file in the root. "I:/shows/live.snap" has its last slash at 8 and start
        // 3, which gives "INT: shows".
        const int start = std::min(text[2] == '/' ? 3 : 2, slash);
        line = drivePrefix(text[0], owner) + text.substr((size_t) start, (size_t) (slash - start));
    }
    else if (slash > 0)
        line = text.substr(0, (size_t) slash);
    // The limit counts the drive prefix too, and the end of the path is what gets cut.
    if (line.size() > folderLineCapacity)
        line.resize(folderLineCapacity);
    return line;
}

InfoLines libraryInfoLines(const LibraryView& library, bool localLibrary, int libraryTab)
{
    InfoLines lines;
    lines.firstShown = true;
    if (library.activeShow.empty())
    {
        // The placeholder runs through the same two functions as a real path: having no slash, '~'
        // or dot, it comes back whole as the name and gives an empty folder line.
        const auto snapshot = library.activeSnapshot.empty() ? std::string(noSnapshotText) : library.activeSnapshot;
        lines.first = pathNameOrTail(snapshot);
        lines.second = folderLine(snapshot, localLibrary ? FolderOwner::localLibrary : FolderOwner::consoleLibrary);
        lines.secondShown = true;
        return lines;
    }
    if (localLibrary && libraryTab < 2)
    {
        const auto name = pathName(library.activeShow);
        lines.first = name.empty() ? std::string(newShowText) : name;
        lines.second = folderLine(library.activeShow, FolderOwner::showOrPlayer);
        lines.secondShown = true;
        return lines;
    }

    const int active = library.activeIndex;
    // The active index is 1-based but sceneName takes a 0-based entry, hence active - 1. The
    // function itself is tested because calling an empty std::function throws.
    const bool hasScene = active >= 1 && active <= library.sceneCount && library.sceneName;
    lines.first = hasScene ? library.sceneName(active - 1) : std::string(noSceneText);
    const int next = library.nextIndex;
    // The next index is already 0-based. With active 3, a next of 2 is the same scene and adds no
    // line, while 3 shows the fourth entry. With no active scene, active - 1 is -1 and each valid
    // next index is shown.
    if (next >= 0 && next < library.sceneCount && next != active - 1 && library.sceneName)
    {
        lines.second = "-> " + library.sceneName(next);
        lines.secondShown = true;
    }
    else
        lines.firstY = 14;
    return lines;
}

InfoLines playerInfoLines(const std::string& activeFile)
{
    InfoLines lines;
    lines.first = pathName(activeFile);
    lines.second = folderLine(activeFile, FolderOwner::showOrPlayer);
    lines.firstShown = true;
    lines.secondShown = true;
    return lines;
}

std::string sceneBoxText(const LibraryView& console, const std::string& localSnapshot)
{
    if (!console.activeShow.empty())
    {
        // An active show settles the text even when it has no active scene; the snapshots are not
        // consulted then.
        const int active = console.activeIndex;
        return active >= 1 && active <= console.sceneCount && console.sceneName ? console.sceneName(active - 1)
                                                                                : std::string(noSceneText);
    }
    if (!localSnapshot.empty())
        return pathNameOrTail(localSnapshot);
    return pathNameOrTail(console.activeSnapshot.empty() ? std::string(noSnapshotText) : console.activeSnapshot);
}

int talkDestinationOf(int strip)
{
    using namespace console::strips;
    // The offset within the strip group is added to the start of the talk range, because strips
    // and talk destinations are numbered in different orders.
    if (buses.contains(strip))
        return talkBuses.first + buses.offsetOf(strip);
    if (mains.contains(strip))
        return talkMains.first + mains.offsetOf(strip);
    if (matrices.contains(strip))
        return talkMatrices.first + matrices.offsetOf(strip);
    return -1;
}

StripRoles stripRoles(const StripRoleInputs& in)
{
    StripRoles roles;
    roles.sofShown = in.sofFrame && in.busMaster < noBusMaster;
    const bool allowed = stripPageShown(in.page);

    // Any setting other than 1 or 2 gives -1. The >= 0 test below stops that from matching a strip
    // of -1.
    const int talkbackStrip = in.talkAssign == 1 ? talkbackChannel : in.talkAssign == 2 ? talkbackAux : -1;
    roles.talkbackSelected = allowed && talkbackStrip >= 0 && in.strip == talkbackStrip;

    const bool busSide = talkDestinationOf(in.strip) >= 0;
    for (int c = 0; c < 2; ++c)
    {
        if (!in.talkChannelOn[c])
            continue;
        // Needs a talk channel that is on as well as an assigned input. Both loop passes would
        // write the same values, so one active channel is enough and the second cannot undo the
        // first.
        roles.talkOn = in.talkAssign != 0;
        if (busSide && in.talkChannelToStrip[c])
            roles.talkingToSelected = allowed;
    }

    const int soloStrip = in.sourceSolo == 1 ? sourceSoloChannel : in.sourceSolo == 2 ? sourceSoloAux : -1;
    roles.sourceSoloSelected = allowed && soloStrip >= 0 && in.strip == soloStrip;
    roles.sceneShown = in.page != 20 && in.showScene;
    return roles;
}

uint32_t roleFrameColour(const StripRoles& roles)
{
    // The order of these tests is the priority when several roles hold. Both flags are needed
    // here, since talkingToSelected can be set while no talk input is assigned.
    if (roles.talkOn && roles.talkingToSelected)
        return red;
    if (roles.sofShown)
        return amber;
    if (roles.talkbackSelected)
        return red;
    if (roles.sourceSoloSelected)
        return yellow;
    // The role colours all have full alpha, so 0 cannot be mistaken for one of them.
    return 0;
}
} // namespace app
