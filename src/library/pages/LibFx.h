// The library window's FX tab: saves an effects unit as an FX preset, loads a preset into an FX slot and aims a
// preset scene at another slot.
#pragma once

#include "gui_modules/ActionButton.h"
#include "gui_modules/BindingSet.h"
#include "gui_modules/Placement.h"
#include "gui_modules/TextLabel.h"
#include "library/DocumentEngine.h"
#include "library/pages/LibrarySave.h"
#include "library/pages/LibraryTabPage.h"
#include "ncl/Cpar.h"
#include "popups/AlertQuestion.h"
#include "views/CallbackEvent.h"
#include "views/FxSlotFrame.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

class FileBrowser;
class FxSlotSelect;
class LibShow;
class ShowFile;

/*
    Who calls whom: the library window makes the page once and tells it every selection (setSelection). The page
    reads and writes presets only through its DocumentEngine, asks on the shared alert through an AlertQuestion
    (only the answer to its own question loads) and opens the channel section's FX slot chooser (handed in by the
    window). SAVE goes through the tabs' one LibrarySave: a preset saved in SHOW mode joins the open show after the
    cursor once its write succeeded. Message thread only.

    The FX slot parameter is one for the program: the window's ADD stores it as a new FX scene's slot.
*/
class LibFx : public LibraryTabPage,
              public juce::MessageListener,
              public juce::Button::Listener,
              private LibrarySave::Tab
{
public:
    enum Key : int
    {
        saveKey,
        loadKey,
        updateSceneKey,
        keyCount
    };

    enum Child : int
    {
        firstKey = 0,
        slotFrame = keyCount,
        modelLabel,
        childCount
    };
    static const gui_modules::Placement placements[childCount];

    /** The alert questions this page asks. */
    enum Question : int
    {
        loadQuestion = 1,
        overwriteQuestion = 3
    };

    LibFx(int width, int height, FileBrowser* browser, ShowFile* localList, LibShow* showPage);
    ~LibFx() override;

    void setSelection(FileListEntry* file, ce::LibraryEntry* entry, const char* path) override;

    /** The engine the keys call; null restores the standard one. */
    void setDocumentEngine(library::DocumentEngine* engine);
    /** Where the channel section's FX slot chooser is found; none: the frame chooses nothing. */
    void setSlotChooser(std::function<FxSlotSelect*()> chooser);

    gui_modules::ActionButton& getKey(Key key) { return *keys[(size_t) key]; }
    FxSlotFrame& getFrame() { return *frame; }
    gui_modules::TextLabel& getModelLabel() { return *label; }
    int getPreview() const { return preview; }
    juce::Component* childAt(int child, int n = 0);

    void paint(juce::Graphics& g) override;
    void resized() override;
    void handleMessage(const juce::Message& message) override;
    void buttonClicked(juce::Button* button) override;

    FileBrowser* const browser;
    ShowFile* const localList;
    LibShow* const showPage;
    /** The name editor's text for SAVE. */
    ncl::CparStr presetName{nullptr};
    /** The effects unit 1..16, step 0..15. */
    ncl::CparInt& slot;

private:
    void slotChanged();
    uint32_t savedKind() const override;
    bool writeSaved(const std::string& path) override;
    showlist::AddSources sceneSources() override;
    void askLoad();
    void load();
    void updateScene();
    void slotChosen(const CallbackEvent& event);
    void answered(int code);
    bool showMode() const;

    ce::Clibrary* const local;
    ncl::Cpar* const confirmLoad;
    std::array<std::unique_ptr<gui_modules::ActionButton>, keyCount> keys;
    std::unique_ptr<FxSlotFrame> frame;
    std::unique_ptr<gui_modules::TextLabel> label;
    std::string selectedPath;
    int preview = -1;
    bool valid = false;
    ce::LibraryEntry* sceneEntry = nullptr;
    library::DocumentEngine* engine = &library::DocumentEngine::standard();
    std::function<FxSlotSelect*()> slotChooser;
    AlertQuestion question;
    LibrarySave save;
    // Last: its callbacks use everything above.
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(LibFx)
};
