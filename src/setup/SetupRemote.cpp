// The REMOTE tab of the setup page.
#include "setup/SetupRemote.h"

#include "ae/CaudioEngine.h"
#include "ae/Cglobals.h"
#include "ce/CcontrolEngine.h"
#include "ce/CfaderArea.h"
#include "gui_modules/Fonts.h"
#include "gui_modules/Palette.h"
#include "popups/AlertWin.h"
#include "resources/ImageCatalogue.h"
#include "shell/RemoteSetupRules.h"
#include "surface/DorvikBridge.h"

using gui_modules::Placement;
using L = SetupRemote::Layout;

namespace
{
// Tags under which bindPreferences registers each parameter's handler. bindings.refresh picks a
// handler by the same tag, so every tag must stay distinct.
enum Binding : int
{
    masterLayerBinding = 0,
    extenderLayerBinding = 1,
    masterDeviceBinding = 2,
    extenderDeviceBinding = 3,
    linkBinding = 4,
    extenderBinding = 5,
    enableBinding = 6,
    editorLayerBinding = 7,
    masterChannelBinding = 8,
    extenderChannelBinding = 9,
    panelOpenBinding = 10
};

constexpr juce::uint32 switchOn = 0xfff0cb5c;
constexpr juce::uint32 amber = 0xfffac536;
constexpr juce::uint32 lightText = 0xffcbcbcb;
constexpr juce::uint32 keyOff = 0xff8e8e8e;
constexpr juce::uint32 enableOff = 0xff373737;
constexpr int portCount = 3;
constexpr int portPitch = 48;
// Distance between the master row and the extender row. The device keys at y 102 and 154 and the
// layer keys at 242 and 294 are all 52 apart, so the offset and bank keys, placed as runs with
// this step, stay level with the layer keys.
constexpr int rowPitch = 52;
constexpr int deviceListWidth = 280;
constexpr int layerListWidth = 240;
constexpr int listRowHeight = 40;
/** The editor's own surface entry of "surface": its layer is the one a surface follows at "FdrLayer" 0. */
constexpr int editorSurface = Clocalprefs::surfaceCount - 1;
// Captions matchDevices gives a device key whose surface has no opened device: the first for a
// surface in use, the second for the extender while it is switched off.
const char* const selectText = "select...";
const char* const deactivatedText = "deactivated!";

// Shared by all instances of the page. While it is null, a click on panelKey opens nothing and the
// key falls back to the stored window state.
DorvikPanelToggle panelToggle = nullptr;

CcontrolEngine* local()
{
    return CcontrolEngine::getLocal();
}

// Neither the local engine nor its localPrefs is checked for null, so both must exist before a
// page is constructed and for as long as its handlers can run.
Clocalprefs& prefs()
{
    return *local()->localPrefs;
}

// Surface 0 is the master, and any other number gives the extender. The parameter holds the chosen
// MIDI device by name, which matchDevices compares with the names of the ports present.
ncl::CparStr* deviceOf(int surface)
{
    return surface == 0 ? prefs().dorvik1 : prefs().dorvik2;
}

ncl::CparInt* faderLayerOf(int surface)
{
    return surface == 0 ? prefs().faderLayer1 : prefs().faderLayer2;
}

// The index of this parameter is the bank position of the surface: updateBankButtons works out the
// bank lights from it, and followChannel copies it across while the layers are linked.
ncl::CparInt* channelOf(int surface)
{
    return local()->localState->midiNodes[surface]->channel;
}

juce::String textAsString(const ncl::Cpar* par)
{
    return juce::String::fromUTF8(ncl::textOf(par));
}

/** A row label names its parameter: its label, else its key, else "?". */
juce::String rowLabelOf(const ncl::Cpar* par)
{
    // buildHeadampRows passes null when there is no audio engine or it has no globals, so the port
    // rows still get a text.
    if (par == nullptr)
        return "?";
    if (par->getLabel() != nullptr && *par->getLabel() != 0)
        return par->getLabel();
    return par->getName() != nullptr && *par->getName() != 0 ? par->getName() : "?";
}

// Returned by value straight into the members, which relies on C++17 building the label in place,
// because a JUCE component can be neither copied nor moved. The height of 36 matches the placement
// rows of all five labels made here.
gui_modules::TextLabel makeLabel(int w, float points, const juce::String& text, juce::Justification justification)
{
    return gui_modules::TextLabel(w, 36, points, gui_modules::paletteColour(gui_modules::grey6), text, justification,
                                  0);
}

std::unique_ptr<gui_modules::MultiButton> makeListKey(const char* title)
{
    auto key = std::make_unique<gui_modules::MultiButton>(228, 40, resources::getImage("listboxX4Y16_png"), title,
                                                          gui_modules::MultiButton::iconRight,
                                                          gui_modules::MultiButton::titleAndValue);
    key->background = gui_modules::paletteColour(gui_modules::grey1);
    return key;
}

// par is null for the bank keys, whose light updateBankButtons sets by hand. The offset keys pass
// midiFaderOffset instead.
std::unique_ptr<gui_modules::TxtButton> makeBankKey(ncl::Cpar* par, const char* caption)
{
    auto key = std::make_unique<gui_modules::TxtButton>(32, 32, par, caption, juce::String(),
                                                        gui_modules::TxtButton::filledKey);
    key->onColour = juce::Colour(amber);
    key->offColour = juce::Colour(keyOff);
    key->setTextColours(gui_modules::paletteColour(gui_modules::grey0), gui_modules::paletteColour(gui_modules::grey0));
    return key;
}

std::unique_ptr<gui_modules::OnOffSwitch> makeSwitch(int w, ncl::Cpar* par)
{
    return std::make_unique<gui_modules::OnOffSwitch>(w, 36, par, 0, juce::Colour(switchOn));
}

// valueText is a plain string field, so assigning it does not redraw the key; the repaint has to
// follow.
void setValueText(gui_modules::MultiButton& key, const juce::String& text)
{
    key.valueText = text;
    key.repaint();
}
} // namespace

// Replaces the callback for every page at once; null disconnects it. The callback receives the
// page's owner and the wanted open state.
void setDorvikPanelToggle(DorvikPanelToggle toggle)
{
    panelToggle = toggle;
}

// Each row is child id, x, y, width and height; runs add their length and the x and y step. With a
// step of 52 from y 246, the second offset key lands at 298. The offset keys overlap the bank keys
// on purpose of layout: x 304 to 336 lies across 284 to 316 and 324 to 356, so followLink must
// never show both kinds in one row. Run lengths must agree with the bounds childAt checks.
constexpr Placement SetupRemote::Layout::placements[] = {
    {L::title, 6, 6, 280, 36},
    {L::enableKey, 292, 6, 80, 36},
    {L::interfacesTitle, 16, 54, 280, 36},
    {L::rescanKey, 284, 56, 80, 32},
    {L::masterDevice, 48, 102, 228, 40},
    {L::extenderDevice, 48, 154, 228, 40},
    {L::extenderSwitch, 4, 156, 40, 36},
    {L::panelKey, 304, 140, 36, 32},
    {L::layerTitle, 48, 204, 280, 36},
    {L::masterLayer, 48, 242, 228, 40},
    {L::extenderLayer, 48, 294, 228, 40},
    {L::linkKey, 8, 272, 32, 32},
    {L::offsetKeys, 304, 246, 32, 32, surfaceCount, 0, rowPitch},
    {L::bankLeftKeys, 284, 246, 32, 32, surfaceCount, 0, rowPitch},
    {L::bankRightKeys, 324, 246, 32, 32, surfaceCount, 0, rowPitch},
    {L::faderValueLabel, 24, 350, 260, 36},
    {L::faderValueSwitch, 298, 350, 44, 36},
    {L::headampTitle, 380, 6, 236, 36},
    {L::clearAllKey, 600, 8, 100, 32},
    {L::portLabels, 404, 96, 400, 32, portCount, 0, portPitch},
    {L::headampSwitches, 550, 94, 44, 36, portCount, 0, portPitch},
    {L::syncSwitches, 650, 94, 44, 36, portCount, 0, portPitch},
};

// The keys are built before bindPreferences, because its handlers write to them without null
// checks. Any new child that a handler touches must be created in one of the build methods.
SetupRemote::SetupRemote(juce::Component* ownerIn)
    : owner(ownerIn), title(makeLabel(280, 20.0f, "DORVIK MACKIE CONTROL (Edit)", juce::Justification::centred)),
      interfacesTitle(makeLabel(280, 18.0f, "MIDI REMOTE INTERFACE(S)", juce::Justification::centred)),
      layerTitle(makeLabel(280, 18.0f, "CONTROLLED FADER LAYER", juce::Justification::centredLeft)),
      faderValueLabel(makeLabel(260, 18.0f, "SHOW DORVIK FADER VALUE", juce::Justification::centredLeft)),
      headampTitle(makeLabel(236, 20.0f, "HA REMOTE", juce::Justification::centred))
{
    for (auto* label : {&title, &interfacesTitle, &layerTitle, &faderValueLabel, &headampTitle})
        addAndMakeVisible(*label);
    buildSurfaceRows();
    buildHeadampRows();
    // Promises JUCE that the page covers its whole area, which holds because paint begins with
    // fillAll in a solid colour.
    setOpaque(true);
    bindPreferences();
}

// The alert and the bindings can outlive the page: the alert holds it as the owner of a question,
// and the handlers capture this. Both ties are cut here before the members go.
SetupRemote::~SetupRemote()
{
    if (alertWin != nullptr)
        alertWin->withdrawQuestion(this);
    bindings.unbindAll();
}

// Keys with a parameter act through it and need no click listener; rescan, panel, list and bank
// keys have no such parameter and report to buttonClicked. What is visible at first is only
// provisional, since followLink and followExtender decide it from the preferences.
void SetupRemote::buildSurfaceRows()
{
    auto& p = prefs();
    enableKey = std::make_unique<gui_modules::TxtButton>(80, 36, p.midiEnabled, "ENABLE", juce::String(),
                                                         gui_modules::TxtButton::filledKey);
    enableKey->onColour = juce::Colour(switchOn);
    enableKey->offColour = juce::Colour(enableOff);
    enableKey->setTextColours(juce::Colours::black, juce::Colour(lightText));
    rescanKey = std::make_unique<gui_modules::TxtButton>(80, 32, "RESCAN", gui_modules::TxtButton::outlinedKey);
    rescanKey->onColour = juce::Colour(amber);
    rescanKey->offColour = juce::Colour(lightText);
    rescanKey->setTextColours(juce::Colours::black, juce::Colour(lightText));
    deviceKeys[0] = makeListKey("DORVIK (MASTER)");
    deviceKeys[1] = makeListKey("DORVIK EXTENDER");
    extenderSwitch = makeSwitch(40, p.midiDv2Active);
    panelKey = std::make_unique<gui_modules::IconButton>(
        36, 32, resources::getImage("popoutX24Y24_png"), nullptr, gui_modules::IconButton::plainCaptionCentred,
        juce::Colour(amber), juce::Colour(gui_modules::IconButton::noBackground), juce::Colour(lightText));
    panelKey->iconWidth = 24;
    panelKey->iconHeight = 24;
    panelKey->iconTop = 4;
    // The key flips its own state before buttonClicked runs, so the handler can read the wanted
    // state from getToggleState.
    panelKey->setClickingTogglesState(true);
    panelKey->listenCallback(0, nullptr);
    layerKeys[0] = makeListKey("FADER LAYER (MASTER)");
    layerKeys[1] = makeListKey("FADER LAYER (EXTENDER)");
    linkKey = std::make_unique<gui_modules::IconButton>(
        32, 32, resources::getImage("sdLinkX24Y24_png"), nullptr, gui_modules::IconButton::plainCaptionCentred,
        juce::Colour(switchOn), juce::Colour(gui_modules::IconButton::noBackground), juce::Colour(keyOff));
    linkKey->setParameter(p.midiFaderLink);
    for (int s = 0; s < surfaceCount; ++s)
    {
        offsetKeys[(size_t) s] = makeBankKey(p.midiFaderOffset, "+8");
        // Each key stands for one index of the shared midiFaderOffset: 1 puts the offset on the
        // master, 2 on the extender. Index 0 selects neither key, and followLink returns to it
        // when the link goes off.
        offsetKeys[(size_t) s]->valueIndex = s + 1;
        offsetKeys[(size_t) s]->listenCallback(0, p.midiFaderOffset);
        bankLeftKeys[(size_t) s] = makeBankKey(nullptr, "< 8");
        bankRightKeys[(size_t) s] = makeBankKey(nullptr, "8 >");
    }
    faderValueSwitch = makeSwitch(44, p.midiFaderValue);

    // The keys have different classes, so each is cast to juce::Button to let one list hold them
    // all.
    for (juce::Button* key :
         {static_cast<juce::Button*>(enableKey.get()), static_cast<juce::Button*>(rescanKey.get()),
          static_cast<juce::Button*>(extenderSwitch.get()), static_cast<juce::Button*>(panelKey.get()),
          static_cast<juce::Button*>(linkKey.get()), static_cast<juce::Button*>(faderValueSwitch.get())})
        addAndMakeVisible(*key);
    for (juce::Button* key : {static_cast<juce::Button*>(rescanKey.get()), static_cast<juce::Button*>(panelKey.get())})
        key->addListener(this);
    for (int s = 0; s < surfaceCount; ++s)
    {
        for (juce::Button* key : {static_cast<juce::Button*>(deviceKeys[(size_t) s].get()),
                                  static_cast<juce::Button*>(layerKeys[(size_t) s].get()),
                                  static_cast<juce::Button*>(bankLeftKeys[(size_t) s].get()),
                                  static_cast<juce::Button*>(bankRightKeys[(size_t) s].get())})
            key->addListener(this);
        addAndMakeVisible(*deviceKeys[(size_t) s]);
        addAndMakeVisible(*layerKeys[(size_t) s]);
        // Added hidden, unlike the keys above, because the offset and bank keys share the same
        // space and followLink picks which of them appear.
        addChildComponent(*offsetKeys[(size_t) s]);
        addChildComponent(*bankLeftKeys[(size_t) s]);
        addChildComponent(*bankRightKeys[(size_t) s]);
    }
}

// Without an engine or its globals the rows are still built, with null parameters, so childAt and
// the placement find every child in either case.
void SetupRemote::buildHeadampRows()
{
    clearAllKey = std::make_unique<gui_modules::ActionButton>(100, 32, resources::getImage("clearIconX16Y16_png"),
                                                              "CLEAR|ALL", false);
    clearAllKey->backgroundColour = gui_modules::paletteColour(gui_modules::grey1);
    clearAllKey->addListener(this);
    addAndMakeVisible(*clearAllKey);
    auto* globals = audioEngine != nullptr ? audioEngine->globals : nullptr;
    for (int i = 0; i < portCount; ++i)
    {
        ncl::Cpar* headamp = globals != nullptr ? globals->harmtPort[i] : nullptr;
        ncl::Cpar* sync = globals != nullptr ? globals->custsyncPort[i] : nullptr;
        portLabels[(size_t) i] =
            std::make_unique<gui_modules::TextLabel>(400, 32, 18.0f, gui_modules::paletteColour(gui_modules::grey6),
                                                     rowLabelOf(headamp), juce::Justification::centredLeft, 0);
        headampSwitches[(size_t) i] = makeSwitch(44, headamp);
        syncSwitches[(size_t) i] = makeSwitch(44, sync);
        addAndMakeVisible(*portLabels[(size_t) i]);
        addAndMakeVisible(*headampSwitches[(size_t) i]);
        addAndMakeVisible(*syncSwitches[(size_t) i]);
    }
}

// Ties each preference to the method that brings the page in line with it. Most handlers end in
// activateSurfaces, after the page's own update, because that call reads the device captions and
// the opened count the update may have changed.
void SetupRemote::bindPreferences()
{
    auto& p = prefs();
    auto& state = *local()->localState;
    bindings.bindQuietly(masterLayerBinding, p.faderLayer1,
                         [this]
                         {
                             showLayer(0);
                             activateSurfaces();
                         });
    bindings.bindQuietly(extenderLayerBinding, p.faderLayer2,
                         [this]
                         {
                             showLayer(1);
                             activateSurfaces();
                         });
    // Unlike the handlers around them, the device handlers do not call activateSurfaces
    // themselves: chooseDevice switches midiEnabled off, and that parameter has its own handler
    // which does.
    bindings.bindQuietly(masterDeviceBinding, p.dorvik1, [this] { chooseDevice(0); });
    bindings.bindQuietly(extenderDeviceBinding, p.dorvik2, [this] { chooseDevice(1); });
    bindings.bindQuietly(linkBinding, p.midiFaderLink,
                         [this]
                         {
                             followLink();
                             activateSurfaces();
                         });
    bindings.bindQuietly(extenderBinding, p.midiDv2Active,
                         [this]
                         {
                             followExtender();
                             activateSurfaces();
                         });
    bindings.bindQuietly(enableBinding, p.midiEnabled,
                         [this]
                         {
                             followEnable();
                             activateSurfaces();
                         });
    bindings.bindQuietly(editorLayerBinding, p.surfaces[editorSurface]->layer, [this] { followEditorLayer(); });
    bindings.bindQuietly(masterChannelBinding, state.midiNodes[0]->channel, [this] { followChannel(0); });
    bindings.bindQuietly(extenderChannelBinding, state.midiNodes[1]->channel, [this] { followChannel(1); });
    bindings.bind(panelOpenBinding, p.windows[30]->activePage, [this] { showPanelOpen(); });

    // Brings the layer captions, the visibility of the keys and the device match to their first
    // state. The device tags are left out because chooseDevice would switch midiEnabled off just
    // by opening the page.
    for (int tag : {masterLayerBinding, extenderLayerBinding, linkBinding, extenderBinding})
        bindings.refresh(tag);
}

// Opens the ports of the chosen devices and returns how many surfaces got an output, 0 to 2. A
// surface counts only when an input and an output both carry its chosen name; otherwise its choice
// is reset. The result is a count, not a mask: 1 may stand for either surface. Callers store it in
// openedSurfaces for activateSurfaces.
int SetupRemote::matchDevices()
{
    auto& p = prefs();
    // Rebuilt on each call with every input present, matching or not, since makeDeviceList takes
    // its rows from here.
    midiInputNames.clear();
    auto* ports = sfc::midiPortsSeam.get();
    auto* bridge = sfc::dorvikBridgeSeam.get();
    // Without a port source both lists are empty, so no surface matches and both go through the
    // reset below.
    const auto inputs = ports != nullptr ? ports->inputDevices() : std::vector<sfc::MidiDevice>();
    const auto outputs = ports != nullptr ? ports->outputDevices() : std::vector<sfc::MidiDevice>();
    const bool extenderInUse = p.midiDv2Active->isOn();

    std::array<bool, surfaceCount> opened{};
    for (const auto& input : inputs)
    {
        midiInputNames.add(input.name);
        for (int s = 0; s < surfaceCount; ++s)
        {
            const auto chosen = textAsString(deviceOf(s));
            // An extender that is switched off matches nothing, so it ends in the reset loop too
            // and its device has to be chosen again once it is back in use.
            if (chosen.isEmpty() || input.name != chosen || (s == 1 && !extenderInUse))
                continue;
            if (bridge != nullptr)
                bridge->openInput(s, input);
            // Provisional: if no output of the same name follows, the loop below replaces this
            // caption.
            setValueText(*deviceKeys[(size_t) s], input.name);
            // The flag keeps a surface to the first output of that name when several devices share
            // it.
            for (const auto& output : outputs)
                if (output.name == input.name && !opened[(size_t) s])
                {
                    if (bridge != nullptr)
                        bridge->openOutput(s, output);
                    opened[(size_t) s] = true;
                }
        }
    }
    for (int s = 0; s < surfaceCount; ++s)
    {
        if (opened[(size_t) s])
            continue;
        deviceOf(s)->setFromText("", -1, ncl::noForce, ncl::editorSource);
        setValueText(*deviceKeys[(size_t) s], s == 0 || extenderInUse ? selectText : deactivatedText);
    }
    // The enable key depends on the master alone; an extender without a master does not make it
    // usable.
    enableKey->setEnabled(bridge != nullptr && bridge->isDorvikPresent(0));
    return (opened[0] ? 1 : 0) + (opened[1] ? 1 : 0);
}

// Copies only from the master to the extender, so the extender's own handler, which calls this
// with 1, never writes back. The extender's caption text comes from that handler when its index
// changes.
void SetupRemote::showLayer(int surface)
{
    setValueText(*layerKeys[(size_t) surface], app::faderLayerCaption(faderLayerOf(surface)->getIndex()));
    if (surface == 0 && prefs().midiFaderLink->isOn())
    {
        prefs().faderLayer2->setIndex(prefs().faderLayer1->getIndex(), ncl::noForce, ncl::editorSource);
        layerKeys[1]->repaint();
    }
    updateBankButtons(surface);
}

// Any change of device turns the remote off before ports are opened again, so the new device takes
// effect only after midiEnabled is set on again.
void SetupRemote::chooseDevice(int surface)
{
    prefs().midiEnabled->setIndex(0, ncl::noForce, ncl::editorSource);
    openedSurfaces = matchDevices();
    deviceKeys[(size_t) surface]->repaint();
}

// Applies the link to the second layer, the offset and the keys. Link and extender both on: offset
// keys in both rows, no bank keys. Extender on without link: bank keys in both rows. Extender off:
// only the master's bank keys, whatever the link says.
void SetupRemote::followLink()
{
    auto& p = prefs();
    const bool link = p.midiFaderLink->isOn();
    const bool extenderInUse = p.midiDv2Active->isOn();
    // While linked the extender's layer is a copy of the master's, so it cannot be picked
    // separately.
    layerKeys[1]->setEnabled(!link);
    if (link)
        p.faderLayer2->setIndex(p.faderLayer1->getIndex(), ncl::noForce, ncl::editorSource);
    else
        p.midiFaderOffset->setIndex(0, ncl::noForce, ncl::editorSource);
    for (int s = 0; s < surfaceCount; ++s)
        offsetKeys[(size_t) s]->setVisible(link && extenderInUse);
    for (auto* key : {bankLeftKeys[0].get(), bankRightKeys[0].get()})
        key->setVisible(!(extenderInUse && link));
    for (auto* key : {bankLeftKeys[1].get(), bankRightKeys[1].get()})
        key->setVisible(extenderInUse && !link);
    // paint reads the link to choose between the captions LAYER OFFSET and FADER BANK, so the page
    // itself must redraw as well as the keys.
    repaint();
}

// followLink runs from here because the visibility of the offset and bank keys depends on the
// extender as much as on the link.
void SetupRemote::followExtender()
{
    auto& p = prefs();
    const bool extenderInUse = p.midiDv2Active->isOn();
    deviceKeys[1]->setEnabled(extenderInUse);
    layerKeys[1]->setVisible(extenderInUse);
    linkKey->setVisible(extenderInUse);
    followLink();
    // The close must come before matchDevices, which may open surface 1 again for an extender in
    // use.
    if (!p.midiEnabled->isOn())
        if (auto* bridge = sfc::dorvikBridgeSeam.get())
            bridge->closeSurface(1);
    openedSurfaces = matchDevices();
    // The bracket that joins the two layer rows is painted only while the extender is in use.
    repaint();
}

// Takes the switch back to off when there is no bridge or no master device. The handler's
// activateSurfaces afterwards reads midiEnabled anew and so sees the corrected value.
void SetupRemote::followEnable()
{
    auto* bridge = sfc::dorvikBridgeSeam.get();
    if (prefs().midiEnabled->isOn() && (bridge == nullptr || !bridge->isDorvikPresent(0)))
        prefs().midiEnabled->setIndex(0, ncl::noForce, ncl::editorSource);
    openedSurfaces = matchDevices();
}

// A surface at index 0 follows the editor's layer, so its bank lights can go stale although its
// own index did not change. Announcing a change reruns its layer handler; surfaces with a fixed
// layer are left alone.
void SetupRemote::followEditorLayer()
{
    for (auto* layer : {prefs().faderLayer1, prefs().faderLayer2})
        if (layer->getIndex() == 0)
            layer->notifyChange();
}

// While linked, both surfaces keep the same channel. The other surface's handler copies back in
// turn, but by then both hold the same index. The 1 - surface step works for exactly two surfaces.
void SetupRemote::followChannel(int surface)
{
    const int other = 1 - surface;
    if (prefs().midiFaderLink->isOn())
    {
        channelOf(other)->setIndex(channelOf(surface)->getIndex(), ncl::noForce, ncl::editorSource);
        updateBankButtons(other);
    }
    updateBankButtons(surface);
}

// Shows whether the surface can bank left or right. The surface's layer choice is first resolved
// against the editor's layer, then that layer is looked up in the mirror's edit area. bankLights
// gets null when there is no mirror or no edit area, so it must accept that.
void SetupRemote::updateBankButtons(int surface)
{
    auto* mirror = CcontrolEngine::getMirror();
    auto* area = mirror != nullptr ? mirror->getArea(ce::editArea) : nullptr;
    const int layer = app::controlledFaderLayer(faderLayerOf(surface)->getIndex(),
                                                prefs().surfaces[editorSurface]->layer->getIndex());
    const auto lights =
        app::bankLights(channelOf(surface)->getIndex(), area != nullptr ? area->getLayer(layer) : nullptr);
    // Set without notification, because a notified change would reach buttonClicked and count as a
    // press of the bank key.
    bankLeftKeys[(size_t) surface]->setToggleState(lights.left, juce::dontSendNotification);
    bankRightKeys[(size_t) surface]->setToggleState(lights.right, juce::dontSendNotification);
    bankLeftKeys[(size_t) surface]->repaint();
    bankRightKeys[(size_t) surface]->repaint();
}

// Hands both surfaces' state to the bridge, using the openedSurfaces of the latest matchDevices,
// which therefore has to run first. While disabled, the count passed is 0 and the models keep
// their last values.
void SetupRemote::activateSurfaces()
{
    const bool enabled = prefs().midiEnabled->isOn();
    if (enabled)
        for (int s = 0; s < surfaceCount; ++s)
        {
            // The model is derived from the text on the device key, so whatever matchDevices
            // writes there, including its captions for a missing device, is what surfaceModelOf
            // receives.
            surfaceModel[(size_t) s] = app::surfaceModelOf(deviceKeys[(size_t) s]->valueText.toStdString());
            updateBankButtons(s);
        }
    if (auto* bridge = sfc::dorvikBridgeSeam.get())
        for (int s = 0; s < surfaceCount; ++s)
            bridge->activate(s, enabled ? openedSurfaces : 0, surfaceModel[(size_t) s]);
}

// Takes the light from the stored window state, so the key also follows a panel opened or closed
// elsewhere. Without notification, showing the state does not trigger the panel toggle.
void SetupRemote::showPanelOpen()
{
    panelKey->setToggleState(prefs().windows[30]->activePage->isOn(), juce::dontSendNotification);
    panelKey->repaint();
}

// Offers the inputs found by the last matchDevices; a device plugged in since then appears only
// after another match, for instance through RESCAN. A picked row goes to the device parameter,
// whose binding then runs chooseDevice.
std::unique_ptr<gui_modules::ZarnListBox> SetupRemote::makeDeviceList(int surface)
{
    auto list = std::make_unique<gui_modules::ZarnListBox>(
        deviceListWidth, listRowHeight, juce::jmin(midiInputNames.size(), gui_modules::ZarnListBox::maxRows),
        deviceOf(surface), 0, gui_modules::ZarnListBox::byText);
    list->setItems(midiInputNames);
    // One device cannot serve both surfaces.
    if (surface == 1 || prefs().midiDv2Active->isOn())
    {
        const auto other = textAsString(deviceOf(1 - surface));
        for (int row = 0; row < list->rowCount; ++row)
            if (other.isNotEmpty() && midiInputNames[row] == other)
                list->setRowEnabled(row, false);
    }
    return list;
}

std::unique_ptr<gui_modules::ZarnListBox> SetupRemote::makeLayerList(int surface)
{
    auto list = std::make_unique<gui_modules::ZarnListBox>(layerListWidth, listRowHeight, 0, faderLayerOf(surface), 0,
                                                           gui_modules::ZarnListBox::byIndex);
    // The cast drops const only to suit the call's parameter type; the captions are shared, so
    // nothing may write through this pointer.
    list->setParameter(faderLayerOf(surface), true, app::faderLayerChoiceCount,
                       const_cast<const char**>(app::faderLayerCaptions));
    return list;
}

// Only puts the question: the switches are cleared in answer, after a confirmation. Without an
// alert window the key does nothing.
void SetupRemote::askClearAll()
{
    if (alertWin == nullptr)
        return;
    alertWin->setKind(AlertWin::confirm, true);
    alertWin->setMessage("CLEAR HA REMOTE", "");
    alertWin->line3Label->setText("ALL SOURCE HA REMOTE SWITCHES WILL BE SET TO OFF", juce::dontSendNotification);
    alertWin->setQuestion(this, clearAllQuestion);
    alertWin->setVisible(true);
    alertWin->toFront(false);
}

// Clears only on the confirming button, for this page's question code and while the page is on
// screen; any other answer just closes the alert. alertWin is not checked here because
// buttonClicked has already done so. The code is reset so that an old question cannot match later.
void SetupRemote::answer(juce::Button* button)
{
    // The alert hands the answer only to the owner of the question on screen: this page's own.
    if (button == alertWin->button1.get() && alertWin->actionCode == clearAllQuestion && isShowing() &&
        audioEngine != nullptr)
        app::clearHeadampRemotes(*audioEngine);
    alertWin->setVisible(false);
    alertWin->actionCode = 0;
}

void SetupRemote::buttonClicked(juce::Button* button)
{
    // The alert's buttons report here too, so they are sorted out before the page's own keys.
    if (alertWin != nullptr && (button == alertWin->button1.get() || button == alertWin->button2.get()))
        return answer(button);
    if (button == rescanKey.get())
    {
        // The bridge lets go of its devices first, so that matchDevices starts afresh and opens
        // ports from the current list.
        if (auto* bridge = sfc::dorvikBridgeSeam.get())
            bridge->resetDevices();
        openedSurfaces = matchDevices();
        for (auto& key : deviceKeys)
            key->repaint();
    }
    else if (button == panelKey.get())
    {
        if (owner != nullptr && panelToggle != nullptr)
            panelToggle(*owner, panelKey->getToggleState());
        // Overrides the state the click gave the key with the stored one, so the key does not stay
        // lit if the panel did not open.
        showPanelOpen();
    }
    else if (button == clearAllKey.get())
        askClearAll();
    // Picking from a list changes nothing here directly: the chosen row sets a parameter, and its
    // binding updates the page.
    for (int s = 0; s < surfaceCount; ++s)
    {
        if (button == deviceKeys[(size_t) s].get())
            gui_modules::openPickList(*deviceKeys[(size_t) s], makeDeviceList(s));
        else if (button == layerKeys[(size_t) s].get())
            gui_modules::openPickList(*layerKeys[(size_t) s], makeLayerList(s));
        else if (button == bankLeftKeys[(size_t) s].get() || button == bankRightKeys[(size_t) s].get())
        {
            // Passes the click on as a press of the surface's own bank button. The page does not
            // move the channel itself; its lights follow when the channel parameter changes. While
            // the remote is off the click has no effect.
            auto* bridge = sfc::dorvikBridgeSeam.get();
            if (bridge != nullptr && prefs().midiEnabled->isOn())
                bridge->buttonPressed(s, button == bankLeftKeys[(size_t) s].get() ? bankLeftNote : bankRightNote);
        }
    }
}

void SetupRemote::paint(juce::Graphics& g)
{
    g.fillAll(gui_modules::paletteColour(gui_modules::grey0));
    g.setColour(gui_modules::paletteColour(gui_modules::grey1));
    g.fillRect(0, 6, 372, 36);
    g.fillRect(380, 6, 336, 36);
    g.setColour(gui_modules::paletteColour(gui_modules::grey2));
    for (const auto& panel : {juce::Rectangle<int>(0, 48, 372, 50), juce::Rectangle<int>(0, 48, 372, 290),
                              juce::Rectangle<int>(0, 344, 372, 48), juce::Rectangle<int>(380, 48, 336, 188)})
        g.fillRect(panel);

    const bool link = prefs().midiFaderLink->isOn();
    g.setColour(juce::Colour(lightText));
    g.setFont(gui_modules::arialFont(14.0f));
    const auto caption = [&g](const char* text, int x, int y, int w)
    { g.drawText(text, x, y, w, 16, juce::Justification::centred, false); };
    caption("ENABLE", 520, 56, 104);
    caption("HA REMOTE", 520, 72, 104);
    caption("ENABLE", 620, 56, 104);
    caption("CUST SYNC", 620, 72, 104);
    caption("ENCODER", 292, 102, 64);
    caption("ASSIGN", 292, 120, 64);
    caption(link ? "LAYER" : "FADER", 292, 206, 56);
    caption(link ? "OFFSET" : "BANK", 292, 224, 56);

    // A bracket joining the two layer rows, open between y 268 and 308. The link key stands in
    // that gap from 272 to 304, with 4 pixels free above and below, so moving the key means moving
    // these rectangles.
    if (prefs().midiDv2Active->isOn())
    {
        g.setColour(juce::Colour(keyOff));
        g.fillRect(24, 256, 16, 2);
        g.fillRect(24, 256, 2, 12);
        g.fillRect(24, 308, 2, 12);
        g.fillRect(24, 320, 16, 2);
    }
}

void SetupRemote::resized()
{
    gui_modules::place(Layout::placements, getWidth(), getHeight(),
                       [this](int child, int n) { return childAt(child, n); });
}

// Gives place the component for a table row. Single children ignore n; a run answers null for a
// position outside it, and so does an unknown id. A new row in the table needs a case here to be
// placed.
juce::Component* SetupRemote::childAt(int child, int n)
{
    const bool inSurfaces = n >= 0 && n < surfaceCount;
    const bool inPorts = n >= 0 && n < portCount;
    switch (child)
    {
        case L::title:
            return &title;
        case L::enableKey:
            return enableKey.get();
        case L::interfacesTitle:
            return &interfacesTitle;
        case L::rescanKey:
            return rescanKey.get();
        case L::masterDevice:
            return deviceKeys[0].get();
        case L::extenderDevice:
            return deviceKeys[1].get();
        case L::extenderSwitch:
            return extenderSwitch.get();
        case L::panelKey:
            return panelKey.get();
        case L::layerTitle:
            return &layerTitle;
        case L::masterLayer:
            return layerKeys[0].get();
        case L::extenderLayer:
            return layerKeys[1].get();
        case L::linkKey:
            return linkKey.get();
        case L::offsetKeys:
            return inSurfaces ? offsetKeys[(size_t) n].get() : nullptr;
        case L::bankLeftKeys:
            return inSurfaces ? bankLeftKeys[(size_t) n].get() : nullptr;
        case L::bankRightKeys:
            return inSurfaces ? bankRightKeys[(size_t) n].get() : nullptr;
        case L::faderValueLabel:
            return &faderValueLabel;
        case L::faderValueSwitch:
            return faderValueSwitch.get();
        case L::headampTitle:
            return &headampTitle;
        case L::clearAllKey:
            return clearAllKey.get();
        case L::portLabels:
            return inPorts ? portLabels[(size_t) n].get() : nullptr;
        case L::headampSwitches:
            return inPorts ? headampSwitches[(size_t) n].get() : nullptr;
        case L::syncSwitches:
            return inPorts ? syncSwitches[(size_t) n].get() : nullptr;
        default:
            return nullptr;
    }
}
