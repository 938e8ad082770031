// The library's file browser: its rows over the FileList, its navigation and its file operations.
#include "popups/FileBrowser.h"

#include "ncl/Console.h"
#include "ncl/Cstr.h"
#include "ncl/Cstrref.h"
#include "popups/AlertWin.h"
#include "popups/BusyScreen.h"
#include "popups/MessageBoxes.h"
#include "popups/NameEditor.h"
#include "views/CallbackEvent.h"

#include <cstring>

namespace
{
using gui_modules::Placement;
using Layout = FileBrowser::Layout;

// A row starts at 4 and is 46 narrower than the browser, so it ends 42 pixels before the right
// edge, which leaves room for the 32 wide scroll bar.
constexpr int rowWidthInset = -46;
constexpr int scrollBarWidth = 32;
/** The scroll bar stands 4 pixels beyond the browser's top and bottom edges, which cut its ends. */
constexpr int scrollBarOverhang = 4;

constexpr uint32_t questionColour = 0xfff25056;
constexpr int fullRowsHeight = 677;
constexpr const char* anyFile = "*.*";

/** Recorder activity "STOP". */
constexpr int recorderStopped = 0;

/** One counted long action; the busy screen shows unless asked only to count. */
class BusyScope
{
public:
    // The count goes up here and down in the destructor, so early returns can't leave it raised.
    // Scopes nest: createFolder holds one while its refresh opens another in scanFolder. Copying
    // is deleted because a copy would lower the count twice.
    explicit BusyScope(BusyDisplay display) { beginBusy(display); }
    ~BusyScope() { endBusy(); }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
};

juce::File fileOf(const std::string& path)
{
    return juce::File(juce::String::fromUTF8(path.c_str()));
}

// The format may hold at most one %s. A format without any is fine too, as printf ignores the
// surplus argument.
void printLine(const char* format, const char* text = "")
{
    if (consoleStream != nullptr)
        consoleStream->printf(format, text);
}
} // namespace

constexpr Placement Layout::placements[Layout::childCount] = {
    {Layout::row, 4, 4, rowWidthInset, FileBrowserEntry::rowHeight, FileBrowser::maxRows, 0,
     FileBrowserEntry::rowHeight, Placement::stretchWidth},
    {Layout::scroll, 38, -scrollBarOverhang, scrollBarWidth, 2 * scrollBarOverhang, 1, 0, 0,
     Placement::fromRight | Placement::stretchHeight},
};

// The 2 added pixels let a last row count that is cut by no more than that: a height of 3 *
// rowHeight - 2 still gives three rows. Above fullRowsHeight the division is skipped and the
// browser takes maxRows.
int FileBrowser::rowCountFor(int height)
{
    return height > fullRowsHeight ? maxRows : juce::jlimit(0, maxRows, (height + 2) / rowHeight);
}

// listIn is dereferenced at once, so it must not be null, and it has to outlive the browser, whose
// destructor still writes to it.
FileBrowser::FileBrowser(int width, int height, FileList* listIn, int usageIn, const FileBrowserNodes& nodesIn)
    : list(*listIn), usage(usageIn), nodes(nodesIn)
{
    const int rowCount = rowCountFor(height);
    for (int j = 0; j < rowCount; ++j)
    {
        rows.push_back(std::make_unique<FileBrowserEntry>(width + rowWidthInset));
        addAndMakeVisible(*rows.back());
    }

    // The range starts at the list's full capacity; refresh narrows it to the number of entries
    // found.
    positionParameter.defineInt("", nullptr, 0, 0, list.capacity);
    scrollBar = std::make_unique<ZarnScrollBar>(scrollBarWidth, height + 2 * scrollBarOverhang, &positionParameter,
                                                list.capacity, 1, rowCount);
    addAndMakeVisible(*scrollBar);

    // A position beyond what the scroll bar allows is pulled back before the rows are filled, so
    // scrolling can't run past the end of the list.
    bindings.bindQuietly(1, &positionParameter,
                         [this]
                         {
                             const int highest = scrollBar->getMaxPosition();
                             if (positionParameter.getIndex() > highest)
                                 setPosition(highest);
                             updateRows();
                         });
    // A disabled browser ignores file changes. An enabled one reads the folder again but keeps its
    // position and selection where it can.
    bindings.bindQuietly(-1, nodes.filesChanged,
                         [this]
                         {
                             if (isEnabled())
                                 refresh(false);
                         });
    // A new order only rearranges the entries already in memory; the folder isn't read again.
    bindings.bindQuietly(3, nodes.fileOrder,
                         [this]
                         {
                             sortAll();
                             updateRows();
                         });

    nameParameter.defineString("", nullptr, 0, nameLength);
    list.medium = FileList::workingMedium;
    list.folder = &folderText;
    // refresh begins by looking for a selection among list.count entries, so the count is cleared
    // first to keep leftovers in the shared list from being taken for one.
    list.count = 0;
    refresh(false);

    // Only library usage marks the active show and scene, as updateRows passes empty names
    // otherwise, so only then do changes of these two need new rows.
    if (usage == filebrowser::libraryUsage)
        bindings.bindQuietly(2, std::vector<ncl::Cnode*>{nodes.activeScene, nodes.activeShow},
                             [this] { updateRows(); });
    setSize(width, height);
}

FileBrowser::~FileBrowser()
{
    // The list points into this object's own folderText. The pointer is cleared only if it is
    // still ours, so a folder set by another user of the list is left alone.
    if (list.folder == &folderText)
        list.folder = nullptr;
}

const char* FileBrowser::textOf(ncl::Cpar* par) const
{
    return ncl::textOf(par);
}

// Position changes go through the parameter, so its binding limits them and refills the rows in
// the same way as a move of the scroll bar.
void FileBrowser::setPosition(int index)
{
    positionParameter.setIndex(index, ncl::noForce, ncl::editorSource);
}

// Opens path as the new top folder: baseFolder gets the same text and becomes the limit for going
// up. A null or empty path clears both and sets the medium to 0, which makes scanFolder leave the
// list empty.
void FileBrowser::setFolder(const char* path)
{
    if (path == nullptr || *path == 0)
    {
        list.medium = 0;
        folderText.clear();
        baseFolder.clear();
    }
    else
    {
        // Kept as a full path: the folder is the browser's own state, whatever the working directory.
        const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile(juce::String::fromUTF8(path));
        folderText = folder.getFullPathName().replaceCharacter('\\', '/').toStdString();
        baseFolder = folderText;
        list.medium = FileList::workingMedium;
    }
    setPosition(0);
    refresh(true);
}

void FileBrowser::chooseWorkingFolder()
{
    // The chooser starts in the folder on show, then falls back to the base folder and at last to
    // the user's documents.
    const std::string& shown = folderText.empty() ? baseFolder : folderText;
    popups::FileChoice choice;
    choice.kind = popups::FileChoice::Kind::folder;
    choice.title = chooserTitle;
    choice.start = shown.empty() ? juce::File::getSpecialLocation(juce::File::userDocumentsDirectory) : fileOf(shown);
    choice.pattern = anyFile;
    // The browser may be gone by the time a folder is chosen, so the callback holds a SafePointer,
    // which turns null on deletion. An empty File means that nothing was chosen.
    popups::chooseFile(choice,
                       [safe = juce::Component::SafePointer<FileBrowser>(this)](const juce::File& chosen)
                       {
                           if (safe != nullptr && chosen != juce::File())
                               safe->takeWorkingFolder(chosen);
                       });
}

void FileBrowser::takeWorkingFolder(const juce::File& chosen)
{
    const auto path = chosen.getFullPathName().replaceCharacter('\\', '/');
    // "libhomedir" holds 255 bytes: a longer path would be kept cut, naming another folder at the next start.
    if (nodes.libraryHome != nullptr && path.getNumBytesAsUTF8() < 256)
        nodes.libraryHome->setFromText(path.toRawUTF8(), -1, ncl::noForce, ncl::editorSource);
    // The folder is opened even when its path was too long to be stored, so it then holds for this
    // session only.
    setFolder(path.toRawUTF8());
}

// The filter is applied when rows are filled, not when the folder is scanned, so a change needs no
// new scan and leaves entries and selection as they are.
void FileBrowser::setFileTypeFilter(int type)
{
    if (type == filter)
        return;
    filter = type;
    updateRows();
}

void FileBrowser::getFolderPath(Cstrref* out) const
{
    if (out == nullptr)
        return;
    out->clear();
    out->append(filebrowser::pathPrefixOf(folderText).c_str());
}

// pathOut is emptied before the index is tested, so a bad index can't leave an old path in it. The
// pointer returned leads into the list's own storage, whose contents the next scan or sort
// replaces.
FileListEntry* FileBrowser::getEntry(int index, Cstrref* pathOut)
{
    if (pathOut != nullptr)
        pathOut->clear();
    if (index < 0 || index >= list.count)
        return nullptr;
    auto& entry = list.entries[(size_t) index];
    if (pathOut != nullptr)
        pathOut->append(filebrowser::childPath(folderText, entry.fileName).c_str());
    return &entry;
}

juce::File FileBrowser::getEntryFile(int index) const
{
    if (index < 0 || index >= list.count || folderText.empty())
        return {};
    return fileOf(filebrowser::childPath(folderText, list.entries[(size_t) index].fileName));
}

// Packs two answers into one number. A single selected entry gives its index plus one, negated;
// several give their count; none gives 0. With only entry 4 selected the result is -5, and callers
// get the index back as 5 - 1; with entries 1 and 4 it is 2.
int FileBrowser::countSelected() const
{
    int selected = 0;
    int last = 0;
    for (int i = 0; i < list.count; ++i)
        if (list.entries[(size_t) i].selected != 0)
        {
            ++selected;
            last = i + 1;
        }
    return selected == 1 ? -last : selected;
}

// Reads the folder again and carries the selection over by file name, since indices may shift.
// Only the first of several selected entries is remembered. With resetPosition the list starts at
// the top with nothing selected.
void FileBrowser::refresh(bool resetPosition)
{
    // A copy is needed because the scan overwrites the entries the name comes from.
    std::string remembered;
    for (int i = 0; i < list.count; ++i)
    {
        auto& entry = list.entries[(size_t) i];
        if (entry.selected != 0 && remembered.empty())
            remembered = entry.fileName;
        entry.selected = 0;
    }

    scanFolder();

    const int previous = positionParameter.getIndex();
    if (resetPosition || list.count < previous)
        setPosition(0);
    // A range of 0 to count has count + 1 steps, so 12 entries give 13. The range is defined anew
    // only when that number changes, and the position is read before and written back after.
    if (positionParameter.getSteps() != list.count + 1)
    {
        const int index = positionParameter.getIndex();
        positionParameter.defineInt("", nullptr, 0, 0, list.count);
        setPosition(index);
    }

    bool kept = false;
    if (!resetPosition && !remembered.empty())
        for (int i = 0; i < list.count; ++i)
            if (remembered == list.entries[(size_t) i].fileName)
            {
                list.entries[(size_t) i].selected = 1;
                kept = true;
            }
    updateRows();
    // The owner hears of it only when a selection was lost, for example because the file has gone
    // or the folder was changed.
    if (!remembered.empty() && !kept)
        notifyOwner(selectionChanged);
}

void FileBrowser::scanFolder()
{
    // Clearing the count first makes the list come out empty when there is no medium or no folder.
    list.count = 0;
    if (list.medium != 0)
    {
        // The busy screen appears for a scan only while the recorder is doing something; otherwise
        // the scan is merely counted.
        const bool recorderBusy = ncl::indexOf(nodes.recorderState, recorderStopped) != recorderStopped;
        BusyScope busy(recorderBusy ? BusyDisplay::show : BusyDisplay::countOnly);
        if (!folderText.empty())
            filebrowser::scanFolder(list, fileOf(folderText), usage);
    }
    sortAll();
}

void FileBrowser::sortAll()
{
    const auto order = (filebrowser::FileOrder) ncl::indexOf(nodes.fileOrder, 0);
    // The bounds are inclusive, so an empty list passes 0 and -1, a range without entries.
    filebrowser::sortEntries(list, 0, list.count - 1, order);
}

void FileBrowser::updateRows()
{
    const bool header = !folderText.empty();
    const int position = positionParameter.getIndex();
    const char* activeShow = usage == filebrowser::libraryUsage ? textOf(nodes.activeShow) : "";
    const char* activeScene = usage == filebrowser::libraryUsage ? textOf(nodes.activeScene) : "";
    for (int j = 0; j < (int) rows.size(); ++j)
    {
        auto& r = *rows[(size_t) j];
        // Inside a folder the first row is a fixed header that doesn't scroll. It shows whether
        // this is the working folder itself or a folder below it.
        if (header && j == 0)
        {
            const int index =
                folderText == baseFolder ? FileBrowserEntry::workingFolderHeader : FileBrowserEntry::subfolderHeader;
            r.setEntry(&list, index, filebrowser::headerMark(folderText, activeShow), 0);
            continue;
        }
        // The header pushes the entries down by one row: with position 3, row 2 shows entry 4.
        // Rows past the end get an index beyond the count and mark 0.
        const int index = position + j - (header ? 1 : 0);
        const uint32_t mark =
            index < list.count
                ? filebrowser::entryMark(folderText, list.entries[(size_t) index].fileName, activeShow, activeScene)
                : 0;
        r.setEntry(&list, index, mark, filter);
    }
    const int items = list.count + (header ? 1 : 0);
    // The second value is the number of items still below the last row. With 20 entries, a header,
    // 10 rows and position 4 it is 21 - 10 - 4 = 7, the entries 13 to 19. It turns negative when
    // everything fits.
    scrollBar->setContent(items, items - (int) rows.size() - position);
}

juce::Component* FileBrowser::childAt(int child, int n)
{
    // The layout asks for maxRows rows, but a low browser has built fewer; the surplus ones get
    // null.
    if (child == Layout::row && n >= 0 && n < (int) rows.size())
        return rows[(size_t) n].get();
    if (child == Layout::scroll && n == 0)
        return scrollBar.get();
    return nullptr;
}

void FileBrowser::resized()
{
    gui_modules::place(Layout::placements, getWidth(), getHeight(), [this](int c, int n) { return childAt(c, n); });
}

void FileBrowser::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(backgroundColour));
}

void FileBrowser::mouseWheelMove(const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    // A wheel turn over the rows is handed to the scroll bar, in the bar's own coordinates, so
    // there is one place that decides how far to scroll.
    scrollBar->mouseWheelMove(event.getEventRelativeTo(scrollBar.get()), wheel);
}

void FileBrowser::handleMessage(const juce::Message& message)
{
    const auto* event = CallbackEvent::from(message);
    if (event == nullptr)
        return;
    if (event->code == CallbackEvent::listRowClicked)
        rowClicked(event->value);
    else if (event->code == CallbackEvent::nameEditorDone && event->value == NameEditor::actionNotice)
        nameConfirmed();
}

// Codes carry the entry's index plus one, and the sign tells two kinds of click apart. A code of 5
// selects entry 4 alone, or opens it if it is a folder already selected; -5 opens it straight away
// if it is a folder and does nothing for a file. goUpCode is tested before the code is read as a
// number.
void FileBrowser::rowClicked(int code)
{
    if (code == FileBrowserEntry::goUpCode)
    {
        if (folderText.empty())
            return;
        folderText = filebrowser::parentWithin(folderText, baseFolder);
        refresh(true);
        notifyOwner(selectionChanged);
        return;
    }
    if (code == 0)
        return;
    const int index = std::abs(code) - 1;
    // The click arrives as a message, and the list may have become shorter since it was posted.
    if (index >= list.count)
        return;
    auto& entry = list.entries[(size_t) index];
    const bool isFolder = entry.type == FileTypeCode::folder;
    if (code > 0 && !(entry.selected != 0 && isFolder))
    {
        for (int i = 0; i < list.count; ++i)
            list.entries[(size_t) i].selected = i == index ? 1 : 0;
        updateRows();
        notifyOwner(selectionChanged);
        return;
    }
    if (isFolder)
        enterFolder(entry);
}

// entry refers into the list that refresh rewrites, so its name is joined to the path first and
// entry mustn't be used afterwards.
void FileBrowser::enterFolder(const FileListEntry& entry)
{
    folderText = filebrowser::childPath(folderText, entry.fileName);
    refresh(true);
    notifyOwner(selectionChanged);
}

void FileBrowser::nameConfirmed()
{
    const char* text = nameParameter.getText(false);
    if (text == nullptr || *text == 0)
        return;
    if (pendingAction == createFolderAction)
    {
        if (!createFolder(text))
            notifyOwner(alertPrepared);
        return;
    }
    // A rename needs exactly one selected entry, which countSelected reports as a negative number;
    // none or several end it here.
    const int selected = countSelected();
    if (pendingAction != renameAction || selected >= 0)
        return;
    auto& entry = list.entries[(size_t) (-selected - 1)];
    if (!filebrowser::isSingleComponentName(text))
    {
        // Refused before the record changes: the entry keeps its names.
        prepareError("RENAME ERROR", "INVALID NAME");
        notifyOwner(alertPrepared);
        return;
    }
    // Copied because the record is about to take the new name, while the rename on disk still
    // needs the old one.
    const std::string oldName = entry.fileName;
    // The text is cut to fit the display name without splitting a UTF-8 character, and the ending
    // for the entry's type is then added to the file name only.
    const int stem = filebrowser::utf8PrefixLength(text, FileListEntry::displayNameSize - 1);
    const std::string newName = std::string(text, (size_t) stem) + fileTypeName(entry.type, false);
    if (newName.size() >= (size_t) FileListEntry::fileNameSize)
    {
        prepareError("RENAME ERROR", "INVALID NAME");
        notifyOwner(alertPrepared);
        return;
    }
    // The record takes the new names before the file is renamed, because the refresh after a
    // successful rename looks for the selected entry by this name.
    std::memcpy(entry.displayName, text, (size_t) stem);
    entry.displayName[stem] = 0;
    std::memcpy(entry.fileName, newName.c_str(), newName.size() + 1);
    notifyOwner(renameEntry(oldName.c_str(), newName.c_str()) ? selectionChanged : alertPrepared);
}

bool FileBrowser::createFolder(const char* name)
{
    BusyScope busy(BusyDisplay::show);
    if (!filebrowser::isSingleComponentName(name) || folderText.empty())
    {
        prepareError("FILE I/O ERROR", "INVALID NAME");
        return false;
    }
    // An existing folder of this name counts as success, as createDirectory only makes sure that
    // the folder is there.
    const auto result = fileOf(filebrowser::childPath(folderText, name)).createDirectory();
    if (result.failed())
    {
        // The string is kept in a variable because the raw pointers taken from it are valid only
        // while it lives.
        const auto error = result.getErrorMessage();
        prepareError("FILE I/O ERROR", error.toRawUTF8());
        printLine("FIO createDirectory error: %s\n", error.toRawUTF8());
        return false;
    }
    refresh(false);
    return true;
}

// An empty or unchanged name counts as success without touching the disk. After a real rename the
// folder is read again; on failure the alert's text is prepared and the caller posts the notice
// that brings it up.
bool FileBrowser::renameEntry(const char* oldName, const char* newName)
{
    if (newName == nullptr || *newName == 0 || (oldName != nullptr && std::strcmp(oldName, newName) == 0))
        return true;
    BusyScope busy(BusyDisplay::countOnly);
    switch (filebrowser::renameInFolder(folderText, oldName, newName))
    {
        case filebrowser::RenameOutcome::done:
            refresh(false);
            return true;
        case filebrowser::RenameOutcome::invalidName:
            prepareError("RENAME ERROR", "INVALID NAME");
            return false;
        case filebrowser::RenameOutcome::fileExists:
            prepareError("RENAME ERROR", "FILE NAME EXISTS");
            return false;
        case filebrowser::RenameOutcome::failed:
            break;
    }
    prepareError("FILE I/O ERROR", "RENAMING ERROR");
    printLine("FIO error: ERROR RENAMING\n");
    return false;
}

// Works in two calls. The first, unconfirmed, only fills the alert window with the question and
// returns false; the second, with confirmed set, deletes. True means there is nothing left to do,
// which includes an empty selection.
bool FileBrowser::deleteSelected(bool confirmed)
{
    const int selected = countSelected();
    if (list.count == 0 || selected == 0)
        return true;
    if (!confirmed)
    {
        if (alertWin == nullptr)
            return false;
        constexpr bool autoClose = true;
        alertWin->setKind(AlertWin::confirm, autoClose);
        bool anyFolder = false;
        for (int i = 0; i < list.count; ++i)
            anyFolder = anyFolder || (list.entries[(size_t) i].selected != 0 &&
                                      list.entries[(size_t) i].type == FileTypeCode::folder);
        const auto* single = selected < 0 ? &list.entries[(size_t) (-selected - 1)] : nullptr;
        if (single != nullptr)
            alertWin->setMessage(anyFolder ? "DELETE FOLDER" : "DELETE FILE", single->displayName);
        else
            alertWin->setMessage("DELETE FILES/FOLDER", "");
        alertWin->line3Label->setText(anyFolder ? "ALL FILES AND FOLDERS INSIDE WILL BE DELETED!"
                                                : "THIS ACTION CANNOT BE UNDONE",
                                      juce::dontSendNotification);
        alertWin->line1Label->setColour(juce::Label::textColourId, juce::Colour(questionColour));
        // This code tells the owner which question the window's answer belongs to.
        alertWin->actionCode = deleteQuestion;
        return false;
    }

    BusyScope busy(BusyDisplay::show);
    for (int i = 0; i < list.count; ++i)
    {
        const auto& entry = list.entries[(size_t) i];
        if (entry.selected == 0)
            continue;
        // The lock is tested entry by entry as the pass reaches it, and a locked entry ends the
        // pass with an alert.
        if (entry.locked != 0)
        {
            prepareError("FILE LOCKED", entry.displayName, "PLEASE UNLOCK BEFORE DELETING");
            return false;
        }
        // The name is checked before it is joined to the folder path, so one that fails the check
        // never reaches deleteEntry, which may remove a whole folder.
        if (!filebrowser::isSingleComponentName(entry.fileName) ||
            !filebrowser::deleteEntry(fileOf(filebrowser::childPath(folderText, entry.fileName))))
        {
            prepareError("FILE I/O ERROR", "CAN'T DELETE FILE");
            printLine("FIO deleteFile error \n");
            return false;
        }
    }
    refresh(false);
    return true;
}

// Only fills the window in; showing it is left to the owner, who learns of it through
// alertPrepared or a false result. Without an alert window the text is dropped.
void FileBrowser::prepareError(const char* line1, const char* line2, const char* line3)
{
    if (alertWin == nullptr)
        return;
    constexpr bool autoClose = true;
    alertWin->setKind(AlertWin::error, autoClose);
    alertWin->setMessage(line1, line2);
    alertWin->line3Label->setText(juce::String::fromUTF8(line3), juce::dontSendNotification);
}

// The notice is posted as a message, so the owner acts on it after the current operation has
// finished. A parent that is no MessageListener, or no parent at all, gets nothing.
void FileBrowser::notifyOwner(int value)
{
    if (auto* owner = dynamic_cast<juce::MessageListener*>(getParentComponent()))
        postCallbackEvent(owner, CallbackEvent::libraryRefresh, value, nullptr);
}
