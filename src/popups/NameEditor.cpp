// The name editor: one string parameter edited in a restricted one-line field, with the keys of its mode.
#include "popups/NameEditor.h"

#include "ae/CaudioEngine.h"
#include "ae/Cio.h"
#include "ae/Csource.h"
#include "ae/IoGroups.h"
#include "ce/CcontrolEngine.h"
#include "engine/FactoryDocuments.h"
#include "gui_modules/CallOutLauncher.h"
#include "gui_modules/Fonts.h"
#include "gui_modules/Palette.h"
#include "gui_modules/ParameterText.h"
#include "resources/ImageCatalogue.h"
#include "views/CallbackEvent.h"

using gui_modules::IconButton;
using gui_modules::paletteColour;
using gui_modules::Placement;
using L = NameEditor::Layout;
using Keys = NameEditor::Keys;
using Return = NameEditor::ReturnKey;

// The title band runs under CLOSE where the layer commands do not take its right half.
constexpr Placement L::nextPlacements[] = {
    {title, 0, 0, 0, 48, 1, 0, 0, Placement::stretchWidth}, {field, 64, 64, 320, 36},
    {close, 110, 6, 96, 36, 1, 0, 0, Placement::fromRight}, {erase, 4, 64, 48, 36},
    {next, 110, 64, 96, 36, 1, 0, 0, Placement::fromRight},
};
// The commands fill the band beside a title only 160 wide, so CLOSE moves down beside the field,
// to the place NEXT has in the sources' table.
constexpr Placement L::layerPlacements[] = {
    {title, 0, 0, 160, 48},
    {field, 64, 64, 320, 36},
    {close, 110, 64, 96, 36, 1, 0, 0, Placement::fromRight},
    {erase, 4, 64, 48, 36},
    {init, 204, 6, 88, 36, 1, 0, 0, Placement::fromRight},
    {clear, 108, 6, 104, 36, 1, 0, 0, Placement::fromRight},
    {load, 160, 6, 64, 36},
    {save, 232, 6, 64, 36},
};
constexpr Placement L::plainPlacements[] = {
    {title, 0, 0, 0, 48, 1, 0, 0, Placement::stretchWidth},
    {field, 64, 64, 320, 36},
    {close, 110, 6, 96, 36, 1, 0, 0, Placement::fromRight},
    {erase, 4, 64, 48, 36},
};
// The action key has a row of its own below the field, from y = 110 to 154, so a request for an
// action mode needs a height that shows it.
constexpr Placement L::actionPlacements[] = {
    {title, 0, 0, 0, 48, 1, 0, 0, Placement::stretchWidth},     {field, 64, 64, 320, 36},
    {close, 110, 6, 96, 36, 1, 0, 0, Placement::fromRight},     {erase, 4, 64, 48, 36},
    {action, 136, 110, 124, 44, 1, 0, 0, Placement::fromRight},
};

namespace
{
constexpr juce::uint32 keyOn = 0xffcbcbcb;
constexpr juce::uint32 keyOff = 0xff8e8e8e;
constexpr juce::uint32 allowedText = 0xffcbcbcb;

// clang-format off
constexpr NameEditor::ModeRule modeRules[NameEditor::modeCount] = {
//   keys                  Return                            focus  CLOSE  characters        ALLOWED:
    {Keys::next,          Return::storeAndKeepEditing,        true,  false, nameCharacterSet, false}, // 0 sources
    {Keys::layerCommands, Return::storeAnnounceLayerAndClose, false, false, nameCharacterSet, false}, // 1 layer
    {Keys::none,          Return::storeNotifyAndClose,        false, false, nameCharacterSet, false}, // 2 session
    {Keys::none,          Return::storeAndKeepEditing,        true,  false, nameCharacterSet, false}, // 3 control
    {Keys::action,        Return::storeAndAct,                true,  true,  nameCharacterSet, false}, // 4 browser
    {Keys::action,        Return::storeAndAct,                true,  false, nameCharacterSet, false}, // 5 rename
    {Keys::action,        Return::storeAndAct,                true,  false, nameCharacterSet, false}, // 6 snapshot
    {Keys::action,        Return::storeAndAct,                true,  false, nameCharacterSet, false}, // 7 snippet
    {Keys::action,        Return::storeAndAct,                true,  false, nameCharacterSet, false}, // 8 preset
    {Keys::action,        Return::storeAndAct,                true,  false, nameCharacterSet, false}, // 9 show
    {Keys::action,        Return::storeAndAct,                true,  false, tagCharacterSet,  true},  // 10 tag
    {Keys::action,        Return::storeAndAct,                true,  false, midiCharacterSet, true},  // 11 MIDI
};
// clang-format on

struct Table
{
    // The tables differ in length, from four rows to eight, so the count travels with the pointer.
    const Placement* rows;
    size_t count;
};

// A key missing from the chosen table is not moved and keeps its old bounds. That does no harm
// because setup hides the keys that the mode does not use.
Table placementsFor(Keys keys)
{
    switch (keys)
    {
        case Keys::next:
            return {L::nextPlacements, std::size(L::nextPlacements)};
        case Keys::layerCommands:
            return {L::layerPlacements, std::size(L::layerPlacements)};
        case Keys::action:
            return {L::actionPlacements, std::size(L::actionPlacements)};
        case Keys::none:
        default:
            return {L::plainPlacements, std::size(L::plainPlacements)};
    }
}

/** A picture key in the editor's style, caption and picture in one colour when asked for. */
std::unique_ptr<IconButton> makeKey(int w, const char* image, const char* caption, int style)
{
    return std::make_unique<IconButton>(w, 36, resources::getImage(image), caption, style, juce::Colour(keyOn),
                                        juce::Colour(IconButton::noBackground), juce::Colour(keyOff));
}

void paintKeyIn(IconButton& key, juce::Colour colour)
{
    // Both states get the same colour, so the key looks alike lit or unlit. These keys have no
    // parameter whose notice would make them take up new colours, so the callback is run by hand,
    // after the colours are set.
    key.onColour = colour;
    key.offColour = colour;
    key.listenCallback(0, nullptr);
}

std::unique_ptr<gui_modules::TxtButton> makeFileKey(const char* text)
{
    return std::make_unique<gui_modules::TxtButton>(64, 36, text, gui_modules::TxtButton::outlinedKey);
}

/** The character set as the "ALLOWED:" line shows it: without the line feed. */
juce::String shownCharacters(const char* set)
{
    return juce::String(set).removeCharacters("\n");
}
} // namespace

const NameEditor::ModeRule& NameEditor::ruleOf(int m)
{
    // A number outside the table takes the last rule, so the lookup stays inside the array. setup
    // has already replaced such a mode by controlName, so the two fallbacks differ, and setup's is
    // the one that counts for an editor that was set up.
    return modeRules[m >= 0 && m < modeCount ? m : modeCount - 1];
}

NameEditor::NameEditor(bool withInitAndClear, int maxLengthIn, bool withLoadSave)
    : titleLabel(160, 48, 24.0f, paletteColour(gui_modules::grey8), {}, juce::Justification::centred,
                 juce::Font::plain),
      maxLength(maxLengthIn)
{
    // An opaque component promises to cover its whole area, because JUCE does not draw what lies
    // behind it. paint keeps the promise by filling everything first.
    setOpaque(true);
    textField.setMultiLine(false);
    textField.setFont(gui_modules::arialFont(24.0f, juce::Font::bold));
    textField.setIndents(6, 6);
    textField.setColour(juce::TextEditor::backgroundColourId, paletteColour(gui_modules::grey0));
    // A starting value only: setup sets the restriction again with the character set of the
    // requested mode and the same length.
    textField.setInputRestrictions(maxLength, nameCharacterSet);
    textField.addListener(this);

    closeButton = makeKey(96, "doneButtonX16Y16_png", "CLOSE", IconButton::plainPictureRight);
    eraseButton = makeKey(48, "clearIconX16Y16_png", nullptr, IconButton::plainPictureRight);
    nextButton = makeKey(96, "nextButtonX16Y16_png", "NEXT", IconButton::plainPictureRight);
    for (auto* key : {closeButton.get(), eraseButton.get(), nextButton.get()})
        paintKeyIn(*key, paletteColour(gui_modules::grey8));
    // Without the flag both pointers stay null. Code that goes over the keys has to allow for
    // that, as the loops here and in setup do.
    if (withInitAndClear)
    {
        initButton = makeKey(88, "resetX24Y24_png", "INIT", IconButton::plainCaptionBeside);
        clearButton = makeKey(104, "deleteTrashX16Y16_png", "CLEAR", IconButton::plainCaptionBeside);
        for (auto* key : {initButton.get(), clearButton.get()})
        {
            key->background = paletteColour(gui_modules::grey6);
            // Dark on the light key, the caption as the picture.
            key->captionOnColour = paletteColour(gui_modules::grey0);
            paintKeyIn(*key, paletteColour(gui_modules::grey0));
        }
    }
    // Made for every editor, since the mode is not known yet, but added hidden below; setup fills
    // in its text and icon and shows it when the mode has an action.
    actionButton = std::make_unique<gui_modules::ActionButton>(124, 44, juce::Image(), nullptr, true);
    if (withLoadSave)
    {
        loadButton = makeFileKey("LOAD");
        saveButton = makeFileKey("SAVE");
    }

    addAndMakeVisible(titleLabel);
    addAndMakeVisible(textField);
    // The list may hold null entries for the optional keys, which the test skips.
    for (auto* key :
         std::initializer_list<juce::Button*>{closeButton.get(), eraseButton.get(), nextButton.get(), initButton.get(),
                                              clearButton.get(), loadButton.get(), saveButton.get()})
        if (key != nullptr)
        {
            key->addListener(this);
            addAndMakeVisible(*key);
        }
    actionButton->addListener(this);
    addChildComponent(*actionButton);
}

NameEditor::~NameEditor()
{
    textField.removeListener(this);
}

// An optional key that was not made comes back as null, as does an unknown child. The second
// argument is ignored because each row of these tables places a single component.
juce::Component* NameEditor::childAt(int child, int)
{
    switch (child)
    {
        case L::title:
            return &titleLabel;
        case L::field:
            return &textField;
        case L::close:
            return closeButton.get();
        case L::erase:
            return eraseButton.get();
        case L::next:
            return nextButton.get();
        case L::init:
            return initButton.get();
        case L::clear:
            return clearButton.get();
        case L::load:
            return loadButton.get();
        case L::save:
            return saveButton.get();
        case L::action:
            return actionButton.get();
        default:
            return nullptr;
    }
}

void NameEditor::launchPlain(juce::Component& at, const Request& request, int maxLength)
{
    constexpr bool withInitAndClear = false;
    constexpr bool withLoadSave = false;
    auto editor = std::make_unique<NameEditor>(withInitAndClear, maxLength, withLoadSave);
    // Set up before the launch, because setup gives the editor its size. After the launch the
    // editor has been moved away and must not be used here.
    editor->setup(request);
    gui_modules::launchCallOut(std::move(editor), at);
}

// Opens the editor with all the layer commands. Both texts are "DONE", but only the closing key
// shows: the layer mode's rule has no action key, so setup leaves that one hidden.
void NameEditor::launchLayerName(juce::Component& at, ncl::Cpar* name, juce::Component* owner, int area, int layer,
                                 FaderLayerFiles files)
{
    constexpr bool withInitAndClear = true;
    constexpr int layerNameLength = 10;
    constexpr bool withLoadSave = true;
    auto editor = std::make_unique<NameEditor>(withInitAndClear, layerNameLength, withLoadSave);
    Request request;
    request.target = name;
    request.title = "LAYER EDIT";
    request.actionText = "DONE";
    request.actionIcon = resources::getImage("doneButtonX16Y16_png");
    request.closeText = "DONE";
    request.owner = owner;
    request.mode = layerEdit;
    request.area = area;
    request.layer = layer;
    editor->setup(request);
    // The two functions are run by the LOAD and SAVE keys; either may be null, and its key then
    // only closes the editor.
    editor->setLayerFiles(files);
    gui_modules::launchCallOut(std::move(editor), at);
}

void NameEditor::setup(const Request& request)
{
    // An unknown mode becomes controlName, so the stored mode is always a valid index of the rule
    // table.
    mode = request.mode >= 0 && request.mode < modeCount ? request.mode : controlName;
    owner = request.owner;
    area = request.area;
    layer = request.layer;
    // Clears what NEXT has set, so that a loss of focus can store again for the new target.
    advanced = false;
    binding.bind(request.target);

    const auto& rule = ruleOf(mode);
    titleLabel.setText(juce::String::fromUTF8(request.title), juce::dontSendNotification);
    closeButton->caption.setText(juce::String::fromUTF8(request.closeText), juce::dontSendNotification);
    // Keys are shown or hidden in both directions, not just shown, because setup may run again on
    // the same editor with another mode.
    nextButton->setVisible(rule.keys == Keys::next);
    // The layer commands belong to the layer mode alone.
    for (auto* key : std::initializer_list<juce::Component*>{initButton.get(), clearButton.get(), loadButton.get(),
                                                             saveButton.get()})
        if (key != nullptr)
            key->setVisible(rule.keys == Keys::layerCommands);
    if (rule.keys == Keys::action)
    {
        actionButton->setText(request.actionText);
        actionButton->icon = request.actionIcon;
        actionButton->setVisible(true);
    }
    else
        actionButton->setVisible(false);
    // The mode decides which characters can be typed; the length stays as given to the
    // constructor.
    textField.setInputRestrictions(maxLength, rule.characters);
    setSize(request.width, request.height);
    // setSize lays out only when the size really changes. With the same size but another mode the
    // table may differ, so the layout is run here in any case.
    resized();
    repaint();
}

void NameEditor::resized()
{
    // The mode, not the set of keys that exist, picks the table, so the layout is right only once
    // setup has stored the mode.
    const auto table = placementsFor(ruleOf(mode).keys);
    gui_modules::place(table.rows, table.count, getWidth(), getHeight(),
                       [this](int child, int n) { return childAt(child, n); });
}

void NameEditor::paint(juce::Graphics& g)
{
    g.fillAll(paletteColour(gui_modules::grey0));
    g.setColour(paletteColour(gui_modules::grey2));
    g.fillRect(0, 0, getWidth(), 48);
    const auto& rule = ruleOf(mode);
    // Only the tag and MIDI modes go on from here; their character sets are narrow enough to be
    // worth showing to the user.
    if (!rule.showsCharacters)
        return;
    g.setColour(juce::Colour(allowedText));
    g.setFont(gui_modules::arialFont(20.0f));
    g.drawText("ALLOWED:", allowedCaptionArea(), juce::Justification::centred, true);
    g.drawText(shownCharacters(rule.characters), allowedSetArea(), juce::Justification::centredLeft, true);
}

// Copies the bound parameter's text into the field, whoever changed it, so a change from elsewhere
// replaces text typed but not yet stored.
void NameEditor::listenCallback(int, ncl::Cnode*)
{
    textField.setText(gui_modules::copiedText(binding.getParameter()), juce::sendNotification);
    // JUCE requires a component to be showing, or on the desktop, before it takes the keyboard
    // focus. A notice can come while the editor is not in its box yet, for example during setup.
    if (textField.isShowing() || textField.isOnDesktop())
        textField.grabKeyboardFocus();
}

// Writes the whole field into the bound parameter and does nothing when none is bound. CLOSE,
// NEXT, the action key and Return all come through here, and in some modes a loss of focus does
// too. Escape, INIT, CLEAR, LOAD and SAVE do not, so text typed before them is not written by
// them.
void NameEditor::store()
{
    if (auto* target = binding.getParameter())
        target->setFromText(textField.getText().toRawUTF8(), -1, ncl::force, ncl::editorSource);
}

void NameEditor::notifyOwner(int value)
{
    // The owner is asked for at the moment of sending, and only one that is a MessageListener can
    // receive the event; for any other the cast gives null. The value tells it whether the editor
    // was closed or its action was asked for.
    postCallbackEvent(dynamic_cast<juce::MessageListener*>(owner.getComponent()), CallbackEvent::nameEditorDone, value,
                      this);
}

void NameEditor::close()
{
    // Whatever follows the closing (the box takes the focus away) stores nothing more.
    closing = true;
    // The parent is the call-out box. An editor without a parent only sets the flag.
    if (auto* parent = getParentComponent())
        parent->exitModalState(0);
}

// Sends a notice without changing the layer number. The content or name of the layer may have
// changed under the same number, and its listeners would otherwise hear nothing.
void NameEditor::announceLayer()
{
    auto* local = CcontrolEngine::getLocal();
    if (local != nullptr && local->localState != nullptr)
        local->localState->layerId->notifyChange();
}

// The layer may have gone while the editor was open, so each command asks again. True also
// guarantees a mirror and a fader area, which initLayer and clearLayer then use without testing
// them.
bool NameEditor::layerExists() const
{
    auto* mirror = CcontrolEngine::getMirror();
    if (mirror == nullptr || area < 0 || area >= ce::areaCount || layer < 0)
        return false;
    auto* faderArea = mirror->getArea(area);
    return faderArea != nullptr && layer < faderArea->getLayerCount();
}

void NameEditor::initLayer()
{
    if (layerExists())
    {
        // The edit area has its own reset in the mirror, and its strip count is brought up to date
        // afterwards, from the layer's new content. The other areas get their default strips.
        if (area == ce::editArea)
        {
            CcontrolEngine::getMirror()->resetEditLayer(layer);
            if (auto* local = CcontrolEngine::getLocal())
                local->localState->updateLayerStripCount(layer);
        }
        else
            applyDefaultLayerStrip(area, layer);
    }
    // Done even when the layer no longer exists, so that listeners look at the current state
    // again.
    announceLayer();
    close();
}

// Empties the layer: the offset goes to 0 and every fader is set to off. Unlike INIT it leaves the
// editor open, so the name can still be edited.
void NameEditor::clearLayer()
{
    if (layerExists())
    {
        auto* node = CcontrolEngine::getMirror()->getArea(area)->getLayer(layer);
        node->offset->setIndex(0, ncl::noForce, ncl::editorSource);
        for (int f = 0; f < node->getFaderCount(); ++f)
            node->getFader(f)->assign(ce::faderOff, 0, 0, ncl::noForce);
        // Only the edit area's count is updated, and only after the faders are cleared, since it
        // has to reflect the emptied layer.
        if (area == ce::editArea)
            if (auto* local = CcontrolEngine::getLocal())
                local->localState->updateLayerStripCount(layer);
    }
    announceLayer();
}

// Moves the selection to the following source of the same group and binds the editor to its name.
// Without a group or an input parameter it changes nothing, and the editor stays on the current
// source.
void NameEditor::nextSource()
{
    auto* group = sourceSelection.group;
    auto* input = sourceSelection.input;
    if (group == nullptr || input == nullptr)
        return;
    const auto& info = ae::sourceGroup(juce::roundToInt(group->getValue()));
    // Wraps within the group: with a count of 8, index 2 goes to 3 and index 7 goes back to 0.
    const int step = input->getIndex() + 1 < info.count ? input->getIndex() + 1 : 0;
    input->setIndex(step, ncl::noForce, ncl::editorSource);
    // The number over all groups is the group's start plus the step. With a start of 32 and step 3
    // it is 35, while the title counts from one and shows 4.
    const int number = info.start + step;
    if (sourceSelection.absolute != nullptr)
        sourceSelection.absolute->setIndex(number, ncl::noForce, ncl::editorSource);
    auto* source = audioEngine != nullptr && audioEngine->io != nullptr ? audioEngine->io->source(number) : nullptr;
    // With no engine or no such source the binding is empty, and store then writes nothing instead
    // of renaming the source before.
    binding.bind(source != nullptr ? source->name : nullptr);
    titleLabel.setText(juce::String::formatted("%s  %d", info.label, step + 1), juce::dontSendNotification);
}

void NameEditor::buttonClicked(juce::Button* button)
{
    if (button == loadButton.get() || button == saveButton.get())
    {
        const auto run = button == loadButton.get() ? layerFiles.load : layerFiles.save;
        // If the layer has gone, no file is read or written; the announcement makes listeners look
        // again. The editor closes in either case, and the typed name is not stored.
        if (!layerExists())
            announceLayer();
        else if (run != nullptr)
            run(area, layer);
        close();
    }
    else if (button == eraseButton.get())
    {
        // The parameter is emptied at once, without waiting for CLOSE, so Escape does not bring
        // the old name back. The field is cleared separately, which also covers an editor with
        // nothing bound.
        if (auto* target = binding.getParameter())
            target->setFromText("", -1, ncl::noForce, ncl::editorSource);
        textField.clear();
        textField.grabKeyboardFocus();
    }
    else if (button == nextButton.get())
    {
        // Has to come before nextSource, which changes the binding: stored later, the text would
        // rename the next source instead of the one it was typed for.
        store();
        if (auto* marked = dynamic_cast<MarkedTilesOwner*>(owner.getComponent()))
            marked->clearMarks();
        // From now until the next setup a loss of focus stores nothing. The text is then written
        // only by NEXT, CLOSE or Return.
        advanced = true;
        nextSource();
    }
    else if (button == closeButton.get())
    {
        // Stored before the owner and the layer's listeners are told, so that they find the new
        // name when they read it. Closing comes last.
        store();
        if (ruleOf(mode).closeNotifies)
            notifyOwner(closedNotice);
        if (mode == layerEdit)
            announceLayer();
        close();
    }
    else if (button == initButton.get())
        initLayer();
    else if (button == clearButton.get())
        clearLayer();
    else if (button == actionButton.get())
    {
        // Return comes here too in the action modes. With any other rule the key would only close
        // the editor.
        if (ruleOf(mode).keys == Keys::action)
        {
            // The field's focus loss stores first when the key takes the focus; without it the key stores itself.
            store();
            notifyOwner(actionNotice);
        }
        close();
    }
}

// Return stores in every mode; the rule decides what follows. Only the session mode reports
// closedNotice from here.
void NameEditor::textEditorReturnKeyPressed(juce::TextEditor&)
{
    store();
    switch (ruleOf(mode).onReturn)
    {
        case Return::storeNotifyAndClose:
            notifyOwner(closedNotice);
            close();
            break;
        // The same steps as CLOSE takes in the layer mode, so both ways of finishing leave the
        // same result.
        case Return::storeAnnounceLayerAndClose:
            announceLayer();
            close();
            break;
        case Return::storeAndAct:
            // Goes the way of the action key, so that Return and a click cannot drift apart. The
            // text is stored a second time there, then the owner gets actionNotice and the editor
            // closes.
            buttonClicked(actionButton.get());
            break;
        case Return::storeAndKeepEditing:
        default:
            // The editor stays open with the text stored, ready for further typing.
            textField.grabKeyboardFocus();
            break;
    }
}

// Leaves without storing the field. close sets its flag before the box takes the focus away, so
// the focus loss that follows does not store the text either. The layer is still announced, since
// CLEAR may have changed it while the editor was open.
void NameEditor::textEditorEscapeKeyPressed(juce::TextEditor&)
{
    if (mode == layerEdit)
        announceLayer();
    close();
}

void NameEditor::textEditorFocusLost(juce::TextEditor&)
{
    // Four cases store nothing: the editor is closing, so Escape really discards; NEXT was used
    // since setup; no parameter is bound; or the mode, as for layer and session names, stores only
    // on an explicit key.
    if (closing || advanced || binding.getParameter() == nullptr || !ruleOf(mode).storesOnFocusLoss)
        return;
    store();
}
