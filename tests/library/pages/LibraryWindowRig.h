// A library window over the started engine, with its own alert and a folder of its own: the rig of the window's
// and its tab pages' tests.
#pragma once

#include "engine/ConnectionTestSupport.h"
#include "library/DocumentEngine.h"
#include "library/pages/Library.h"
#include "popups/AlertWin.h"
#include "popups/NameEditor.h"
#include "views/CallbackEvent.h"

#include <cstring>
#include <string>
#include <vector>

namespace zarn::test
{
/** The library window among component's children, or null. */
inline Library* findLibrary(juce::Component& component)
{
    // The component itself is tested before its children, so a call on the library window returns
    // it at once. Below that the search runs depth first and stops at the first match.
    if (auto* library = dynamic_cast<Library*>(&component))
        return library;
    for (auto* child : component.getChildren())
        if (auto* library = findLibrary(*child))
            return library;
    return nullptr;
}

/** The library window of the running editor once it shows (after F8), in EDIT mode on folder; null if it never does. */
inline Library* shownLibrary(juce::Component& main, const juce::File& folder)
{
    Library* library = nullptr;
    if (!pumpMessagesUntil(
            [&]
            {
                // The tree is searched again at each poll, because the window may only appear once
                // the messages posted by the key press have run.
                library = findLibrary(main);
                return library != nullptr && library->isShowing();
            }))
        return nullptr;
    // The mode is set outside the window, so a value left by an earlier user of the engine would
    // otherwise decide which list is shown.
    libraryMode().setIndex(libraryModeEdit);
    library->getBrowser().setFolder(folder.getFullPathName().toRawUTF8());
    pumpPostedMessages();
    return library;
}

/**
    The tab pages' document engine, recording each call as one line: the file's name, whether an apply scope and a
    stored-scope target (or a scope) were given, the mode or kind, the routing flag. With forward it also runs the
    real call and answers its result, else it answers result.
*/
struct RecordingEngine : library::DocumentEngine
{
    bool loadSnapshot(const juce::File& file, ce::Cscopes* applyScope, ce::Cscopes* storedScope, SnapshotApplyMode mode,
                      Quiet quiet, RoutingOnly routing) override
    {
        // Pointers are logged as 0 or 1 only: a load of A.snap with just a stored scope begins
        // "load A.snap apply 0 stored 1". The quiet argument is passed on but not logged.
        calls.push_back("load " + file.getFileName().toStdString() + " apply " + std::to_string(applyScope != nullptr) +
                        " stored " + std::to_string(storedScope != nullptr) + " mode " + std::to_string((int) mode) +
                        " routing " + std::to_string((int) routing));
        // The qualified name calls the base version directly; an unqualified call would land in
        // this override again and recurse without end.
        return forward ? DocumentEngine::loadSnapshot(file, applyScope, storedScope, mode, quiet, routing) : result;
    }
    bool saveSnapshot(const juce::File& file, ce::Cscopes* scope, SnapshotSaveKind kind) override
    {
        calls.push_back("save " + file.getFileName().toStdString() + " scope " + std::to_string(scope != nullptr) +
                        " kind " + std::to_string((int) kind));
        return forward ? DocumentEngine::saveSnapshot(file, scope, kind) : result;
    }
    bool saveSnippet(const juce::File& file) override
    {
        calls.push_back("saveSnippet " + file.getFileName().toStdString());
        return forward ? DocumentEngine::saveSnippet(file) : result;
    }
    bool loadSnippet(const juce::File& file) override
    {
        calls.push_back("loadSnippet " + file.getFileName().toStdString());
        return forward ? DocumentEngine::loadSnippet(file) : result;
    }
    bool saveShow(const juce::File& file) override
    {
        // The full path is logged here, unlike in the other calls, so an expectation has to
        // include the folder.
        calls.push_back("saveShow " + file.getFullPathName().toStdString());
        return forward ? DocumentEngine::saveShow(file) : result;
    }
    bool loadShow(const juce::File& file, Quiet quiet) override
    {
        calls.push_back("loadShow " + file.getFileName().toStdString());
        return forward ? DocumentEngine::loadShow(file, quiet) : result;
    }
    bool saveChannelPreset(const juce::File& file, unsigned strip) override
    {
        calls.push_back("saveChannel " + file.getFileName().toStdString() + " strip " + std::to_string(strip));
        return forward ? DocumentEngine::saveChannelPreset(file, strip) : result;
    }
    bool loadChannelPreset(const juce::File& file, int kind, unsigned strip, const ChannelPresetScope& scope,
                           Quiet quiet) override
    {
        // Brackets keep empty scope parts visible: content "x", the rest empty and targets 6 and 2
        // end the line with "[x][][][] slots 6 2".
        calls.push_back("loadChannel " + file.getFileName().toStdString() + " kind " + std::to_string(kind) +
                        " strip " + std::to_string(strip) + " [" + scope.content + "][" + scope.main + "][" +
                        scope.send + "][" + scope.feed + "] slots " + std::to_string(scope.targets[0]) + " " +
                        std::to_string(scope.targets[1]));
        return forward ? DocumentEngine::loadChannelPreset(file, kind, strip, scope, quiet) : result;
    }
    bool updateChannelPresetScopes(const juce::File& file, const ChannelPresetScope& scope) override
    {
        // Of the scope only content is logged; a difference in main, send or feed does not show in
        // the line.
        calls.push_back("updateChannel " + file.getFileName().toStdString() + " [" + scope.content + "]");
        return forward ? DocumentEngine::updateChannelPresetScopes(file, scope) : result;
    }
    bool saveFxPreset(const juce::File& file, unsigned unit) override
    {
        calls.push_back("saveFx " + file.getFileName().toStdString() + " unit " + std::to_string(unit));
        return forward ? DocumentEngine::saveFxPreset(file, unit) : result;
    }
    bool loadFxPreset(const juce::File& file, unsigned unit, Quiet quiet) override
    {
        calls.push_back("loadFx " + file.getFileName().toStdString() + " unit " + std::to_string(unit));
        return forward ? DocumentEngine::loadFxPreset(file, unit, quiet) : result;
    }
    // Lines stand in call order and are added before the call is forwarded, so a call that fails
    // is listed too.
    std::vector<std::string> calls;
    bool forward = true;
    // Read only while forward is false. Setting both to false makes each call report failure
    // without running the real one.
    bool result = true;
};

// Fixture that gives each test an empty local and mirror library, a new temporary folder, and a
// library window whose questions go to an alert of the fixture's own. The libraries, the mode and
// the alertWin pointer outlive a test, so TearDown has to put back whatever SetUp or a test
// changed in them.
class LibraryWindowRig : public ConnectionFixture
{
protected:
    void SetUp() override
    {
        ConnectionFixture::SetUp();
        folder = juce::File::getSpecialLocation(juce::File::tempDirectory).getNonexistentChildFile("library", "");
        folder.createDirectory();
        alert = std::make_unique<AlertWin>(AlertWin::confirm);
        // The global pointer is redirected before the window is built, and the old value is kept
        // so that TearDown can restore it.
        previousAlert = std::exchange(alertWin, alert.get());
        // The libraries belong to the engine and not to the fixture; emptying them before the
        // window exists lets it start with no show open.
        clear(*localLibrary);
        clear(*mirrorLibrary);
        window = std::make_unique<Library>();
        // The same size is passed to the placement check in LibraryWindowTest.cpp, so the two must
        // change together.
        window->setSize(1230, 440);
        window->getBrowser().setFolder(folder.getFullPathName().toRawUTF8());
        pumpPostedMessages();
    }

    void TearDown() override
    {
        // The window goes first, while its alert and the libraries are still in place. alertWin is
        // restored before the alert is freed, so the global never points at a deleted object.
        window.reset();
        alertWin = previousAlert;
        alert.reset();
        clear(*localLibrary);
        clear(*mirrorLibrary);
        libraryMode().setIndex(libraryModeEdit);
        folder.deleteRecursively();
        ConnectionFixture::TearDown();
    }

    static void clear(ce::Clibrary& library)
    {
        // The loop is bounded by the current count, so the entries must be wiped before
        // setCount(0). Entries beyond the count are left as they are.
        for (int i = 0; i < library.getCount(); ++i)
            std::memset(&library.getEntry(i), 0, sizeof(ce::LibraryEntry));
        library.setCount(0);
        library.rebuildList();
        library.activeShow->setFromText("", -1, ncl::force);
    }

    /** Opens a show of count scenes in the editor. */
    void openShow(int count)
    {
        // Entries are filled before the count and the list are updated, so the rebuilt list finds
        // complete names and paths. A count of 2 gives S1 and S2, but no snapshot files are
        // written.
        for (int i = 0; i < count; ++i)
        {
            auto& e = localLibrary->getEntry(i);
            std::snprintf(e.name, sizeof e.name, "S%d", i + 1);
            std::snprintf(e.path, sizeof e.path, "%s/S%d.snap", folder.getFullPathName().toRawUTF8(), i + 1);
        }
        localLibrary->setCount(count);
        localLibrary->rebuildList();
        // Only the path is set and gig.show is not created on disk. With a count of 0 this still
        // gives an open show, one without scenes.
        localLibrary->activeShow->setFromText((folder.getFullPathName() + "/gig.show").toRawUTF8(), -1, ncl::force);
        pumpPostedMessages();
    }

    /** Writes the files and rescans; clicks the row of name and lets the window follow. */
    void selectFile(const char* name)
    {
        // The name is looked up in the list as last scanned; one that is not listed posts nothing,
        // and the selection stays as it was.
        auto& browser = window->getBrowser();
        for (int i = 0; i < browser.getFileList().count; ++i)
            if (std::strcmp(browser.getFileList().entries[(size_t) i].fileName, name) == 0)
                postCallbackEvent(&browser, CallbackEvent::listRowClicked, i + 1, nullptr);
        pumpPostedMessages();
    }

    void addFiles(std::initializer_list<const char*> names)
    {
        // Each file holds an empty JSON object: enough to be listed by its extension, with no
        // settings inside.
        for (const char* name : names)
            folder.getChildFile(name).replaceWithText("{}");
        window->getBrowser().refresh(false);
        pumpPostedMessages();
    }

    // These initialisers run when the fixture is constructed, before SetUp, so the control engines
    // must already exist by then.
    ce::Clibrary* localLibrary = CcontrolEngine::getLocal()->library;
    ce::Clibrary* mirrorLibrary = CcontrolEngine::getMirror()->library;
    juce::File folder;
    std::unique_ptr<AlertWin> alert;
    AlertWin* previousAlert = nullptr;
    std::unique_ptr<Library> window;
};
} // namespace zarn::test
