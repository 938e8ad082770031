// The library folder's list: scan, orders, colour marks, row rules and the checks of its file operations.
#include "shell/FileList.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

// Fills a fixed set of records from one folder, orders them and derives what the rows show, and
// renames or deletes entries on disk. The records are allocated once, at least one, and count
// alone says how many are valid. A scan restarts count and leaves iterator order, so sorting is a
// separate call after it. Row marks and file operations work on path text joined by the same
// prefix helper. Renaming and deleting leave the list untouched, so it shows the result only after
// another scan.
FileList::FileList(int capacityIn) : capacity(std::max(1, capacityIn)), entries((size_t) capacity) {}

namespace filebrowser
{
namespace
{
// Folds only ASCII A to Z; other bytes, UTF-8 ones included, compare by unsigned value. Equal
// bytes that are both zero end the loop, so a shorter name sorts before a longer one that starts
// with it.
int compareIgnoringCase(const char* a, const char* b)
{
    for (;; ++a, ++b)
    {
        const int ca = (unsigned char) *a;
        const int cb = (unsigned char) *b;
        const int la = ca >= 'A' && ca <= 'Z' ? ca + ('a' - 'A') : ca;
        const int lb = cb >= 'A' && cb <= 'Z' ? cb + ('a' - 'A') : cb;
        if (la != lb || la == 0)
            return la - lb;
    }
}

/** By name without regard to case, equal names by ascending type; 0 for equal ones. */
int compareByName(const FileListEntry& a, const FileListEntry& b)
{
    if (const int byName = compareIgnoringCase(a.displayName, b.displayName); byName != 0)
        return byName;
    // Compared rather than subtracted: the types are unsigned, and a difference would wrap.
    return a.type < b.type ? -1 : (a.type > b.type ? 1 : 0);
}

void copyText(char* out, size_t size, const char* text, size_t length)
{
    // Leaves room for the terminating zero, so size must be at least 1.
    length = std::min(length, size - 1);
    std::memcpy(out, text, length);
    out[length] = 0;
}

bool startsWith(const char* text, const std::string& start)
{
    return std::strncmp(text, start.c_str(), start.size()) == 0;
}
} // namespace

int utf8PrefixLength(const char* text, int maxBytes)
{
    if (text == nullptr || maxBytes <= 0)
        return 0;
    // Looks one byte past the limit, which tells a text that just fits from one that must be cut,
    // without reading further into a long one.
    int n = (int) strnlen(text, (size_t) maxBytes + 1);
    if (n <= maxBytes)
        return n;
    // text[n] is the first byte dropped. For bytes 61 C3 A9 and a limit of 2 it is A9, a
    // continuation byte, so n falls to 1 and the two-byte character goes whole.
    n = maxBytes;
    // Back off continuation bytes so the cut falls before a whole character.
    while (n > 0 && (((unsigned char) text[n]) & 0xc0) == 0x80)
        --n;
    return n;
}

std::string modifiedText(juce::Time time)
{
    // The fixed-width, zero-padded fields make text order equal time order, which the date orders
    // of comesFirst rely on. getMonth counts from 0, hence the 1 added.
    return juce::String::formatted("%04d-%02d-%02dT%02d:%02d:%02d", time.getYear(), time.getMonth() + 1,
                                   time.getDayOfMonth(), time.getHours(), time.getMinutes(), time.getSeconds())
        .toStdString()
        .substr(0, 19);
}

bool isLocked(const juce::File& file)
{
    struct stat info;
    // The superuser passes an access check even on a file without write bits, so the mode is read
    // first. When stat fails, the access check alone decides.
    if (::stat(file.getFullPathName().toRawUTF8(), &info) == 0 && (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return true;
    return !file.hasWriteAccess();
}

bool fillEntry(FileListEntry& entry, const char* name, bool isFolder, const char* modified, bool locked)
{
    // Refused before anything is written, so the record keeps its former content when this returns
    // false.
    const size_t length = name != nullptr ? std::strlen(name) : 0;
    if (length == 0 || length >= (size_t) FileListEntry::fileNameSize)
        return false;
    copyText(entry.fileName, sizeof(entry.fileName), name, length);
    copyText(entry.modified, sizeof(entry.modified), modified, std::strlen(modified));
    entry.type = classifyFileName(name, isFolder);
    entry.locked = locked ? 1 : 0;
    entry.selected = 0;
    // The type's extension text must not be longer than the name, or this unsigned subtraction
    // would wrap.
    const size_t stem = length - std::strlen(fileTypeName(entry.type, false));
    copyText(entry.displayName, sizeof(entry.displayName), name,
             (size_t) utf8PrefixLength(name, (int) std::min(stem, (size_t) FileListEntry::displayNameSize - 1)));
    return true;
}

bool acceptsEntry(int usage, uint32_t type)
{
    // Any other usage accepts nothing, so its scan ends with an empty list.
    return usage == libraryUsage && type != FileTypeCode::other;
}

int scanFolder(FileList& list, const juce::File& folder, int usage)
{
    list.count = 0;
    if (list.medium == 0 || !folder.isDirectory())
        return 0;
    constexpr int what = juce::File::findFilesAndDirectories;
    for (const auto& found : juce::RangedDirectoryIterator(folder, false, "*", what, juce::File::FollowSymlinks::yes))
    {
        if (list.count >= list.capacity)
            break;
        const auto file = found.getFile();
        // The record is filled in place at the first free slot, and count moves on only when it is
        // accepted; a rejected one is overwritten by the next.
        auto& entry = list.entries[(size_t) list.count];
        const auto modified = modifiedText(found.getModificationTime());
        if (fillEntry(entry, file.getFileName().toRawUTF8(), found.isDirectory(), modified.c_str(), isLocked(file)) &&
            acceptsEntry(usage, entry.type))
            ++list.count;
    }
    return list.count;
}

bool comesFirst(const FileListEntry& a, const FileListEntry& b, FileOrder order)
{
    const bool aFolder = a.type == FileTypeCode::folder;
    const bool bFolder = b.type == FileTypeCode::folder;
    if (aFolder != bFolder)
        return aFolder;
    // Folders stay in ascending name order even when files are sorted by type or date.
    if (aFolder)
        return compareByName(a, b) < 0;
    switch (order)
    {
        case FileOrder::name:
            return compareByName(a, b) < 0;
        case FileOrder::type:
            if (a.type != b.type)
                return a.type < b.type;
            return compareIgnoringCase(a.displayName, b.displayName) < 0;
        case FileOrder::oldestFirst:
            // Equal times give false in both directions, as the sort's strict ordering needs.
            return std::strcmp(a.modified, b.modified) < 0;
        case FileOrder::newestFirst:
            return std::strcmp(a.modified, b.modified) > 0;
    }
    return false;
}

void sortEntries(FileList& list, int first, int last, FileOrder order)
{
    // Clamped to the valid records: with count 5, a last of 9 becomes 4. An empty list gives last
    // -1 and returns below.
    first = std::max(first, 0);
    last = std::min(last, list.count - 1);
    if (first >= last)
        return;
    std::stable_sort(list.entries.begin() + first, list.entries.begin() + last + 1,
                     [order](const FileListEntry& a, const FileListEntry& b) { return comesFirst(a, b, order); });
}

std::string pathPrefixOf(const std::string& folder)
{
    if (folder.empty() || folder.back() == '/')
        return folder;
    return folder + "/";
}

uint32_t headerMark(const std::string& folder, const char* activeShow)
{
    if (folder.empty() || activeShow == nullptr)
        return 0;
    // The closing slash keeps "/lib/A" from matching a show in "/lib/AB". With "/lib/A/x" the rest
    // is "x" and the header is marked; with "/lib/A/s/x" a slash remains and it is not.
    const auto prefix = pathPrefixOf(folder);
    if (!startsWith(activeShow, prefix))
        return 0;
    const char* rest = activeShow + prefix.size();
    return *rest != 0 && std::strchr(rest, '/') == nullptr ? showMarkColour : 0;
}

uint32_t entryMark(const std::string& folder, const char* fileName, const char* activeShow, const char* activeScene)
{
    if (folder.empty() || fileName == nullptr || *fileName == 0)
        return 0;
    const auto path = pathPrefixOf(folder) + fileName;
    const auto below = path + "/";
    const char* show = activeShow != nullptr ? activeShow : "";
    const char* scene = activeScene != nullptr ? activeScene : "";
    // The show is tested before the scene at each level, so a folder holding both gets the show
    // colour.
    if (startsWith(show, below))
        return showMarkColour;
    if (startsWith(scene, below))
        return sceneMarkColour;
    if (path == show)
        return showMarkColour;
    if (path == scene)
        return sceneMarkColour;
    return 0;
}

bool isDimmed(uint32_t type, int filter)
{
    if (filter == 0)
        return false;
    if (!isChannelStripPreset(type))
        return type != (uint32_t) filter;
    // Presets stay undimmed for every filter from channelPreset upward, not just for their own
    // type.
    return filter < (int) FileTypeCode::channelPreset;
}

DateAndTime splitModified(const char* modified)
{
    const std::string text = modified != nullptr ? modified : "";
    const auto t = text.find('T');
    if (t == std::string::npos)
        return {"", text};
    return {text.substr(0, t), text.substr(t + 1)};
}

NameLines splitDisplayName(const char* displayName)
{
    const std::string text = displayName != nullptr ? displayName : "";
    const auto tilde = text.find('~');
    if (tilde == std::string::npos)
        return {text, "", false};
    // Only the first tilde splits: "A~B~C" gives "A" and "B~C".
    return {text.substr(0, tilde), text.substr(tilde + 1), true};
}

HeaderTexts headerTextsOf(const std::string& folder)
{
    const auto slash = folder.rfind('/');
    if (slash == std::string::npos)
        return {folder, "", false};
    // Counted in characters, so a long parent path is never cut inside one.
    const auto parent = juce::String::fromUTF8(folder.data(), (int) slash);
    // A parent of 70 characters starts at 6, keeping its last 64.
    const int from = std::max(0, parent.length() - headerParentCharacters);
    return {folder.substr(slash + 1), parent.substring(from).toStdString(), true};
}

bool isSingleComponentName(const char* name)
{
    if (name == nullptr || *name == 0 || std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
        return false;
    return std::strpbrk(name, "/\\") == nullptr;
}

std::string parentWithin(const std::string& folder, const std::string& base)
{
    if (folder == base || base.empty())
        return folder;
    // With base "/lib", "/lib/a/b" gives "/lib/a", and "/lib/a" gives "/lib". A folder that does
    // not start with base gives base.
    const bool below = folder.size() > base.size() && folder.compare(0, base.size(), base) == 0;
    const auto slash = folder.rfind('/');
    if (!below || slash == std::string::npos || slash < base.size())
        return base;
    return folder.substr(0, slash);
}

std::string childPath(const std::string& folder, const char* name)
{
    return pathPrefixOf(folder) + (name != nullptr ? name : "");
}

RenameOutcome renameInFolder(const std::string& folder, const char* oldName, const char* newName)
{
    if (!isSingleComponentName(oldName) || !isSingleComponentName(newName) || folder.empty())
        return RenameOutcome::invalidName;
    // rename would silently replace an existing file, so the target is tested first. The link test
    // also catches a link whose target is missing. Renaming a file to its own name therefore gives
    // fileExists.
    const auto target = juce::File(juce::String::fromUTF8(childPath(folder, newName).c_str()));
    if (target.existsAsFile() || target.isSymbolicLink())
        return RenameOutcome::fileExists;
    // The system would put a folder in the place of an empty one: an existing folder is never replaced.
    if (target.isDirectory())
        return RenameOutcome::failed;
    const auto from = childPath(folder, oldName);
    return std::rename(from.c_str(), childPath(folder, newName).c_str()) == 0 ? RenameOutcome::done
                                                                              : RenameOutcome::failed;
}

bool deleteEntry(const juce::File& entry)
{
    constexpr bool followSymlinks = false;
    // exists follows links and would report a dangling link as gone, so the link itself is tested
    // too.
    return entry.deleteRecursively(followSymlinks) && !entry.exists() && !entry.isSymbolicLink();
}
} // namespace filebrowser
