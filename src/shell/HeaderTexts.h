// What the top bar and its status header say: names and folders taken from storage paths, the library's information
// lines and the roles of the selected strip, as plain functions of the values they read.
#pragma once

#include "console/ConsoleLayout.h"

#include <cstdint>
#include <functional>
#include <string>

namespace app
{
/**
    The name in a storage path ("I:/shows/live~3.snap" gives "live"): the characters after the last '/' up to the
    first '~', or, when no '~' follows the slash, up to the last '.'; empty when that leaves nothing.
*/
std::string pathName(const std::string& text);

/** pathName(), or the whole text after the last '/' when that is empty, so that a placeholder shows in full. */
std::string pathNameOrTail(const std::string& text);

/** Whose path a folder line describes: it decides the drive prefixes. */
enum class FolderOwner
{
    /** The editor's own library: "INT: " and "USB: ". */
    localLibrary,
    /** The console's library: "MIXER INT: " and "MIXER USB: ". */
    consoleLibrary,
    /** Shows and the player know only the internal drive: "INT: ". */
    showOrPlayer
};

/**
    The folder of a storage path, at most 100 characters: a drive prefix and the path between the drive and the last
    '/' when the text begins with a drive letter and a colon; otherwise the whole text up to the last '/'.
*/
std::string folderLine(const std::string& text, FolderOwner owner);

constexpr const char* noSnapshotText = "NO SNAPSHOT LOADED";
constexpr const char* newShowText = "NEW SHOW";
constexpr const char* noSceneText = "NO SCENE LOADED";

/** One library as the information lines read it. */
struct LibraryView
{
    std::string activeSnapshot;
    std::string activeShow;
    /** "$actidx": the active scene entry, 1-based; 0 none. */
    int activeIndex = 0;
    /** The next-scene index, 0-based. */
    int nextIndex = 0;
    int sceneCount = 0;
    /** The name of scene entry 0 .. sceneCount - 1. */
    std::function<std::string(int)> sceneName;
};

/** The two information lines of the top bar on the library and player pages. */
struct InfoLines
{
    /** Empty: the line keeps its previous text. */
    std::string first;
    std::string second;
    bool firstShown = false;
    bool secondShown = false;
    /** Top of the first line: 20 with a second line, 14 when it stands alone. */
    int firstY = 20;
};

/**
    The library page's lines: the snapshot and its folder while no show is active; the show and its folder on the
    editor's own library's first two tabs; otherwise the active scene and, when another scene is next, "-> " and
    its name.
*/
InfoLines libraryInfoLines(const LibraryView& library, bool localLibrary, int libraryTab);

/** The player page's lines: the file's name and its folder. */
InfoLines playerInfoLines(const std::string& activeFile);

/** The scene box of the status header: the active show's scene, else the editor's snapshot, else the console's. */
std::string sceneBoxText(const LibraryView& console, const std::string& localSnapshot);

/** What the status header reads to decide the selected strip's roles. */
struct StripRoleInputs
{
    bool sofFrame = false;
    /** "busmaster": 0..27 a destination, 28 and 29 none. */
    int busMaster = console::destinations::count;
    /** The selected strip index 0..75. */
    int strip = 0;
    int page = 0;
    /** "/cfg.talk.assign": 0 off, 1 channel 40, 2 aux 8. */
    int talkAssign = 0;
    /** "/cfg.solo.srcsolo": 0 off, 1 channel 39, 2 aux 7. */
    int sourceSolo = 0;
    bool showScene = false;
    /** "$on" of talk channels A and B. */
    bool talkChannelOn[2] = {};
    /** Whether talk channel A or B has its destination switch for the selected strip on (buses, matrices, mains). */
    bool talkChannelToStrip[2] = {};
};

struct StripRoles
{
    bool sofShown = false;
    bool talkbackSelected = false;
    bool talkOn = false;
    bool talkingToSelected = false;
    bool sourceSoloSelected = false;
    bool sceneShown = false;
};

StripRoles stripRoles(const StripRoleInputs& in);

/** The header frame's colour for the roles (TALKING to the strip, SOF, TALKBACK, SRCSOLO); 0 for none. */
uint32_t roleFrameColour(const StripRoles& roles);

/** The talk destination (0..15 buses, 16..23 matrices, 24..27 mains) of a strip index, -1 for input strips. */
int talkDestinationOf(int strip);
} // namespace app
