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

/**
    The path of a scene file named relative to a show folder: folder followed by file. Empty (refused) when file is
    absolute, has a ".." component (either separator counts) or the result would exceed maxShowPathLength, so a
    show's entries never leave its folder and are never cut into another path.
*/
std::string resolveShowPath(const std::string& folder, const char* file);

/**
    Writes the editor-local scene list into file as a "showfile.1" document: the long header, then "scenes" with
    "count" and one object per scene numbered from 1. A scene's "file" is relative to the show folder when its path
    begins with it, else the full path. The show folder becomes the file's folder and the library folder moves
    there; the file is replaced whole or not at all, and the library's file browsers are told either way.

    False, with "FIO error \n" on the console stream, when nothing was written: the write failed, the document
    outgrew its limits, or the path is longer than maxShowPathLength.
*/
bool saveShowFile(const juce::File& file);

/**
    Replaces the editor-local scene list by the show in file, and makes it the open show: "$actshow" the path, the
    cursor, "$actidx" and "$activeid" 0. A missing or unreadable file gives false without a message; a document
    that does not parse puts "SHOW LOAD ERROR" / "INVALID FILE" on the alert (shown unless quiet), as does a path
    longer than maxShowPathLength ("PATH TOO LONG"), and the open show stays as it was.

    Scenes are read by number from 1 to "count", at most 1000 of them: one without a known "type" is dropped, and
    one whose "file" resolveShowPath refuses is dropped with "SHOW LOAD ERROR" / "FILE OUTSIDE SHOW FOLDER" and
    the number dropped. True when the document parsed.
*/
bool loadShowFile(const juce::File& file, Quiet quiet);
