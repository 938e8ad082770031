// The SNAP tab page: snapshots saved, loaded, restored and updated within their scopes.
#include "library/pages/LibSnap.h"

#include "ce/CcontrolEngine.h"
#include "ce/Cglobals.h"
#include "library/FileTypes.h"
#include "library/pages/SnapshotScopeEdit.h"
#include "popups/NameEditor.h"
#include "resources/ImageCatalogue.h"
#include "shell/FileTypeTable.h"
#include "views/CallbackEvent.h"

namespace
{
using gui_modules::Placement;

constexpr int keyWidth = 124;
constexpr int keyHeight = 48;

/** A key's caption ("|" between two lines) and picture. */
struct KeySpec
{
    const char* caption;
    const char* image;
};

// Indexed by Key: the constructor gives row k to key k, so rows and enum must keep the same order.
constexpr KeySpec keySpecs[LibSnap::keyCount] = {
    {"SAVE", "saveX24Y24_png"},
    {"SAVE|+SCOPE", "savescopeX24Y24_png"},
    {"UPDATE", "updateX24Y24_png"},
    {"PARTIAL|UPDATE", "updatepartX24Y24_png"},
    {"EDIT|SCOPE", "editscopeX24Y24_png"},
    {"LOAD", "loadX24Y24_png"},
    {"PARTIAL|LOAD", "loadpartX24Y24_png"},
    {"RESTORE", "restoreX24Y24_png"},
};

constexpr const char* saveCaption = "SAVE";
constexpr const char* saveAndAddCaption = "SAVE|+ADD";

enum Tag : int
{
    captionTag
};

CcontrolEngine* localEngine()
{
    return CcontrolEngine::getLocal();
}
} // namespace

// The rows at y 4, 64 and 124 centre the 48-high keys in the 56-high bands that paint() draws at
// 0, 60 and 120, with 4 above and below.
constexpr Placement LibSnap::Layout::placements[LibSnap::keyCount] = {
    {LibSnap::saveKey, 8, 4, keyWidth, keyHeight},
    {LibSnap::saveScopeKey, 140, 4, keyWidth, keyHeight},
    {LibSnap::updateKey, 8, 64, keyWidth, keyHeight},
    {LibSnap::partialUpdateKey, 140, 64, keyWidth, keyHeight},
    {LibSnap::editScopeKey, 132, 64, keyWidth, keyHeight, 1, 0, 0, Placement::fromRight},
    {LibSnap::loadKey, 8, 124, keyWidth, keyHeight},
    {LibSnap::partialLoadKey, 140, 124, keyWidth, keyHeight},
    {LibSnap::restoreKey, 132, 124, keyWidth, keyHeight, 1, 0, 0, Placement::fromRight},
};

// local, mirror and confirmLoad are looked up once and are null when their engine does not exist.
// save gets this page's question and overwrite code, so the answer to an overwrite it asks about
// comes back through answered().
LibSnap::LibSnap(int width, int height, FileBrowser* browserIn, ShowFile* localListIn, LibShow* showPageIn)
    : LibraryTabPage("SNAP", width, height), browser(browserIn), localList(localListIn), showPage(showPageIn),
      local(localEngine() != nullptr ? localEngine()->library : nullptr),
      mirror(CcontrolEngine::getMirror() != nullptr ? CcontrolEngine::getMirror()->library : nullptr),
      confirmLoad(localEngine() != nullptr ? localEngine()->globals->confirmLoad : nullptr),
      question([this](int code) { answered(code); }),
      save(*this, *this, snapshotName, question,
           {"SAVE SNAPSHOT", NameEditor::saveSnapshot, "SNAPSHOT EXISTS", "OVERWRITE EXISTING SNAPSHOT?",
            overwriteQuestion},
           {browser, local, showPage, localList})
{
    snapshotName.defineString("", nullptr, 0, LibrarySave::nameLength);
    for (int k = 0; k < keyCount; ++k)
    {
        constexpr bool outlined = true;
        auto key = std::make_unique<gui_modules::ActionButton>(
            keyWidth, keyHeight, resources::getImage(keySpecs[k].image), keySpecs[k].caption, outlined);
        key->addListener(this);
        addAndMakeVisible(*key);
        keys[(size_t) k] = std::move(key);
    }
    bindings.bind(captionTag, {&libraryMode(), local != nullptr ? local->activeShow : nullptr},
                  [this] { getKey(saveKey).setText(showMode() ? saveAndAddCaption : saveCaption); });
    // Puts the keys into their state for no selection: the loading, restoring and updating keys
    // off, both saving keys on.
    setSelection(nullptr, nullptr, "");
    setSize(width, height);
    resized();
}

LibSnap::~LibSnap()
{
    bindings.unbindAll();
}

void LibSnap::setDocumentEngine(library::DocumentEngine* engineIn)
{
    engine = engineIn != nullptr ? engineIn : &library::DocumentEngine::standard();
}

juce::Component* LibSnap::childAt(int child, int n)
{
    return n == 0 && child >= 0 && child < keyCount ? keys[(size_t) child].get() : nullptr;
}

void LibSnap::resized()
{
    gui_modules::place(Layout::placements, getWidth(), getHeight(), [this](int c, int n) { return childAt(c, n); });
}

void LibSnap::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colours::black);
    g.setColour(juce::Colour(bandColour));
    for (const int top : {0, 60, 120})
        g.fillRect(0, top, getWidth(), 56);
}

bool LibSnap::showMode() const
{
    return libraryMode().getIndex() == libraryModeShow;
}

void LibSnap::setSelection(FileListEntry* file, ce::LibraryEntry* entry, const char* path)
{
    LibraryTabPage::setSelection(file, entry, path);
    routingFile = false;
    selectedPath = path != nullptr ? path : "";
    snapshotSelected = false;
    if (file != nullptr && file->selected == 1)
    {
        routingFile = file->type == FileTypeCode::routing;
        if (file->type == FileTypeCode::snapshot || routingFile)
            snapshotName.setFromText(file->displayName, -1, ncl::noForce, ncl::editorSource);
        snapshotSelected = file->type == FileTypeCode::snapshot;
    }
    if (entry != nullptr)
    {
        // A scene decides alone.
        snapshotSelected = false;
        // An entry counts only when it is selected and a snapshot; otherwise the keys that need a
        // snapshot go off even if a snapshot file is selected.
        if (entry->selected == 1 && entry->kind == fileTypeSnapshot)
        {
            snapshotName.setFromText(entry->name, -1, ncl::noForce, ncl::editorSource);
            snapshotSelected = true;
        }
    }
    // A selected routing file enables just LOAD and PARTIAL LOAD; a snapshot enables these and the
    // four keys below.
    const bool loadable = snapshotSelected || routingFile;
    getKey(loadKey).setEnabled(loadable);
    getKey(partialLoadKey).setEnabled(loadable);
    for (auto key : {restoreKey, updateKey, partialUpdateKey, editScopeKey})
        getKey(key).setEnabled(snapshotSelected);
    getKey(saveKey).setEnabled(true);
    getKey(saveScopeKey).setEnabled(true);
}

// An empty or relative path gives the null juce::File, because juce::File expects an absolute
// path. It is worked out on each use, so a question or editor answered later acts on the selection
// of that moment.
juce::File LibSnap::selectedFile() const
{
    const auto path = juce::String::fromUTF8(selectedPath.c_str());
    return juce::File::isAbsolutePath(path) ? juce::File(path) : juce::File();
}

void LibSnap::buttonClicked(juce::Button* button)
{
    if (button == &getKey(loadKey))
    {
        if (ncl::isOn(confirmLoad))
            question.showConfirm("LOAD SNAPSHOT", "SELECTED SETTINGS WILL BE RESTORED", loadQuestion);
        else
            load();
    }
    else if (button == &getKey(restoreKey))
        question.showConfirm("RESTORE CONSOLE", "ALL SETTINGS INCLUDING SAFES WILL BE RESTORED", restoreQuestion);
    else if (button == &getKey(updateKey))
    {
        // The warning below is added after showConfirm() has prepared the shared alert; on a false
        // result the alert is left alone.
        if (!question.showConfirm("UPDATE SNAPSHOT", "SELECTED (SCOPE) DATA WILL BE OVERWRITTEN", updateQuestion))
            return;
        char active[ce::LibraryEntry::pathSize + 1] = {};
        if (local != nullptr)
            local->activeScene->copyString(active, (int) sizeof active);
        // Compares the path texts exactly. Without a local engine active stays empty, so a
        // non-empty selected path counts as different.
        if (selectedPath != active)
        {
            // Red until the alert is next prepared: every question starts with setKind, which restores it.
            alertWin->line1Label->setColour(juce::Label::textColourId, juce::Colour(differentFileColour));
            alertWin->setThirdLine(differentFileText);
        }
    }
    else if (button == &getKey(editScopeKey))
    {
        // The editor has to start from the scope stored in the file, because confirming it
        // rewrites that scope; if reading fails, it does not open.
        if (readStoredScope(RoutingOnly::no))
            openScopeEditor(editScopeKey, "UPDATE", "updateX24Y24_png", editScopeEvent, scopes::libraryScope);
    }
    else if (button == &getKey(partialUpdateKey))
        openScopeEditor(partialUpdateKey, "UPDATE", "updatepartX24Y24_png", partialUpdateEvent, scopes::libraryScope);
    else if (button == &getKey(partialLoadKey))
        openScopeEditor(partialLoadKey, "LOAD", "loadpartX24Y24_png", partialLoadEvent, scopes::safeLoad);
    else if (button == &getKey(saveKey))
    {
        // writeSaved() reads this only after the name was entered, so a true left by an earlier
        // SAVE +SCOPE has to be reset here.
        saveWithScope = false;
        save.openEditor(getKey(saveKey));
    }
    else if (button == &getKey(saveScopeKey))
    {
        // Offers the selected file's scope as a starting point. The result is ignored: if reading
        // fails or nothing is selected, the editor still opens, on scope as it stands. The UPDATE
        // key's enabled state stands for a selected snapshot.
        if (getKey(updateKey).isEnabled() || routingFile)
            readStoredScope(routingFile ? RoutingOnly::yes : RoutingOnly::no);
        openScopeEditor(saveScopeKey, "SAVE", "saveX24Y24_png", saveScopeEvent, scopes::libraryScope);
    }
}

// The file's scope lands in the page's single scope member, which the scope editors also edit and
// which load() and restore() pass in the same position, so a choice made earlier may be replaced.
bool LibSnap::readStoredScope(RoutingOnly routing)
{
    return engine->loadSnapshot(selectedFile(), nullptr, &scope, SnapshotApplyMode::ReadScopes, Quiet::no, routing);
}

void LibSnap::openScopeEditor(Key at, const char* action, const char* image, ScopeEvent event, int bindMode)
{
    constexpr int notifyTarget = 1;
    // event travels with the editor and comes back as the value of scopeEditorAction, which is how
    // scopeConfirmed() knows the key that opened it.
    LibraryTabPage::openScopeEditor(getKey(at), &scope, bindMode, {action, image, this, event, notifyTarget});
}

void LibSnap::handleMessage(const juce::Message& message)
{
    const auto* event = CallbackEvent::from(message);
    if (event == nullptr)
        return;
    if (event->code == CallbackEvent::scopeEditorAction)
        scopeConfirmed(event->value);
    else if (event->code == CallbackEvent::nameEditorDone && event->value == NameEditor::actionNotice)
        save.named();
}

void LibSnap::scopeConfirmed(int event)
{
    switch (event)
    {
        case partialLoadEvent:
        {
            // The edited scope goes in as the second argument here, whereas load() passes null
            // there and scope as the third, as readStoredScope() does. The flag in the scope
            // decides whether safes are ignored.
            const auto mode = ncl::isOn(scope.flag) ? SnapshotApplyMode::LoadIgnoringSafes : SnapshotApplyMode::Load;
            engine->loadSnapshot(selectedFile(), &scope, nullptr, mode, Quiet::no,
                                 routingFile ? RoutingOnly::yes : RoutingOnly::no);
            return;
        }
        case partialUpdateEvent:
            engine->saveSnapshot(selectedFile(), &scope, SnapshotSaveKind::UpdateInScope);
            return;
        case editScopeEvent:
            engine->saveSnapshot(selectedFile(), &scope, SnapshotSaveKind::RewriteScopes);
            return;
        case saveScopeEvent:
            // Second half of SAVE +SCOPE: the scope is settled and the name is asked for next.
            // writeSaved() picks the mark up once the name is in.
            saveWithScope = true;
            save.openEditor(getKey(saveKey));
            return;
        default:
            return;
    }
}

uint32_t LibSnap::savedKind() const
{
    return FileTypeCode::snapshot;
}

bool LibSnap::writeSaved(const std::string& path)
{
    const juce::File file(juce::String::fromUTF8(path.c_str()));
    // A plain SAVE passes null in place of a scope. On failure the active names stay as they were
    // and the caller gets false.
    if (!engine->saveSnapshot(file, saveWithScope ? &scope : nullptr, SnapshotSaveKind::NewFile))
        return false;
    activeNamesAfter(true, path);
    return true;
}

void LibSnap::addToShow(const std::string& path)
{
    save.addToShow(path);
}

// After a failure the local name is emptied and the mirror's is left alone. After a success the
// mirror's is emptied only while the local engine is not connected, then the local one takes the
// path.
void LibSnap::activeNamesAfter(bool loaded, const std::string& path)
{
    if (local == nullptr)
        return;
    if (!loaded)
    {
        local->activeScene->setFromText("", -1, ncl::force, ncl::editorSource);
        return;
    }
    if (mirror != nullptr && !localEngine()->isConnected())
        mirror->activeScene->setFromText("", -1, ncl::force, ncl::editorSource);
    local->activeScene->setFromText(path.c_str(), -1, ncl::force, ncl::editorSource);
}

void LibSnap::load()
{
    const bool loaded = engine->loadSnapshot(selectedFile(), nullptr, &scope, SnapshotApplyMode::Load, Quiet::no,
                                             routingFile ? RoutingOnly::yes : RoutingOnly::no);
    // A routing file leaves the active names alone.
    if (!routingFile)
        activeNamesAfter(loaded, selectedPath);
}

void LibSnap::restore()
{
    // RoutingOnly::no is fixed because setSelection() enables RESTORE for snapshots, not for
    // routing files.
    const bool loaded =
        engine->loadSnapshot(selectedFile(), nullptr, &scope, SnapshotApplyMode::Restore, Quiet::no, RoutingOnly::no);
    activeNamesAfter(loaded, selectedPath);
}

void LibSnap::update()
{
    // Reading first makes the save use the scope stored in the file, not one left from an editor;
    // if the read fails, nothing is written.
    if (readStoredScope(RoutingOnly::no))
        engine->saveSnapshot(selectedFile(), &scope, SnapshotSaveKind::UpdateInScope);
}

void LibSnap::answered(int code)
{
    switch (code)
    {
        case loadQuestion:
            return load();
        case restoreQuestion:
            return restore();
        case updateQuestion:
            return update();
        case overwriteQuestion:
            return save.overwriteConfirmed();
        default:
            return;
    }
}
