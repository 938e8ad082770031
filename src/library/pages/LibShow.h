// The library window's SHOW tab: opens, creates, saves and closes the show open in the editor, chooses the working
// folder, asks the window to add the selected item, and edits the selected scene's tag and MIDI string.
#pragma once

#include "gui_modules/ActionButton.h"
#include "gui_modules/BindingSet.h"
#include "gui_modules/Placement.h"
#include "library/DocumentEngine.h"
#include "library/pages/LibraryTabPage.h"
#include "ncl/Cpar.h"
#include "popups/AlertQuestion.h"

#include <array>
#include <memory>
#include <string>

class FileBrowser;
class Library;
class ShowFile;

/*
    Who calls whom: the library window makes the page once, tells it every selection (setSelection), whether its
    add action is possible (setAddEnabled) and that the show changed (markModified; the other tabs too). The page
    reads and writes the editor-local "lib" node, calls the document engine, asks its questions on the shared alert
    through an AlertQuestion and hears the name editor's notice (nameEditorDone). Message thread only.
*/
class LibShow : public LibraryTabPage, public juce::MessageListener, public juce::Button::Listener
{
public:
    /** The nine keys, in the order of the layout table. */
    enum Key : int
    {
        openKey,
        createKey,
        folderKey,
        saveKey,
        closeKey,
        saveAsKey,
        addItemKey,
        editTagKey,
        sendMidiKey,
        keyCount
    };

    struct Layout
    {
        static const gui_modules::Placement placements[keyCount];
    };

    /** The alert questions this page asks. */
    enum Question : int
    {
        openQuestion = 2,
        closeQuestion = 4,
        overwriteQuestion = 8
    };

    static constexpr juce::uint32 bandColour = 0xff2b2b2b;
    static constexpr int nameLength = 64;
    static constexpr int tagLength = 11;
    static constexpr int midiLength = 63;
    static constexpr const char* showExtension = ".show";
    static constexpr const char* newShowName = "NEW SHOW";

    LibShow(int width, int height, Library* window);
    ~LibShow() override;

    void setSelection(FileListEntry* file, ce::LibraryEntry* entry, const char* path) override;
    /** The page's add-to-show key is enabled when both are true. */
    void setAddEnabled(bool a, bool b);
    bool isAddEnabled() const { return addEnabled; }
    /** The editor's show has changes not yet saved. */
    void markModified() { modified.setIndex(1, ncl::noForce, ncl::editorSource); }

    /** The engine the page saves and opens shows with; null restores the standard one. */
    void setDocumentEngine(library::DocumentEngine* engine);

    gui_modules::ActionButton& getKey(Key key) { return *keys[(size_t) key]; }
    juce::Component* childAt(int child, int n = 0);

    void paint(juce::Graphics& g) override;
    void resized() override;
    void handleMessage(const juce::Message& message) override;

    Library* const window;
    /** 1 while the show has unsaved changes. */
    ncl::CparInt modified{nullptr};
    /** The name editor's text for CREATE and SAVE AS. */
    ncl::CparStr showName{nullptr};
    ncl::CparStr sceneTag{nullptr};
    ncl::CparStr midiText{nullptr};

    void buttonClicked(juce::Button* button) override;

private:
    enum class Pending
    {
        none,
        create,
        saveAs,
        tag,
        midi
    };

    void refreshKeys();
    bool isShowOpen() const;
    std::string activeShow() const;
    std::string browserFolder() const;
    /** The folder SAVE AS and the overwrite answer write to: the show's own in SHOW mode, else the browser's. */
    std::string saveFolder() const;
    void openEditor(Key at, ncl::Cpar& target, int maxLength, const char* title, const char* action, const char* image,
                    int mode, Pending awaited);
    void nameEntered();
    void create();
    void saveAs();
    void save();
    void closeShow();
    void openShow();
    void editScene(const ncl::CparStr& typed, char* field, size_t size);
    void writeShow(const std::string& path);
    void setMode(int mode);
    void refreshPane();
    void answered(int code);

    ce::Clibrary* const library;
    std::array<std::unique_ptr<gui_modules::ActionButton>, keyCount> keys;
    std::string selectedShowPath;
    ce::LibraryEntry* scene = nullptr;
    Pending pending = Pending::none;
    bool addEnabled = false;
    library::DocumentEngine* engine = &library::DocumentEngine::standard();
    AlertQuestion question;
    // Last: its callbacks use everything above.
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(LibShow)
};
