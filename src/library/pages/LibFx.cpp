// The FX tab page: effects presets saved from and loaded into an FX slot, and FX scenes aimed at another slot.
#include "library/pages/LibFx.h"

#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ce/CcontrolEngine.h"
#include "ce/Cglobals.h"
#include "console/ConsoleLayout.h"
#include "library/FileTypes.h"
#include "library/FxPreset.h"
#include "library/pages/LibShow.h"
#include "library/pages/ShowFileList.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "ncl/Cstr.h"
#include "popups/NameEditor.h"
#include "resources/ImageCatalogue.h"
#include "shell/FileTypeTable.h"
#include "shell/PresetTabRules.h"
#include "views/CallbackEvent.h"
#include "views/FxSlotSelect.h"

#include <cstring>

namespace
{
using gui_modules::Placement;
namespace rules = presettabs;

constexpr int keyWidth = 124;
constexpr int keyHeight = 48;
constexpr int frameWidth = 286;
constexpr int frameHeight = 88;
constexpr int frameY = 160;
// The slot frame moves right to make room for the model picture and the arrows, and goes back to
// the other position when there is no preview.
constexpr int frameXWithPreview = 240;
constexpr int frameXAlone = 140;

constexpr juce::uint32 bandColour = 0xff2b2b2b;
constexpr juce::uint32 outlineColour = 0xff8e8e8e;
constexpr juce::uint32 labelColour = 0xffcbcbcb;

constexpr const char* saveCaption = "SAVE";
constexpr const char* saveAndAddCaption = "SAVE|+ADD";

struct KeySpec
{
    const char* caption;
    const char* image;
};

// Indexed by the key numbers of LibFx, so the order must stay save, load, update scene.
constexpr KeySpec keySpecs[LibFx::keyCount] = {
    {"SAVE", "saveX24Y24_png"},
    {"LOAD", "loadX24Y24_png"},
    {"UPDATE|SCENE", "updateX24Y24_png"},
};

enum Tag : int
{
    captionTag,
    slotTag
};

// The chosen slot lives in a function static, so it outlasts the page and is shared by whoever
// calls this. The second static makes C++ run the definition exactly once, on the first call.
ncl::CparInt& fxSlotParameter()
{
    static ncl::CparInt slot{nullptr};
    static const bool defined = []
    {
        slot.defineInt("", nullptr, 0, 1, console::fxUnitCount);
        return true;
    }();
    juce::ignoreUnused(defined);
    return slot;
}

CcontrolEngine* localEngine()
{
    return CcontrolEngine::getLocal();
}

// Gives null without an audio engine or for a unit outside 0 to fxUnitCount - 1, so callers have
// to test the result.
ae::Cfxunit* fxUnit(int unit)
{
    return audioEngine != nullptr && unit >= 0 && unit < console::fxUnitCount ? &audioEngine->fx->unit(unit) : nullptr;
}

/** The first unit's model list: every unit's presets are named by it. */
std::vector<rules::ModelRow> modelRows()
{
    // The list is built anew on each call and is empty while there is no unit to ask.
    std::vector<rules::ModelRow> rows;
    if (auto* unit = fxUnit(0))
        for (int r = 0; r < unit->model().getSteps(); ++r)
        {
            rules::ModelRow row;
            row.longName = unit->model().getItemText(r, false);
            row.id = unit->modelId(r);
            rows.push_back(row);
        }
    return rows;
}
} // namespace

// The keys sit 4 pixels below the top of the bands that paint draws at 0 and 60. The slot frame's
// x is only its position without a preview; resized and setSelection correct it.
constexpr Placement LibFx::placements[LibFx::childCount] = {
    {LibFx::firstKey + LibFx::saveKey, 8, 4, keyWidth, keyHeight},
    {LibFx::firstKey + LibFx::loadKey, 8, 64, keyWidth, keyHeight},
    {LibFx::firstKey + LibFx::updateSceneKey, 240, 64, keyWidth, keyHeight},
    {LibFx::slotFrame, frameXAlone, frameY, frameWidth, frameHeight},
    {LibFx::modelLabel, 24, 162, 158, 18},
};

// The local engine's library and its confirmLoad setting are null when no local engine exists. The
// answers to both of the page's questions come through the one question object to answered.
LibFx::LibFx(int width, int height, FileBrowser* browserIn, ShowFile* localListIn, LibShow* showPageIn)
    : LibraryTabPage("FX", width, height), browser(browserIn), localList(localListIn), showPage(showPageIn),
      slot(fxSlotParameter()), local(localEngine() != nullptr ? localEngine()->library : nullptr),
      confirmLoad(localEngine() != nullptr ? localEngine()->globals->confirmLoad : nullptr),
      question([this](int code) { answered(code); }),
      save(*this, *this, presetName, question,
           {"SAVE FX PRESET", NameEditor::savePreset, "PRESET EXISTS", "OVERWRITE EXISTING PRESET?", overwriteQuestion},
           {browser, local, showPage, localList})
{
    presetName.defineString("", nullptr, 0, LibrarySave::nameLength);
    for (int k = 0; k < keyCount; ++k)
    {
        constexpr bool outlined = true;
        keys[(size_t) k] = std::make_unique<gui_modules::ActionButton>(
            keyWidth, keyHeight, resources::getImage(keySpecs[k].image), keySpecs[k].caption, outlined);
        keys[(size_t) k]->addListener(this);
        addAndMakeVisible(*keys[(size_t) k]);
    }
    // The key stays hidden until setSelection is given a valid FX scene.
    keys[updateSceneKey]->setVisible(false);

    constexpr bool opensChooser = false, noOverlay = true, full = false, dropColumn = true;
    frame = std::make_unique<FxSlotFrame>(frameWidth, frameHeight, ncl::indexOf(&slot), nullptr, opensChooser,
                                          noOverlay, full, dropColumn);
    // The page takes the frame's clicks as fxSlotClicked events in handleMessage, where they open
    // or close the slot chooser.
    frame->reportMode = FxSlotFrame::reportToParent;
    addAndMakeVisible(*frame);
    label = std::make_unique<gui_modules::TextLabel>(158, 18, 14.0f, juce::Colour(labelColour), "",
                                                     juce::Justification::centred, 0);
    addAndMakeVisible(*label);

    bindings.bind(captionTag, {&libraryMode(), local != nullptr ? local->activeShow : nullptr},
                  [this] { getKey(saveKey).setText(showMode() ? saveAndAddCaption : saveCaption); });
    bindings.bindQuietly(slotTag, &slot, [this] { slotChanged(); });
    setSize(width, height);
    // setSize does nothing in JUCE when the size is unchanged, so the children are placed by a
    // direct call.
    resized();
}

LibFx::~LibFx()
{
    // The bindings go first, because their callbacks use the frame and the keys.
    bindings.unbindAll();
    for (auto& key : keys)
        key->removeListener(this);
}

void LibFx::setDocumentEngine(library::DocumentEngine* engineIn)
{
    // Null selects the standard engine, so the pointer is usable after this call. The page does
    // not own the engine, which must outlive its use here.
    engine = engineIn != nullptr ? engineIn : &library::DocumentEngine::standard();
}

void LibFx::setSlotChooser(std::function<FxSlotSelect*()> chooser)
{
    // The function is kept instead of the chooser itself, so slotChosen asks for it at each event
    // and copes with getting none.
    slotChooser = std::move(chooser);
}

juce::Component* LibFx::childAt(int child, int n)
{
    // Each child exists once, so any further copy number gives null.
    if (n != 0)
        return nullptr;
    if (child >= firstKey && child < firstKey + keyCount)
        return keys[(size_t) (child - firstKey)].get();
    if (child == slotFrame)
        return frame.get();
    return child == modelLabel ? label.get() : nullptr;
}

void LibFx::resized()
{
    gui_modules::place(placements, getWidth(), getHeight(), [this](int c, int n) { return childAt(c, n); });
    // This has to follow place, which has just put the frame back to the position from the table.
    frame->setTopLeftPosition(preview != -1 ? frameXWithPreview : frameXAlone, frameY);
}

bool LibFx::showMode() const
{
    return libraryMode().getIndex() == libraryModeShow;
}

// Takes either a preset file or a scene of a show. Both fill the name, the model text, the preview
// row and the slot; the scene is handled second, so its result counts when both are given. A
// preview of -1 means that there is no model picture to show.
void LibFx::setSelection(FileListEntry* file, ce::LibraryEntry* entry, const char* path)
{
    LibraryTabPage::setSelection(file, entry, path);
    selectedPath = path != nullptr ? path : "";
    preview = -1;
    Cstr<24> modelText;
    valid = false;
    if (file != nullptr && file->selected == 1 && file->type == FileTypeCode::fxPreset)
    {
        presetName.setFromText(file->displayName, -1, ncl::noForce, ncl::editorSource);
        // The slot parameter is handed over together with the model text, so reading a preset's
        // info can also change the chosen slot.
        readFxPresetInfo(juce::File(juce::String::fromUTF8(selectedPath.c_str())), &modelText, &slot);
        valid = true;
        preview = rules::previewOf(modelRows(), modelText.getText());
    }
    if (entry != nullptr)
    {
        valid = entry->selected == 1 && entry->kind == fileTypeFx;
        if (valid)
        {
            // The length is bounded because the stored name may fill its whole array without a
            // closing zero. The info text below is read in the same way.
            presetName.setFromText(std::string(entry->name, strnlen(entry->name, sizeof entry->name)).c_str(), -1,
                                   ncl::noForce, ncl::editorSource);
            // Scenes count their target slots from 1 and the parameter's index starts at 0, so
            // target 3 becomes index 2.
            slot.setIndex(entry->target - 1, ncl::noForce, ncl::editorSource);
            modelText.assign(entry->info, (int) strnlen(entry->info, sizeof entry->info));
            preview = rules::previewOf(modelRows(), modelText.getText());
        }
        else
            preview = -1;
    }
    keys[updateSceneKey]->setVisible(entry != nullptr && valid);
    // The page keeps a pointer into the show's list without owning it. It must stay valid until
    // the next selection, as slotChanged and updateScene read through it.
    sceneEntry = entry;
    // LOAD needs both a valid selection and a model found in the list.
    keys[loadKey]->setEnabled(preview != -1 && valid);
    label->setText(preview != -1 ? juce::String::fromUTF8(modelText.getText()) : juce::String(),
                   juce::dontSendNotification);
    frame->setTopLeftPosition(preview != -1 ? frameXWithPreview : frameXAlone, frameY);
    // Called after sceneEntry is set, because the UPDATE SCENE key is judged against that entry's
    // target.
    slotChanged();
    repaint();
}

// UPDATE SCENE is enabled only when it would change something: with target 3, slot index 2
// disables it and index 4 enables it.
void LibFx::slotChanged()
{
    frame->setSlot(ncl::indexOf(&slot), false);
    keys[updateSceneKey]->setEnabled(sceneEntry != nullptr && ncl::indexOf(&slot) != sceneEntry->target - 1);
}

void LibFx::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colours::black);
    g.setColour(juce::Colour(bandColour));
    g.fillRect(0, 0, getWidth(), 56);
    g.fillRect(0, 60, getWidth(), 56);
    // Leaving here also keeps a negative row out of the picture offset below.
    if (preview == -1)
        return;
    g.setColour(juce::Colour(outlineColour));
    g.drawRoundedRectangle(11.0f, 161.0f, 184.0f, 86.0f, 2.0f, 3.0f);
    g.setColour(juce::Colours::black);
    g.fillRect(12, 162, 182, 84);
    g.setColour(juce::Colour(bandColour));
    g.fillRect(18, 180, 170, 60);
    // The model pictures are stacked in one image, 48 pixels each, so preview 3 is cut from y 144.
    g.drawImage(resources::getImage("fxpreviewV48RGB_png"), 24, 184, 158, 48, 0, 48 * preview, 158, 48);
    const auto arrow = resources::getImage("arrowRX16Y16_png");
    g.setColour(juce::Colour(outlineColour));
    g.drawImageAt(arrow, 200, 188, true);
    g.drawImageAt(arrow, 208, 188, true);
}

void LibFx::buttonClicked(juce::Button* button)
{
    if (button == keys[saveKey].get())
        save.openEditor(getKey(saveKey));
    else if (button == keys[loadKey].get())
        askLoad();
    else if (button == keys[updateSceneKey].get())
        updateScene();
}

void LibFx::handleMessage(const juce::Message& message)
{
    const auto* event = CallbackEvent::from(message);
    if (event == nullptr)
        return;
    // A finished name editor counts only with the value actionNotice; with any other value the
    // event is ignored.
    if (event->code == CallbackEvent::nameEditorDone && event->value == NameEditor::actionNotice)
        save.named();
    else if (event->code == CallbackEvent::fxSlotClicked)
        slotChosen(*event);
}

// The same event both opens and closes the chooser. While it is hidden, the event sets it up with
// the current slot, counted from 1, and shows it. While it is visible, the event closes it and may
// carry the choice.
void LibFx::slotChosen(const CallbackEvent& event)
{
    auto* chooser = slotChooser ? slotChooser() : nullptr;
    if (chooser == nullptr)
        return;
    if (!chooser->isVisible())
    {
        constexpr bool hideNone = true;
        chooser->setParameter(nullptr);
        chooser->setup(ncl::indexOf(&slot) + 1, FxSlotSelect::effectsLibrary, this, hideNone);
        chooser->setVisible(true);
        chooser->toFront(false);
        return;
    }
    chooser->setVisible(false);
    // Only value 2 changes the slot. The cast gives null if the sender is gone or is no slot
    // frame, and the slot then stays as it was. A new index reaches the frame through the slotTag
    // binding.
    if (event.value == 2)
        if (auto* chosen = dynamic_cast<FxSlotFrame*>(event.sender.getComponent()))
            slot.setIndex(chosen->getSlot(), ncl::noForce, ncl::editorSource);
}

uint32_t LibFx::savedKind() const
{
    return FileTypeCode::fxPreset;
}

bool LibFx::writeSaved(const std::string& path)
{
    return engine->saveFxPreset(juce::File(juce::String::fromUTF8(path.c_str())), (unsigned) ncl::indexOf(&slot));
}

showlist::AddSources LibFx::sceneSources()
{
    showlist::AddSources sources;
    // The sources get the address of the parameter, so whoever reads it later sees the slot chosen
    // at that time.
    sources.fxSlot = &slot;
    sources.fxTabShown = true;
    return sources;
}

// Asks first only when confirmLoad is on and the slot's unit is assigned to a channel. The holder
// counts from 1, with 0 for none, so holder 5 means strip 4. A holder above zero also proves that
// unit is not null further down.
void LibFx::askLoad()
{
    auto* unit = fxUnit(ncl::indexOf(&slot));
    const int holder = unit != nullptr ? ncl::indexOf(&unit->assignedChannel()) : 0;
    if (!ncl::isOn(confirmLoad) || holder <= 0)
        return load();
    const int strip = holder - 1;
    // Filled with zeros, so the question gets an empty name when the strip or its name is missing.
    char name[64] = {};
    if (audioEngine != nullptr && audioEngine->strips[strip] != nullptr && audioEngine->strips[strip]->name != nullptr)
        audioEngine->strips[strip]->name->copyString(name, (int) sizeof name);
    const auto text = rules::loadFxPresetText(rules::kindOfStrip(strip), rules::numberOfStrip(strip), name,
                                              ncl::indexOf(&unit->assignedPosition()) == 1);
    // Nothing is loaded yet; answered continues with load when the loadQuestion code comes back.
    question.showConfirm("LOAD FX PRESET", text.c_str(), loadQuestion);
}

void LibFx::load()
{
    // Path and slot are read now and not when LOAD was pressed, so after a question the values of
    // this moment count.
    engine->loadFxPreset(juce::File(juce::String::fromUTF8(selectedPath.c_str())), (unsigned) ncl::indexOf(&slot),
                         Quiet::no);
}

void LibFx::updateScene()
{
    if (sceneEntry == nullptr)
        return;
    // Writes straight into the show's entry, adding 1 to return to its counting. No binding
    // reports such a write, so the show page, the list and the key are told one by one below;
    // slotChanged then disables the key, as target and slot now agree.
    sceneEntry->target = ncl::indexOf(&slot) + 1;
    if (showPage != nullptr)
        showPage->markModified();
    if (localList != nullptr)
        localList->refresh();
    slotChanged();
}

void LibFx::answered(int code)
{
    // The code tells which of the two questions was answered; any other code changes nothing.
    switch (code)
    {
        case loadQuestion:
            return load();
        case overwriteQuestion:
            return save.overwriteConfirmed();
        default:
            return;
    }
}
