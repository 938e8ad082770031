// Show files ("showfile.1"): the show open in the editor, written from and read into the editor-local scene list,
// and the rule by which a scene's file is found from the show's folder.
#pragma once

#include "library/SnapshotLoad.h"

#include <juce_core/juce_core.h>
#include <string>

/** The longest path a scene or show may have: the record's path field less its terminator. */
constexpr int maxShowPathLength = 255;

/** The path of file as the library keeps it: '/' as separator. */
std::string libraryPathText(const juce::File& file);

/** The path up to and including its last '/' (the whole path when it has none). */
std::string showFolderOf(const std::string& path);

/** A path is absolute when it begins with '/' or '\', or has ":/" or ":\" as its second and third characters. */
bool isAbsoluteLibraryPath(const char* path);

/** A scene file found from a show folder, or why it is refused. */
struct ShowPath
{
    enum class Refusal
    {
        none,
        /** Absolute, climbing with "..", or leading out of the folder through a link. */
        outsideFolder,
        /** Longer than maxShowPathLength. */
        tooLong
    };

    /** folder followed by file; empty when refused. */
    std::string path;
    Refusal refusal = Refusal::none;

    bool accepted() const { return refusal == Refusal::none; }
};

/**
    The path of a scene file named relative to a show folder: folder followed by file. Refused when file is
    absolute or has a ".." component (either separator counts), when the result would exceed maxShowPathLength, or
    when the file, its links resolved as far as it exists, lies outside the folder with the folder's links resolved
    (a link that leads nowhere counts as outside). So a show's scenes never leave its folder and are never cut into
    another path.
*/
ShowPath resolveShowPath(const std::string& folder, const char* file);

/**
    Writes the editor-local scene list into file as a "showfile.1" document: the long header, then "scenes" with
    "count" and one object per scene numbered from 1. A scene's "file" is relative to the show folder; a scene that
    a load of the file would refuse (see resolveShowPath) is left out, and the alert says so once:
    "n SCENE(S) NOT SAVED" / "FILE OUTSIDE SHOW FOLDER" (or "PATH TOO LONG" when no scene lay outside). What a save
    writes, a load takes back whole. The show folder becomes the file's folder and the library folder moves there;
    the file is replaced whole or not at all, and the library's file browsers are told either way.

    False, with "FIO error \n" on the console stream, when nothing was written: the write failed, the document
    outgrew its limits, or the path is longer than maxShowPathLength.
*/
bool saveShowFile(const juce::File& file);

/**
    Replaces the editor-local scene list by the show in file, and makes it the open show: "$actshow" the path, the
    cursor, "$actidx" and "$activeid" 0. A missing or unreadable file gives false without a message; a document
    that does not parse (or whose root is no object) puts "SHOW LOAD ERROR" / "INVALID FILE" on the alert (shown
    unless quiet), as does a path longer than maxShowPathLength ("PATH TOO LONG"), and the open show stays as it was.

    Scenes are read by number from 1 to "count", at most 1000 of them: one without a known "type" is dropped, and
    one whose "file" resolveShowPath refuses is dropped with "SHOW LOAD ERROR" / "FILE OUTSIDE SHOW FOLDER" (or
    "PATH TOO LONG" when no dropped scene lay outside) and the number dropped. True when the document parsed.
*/
bool loadShowFile(const juce::File& file, Quiet quiet);
