// The library window's list of PC files: one folder below the working folder, its entries sorted four ways, with
// the active show and scene marked; it enters folders, goes back up, and creates, renames and deletes entries.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/Placement.h"
#include "gui_modules/ZarnScrollBar.h"
#include "ncl/Cpar.h"
#include "popups/FileBrowserEntry.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>
#include <string>
#include <vector>

class Cstrref;

/*
    Who calls whom: the library window owns the FileList and one browser; it sets the working folder (setFolder),
    the type filter by tab (setFileTypeFilter), reads entries and the selection, writes nameParameter and
    pendingAction before it opens the name editor, and calls deleteSelected. The rows post their clicks to the
    browser, the name editor its confirmation; the browser posts CallbackEvent libraryRefresh to its parent: value 0
    when the selection or the folder changed, 1 when a create or rename failed and the alert holds the message for
    the owner to show. The browser keeps its folder as its own state and works with full paths: the process's
    working directory never changes. Message thread only; file operations block it under the busy screen.
*/

/** The nodes a browser follows and writes, handed in by its owner; any may be null. */
struct FileBrowserNodes
{
    /** "filesort": the order of the entries. */
    ncl::Cpar* fileOrder = nullptr;
    /** The library-files-changed trigger: the browser rescans when it fires. */
    ncl::Cpar* filesChanged = nullptr;
    /** "$actshow" and "$active": full paths of the active show and scene. */
    ncl::Cpar* activeShow = nullptr;
    ncl::Cpar* activeScene = nullptr;
    /** "libhomedir": where a chosen working folder is kept. */
    ncl::Cpar* libraryHome = nullptr;
    /** The recorder's "$actstate": the busy screen shows during a scan only while it is not STOP. */
    ncl::Cpar* recorderState = nullptr;
};

class FileBrowser : public juce::Component, public juce::MessageListener
{
public:
    /** What the owner asks of the name editor's confirmation. */
    enum PendingAction : int
    {
        noAction = 0,
        createFolderAction = 2,
        renameAction = 3
    };

    /** The notice values of CallbackEvent::libraryRefresh. */
    static constexpr int selectionChanged = 0;
    static constexpr int alertPrepared = 1;
    /** The alert's action code of the deletion question. */
    static constexpr int deleteQuestion = 1;

    static constexpr int rowHeight = FileBrowserEntry::rowHeight;
    static constexpr int maxRows = 16;
    static constexpr uint32_t backgroundColour = 0xff2b2b2b;
    static constexpr const char* chooserTitle = "SELECT WORKING FOLDER";
    /** The length a name parameter holds. */
    static constexpr int nameLength = 64;

    /** The rows (as many as the height takes) and the scroll bar, which reaches 4 pixels beyond the top and bottom. */
    struct Layout
    {
        enum Child : int
        {
            row,
            scroll,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    /** The rows for a browser height: 16 above 677 pixels, else (height + 2) / 40. */
    static int rowCountFor(int height);

    FileBrowser(int width, int height, FileList* list, int usage, const FileBrowserNodes& nodes);
    ~FileBrowser() override;

    /** The working folder: shows it from the top; an empty path empties the list. */
    void setFolder(const char* path);
    /** Asks for a folder through the dialog layer, starting at the folder shown; a choice (later, on the message
        thread) becomes the working folder and is written into "libhomedir". Cancel changes nothing. */
    void chooseWorkingFolder();
    /** Rows of other types are dimmed (0 none); the rows are redrawn, the folder not rescanned. */
    void setFileTypeFilter(int type);
    int getFileTypeFilter() const { return filter; }

    /** The folder with one trailing "/". */
    void getFolderPath(Cstrref* out) const;
    /** The entry at index, its path (folder, "/", name) into pathOut; null (and pathOut cleared) beyond the list. */
    FileListEntry* getEntry(int index, Cstrref* pathOut);
    /** The entry's full path as a file; an invalid file beyond the list. */
    juce::File getEntryFile(int index) const;
    /** 0 for none, -k for the single selected k-th entry, n for n selected. */
    int countSelected() const;
    /**
        Unconfirmed: prepares the deletion question on the alert (action code deleteQuestion) and answers false.
        Confirmed: deletes the selected entries in order under the busy screen, folders with their contents and links
        without their targets, and stops at a locked entry or a failure with the alert's message (false); entries
        deleted before a stop stay deleted. True when nothing was selected or everything selected went.
    */
    bool deleteSelected(bool confirmed);
    /** Rescans the folder; the selection is kept by name unless resetPosition. */
    void refresh(bool resetPosition);
    /** Creates the folder name in the folder shown; false (alert prepared) for a bad name or a failure. */
    bool createFolder(const char* name);
    /** Renames oldName to newName in the folder shown; false (alert prepared) when refused or failed. */
    bool renameEntry(const char* oldName, const char* newName);

    const std::string& getFolderText() const { return folderText; }
    const std::string& getBaseFolder() const { return baseFolder; }
    int getUsage() const { return usage; }
    const FileList& getFileList() const { return list; }
    int getRowCount() const { return (int) rows.size(); }
    FileBrowserEntry& getRow(int r) { return *rows[(size_t) r]; }
    ncl::CparInt& getPositionParameter() { return positionParameter; }
    ZarnScrollBar& getScrollBar() { return *scrollBar; }

    juce::Component* childAt(int child, int n = 0);

    void paint(juce::Graphics& g) override;
    void resized() override;
    void mouseWheelMove(const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel) override;
    void handleMessage(const juce::Message& message) override;

    /** What the name editor edits for "CREATE FOLDER" and "RENAME ENTRY". */
    ncl::CparStr nameParameter{nullptr};
    int pendingAction = noAction;

private:
    void takeWorkingFolder(const juce::File& chosen);
    void scanFolder();
    void sortAll();
    void updateRows();
    void rowClicked(int code);
    void nameConfirmed();
    void enterFolder(const FileListEntry& entry);
    void notifyOwner(int value);
    void setPosition(int index);
    void prepareError(const char* line1, const char* line2, const char* line3 = "");
    const char* textOf(ncl::Cpar* par) const;

    FileList& list;
    const int usage;
    const FileBrowserNodes nodes;
    int filter = 0;
    std::string folderText;
    std::string baseFolder;
    ncl::CparInt positionParameter{nullptr};
    std::vector<std::unique_ptr<FileBrowserEntry>> rows;
    std::unique_ptr<ZarnScrollBar> scrollBar;
    // Last: its callbacks use everything above.
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FileBrowser)
};
