// The library window's CHAN tab: saves a strip as a channel preset, loads a preset into a strip within its scope of
// sections, sends and feeds with its two insert effects aimed at chosen FX slots, and edits a preset scene.
#pragma once

#include "gui_modules/ActionButton.h"
#include "gui_modules/BindingSet.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/Placement.h"
#include "gui_modules/TextLabel.h"
#include "library/ChannelPreset.h"
#include "library/DocumentEngine.h"
#include "library/pages/LibrarySave.h"
#include "library/pages/LibraryTabPage.h"
#include "ncl/Cpar.h"
#include "popups/AlertQuestion.h"
#include "popups/ChannelSelect.h"
#include "popups/SnapshotScopeDot.h"
#include "shell/PresetTabRules.h"
#include "views/CallbackEvent.h"
#include "views/FxSlotFrame.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

class FileBrowser;
class FxSlotSelect;
class LibChannel;
class LibShow;
class ShowFile;

/** The insert effects of the selected preset: a slot frame and, with a known model, its picture and name each. */
class LibChannelPrePost : public juce::Component
{
public:
    enum Child : int
    {
        frames,
        modelLabels,
        childCount
    };
    static const gui_modules::Placement placements[childCount];
    static constexpr int height = 186;
    /** The top of insert i's row. */
    static constexpr int rowTop(int insert) { return insert * 94; }

    explicit LibChannelPrePost(LibChannel& page);

    FxSlotFrame& getFrame(int insert) { return *slotFrames[(size_t) insert]; }
    gui_modules::TextLabel& getModelLabel(int insert) { return *labels[(size_t) insert]; }
    juce::Component* childAt(int child, int n);

    void paint(juce::Graphics& g) override;
    void resized() override;

private:
    LibChannel& page;
    std::array<std::unique_ptr<FxSlotFrame>, 2> slotFrames;
    std::array<std::unique_ptr<gui_modules::TextLabel>, 2> labels;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(LibChannelPrePost)
};

/*
    Who calls whom: the library window makes the page once and tells it every selection (setSelection). The page
    reads and writes presets only through its DocumentEngine, asks on the shared alert through an AlertQuestion
    (so only the answer to its own question loads), opens the channel picker and the scope sub-selections in
    call-out boxes, and the channel section's FX slot chooser (handed in by the window). SAVE goes through the tabs'
    one LibrarySave: a preset saved in SHOW mode joins the open show after the cursor once its write succeeded.
    Message thread only.

    The nine parameters are one set for the program: the window's ADD reads them for a channel preset.
*/
class LibChannel : public LibraryTabPage,
                   public juce::MessageListener,
                   public juce::Button::Listener,
                   private juce::Timer,
                   private LibrarySave::Tab
{
public:
    enum Key : int
    {
        saveKey,
        updateScopeKey,
        loadKey,
        updateSceneKey,
        keyCount
    };

    /** The children the layout table places: the dots (presettabs::Dot) first, then these. */
    enum Child : int
    {
        firstKey = presettabs::dotCount,
        channelBox = firstKey + keyCount,
        noneKey,
        allKey,
        childCount
    };
    static const gui_modules::Placement placements[childCount];

    /** The alert questions this page asks. */
    enum Question : int
    {
        loadQuestion = 1,
        engineQuestion = 2,
        overwriteQuestion = 4
    };

    LibChannel(int width, int height, FileBrowser* browser, ShowFile* localList, LibShow* showPage);
    ~LibChannel() override;

    void setSelection(FileListEntry* file, ce::LibraryEntry* entry, const char* path) override;

    /** The parameters the preset reader fills (the information text is the caller's). */
    ChannelPresetInfo parameters();

    /** The engine the keys call; null restores the standard one. */
    void setDocumentEngine(library::DocumentEngine* engine);
    /** Where the channel section's FX slot chooser is found; none: the pane's frames choose nothing. */
    void setSlotChooser(std::function<FxSlotSelect*()> chooser);

    gui_modules::ActionButton& getKey(Key key) { return *keys[(size_t) key]; }
    SnapshotScopeDot& getDot(int dot) { return *dots[(size_t) dot]; }
    ChannelSelBox& getChannelBox() { return *box; }
    gui_modules::IconButton& getNoneKey() { return *noneButton; }
    gui_modules::IconButton& getAllKey() { return *allButton; }
    LibChannelPrePost& getPane() { return *pane; }
    int getPaneY() const { return paneY; }
    int getPaneTarget() const { return paneTarget; }
    /** True while the pane's slide timer runs: it stops once the pane reaches its target. */
    bool isPaneSliding() const { return isTimerRunning(); }
    int getPreview(int insert) const { return previews[(size_t) insert]; }
    int getPresetKind() const { return presetKind; }
    juce::Component* childAt(int child, int n = 0);

    void paint(juce::Graphics& g) override;
    void resized() override;
    void mouseDown(const juce::MouseEvent& event) override;
    void mouseDrag(const juce::MouseEvent& event) override;
    void mouseUp(const juce::MouseEvent& event) override;
    void handleMessage(const juce::Message& message) override;
    void buttonClicked(juce::Button* button) override;
    /** One step of the pane's slide; the timer stops once the pane stands at its target. */
    void timerCallback() override;

    FileBrowser* const browser;
    ShowFile* const localList;
    LibShow* const showPage;

    /** The name editor's text for SAVE. */
    ncl::CparStr presetName{nullptr};
    /** 1 while a channel preset is selected. */
    ncl::CparBool presetSelected{nullptr};

    /** Target strip 1..76, step 0..75 in the audio engine's strip order. */
    ncl::CparInt& targetChannel;
    ncl::CparStr& scopeContent;
    ncl::CparStr& scopeMain;
    ncl::CparStr& scopeSend;
    ncl::CparStr& scopeFeed;
    /** Effects unit of each insert, 0 none or 1..16. */
    std::array<ncl::CparInt*, 2> insertTargets;
    /** Effects model of each insert, 0 none or its row + 1. */
    std::array<ncl::CparInt*, 2> insertModels;

private:
    void refresh();
    void refreshInsert(int insert);
    void showScope();
    void followStripInserts();
    presettabs::PresetRecord pageRecord() const;
    void keepRecord(const ce::LibraryEntry* entry);
    ncl::Cpar* scopeOf(presettabs::ScopeText text);
    void openSubSelect(int dot);
    void openChannelPicker();
    void slideTo(int target);
    void movePane();
    bool paneCloseTabAt(juce::Point<int> at) const;
    bool paneOpenBarAt(juce::Point<int> at) const;
    void paintDots(juce::Point<int> at);

    uint32_t savedKind() const override;
    bool writeSaved(const std::string& path) override;
    showlist::AddSources sceneSources() override;
    void askLoad();
    void checkEngines();
    void load();
    void updateScope();
    void updateScene();
    void setAllScopes(char c);
    void slotChosen(const CallbackEvent& event);
    void answered(int code);
    int targetStrip() const;
    bool showMode() const;

    ce::Clibrary* const local;
    ncl::Cpar* const confirmLoad;
    std::array<std::unique_ptr<gui_modules::ActionButton>, keyCount> keys;
    std::array<std::unique_ptr<SnapshotScopeDot>, presettabs::dotCount> dots;
    std::unique_ptr<ChannelSelBox> box;
    std::unique_ptr<gui_modules::IconButton> noneButton, allButton;
    std::unique_ptr<LibChannelPrePost> pane;

    int chooserInsert = 0;
    std::array<int, 2> previews{{-1, -1}};
    bool paintValue = false;
    bool painting = false;
    int paneY = presettabs::paneClosedY;
    int paneTarget = presettabs::paneClosedY;
    std::string selectedPath;
    int presetKind = 0;
    ce::LibraryEntry* currentEntry = nullptr;
    ce::LibraryEntry* sceneEntry = nullptr;
    presettabs::PresetRecord saved;
    bool channelPreset = false;
    bool selecting = false;
    bool refreshing = false;
    library::DocumentEngine* engine = &library::DocumentEngine::standard();
    std::function<FxSlotSelect*()> slotChooser;
    AlertQuestion question;
    LibrarySave save;
    // Last: its callbacks use everything above.
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(LibChannel)
};
