// The rules by which the library pages turn a typed name into a file path, and a path back into a name: plain
// functions, so they are tested without a display.
#pragma once

#include <string>

namespace library
{
/** Why a composed save path is refused; none when it may be written. */
enum class SavePathRefusal
{
    none,
    /** The name would name more than a file in the folder: a separator, ":", a ".." part or a control character. */
    notAFileName,
    /** Nothing, or a drive letter and its colon alone. */
    emptyOrDriveOnly,
    /** Longer than a show or scene path may be: it would be cut into another path. */
    tooLong
};

/** A save path and whether it may be written. */
struct SavePath
{
    std::string path;
    SavePathRefusal refusal = SavePathRefusal::none;
    bool accepted() const { return refusal == SavePathRefusal::none; }
};

/** The name is a plain file name: no "/", "\", ":", control character, and not "." or "..". Empty is allowed. */
bool isPlainFileName(const std::string& name);

/** Empty, or a drive letter and a colon alone ("C:"). */
bool isEmptyOrDriveOnly(const std::string& path);

/**
    folder (with its trailing "/"), then name, then extension. Refused when name is no plain file name, when the
    result is empty or a drive alone, or when it is longer than maxShowPathLength.
*/
SavePath composeSavePath(const std::string& folder, const std::string& name, const char* extension);

/** The part of path after its last "/" (the whole path when it has none). */
std::string fileNameOf(const std::string& path);

/**
    The name SAVE AS offers for the open show: its file name with a trailing ".show" removed only when written so
    (an extension in other letters stays part of the name).
*/
std::string offeredShowName(const std::string& activeShow);

/** The open show's file name is empty: the character before its ".show" is "/" (or there is none). */
bool showFileNameIsEmpty(const std::string& activeShow);

/** A scene's name from its file path: the file name without extension, at most maxLength characters. */
std::string sceneNameOf(const std::string& path, const char* extension, size_t maxLength);
} // namespace library
