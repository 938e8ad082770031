// The list of one library folder that the file browser shows: its records, the scan, the four orders, the colour
// marks of the active show and scene, the rules of its rows and the checks of its file operations, without a display.
#pragma once

#include "shell/FileTypeTable.h"

#include <juce_core/juce_core.h>
#include <string>
#include <vector>

/** One entry of the folder. Names are UTF-8 bytes, zero-terminated. */
struct FileListEntry
{
    static constexpr int displayNameSize = 96;
    /** A Linux name holds up to 255 bytes: the record keeps it whole, so an operation never acts on another file. */
    static constexpr int fileNameSize = 256;
    static constexpr int modifiedSize = 24;

    /** The name without the extension of its type, at most 95 bytes, cut on a character boundary. */
    char displayName[displayNameSize] = {};
    char fileName[fileNameSize] = {};
    /** Local time "YYYY-MM-DDTHH:MM:SS". */
    char modified[modifiedSize] = {};
    /** FileTypeCode. */
    uint32_t type = 0;
    uint8_t locked = 0;
    uint8_t selected = 0;
};

/** The records one browser fills; its owner keeps it. */
struct FileList
{
    static constexpr int defaultCapacity = 1000;
    /** The medium letter while a working folder is set. */
    static constexpr char workingMedium = 'I';

    explicit FileList(int capacityIn = defaultCapacity);

    /** Valid entries, 0..capacity. */
    int count = 0;
    const int capacity;
    /** The folder shown, the browser's own text; null until a browser takes the list. */
    const std::string* folder = nullptr;
    /** workingMedium while a working folder is set, 0 when none: the scan then yields nothing. */
    char medium = 0;
    /** capacity records, the first count valid and sorted. */
    std::vector<FileListEntry> entries;
};

namespace filebrowser
{
/** The step indices of "filesort". */
enum class FileOrder : int
{
    name = 0,
    type = 1,
    oldestFirst = 2,
    newestFirst = 3
};

/** The one usage specified: the library window's browser, which lists folders and files of the sixteen types. */
constexpr int libraryUsage = 2;

constexpr uint32_t showMarkColour = 0xff1eacff;
constexpr uint32_t sceneMarkColour = 0xfff3a22f;

/** The number of leading bytes of text, at most maxBytes, that ends on a UTF-8 character boundary. */
int utf8PrefixLength(const char* text, int maxBytes);

/** The first 19 characters of the local time's ISO-8601 text with separators. */
std::string modifiedText(juce::Time time);

/** Read-only: without write access, or with no write permission bit at all (as for the superuser). */
bool isLocked(const juce::File& file);

/** Names, type and times of one entry; selected cleared. A name of 256 bytes or more is refused (false). */
bool fillEntry(FileListEntry& entry, const char* name, bool isFolder, const char* modified, bool locked);

/** Whether the usage lists an entry of this type (usage 2: everything but type 0). */
bool acceptsEntry(int usage, uint32_t type);

/**
    Rescans folder into list (not sorted): not recursive, every name, folders and files, hidden ones too, following
    symbolic links; the first capacity accepted entries the iterator delivers. An unreadable folder gives none.
    Returns the count.
*/
int scanFolder(FileList& list, const juce::File& folder, int usage);

/** a comes before b in the order: folders first, by name; the others by the order. False for equal ones. */
bool comesFirst(const FileListEntry& a, const FileListEntry& b, FileOrder order);

/** Sorts entries first..last (inclusive) stably: equal entries keep their scan order. */
void sortEntries(FileList& list, int first, int last, FileOrder order);

/** The folder as the start of its entries' paths: "" for none, else the folder with one trailing "/". */
std::string pathPrefixOf(const std::string& folder);

/** The header row's mark: the show colour when activeShow names an item directly in folder, else 0. */
uint32_t headerMark(const std::string& folder, const char* activeShow);

/**
    An entry row's mark, first rule that holds: the show colour when the active show lies below the entry, the scene
    colour when the active scene does, the show colour when the entry is the active show, the scene colour when it
    is the active scene; else 0. Paths are compared in the form the library stores: folder, "/", name.
*/
uint32_t entryMark(const std::string& folder, const char* fileName, const char* activeShow, const char* activeScene);

/** Dimmed by the type filter (0 none); the channel-strip presets count as one group. */
bool isDimmed(uint32_t type, int filter);

/** The date and time of a modification text, split at its first "T"; without one the date is empty. */
struct DateAndTime
{
    std::string date;
    std::string time;
};
DateAndTime splitModified(const char* modified);

/** The two lines of a file's display name, split at its first "~". */
struct NameLines
{
    std::string first;
    std::string second;
    bool split = false;
};
NameLines splitDisplayName(const char* displayName);

/** The header row of a folder text: its last part and the (at most 64 last characters of the) path before it. */
struct HeaderTexts
{
    std::string folderName;
    std::string parent;
    bool hasSlash = false;
};
HeaderTexts headerTextsOf(const std::string& folder);
constexpr int headerParentCharacters = 64;

/** One path component: not empty, no "/" (nor "\\" or a zero byte), neither "." nor "..". */
bool isSingleComponentName(const char* name);

/** The folder one level up, never above base: folder itself when it is base or not below it. */
std::string parentWithin(const std::string& folder, const std::string& base);

/** folder, a "/" unless it ends with one, and name. */
std::string childPath(const std::string& folder, const char* name);

/** What a rename inside one folder came to. */
enum class RenameOutcome
{
    done,
    invalidName,
    fileExists,
    failed
};

/**
    Renames oldName to newName inside folder, both single names, by full paths (the working directory stays). An
    existing file or link of the new name gives fileExists; an existing folder gives failed and is never replaced.
*/
RenameOutcome renameInFolder(const std::string& folder, const char* oldName, const char* newName);

/** Deletes the entry and, for a folder, everything inside it, never following a symbolic link (a link goes, its
    target stays). True when it is gone. */
bool deleteEntry(const juce::File& entry);
} // namespace filebrowser
