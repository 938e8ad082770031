// The library window's SNAP tab: saves snapshots (into the open show in SHOW mode), and loads, restores, updates
// and edits the scopes of the selected one.
#pragma once

#include "ce/Cscopes.h"
#include "gui_modules/ActionButton.h"
#include "gui_modules/BindingSet.h"
#include "gui_modules/Placement.h"
#include "library/DocumentEngine.h"
#include "library/pages/LibrarySave.h"
#include "library/pages/LibraryTabPage.h"
#include "ncl/Cpar.h"
#include "popups/AlertQuestion.h"

#include <array>
#include <memory>
#include <string>

class FileBrowser;
class LibShow;
class ShowFile;

/*
    Who calls whom: the library window makes the page once and tells it every selection (setSelection). The keys
    call the document engine with the selected file and the page's own snapshot scope, ask on the shared alert
    through an AlertQuestion, and open the scope editor (its scopeEditorAction notice carries the key's event code).
    SAVE goes through the tabs' one LibrarySave: a snapshot saved in SHOW mode joins the open show after the cursor
    and marks it modified through the SHOW page. Message thread only.
*/
class LibSnap : public LibraryTabPage,
                public juce::MessageListener,
                public juce::Button::Listener,
                private LibrarySave::Tab
{
public:
    /** The eight keys, in the order they are built. */
    enum Key : int
    {
        saveKey,
        saveScopeKey,
        updateKey,
        partialUpdateKey,
        editScopeKey,
        loadKey,
        partialLoadKey,
        restoreKey,
        keyCount
    };

    struct Layout
    {
        static const gui_modules::Placement placements[keyCount];
    };

    /** The alert questions this page asks. */
    enum Question : int
    {
        loadQuestion = 1,
        restoreQuestion = 2,
        updateQuestion = 5,
        overwriteQuestion = 13
    };

    /** The scope editor's event codes of the keys that open it. */
    enum ScopeEvent : int
    {
        partialLoadEvent = 4,
        partialUpdateEvent = 7,
        editScopeEvent = 9,
        saveScopeEvent = 12
    };

    static constexpr juce::uint32 bandColour = 0xff2b2b2b;
    static constexpr juce::uint32 differentFileColour = 0xfff25056;
    static constexpr const char* differentFileText = "THE SELECTED FILE IS DIFFERENT FROM THE ACTIVE FILE";

    LibSnap(int width, int height, FileBrowser* browser, ShowFile* localList, LibShow* showPage);
    ~LibSnap() override;

    void setSelection(FileListEntry* file, ce::LibraryEntry* entry, const char* path) override;
    /** Adds a saved snapshot to the open show after the scene cursor and makes it the cursor; nothing when full. */
    void addToShow(const std::string& path);

    /** The engine the keys call; null restores the standard one. */
    void setDocumentEngine(library::DocumentEngine* engine);

    gui_modules::ActionButton& getKey(Key key) { return *keys[(size_t) key]; }
    ce::Cscopes& getScope() { return scope; }
    const std::string& getSelectedPath() const { return selectedPath; }
    juce::Component* childAt(int child, int n = 0);

    void paint(juce::Graphics& g) override;
    void resized() override;
    void handleMessage(const juce::Message& message) override;

    FileBrowser* const browser;
    ShowFile* const localList;
    LibShow* const showPage;
    /** The name editor's text for SAVE. */
    ncl::CparStr snapshotName{nullptr};

    void buttonClicked(juce::Button* button) override;

private:
    void openScopeEditor(Key at, const char* action, const char* image, ScopeEvent event, int bindMode);
    void scopeConfirmed(int event);
    uint32_t savedKind() const override;
    bool writeSaved(const std::string& path) override;
    void load();
    void restore();
    void update();
    void answered(int code);
    bool readStoredScope(RoutingOnly routing);
    void activeNamesAfter(bool loaded, const std::string& path);
    juce::File selectedFile() const;
    bool showMode() const;

    ce::Clibrary* const local;
    ce::Clibrary* const mirror;
    ncl::Cpar* const confirmLoad;
    std::array<std::unique_ptr<gui_modules::ActionButton>, keyCount> keys;
    ce::Cscopes scope{nullptr, false, 0};
    std::string selectedPath;
    bool routingFile = false;
    bool snapshotSelected = false;
    bool saveWithScope = false;
    library::DocumentEngine* engine = &library::DocumentEngine::standard();
    AlertQuestion question;
    LibrarySave save;
    // Last: its callbacks use everything above.
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(LibSnap)
};
