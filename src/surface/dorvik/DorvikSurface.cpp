// One Dorvik surface mirroring the mixer.
#include "surface/dorvik/DorvikSurface.h"

#include "ae/Caeconfig.h"
#include "ae/CaudioEngine.h"
#include "ae/Caudioplayer.h"
#include "ae/Caudiorecorder.h"
#include "ae/Cautomix.h"
#include "ae/Ccards.h"
#include "ae/Cchannel.h"
#include "ae/Cchinput.h"
#include "ae/Cchsend.h"
#include "ae/Cgroup.h"
#include "ae/Cinsert.h"
#include "ae/Cio.h"
#include "ae/Csolocfg.h"
#include "ae/Csource.h"
#include "ae/Cstat.h"
#include "ae/Ctalkback.h"
#include "ce/Cconfig.h"
#include "ce/CcontrolEngine.h"
#include "ce/Cfader.h"
#include "ce/CfaderArea.h"
#include "ce/Clocal.h"
#include "ce/Clocalprefs.h"
#include "console/ConsoleLayout.h"
#include "models/UserColours.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "ncl/Cpar.h"
#include "surface/dorvik/CMidiCom.h"
#include "surface/usercontrol/Ckpl_user.h"

#include <cstdio>
#include <cstring>
#include <thread>

namespace sfc
{
using namespace dorvik;

// Mirrors the mixer onto one surface. Listeners bound to mixer parameters end in listenCallback,
// which sorts them by tag and calls a refresh method; that method compares the new state with the
// one stored for the strip and sends a message on a change. channelOfStrip maps a strip to its
// fader slot and leaves the slot's type, index and destination in the currentSlot members, so it
// has to run before the show methods. The encoder mode and the sends-on-fader flag decide what
// V-pots, REC keys and texts stand for. Callbacks are ignored until activate has been given a
// positive count.
ncl::Seam<DorvikModeLayout> dorvikCustomLayoutSeam{"Dorvik custom-control layout"};
ncl::Seam<DorvikModeLayout> dorvikEqLayoutSeam{"Dorvik EQ layout"};

namespace
{
constexpr int editorArea = 7;
// Equal to editorArea but a separate index: this one picks the preferences entry whose layer
// slotAt follows, the other picks the fader area.
constexpr int editorSurfaceEntry = 7;
constexpr uint32_t white = 0xffffffffu;
constexpr uint32_t black = 0xff000000u;

// Notes of the buttons whose LEDs the surface drives.
constexpr int recNote = 0;
constexpr int soloNote = 8;
constexpr int muteNote = 16;
constexpr int selectNote = 24;
constexpr int bankLeftNote = 46;
constexpr int bankRightNote = 47;
constexpr int channelLeftNote = 48;
constexpr int channelRightNote = 49;
constexpr int flipNote = 50;
constexpr int firstFKeyNote = 54;
constexpr int talkbackANote = 81;
constexpr int talkbackBNote = 83;
constexpr int repeatNote = 88;
constexpr int automixXNote = 89;
constexpr int automixYNote = 90;
constexpr int rewindNote = 91;
constexpr int forwardNote = 92;
constexpr int stopNote = 93;
constexpr int playNote = 94;
constexpr int recordNote = 95;
constexpr int zoomNote = 100;
constexpr int smpteNote = 113;
constexpr int beatsNote = 114;
constexpr int soloIndicatorNote = 115;

// "usbstate" from which the USB drive is ready; the player's and the USB recorder's "$actstate".
constexpr int usbReady = 2;
constexpr int playerStop = 0;
constexpr int playerPlay = 1;
constexpr int playerPause = 2;
constexpr int recorderRec = 1;
constexpr int recorderPause = 2;

// Pause between two strips of a full refresh, so a surface's USB-MIDI input keeps up.
constexpr int stripPauseMs = 1;

// A missing parameter reads as step 0, so callers can pass optional nodes straight in. They cannot
// tell a missing parameter from one at its first step.
int stepOf(const ncl::Cpar* par)
{
    return par != nullptr ? par->getIndex() : 0;
}

bool switchedOn(const ncl::Cpar* par)
{
    return stepOf(par) > 0;
}

ncl::Cpar* parOf(ncl::Cnode* node)
{
    return node != nullptr ? node->asPar() : nullptr;
}

// A node's name as the strips show it: its label, else its key, else "?".
std::string nameOf(const ncl::Cnode* node)
{
    if (node == nullptr)
        return "?";
    const char* label = node->getLabel();
    if (label != nullptr && *label != 0)
        return label;
    const char* key = node->getName();
    return key != nullptr && *key != 0 ? key : "?";
}

// Binds with a refresh, so that the LED, ring or fader catches up with the new node. Places that
// call setNode directly leave that to a later step, or must not start another refresh from inside
// one.
void bindTo(ncl::Clistener& listener, ncl::Cnode* node)
{
    listener.setNodeAndRefresh(node);
}
} // namespace

// Creates the listeners without a node; bind and the strip methods attach them later. The engine,
// the transport and the preference nodes are kept by reference, so they have to outlive the
// surface, and the local control engine must already exist. The device byte stays that of a main
// unit until activate learns the model.
DorvikSurface::DorvikSurface(int surfaceIndex, CaudioEngine& engineIn, CMidiCom& transportIn)
    : index(surfaceIndex), engine(engineIn), local(*engineIn.localControlEngine),
      prefs(*engineIn.localControlEngine->localPrefs),
      midiNode(*engineIn.localControlEngine->localState->midiNodes[surfaceIndex]), transport(transportIn),
      device(mainUnitDevice)
{
    setClock(nullptr);
    for (auto& channel : published)
        channel.store(noChannel);
    // Eight listeners of a strip share the tag s, and listenCallback tells them apart by comparing
    // nodes.
    for (int s = 0; s < stripCount; ++s)
    {
        Strip& strip = strips[(size_t) s];
        for (auto* listener : {&strip.vpot, &strip.slot, &strip.colourOn, &strip.colour, &strip.name, &strip.rec,
                               &strip.mute, &strip.fkey})
            *listener = std::make_unique<ncl::Clistener>(this, nullptr, s);
        // The fader has a tag range of its own, 8 to 15. Strip 3's fader arrives as tag 11, which
        // keeps it apart from a REC key that may be bound to the same parameter.
        strip.fader = std::make_unique<ncl::Clistener>(this, nullptr, s + 8);
    }
    bankListener = std::make_unique<ncl::Clistener>(this, nullptr, tagBank);
    modeListener = std::make_unique<ncl::Clistener>(this, nullptr, tagMode);
    sofListener = std::make_unique<ncl::Clistener>(this, nullptr, tagSendsOnFader);
    targetListener = std::make_unique<ncl::Clistener>(this, nullptr, tagTarget);
    mainFaderListener = std::make_unique<ncl::Clistener>(this, nullptr, tagTarget);
    offsetListener = std::make_unique<ncl::Clistener>(this, nullptr, tagTarget);
    selectionListener = std::make_unique<ncl::Clistener>(this, nullptr, tagSelection);
    pageListener = std::make_unique<ncl::Clistener>(this, nullptr, tagPage);
    tickListener = std::make_unique<ncl::Clistener>(this, nullptr, tagTick);
    masterFaderListener = std::make_unique<ncl::Clistener>(this, nullptr, tagMasterFader);
    talkbackAListener = std::make_unique<ncl::Clistener>(this, nullptr, tagTalkbackA);
    talkbackBListener = std::make_unique<ncl::Clistener>(this, nullptr, tagTalkbackB);
    tapFlashListener = std::make_unique<ncl::Clistener>(this, nullptr, tagTapFlash);
    eqBandListener = std::make_unique<ncl::Clistener>(this, nullptr, tagEq);
    customLayerListener = std::make_unique<ncl::Clistener>(this, nullptr, tagCustomLayer);
    soloListener = std::make_unique<ncl::Clistener>(this, nullptr, tagSoloStatus);
    sipListener = std::make_unique<ncl::Clistener>(this, nullptr, tagSoloStatus);
    for (int k = 0; k < (int) sectionListeners.size(); ++k)
        sectionListeners[(size_t) k] = std::make_unique<ncl::Clistener>(this, nullptr, tagFirstSection + k);
    runtime = std::make_unique<Ckpl_user>(4 + surfaceIndex);
}

// The flag is cleared before the listeners are released, so a callback arriving in between returns
// at once in listenCallback.
DorvikSurface::~DorvikSurface()
{
    active = false;
    unbind();
}

// ---- sending ----

void DorvikSurface::sendLed(int note, int velocity)
{
    const ShortMessage m = ledMessage(note, velocity);
    transport.sendShortMessage(index, m[0], m[1], m[2]);
}

void DorvikSurface::sendRing(int strip, int value)
{
    const ShortMessage m = ringMessage(strip, value);
    transport.sendShortMessage(index, m[0], m[1], m[2]);
}

void DorvikSurface::sendFader(int fader, int position)
{
    const ShortMessage m = faderMessage(fader, position);
    transport.sendShortMessage(index, m[0], m[1], m[2]);
}

void DorvikSurface::sendLine(int strip, bool lower, const std::string& text)
{
    const TextMessage m = textMessage(device, strip, lower, text);
    transport.sendSysex(index, m.data(), (int) m.size());
}

void DorvikSurface::sendLines(int strip, const std::string& upper, const std::string& lower)
{
    sendLine(strip, false, upper);
    sendLine(strip, true, lower);
}

// One message carries the colours of the whole row, so a change on a single strip resends all
// eight. Callers store the new colour in strip.argb first, since the message is built from there.
void DorvikSurface::sendColours()
{
    std::array<uint32_t, stripCount> colours{};
    for (size_t s = 0; s < colours.size(); ++s)
        colours[s] = strips[s].argb;
    const ColourMessage m = colourMessage(device, colours);
    transport.sendSysex(index, m.data(), (int) m.size());
}

// Text running past the display's twelfth character is dropped. Characters beyond a short text
// keep what they showed, which is why the fields are padded to a fixed width by the rules that
// build them.
void DorvikSurface::sendDisplay(int position, const std::string& text)
{
    for (size_t k = 0; k < text.size() && position + (int) k < displayLength; ++k)
    {
        const ShortMessage m = displayCharacterMessage(position + (int) k, text[k]);
        transport.sendShortMessage(index, m[0], m[1], m[2]);
    }
}

// ---- activation and binding ----

void DorvikSurface::activate(int count, int model)
{
    // Set before bind, because listenCallback drops whatever arrives while the surface is
    // inactive, and the refreshes started by binding would be lost.
    active = count > 0;
    connectedCount = count;
    device = model == 2 ? extenderDevice : mainUnitDevice;
    if (count < 1)
    {
        unbind();
        return;
    }
    // A repeated activation keeps the existing bindings and goes on to the resets below.
    if (!bound)
        bind();

    // A surface starts at the first bank, in pan mode, with sends on fader off, whatever these
    // nodes held before.
    midiNode.channel->setIndex(0);
    midiNode.effect->setIndex(0);
    midiNode.encoder->setIndex(modePan);
    midiNode.sendsToFader->setIndex(0);

    // The SELECT LEDs are darkened together with forgetting the selected strip. With selectStrip
    // at -1, the next setSelectedChannel lights the right LED again even when the selection has
    // not moved.
    for (int s = 0; s < stripCount; ++s)
        sendLed(selectNote + s, ledOff);
    selectStrip = -1;

    // Called directly because the setIndex calls above may find their values unchanged. It redraws
    // the mode LEDs, the master fader and the strips in one go.
    refreshSendsOnFader();
    nextRecorder();
    refreshRepeatAutomixLeds();
    // setColour and refreshColour stay silent while a colour is unchanged, so a newly connected
    // surface needs the stored row sent once without a comparison.
    sendColours();
    engine.controlEngine->config->mainFader->notifyChange();
}

// Attaches the listeners that stay for the whole connection. The per-strip ones, apart from the
// F-key's, are attached by refreshStrip as strips get their channels. It expects active to be set
// already, and runs once until unbind clears the bound flag.
void DorvikSurface::bind()
{
    midiNode.encoder->setIndex(modePan);
    bindTo(*bankListener, midiNode.channel);
    bindTo(*modeListener, midiNode.encoder);
    bindTo(*sofListener, midiNode.sendsToFader);
    bindTo(*targetListener, midiNode.sofMaster);
    bindTo(*mainFaderListener, engine.controlEngine->config->mainFader);
    bindTo(*offsetListener, prefs.midiFaderOffset);
    bindTo(*selectionListener, local.selectedStrip);
    bindTo(*pageListener, local.pageIndex);
    // The tick is bound without a refresh: there is no state to catch up with, only later triggers
    // to follow.
    tickListener->setNode(engine.tickTrigger);
    if (ae::Ctalkback* talkback = engine.config != nullptr ? engine.config->talkback : nullptr)
    {
        bindTo(*talkbackAListener, talkback->channels[0]->on);
        bindTo(*talkbackBListener, talkback->channels[1]->on);
    }
    if (local.globals != nullptr)
        bindTo(*tapFlashListener, local.globals->tapFlash);
    bindTo(*eqBandListener, local.eqBand);
    // Not refreshed: activation announces the recorder, not the layer.
    customLayerListener->setNode(prefs.customControls[4 + index]);
    if (engine.stat != nullptr)
    {
        bindTo(*soloListener, engine.stat->solo);
        bindTo(*sipListener, engine.stat->sip);
    }

    for (int s = 0; s < stripCount; ++s)
    {
        Strip& strip = strips[(size_t) s];
        // No parameter step is negative, so -1 differs from whatever comes next, and the following
        // refresh sends its LED or ring even if the value is 0.
        strip.muteState = strip.recState = strip.soloState = strip.ring = -1;
        strip.faderPosition = 0;
        strip.invertedMute = false;
        // The F-keys follow the mute groups and not the strip's channel. This binding therefore
        // survives bank changes, and releaseStrip and clearStrip leave it alone.
        bindTo(*strip.fkey, engine.muteGroups[s]->mute);
    }
    masterPosition = 0;
    recorderShown = 0;
    selectStrip = -1;
    bound = true;
}

// Detaches the listeners, including the strip faders, and withdraws the published channels, so
// findStrip no longer matches a strip. Clearing the bound flag lets the next activation bind
// afresh.
void DorvikSurface::unbind()
{
    for (auto* listener :
         {&bankListener, &modeListener, &sofListener, &targetListener, &mainFaderListener, &offsetListener,
          &selectionListener, &pageListener, &tickListener, &masterFaderListener, &talkbackAListener,
          &talkbackBListener, &tapFlashListener, &eqBandListener, &customLayerListener, &soloListener, &sipListener})
        (*listener)->setNode(nullptr);
    for (auto& listener : sectionListeners)
        listener->setNode(nullptr);
    for (Strip& strip : strips)
        for (auto* listener : {&strip.vpot, &strip.slot, &strip.colourOn, &strip.colour, &strip.name, &strip.rec,
                               &strip.mute, &strip.fkey, &strip.fader})
            (*listener)->setNode(nullptr);
    for (auto& channel : published)
        channel.store(noChannel);
    bound = false;
}

// ---- strip mapping ----

ce::Cfader* DorvikSurface::slotAt(int position) const
{
    ce::CfaderArea* area = engine.controlEngine->getArea(editorArea);
    // slotOfStrip answers -1 past the end of the layer, and that ends here as a null slot.
    if (area == nullptr || position < 0)
        return nullptr;
    // The two surfaces have separate layer preferences. Step 0 follows the editor's layer; step 3
    // fixes layer 2.
    const int preference = stepOf(index == 0 ? prefs.faderLayer1 : prefs.faderLayer2);
    const int layer = shownLayer(preference, stepOf(prefs.surfaces[editorSurfaceEntry]->layer));
    ce::CfaderLayer* shown = area->getLayer(layer);
    return shown != nullptr ? shown->getFader(position) : nullptr;
}

// Stores the channel where findStrip looks for it and hands it back, so channelOfStrip can publish
// and return in one statement.
int DorvikSurface::publish(int strip, int channel)
{
    published[(size_t) strip].store(channel);
    return channel;
}

// More than a lookup: it fills the currentSlot members, points the strip's slot listener at the
// slot and publishes the channel. A strip without a slot leaves the members at -1. MIDI, effects
// and send slots publish noChannel, so their type has to be read from currentSlotType and not from
// the result.
int DorvikSurface::channelOfStrip(int strip)
{
    // Reset first, so that a strip without a slot cannot be drawn with the type of the strip
    // handled before it.
    currentSlotIndex = currentSlotType = currentSlotDestination = -1;
    const int position = slotOfStrip(strip, stepOf(midiNode.channel), switchedOn(prefs.midiDv2Active),
                                     stepOf(prefs.midiFaderOffset), index);
    ce::Cfader* slot = slotAt(position);
    // Bound without a refresh: a callback for the slot ends in refreshStrip, which is usually the
    // caller here.
    strips[(size_t) strip].slot->setNode(slot);
    if (slot == nullptr)
        return publish(strip, noChannel);
    currentSlotIndex = stepOf(slot->index);
    currentSlotType = stepOf(slot->type);
    currentSlotDestination = stepOf(slot->destination);
    return publish(strip, channelOfSlot(currentSlotType, currentSlotIndex));
}

// The lowest strip wins when a channel appears more than once on the surface. An inactive surface
// or a negative channel gives -1, so noChannel never matches an empty strip.
int DorvikSurface::findStrip(int channel) const
{
    if (!active || channel < 0)
        return -1;
    for (int s = 0; s < stripCount; ++s)
        if (published[(size_t) s].load() == channel)
            return s;
    return -1;
}

// ---- strip refresh ----

void DorvikSurface::refreshStrip(int s)
{
    Strip& strip = strips[(size_t) s];
    strip.widthShown = false;
    // Has to come before the switch, which reads the slot type this call leaves behind.
    const int c = channelOfStrip(s);
    switch (currentSlotType)
    {
        case ce::faderMidi:
            showMidiSlot(s);
            break;
        case ce::faderFx:
            showFxSlot(s);
            break;
        case ce::faderSend:
        case ce::faderSends:
            showSendSlot(s);
            break;
        default:
            // Empty slots, other slot kinds and indexes out of range arrive here as noChannel.
            // clearStrip has then sent everything the strip needs, so finishStrip is skipped, but
            // the custom-control or EQ layout may still claim the strip.
            if (c < 0 || c > lastChannel)
            {
                clearStrip(s);
                keepModeStrip(s);
                return;
            }
            if (c < dcaBase)
                showStrip(s, c);
            else
                showDca(s, c - dcaBase);
            // The REC key is released first, and bindStripByMode binds it again where the mode has
            // a use for it. In the custom-control mode the binding belongs to the layout and is
            // left as it is.
            if (mode != modeCustom)
                strip.rec->setNode(nullptr);
            // Forgets the last ring and REC states, so finishStrip sends them even if the new
            // channel happens to have the same values.
            strip.ring = strip.recState = -1;
            bindStripByMode(s, c);
            break;
    }
    // The show methods mostly bind and write texts; this sends the LEDs, ring, fader and colour
    // that result. The mode's own layout comes after it, since it overwrites part of the strip.
    finishStrip(s);
    keepModeStrip(s);
}

// Strips s and s + 4 share one custom-control section: strips 2 and 6 both refresh section 2. With
// sends on fader neither layout applies and the strip keeps what refreshStrip drew.
void DorvikSurface::keepModeStrip(int s)
{
    // In the custom-control mode the strip's texts, colours and V-pot belong to its block, in the EQ mode to the
    // selected channel's equaliser.
    if (mode == modeCustom && !sendsOnFader)
        customSectionRefresh(s & 3);
    else if (mode == modeEq && !sendsOnFader)
        eqStripRefresh(s);
}

// Meant for strips whose colour is fixed and not bound to a parameter, such as MIDI slots. An
// unchanged colour sends nothing, which saves a message for the whole row.
void DorvikSurface::setColour(int s, uint32_t argb)
{
    Strip& strip = strips[(size_t) s];
    if (strip.argb == argb)
        return;
    strip.argb = argb;
    sendColours();
}

// Detaches the strip from its previous content without sending anything. The slot listener stays,
// because showMidiSlot reads its node right afterwards and later edits of the slot must still
// arrive. The mute polarity returns to normal, so show methods that need it inverted set it after
// this call.
void DorvikSurface::releaseStrip(int s)
{
    Strip& strip = strips[(size_t) s];
    for (auto* listener :
         {&strip.vpot, &strip.colourOn, &strip.colour, &strip.name, &strip.rec, &strip.mute, &strip.fader})
        (*listener)->setNode(nullptr);
    strip.invertedMute = false;
}

void DorvikSurface::showMidiSlot(int s)
{
    Strip& strip = strips[(size_t) s];
    // The slot type was read from this same node in channelOfStrip, so it is not null here.
    ce::Cfader* slot = static_cast<ce::Cfader*>(strip.slot->getNode());
    releaseStrip(s);
    setColour(s, white);
    bindTo(*strip.fader, slot->value);
    const int channel = stepOf(slot->destination) + 1;
    const int controller = stepOf(slot->index);
    char lower[40];
    // The three layouts keep the text within the line's seven characters: "CH9  64", "CH12 64",
    // and "C12 100", where the H makes room for the third digit.
    if (channel < 10)
        std::snprintf(lower, sizeof lower, "CH%d %3d", channel, controller);
    else if (controller < 100)
        std::snprintf(lower, sizeof lower, "CH%d %2d", channel, controller);
    else
        std::snprintf(lower, sizeof lower, "C%d %3d", channel, controller);
    sendStripTexts(s, "MIDI CC", lower);
}

// Parameter 0 stands for the unit's mix, higher numbers for parameter p - 1 of the unit. Depending
// on the kind of parameter it lands on the fader, the REC key or both. Whatever stays unbound is
// darkened or set to zero by finishStrip.
void DorvikSurface::showFxSlot(int s)
{
    Strip& strip = strips[(size_t) s];
    const int u = currentSlotDestination;
    const int p = currentSlotIndex;
    releaseStrip(s);
    if (!isValidFxSlot(u, p) || engine.fx == nullptr)
    {
        clearStrip(s);
        return;
    }
    ae::Cfxunit& unit = engine.fx->unit(u);
    // The assigned channel counts from 1, with 0 for none: 5 means engine.strips[4]. A unit
    // without a host strip gets a fixed white and no mute key.
    const int k = stepOf(&unit.assignedChannel());
    ae::Cchannel* host = k > 0 && k <= console::strips::count ? engine.strips[k - 1] : nullptr;
    if (host == nullptr)
        setColour(s, white);
    else
        bindTo(*strip.colour, host->activeCol);
    // On the mix slot the mute key works the insert of the host strip, before or after according
    // to the unit's position. The parameter is an "on" switch, so the LED lights while it is off,
    // and invertedMute must be set before the refreshing bind reads it.
    if (p == 0 && host != nullptr)
    {
        ae::Cinsert* insert = switchedOn(&unit.assignedPosition()) ? host->postInsert : host->preInsert;
        strip.invertedMute = true;
        bindTo(*strip.mute, insert != nullptr ? insert->on : nullptr);
    }
    // Bound without a refresh, because a callback for this node leads back to refreshStrip. A
    // later change of model comes that way on purpose and redraws the texts.
    strip.name->setNode(&unit.model());

    ncl::Cpar* shown = nullptr;
    if (p > 0)
    {
        shown = unit.param(p - 1);
        // A parameter with fewer than three steps is a switch and goes to the REC key; the fader
        // then stays unbound and moves to 0.
        if (shown != nullptr && shown->getSteps() < 3)
            bindTo(*strip.rec, shown);
        else if (shown != nullptr)
        {
            bindTo(*strip.fader, shown);
            const char* key = shown->getName() != nullptr ? shown->getName() : "";
            // These two keys get the fader and the REC key together. The separate fader tag lets
            // both listeners watch one parameter.
            if (std::strcmp(key, "time") == 0 || std::strcmp(key, "spd") == 0)
                bindTo(*strip.rec, shown);
        }
    }
    else
    {
        shown = &unit.fxMix();
        // For other mix types the fader is left unbound, though the lower line still names the
        // mix.
        if (unit.mixType() == 3 || unit.mixType() == 4)
            bindTo(*strip.fader, shown);
    }
    const int model = stepOf(&unit.model());
    sendStripTexts(s, model > 0 ? unit.model().getItemText(model, true) : "-", shown != nullptr ? nameOf(shown) : "");
}

// Shows one send, on and level on the mute key and fader. A SEND slot takes its colour and name
// from the destination, a SENDS slot from the source. The upper line names the connection either
// way.
void DorvikSurface::showSendSlot(int s)
{
    Strip& strip = strips[(size_t) s];
    const bool single = currentSlotType == ce::faderSend;
    const int d = currentSlotDestination;
    // Slot index 0 follows the selected strip. Sources count from 1 here, so selected strip 4
    // becomes source 5 and is read back as engine.strips[4].
    const int source = currentSlotIndex == 0 ? stepOf(local.selectedStrip) + 1 : currentSlotIndex;
    releaseStrip(s);
    if (!console::destinations::buses.contains(d) && !console::destinations::mains.contains(d) &&
        !console::destinations::matrices.contains(d))
    {
        clearStrip(s);
        return;
    }
    // Two checks are needed: the slot's own index may be out of range, and so may the strip it
    // resolves to.
    if (!isValidSendSource(currentSlotIndex) || source < 1 || source > console::strips::count)
    {
        clearStrip(s);
        return;
    }
    ae::Cchannel& from = *engine.strips[source - 1];
    ae::Cchannel& target = *engine.strips[console::destinations::toStrip(d)];
    ae::Cchannel& look = single ? target : from;
    bindTo(*strip.colourOn, look.led);
    bindTo(*strip.colour, look.activeCol);
    strip.name->setNode(look.activeName);

    const std::string label = sendLabel(nameOf(&from), d);
    // A bus cannot feed itself, so the strip shows dashes. The stored position is set along with
    // the fader message, so finishStrip sees no difference and does not send it again.
    if (from.kind == ae::stripBus && &from == &target)
    {
        strip.faderPosition = 0;
        sendFader(s, 0);
        sendStripTexts(s, "-------", ncl::copiedText(look.activeName));
        return;
    }
    ncl::Cpar *on = nullptr, *level = nullptr, *pan = nullptr;
    bool grouped = false;
    // Strips up to the buses can reach any destination, while a main reaches the matrices and
    // nothing else. The comparison relies on the order of the kind values.
    const bool reaches =
        from.kind <= ae::stripBus || (from.kind == ae::stripMain && console::destinations::matrices.contains(d));
    if (reaches && console::destinations::mains.contains(d) && from.kind != ae::stripMain)
    {
        // A send to a main has an on switch and a level but no pan here, so pan stays null and the
        // V-pot unbound.
        if (auto* main = from.mainSend[console::destinations::mains.offsetOf(d)])
            on = main->on, level = main->level;
    }
    else if (reaches)
    {
        const int slot = console::sends::slotOf(d);
        if (auto* send = slot >= 0 ? from.send[slot] : nullptr)
        {
            on = send->on, level = send->level, pan = send->pan;
            grouped = stepOf(send->mode) == 2;
        }
    }
    // No send object was found, or the source cannot reach this destination.
    if (on == nullptr)
    {
        clearStrip(s);
        return;
    }
    // Set before the mute binding below, whose refresh already depends on the polarity.
    strip.invertedMute = true;
    // A grouped send gets no level on its fader, which finishStrip then sends to 0.
    if (grouped)
    {
        strip.muteState = 0;
        sendLed(muteNote + s, ledOff);
    }
    else
        bindTo(*strip.fader, level);
    bindTo(*strip.mute, on);
    // Any other mode leaves the V-pot released, and the ring shows the unbound value.
    if (mode == modePan)
        strip.vpot->setNode(pan);
    sendStripTexts(s, label, ncl::copiedText(look.activeName));
}

// Draws a mixer strip, either with its own mute and fader or, with sends on fader, with its send
// to the chosen target. If the strip has no send to that target it falls back to its own controls,
// so a fader is never left without a meaning.
void DorvikSurface::showStrip(int s, int c)
{
    Strip& strip = strips[(size_t) s];
    ae::Cchannel& channel = *engine.strips[c];

    // The solo LED is looked up by channel. channelOfStrip has already published c, so on an
    // active surface this finds s, or a lower strip that shows the same channel.
    const int t = findStrip(c);
    const int solo = switchedOn(channel.solo) ? 1 : 0;
    if (t >= 0 && strips[(size_t) t].soloState != solo)
    {
        strips[(size_t) t].soloState = solo;
        sendLed(soloNote + t, solo == 1 ? ledOn : ledOff);
    }

    std::string upper = nameOf(&channel);
    // Stays true until a send to the target is found, and then selects the strip's own controls
    // further down.
    bool plain = true;
    if (sendsOnFader)
    {
        const int g = stepOf(midiNode.sofMaster);
        const bool feedsBuses = channel.kind <= ae::stripBus;
        ncl::Cnode* send = nullptr;
        ncl::Cpar *on = nullptr, *level = nullptr, *pan = nullptr;
        // The destination ranges decide where the send is kept: mains in mainSend, buses and
        // matrices in the send slots that slotOf numbers.
        if (feedsBuses && console::destinations::mains.contains(g))
        {
            if (auto* main = channel.mainSend[console::destinations::mains.offsetOf(g)])
                send = main, on = main->on, level = main->level;
        }
        else if ((feedsBuses && console::destinations::buses.contains(g)) ||
                 (channel.kind <= ae::stripMain && console::destinations::matrices.contains(g)))
        {
            const int slot = console::sends::slotOf(g);
            if (auto* bus = slot >= 0 ? channel.send[slot] : nullptr)
            {
                send = bus, on = bus->on, level = bus->level;
                // A mono bus has no use for a pan position, so the V-pot is left free for it. The
                // test is limited to buses because busSide is indexed by the target number itself.
                const bool mono = console::destinations::buses.contains(g) &&
                                  switchedOn(engine.busSide[g] != nullptr ? engine.busSide[g]->busmono : nullptr);
                pan = mono ? nullptr : bus->pan;
            }
        }
        if (send != nullptr)
        {
            plain = false;
            // A send has an "on" switch where a channel has a mute, so the LED sense is reversed
            // before the binding refreshes it.
            strip.invertedMute = true;
            bindTo(*strip.mute, on);
            bindTo(*strip.fader, level);
            strip.vpot->setNode(pan);
            upper = sendLabel(nameOf(&channel), g);
        }
    }
    if (plain)
    {
        // Strips change between sends and plain channels, so the polarity has to be put back
        // before the mute is bound.
        strip.invertedMute = false;
        bindTo(*strip.mute, channel.effectiveMute);
        bindTo(*strip.fader, channel.fdr);
    }
    bindTo(*strip.colourOn, channel.led);
    bindTo(*strip.colour, channel.activeCol);
    strip.name->setNode(channel.activeName);
    sendStripTexts(s, upper, ncl::copiedText(channel.activeName));
}

// The counterpart of showStrip for a DCA group, numbered from 0 here and from 1 in the text. A DCA
// has no sends, so its fader and mute stay its own with sends on fader too. bindStripByMode
// releases the V-pot afterwards.
void DorvikSurface::showDca(int s, int dca)
{
    Strip& strip = strips[(size_t) s];
    ae::Cgroup& group = *engine.dcas[dca];
    strip.invertedMute = false;
    bindTo(*strip.mute, group.mute);
    bindTo(*strip.fader, group.fader);
    bindTo(*strip.colourOn, group.led);
    bindTo(*strip.colour, group.col);
    strip.name->setNode(group.name);

    const int solo = switchedOn(group.solo) ? 1 : 0;
    const int t = findStrip(dcaBase + dca);
    if (t >= 0 && strips[(size_t) t].soloState != solo)
    {
        strips[(size_t) t].soloState = solo;
        sendLed(soloNote + t, solo == 1 ? ledOn : ledOff);
    }
    char upper[16];
    std::snprintf(upper, sizeof upper, "DCA%d", dca + 1);
    sendStripTexts(s, upper, ncl::copiedText(group.name));
}

// Chooses what the V-pot and REC key do for channel c in the current mode. With sends on fader it
// keeps the V-pot that showStrip bound. refreshMode also calls it directly, to change encoders
// without redrawing the strip.
void DorvikSurface::bindStripByMode(int s, int c)
{
    Strip& strip = strips[(size_t) s];
    // Channels past the strips are DCAs, which have nothing for a V-pot. Testing this first also
    // protects the engine.strips index below.
    if (c > console::strips::count - 1)
        strip.vpot->setNode(nullptr);
    else if (mode == modeCustom && !sendsOnFader)
    {
        // The custom-control layout binds these rings.
    }
    else if (!sendsOnFader)
    {
        ae::Cchannel& channel = *engine.strips[c];
        // Starts with pan or nothing; the input case below then overrides it for gain and trim.
        // Strips that are not inputs therefore have a dark ring in those two modes.
        strip.vpot->setNode(mode == modePan ? channel.pan : nullptr);
        if (console::strips::inputs.contains(c) && channel.input != nullptr && engine.io != nullptr)
        {
            ae::Csource* headamp = headampSource(c);
            if (mode == modeGain)
                strip.vpot->setNode(headamp != nullptr ? headamp->gain : nullptr);
            else if (mode == modeTrim)
                strip.vpot->setNode(channel.input->trim);
            // In both modes the REC key stands for phantom power of the headamp behind the input.
            // An input without a headamp gets no REC binding.
            if (mode == modeGain || mode == modeTrim)
                strip.rec->setNode(headamp != nullptr ? headamp->phantom : nullptr);
        }
        else
            strip.rec->setNode(nullptr);
    }
    // refreshRing returns without sending when there is no parameter, so an unbound ring has to be
    // darkened here.
    if (strip.vpot->getNode() == nullptr)
        sendRing(s, ringDark);
    else
        refreshRing(s);
}

// Brings the hardware into line with the bindings just made. A control without a node gets its
// neutral value sent together with the matching stored state; a bound one goes through its refresh
// method, which skips values already shown.
void DorvikSurface::finishStrip(int s)
{
    Strip& strip = strips[(size_t) s];
    if (strip.vpot->getNode() == nullptr)
    {
        // The unbound ring value is sent but not stored, so the next parameter bound to this V-pot
        // differs from -1 and is sent in full.
        strip.ring = -1;
        sendRing(s, ringUnbound);
    }
    else
        refreshRing(s);
    if (strip.rec->getNode() == nullptr)
    {
        strip.recState = 0;
        sendLed(recNote + s, ledOff);
    }
    else
        refreshRecLed(s);
    if (strip.mute->getNode() == nullptr)
    {
        strip.muteState = 0;
        sendLed(muteNote + s, ledOff);
    }
    else
        refreshMuteLed(s);
    // Works for an unbound fader as well: a null node gives position 0.
    refreshFader(s, *strip.fader);
    refreshColour(s);
}

// Wipes texts and ring when a mode with its own layout ends. Fader, mute and colour keep their
// bindings, because refreshAll draws the strip again straight afterwards.
void DorvikSurface::blankStrip(int s)
{
    strips[(size_t) s].vpot->setNode(nullptr);
    sendLines(s, {}, {});
    strips[(size_t) s].ring = ringDark;
    sendRing(s, ringDark);
}

// Detaches the strip and sends its dark state in the same call, where releaseStrip only detaches.
// The slot and F-key listeners remain, so filling the slot later still brings a refresh.
void DorvikSurface::clearStrip(int s)
{
    Strip& strip = strips[(size_t) s];
    sendLines(s, {}, {});
    if (strip.argb != black)
    {
        strip.argb = black;
        sendColours();
    }
    for (auto* listener :
         {&strip.vpot, &strip.colourOn, &strip.colour, &strip.name, &strip.rec, &strip.mute, &strip.fader})
        (*listener)->setNode(nullptr);
    strip.ring = -1;
    sendRing(s, ringUnbound);
    // Stored states follow the messages sent below; if they kept the old values, a later LED with
    // the same value would be taken as already shown.
    strip.recState = strip.muteState = strip.soloState = 0;
    sendLed(recNote + s, ledOff);
    sendLed(muteNote + s, ledOff);
    sendLed(soloNote + s, ledOff);
    strip.faderPosition = 0;
    sendFader(s, 0);
}

// ---- reactions ----

void DorvikSurface::refreshRing(int s)
{
    Strip& strip = strips[(size_t) s];
    ncl::Cpar* par = parOf(strip.vpot->getNode());
    if (par == nullptr)
        return;
    // While a pan's V-pot edits the strip's width, the ring shows the width.
    const int c = published[(size_t) s].load();
    // The range test comes first because a strip without a channel publishes -1 and a DCA lies
    // beyond the strips.
    if (mode == modePan && !sendsOnFader && strip.widthShown && c >= 0 && c < dcaBase &&
        engine.strips[c]->wid != nullptr)
        par = engine.strips[c]->wid;
    // A pan (of the strip, or of the send it shows) lights the centre by its sign.
    const bool isPan =
        (mode == modePan || sendsOnFader) && par->getName() != nullptr && std::strcmp(par->getName(), "pan") == 0;
    // A pan goes by its sign near the centre, any other parameter by its step alone. A value of 0
    // at step 100 of 201 lights position 6.
    const int value =
        isPan ? panRingPosition(par->getIndex(), par->getValue()) : ringPosition(par->getIndex(), par->getSteps());
    // Many steps share one ring position, so turning a fine parameter sends a message only when
    // the light moves.
    if (value != strip.ring)
    {
        strip.ring = value;
        sendRing(s, value);
    }
}

// Works with two senses. Normally step 1 lights the LED and step 2 sends velocity 1; with
// invertedMute the parameter is an "on" switch and the LED lights at step 0.
void DorvikSurface::refreshMuteLed(int s)
{
    Strip& strip = strips[(size_t) s];
    const int v = stepOf(parOf(strip.mute->getNode()));
    // The stored state describes the LED and not the parameter, with 1 meaning lit in both senses,
    // so a strip can change its polarity without confusing the comparison.
    const int state = strip.invertedMute ? (v == 0 ? 1 : 0) : v;
    if (state == strip.muteState)
        return;
    strip.muteState = state;
    int velocity = ledOff;
    if (strip.invertedMute)
        velocity = v == 0 ? ledOn : ledOff;
    else
        velocity = v == 2 ? 1 : v == 1 ? ledOn : ledOff;
    sendLed(muteNote + s, velocity);
}

// The stored state is the raw step, while the LED just separates zero from the rest.
void DorvikSurface::refreshRecLed(int s)
{
    Strip& strip = strips[(size_t) s];
    const int v = stepOf(parOf(strip.rec->getNode()));
    if (v == strip.recState)
        return;
    strip.recState = v;
    sendLed(recNote + s, v != 0 ? ledOn : ledOff);
}

// A strip without a colour parameter keeps the colour setColour gave it.
void DorvikSurface::refreshColour(int s)
{
    Strip& strip = strips[(size_t) s];
    ncl::Cpar* colour = parOf(strip.colour->getNode());
    if (colour == nullptr)
        return;
    const int k = colour->getIndex();
    // An index outside the user palette reads as white and not past the table.
    const uint32_t entry = k >= 0 && k < models::userColourCount ? models::userColours[k] : white;
    ncl::Cpar* on = parOf(strip.colourOn->getNode());
    // A strip whose colour switch is off shows white. A missing switch counts as on, which the
    // effects slots rely on, since they bind a colour and no switch.
    const uint32_t argb = on == nullptr || on->getIndex() > 0 ? entry : white;
    if (argb == strip.argb)
        return;
    strip.argb = argb;
    sendColours();
}

// Notes 54 to 61 are also sends-on-fader targets, so the mute groups must not write to them while
// that mode is on.
void DorvikSurface::refreshFKeyLed(int s)
{
    if (!sendsOnFader)
        sendLed(firstFKeyNote + s, switchedOn(parOf(strips[(size_t) s].fkey->getNode())) ? ledOn : ledOff);
}

// Serves the eight strip faders and the master, which is fader 8 and keeps its position in
// masterPosition. The listener is passed in because the master's does not belong to a strip.
void DorvikSurface::refreshFader(int fader, ncl::Clistener& listener)
{
    ncl::Cpar* par = parOf(listener.getNode());
    const int p = par != nullptr ? faderPosition(par->getIndex(), par->getSteps()) : 0;
    int& stored = fader == masterFader ? masterPosition : strips[(size_t) fader].faderPosition;
    // Compared after scaling to 14 bits, so parameter changes too small to move the fader send
    // nothing.
    if (p == stored)
        return;
    stored = p;
    sendFader(fader, p);
}

// The entry point for parameter changes. Tags 0 to 7 are strip controls, 8 to 15 strip faders,
// then come the custom-control sections and finally the single listeners in the switch.
void DorvikSurface::listenCallback(int tag, ncl::Cnode* node)
{
    if (!active)
        return;
    if (tag >= 0 && tag < stripCount)
    {
        Strip& strip = strips[(size_t) tag];
        // The node tells which control of the strip changed. A node that matches none of the
        // controls is the slot or the name, and redraws the whole strip, but not in the
        // custom-control and EQ modes, whose texts would be overwritten.
        if (node == strip.vpot->getNode())
            refreshRing(tag);
        else if (node == strip.mute->getNode())
            refreshMuteLed(tag);
        else if (node == strip.rec->getNode())
            mode == modeCustom && !sendsOnFader ? customRecLed(tag) : refreshRecLed(tag);
        else if (node == strip.colourOn->getNode() || node == strip.colour->getNode())
            refreshColour(tag);
        else if (node == strip.fkey->getNode())
            refreshFKeyLed(tag);
        else if (mode <= modePan)
            refreshStrip(tag);
        return;
    }
    if (tag >= 8 && tag < 8 + stripCount)
    {
        refreshFader(tag - 8, *strips[(size_t) (tag - 8)].fader);
        return;
    }
    if (tag >= tagFirstSection && tag < tagFirstSection + (int) sectionListeners.size())
    {
        if (mode == modeCustom && !sendsOnFader)
            customSectionRefresh(tag - tagFirstSection);
        return;
    }
    switch (tag)
    {
        case tagMasterFader:
            refreshFader(masterFader, *masterFaderListener);
            break;
        case tagTick:
            tick();
            break;
        case tagBank:
            midiNode.effect->setIndex(0);
            // Changing the bank leaves the custom-control and EQ layouts for the last of gain,
            // trim and pan. The mode listener reacts to the new index; refreshAll below then draws
            // the new bank.
            if (mode == modeCustom || mode == modeEq)
                midiNode.encoder->setIndex(savedMode);
            refreshAll();
            break;
        case tagMode:
            refreshMode();
            break;
        case tagSendsOnFader:
            refreshSendsOnFader();
            break;
        case tagTarget:
            // The sends target, the main fader selection and the surface offset share this tag.
            // Between them they can change any strip and the master, so both are redrawn.
            refreshAll();
            refreshMasterFader();
            break;
        case tagSelection:
            setSelectedChannel(stepOf(local.selectedStrip));
            break;
        case tagPage:
            refreshPageLeds();
            break;
        case tagTapFlash:
            refreshTapFlash();
            break;
        case tagEq:
            // The layout is optional: without one behind the seam, a band change does nothing.
            if (mode == modeEq && !sendsOnFader)
                if (auto* layout = dorvikEqLayoutSeam.get())
                    layout->layOut(*this);
            break;
        case tagCustomLayer:
            announceModeName();
            refreshMode();
            break;
        case tagSoloStatus:
            // Two status flags feed one indicator, so both are read again whichever of them
            // changed.
            setSoloIndicator(
                engine.stat != nullptr && (ncl::isOn(engine.stat->solo) || ncl::isOn(engine.stat->sip)) ? 1 : 0);
            break;
        case tagTalkbackA:
        case tagTalkbackB:
            // The tag chooses the LED, the node supplies the state.
            sendLed(tag == tagTalkbackA ? talkbackANote : talkbackBNote, switchedOn(parOf(node)) ? ledOn : ledOff);
            break;
        default:
            break;
    }
}

// ---- operations the program calls ----

bool DorvikSurface::setSoloLed(int channel, int solo)
{
    // The return value is true when nothing had to be sent, because no strip shows the channel or
    // the LED is already right, and false after an LED message.
    const int t = findStrip(channel);
    if (t < 0 || strips[(size_t) t].soloState == solo)
        return true;
    strips[(size_t) t].soloState = solo;
    sendLed(soloNote + t, solo == 1 ? ledOn : ledOff);
    return false;
}

// The state goes out unchanged as the velocity, so 1 makes this LED blink, as lampBlinking does.
// The result is true whether or not the surface is active.
bool DorvikSurface::setSoloIndicator(int state)
{
    if (active)
        sendLed(soloIndicatorNote, state);
    return true;
}

// Moves the SELECT LED to the strip that shows the channel, or darkens it when no strip does. As
// in setSoloLed, true means the SELECT LEDs were already right. The two channel keys follow the
// selected strip in the editor and not the argument, and go dark at the first and last strip.
bool DorvikSurface::setSelectedChannel(int channel)
{
    // The EQ mode shows the selected channel's equaliser.
    if (active && mode == modeEq && !sendsOnFader)
        if (auto* layout = dorvikEqLayoutSeam.get())
            layout->layOut(*this);
    const int selected = stepOf(local.selectedStrip);
    sendLed(channelLeftNote, selected > 0 ? ledOn : ledOff);
    sendLed(channelRightNote, selected < console::strips::count - 1 ? ledOn : ledOff);
    const int t = findStrip(channel);
    if (t < 0)
    {
        if (selectStrip >= 0)
        {
            sendLed(selectNote + selectStrip, ledOff);
            selectStrip = -1;
            return false;
        }
        return true;
    }
    if (t == selectStrip)
        return true;
    // The old LED goes off before the new one comes on, using the strip remembered here, because
    // after a bank change the old channel may no longer be on the surface.
    if (selectStrip >= 0)
        sendLed(selectNote + selectStrip, ledOff);
    sendLed(selectNote + t, ledOn);
    selectStrip = t;
    return false;
}

void DorvikSurface::refreshChannel(int channel)
{
    if (!active)
        return;
    const int t = findStrip(channel);
    if (t >= 0)
        refreshStrip(t);
}

// The choice is stored first, since the display and the transport LEDs both check or read
// recorderShown. Values outside 0 to 2 are clamped.
void DorvikSurface::showRecorder(int recorder)
{
    recorderShown = std::clamp(recorder, 0, 2);
    // SMPTE and BEATS: an SD card shown, the USB recorder shown.
    sendLed(smpteNote, recorderShown > 0 ? ledOn : ledOff);
    sendLed(beatsNote, recorderShown == 0 ? ledOn : ledOff);
    refreshDisplays();
    refreshTransportLeds(recorderShown);
}

// Callers may report any recorder; one that is not shown causes no traffic.
void DorvikSurface::refreshTimeDisplay(int recorder)
{
    if (active && recorder == recorderShown)
        refreshDisplays();
}

void DorvikSurface::refreshTransportLeds(int recorder)
{
    if (!active || recorder != recorderShown)
        return;
    if (recorder > 0)
    {
        if (engine.cards == nullptr)
            return;
        // Recorders 1 and 2 are cards 0 and 1.
        ae::Czarnlive_stat& stat = engine.cards->stat(recorder - 1);
        const int state = stepOf(&stat.state);
        const int marker = stepOf(&stat.markerpos);
        // Rewind needs an earlier marker, so it lights from marker 2. Forward lights while a later
        // one exists: at marker 3 of 3 it is dark.
        sendLed(rewindNote, marker >= 2 ? lampOn : ledOff);
        sendLed(forwardNote, marker < stepOf(&stat.markers) ? lampOn : ledOff);
        sendLed(stopNote, state == ae::Czarnlive_stat::stateStop ? lampOn : ledOff);
        sendLed(playNote, state == ae::Czarnlive_stat::statePlay    ? lampOn
                          : state == ae::Czarnlive_stat::statePause ? lampBlinking
                                                                    : ledOff);
        sendLed(recordNote, state == ae::Czarnlive_stat::stateRec ? lampOn : ledOff);
        return;
    }
    // Without a ready drive the LEDs keep their last state. The call also covers the null checks
    // for the player and recorder used below.
    if (!isUsbReady())
        return;
    const int playing = stepOf(&engine.player->actstate);
    const int recording = stepOf(&engine.recorder->actstate);
    sendLed(rewindNote, ledOff);
    sendLed(forwardNote, ledOff);
    sendLed(stopNote, playing == playerStop ? lampOn : ledOff);
    sendLed(playNote, playing == playerPlay ? lampOn : playing == playerPause ? lampBlinking : ledOff);
    sendLed(recordNote, recording == recorderRec ? lampOn : recording == recorderPause ? lampBlinking : ledOff);
}

// Callers dereference the player and the recorder after a true result, so the pointer checks
// belong to the answer.
bool DorvikSurface::isUsbReady() const
{
    return engine.stat != nullptr && engine.player != nullptr && engine.recorder != nullptr &&
           stepOf(engine.stat->usbstate) >= usbReady;
}

// Shows the open session or song, or the browse cursor while browsing. The zoom LED gets velocity
// 1 while the cursor stands on something other than what is open. Without a connection or a usable
// recorder the field shows the placeholder.
void DorvikSurface::refreshRecorderNumber(int recorder, bool browsing)
{
    if (!active || recorder != recorderShown)
        return;
    const bool connected = local.isConnected();
    // A hook's refresh leaves "SOF" and an announced name in place; browsing always shows its number.
    const bool fieldFree = browsing || (!sendsOnFader && !modeNameShown && !recorderNameShown);
    const auto showNumber = [&](const std::string& text)
    {
        if (fieldFree)
            sendDisplay(0, text);
    };
    if (recorder > 0 && connected && engine.cards != nullptr)
    {
        ae::Czarnlive_stat& stat = engine.cards->stat(recorder - 1);
        const int p = stepOf(&stat.sessionpos);
        const int k = stepOf(&stat.sessions);
        if (!browsing && p == 0)
        {
            showNumber(noRecorderNumber);
            sendLed(zoomNote, ledOff);
            return;
        }
        // Positions run opposite to the numbers shown: of 5 sessions, position 1 is shown as 5 and
        // position 5 as 1. The browse cursor counts upwards from 0, so it needs just the extra
        // one.
        const int open = k - p + 1;
        const int shown = browsing ? sessionCursor(recorder) + 1 : open;
        showNumber(recorderNumberField(shown));
        sendLed(zoomNote, browsing && shown != open ? 1 : 0);
        return;
    }
    if (recorder == 0 && connected && isUsbReady())
    {
        const int current = stepOf(&engine.player->actidx);
        // The browse index counts from 0 and the current index from 1, so they are brought to the
        // same base before the comparison.
        const int shown = browsing ? stepOf(&engine.player->browseIndex) + 1 : current;
        showNumber(recorderNumberField(shown));
        sendLed(zoomNote, browsing && shown != current ? 1 : 0);
        return;
    }
    showNumber(noRecorderNumber);
}

// Recorder 1 uses the first cursor and any other number the second. The result is null if the node
// is missing, which sessionCursor turns into 0.
ncl::Cpar* DorvikSurface::sessionCursorPar(int recorder) const
{
    ncl::Cnode* user = local.findChild("user");
    return parOf(user != nullptr ? user->findChild(recorder == 1 ? "sessionpos1" : "sessionpos2") : nullptr);
}

int DorvikSurface::sessionCursor(int recorder) const
{
    return stepOf(sessionCursorPar(recorder));
}

void DorvikSurface::refreshRepeatAutomixLeds()
{
    if (!active)
        return;
    ae::Cautomix* automix = engine.config != nullptr ? engine.config->automix : nullptr;
    sendLed(repeatNote, engine.player != nullptr && switchedOn(&engine.player->repeat) ? lampOn : ledOff);
    sendLed(automixXNote, automix != nullptr && switchedOn(automix->x) ? lampOn : ledOff);
    sendLed(automixYNote, automix != nullptr && switchedOn(automix->y) ? lampOn : ledOff);
}

// ---- all strips, modes, sends on fader ----

void DorvikSurface::refreshAll()
{
    // The order matters towards the end: setSelectedChannel searches the published channels, so it
    // can run only after every strip has been mapped again. The pauses hold up the calling thread
    // for at least 8 ms in total.
    refreshDisplays();
    refreshSofLeds();
    for (int s = 0; s < stripCount; ++s)
    {
        refreshStrip(s);
        std::this_thread::sleep_for(std::chrono::milliseconds(stripPauseMs));
    }
    setSelectedChannel(stepOf(local.selectedStrip));
    refreshBankLeds();
}

// sofLedTarget remembers the target already lit, or -1 when the mode is off. Repeated calls from
// refreshAll then send nothing, and the target is not soloed again on each redraw.
void DorvikSurface::refreshSofLeds()
{
    const int target = stepOf(midiNode.sofMaster);
    if (sendsOnFader && sofLedTarget != target)
    {
        sofLedTarget = target;
        for (int k = 0; k < (int) std::size(sofTargetNotes); ++k)
            sendLed(sofTargetNotes[k], k == target ? ledOn : ledOff);
        soloSendsTarget(target);
    }
    else if (!sendsOnFader && sofLedTarget >= 0)
    {
        // Some of these notes double as F-key and page LEDs. refreshSendsOnFader lights those
        // again after this has run.
        for (int note : sofTargetNotes)
            sendLed(note, ledOff);
        sofLedTarget = -1;
    }
}

// Does its work only if the preference is on. Earlier solos are cleared first, so the new target
// ends up as the one soloed when moving from target to target.
void DorvikSurface::soloSendsTarget(int target)
{
    ae::Csolocfg* solo = engine.config != nullptr ? engine.config->solo : nullptr;
    if (solo == nullptr || !ncl::isOn(local.config->busSofSolo) || target < 0 || target >= console::destinations::count)
        return;
    solo->clearAllSolos();
    engine.strips[console::destinations::toStrip(target)]->solo->setIndex(1);
}

void DorvikSurface::endSendsSolo()
{
    ae::Csolocfg* solo = engine.config != nullptr ? engine.config->solo : nullptr;
    if (solo == nullptr || !ncl::isOn(local.config->busSofSolo))
        return;
    solo->clearAllSolos();
    // The status flags still show the solo just cleared until the console answers; the indicator follows them then.
    if (engine.stat != nullptr)
        sendLed(soloIndicatorNote, ncl::isOn(engine.stat->solo) ? 1 : stepOf(engine.stat->sip));
}

void DorvikSurface::refreshBankLeds()
{
    // Recomputed with every redraw, since the link, the offset and the number of connected
    // surfaces can change between bank moves.
    bankStepSize = bankStep(switchedOn(prefs.midiEnabled), switchedOn(prefs.midiDv2Active),
                            switchedOn(prefs.midiFaderLink), connectedCount, stepOf(prefs.midiFaderOffset));
    const int bank = stepOf(midiNode.channel);
    moreToTheRight = false;
    // Looks past the strips now visible for a slot in use. At bank 8 with a step of 16 the search
    // starts at slot 24 and stops at the first hit, so trailing empty slots do not light the key.
    for (int position = bank + bankStepSize; position < slotsPerLayer && !moreToTheRight; ++position)
        if (ce::Cfader* slot = slotAt(position))
            moreToTheRight = stepOf(slot->type) > ce::faderOff;
    sendLed(bankLeftNote, bank > 0 ? ledOn : ledOff);
    sendLed(bankRightNote, moreToTheRight ? ledOn : ledOff);
}

void DorvikSurface::refreshModeLeds()
{
    const auto leds = modeLeds(mode, sendsOnFader);
    for (int k = 0; k < modeNoteCount; ++k)
        sendLed(firstModeNote + k, leds[(size_t) k]);
}

void DorvikSurface::refreshMode()
{
    if (!active)
        return;
    const int oldMode = mode;
    const int newMode = stepOf(midiNode.encoder);
    // Only gain, trim and pan are remembered, so a bank change in the custom-control or EQ mode
    // has a plain mode to return to.
    if (newMode <= modePan)
        savedMode = newMode;
    mode = newMode;
    refreshModeLeds();
    // A value shown goes; outside the custom-control mode the strip's own texts come back at once.
    for (int s = 0; s < stripCount; ++s)
        if (strips[(size_t) s].valueUntil > 0)
        {
            // Cleared before the strip is refreshed, so the redraw no longer finds a value waiting
            // to be shown.
            strips[(size_t) s].valueUntil = 0;
            if (mode != modeCustom)
                refreshStrip(s);
        }
    // The custom-control and EQ layouts overwrite whole strips, so leaving them needs a full
    // redraw. Between plain modes it is enough to release the V-pots and darken the rings, which
    // the binding below fills again.
    if (oldMode > modePan && mode != modeCustom)
    {
        // Leaving a layout of its own (custom controls, EQ): every strip shows its channel again.
        for (int s = 0; s < stripCount; ++s)
            blankStrip(s);
        refreshAll();
    }
    else
        for (int s = 0; s < stripCount; ++s)
        {
            strips[(size_t) s].vpot->setNode(nullptr);
            strips[(size_t) s].blinkInterval = 0;
            strips[(size_t) s].ring = ringDark;
            sendRing(s, ringDark);
        }
    // The old section bindings go before a layout runs, since layOut may attach them anew.
    for (auto& listener : sectionListeners)
        listener->setNode(nullptr);
    eqRelease();
    // Either layout takes over the strips completely, so the per-strip binding is left to the last
    // branch, which also covers sends on fader.
    if (mode == modeCustom && !sendsOnFader)
    {
        if (auto* layout = dorvikCustomLayoutSeam.get())
            layout->layOut(*this);
    }
    else if (mode == modeEq && !sendsOnFader)
    {
        if (auto* layout = dorvikEqLayoutSeam.get())
            layout->layOut(*this);
    }
    else
        for (int s = 0; s < stripCount; ++s)
        {
            // A strip without a channel (an empty slot, a MIDI, effects or send slot) has no pan, gain or trim to
            // bind: it shows its slot as a refresh does.
            const int c = channelOfStrip(s);
            if (c < 0)
                refreshStrip(s);
            else
                bindStripByMode(s, c);
        }
    refreshDisplays();
    // Only the first surface passes its mode on, so the two cannot answer each other endlessly.
    // The custom-control and EQ modes stay local to the surface.
    if (switchedOn(prefs.midiFaderLink) && index == 0 && mode <= modePan)
        engine.localControlEngine->localState->midiNodes[1]->encoder->setIndex(mode);
}

void DorvikSurface::refreshSendsOnFader()
{
    // The flag is updated even on an inactive surface, so it is correct when activation comes.
    sendsOnFader = switchedOn(midiNode.sendsToFader);
    if (!active)
        return;
    refreshModeLeds();
    sendLed(flipNote, sendsOnFader ? ledOn : ledOff);
    // The custom-control sections must stop reporting while the strips show sends; refreshMode
    // lets the layout bind them again on leaving.
    if (sendsOnFader)
        for (auto& listener : sectionListeners)
            listener->setNode(nullptr);
    refreshMasterFader();
    refreshAll();
    // Runs after refreshAll has darkened the target LEDs, because the F-key and page LEDs use the
    // same notes. In the other order they would be lit and then switched off. The custom-control
    // or EQ layout returns here too.
    if (!sendsOnFader)
    {
        if (mode == modeCustom || mode == modeEq)
            refreshMode();
        for (int g = 0; g < stripCount; ++g)
            refreshFKeyLed(g);
        refreshPageLeds();
        endSendsSolo();
    }
    // The first surface hands the state to the second while that is in use, and not the other way
    // round.
    if (switchedOn(prefs.midiDv2Active) && index == 0)
        engine.localControlEngine->localState->midiNodes[1]->sendsToFader->setIndex(sendsOnFader ? 1 : 0);
}

// With sends on fader the master follows the target's own fader, otherwise the channel chosen in
// the main fader selection. A selection that gives noChannel passes both range tests below without
// a match, so the fader keeps its previous binding.
void DorvikSurface::refreshMasterFader()
{
    const int target = stepOf(midiNode.sofMaster);
    int channel = noChannel;
    if (sendsOnFader)
    {
        // The clamp keeps a target outside the destinations from reaching the strip table. The
        // second surface receives the target as it was set.
        channel = console::destinations::toStrip(std::clamp(target, 0, console::destinations::count - 1));
        if (switchedOn(prefs.midiDv2Active) && index == 0)
            engine.localControlEngine->localState->midiNodes[1]->sofMaster->setIndex(target);
    }
    else
        channel = masterFaderChannel(stepOf(engine.controlEngine->config->mainFader));

    if (channel >= 0 && channel < dcaBase)
        bindTo(*masterFaderListener, engine.strips[channel]->fdr);
    else if (channel >= dcaBase && channel <= lastChannel)
        bindTo(*masterFaderListener, engine.dcas[channel - dcaBase]->fader);

    // Applies only when the first surface follows the editor's layer, so the editor's bus master
    // moves with it. The destination count, one past the last valid target, is stored when sends
    // on fader is off.
    if (index == 0 && stepOf(prefs.faderLayer1) == 0)
        local.localState->busMaster->setIndex(sendsOnFader ? target : console::destinations::count);
}

void DorvikSurface::refreshPageLeds()
{
    // Page notes 62 to 80 are target LEDs while sends on fader is on. refreshSendsOnFader calls
    // this again when the mode ends.
    if (sendsOnFader)
        return;
    const int page = stepOf(local.pageIndex);
    // Goes through the whole table, so the LED of the page just left is switched off without
    // having to be remembered. A page missing from the table leaves them dark.
    for (const PageLed& led : pageLeds)
        sendLed(led.note, led.page == page ? ledOn : ledOff);
}
} // namespace sfc
