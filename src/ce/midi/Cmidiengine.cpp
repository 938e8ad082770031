// The MIDI engine: port selections, the sends of custom controls and fader slots, and controller value sharing.
#include "ce/midi/Cmidiengine.h"

#include "ce/CcontrolEngine.h"
#include "ce/midi/UsbMidi.h"
#include "ce/user/CuserControls.h"
#include "console/ConsoleLayout.h"

namespace ce
{
namespace
{
// Turns controller, note and program values into MIDI words for the chosen port and spreads
// controller and note values among the controls that share an assignment. The constructor builds
// one port selection per service, and cableOf translates a selection into the cable a word
// carries. A controller or note send first puts its word on the wire, then hands the same numbers
// to applyMidiToControls, which updates matching controls in the console mirror. The find
// functions go the other way and read a value from the mirror for a newly assigned control. Both
// directions walk the mirror through anyElement and anyFader.
const char* const portNames[] = {"OFF", "DIN", "USB"};
// The size follows the table, but the entries must keep the order of the Port enum, because a
// selection's step index is compared with portDin and portUsb.
constexpr int portCount = (int) std::size(portNames);

// The low four bits of each status are zero so that a channel can be added: a note-on on channel 6
// is 0x90 + 6 = 0x96.
constexpr int noteOnStatus = 0x90;
constexpr int controlChangeStatus = 0xB0;
constexpr int programChangeStatus = 0xC0;

bool isChannel(int channel)
{
    return channel >= 0 && channel <= 15;
}

/** Calls fn for every fader slot of the eight areas of engine, all layers, in area, layer and slot order. */
template <typename Fn> bool anyFader(const CcontrolEngine& engine, Fn&& fn)
{
    // The walk ends as soon as fn returns true, and the result tells whether that happened. A null
    // area or layer is passed over by the loop conditions.
    for (int a = 0; a < areaCount; ++a)
    {
        const auto* area = engine.getArea(a);
        for (int l = 0; area != nullptr && l < layersPerArea; ++l)
        {
            const auto* layer = area->getLayer(l);
            for (int f = 0; layer != nullptr && f < layer->getFaderCount(); ++f)
                if (fn(*layer->getFader(f)))
                    return true;
        }
    }
    return false;
}

/** Calls fn for every element of the engine's user controls until it returns true. */
template <typename Fn> bool anyElement(const CcontrolEngine& engine, Fn&& fn)
{
    const auto* user = engine.userControls;
    for (int l = 0; user != nullptr && l < CuserControls::layerCount; ++l)
        for (int b = 0; b < CuserControlLayer::blockCount; ++b)
            for (int e = 0; e < CuserControlBlock::elementCount; ++e)
                if (fn(*user->getElement(l, b, e)))
                    return true;
    return false;
}

bool isMidiFader(const Cfader& fader, int channel, int controller)
{
    // A slot's destination step is compared directly with the channel and its index step with the
    // controller, so both lists must count from zero.
    return fader.type->getIndex() == faderMidi && fader.destination->getIndex() == channel &&
           fader.index->getIndex() == controller;
}

// An element's first parameter is its channel and its second the controller or note number; the
// third, its value, plays no part in the match.
bool listensTo(const CuserControlElement& element, int channel, int number)
{
    return element.parIndex(0) == channel && element.parIndex(1) == number;
}
} // namespace

Cmidiengine::Cmidiengine(ncl::Cnode* parent) : ncl::Cnode(parent, "midi", "MIDI CONTROL", 0)
{
    ncl::NodeBuilder build(this, owned);
    channelControl = build.list("enchctl", "CH CONTROL (FDR/MUTE/PAN)", 0, portCount, portNames);
    fxControl = build.list("enfxctl", "FX PARAMETER CONTROL", 0, portCount, portNames);
    customControl = build.list("encustctl", "CUSTOM CONTROLS (RX ONLY)", 0, portCount, portNames);
    sysexControl = build.list("ensysex", "SYSEX CONTROL", 0, portCount, portNames);
    externalControl = build.list("enmidicc", "EXTERNAL MIDI CONTROL", 0, portCount, portNames);
    sceneChange = build.list("enscenes", "SCENE CHANGE", 0, portCount, portNames);
    showControl = build.list("enshowctl", "SHOW CONTROL", 0, portCount, portNames);
    sceneMidi = build.list("enscenetx", "SCENE MIDI TX", 0, portCount, portNames);

    // Nothing counts as sent yet.
    for (auto* cache : {stripFaderCache, stripPanCache, stripMuteCache})
        for (int i = 0; i < console::strips::count; ++i)
            cache[i].store(0xFF);
    // MIDI data bytes end at 0x7F, so 0xFF can't be mistaken for a value that was sent.
    for (auto& cache : dcaFaderCache)
        cache.store(0xFF);
    for (auto& cache : groupMuteCache)
        cache.store(0xFF);
    for (auto& unit : fxCache)
        for (auto& cache : unit)
            cache.store(0xFF);
    sysexText = std::make_unique<Cstr<sysexTextCapacity>>();
    replyText = std::make_unique<Cstr<sysexTextCapacity>>();
}

Cmidiengine::~Cmidiengine() = default;

bool Cmidiengine::listensOn(const ncl::Cpar& service, int port)
{
    const int selection = service.getIndex();
    // Ports count from 0 while selections keep 0 for off, hence the shift by one. A service that
    // is off matches neither port.
    return (port == 0 && selection == portDin) || (port == 1 && selection == portUsb);
}

// Packs four separate controller ranges into consecutive positions, each branch adding the offset
// of its range: position 19 gives 31, 20 gives 44, 40 gives 70, 66 gives 102 and 83 gives 119.
int controllerOfPosition(int position)
{
    if (position < 0)
        return -1;
    if (position < 20)
        return position + 12;
    if (position < 40)
        return position + 24;
    if (position < 66)
        return position + 30;
    if (position < 84)
        return position + 36;
    return -1;
}

// Exact inverse of controllerOfPosition: controller 44 gives 20, 95 gives 65 and 119 gives 83.
// Limits and offsets of the two functions must change together.
int positionOfController(int controller)
{
    if (controller >= 12 && controller <= 31)
        return controller - 12;
    if (controller >= 44 && controller <= 63)
        return controller - 24;
    if (controller >= 70 && controller <= 95)
        return controller - 30;
    if (controller >= 102 && controller <= 119)
        return controller - 36;
    return -1;
}

int Cmidiengine::cableOf(const ncl::Cpar& service)
{
    switch (service.getIndex())
    {
        case portDin:
            return 0;
        case portUsb:
            return usbCable;
        default:
            // Off has to be negative because cable 0 is DIN; callers therefore test for cable >=
            // 0, not for non-zero.
            return -1;
    }
}

void Cmidiengine::sendControlChange(int channel, int controller, int value, const ncl::Cnode* sender)
{
    if (!isChannel(channel))
        return;
    const int cable = cableOf(*externalControl);
    if (cable >= 0)
        usbmidi::send(usbmidi::channelMessage(cable, controlChangeStatus + channel, controller & 0x7F, value & 0x7F));
    // Runs even when the service is off, so controls with the same assignment stay in step without
    // a port. The status goes in without the channel, since applyMidiToControls compares it with
    // the bare constants.
    applyMidiToControls(controlChangeStatus, channel, controller, value, sender);
}

void Cmidiengine::sendNote(int channel, int note, int velocity, const ncl::Cnode* sender)
{
    if (!isChannel(channel))
        return;
    const int cable = cableOf(*externalControl);
    // By the MIDI standard a note-on with velocity 0 acts as a note-off, so a release can go
    // through here too.
    if (cable >= 0)
        usbmidi::send(usbmidi::channelMessage(cable, noteOnStatus + channel, note & 0x7F, velocity & 0x7F));
    applyMidiToControls(noteOnStatus, channel, note, velocity, sender);
}

void Cmidiengine::sendProgramChange(int channel, int program)
{
    const int cable = cableOf(*externalControl);
    // A program outside 0..127 is dropped, not masked, as a masked number would select a different
    // program.
    if (!isChannel(channel) || program < 0 || program > 127 || cable < 0)
        return;
    usbmidi::send(usbmidi::channelMessage(cable, programChangeStatus + channel, program));
}

// Searches the elements, then the fader slots, and stops at the first match. The asker is
// recognised by its position numbers, not its address, so it need not be a node of the mirror.
// Callers pass -1 for the three numbers of the kind that isn't asking.
int Cmidiengine::findValue(int layer, int block, int element, int area, int faderLayer, int fader, int channel,
                           int controller) const
{
    const auto* mirror = CcontrolEngine::getMirror();
    if (mirror == nullptr)
        return -1;
    int found = -1;
    const bool inElements = anyElement(*mirror,
                                       [&](const CuserControlElement& e)
                                       {
                                           // Without this skip the asking control could find its
                                           // own value and take it for a shared one.
                                           if (e.getLayerNumber() == layer && e.getBlockNumber() == block &&
                                               e.getElementNumber() == element)
                                               return false;
                                           if (!e.takesControllerValue() || !listensTo(e, channel, controller))
                                               return false;
                                           found = e.parIndex(2);
                                           return true;
                                       });
    if (inElements)
        return found;
    anyFader(*mirror,
             [&](const Cfader& f)
             {
                 if (f.getArea() == area && f.getLayer() == faderLayer && f.getFaderNumber() == fader)
                     return false;
                 if (!isMidiFader(f, channel, controller))
                     return false;
                 found = f.value->getIndex();
                 return true;
             });
    return found;
}

int Cmidiengine::findElementCcValue(int layer, int block, int element, int channel, int controller) const
{
    return findValue(layer, block, element, -1, -1, -1, channel, controller);
}

int Cmidiengine::findFaderCcValue(int area, int layer, int fader, int channel, int controller) const
{
    return findValue(-1, -1, -1, area, layer, fader, channel, controller);
}

int Cmidiengine::findControllerValue(int channel, int controller, const Cfader& asking)
{
    return findFaderCcValue(asking.getArea(), asking.getLayer(), asking.getFaderNumber(), channel, controller);
}

// Visits every element and, for controller messages, every fader slot, since several may share one
// assignment. For example, status 0xB0, channel 2, number 12 and value 100 sets each matching
// control except the sender to step 100. Other statuses, and a status with the channel already
// added, change nothing.
void applyMidiToControls(int status, int channel, int number, int value, const ncl::Cnode* sender)
{
    const auto* mirror = CcontrolEngine::getMirror();
    if (mirror == nullptr || (status != noteOnStatus && status != controlChangeStatus))
        return;
    const bool note = status == noteOnStatus;
    anyElement(*mirror,
               [&](CuserControlElement& e)
               {
                   const bool listens = note ? e.sendsNote() : e.takesControllerValue();
                   // The sender is compared by address, so it is spared only if it is the mirror's
                   // own object.
                   if (&e != sender && listens && listensTo(e, channel, number))
                   {
                       // The last value is stored before the parameter changes, so that anything
                       // reacting to the change already finds the two equal.
                       e.setLastMidiValue(value);
                       e.params[2]->setIndex(value, ncl::noForce, ncl::editorSource);
                   }
                   // Returning false keeps the walk going to the remaining elements.
                   return false;
               });
    // Fader slots are matched by controller number, so a note with the same number must not reach
    // them.
    if (note)
        return;
    anyFader(*mirror,
             [&](Cfader& f)
             {
                 if (&f != sender && isMidiFader(f, channel, number))
                 {
                     f.setLastSentValue(value);
                     f.value->setIndex(value, ncl::noForce, ncl::editorSource);
                 }
                 return false;
             });
}
} // namespace ce
