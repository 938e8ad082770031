// The content of the Dorvik control window.
#include "app/DvControl.h"

#include "app/FloatingKeys.h"
#include "app/FloatingWindow.h"
#include "app/FloatingWindowSlots.h"
#include "ce/CcontrolEngine.h"
#include "gui_modules/Fonts.h"
#include "gui_modules/Palette.h"
#include "shell/CustomControlRules.h"
#include "surface/DorvikBridge.h"

using gui_modules::Placement;
using L = DvControl::Layout;

namespace
{
// Keeps the encoder-assign window in step with shared parameters and sends its clicks back to
// them. The surface number, 0 or 1, picks the MIDI node and the layer entry in use, and
// selectSurface binds the callbacks to that surface's parameters again and redraws. The on-top,
// extender and MIDI-enabled bindings do not depend on the surface and are made once, in the
// constructor. A press on an assign key only sends a note: the lit key changes when the node's
// parameters do. The layer chooser is a parameter of the window's own, tied to the surface's entry
// in both directions by showLayer and chooseLayer.
enum Binding : int
{
    encoderBinding = 1,
    sendsBinding = 2,
    layerBinding = 3,
    chooserBinding = 4,
    extenderBinding = 5,
    onTopBinding = 6,
    midiEnabledBinding = 7
};

constexpr juce::uint32 textColour = 0xffcbcbcb;
constexpr juce::uint32 titleBar = 0xff2b2b2b;
constexpr juce::uint32 panel = 0xff373737;
constexpr juce::uint32 surfaceOn = 0xff4175c8;
// Key j covers x from 112 + 56 * j for 48 pixels, which leaves 8 between keys: key 1 runs from 168
// to 215. The captions start at 104, where the keys end (56 + 48).
constexpr int keyX = 112;
constexpr int keyPitch = 56;
constexpr int keyY = 56;
constexpr int keySize = 48;
constexpr int captionY = 104;
constexpr int captionHeight = 16;
constexpr int listWidth = 120;
constexpr int listRowHeight = 32;
/** The "customcontrol" entries of the two surfaces follow the four windows'. */
constexpr int firstSurfaceEntry = 4;

// Null while there is no local engine, so callers test the result before use.
Clocalprefs* prefs()
{
    auto* local = CcontrolEngine::getLocal();
    return local != nullptr ? local->localPrefs : nullptr;
}

// The surface is used as an index unchecked; selectSurface keeps it at 0 or 1.
Cmidinode* midiNode(int surface)
{
    auto* local = CcontrolEngine::getLocal();
    return local != nullptr ? local->localState->midiNodes[surface] : nullptr;
}

// Master uses entry 4 and extender entry 5.
ncl::CparInt* layerEntry(int surface)
{
    auto* p = prefs();
    return p != nullptr ? p->customControls[firstSurfaceEntry + surface] : nullptr;
}

std::unique_ptr<gui_modules::TxtButton> makeSurfaceKey(const char* caption)
{
    auto key = std::make_unique<gui_modules::TxtButton>(88, 32, caption, gui_modules::TxtButton::outlinedKey);
    key->onColour = juce::Colour(surfaceOn);
    return key;
}
} // namespace

// The sizes here repeat those the constructor gives the widgets, so change both together. The last
// row stands for the whole row of assign keys, with its count and pitch.
constexpr Placement DvControl::Layout::placements[] = {
    {L::title, 40, 6, 300, 42},       {L::onTop, 8, 8, 36, 36},
    {L::layerKey, 336, 8, 108, 36},   {L::masterKey, 16, 60, 88, 32},
    {L::extenderKey, 16, 92, 88, 32}, {L::assignKeys, keyX, keyY, keySize, keySize, app::assignKeyCount, keyPitch},
};

// The children are made before setSize, because setSize runs resized, which places them through
// childAt. Without preferences the window still comes up, but the bindings that need them are left
// out.
DvControl::DvControl()
    : title(300, 42, 20.0f, juce::Colour(textColour), "ENCODER ASSIGN", juce::Justification::centred, 0)
{
    layerChooser.defineEnum("layer", "CUSTOM C.", 0, app::numberedLayerCount, app::numberedLayerNames(), false);
    auto* p = prefs();
    auto* onTop = p != nullptr ? p->windowOnTop[windowStateIndexOfSlot(dorvikPanelSlot)] : nullptr;

    addAndMakeVisible(title);
    pin = makePinKey(36, onTop);
    addAndMakeVisible(*pin);
    layerKey = makeChooserKey(108, 36, "CUSTOM C.", &layerChooser);
    layerKey->addListener(this);
    addAndMakeVisible(*layerKey);
    masterKey = makeSurfaceKey("MASTER");
    extenderKey = makeSurfaceKey("EXTENDER");
    for (auto* key : {masterKey.get(), extenderKey.get()})
    {
        key->addListener(this);
        addAndMakeVisible(*key);
    }
    for (auto& key : keys)
    {
        key = std::make_unique<gui_modules::AssignButton>(keySize, keySize);
        key->useCustomColour = true;
        // The content takes the presses.
        key->setInterceptsMouseClicks(false, false);
        addAndMakeVisible(*key);
    }
    setOpaque(true);
    setSize(width, height);

    // Bound quietly: a call at this point would write the chooser's initial choice over the
    // surface's stored layer before showLayer has read it.
    bindings.bindQuietly(chooserBinding, &layerChooser, [this] { chooseLayer(); });
    if (p != nullptr)
    {
        bindings.bind(extenderBinding, p->midiDv2Active, [this] { followExtender(); });
        bindings.bind(onTopBinding, onTop, [this] { followOnTop(); });
        bindings.bindQuietly(midiEnabledBinding, p->midiEnabled, [this] { showTitle(); });
    }
    selectSurface(0);
    // As the user's click would, once the window is up.
    masterKey->triggerClick();
}

// The callbacks capture this window and use its widgets, so they go first; the listeners are
// removed while the buttons still exist.
DvControl::~DvControl()
{
    bindings.unbindAll();
    for (auto* key : {masterKey.get(), extenderKey.get()})
        key->removeListener(this);
    layerKey->removeListener(this);
}

// Every value but 1 selects the master, so 7 shows surface 0 and the index stays valid for
// midiNode and layerEntry.
void DvControl::selectSurface(int shown)
{
    surface = shown == 1 ? 1 : 0;
    if (auto* node = midiNode(surface))
    {
        bindings.bind(encoderBinding, node->encoder, [this] { showKeys(); });
        bindings.bind(sendsBinding, node->sendsToFader, [this] { showKeys(); });
    }
    bindings.bind(layerBinding, layerEntry(surface), [this] { showLayer(); });
    // Sent without notification, since a click message from here would come back through
    // buttonClicked into this method.
    masterKey->setToggleState(surface == 0, juce::dontSendNotification);
    extenderKey->setToggleState(surface == 1, juce::dontSendNotification);
    masterKey->repaint();
    extenderKey->repaint();
    showKeys();
    showTitle();
}

// Recolours the whole row each time, so the key lit before goes dark without being remembered.
// Without a node the encoder counts as -1 and sends as off.
void DvControl::showKeys()
{
    const auto* node = midiNode(surface);
    const int encoder = node != nullptr ? ncl::indexOf(node->encoder, -1) : -1;
    const bool sends = node != nullptr && ncl::isOn(node->sendsToFader);
    for (int j = 0; j < app::assignKeyCount; ++j)
    {
        auto& key = *keys[(size_t) j];
        key.customColour = app::isAssignKeyLit(j, encoder, sends) ? juce::Colour(litKey)
                                                                  : gui_modules::paletteColour(gui_modules::grey5);
        key.repaint();
    }
}

// Moving the chooser leads to chooseLayer, which finds it equal to the entry's choice and writes
// nothing, so the two do not chase each other.
void DvControl::showLayer()
{
    if (const auto* entry = layerEntry(surface))
        layerChooser.setIndex(app::dorvikLayerChoice(entry->getIndex()), ncl::noForce, ncl::editorSource);
}

// Carries a pick from the list to the surface's entry, turning the chooser's index back into the
// entry's own value.
void DvControl::chooseLayer()
{
    auto* entry = layerEntry(surface);
    // Showing a layer outside LAYER 1 to 16 moves the chooser, but only a choice writes the surface's layer.
    if (entry == nullptr || app::dorvikLayerChoice(entry->getIndex()) == layerChooser.getIndex())
        return;
    entry->setInt(app::dorvikLayerValue(layerChooser.getIndex()), ncl::noForce, ncl::editorSource);
}

void DvControl::followExtender()
{
    auto* p = prefs();
    extenderKey->setEnabled(p != nullptr && p->midiDv2Active->isOn());
}

// Does nothing while the window does not exist; the preference keeps the setting.
void DvControl::followOnTop()
{
    auto* p = prefs();
    if (auto* window = getFloatingWindow(dorvikPanelSlot); window != nullptr && p != nullptr)
        window->setAlwaysOnTop(p->windowOnTop[window->getWindowStateIndex()]->isOn());
}

// The offline title wins over the surface's name, so it is the same for both surfaces.
void DvControl::showTitle()
{
    auto* p = prefs();
    if (p == nullptr || !p->midiEnabled->isOn())
        title.setText("ENCODER ASSIGN (OFFLINE)", juce::dontSendNotification);
    else
        title.setText(surface == 0 ? "ENCODER ASSIGN (MASTER)" : "ENCODER ASSIGN (EXTENDER)",
                      juce::dontSendNotification);
}

// The console model is read once and copied into the row test, so an open list keeps the state it
// was made with.
std::unique_ptr<gui_modules::ZarnListBox> DvControl::makeLayerList()
{
    auto* p = prefs();
    const bool compact = p != nullptr && p->consoleModel->getIndex() == modelCompact;
    return makeChooserList(listWidth, listRowHeight, layerChooser, [compact](int) { return compact; });
}

void DvControl::buttonClicked(juce::Button* button)
{
    if (button == masterKey.get())
        selectSurface(0);
    else if (button == extenderKey.get())
        selectSurface(1);
    else if (button == layerKey.get())
        gui_modules::openPickList(*layerKey, makeLayerList());
}

// The keys let the mouse through, so the press arrives here in the same coordinates as their
// bounds. A press in a gap, such as x = 162 between keys 0 and 1, sends nothing.
void DvControl::mouseDown(const juce::MouseEvent& e)
{
    for (int j = 0; j < app::assignKeyCount; ++j)
        if (keys[(size_t) j]->getBounds().contains(e.getPosition()))
            if (auto* bridge = sfc::dorvikBridgeSeam.get())
                bridge->buttonPressed(surface, app::assignKeys[j].note);
}

void DvControl::paint(juce::Graphics& g)
{
    // The component is declared opaque, so it must fill its whole area itself.
    g.fillAll(juce::Colours::black);
    g.setColour(juce::Colour(titleBar));
    g.fillRect(6, 6, 444, 42);
    g.setColour(juce::Colour(panel));
    g.fillRect(6, 52, 444, 80);
    g.setColour(juce::Colour(textColour));
    g.setFont(gui_modules::arialFont(16.0f));
    for (int j = 0; j < app::assignKeyCount; ++j)
        g.drawText(app::assignKeys[j].caption, keyX + keyPitch * j, captionY, keySize, captionHeight,
                   juce::Justification::centred, false);
}

void DvControl::resized()
{
    gui_modules::place(Layout::placements, getWidth(), getHeight(),
                       [this](int child, int n) { return childAt(child, n); });
}

// Only the assign keys use n; an n outside their range or an unknown child gives null.
juce::Component* DvControl::childAt(int child, int n)
{
    switch (child)
    {
        case L::title:
            return &title;
        case L::onTop:
            return pin.get();
        case L::layerKey:
            return layerKey.get();
        case L::masterKey:
            return masterKey.get();
        case L::extenderKey:
            return extenderKey.get();
        case L::assignKeys:
            return n >= 0 && n < app::assignKeyCount ? keys[(size_t) n].get() : nullptr;
        default:
            return nullptr;
    }
}
