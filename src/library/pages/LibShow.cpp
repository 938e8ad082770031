// The SHOW tab page: the editor's show opened, created, saved and closed, and the selected scene's tag and MIDI.
#include "library/pages/LibShow.h"

#include "ce/CcontrolEngine.h"
#include "library/FileTypes.h"
#include "library/LibraryPaths.h"
#include "library/pages/Library.h"
#include "popups/FileBrowser.h"
#include "popups/NameEditor.h"
#include "resources/ImageCatalogue.h"
#include "shell/FileTypeTable.h"
#include "shell/ShowList.h"
#include "views/CallbackEvent.h"

#include <cstring>

namespace
{
using gui_modules::Placement;

constexpr int keyHeight = 48;
constexpr int wideKey = 124;
constexpr int narrowKey = 96;
constexpr int editorWidth = 464;
constexpr int editorHeight = 160;
constexpr juce::uint32 unframedFill = LibShow::bandColour;

/** A key's caption ("|" between two lines), picture and outline. */
struct KeySpec
{
    const char* caption;
    const char* image;
    // False for the three keys that work on the selected item or scene: the constructor gives them
    // the band's fill and starts them disabled.
    bool framed;
};

// Indexed by Key: the constructor reads this table and Layout::placements with the same index, so
// a new key needs a row at its enum position in both.
constexpr KeySpec keySpecs[LibShow::keyCount] = {
    {"OPEN", "openX24Y24_png", true},
    {"CREATE", "editX16Y16_png", true},
    {"SELECT|FOLDER", "folderX20Y20_png", true},
    {"SAVE", "saveX24Y24_png", true},
    {"CLOSE", "closeX24Y24_png", true},
    {"SAVE AS", "saveX24Y24_png", true},
    {"ADD ITEM|TO SHOW", "createItemX16Y16_png", false},
    {"EDIT|TAG", "edittagX24Y24_png", false},
    {"SEND|MIDI", "editmidiX24Y24_png", false},
};

enum Tag : int
{
    modifiedTag,
    modeTag,
    showTag
};

void refuseName()
{
    AlertQuestion::showError("FILE I/O ERROR", "WRONG FILE NAME");
}
} // namespace

// The constructor takes each width by Key index, so the rows keep the enum's order although they
// carry their key as well. The fromRight offsets are the key's width plus 8, matching the left
// keys' x of 8: 124 + 8 = 132 and 96 + 8 = 104, and EDIT TAG adds another 96 + 8 to reach 208.
constexpr Placement LibShow::Layout::placements[LibShow::keyCount] = {
    {LibShow::openKey, 8, 8, wideKey, keyHeight},
    {LibShow::createKey, 140, 8, wideKey, keyHeight},
    {LibShow::folderKey, 272, 8, wideKey, keyHeight},
    {LibShow::saveKey, 132, 8, wideKey, keyHeight, 1, 0, 0, Placement::fromRight},
    {LibShow::closeKey, 8, 64, wideKey, keyHeight},
    {LibShow::saveAsKey, 132, 64, wideKey, keyHeight, 1, 0, 0, Placement::fromRight},
    {LibShow::addItemKey, 8, 124, wideKey, keyHeight},
    {LibShow::editTagKey, 208, 124, narrowKey, keyHeight, 1, 0, 0, Placement::fromRight},
    {LibShow::sendMidiKey, 104, 124, narrowKey, keyHeight, 1, 0, 0, Placement::fromRight},
};

// Without a local engine, library stays null for the page's whole life; the methods that touch the
// node test for that, and isShowOpen() then reports no show.
LibShow::LibShow(int width, int height, Library* windowIn)
    : LibraryTabPage("SHOW", width, height), window(windowIn),
      library(CcontrolEngine::getLocal() != nullptr ? CcontrolEngine::getLocal()->library : nullptr),
      question([this](int code) { answered(code); })
{
    modified.defineInt("", nullptr, 0, 0, 1);
    showName.defineString("", nullptr, 0, nameLength);
    midiText.defineString("", nullptr, 0, midiLength);
    sceneTag.defineString("", nullptr, 0, tagLength);

    for (int k = 0; k < keyCount; ++k)
    {
        const auto& spec = keySpecs[k];
        auto key = std::make_unique<gui_modules::ActionButton>(
            Layout::placements[k].w, keyHeight, resources::getImage(spec.image), spec.caption, spec.framed);
        if (!spec.framed)
        {
            key->backgroundColour = juce::Colour(unframedFill);
            key->setEnabled(false);
        }
        key->addListener(this);
        addAndMakeVisible(*key);
        keys[(size_t) k] = std::move(key);
    }
    // The loop left this framed key enabled, but it needs a selected show file. refreshKeys() does
    // not touch it, so setSelection() alone decides its state from here on.
    getKey(openKey).setEnabled(false);

    // The keys must exist before this point because refreshKeys() dereferences them. It depends on
    // the modified mark and the active show's path, so code that changes either parameter leaves
    // the keys to these bindings.
    bindings.bind(modifiedTag, &modified, [this] { refreshKeys(); });
    bindings.bindQuietly(modeTag, &libraryMode(), [this] { refreshKeys(); });
    bindings.bindQuietly(showTag, library != nullptr ? library->activeShow : nullptr, [this] { refreshKeys(); });
    setSize(width, height);
    resized();
}

LibShow::~LibShow()
{
    // The callbacks capture this and reach into the keys, so they are cut off before the members
    // are destroyed.
    bindings.unbindAll();
}

void LibShow::setDocumentEngine(library::DocumentEngine* engineIn)
{
    engine = engineIn != nullptr ? engineIn : &library::DocumentEngine::standard();
}

juce::Component* LibShow::childAt(int child, int n)
{
    return n == 0 && child >= 0 && child < keyCount ? keys[(size_t) child].get() : nullptr;
}

void LibShow::resized()
{
    gui_modules::place(Layout::placements, getWidth(), getHeight(), [this](int c, int n) { return childAt(c, n); });
}

void LibShow::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colours::black);
    g.setColour(juce::Colour(bandColour));
    g.fillRect(0, 0, getWidth(), 120);
    g.fillRect(0, 124, getWidth(), 48);
}

// A show counts as open as soon as activeShow holds text, whether or not its file exists; create()
// sets the path before the file is written.
bool LibShow::isShowOpen() const
{
    return library != nullptr && *ncl::textOf(library->activeShow) != 0;
}

std::string LibShow::activeShow() const
{
    if (library == nullptr)
        return {};
    char text[ce::LibraryEntry::pathSize + 1] = {};
    library->activeShow->copyString(text, (int) sizeof text);
    return text;
}

std::string LibShow::browserFolder() const
{
    return window != nullptr ? filebrowser::pathPrefixOf(window->getBrowser().getFolderText()) : std::string();
}

std::string LibShow::saveFolder() const
{
    if (libraryMode().getIndex() == libraryModeShow && library != nullptr)
        return library->getShowFolder();
    return browserFolder();
}

void LibShow::refreshKeys()
{
    const bool open = isShowOpen();
    getKey(createKey).setEnabled(!open);
    getKey(closeKey).setEnabled(open);
    getKey(folderKey).setEnabled(!open);
    getKey(saveKey).setEnabled(open && modified.getIndex() == 1);
    getKey(saveAsKey).setEnabled(open);
}

void LibShow::setSelection(FileListEntry* file, ce::LibraryEntry* entry, const char* path)
{
    LibraryTabPage::setSelection(file, entry, path);
    // A file can be opened only if it is both marked selected and of the show type. Anything else,
    // a null file included, empties selectedShowPath, so openShow() cannot reuse an earlier
    // choice.
    if (file != nullptr && file->selected != 0 && file->type == FileTypeCode::show)
    {
        showName.setFromText(file->displayName, -1, ncl::noForce, ncl::editorSource);
        selectedShowPath = path != nullptr ? path : "";
        getKey(openKey).setEnabled(true);
    }
    else
    {
        selectedShowPath.clear();
        getKey(openKey).setEnabled(false);
    }
    if (entry != nullptr)
    {
        sceneTag.setFromText(entry->tag, -1, ncl::noForce, ncl::editorSource);
        midiText.setFromText(entry->midiText, -1, ncl::noForce, ncl::editorSource);
    }
    // Kept as a bare pointer to the caller's entry: editScene() later writes straight into its tag
    // or midiText, so it must stay valid until the next setSelection().
    scene = entry;
    const bool sceneSelected = entry != nullptr && entry->selected != 0;
    getKey(editTagKey).setEnabled(sceneSelected);
    getKey(sendMidiKey).setEnabled(sceneSelected);
}

void LibShow::setAddEnabled(bool a, bool b)
{
    addEnabled = a && b;
    getKey(addItemKey).setEnabled(addEnabled);
}

void LibShow::buttonClicked(juce::Button* button)
{
    if (button == &getKey(folderKey))
    {
        if (!isShowOpen() && window != nullptr)
            window->getBrowser().chooseWorkingFolder();
    }
    else if (button == &getKey(createKey))
    {
        if (isShowOpen())
            return;
        // A selected file may have left its name in showName, so the editor starts blank. Leaving
        // it blank is allowed: create() then uses newShowName.
        showName.setFromText("", -1, ncl::force, ncl::editorSource);
        openEditor(createKey, showName, nameLength, "CREATE SHOW", "CREATE", "editX16Y16_png", NameEditor::saveShow,
                   Pending::create);
    }
    else if (button == &getKey(closeKey))
        closeShow();
    else if (button == &getKey(saveAsKey))
    {
        if (!isShowOpen())
            return;
        showName.setFromText(library::offeredShowName(activeShow()).c_str(), -1, ncl::force, ncl::editorSource);
        openEditor(saveAsKey, showName, nameLength, "SAVE SHOW", "SAVE", "saveX24Y24_png", NameEditor::saveShow,
                   Pending::saveAs);
    }
    else if (button == &getKey(saveKey))
        save();
    else if (button == &getKey(openKey))
        openShow();
    else if (button == &getKey(addItemKey))
        postCallbackEvent(window, CallbackEvent::showListChanged, 42, nullptr);
    else if (button == &getKey(editTagKey))
        openEditor(editTagKey, sceneTag, tagLength, "EDIT SCENE TAG", "OK", "doneButtonX16Y16_png",
                   NameEditor::sceneTag, Pending::tag);
    else if (button == &getKey(sendMidiKey))
        openEditor(sendMidiKey, midiText, midiLength, "EDIT MIDI TX STRING", "OK", "doneButtonX16Y16_png",
                   NameEditor::midiString, Pending::midi);
}

// Records what the typed text is for before the editor opens, since the notice handled later is
// the same for each use. target is the page's own parameter, so the show or scene does not change
// until nameEntered() runs.
void LibShow::openEditor(Key at, ncl::Cpar& target, int maxLength, const char* title, const char* action,
                         const char* image, int mode, Pending awaited)
{
    pending = awaited;
    NameEditor::Request request;
    request.target = &target;
    request.title = title;
    request.actionText = action;
    request.actionIcon = resources::getImage(image);
    request.closeText = "CLOSE";
    request.width = editorWidth;
    request.height = editorHeight;
    request.owner = this;
    request.mode = mode;
    NameEditor::launchPlain(getKey(at), request, maxLength);
}

void LibShow::handleMessage(const juce::Message& message)
{
    const auto* event = CallbackEvent::from(message);
    if (event != nullptr && event->code == CallbackEvent::nameEditorDone && event->value == NameEditor::actionNotice)
        nameEntered();
}

void LibShow::nameEntered()
{
    // Taken and reset in one step, so a second notice for the same editor finds Pending::none and
    // does nothing.
    const auto awaited = std::exchange(pending, Pending::none);
    switch (awaited)
    {
        case Pending::create:
            return create();
        case Pending::saveAs:
            return saveAs();
        case Pending::tag:
            return editScene(sceneTag, scene != nullptr ? scene->tag : nullptr, tagLength);
        case Pending::midi:
            return editScene(midiText, scene != nullptr ? scene->midiText : nullptr, midiLength);
        case Pending::none:
            return;
    }
}

void LibShow::create()
{
    if (library == nullptr || isShowOpen())
        return;
    std::string name = ncl::textOf(&showName);
    if (name.empty())
        name = newShowName;
    const std::string folder = browserFolder();
    const auto composed = library::composeSavePath(folder, name, showExtension);
    // A name that would leave the folder, or a path that would be cut, is refused before anything changes.
    if (!composed.accepted() || !juce::File::isAbsolutePath(juce::String::fromUTF8(composed.path.c_str())))
        return refuseName();
    // Puts a defaulted name back into showName: if the file exists, the overwrite answer composes
    // its path again from this parameter and would otherwise find it empty.
    showName.setFromText(name.c_str(), -1, ncl::force, ncl::editorSource);

    // The list is emptied before the new path is set, so whatever reacts to activeShow finds an
    // empty show, not the scenes of the previous list.
    library->setCount(0);
    library->rebuildList();
    // Together with the switch to SHOW mode below, this makes saveFolder() return the same folder
    // when the overwrite answer arrives; in another mode it would ask the browser, whose folder
    // may have changed by then.
    library->setShowFolder(folder.c_str());
    modified.setIndex(0, ncl::noForce, ncl::editorSource);
    library->activeShow->setFromText(composed.path.c_str(), -1, ncl::force, ncl::editorSource);
    library->activeIndex->setIndex(0, ncl::force, ncl::editorSource);
    library->activeId->setIndex(0, ncl::noForce, ncl::editorSource);
    showlist::setCursor(*library, 0);

    const juce::File file(juce::String::fromUTF8(composed.path.c_str()));
    if (file.exists())
        question.showConfirm("SHOW EXISTS", "OVERWRITE EXISTING SHOW?", overwriteQuestion,
                             "THIS ACTION CANNOT BE UNDONE");
    else if (engine->saveShow(file))
        library->activeShow->setFromText(composed.path.c_str(), -1, ncl::force, ncl::editorSource);
    setMode(libraryModeShow);
    refreshPane();
}

void LibShow::saveAs()
{
    if (!isShowOpen() || *ncl::textOf(&showName) == 0)
        return;
    // The open show keeps its path until writeShow() succeeds, so a refused name or a declined
    // overwrite leaves it as it was.
    const auto composed = library::composeSavePath(saveFolder(), ncl::textOf(&showName), showExtension);
    if (!composed.accepted() || !juce::File::isAbsolutePath(juce::String::fromUTF8(composed.path.c_str())))
        return refuseName();
    const juce::File file(juce::String::fromUTF8(composed.path.c_str()));
    if (file.exists())
        question.showConfirm("SHOW EXISTS", "OVERWRITE EXISTING SHOW?", overwriteQuestion,
                             "THIS ACTION CANNOT BE UNDONE");
    else
        writeShow(composed.path);
}

void LibShow::writeShow(const std::string& path)
{
    // The mark clears and the show moves only when the file was written.
    if (library == nullptr || !engine->saveShow(juce::File(juce::String::fromUTF8(path.c_str()))))
        return;
    modified.setIndex(0, ncl::noForce, ncl::editorSource);
    library->activeShow->setFromText(path.c_str(), -1, ncl::force, ncl::editorSource);
}

void LibShow::save()
{
    const std::string path = activeShow();
    // An open show may still have a path without a usable file name or without a folder; it is
    // then not written and keeps its modified mark.
    if (!isShowOpen() || library::showFileNameIsEmpty(path) ||
        !juce::File::isAbsolutePath(juce::String::fromUTF8(path.c_str())))
        return;
    if (engine->saveShow(juce::File(juce::String::fromUTF8(path.c_str()))))
        modified.setIndex(0, ncl::noForce, ncl::editorSource);
}

void LibShow::closeShow()
{
    if (library == nullptr || !isShowOpen())
        return;
    // Asks only about changes in a list that has entries: modified 1 with three scenes asks,
    // modified 1 with an empty list closes at once. The confirming answer clears the mark and
    // clicks the key again, so the second pass reaches the closing below.
    if (modified.getIndex() == 1 && library->getCount() > 0)
    {
        question.showConfirm("CLOSE SHOW", "THERE ARE UNSAVED CHANGES", closeQuestion);
        return;
    }
    modified.setIndex(0, ncl::noForce, ncl::editorSource);
    library->setCount(0);
    library->rebuildList();
    refreshPane();
    library->activeShow->setFromText("", -1, ncl::force, ncl::editorSource);
    library->activeIndex->setIndex(0, ncl::force, ncl::editorSource);
    library->activeId->setIndex(0, ncl::noForce, ncl::editorSource);
    showlist::setCursor(*library, 0);
    setMode(libraryModeEdit);
}

void LibShow::openShow()
{
    if (library == nullptr)
        return;
    if (modified.getIndex() == 1 && isShowOpen() && library->getCount() > 0)
    {
        question.showConfirm("OPEN SHOW", "THERE ARE UNSAVED CHANGES", openQuestion,
                             "THESE WILL BE LOST WHEN YOU OPEN A SHOW NOW");
        return;
    }
    // Cleared before loading, not after, because a failed load ends in a click on CLOSE, and
    // closeShow() could ask again if the mark were still set.
    modified.setIndex(0, ncl::noForce, ncl::editorSource);
    const juce::String path = juce::String::fromUTF8(selectedShowPath.c_str());
    // An empty or relative path counts as a failed load, since juce::File expects an absolute one.
    // The click on CLOSE below is posted, not run here, and does nothing while that key is
    // disabled, as it is when no show was open.
    if (juce::File::isAbsolutePath(path) && engine->loadShow(juce::File(path), Quiet::no))
    {
        setMode(libraryModeShow);
        refreshPane();
        return;
    }
    // The unsaved changes were given up already: the show that was open goes too.
    getKey(closeKey).triggerClick();
}

// field must have size + 1 bytes, since the terminator goes to field[size]: a tag of 11 characters
// needs 12. A null field means there is no scene to edit. Unchanged text returns early and leaves
// the show unmodified.
void LibShow::editScene(const ncl::CparStr& typed, char* field, size_t size)
{
    if (field == nullptr)
        return;
    const char* text = ncl::textOf(&typed);
    if (std::strncmp(text, field, size) == 0)
        return;
    std::strncpy(field, text, size);
    field[size] = 0;
    markModified();
    refreshPane();
}

void LibShow::answered(int code)
{
    switch (code)
    {
        // Serves create() and saveAs() alike. The path was not kept with the question, so it is
        // composed again from showName and saveFolder() and has to pass the same tests.
        case overwriteQuestion:
        {
            const auto composed = library::composeSavePath(saveFolder(), ncl::textOf(&showName), showExtension);
            if (composed.accepted() && juce::File::isAbsolutePath(juce::String::fromUTF8(composed.path.c_str())))
                writeShow(composed.path);
            else
                refuseName();
            return;
        }
        case closeQuestion:
            // The click goes through closeShow() again, which would repeat the question while the
            // mark is 1. triggerClick() is asynchronous, so the close happens after this handler
            // has returned.
            modified.setIndex(0, ncl::noForce, ncl::editorSource);
            getKey(closeKey).triggerClick();
            return;
        case openQuestion:
            modified.setIndex(0, ncl::noForce, ncl::editorSource);
            getKey(openKey).triggerClick();
            return;
        default:
            return;
    }
}

void LibShow::setMode(int mode)
{
    libraryMode().setIndex(mode, ncl::noForce, ncl::editorSource);
}

void LibShow::refreshPane()
{
    if (window != nullptr)
        window->getLocalList().refresh();
}
