// The library window's SNIP tab: records the parameters that change within a record focus, adds and removes items
// by scope, and saves, updates and loads snippets (into the open show in SHOW mode).
#pragma once

#include "ce/Cscopes.h"
#include "gui_modules/ActionButton.h"
#include "gui_modules/BindingSet.h"
#include "gui_modules/Placement.h"
#include "gui_modules/TextLabel.h"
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
    mark the trees through library::markScope (REC with the record focus scope, ADD and REMOVE ITEMS with the items
    scope), clear marks at the audio-engine root, call the document engine with the selected snippet, ask on the
    shared alert through an AlertQuestion and open the scope editor (scopeEditorAction carries the key's event code).
    SAVE goes through the tabs' one LibrarySave. The counts come from the root on every fifth editor-local tick
    while the page shows, at once when it is shown and after REC and STOP. Message thread only.
*/
class LibSnip : public LibraryTabPage,
                public juce::MessageListener,
                public juce::Button::Listener,
                private LibrarySave::Tab
{
public:
    /** The eleven keys in the order they are built, then the count label. */
    enum Child : int
    {
        saveKey,
        updateKey,
        loadFocusKey,
        loadKey,
        partialLoadKey,
        recKey,
        stopKey,
        recFocusKey,
        addItemsKey,
        removeItemsKey,
        clearAllKey,
        keyCount,
        countLabel = keyCount
    };

    struct Layout
    {
        static const gui_modules::Placement placements[keyCount + 1];
    };

    /** The alert questions this page asks. */
    enum Question : int
    {
        loadQuestion = 1,
        updateQuestion = 4,
        overwriteQuestion = 7,
        clearQuestion = 8
    };

    /** The scope editor's event codes of the keys that open it with an action. */
    enum ScopeEvent : int
    {
        partialLoadEvent = 3,
        addItemsEvent = 13,
        removeItemsEvent = 15
    };

    static constexpr juce::uint32 bandColour = 0xff2b2b2b;
    static constexpr juce::uint32 narrowedFocusColour = 0xff4175c8;
    static constexpr juce::uint32 recordingBoxColour = 0xfff25056;
    static constexpr juce::uint32 idleBoxColour = 0xff1b1b1b;
    static constexpr juce::uint32 recordedColour = 0xffe0b274;
    static constexpr juce::uint32 emptyColour = 0xff8e8e8e;
    static constexpr juce::uint32 differentFileColour = 0xfff25056;
    static constexpr const char* differentFileText = "THE SELECTED SNIPPET IS DIFFERENT FROM THE ACTIVE SNIPPET";
    /** Ticks of 100 ms between two readings of the counts. */
    static constexpr int refreshTicks = 5;

    LibSnip(int width, int height, FileBrowser* browser, ShowFile* localList, LibShow* showPage);
    ~LibSnip() override;

    void setSelection(FileListEntry* file, ce::LibraryEntry* entry, const char* path) override;
    /** Adds a saved snippet to the open show after the scene cursor and makes it the cursor; nothing when full. */
    void addToShow(const std::string& path);
    /** Reads the counts from the root and sets the keys, the count and its colours. */
    void refresh();

    /** The engine the keys call; null restores the standard one. */
    void setDocumentEngine(library::DocumentEngine* engine);

    gui_modules::ActionButton& getKey(Child key) { return *keys[(size_t) key]; }
    gui_modules::TextLabel& getCountLabel() { return *count; }
    /** The word painted under the count: one parameter, or any other number of them. */
    static const char* countCaptionText(int recorded) { return recorded == 1 ? "PARAMETER" : "PARAMETERS"; }
    ce::Cscopes& getRecordFocusScope() { return recordFocus; }
    ce::Cscopes& getItemsScope() { return items; }
    const std::string& getActivePath() const { return activePath; }
    bool focusCoversAll() const { return focusAll; }
    juce::Component* childAt(int child, int n = 0);

    void paint(juce::Graphics& g) override;
    void resized() override;
    void handleMessage(const juce::Message& message) override;
    void buttonClicked(juce::Button* button) override;

    FileBrowser* const browser;
    ShowFile* const localList;
    LibShow* const showPage;
    /** The name editor's text for SAVE. */
    ncl::CparStr snippetName{nullptr};

private:
    void tick();
    void recordFocusChanged();
    void updateSaveCaption();
    void record();
    void stop();
    void openScopeEditor(Child at, const char* action, const char* image, ScopeEvent event, int bindMode);
    void scopeConfirmed(int event);
    uint32_t savedKind() const override;
    bool writeSaved(const std::string& path) override;
    void load();
    void loadPartly();
    void update();
    void answered(int code);
    juce::File selectedFile() const;
    bool showMode() const;
    void colourCount();

    ce::Clibrary* const local;
    ncl::Cpar* const confirmLoad;
    std::array<std::unique_ptr<gui_modules::ActionButton>, keyCount> keys;
    std::unique_ptr<gui_modules::TextLabel> count;
    ce::Cscopes items{nullptr, false, 0};
    ce::Cscopes recordFocus{nullptr, false, 0};
    std::string selectedPath;
    std::string activePath;
    int recordedCount = -1;
    int focusCount = -1;
    int countdown = 0;
    bool focusAll = true;
    library::DocumentEngine* engine = &library::DocumentEngine::standard();
    AlertQuestion question;
    LibrarySave save;
    // Last: its callbacks use everything above.
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(LibSnip)
};
