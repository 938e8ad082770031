// One saving tab's SAVE, written once for the SNAP, SNIP, CHAN and FX tabs: the name editor, the typed name's path,
// the question before a file is overwritten, and the new file joining the open show once it was written.
#pragma once

#include "library/LibraryPaths.h"
#include "shell/ShowList.h"

#include <cstdint>
#include <juce_gui_basics/juce_gui_basics.h>
#include <string>

class AlertQuestion;
class FileBrowser;
class LibShow;
class ShowFile;
namespace ce
{
class Clibrary;
}
namespace ncl
{
class Cpar;
}

/*
    Who calls whom: a tab page owns one LibrarySave and implements its Tab. SAVE opens the name editor (its notice
    goes to the page); the page hands the editor's action to named() and the first button of its overwrite question
    to overwriteConfirmed(). The flow composes the path (the show's folder in SHOW mode, else the browser's; a
    refused name says "FILE I/O ERROR" / "WRONG FILE NAME" and writes nothing), asks on the page's own AlertQuestion
    before it overwrites, lets the page write (a write that fails says so, with its reason, on the alert), and only
    after a write that succeeded adds the file to the open show in SHOW mode. Message thread only.
*/
class LibrarySave
{
public:
    /** What the page saves. */
    class Tab
    {
    public:
        virtual ~Tab() = default;
        /** The FileTypeCode a typed name is saved as now: its extension and the kind of its scene. */
        virtual uint32_t savedKind() const = 0;
        /** Writes the file at path; false when nothing was written, which the document's writer has shown. */
        virtual bool writeSaved(const std::string& path) = 0;
        /** What a new scene of the saved file takes from the page besides the file. */
        virtual showlist::AddSources sceneSources() { return {}; }
    };

    /** The page's texts: its name editor's title and mode, and its overwrite question with the question's code. */
    struct Texts
    {
        const char* editorTitle = "";
        int editorMode = 0;
        const char* existsTitle = "";
        const char* existsText = "";
        int overwriteQuestion = 0;
    };

    /** Where the page saves: its browser and the local show with the SHOW page and the list that hear of a scene. */
    struct Places
    {
        const FileBrowser* browser = nullptr;
        ce::Clibrary* local = nullptr;
        LibShow* showPage = nullptr;
        ShowFile* localList = nullptr;
    };

    static constexpr int nameLength = 64;

    LibrarySave(Tab& tab, juce::Component& owner, ncl::Cpar& name, AlertQuestion& question, const Texts& texts,
                const Places& places);

    /** The name editor on the name, launched at the SAVE key; its action comes back to the owner. */
    void openEditor(juce::Component& at);
    /** The name editor's action: nothing for an empty name; a refused path says so; an existing file is asked
        about first; else the file is written. */
    void named();
    /** The overwrite question's first button: the path composed again and written. */
    void overwriteConfirmed();
    /** In SHOW mode with a show open, the file joins it after the cursor; the SHOW page and the list hear. */
    void addToShow(const std::string& path);

    /** The typed name's path now; a refused path says so on the alert. */
    library::SavePath path() const;

private:
    void write(const std::string& path);
    bool showMode() const;

    Tab& tab;
    juce::Component& owner;
    ncl::Cpar& name;
    AlertQuestion& question;
    const Texts texts;
    const Places places;

    JUCE_DECLARE_NON_COPYABLE(LibrarySave)
};
