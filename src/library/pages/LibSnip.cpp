// The SNIP tab page: snippets recorded by record focus, saved, updated and loaded whole or in part.
#include "library/pages/LibSnip.h"

#include "ae/CaudioEngine.h"
#include "ce/CcontrolEngine.h"
#include "ce/Cglobals.h"
#include "library/FileTypes.h"
#include "library/ScopeMarking.h"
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
constexpr int flatKeyIconInset = 8;
constexpr float countFontHeight = 24.0f;
// The caption takes the last 14 pixels of the box: it runs from 224 to 238, and the box ends at
// 198 + 40 = 238. Repainting countBox therefore redraws the caption too, which colourCount relies
// on. The count label is placed separately, at 292, 198 in the placement table, and has to move
// along with these two.
const juce::Rectangle<int> countBox{288, 198, 88, 40};
const juce::Rectangle<int> countCaption{288, 224, 88, 14};

/** A key's caption ("|" between two lines), picture, frame and whether it starts enabled. */
struct KeySpec
{
    const char* caption;
    const char* image;
    bool outlined;
    bool enabled;
};

// The constructor reads row k for key k, so the rows must stay in the order of LibSnip::Child. The
// last column is just a starting state: the constructor's closing setSelection disables UPDATE,
// LOAD FOCUS, LOAD and PARTIAL LOAD again, and refresh sets the keys that depend on the counts.
constexpr KeySpec keySpecs[LibSnip::keyCount] = {
    {"SAVE", "saveX24Y24_png", true, true},
    {"UPDATE", "updateX24Y24_png", true, true},
    {"LOAD|FOCUS", "loadscopeX24Y24_png", true, true},
    {"LOAD", "loadX24Y24_png", true, true},
    {"PARTIAL|LOAD", "loadpartX24Y24_png", true, true},
    {"REC", "recordX24Y24_png", true, true},
    {"STOP", "stopX24Y24_png", true, false},
    {"REC|FOCUS", "editscopeX24Y24_png", true, true},
    {"ADD|ITEMS", "createItemX16Y16_png", false, true},
    {"REMOVE|ITEMS", "removeItemX16Y16_png", false, false},
    {"CLEAR|ALL", "deleteTrashX16Y16_png", false, false},
};

constexpr const char* saveCaption = "SAVE";
constexpr const char* saveAndAddCaption = "SAVE|+ADD";

enum Tag : int
{
    captionTag,
    focusScopeTag,
    tickTag
};

CcontrolEngine* localEngine()
{
    return CcontrolEngine::getLocal();
}

// With focus true this counts the parameters in the record focus, with false the recorded ones.
// Without an audio engine both are 0, so the page behaves as if nothing were recorded.
int rootCount(bool focus)
{
    return audioEngine != nullptr ? audioEngine->getRecordCount(focus) : 0;
}

// REC and STOP clear the focus marks (true) and leave the recorded parameters alone. A confirmed
// CLEAR ALL clears the recorded ones (false).
void clearRoot(bool focus)
{
    if (audioEngine != nullptr)
        audioEngine->clearRecord(focus);
}
} // namespace

// There is one row for each key plus one for the count label, and resized finds the component for
// a row through childAt. A new Child value needs a row here and an answer there.
constexpr Placement LibSnip::Layout::placements[LibSnip::keyCount + 1] = {
    {LibSnip::saveKey, 8, 4, keyWidth, keyHeight},
    {LibSnip::updateKey, 8, 64, keyWidth, keyHeight},
    {LibSnip::loadFocusKey, 132, 64, keyWidth, keyHeight, 1, 0, 0, Placement::fromRight},
    {LibSnip::loadKey, 8, 124, keyWidth, keyHeight},
    {LibSnip::partialLoadKey, 140, 124, keyWidth, keyHeight},
    {LibSnip::recKey, 8, 192, keyWidth, keyHeight},
    {LibSnip::stopKey, 140, 192, keyWidth, keyHeight},
    {LibSnip::recFocusKey, 132, 192, keyWidth, keyHeight, 1, 0, 0, Placement::fromRight},
    {LibSnip::addItemsKey, 8, 248, keyWidth, keyHeight},
    {LibSnip::removeItemsKey, 140, 248, keyWidth, keyHeight},
    {LibSnip::clearAllKey, 132, 248, keyWidth, keyHeight, 1, 0, 0, Placement::fromRight},
    {LibSnip::countLabel, 292, 198, 80, 28},
};

// Members initialise in the order the class declares them, so snippetName, local and question
// exist before save receives them. Without a local engine the library and the confirm option are
// null, and the page is still built.
LibSnip::LibSnip(int width, int height, FileBrowser* browserIn, ShowFile* localListIn, LibShow* showPageIn)
    : LibraryTabPage("SNIP", width, height), browser(browserIn), localList(localListIn), showPage(showPageIn),
      local(localEngine() != nullptr ? localEngine()->library : nullptr),
      confirmLoad(localEngine() != nullptr ? localEngine()->globals->confirmLoad : nullptr),
      question([this](int code) { answered(code); }), save(*this, *this, snippetName, question,
                                                           {"SAVE SNIPPET", NameEditor::saveSnippet, "SNIPPET EXISTS",
                                                            "OVERWRITE EXISTING SNIPPET?", overwriteQuestion},
                                                           {browser, local, showPage, localList})
{
    // The focus starts with the whole scope on, which agrees with focusAll starting as true. The
    // items scope needs no setting here because openScopeEditor resets it before use.
    library::setScopeAll(&recordFocus, true);
    snippetName.defineString("", nullptr, 0, LibrarySave::nameLength);
    for (int k = 0; k < keyCount; ++k)
    {
        const auto& spec = keySpecs[k];
        auto key = std::make_unique<gui_modules::ActionButton>(keyWidth, keyHeight, resources::getImage(spec.image),
                                                               spec.caption, spec.outlined);
        // The keys without an outline (ADD ITEMS, REMOVE ITEMS and CLEAR ALL) take the colour of
        // the band that paint draws behind them, so they blend into it.
        if (!spec.outlined)
        {
            key->iconX = flatKeyIconInset;
            key->backgroundColour = juce::Colour(bandColour);
        }
        key->setEnabled(spec.enabled);
        key->addListener(this);
        addAndMakeVisible(*key);
        keys[(size_t) k] = std::move(key);
        // The count sits between PARTIAL LOAD and REC in the children's order.
        if (k == partialLoadKey)
        {
            count = std::make_unique<gui_modules::TextLabel>(80, 28, countFontHeight, juce::Colour(emptyColour), "",
                                                             juce::Justification::centred, 0);
            addAndMakeVisible(*count);
        }
    }
    // Two nodes trigger the caption, the library mode and the active show, while updateSaveCaption
    // decides from the mode.
    bindings.bind(captionTag, {&libraryMode(), local != nullptr ? local->activeShow : nullptr},
                  [this] { updateSaveCaption(); });
    bindings.bindQuietly(focusScopeTag, &recordFocus, [this] { recordFocusChanged(); });
    // Out of sight the counts are not read; the page reads them afresh the moment it shows.
    bindings.bindWhileShowing(
        tickTag, *this, localEngine() != nullptr ? localEngine()->tickTrigger : nullptr, [this] { tick(); },
        [this] { refresh(); });
    // Starting without a selection turns off the keys that need a snippet, which the key table had
    // enabled.
    setSelection(nullptr, nullptr, "");
    setSize(width, height);
    // setSize calls resized only when the size changes, and the base class was already given this
    // width and height. The direct call places the children in either case.
    resized();
}

LibSnip::~LibSnip()
{
    // The callbacks capture this page, so they are cut off before its members start to go.
    bindings.unbindAll();
}

void LibSnip::setDocumentEngine(library::DocumentEngine* engineIn)
{
    engine = engineIn != nullptr ? engineIn : &library::DocumentEngine::standard();
}

juce::Component* LibSnip::childAt(int child, int n)
{
    if (n != 0)
        return nullptr;
    // countLabel has the same value as keyCount, one past the last key, so the range check below
    // would reject it.
    if (child == countLabel)
        return count.get();
    return child >= 0 && child < keyCount ? keys[(size_t) child].get() : nullptr;
}

void LibSnip::resized()
{
    gui_modules::place(Layout::placements, getWidth(), getHeight(), [this](int c, int n) { return childAt(c, n); });
}

void LibSnip::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colours::black);
    g.setColour(juce::Colour(bandColour));
    // Four bands of 56 pixels leave a gap for the keys' rows: a key at 64 with a height of 48 sits
    // 4 pixels inside the band from 60 to 116. The last band, below, is 48 high like the keys in
    // it.
    for (const int top : {0, 60, 120, 188})
        g.fillRect(0, top, getWidth(), 56);
    g.fillRect(0, 248, getWidth(), 48);
    g.setColour(juce::Colour(focusCount > 0 ? recordingBoxColour : idleBoxColour));
    g.fillRoundedRectangle(countBox.toFloat(), 3.0f);
    // This is the same choice that colourCount makes for the label, so number and caption match:
    // black on the lit box while a focus is active, otherwise by whether anything is recorded.
    // Change both together.
    g.setColour(focusCount > 0 ? juce::Colours::black : juce::Colour(recordedCount > 0 ? recordedColour : emptyColour));
    g.setFont(juce::Font("Arial", 12.0f, juce::Font::plain));
    g.drawText(countCaptionText(recordedCount), countCaption, juce::Justification::centred, true);
}

bool LibSnip::showMode() const
{
    return libraryMode().getIndex() == libraryModeShow;
}

void LibSnip::updateSaveCaption()
{
    getKey(saveKey).setText(showMode() ? saveAndAddCaption : saveCaption);
}

// The library window passes a browser file or a show scene, never both, and null for both when
// nothing usable is selected. A selected snippet also puts its name into snippetName, so SAVE
// starts from that name; any other selection leaves the previous name there.
void LibSnip::setSelection(FileListEntry* file, ce::LibraryEntry* entry, const char* path)
{
    LibraryTabPage::setSelection(file, entry, path);
    selectedPath = path != nullptr ? path : "";
    bool snippetSelected = false;
    if (file != nullptr && file->selected == 1 && file->type == FileTypeCode::snippet)
    {
        snippetName.setFromText(file->displayName, -1, ncl::noForce, ncl::editorSource);
        snippetSelected = true;
    }
    if (entry != nullptr)
    {
        // A scene decides alone.
        snippetSelected = entry->selected == 1 && entry->kind == fileTypeSnippet;
        if (snippetSelected)
            snippetName.setFromText(entry->name, -1, ncl::noForce, ncl::editorSource);
    }
    // These four keys depend on the selection alone. refresh leaves them out, so the periodic
    // reading of the counts cannot undo what is set here.
    for (auto key : {loadKey, partialLoadKey, updateKey, loadFocusKey})
        getKey(key).setEnabled(snippetSelected);
}

// After a refresh countdown is 5. Four ticks see 5, 4, 3 and 2 and merely count down, and the
// fifth sees 1 and refreshes. Setting countdown to 0 first, as record and stop do, makes the next
// call refresh at once.
void LibSnip::tick()
{
    // Every fifth tick: the counts are read twice a second, not on every change of the tree.
    if (countdown-- <= 1)
        refresh();
}

void LibSnip::recordFocusChanged()
{
    // focusAll has to be known before refresh, which colours the REC FOCUS key by it.
    focusAll = library::recordFocusCoversAll(recordFocus);
    refresh();
}

void LibSnip::refresh()
{
    countdown = refreshTicks;
    const int recorded = rootCount(false);
    // recordedCount and focusCount start at -1, so the first reading differs from any real count
    // and the label gets its text. Later an unchanged count costs no repaint.
    if (recorded != recordedCount)
    {
        recordedCount = recorded;
        count->setText(juce::String(recorded), juce::dontSendNotification);
        colourCount();
    }
    const int focused = rootCount(true);
    // The colour depends on both counts. If both changed, the call above still used the old
    // focusCount, and this second call corrects it.
    if (focused != focusCount)
    {
        focusCount = focused;
        colourCount();
    }
    for (auto key : {saveKey, clearAllKey, removeItemsKey})
        getKey(key).setEnabled(recordedCount > 0);
    // STOP and the two REC keys exclude each other: with a focus count of 0 REC and REC FOCUS can
    // be pressed, with 1 or more only STOP. The scope therefore cannot be opened from its key
    // while its marks are in force.
    getKey(stopKey).setEnabled(focusCount > 0);
    getKey(recKey).setEnabled(focusCount == 0);
    auto& focusKey = getKey(recFocusKey);
    focusKey.backgroundColour = juce::Colour(focusAll ? bandColour : narrowedFocusColour);
    focusKey.setEnabled(focusCount == 0);
    focusKey.repaint();
}

void LibSnip::colourCount()
{
    const auto colour =
        focusCount > 0 ? juce::Colours::black : juce::Colour(recordedCount > 0 ? recordedColour : emptyColour);
    count->setColour(juce::Label::textColourId, colour);
    // The label redraws itself, but the box and the caption are painted by the page and need their
    // own repaint.
    repaint(countBox);
}

juce::File LibSnip::selectedFile() const
{
    // An empty or relative path becomes an empty File, because juce::File expects an absolute
    // path.
    const auto path = juce::String::fromUTF8(selectedPath.c_str());
    return juce::File::isAbsolutePath(path) ? juce::File(path) : juce::File();
}

void LibSnip::buttonClicked(juce::Button* button)
{
    if (button == &getKey(stopKey))
        stop();
    else if (button == &getKey(recKey))
        record();
    else if (button == &getKey(clearAllKey))
        question.showConfirm("CLEAR SNIPPET DATA", "ALL RECORDED PARAMETERS WILL BE REMOVED", clearQuestion);
    else if (button == &getKey(recFocusKey))
        LibraryTabPage::openScopeEditor(getKey(recFocusKey), &recordFocus, scopes::libraryScope, {});
    else if (button == &getKey(addItemsKey))
        openScopeEditor(addItemsKey, "ADD", "createItemX16Y16_png", addItemsEvent, scopes::libraryScope);
    else if (button == &getKey(removeItemsKey))
        openScopeEditor(removeItemsKey, "REMOVE", "removeItemX16Y16_png", removeItemsEvent, scopes::libraryScope);
    else if (button == &getKey(partialLoadKey))
        openScopeEditor(partialLoadKey, "LOAD", "loadpartX24Y24_png", partialLoadEvent, scopes::safeLoad);
    else if (button == &getKey(loadKey))
    {
        if (ncl::isOn(confirmLoad))
            question.showConfirm("LOAD SNIPPET", "SELECTED SETTINGS WILL BE RESTORED", loadQuestion);
        else
            load();
    }
    else if (button == &getKey(updateKey))
    {
        if (!question.showConfirm("UPDATE SNIPPET", "DATA WILL BE OVERWRITTEN", updateQuestion))
            return;
        // activePath is set by a successful save, load or update. Until then it is empty, so any
        // selected snippet counts as different and the extra line is shown.
        if (selectedPath != activePath)
        {
            // Red until the alert is next prepared: every question starts with setKind, which restores it.
            alertWin->line1Label->setColour(juce::Label::textColourId, juce::Colour(differentFileColour));
            alertWin->setThirdLine(differentFileText);
        }
    }
    else if (button == &getKey(loadFocusKey))
        engine->loadSnippet(selectedFile());
    else if (button == &getKey(saveKey))
        save.openEditor(getKey(saveKey));
}

void LibSnip::record()
{
    // The order matters: old focus marks go first, then the scope marks the new ones, and the
    // forced tick reads the result. The check on focusCount below needs that fresh count to tell
    // that the scope marked nothing.
    clearRoot(true);
    library::markScope(&recordFocus, library::RecordMark::focus);
    countdown = 0;
    tick();
    if (focusCount == 0)
        AlertQuestion::showInfo("NO ACTIVE RECORD FOCUS", "PLEASE EDIT RECORD FOCUS TO ENABLE RECORDING");
}

void LibSnip::stop()
{
    clearRoot(true);
    countdown = 0;
    tick();
}

void LibSnip::openScopeEditor(Child at, const char* action, const char* image, ScopeEvent event, int bindMode)
{
    constexpr int notifyTarget = 2;
    // ADD ITEMS, REMOVE ITEMS and PARTIAL LOAD share this one scope. Emptying it on opening keeps
    // the choice made for one key from being applied by another.
    library::setScopeAll(&items, false);
    LibraryTabPage::openScopeEditor(getKey(at), &items, bindMode, {action, image, this, event, notifyTarget});
}

void LibSnip::handleMessage(const juce::Message& message)
{
    const auto* event = CallbackEvent::from(message);
    if (event == nullptr)
        return;
    if (event->code == CallbackEvent::scopeEditorAction)
        scopeConfirmed(event->value);
    else if (event->code == CallbackEvent::nameEditorDone && event->value == NameEditor::actionNotice)
        save.named();
}

void LibSnip::scopeConfirmed(int event)
{
    // The editor has already written the user's choice into items; the event code only tells which
    // key had opened it.
    switch (event)
    {
        case addItemsEvent:
            library::markScope(&items, library::RecordMark::add);
            return;
        case removeItemsEvent:
            library::markScope(&items, library::RecordMark::remove);
            return;
        case partialLoadEvent:
            return loadPartly();
        default:
            return;
    }
}

uint32_t LibSnip::savedKind() const
{
    return FileTypeCode::snippet;
}

bool LibSnip::writeSaved(const std::string& path)
{
    // SAVE may write to a file other than the selected one, so the active path comes from the
    // argument, and it stays as it was when writing fails.
    if (!engine->saveSnippet(juce::File(juce::String::fromUTF8(path.c_str()))))
        return false;
    activePath = path;
    return true;
}

void LibSnip::addToShow(const std::string& path)
{
    save.addToShow(path);
}

void LibSnip::load()
{
    if (engine->loadSnapshot(selectedFile(), nullptr, nullptr, SnapshotApplyMode::LoadWithGlobals, Quiet::no,
                             RoutingOnly::no))
        activePath = selectedPath;
}

void LibSnip::loadPartly()
{
    // The flag in the confirmed scope decides whether the safes are ignored. The rest of the scope
    // goes to the engine as the part to load.
    const auto mode =
        ncl::isOn(items.flag) ? SnapshotApplyMode::LoadWithGlobalsIgnoringSafes : SnapshotApplyMode::LoadWithGlobals;
    if (engine->loadSnapshot(selectedFile(), &items, nullptr, mode, Quiet::no, RoutingOnly::no))
        activePath = selectedPath;
}

void LibSnip::update()
{
    const auto file = selectedFile();
    // Both calls use the one file fetched above. If loading fails, the && stops before the snippet
    // is overwritten and activePath stays.
    if (engine->loadSnippet(file) && engine->saveSnippet(file))
        activePath = selectedPath;
}

void LibSnip::answered(int code)
{
    // The codes are those given to showConfirm, except overwriteQuestion, which LibrarySave was
    // handed in the constructor and whose answer goes back to it.
    switch (code)
    {
        case loadQuestion:
            return load();
        case updateQuestion:
            return update();
        case clearQuestion:
            clearRoot(false);
            return;
        case overwriteQuestion:
            return save.overwriteConfirmed();
        default:
            return;
    }
}
