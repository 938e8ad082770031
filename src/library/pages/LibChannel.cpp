// The CHAN tab page: channel presets saved, loaded within their scope and edited as scenes.
#include "library/pages/LibChannel.h"

#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Cinsert.h"
#include "ce/CcontrolEngine.h"
#include "ce/Cglobals.h"
#include "console/ConsoleLayout.h"
#include "gui_modules/CallOutLauncher.h"
#include "library/FileTypes.h"
#include "library/pages/LibShow.h"
#include "library/pages/ShowFileList.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "ncl/Cstr.h"
#include "popups/NameEditor.h"
#include "popups/SnapshotScopeSubSelect.h"
#include "resources/ImageCatalogue.h"
#include "shell/FileTypeTable.h"
#include "views/CallbackEvent.h"
#include "views/FxSlotSelect.h"

#include <cstring>

namespace
{
using gui_modules::Placement;
namespace rules = presettabs;

constexpr int keyWidth = 124;
constexpr int keyHeight = 48;
constexpr int selectKeySize = 52;
constexpr int subSelectWidth = 472;
constexpr int slideMs = 50;
constexpr int lastModel = 999;

constexpr juce::uint32 bandColour = 0xff2b2b2b;
constexpr juce::uint32 outlineColour = 0xff8e8e8e;
constexpr juce::uint32 arrowColour = 0xffcbcbcb;
constexpr juce::uint32 barColour = 0xff373737;
constexpr juce::uint32 labelColour = 0xffcbcbcb;

constexpr const char* saveCaption = "SAVE";
constexpr const char* saveAndAddCaption = "SAVE|+ADD";

/** A key's caption ("|" between two lines) and picture. */
struct KeySpec
{
    const char* caption;
    const char* image;
};

// Indexed by key number, so the rows must stay in the order of the page's key constants.
constexpr KeySpec keySpecs[LibChannel::keyCount] = {
    {"SAVE", "saveX24Y24_png"},
    {"UPDATE|SCOPE", "updatescopeX24Y24_png"},
    {"LOAD", "loadX24Y24_png"},
    {"UPDATE|SCENE", "updateX24Y24_png"},
};

// Each binding of the page goes by its own tag, so a new binding needs a new one.
enum Tag : int
{
    captionTag,
    selectedStripTag,
    targetTag,
    scopeTag,
    selectedFlagTag
};

/** The program's one set of CHAN parameters: the library window's ADD reads them too. */
struct ChannelParameters
{
    ncl::CparInt target{nullptr};
    ncl::CparStr content{nullptr};
    ncl::CparStr main{nullptr};
    ncl::CparStr send{nullptr};
    ncl::CparStr feed{nullptr};
    // Index 0 is no insert in both arrays; element 0 is the pre insert and element 1 the post
    // insert. A slot index of 3 means effects unit 2 counted from 0, and a model index of 3 means
    // list item 2.
    ncl::CparInt slots[2] = {ncl::CparInt{nullptr}, ncl::CparInt{nullptr}};
    ncl::CparInt models[2] = {ncl::CparInt{nullptr}, ncl::CparInt{nullptr}};

    ChannelParameters()
    {
        // The values run from 1 but the index from 0: strip index 4 is stored as channel 5 in
        // records and scene entries. Mixing the two aims a preset at the neighbouring strip.
        target.defineInt("", nullptr, 0, 1, console::strips::count);
        // A scope text holds one character per position, '+' for in scope and a space for out. The
        // fixed length keeps the positions that the scope dots address.
        content.defineString("", nullptr, 0, rules::contentLength);
        main.defineString("", nullptr, 0, rules::mainLength);
        send.defineString("", nullptr, 0, rules::sendLength);
        feed.defineString("", nullptr, 0, rules::feedLength);
        for (auto& slot : slots)
            slot.defineInt("", nullptr, 0, 0, console::fxUnitCount);
        for (auto& model : models)
            model.defineInt("", nullptr, 0, 0, lastModel);
        content.setFromText(rules::defaultContent, -1, ncl::noForce, ncl::editorSource);
        main.setFromText(std::string(rules::mainLength, '+').c_str(), -1, ncl::noForce, ncl::editorSource);
        send.setFromText(std::string(rules::sendLength, '+').c_str(), -1, ncl::noForce, ncl::editorSource);
    }
};

// Built at the first call rather than at program start, and kept until the program ends. The page
// holds references into it, so the values outlive the page.
ChannelParameters& channelParameters()
{
    static ChannelParameters parameters;
    return parameters;
}

CcontrolEngine* localEngine()
{
    return CcontrolEngine::getLocal();
}

using presettabs::kindOfStrip;
using presettabs::numberOfStrip;

// An absent engine, an index outside the strips or a missing strip gives an empty name, so callers
// can build their texts without checks of their own.
std::string stripName(int strip)
{
    if (audioEngine == nullptr || strip < 0 || strip >= console::strips::count || audioEngine->strips[strip] == nullptr)
        return {};
    char name[64] = {};
    if (auto* par = audioEngine->strips[strip]->name)
        par->copyString(name, (int) sizeof name);
    return name;
}

// Counts units from 0. Callers pass a slot index minus 1, so slot 0, no insert, becomes -1 and
// gives null.
ae::Cfxunit* fxUnit(int unit)
{
    return audioEngine != nullptr && unit >= 0 && unit < console::fxUnitCount ? &audioEngine->fx->unit(unit) : nullptr;
}

/** At most n characters of a fixed field. */
std::string fieldText(const char* field, size_t n)
{
    // The field may be filled to its last character without a closing zero, so the search for the
    // end stops at n.
    return std::string(field, strnlen(field, n));
}

// Clears the whole field first, so no rest of a longer earlier text remains. At most size - 1
// characters are copied, which keeps a closing zero: with a size of 9 and an n of 8, a text of 12
// characters is cut to 8.
void copyField(char* field, size_t size, const std::string& text, size_t n)
{
    std::memset(field, 0, size);
    std::memcpy(field, text.data(), std::min({text.size(), n, size - 1}));
}

void setText(ncl::Cpar& par, const std::string& text)
{
    par.setFromText(text.c_str(), -1, ncl::noForce, ncl::editorSource);
}
} // namespace

// ---- the pre/post pane
// ------------------------------------------------------------------------------------------------

constexpr Placement LibChannelPrePost::placements[LibChannelPrePost::childCount] = {
    {LibChannelPrePost::frames, 240, 0, 286, 88, 2, 0, 94},
    {LibChannelPrePost::modelLabels, 24, 2, 158, 16, 2, 0, 94},
};

// Builds one row for the pre insert (0) and one for the post insert (1). Their content comes later
// from LibChannel::refreshInsert, and paint asks the page for the preview numbers.
LibChannelPrePost::LibChannelPrePost(LibChannel& pageIn) : page(pageIn)
{
    setOpaque(true);
    for (int i = 0; i < 2; ++i)
    {
        constexpr bool opensChooser = false, noOverlay = true, full = false, dropColumn = true;
        slotFrames[(size_t) i] =
            std::make_unique<FxSlotFrame>(286, 88, i, nullptr, opensChooser, noOverlay, full, dropColumn);
        // The frame's parent is this pane and its grandparent the page, so a click arrives in
        // LibChannel::handleMessage.
        slotFrames[(size_t) i]->reportMode = FxSlotFrame::reportToGrandparent;
        addAndMakeVisible(*slotFrames[(size_t) i]);
        // Added hidden: refreshInsert shows a label once its insert has a model to name.
        labels[(size_t) i] = std::make_unique<gui_modules::TextLabel>(158, 16, 12.0f, juce::Colour(labelColour), "",
                                                                      juce::Justification::centred, 0);
        addChildComponent(*labels[(size_t) i]);
    }
}

juce::Component* LibChannelPrePost::childAt(int child, int n)
{
    // There are two rows, and both child kinds exist once in each.
    if (n < 0 || n > 1)
        return nullptr;
    return child == frames ? (juce::Component*) slotFrames[(size_t) n].get()
                           : (child == modelLabels ? labels[(size_t) n].get() : nullptr);
}

void LibChannelPrePost::resized()
{
    gui_modules::place(placements, getWidth(), getHeight(), [this](int c, int n) { return childAt(c, n); });
}

void LibChannelPrePost::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colours::black);
    for (int i = 0; i < 2; ++i)
    {
        // -1 means that this insert has nothing to show; its row stays black.
        const int preview = page.getPreview(i);
        if (preview == -1)
            continue;
        const int y = rowTop(i);
        g.setColour(juce::Colour(outlineColour));
        g.drawRoundedRectangle(11.0f, (float) y + 1.0f, 184.0f, 86.0f, 2.0f, 3.0f);
        g.setColour(juce::Colours::black);
        g.fillRect(12, y + 2, 182, 84);
        g.setColour(juce::Colour(bandColour));
        g.fillRect(18, y + 20, 170, 60);
        const auto strip = resources::getImage("fxpreviewV48RGB_png");
        // The image stacks the previews at 48 pixels each, so preview 3 is cut out from y = 144.
        g.drawImage(strip, 24, y + 24, 158, 48, 0, 48 * preview, 158, 48);
        const auto arrow = resources::getImage("arrowRX16Y16_png");
        g.setColour(juce::Colour(outlineColour));
        g.drawImageAt(arrow, 200, y + 28, true);
        g.drawImageAt(arrow, 208, y + 28, true);
    }
}

// ---- the page -----------------------------------------------------------------------------------------------------

constexpr Placement LibChannel::placements[LibChannel::childCount] = {
    {rules::connDot, 8, 124, rules::dotSize, rules::dotSize},
    {rules::inDot, 64, 176, rules::dotSize, rules::dotSize},
    {rules::filterDot, 116, 176, rules::dotSize, rules::dotSize},
    {rules::delayDot, 168, 176, rules::dotSize, rules::dotSize},
    {rules::gateDot, 220, 176, rules::dotSize, rules::dotSize},
    {rules::dynDot, 272, 176, rules::dotSize, rules::dotSize},
    {rules::preDot, 8, 196, rules::dotSize, rules::dotSize},
    {rules::postDot, 8, 248, rules::dotSize, rules::dotSize},
    {rules::eqDot, 324, 176, rules::dotSize, rules::dotSize},
    {rules::custDot, 116, 124, rules::dotSize, rules::dotSize},
    {rules::tagsDot, 168, 124, rules::dotSize, rules::dotSize},
    {rules::mainDot, 380, 124, rules::dotSize, rules::dotSize},
    {rules::sendDot, 324, 124, rules::dotSize, rules::dotSize},
    {rules::configDot, 64, 124, rules::dotSize, rules::dotSize},
    {rules::fdrDot, 432, 176, rules::dotSize, rules::dotSize},
    {rules::muteDot, 484, 176, rules::dotSize, rules::dotSize},
    {rules::panDot, 380, 176, rules::dotSize, rules::dotSize},
    {rules::feedDot, 272, 124, rules::dotSize, rules::dotSize},
    {LibChannel::firstKey + LibChannel::saveKey, 8, 4, keyWidth, keyHeight},
    {LibChannel::firstKey + LibChannel::updateScopeKey, 140, 4, keyWidth, keyHeight},
    {LibChannel::firstKey + LibChannel::loadKey, 8, 64, keyWidth, keyHeight},
    {LibChannel::firstKey + LibChannel::updateSceneKey, 140, 64, keyWidth, keyHeight},
    {LibChannel::channelBox, 372, 30, ChannelSelBox::width, ChannelSelBox::height},
    {LibChannel::noneKey, 432, 124, selectKeySize, selectKeySize},
    {LibChannel::allKey, 484, 124, selectKeySize, selectKeySize},
};

LibChannel::LibChannel(int width, int height, FileBrowser* browserIn, ShowFile* localListIn, LibShow* showPageIn)
    : LibraryTabPage("CHAN", width, height), browser(browserIn), localList(localListIn), showPage(showPageIn),
      targetChannel(channelParameters().target), scopeContent(channelParameters().content),
      scopeMain(channelParameters().main), scopeSend(channelParameters().send),
      scopeFeed(channelParameters().feed), insertTargets{{&channelParameters().slots[0],
                                                          &channelParameters().slots[1]}},
      insertModels{{&channelParameters().models[0], &channelParameters().models[1]}},
      local(localEngine() != nullptr ? localEngine()->library : nullptr),
      confirmLoad(localEngine() != nullptr ? localEngine()->globals->confirmLoad : nullptr),
      question([this](int code) { answered(code); }),
      save(*this, *this, presetName, question,
           {"SAVE CHANNEL", NameEditor::savePreset, "PRESET EXISTS", "OVERWRITE EXISTING PRESET?", overwriteQuestion},
           {browser, local, showPage, localList})
{
    // These two belong to the page itself, unlike the scope parameters, which are shared.
    // presetSelected acts as an on/off flag that the bindings can listen to.
    presetName.defineString("", nullptr, 0, LibrarySave::nameLength);
    presetSelected.defineInt("", nullptr, 0, 0, 1);
    for (int k = 0; k < keyCount; ++k)
    {
        constexpr bool outlined = true;
        keys[(size_t) k] = std::make_unique<gui_modules::ActionButton>(
            keyWidth, keyHeight, resources::getImage(keySpecs[k].image), keySpecs[k].caption, outlined);
        keys[(size_t) k]->addListener(this);
        addChildComponent(*keys[(size_t) k]);
    }
    // SAVE and LOAD are there from the start; setSelection shows the two update keys when a
    // fitting preset is selected.
    keys[saveKey]->setVisible(true);
    keys[loadKey]->setVisible(true);

    for (int d = 0; d < rules::dotCount; ++d)
    {
        // The row ties a dot to one of the four scope texts and to a position in it. The dots are
        // stored by the same number that placements, dotVisible and subSelectOf use.
        const auto& row = *rules::scopeDot(d);
        constexpr bool outlined = true, alternate = true;
        auto dot =
            std::make_unique<SnapshotScopeDot>(rules::dotSize, row.caption, resources::getImage(row.icon), outlined);
        dot->bind(scopeOf(row.text), nullptr, row.position, alternate);
        addChildComponent(*dot);
        dots[(size_t) d] = std::move(dot);
    }

    box = std::make_unique<ChannelSelBox>(ncl::indexOf(&targetChannel), nullptr, ChannelSelect::selectChannel, nullptr);
    // The box lets clicks fall through to the page, whose mouseDown opens the picker for the whole
    // framed area around it.
    box->setInterceptsMouseClicks(false, false);
    addAndMakeVisible(*box);

    noneButton = SnapshotScopeSubSelect::makeSelectKey("selectNoneX16Y16_png", "NONE", selectKeySize, labelColour);
    allButton = SnapshotScopeSubSelect::makeSelectKey("selectAllX16Y16_png", "ALL", selectKeySize, labelColour);
    for (auto* key : {noneButton.get(), allButton.get()})
    {
        key->addListener(this);
        addChildComponent(*key);
    }

    pane = std::make_unique<LibChannelPrePost>(*this);
    addChildComponent(*pane);

    // The parameters outlive the page, so a new page has to put them back to their starting scope.
    setText(scopeContent, rules::defaultContent);
    dots[rules::mainDot]->setIn(true);
    dots[rules::sendDot]->setIn(true);
    auto* selectedStrip = localEngine() != nullptr ? localEngine()->selectedStrip : nullptr;
    // The page starts aimed at the console's selected strip; the binding below keeps it there.
    targetChannel.setIndex(ncl::indexOf(selectedStrip), ncl::noForce, ncl::editorSource);

    bindings.bind(captionTag, {&libraryMode(), local != nullptr ? local->activeShow : nullptr},
                  [this] { getKey(saveKey).setText(showMode() ? saveAndAddCaption : saveCaption); });
    // The target follows the console's selection except while a scene entry is selected. There the
    // target is part of the entry, and following would make it look edited.
    bindings.bindQuietly(selectedStripTag, selectedStrip,
                         [this, selectedStrip]
                         {
                             if (sceneEntry == nullptr)
                                 targetChannel.setIndex(ncl::indexOf(selectedStrip), ncl::noForce, ncl::editorSource);
                         });
    // A new target can be of another kind than the preset, so refresh has to decide again whether
    // LOAD is possible.
    bindings.bindQuietly(targetTag, &targetChannel,
                         [this]
                         {
                             box->setChannel(targetStrip());
                             refresh();
                         });
    // An edit of the scope or of an insert lights or dims the update keys. refresh can write the
    // insert parameters itself, and its own guard stops the call that this brings back.
    bindings.bindQuietly(scopeTag,
                         {&scopeContent, &scopeMain, &scopeSend, &scopeFeed, insertTargets[0], insertTargets[1],
                          insertModels[0], insertModels[1]},
                         [this] { refresh(); });
    bindings.bindQuietly(selectedFlagTag, &presetSelected,
                         [this]
                         {
                             refresh();
                             showScope();
                         });
    // setSize reaches resized only when the size changes. The call after it lays out the children
    // even if the base class has already set this size.
    setSize(width, height);
    resized();
}

// The bindings capture this page while the parameters they listen to live on, so they must be gone
// before the members are.
LibChannel::~LibChannel()
{
    stopTimer();
    bindings.unbindAll();
    for (auto& key : keys)
        key->removeListener(this);
    noneButton->removeListener(this);
    allButton->removeListener(this);
}

// Hands out pointers to the live parameters, not copies: setSelection has a file read into them,
// and sceneSources lets a new scene take its values from them.
ChannelPresetInfo LibChannel::parameters()
{
    ChannelPresetInfo into;
    into.sourceStrip = &targetChannel;
    into.content = &scopeContent;
    into.main = &scopeMain;
    into.send = &scopeSend;
    into.feed = &scopeFeed;
    for (int k = 0; k < 2; ++k)
    {
        into.targets[k] = insertTargets[(size_t) k];
        into.models[k] = insertModels[(size_t) k];
    }
    return into;
}

void LibChannel::setDocumentEngine(library::DocumentEngine* engineIn)
{
    // Null selects the standard engine, so the methods that save and load need no check.
    engine = engineIn != nullptr ? engineIn : &library::DocumentEngine::standard();
}

void LibChannel::setSlotChooser(std::function<FxSlotSelect*()> chooser)
{
    slotChooser = std::move(chooser);
}

ncl::Cpar* LibChannel::scopeOf(presettabs::ScopeText text)
{
    switch (text)
    {
        case rules::ScopeText::content:
            return &scopeContent;
        case rules::ScopeText::main:
            return &scopeMain;
        case rules::ScopeText::send:
            return &scopeSend;
        case rules::ScopeText::feed:
            return &scopeFeed;
    }
    return nullptr;
}

juce::Component* LibChannel::childAt(int child, int n)
{
    // Each child of the page exists once, so n can only be 0. The numbers fall into three groups:
    // dots from 0, keys from firstKey, then the single children.
    if (n != 0)
        return nullptr;
    if (child >= 0 && child < rules::dotCount)
        return dots[(size_t) child].get();
    if (child >= firstKey && child < firstKey + keyCount)
        return keys[(size_t) (child - firstKey)].get();
    switch (child)
    {
        case channelBox:
            return box.get();
        case noneKey:
            return noneButton.get();
        case allKey:
            return allButton.get();
        default:
            return nullptr;
    }
}

void LibChannel::resized()
{
    gui_modules::place(placements, getWidth(), getHeight(), [this](int c, int n) { return childAt(c, n); });
    // The pane has no row in placements, because its y changes while it slides.
    movePane();
}

// Counts from 0, as the engine's strip array does; records and scene entries hold this number plus
// 1.
int LibChannel::targetStrip() const
{
    return ncl::indexOf(&targetChannel);
}

bool LibChannel::showMode() const
{
    return libraryMode().getIndex() == libraryModeShow;
}

// ---- selection and refresh ----------------------------------------------------------------------------------------

void LibChannel::setSelection(FileListEntry* file, ce::LibraryEntry* entry, const char* path)
{
    // Afterwards the page shows a preset file, a preset entry of a scene, or no preset. The steps
    // fill the parameters, remember what was stored in saved, and then refresh the view once.
    LibraryTabPage::setSelection(file, entry, path);
    channelPreset = false;
    selectedPath = path != nullptr ? path : "";
    bool selected = false;
    // The reads below write the page's parameters: the refresh waits for the whole selection.
    const juce::ScopedValueSetter<bool> quiet(selecting, true);
    // A file counts only when its selected mark is 1 and its type is a channel strip preset;
    // otherwise the page goes on without a preset.
    if (file != nullptr && file->selected == 1)
    {
        channelPreset = isChannelStripPreset(file->type);
        if (channelPreset)
        {
            setText(presetName, file->displayName);
            // The file types lie next to each other by strip kind, so the distance from the first
            // is the kind. savedKind does the reverse.
            presetKind = (int) (file->type - FileTypeCode::channelPreset);
            auto into = parameters();
            // Without a pointer for the source strip, reading a file does not move the page's
            // target: the preset is to be loaded to the strip the user has chosen.
            into.sourceStrip = nullptr;
            Cstr<64> info;
            into.info = &info;
            readChannelPresetInfo(juce::File(juce::String::fromUTF8(selectedPath.c_str())), into);
            // Taken right after the read, so saved equals the page. A later edit then shows as a
            // difference and enables UPDATE SCOPE.
            saved = pageRecord();
            selected = true;
        }
    }
    if (entry != nullptr)
    {
        // Scene entries of other kinds pass through here too, but they leave the page's parameters
        // and the saved record as they are.
        const bool scenePreset = entry->selected == 1 && entry->kind >= fileTypeChannel;
        channelPreset = scenePreset;
        if (scenePreset)
        {
            setText(presetName, fieldText(entry->name, ce::LibraryEntry::nameSize));
            presetKind = entry->kind - fileTypeChannel;
            if (presetKind == rules::auxPreset)
            {
                // An aux has no post insert to aim at.
                entry->postInsertTarget = 0;
                entry->postInsertModel = 0;
            }
            // The entry counts strips from 1: a target of 5 selects index 4.
            targetChannel.setIndex(entry->target - 1, ncl::noForce, ncl::editorSource);
            setText(scopeContent, fieldText(entry->scopeContent, rules::contentLength));
            setText(scopeMain, fieldText(entry->scopeMain, rules::mainLength));
            setText(scopeSend, fieldText(entry->scopeSend, rules::sendLength));
            setText(scopeFeed, fieldText(entry->scopeFeed, rules::feedLength));
            insertTargets[0]->setIndex(entry->preInsertTarget, ncl::noForce, ncl::editorSource);
            insertTargets[1]->setIndex(entry->postInsertTarget, ncl::noForce, ncl::editorSource);
            insertModels[0]->setIndex(entry->preInsertModel, ncl::noForce, ncl::editorSource);
            insertModels[1]->setIndex(entry->postInsertModel, ncl::noForce, ncl::editorSource);
            // The record comes from the entry itself, so it holds what is stored there and not
            // what the parameters made of it.
            keepRecord(entry);
            selected = true;
        }
    }
    // Written only on a change. The binding that hears it cannot refresh yet, because selecting is
    // still on.
    if (ncl::isOn(&presetSelected) != selected)
        presetSelected.setIndex(selected ? 1 : 0, ncl::noForce, ncl::editorSource);
    // currentEntry is set for channel presets alone and is what updateScene writes to. sceneEntry
    // below takes any entry, so an entry of another kind also stops the target from following the
    // console.
    currentEntry = entry != nullptr && channelPreset ? entry : nullptr;
    keys[updateSceneKey]->setVisible(entry != nullptr && channelPreset);
    keys[updateScopeKey]->setVisible(file != nullptr && entry == nullptr && channelPreset);
    sceneEntry = entry;
    // Cleared by hand because the guard lasts to the end of the method, and refresh below would
    // otherwise return at once.
    selecting = false;
    box->setChannel(targetStrip());
    refresh();
    showScope();
}

// Copies the parameters into the same form as saved, so that refresh can compare the two and the
// update methods work from one consistent set.
presettabs::PresetRecord LibChannel::pageRecord() const
{
    rules::PresetRecord record;
    record.channel = targetStrip() + 1;
    record.content = ncl::copiedText(&scopeContent);
    record.main = ncl::copiedText(&scopeMain);
    record.send = ncl::copiedText(&scopeSend);
    record.feed = ncl::copiedText(&scopeFeed);
    for (int i = 0; i < 2; ++i)
    {
        record.slots[i] = ncl::indexOf(insertTargets[(size_t) i]);
        record.models[i] = ncl::indexOf(insertModels[(size_t) i]);
    }
    return record;
}

// Makes the entry's stored fields the new base of comparison. setSelection calls it after reading
// an entry, updateScene after writing one.
void LibChannel::keepRecord(const ce::LibraryEntry* entry)
{
    saved.channel = entry->target;
    saved.content = fieldText(entry->scopeContent, rules::contentLength);
    saved.main = fieldText(entry->scopeMain, rules::mainLength);
    saved.send = fieldText(entry->scopeSend, rules::sendLength);
    saved.feed = fieldText(entry->scopeFeed, rules::feedLength);
    saved.slots[0] = entry->preInsertTarget;
    saved.slots[1] = entry->postInsertTarget;
    saved.models[0] = entry->preInsertModel;
    saved.models[1] = entry->postInsertModel;
}

// Lets the page show the inserts the target strip has now. refresh calls it while no preset is
// selected, so it does not overwrite the slots of a preset.
void LibChannel::followStripInserts()
{
    auto* strip = audioEngine != nullptr ? audioEngine->strips[targetStrip()] : nullptr;
    if (strip == nullptr)
        return;
    // A strip without a pre insert counts as slot 0, no insert.
    const int pre = strip->preInsert != nullptr ? ncl::indexOf(strip->preInsert->ins) : 0;
    // A post insert in an automixer mode holds no effects unit.
    const auto* post = strip->postInsert;
    const int postSlot =
        post != nullptr && ncl::indexOf(post->mode) == ae::Cinsert::modeFx ? ncl::indexOf(post->ins) : 0;
    insertTargets[0]->setIndex(pre, ncl::noForce, ncl::editorSource);
    insertTargets[1]->setIndex(postSlot, ncl::noForce, ncl::editorSource);
    // Model 0 makes refreshInsert hide the frame and set the preview to -1, so the pane has
    // nothing to offer without a preset.
    for (auto* model : insertModels)
        model->setIndex(0, ncl::noForce, ncl::editorSource);
}

// Brings keys, insert rows and pane in line with the parameters. Bindings call it after each
// change, so it must give the same result however often it runs.
void LibChannel::refresh()
{
    // selecting holds it back while setSelection is half done. refreshing stops it from entering
    // itself when followStripInserts writes parameters that are bound to it.
    if (selecting || refreshing)
        return;
    const juce::ScopedValueSetter<bool> once(refreshing, true);
    if (!ncl::isOn(&presetSelected))
        followStripInserts();

    const bool differs = rules::presetDiffers(saved, pageRecord(), sceneEntry != nullptr, presetKind);
    keys[updateSceneKey]->setEnabled(differs && sceneEntry != nullptr);
    keys[updateScopeKey]->setEnabled(differs);
    // A preset loads only onto a strip of its own kind: a preset for an aux leaves LOAD off while
    // a bus is the target.
    keys[loadKey]->setEnabled(channelPreset && presetKind == kindOfStrip(targetStrip()));

    for (int i = 0; i < 2; ++i)
        refreshInsert(i);
    // An open pane closes once both inserts have lost their preview, as after taking pre and post
    // out of the scope.
    if (pane->isVisible() && previews[0] == -1 && previews[1] == -1)
        slideTo(rules::paneClosedY);
    pane->repaint();
    repaint();
}

// Works out what one insert shows in the pane: slot frame, model name and preview number. previews
// then decides whether the pane can be opened and what it paints.
void LibChannel::refreshInsert(int insert)
{
    const int model = ncl::indexOf(insertModels[(size_t) insert]);
    const int position = insert == 0 ? rules::prePosition : rules::postPosition;
    const std::string content = ncl::copiedText(&scopeContent);
    // The text may be shorter than the position, so the length is tested first; a missing
    // character counts as out of scope.
    const bool inScope = (int) content.size() > position && content[(size_t) position] == '+';
    auto* firstUnit = fxUnit(0);
    auto& frame = pane->getFrame(insert);
    auto& label = pane->getModelLabel(insert);
    int preview = -1;
    if (model != 0 && inScope && firstUnit != nullptr)
    {
        // The parameter has 0 for no insert while the frame counts slots from 0, so no insert
        // reaches the frame as -1.
        frame.setSlot(ncl::indexOf(insertTargets[(size_t) insert]) - 1, false);
        frame.setVisible(true);
        // The model list is read from the first unit, whichever slot is the target. Item numbers
        // count from 0, so model 1 is item 0.
        preview = firstUnit->modelId(model - 1);
        label.setText(juce::String::fromUTF8(firstUnit->model().getItemText(model - 1, false)),
                      juce::dontSendNotification);
    }
    else
        frame.setVisible(false);
    previews[(size_t) insert] = preview;
    label.setVisible(preview != -1);
}

// Which dots appear depends on the preset's kind. Without a selected preset the NONE and ALL keys
// disappear as well, since there is no scope to edit.
void LibChannel::showScope()
{
    const bool selected = ncl::isOn(&presetSelected);
    for (int d = 0; d < rules::dotCount; ++d)
        dots[(size_t) d]->setVisible(rules::dotVisible(d, selected, presetKind));
    noneButton->setVisible(selected);
    allButton->setVisible(selected);
    repaint();
}

// ---- painting and the mouse ---------------------------------------------------------------------------------------

void LibChannel::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colours::black);
    g.setColour(juce::Colour(bandColour));
    g.fillRect(0, 0, 332, 56);
    g.fillRect(0, 60, 332, 56);
    g.fillRect(0, 120, getWidth(), 186);
    g.setColour(juce::Colour(outlineColour));
    g.drawRoundedRectangle(366.0f, 24.0f, 108.0f, 68.0f, 2.0f, 2.0f);
    g.setColour(juce::Colour(barColour));
    g.fillRect(478, 24, 30, 68);
    g.setColour(juce::Colour(outlineColour));
    g.drawRoundedRectangle(478.0f, 24.0f, 30.0f, 68.0f, 2.0f, 2.0f);
    const auto down = resources::getImage("actionArrowDownX12Y12_png");
    g.setColour(juce::Colour(arrowColour));
    g.drawImageAt(down, 480, 46, true);
    // With the pane open or opening, its close tab is drawn; otherwise the bar that opens it,
    // provided there is a preview. Both rectangles are repeated in paneCloseTabAt and
    // paneOpenBarAt and have to change together with them.
    if (paneTarget == rules::paneOpenY && pane->isVisible())
    {
        g.setColour(juce::Colours::black);
        g.fillRect(270, 82, 80, 32);
        g.setColour(juce::Colour(outlineColour));
        g.drawRoundedRectangle(270.0f, 82.0f, 80.0f, 32.0f, 2.0f, 2.0f);
        g.setColour(juce::Colour(arrowColour));
        g.drawImageAt(down, 298, 86, true);
    }
    else if (previews[0] != -1 || previews[1] != -1)
    {
        g.setColour(juce::Colour(outlineColour));
        g.drawRoundedRectangle(4.0f, 192.0f, 56.0f, 108.0f, 2.0f, 2.0f);
        g.setColour(juce::Colour(barColour));
        g.fillRect(64, 264, getWidth() - 68, 36);
        g.setColour(juce::Colour(outlineColour));
        g.drawRoundedRectangle(64.0f, 264.0f, (float) getWidth() - 68.0f, 36.0f, 2.0f, 2.0f);
        g.setColour(juce::Colour(arrowColour));
        g.drawImageAt(resources::getImage("barArrowUpX16Y8_png"), (getWidth() - 64) / 2 + 48, 274, true);
    }
}

// A press on a dot flips it or opens its pop-up; a press elsewhere may open the channel picker or
// move the pane.
void LibChannel::mouseDown(const juce::MouseEvent& event)
{
    const auto at = event.getPosition();
    painting = false;
    for (int d = 0; d < rules::dotCount; ++d)
    {
        auto& dot = *dots[(size_t) d];
        // Hidden dots keep their bounds, so they have to be passed over here.
        if (!dot.isVisible() || !dot.getBounds().contains(at))
            continue;
        if (dot.isGroup())
            openSubSelect(d);
        else
        {
            // The first dot decides for the whole stroke: starting on one that is out puts in
            // every dot the drag crosses, and starting on one that is in takes them out.
            paintValue = !dot.isIn();
            dot.setIn(paintValue);
            painting = true;
        }
        break;
    }
    if (juce::Rectangle<int>(366, 24, 148, 68).contains(at))
        openChannelPicker();
    else if (paneCloseTabAt(at))
        slideTo(rules::paneClosedY);
    else if (paneOpenBarAt(at))
        slideTo(rules::paneOpenY);
}

bool LibChannel::paneCloseTabAt(juce::Point<int> at) const
{
    // The visibility test comes first because the tab is drawn just for a pane that is up.
    return pane->isVisible() && juce::Rectangle<int>(270, 82, 80, 32).contains(at);
}

bool LibChannel::paneOpenBarAt(juce::Point<int> at) const
{
    // The same condition as in paint: at least one insert has a preview.
    return (previews[0] != -1 || previews[1] != -1) && juce::Rectangle<int>(64, 264, getWidth() - 68, 36).contains(at);
}

void LibChannel::mouseDrag(const juce::MouseEvent& event)
{
    if (painting)
        paintDots(event.getPosition());
}

// Sets the value rather than flipping it, so crossing a dot twice does no harm. Group dots are set
// here too, although a press on one opens its pop-up.
void LibChannel::paintDots(juce::Point<int> at)
{
    for (auto& dot : dots)
        if (dot->isVisible() && dot->getBounds().contains(at))
            dot->setIn(paintValue);
}

void LibChannel::mouseUp(const juce::MouseEvent&)
{
    painting = false;
}

// Opens the pop-up for the single positions of a group dot. Which part of the scope it offers, and
// its height, depend on the preset's kind.
void LibChannel::openSubSelect(int dot)
{
    const auto facts = rules::subSelectOf(dot, presetKind);
    auto* scope = dots[(size_t) dot]->getScope();
    // A dot without a group or without a scope text has nothing to open.
    if (facts.group == 0 || scope == nullptr)
        return;
    constexpr bool closeByModalExit = true;
    auto popup = std::make_unique<SnapshotScopeSubSelect>(closeByModalExit);
    // An empty availability text is passed on as null, not as an empty string.
    popup->showAt(4, 4, scope, nullptr, facts.group, facts.availability.empty() ? nullptr : facts.availability.c_str());
    popup->setSize(subSelectWidth, facts.height);
    gui_modules::launchCallOut(std::move(popup), *dots[(size_t) dot]);
}

void LibChannel::openChannelPicker()
{
    auto picker = std::make_unique<ChannelSelect>(nullptr, ChannelSelect::selectChannel);
    // The picker writes straight into the target parameter; the binding on it then updates the box
    // and the keys.
    picker->setTarget(&targetChannel);
    gui_modules::launchCallOut(std::move(picker), *box);
}

// Sets the goal and takes the first step at once, so the pane reacts without waiting for the
// timer. Calling it again in mid-slide turns the pane around from where it stands.
void LibChannel::slideTo(int target)
{
    paneTarget = target;
    // An opening pane must lie above the dots and keys it slides over.
    if (target == rules::paneOpenY)
        pane->toFront(false);
    timerCallback();
}

// Moves the pane one step towards paneTarget and runs again after slideMs until it arrives.
void LibChannel::timerCallback()
{
    if (paneY == paneTarget)
    {
        stopTimer();
        return;
    }
    paneY = rules::slideStep(paneY, paneTarget);
    // The timer runs on just while there is way left, so a pane at rest causes no wake-ups.
    if (paneY != paneTarget)
        startTimer(slideMs);
    else
        stopTimer();
    movePane();
    repaint();
}

void LibChannel::movePane()
{
    pane->setBounds(0, paneY, getWidth(), LibChannelPrePost::height);
    // At its closed position the pane is hidden, which is also what paint and the two hit tests go
    // by.
    pane->setVisible(paneY != rules::paneClosedY);
}

// ---- the keys -----------------------------------------------------------------------------------------------------

void LibChannel::buttonClicked(juce::Button* button)
{
    if (button == keys[saveKey].get())
        save.openEditor(getKey(saveKey));
    else if (button == keys[loadKey].get())
        askLoad();
    else if (button == keys[updateScopeKey].get())
        updateScope();
    else if (button == keys[updateSceneKey].get())
        updateScene();
    else if (button == noneButton.get())
        setAllScopes(' ');
    else if (button == allButton.get())
        setAllScopes('+');
}

// Fills the texts at full length, so positions whose dots are hidden for this kind of preset are
// set as well. Each write reaches refresh through the binding.
void LibChannel::setAllScopes(char c)
{
    setText(scopeContent, std::string(rules::contentLength, c));
    setText(scopeMain, std::string(rules::mainLength, c));
    setText(scopeSend, std::string(rules::sendLength, c));
    setText(scopeFeed, std::string(rules::feedLength, c));
}

// Messages from the name editor and the slot frames arrive here. One that is not a CallbackEvent,
// or has another code, is dropped.
void LibChannel::handleMessage(const juce::Message& message)
{
    const auto* event = CallbackEvent::from(message);
    if (event == nullptr)
        return;
    if (event->code == CallbackEvent::nameEditorDone && event->value == NameEditor::actionNotice)
        save.named();
    else if (event->code == CallbackEvent::fxSlotClicked)
        slotChosen(*event);
}

// Serves two clicks in turn. The first, on a frame in the pane, opens the chooser for that insert;
// the next, with the chooser open, gives the answer and closes it.
void LibChannel::slotChosen(const CallbackEvent& event)
{
    auto* chooser = slotChooser ? slotChooser() : nullptr;
    if (chooser == nullptr)
        return;
    if (!chooser->isVisible())
    {
        // Without a selected preset the slots mirror the strip and refresh would overwrite a
        // choice, so the chooser stays shut.
        if (!ncl::isOn(&presetSelected))
            return;
        // The sender tells which row was clicked; chooserInsert keeps it for the second click,
        // whose sender is no longer that row.
        chooserInsert = event.sender.getComponent() == &pane->getFrame(1) ? 1 : 0;
        auto* slot = insertTargets[(size_t) chooserInsert];
        constexpr bool hideNone = false;
        chooser->setParameter(slot);
        chooser->setup(ncl::indexOf(slot), FxSlotSelect::channelLibrary, this, hideNone);
        chooser->setVisible(true);
        chooser->toFront(false);
        return;
    }
    chooser->setVisible(false);
    // The chooser is not the page's own, so it must not keep the page's parameter after closing.
    chooser->setParameter(nullptr);
    auto* slot = insertTargets[(size_t) chooserInsert];
    // Value 2 takes the slot of the clicked frame, counted from 0: slot 2 is stored as 3. Value 4
    // stores 0, no insert. Any other value closes the chooser and leaves the slot unchanged.
    if (event.value == 2)
    {
        if (auto* frame = dynamic_cast<FxSlotFrame*>(event.sender.getComponent()))
            slot->setIndex(frame->getSlot() + 1, ncl::noForce, ncl::editorSource);
    }
    else if (event.value == 4)
        slot->setIndex(0, ncl::noForce, ncl::editorSource);
}

// The type follows from the target strip, not from a selected preset, because saving writes the
// strip as it is now.
uint32_t LibChannel::savedKind() const
{
    return FileTypeCode::channelPreset + (uint32_t) kindOfStrip(targetStrip());
}

bool LibChannel::writeSaved(const std::string& path)
{
    return engine->saveChannelPreset(juce::File(juce::String::fromUTF8(path.c_str())), (unsigned) targetStrip());
}

showlist::AddSources LibChannel::sceneSources()
{
    // The new scene reads the file just written back through the page's parameters.
    showlist::AddSources sources;
    // These are pointers to the page's parameters, so this page has to outlive the use of the
    // sources.
    sources.channel = parameters();
    return sources;
}

// First of three steps: askLoad, checkEngines, load. A question ends the call, and answered takes
// up the next step once it is confirmed.
void LibChannel::askLoad()
{
    if (!ncl::isOn(confirmLoad))
        return checkEngines();
    const int strip = targetStrip();
    const auto text = rules::loadChannelText(kindOfStrip(strip), numberOfStrip(strip), stripName(strip));
    question.showConfirm("LOAD CHANNEL", text.c_str(), loadQuestion);
}

// Looks for effects units that the load would take away from another strip and asks first if there
// are any.
void LibChannel::checkEngines()
{
    std::vector<rules::InsertConflict> conflicts;
    const std::string content = ncl::copiedText(&scopeContent);
    for (int i = 0; i < 2; ++i)
    {
        const int position = i == 0 ? rules::prePosition : rules::postPosition;
        const int slot = ncl::indexOf(insertTargets[(size_t) i]);
        auto* unit = fxUnit(slot - 1);
        // An insert with no slot, or one outside the scope, takes no unit and cannot conflict.
        if (unit == nullptr || (int) content.size() <= position || content[(size_t) position] != '+')
            continue;
        // The unit stores its strip counted from 1, with 0 for none: a holder of 5 is strip index
        // 4. A unit the target strip holds already is no conflict.
        const int holder = ncl::indexOf(&unit->assignedChannel());
        if (holder > 0 && holder - 1 != targetStrip())
        {
            rules::InsertConflict conflict;
            conflict.kind = kindOfStrip(holder - 1);
            conflict.number = numberOfStrip(holder - 1);
            conflict.post = ncl::indexOf(&unit->assignedPosition()) != 0;
            conflicts.push_back(conflict);
        }
    }
    const auto text = rules::fxEngineInUseText(conflicts);
    // No conflicts give an empty text, and the load goes ahead without a question.
    if (text.empty())
        return load();
    question.showConfirm("FX ENGINE IN USE", text.c_str(), engineQuestion);
}

// Reads the scope, slots and target as they stand now, after the questions, not as they were when
// LOAD was pressed.
void LibChannel::load()
{
    ChannelPresetScope scope;
    scope.content = ncl::copiedText(&scopeContent);
    scope.main = ncl::copiedText(&scopeMain);
    scope.send = ncl::copiedText(&scopeSend);
    scope.feed = ncl::copiedText(&scopeFeed);
    scope.targets[0] = ncl::indexOf(insertTargets[0]);
    scope.targets[1] = ncl::indexOf(insertTargets[1]);
    engine->loadChannelPreset(juce::File(juce::String::fromUTF8(selectedPath.c_str())), presetKind,
                              (unsigned) targetStrip(), scope, Quiet::no);
}

// Writes the page's scope and slots into the selected preset file, then makes them the new base of
// comparison.
void LibChannel::updateScope()
{
    ChannelPresetScope scope;
    const auto page = pageRecord();
    scope.content = page.content;
    scope.main = page.main;
    scope.send = page.send;
    scope.feed = page.feed;
    scope.targets[0] = page.slots[0];
    scope.targets[1] = page.slots[1];
    // The record keeps what the file holds: a failed write leaves UPDATE SCOPE on.
    if (!engine->updateChannelPresetScopes(juce::File(juce::String::fromUTF8(selectedPath.c_str())), scope))
        return;
    // The channel and the models are not taken over, because the scope passed to the engine
    // carries neither.
    saved.content = page.content;
    saved.main = page.main;
    saved.send = page.send;
    saved.feed = page.feed;
    saved.slots[0] = page.slots[0];
    saved.slots[1] = page.slots[1];
    refresh();
}

void LibChannel::updateScene()
{
    // Null unless a channel preset entry of a scene is selected.
    if (currentEntry == nullptr)
        return;
    auto& entry = *currentEntry;
    const auto page = pageRecord();
    // The record's channel already counts from 1, as the entry does, so it is copied unchanged.
    entry.target = page.channel;
    copyField(entry.scopeContent, sizeof entry.scopeContent, page.content, rules::contentLength);
    copyField(entry.scopeMain, sizeof entry.scopeMain, page.main, rules::mainLength);
    copyField(entry.scopeSend, sizeof entry.scopeSend, page.send, rules::sendLength);
    copyField(entry.scopeFeed, sizeof entry.scopeFeed, page.feed, rules::feedLength);
    // Just the slots are stored; the entry's models stay as they are, since this page offers no
    // way to choose another model.
    entry.preInsertTarget = page.slots[0];
    entry.postInsertTarget = page.slots[1];
    // The edit changes the entry in memory, so the show page has to learn that there is something
    // to save.
    if (showPage != nullptr)
        showPage->markModified();
    if (localList != nullptr)
        localList->refresh();
    // Done after the writes, so that saved matches the entry again and refresh can switch UPDATE
    // SCENE off.
    keepRecord(&entry);
    refresh();
}

// Continues the step whose question was confirmed. The codes are those given to showConfirm here
// and to the save helper in the constructor, so they must differ from one another.
void LibChannel::answered(int code)
{
    switch (code)
    {
        case loadQuestion:
            return checkEngines();
        case engineQuestion:
            return load();
        case overwriteQuestion:
            return save.overwriteConfirmed();
        default:
            return;
    }
}
