// The library window: the PC's library files, the editor's own show and the console's show, in three modes with six
// tab pages, the show navigation keys and the editing of the editor's show.
#pragma once

#include "gui_modules/ActionButton.h"
#include "gui_modules/BindingSet.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/Placement.h"
#include "gui_modules/QuadSwitch.h"
#include "gui_modules/TabField.h"
#include "gui_modules/TextLabel.h"
#include "library/pages/LibChannel.h"
#include "library/pages/LibClip.h"
#include "library/pages/LibFx.h"
#include "library/pages/LibShow.h"
#include "library/pages/LibSnap.h"
#include "library/pages/LibSnip.h"
#include "library/pages/ShowFileList.h"
#include "popups/FileBrowser.h"
#include "shell/ShowList.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

class CcontrolEngine;

/*
    Who calls whom: the channel section makes the one window at start-up and shows it as the LIBRARY page. The
    window follows libraryMode and libraryTab, the open show ("$actshow") and scene list ("$scenes") of the library
    its mode looks at (the console mirror's in MIXER mode, else the editor-local one) and the connection's sync flag.
    The browser and the show lists post CallbackEvent libraryRefresh to it (0 selection changed, 1 an alert is
    prepared); the SHOW page posts showListChanged (add request), the name editor nameEditorDone. It hands each
    selection to the six tab pages, runs the navigation keys through a showlist::ShowNavigator, and edits the
    editor's show with the showlist functions. It answers only the alert questions it posed itself (AlertWin's
    owner rule). Message thread only.
*/
class Library : public juce::Component, public juce::MessageListener, public juce::Button::Listener
{
public:
    /** Every child and where the Part puts it; RENAME has a second place in the show view. */
    struct Layout
    {
        enum Child : int
        {
            mixer,
            edit,
            show,
            remove,
            add,
            folder,
            rename,
            renameInShowView,
            skip,
            link,
            erase,
            up,
            down,
            fileOrder,
            showName,
            browser,
            localList,
            consoleList,
            goPrev,
            goNext,
            prev,
            next,
            go,
            tab,
            page,
            channelPage,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    /** The top bar's keys, in the order of Layout::Child from mixer to down (RENAME's second place excluded). */
    enum Key : int
    {
        mixerKey,
        editKey,
        showKey,
        removeKey,
        addKey,
        folderKey,
        renameKey,
        skipKey,
        linkKey,
        deleteKey,
        upKey,
        downKey,
        keyCount
    };

    /** The navigation keys, in the order of Layout::Child from goPrev to go. */
    enum Navigation : int
    {
        goPrevKey,
        goNextKey,
        prevKey,
        nextKey,
        goKey,
        navigationCount
    };

    /** The six tab pages, by tab 1..6 less one. */
    static constexpr int pageCount = 6;

    static constexpr int browserWidth = 548;
    static constexpr int browserHeight = 372;
    /** The rename buffer's length; a show entry keeps 63 characters of it. */
    static constexpr int renameLength = 96;

    static constexpr juce::uint32 showOpenColour = 0xff1eacff;
    static constexpr juce::uint32 noShowColour = 0xff0f567f;
    static constexpr juce::uint32 keyColour = 0xffcbcbcb;
    static constexpr juce::uint32 addDoneColour = 0xff8e8e8e;
    static constexpr juce::uint32 skipColour = 0xffe7d600;
    static constexpr juce::uint32 linkColour = 0xff00bf3f;
    static constexpr const char* noConsoleShowText = "PLEASE OPEN SHOWFILE ON CONNECTED MIXER";

    Library();
    ~Library() override;

    /** The navigation the keys run; null restores the default (navigateConsoleShow and navigateLocalShow). */
    void setNavigator(showlist::ShowNavigator* navigator);

    FileBrowser& getBrowser() { return *browser; }
    FileList& getFileList() { return files; }
    ShowFile& getLocalList() { return *localList; }
    ShowFile& getConsoleList() { return *consoleList; }
    gui_modules::IconButton& getKey(Key key) { return *keys[(size_t) key]; }
    gui_modules::ActionButton& getNavigationKey(Navigation key) { return *navigation[(size_t) key]; }
    gui_modules::TabField& getTab(int tab) { return *tabs[(size_t) (tab - 1)]; }
    gui_modules::QuadSwitch& getFileOrderSwitch() { return *fileOrder; }
    gui_modules::TextLabel& getShowNameLabel() { return *showName; }
    LibraryTabPage& getPage(int tab) { return *pages[(size_t) (tab - 1)]; }
    LibShow& getShowPage() { return *showPage; }
    LibSnap& getSnapPage() { return *snapPage; }
    LibSnip& getSnipPage() { return *snipPage; }
    LibFx& getFxPage() { return *fxPage; }
    LibChannel& getChannelPage() { return *channelPage; }
    /** Where the preset tabs find the channel section's FX slot chooser. */
    void setSlotChooser(const std::function<FxSlotSelect*()>& chooser);
    LibClip& getClipPage() { return *clipPage; }
    ncl::CparStr& getRenameBuffer() { return renameBuffer; }
    const std::string& getSelectedPath() const { return selectedPath; }
    bool isShowOpen() const { return showOpen; }
    bool isShowView() const { return showView; }
    bool isAddAccepting() const { return addAccepting; }

    /** The mode's show label: "INT: ", "USB: " and the path after the medium, or empty (see showNameOf). */
    static std::string consoleShowName(const char* activeShow);

    juce::Component* childAt(int child, int n = 0);

    void paint(juce::Graphics& g) override;
    void resized() override;
    void mouseWheelMove(const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel) override;
    void handleMessage(const juce::Message& message) override;
    void buttonClicked(juce::Button* button) override;

private:
    void makeKeys();
    void makePages();
    void layOutMode();
    void showTab();
    void showLabels();
    void followSelection();
    void followShowSelection();
    void followBrowserSelection();
    void tellPages(FileListEntry* file, ce::LibraryEntry* entry, const char* path);
    void showFlags(bool skipOn, bool linkOn);
    void setKeyColours(Key key, juce::Colour on, juce::Colour off);
    void setIconColour(Key key, juce::Colour colour);
    void setToggle(Key key, bool on);
    bool handleAlertAnswer(juce::Button* button);
    void askToDelete();
    void showAlert();
    void openNameEditor(juce::Button& at, ncl::Cpar* target, const char* title, const char* action, int mode,
                        juce::Component* owner);
    void createFolder();
    void renameInBrowser();
    void renameShowEntry();
    void nameEntered();
    void editShow(Key key);
    void addToShow();
    void showChanged();
    ce::Clibrary* modeLibrary() const;
    ce::Clibrary* localLibrary() const;
    int mode() const;

    CcontrolEngine* const local;
    CcontrolEngine* const mirror;
    FileList files{FileList::defaultCapacity};
    std::unique_ptr<FileBrowser> browser;
    std::unique_ptr<ShowFile> localList;
    std::unique_ptr<ShowFile> consoleList;
    std::array<std::unique_ptr<gui_modules::IconButton>, keyCount> keys;
    std::array<juce::Colour, keyCount> offColours;
    std::unique_ptr<gui_modules::QuadSwitch> fileOrder;
    std::unique_ptr<gui_modules::TextLabel> showName;
    std::array<std::unique_ptr<gui_modules::ActionButton>, navigationCount> navigation;
    std::array<std::unique_ptr<gui_modules::TabField>, pageCount> tabs;
    std::unique_ptr<LibShow> showPage;
    std::unique_ptr<LibSnap> snapPage;
    std::unique_ptr<LibSnip> snipPage;
    std::unique_ptr<LibClip> clipPage;
    std::unique_ptr<LibFx> fxPage;
    std::unique_ptr<LibChannel> channelPage;
    /** By tab 1..6 less one. */
    std::array<LibraryTabPage*, pageCount> pages{};

    ncl::CparStr renameBuffer{nullptr};
    std::string selectedPath;
    int lastSelection = -1;
    bool showOpen = false;
    bool showView = false;
    bool addAccepting = true;
    /** The deletion question on the alert is this window's. */
    bool askedToDelete = false;
    ce::Clibrary* followed = nullptr;

    showlist::ShowNavigator defaultNavigator;
    showlist::ShowNavigator* navigator = &defaultNavigator;
    // Last: its callbacks use everything above.
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(Library)
};
