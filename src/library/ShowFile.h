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
    The path of a scene's file as a show names it: an absolute file as it is, a relative one (".." parts included)
    joined to the show folder. Empty when the result would be longer than maxShowPathLength, which would only be
    kept cut and so name another file.
*/
std::string resolveShowPath(const std::string& folder, const char* file);

/**
    Writes the editor-local scene list into file as a "showfile.1" document: the long header, then "scenes" with
    "count" and one object per scene numbered from 1. A scene's "file" is its path relative to the show folder when
    it begins with that folder, else its full path, so scenes from any folder stay in the show. The show folder
    becomes the file's folder; the file is replaced whole or not at all, and the library's file browsers are told
    either way.

    False, with "FIO error \n" on the console stream and "SHOW SAVE ERROR" with its reason on the alert, when nothing
    was written: the write failed, the document outgrew its limits, or the path is longer than maxShowPathLength
    ("PATH TOO LONG").
*/
bool saveShowFile(const juce::File& file);

/**
    Replaces the editor-local scene list by the show in file, and makes it the open show: "$actshow" the path, the
    cursor, "$actidx" and "$activeid" 0. A missing or unreadable file gives false without a message; a document
    that does not parse (or whose root is no object) puts "SHOW LOAD ERROR" / "INVALID FILE" on the alert (shown
    unless quiet), as does a path longer than maxShowPathLength ("PATH TOO LONG"), and the open show stays as it was.

    Scenes are read by number from 1 to "count", at most 1000 of them, each "file" found by resolveShowPath: one
    without a known "type" is dropped, and one whose path would be too long is dropped with "SHOW LOAD ERROR" /
    "PATH TOO LONG" and the number dropped. True when the document parsed.
*/
bool loadShowFile(const juce::File& file, Quiet quiet);
