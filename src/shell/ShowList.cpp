// The library window's show lists without a display: row content, selection, editing and the kind tables.
#include "shell/ShowList.h"

#include "console/ConsoleLayout.h"
#include "docs/LibraryFileTypes.h"
#include "library/FxPreset.h"
#include "library/ShowFile.h"
#include "library/ShowNavigation.h"
#include "library/Snippet.h"
#include "ncl/Cstr.h"
#include "shell/FileList.h"
#include "shell/FileTypeTable.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace showlist
{
namespace
{
constexpr int entriesPerBank = 128;
constexpr int fxUnits = 16;
constexpr int nameCharacters = 63;
constexpr int infoCharacters = 15;
/** Pixels of tag text per character, and the gap after the tag. */
constexpr int tagCharacterWidth = 6;
constexpr int tagGap = 10;
constexpr int failedShift = 36;
constexpr int linkedShift = 16;
constexpr int nameLeft = 12;

// Rows of a scene: the name's and path's lines, the tag's place.
constexpr int nameTop = 7;
constexpr int nameTopUnderPath = 13;
constexpr int nameHeight = 28;
constexpr int pathTop = 3;
constexpr int pathHeight = 14;
constexpr int tagTop = 5;
constexpr int tagLeft = 13;
constexpr int tagLeftLinked = 28;
constexpr int tagHeight = 12;

// Indexed by the scene type in tabOfSceneType, so the order must follow the type numbers.
constexpr LibraryTab sceneTypeTabs[libraryFileTypeCount] = {
    libraryTabSnap, libraryTabClip, libraryTabFx,   libraryTabSnip, libraryTabChan,
    libraryTabChan, libraryTabChan, libraryTabChan, libraryTabChan,
};

// Indexed by the file kind in tabOfFileKind, so the order must follow the kind codes. Both
// snapshot and routing files belong to the snapshot tab, matching the scene type addScene gives
// them.
constexpr LibraryTab fileKindTabs[fileTypeCount] = {
    libraryTabNone, libraryTabNone, libraryTabNone, libraryTabNone, libraryTabNone, libraryTabShow,
    libraryTabSnap, libraryTabSnap, libraryTabClip, libraryTabFx,   libraryTabSnip, libraryTabChan,
    libraryTabChan, libraryTabChan, libraryTabChan, libraryTabChan,
};

/** The browser's filter by tab; the SHOW tab's is the show kind only while no show is open. */
constexpr uint32_t tabFileKinds[] = {
    FileTypeCode::other, FileTypeCode::show,     FileTypeCode::snapshot,      FileTypeCode::snippet,
    FileTypeCode::audio, FileTypeCode::fxPreset, FileTypeCode::channelPreset,
};
// fileKindOfTab uses the tab itself as subscript and checks it only against the channel tab, so
// the table needs exactly one row per tab.
static_assert(std::size(tabFileKinds) == libraryTabChan + 1);

// Stops at the field's size, so a field filled to its last byte without a terminator is not read
// past its end.
std::string fieldText(const char* field, size_t size)
{
    return std::string(field, strnlen(field, size));
}

// Clears the whole field first, so no bytes of a longer old text remain, and a null text leaves it
// empty. The limit is held to N - 1 to keep a zero after the text. It counts bytes, as the result
// goes straight to memcpy.
template <size_t N> void copyField(char (&field)[N], const char* text, int characters)
{
    std::memset(field, 0, N);
    if (text == nullptr)
        return;
    const int limit = std::min<int>(characters, (int) N - 1);
    const int n = filebrowser::utf8PrefixLength(text, limit);
    std::memcpy(field, text, (size_t) n);
}

bool validIndex(ce::Clibrary& library, int index)
{
    return index >= 0 && index < library.getCount();
}

juce::File fileOf(const std::string& path)
{
    return juce::File(juce::String::fromUTF8(path.c_str()));
}

void fillFxPreset(ce::LibraryEntry& entry, const std::string& path, const AddSources& sources)
{
    Cstr<24> info;
    // While the FX tab is shown, its slot parameter is not handed to the reader. The target below
    // is then the slot as the page has it, counted from 1 as targetBoxOf expects.
    readFxPresetInfo(fileOf(path), &info, sources.fxTabShown ? nullptr : sources.fxSlot);
    entry.target = ncl::indexOf(sources.fxSlot) + 1;
    copyField(entry.info, info.getText(), infoCharacters);
}

void fillSnippet(ce::LibraryEntry& entry, const std::string& path)
{
    // A rejected file leaves the count at 0; a snippet without "num_pars" gives the all-ones value, so no text.
    unsigned parameters = 0;
    readSnippetInfo(fileOf(path), &parameters);
    if ((int) parameters >= 0)
        std::snprintf(entry.info, sizeof entry.info, "%d PARS", (int) parameters);
}

void fillChannelPreset(ce::LibraryEntry& entry, const std::string& path, const AddSources& sources)
{
    Cstr<64> info;
    if (sources.channelTabShown)
    {
        // The page's parameters may hold the user's changes: only the information text comes from the file.
        ChannelPresetInfo onlyInfo;
        onlyInfo.info = &info;
        readChannelPresetInfo(fileOf(path), onlyInfo);
    }
    else
    {
        auto into = sources.channel;
        into.info = &info;
        readChannelPresetInfo(fileOf(path), into);
    }
    // Read only after the file: without the channel tab, the reader was handed these same
    // parameters through the copy above, so the entry records what they hold after the read. With
    // the tab shown, they are the page's own values.
    const auto& page = sources.channel;
    const int strip = ncl::indexOf(page.sourceStrip);
    entry.target = strip + 1;
    copyField(entry.info, info.getText(), infoCharacters);
    copyField(entry.scopeContent, ncl::textOf(page.content), 15);
    copyField(entry.scopeMain, ncl::textOf(page.main), 4);
    copyField(entry.scopeSend, ncl::textOf(page.send), 24);
    // For other strips the feed scope stays empty, because addScene zeroed the entry before
    // filling it.
    if (console::strips::buses.contains(strip))
        copyField(entry.scopeFeed, ncl::textOf(page.feed), 48);
    entry.preInsertTarget = ncl::indexOf(page.targets[0]);
    entry.postInsertTarget = ncl::indexOf(page.targets[1]);
    entry.preInsertModel = ncl::indexOf(page.models[0]);
    entry.postInsertModel = ncl::indexOf(page.models[1]);
}

/** Name and path of a row: the three layouts of a scene's file against its name and the show's folder. */
void layOutNameAndPath(RowContent& row, const ce::LibraryEntry& entry, const char* showFolder, int rowWidth,
                       bool mirror)
{
    const std::string file = fieldText(entry.path, sizeof entry.path);
    const std::string& name = row.name;
    const auto slash = file.rfind('/');
    // A path without a slash gets a start beyond its end, which makes sameName false and keeps
    // skip from ever equalling it.
    const size_t fileStart = slash == std::string::npos ? file.size() + 1 : slash + 1;
    const size_t extension = std::strlen(libraryFileTypeText((unsigned) entry.kind, false));
    // The length of the file's name without folder and extension: "/a/Intro.xyz" with a
    // four-character extension text gives 12 - 4 - 3 = 5, the length of "Intro". The casts come
    // before the subtraction because an unsigned result would wrap for a short path instead of
    // being held at 0.
    const long stem = std::max(0L, (long) file.size() - (long) extension - (long) fileStart);
    const bool sameName =
        stem == (long) name.size() && fileStart <= file.size() && file.compare(fileStart, name.size(), name) == 0;
    const std::string folder = showFolder != nullptr ? showFolder : "";
    // The folder counts as a plain text prefix. The comparisons with fileStart hold for a file
    // directly in it only when the folder's text ends with its slash.
    const size_t skip = !folder.empty() && file.compare(0, folder.size(), folder) == 0 ? folder.size() : 0;

    // The shifts add up: a failed row linked from the one before starts its name at 12 + 36 + 16 =
    // 64.
    const int x = nameLeft + (row.failed ? failedShift : 0) + (row.linkedFromPrevious ? linkedShift : 0);
    const int width = rowWidth - x - rightLabelsWidth;
    const int tagWidth = tagCharacterWidth * (int) row.tag.size();

    if (sameName && row.tag.empty() && skip == fileStart)
    {
        // The file lies directly in the show's folder and is named after the entry: the name says it all.
        row.nameBounds = {x, nameTop, width, nameHeight};
        row.pathBounds = {x + 2, pathTop, width, pathHeight};
        row.pathVisible = false;
        return;
    }
    // A file named after its entry shows just its subfolder, without the closing slash: folder
    // "/s/" and file "/s/x/Intro.xyz" give "x". Otherwise the path keeps the file name and
    // extension, so that the difference from the entry's name can be seen.
    if (sameName && skip < fileStart)
        row.path = file.substr(skip, fileStart - skip - 1);
    else
        row.path = file.substr(std::min(skip, file.size()));
    const int gap = tagWidth > 0 ? tagWidth + tagGap : 0;
    // The tag shares the top line with the path, so the path starts after it and loses that much
    // width. The name keeps its x.
    row.nameBounds = {x, mirror ? nameTop : nameTopUnderPath, width, nameHeight};
    row.pathBounds = {x + gap + 2, pathTop, rowWidth - x - gap - rightLabelsWidth, pathHeight};
    // A row with a tag can reach this with nothing worth telling in its path; the path is then
    // hidden, though the name keeps the place that leaves the top line to the tag.
    row.pathVisible = !(skip == fileStart && sameName);
    row.tagBounds.width = tagWidth + 6;
}
} // namespace

// Counts from 1, and adds the bank only when the list exceeds one bank: index 130 of 200 reads
// "2.3", while index 127 of 128 reads "128".
std::string indexText(int index, int count)
{
    if (count <= entriesPerBank)
        return std::to_string(index % entriesPerBank + 1);
    return std::to_string(index / entriesPerBank + 1) + "." + std::to_string(index % entriesPerBank + 1);
}

// An index equal to the count is allowed and tells whether the last entry links onward to the
// place after it.
bool isLinkedFromPrevious(const ce::Clibrary::Listing& listing, int index)
{
    return index >= 1 && index <= listing.count && listing.entries[index - 1].flagL != 0;
}

bool isSkipped(const ce::Clibrary::Listing& listing, int index)
{
    if (index < 0 || index >= listing.count)
        return false;
    // Walks back along the links, so an entry is skipped when it or any entry leading to it
    // through links is marked. If 2 and 3 carry the link flag and 2 the skip flag, then 4 is
    // skipped too. The test for j == 0 must precede the look at j - 1.
    for (int j = index;; --j)
    {
        const bool skipped = listing.entries[j].flagS != 0;
        if (skipped || j == 0 || listing.entries[j - 1].flagL == 0)
            return skipped;
    }
}

bool isTagReference(const char* tag, size_t size)
{
    return readSceneTag(tag, size).program != 0;
}

TargetBox targetBoxOf(int type, int target)
{
    TargetBox box;
    if (type == fileTypeFx)
    {
        box.shown = true;
        // A target outside 1..16, such as the 0 of a cleared entry, shows as unit 1.
        box.number = target >= 1 && target <= fxUnits ? target : 1;
        return box;
    }
    if (!isChannelPresetType(type))
        return box;
    const int strip = (target >= 1 && target <= console::strips::count ? target : 1) - 1;
    int kind = 0;
    // Ends only when a kind contains the strip, so the kinds must cover every strip number; the
    // line above keeps the strip within that range.
    while (!console::strips::byKind[kind].contains(strip))
        ++kind;
    box.shown = true;
    box.number = console::strips::byKind[kind].offsetOf(strip) + 1;
    // Channel preset types follow the order of the strip kinds, so the type's offset is the kind
    // it was made for. A target of another kind gets the failed colour.
    if (kind != type - fileTypeChannel)
    {
        box.boxColour = failedColour;
        box.textColour = black;
    }
    return box;
}

RowContent rowContentOf(ce::Clibrary& library, int index, int rowWidth, bool mirror)
{
    return rowContentOf(*library.listing(), library.getShowFolder(), index, rowWidth, mirror);
}

RowContent rowContentOf(const ce::Clibrary::Listing& listing, const char* showFolder, int index, int rowWidth,
                        bool mirror)
{
    RowContent row;
    if (index < 0 || index >= listing.count || index >= ce::Clibrary::capacity)
        return row;
    const auto& entry = listing.entries[index];
    row.hasEntry = true;
    row.type = entry.kind;
    row.selected = entry.selected != 0;
    row.link = entry.flagL != 0;
    row.linkedFromPrevious = isLinkedFromPrevious(listing, index);
    row.skipped = isSkipped(listing, index);
    row.failed = entry.flagE != 0;
    row.hasMidiText = entry.midiText[0] != 0;
    row.name = fieldText(entry.name, sizeof entry.name);
    row.nameColour = row.failed ? failedColour : textColour;

    row.index = indexText(index, listing.count);
    row.indexColour = row.linkedFromPrevious || row.link ? black : dimTextColour;

    row.tag = fieldText(entry.tag, sizeof entry.tag);
    row.tagVisible = !row.tag.empty();
    row.tagColour = isTagReference(entry.tag, sizeof entry.tag) ? activeColour : dimTextColour;
    row.tagBounds = {row.linkedFromPrevious ? tagLeftLinked : tagLeft, tagTop, 64, tagHeight};

    // Must come after the name, tag, failed and linked fields, which the layout reads, and after
    // tagBounds, whose width it replaces for rows that don't return early.
    layOutNameAndPath(row, entry, showFolder, rowWidth, mirror);

    row.typeLabel = libraryFileTypeText((unsigned) entry.kind, true);
    row.typeColour = libraryFileTypeColour(entry.kind);
    row.info = fieldText(entry.info, sizeof entry.info);
    row.target = targetBoxOf(entry.kind, entry.target);
    return row;
}

int selectionState(ce::Clibrary& library)
{
    const auto listing = library.listing();
    int selected = 0;
    int last = 0;
    for (int i = 0; i < listing->count; ++i)
        if (listing->entries[i].selected != 0)
        {
            ++selected;
            last = i + 1;
        }
    // One result carries two meanings: 0 for nothing selected, the count for several, and for
    // exactly one its position from 1, negated. Only index 4 selected gives -5, which
    // selectedIndex turns back into 4.
    return selected == 1 ? -last : selected;
}

int selectedIndex(ce::Clibrary& library)
{
    const int state = selectionState(library);
    return state < 0 ? -1 - state : -1;
}

void selectOnly(ce::Clibrary& library, int index)
{
    library.select(index);
}

int cursorOf(ce::Clibrary& library)
{
    return library.listPosition->getIndex();
}

void setCursor(ce::Clibrary& library, int index)
{
    library.listPosition->setIndex(index, ncl::noForce, ncl::editorSource);
}

std::string entryPath(ce::Clibrary& library, int index)
{
    const auto listing = library.listing();
    return index >= 0 && index < listing->count ? sceneFilePath(listing->entries[index], library) : std::string();
}

bool toggleSkip(ce::Clibrary& library, int index)
{
    if (!validIndex(library, index))
        return false;
    // The flag is changed in the library's own entry, while the rows read the listing; rebuildList
    // has to follow each such edit. The result is the new state, and false also for an invalid
    // index.
    auto& flag = library.getEntry(index).flagS;
    flag = flag != 0 ? 0 : 1;
    library.rebuildList();
    return flag != 0;
}

bool toggleLink(ce::Clibrary& library, int index)
{
    if (!validIndex(library, index))
        return false;
    auto& flag = library.getEntry(index).flagL;
    flag = flag != 0 ? 0 : 1;
    library.rebuildList();
    return flag != 0;
}

bool moveUp(ce::Clibrary& library, int index)
{
    if (!validIndex(library, index) || index == 0)
        return false;
    // Whole entries change places, so link and skip flags travel with their entry and may come to
    // join different neighbours. The cursor moves along with the entry.
    std::swap(library.getEntry(index - 1), library.getEntry(index));
    setCursor(library, index - 1);
    library.rebuildList();
    return true;
}

bool moveDown(ce::Clibrary& library, int index)
{
    if (!validIndex(library, index) || index + 1 >= library.getCount())
        return false;
    std::swap(library.getEntry(index), library.getEntry(index + 1));
    setCursor(library, index + 1);
    library.rebuildList();
    return true;
}

bool removeEntry(ce::Clibrary& library, int index)
{
    if (!validIndex(library, index))
        return false;
    const int count = library.getCount();
    // Closes the gap from the front, each entry taking its successor, and then clears the freed
    // last place before the count drops.
    for (int j = index; j + 1 < count; ++j)
        library.getEntry(j) = library.getEntry(j + 1);
    std::memset(&library.getEntry(count - 1), 0, sizeof(ce::LibraryEntry));
    library.setCount(count - 1);
    // Only a cursor on or beyond the old last place moves: with 5 entries, 4 becomes 3. Otherwise
    // it keeps its number and may stand on the following entry. An emptied list leaves it at 0.
    if (cursorOf(library) >= count - 1)
        setCursor(library, std::max(count - 2, 0));
    // The selected marks follow the cursor's listeners, which hear even when the cursor stays.
    library.listPosition->notifyChange();
    library.rebuildList();
    return true;
}

bool renameEntry(ce::Clibrary& library, int index, const char* name)
{
    if (!validIndex(library, index))
        return false;
    copyField(library.getEntry(index).name, name, nameCharacters);
    library.rebuildList();
    return true;
}

bool canBeScene(uint32_t fileKind)
{
    return fileKind >= FileTypeCode::snapshot && fileKind < (uint32_t) fileTypeCount;
}

int addScene(ce::Clibrary& library, const AddedFile& file, const AddSources& sources)
{
    const int count = library.getCount();
    // Everything that can refuse the scene is checked before the list is touched. The capacity
    // test leaves room for the shift below, and the length test bounds the copy of the path with
    // its terminator.
    if (!canBeScene(file.fileKind) || *ncl::textOf(library.activeShow) == 0 || count >= ce::Clibrary::capacity ||
        file.path.empty() || file.path.size() > (size_t) maxShowPathLength)
        return -1;

    // The new scene goes right after the cursor, and a cursor beyond the entries appends: with 3
    // entries, cursor 0 gives 1 and cursor 2 gives 3.
    const int at = count > 0 ? std::min(cursorOf(library) + 1, count) : 0;
    // Runs from the end so that no entry is overwritten before it has been copied.
    for (int j = count; j > at; --j)
        library.getEntry(j) = library.getEntry(j - 1);
    auto& entry = library.getEntry(at);
    // The place still holds the entry that was shifted up. The fill functions leave some fields
    // unset and rely on this zeroing.
    std::memset(&entry, 0, sizeof entry);
    copyField(entry.name, file.displayName, nameCharacters);
    std::memcpy(entry.path, file.path.c_str(), file.path.size() + 1);

    switch (file.fileKind)
    {
        case FileTypeCode::snapshot:
        case FileTypeCode::routing:
            entry.kind = fileTypeSnapshot;
            break;
        case FileTypeCode::audio:
            entry.kind = fileTypeAudio;
            break;
        case FileTypeCode::fxPreset:
            entry.kind = fileTypeFx;
            fillFxPreset(entry, file.path, sources);
            break;
        case FileTypeCode::snippet:
            entry.kind = fileTypeSnippet;
            fillSnippet(entry, file.path);
            break;
        default:
            // The kinds left after canBeScene and the cases above map by offset: channelPreset + 2
            // becomes fileTypeChannel + 2.
            entry.kind = fileTypeChannel + (int) (file.fileKind - FileTypeCode::channelPreset);
            fillChannelPreset(entry, file.path, sources);
            break;
    }

    // The count grows before the rebuild and the cursor's move, so both already find the new entry
    // in range.
    library.setCount(count + 1);
    library.rebuildList();
    setCursor(library, at);
    // The cursor may already stand there (the first scene of an empty show): the selection follows it anyway.
    selectOnly(library, at);
    library.listPosition->notifyChange();
    return at;
}

LibraryTab tabOfSceneType(int type)
{
    return type >= 0 && type < libraryFileTypeCount ? sceneTypeTabs[type] : libraryTabNone;
}

LibraryTab tabOfFileKind(uint32_t fileKind)
{
    return fileKind < (uint32_t) fileTypeCount ? fileKindTabs[fileKind] : libraryTabNone;
}

uint32_t fileKindOfTab(int tab, bool showOpen)
{
    // An unknown tab, and the SHOW tab while a show is open, give the same filter as the first row
    // of the table.
    if (tab < 0 || tab > libraryTabChan || (tab == libraryTabShow && showOpen))
        return FileTypeCode::other;
    return tabFileKinds[tab];
}

void ShowNavigator::console(int action)
{
    navigateConsoleShow(action);
}

void ShowNavigator::local(int action)
{
    navigateLocalShow(action, Quiet::no);
}

void ShowNavigator::navigate(int mode, int action)
{
    // Any mode other than the mixer's acts on the local show.
    if (mode == libraryModeMixer)
        console(action);
    else
        local(action);
}
} // namespace showlist
