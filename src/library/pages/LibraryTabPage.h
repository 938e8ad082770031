// What the library window's six tab pages share until each is built: their place, their title and a record of the
// selections the window hands them.
#pragma once

#include "ce/Clibrary.h"
#include "library/LibraryPaths.h"
#include "shell/FileList.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <string>
#include <vector>

/**
    A tab page of the library window: the window tells it the browser's file or the show's entry selected now, with
    the item's full path (both pointers may be null, the path empty). Until the page is built it keeps every
    selection it is told and shows its title. Message thread only.
*/
class FileBrowser;
namespace ncl
{
class Cpar;
}
class LibShow;
class ShowFile;

class LibraryTabPage : public juce::Component
{
public:
    struct Selection
    {
        const FileListEntry* file = nullptr;
        const ce::LibraryEntry* entry = nullptr;
        std::string path;
    };

    LibraryTabPage(const char* title, int width, int height);

    virtual void setSelection(FileListEntry* file, ce::LibraryEntry* entry, const char* path);

    const std::vector<Selection>& getSelections() const { return selections; }
    const juce::String& getTitle() const { return title; }

    void paint(juce::Graphics& g) override;

    /**
        Where a saving page writes the typed name: into the open show's folder in SHOW mode, else the browser's
        folder. A refused path says "FILE I/O ERROR" / "WRONG FILE NAME" on the alert and comes back refused.
    */
    static library::SavePath savePathFor(const FileBrowser* browser, ce::Clibrary* local, const char* name,
                                         const char* extension);
    /** The SAVE name editor (464 x 160, 64 characters) on name, its notice going to owner. */
    static void openSaveEditor(juce::Component& at, juce::Component* owner, ncl::Cpar* name, const char* title,
                               int mode);
    /** In SHOW mode with a show open, the file just saved joins it after the cursor; the show page and list hear. */
    static void addSavedToShow(ce::Clibrary* local, const std::string& path, const char* extension, uint32_t kind,
                               LibShow* showPage, ShowFile* localList);

private:
    const juce::String title;
    std::vector<Selection> selections;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(LibraryTabPage)
};
