// The MIDI engine's sends: channel-strip and effects feedback, scene change, show control and scene MIDI texts.
#include "ce/CcontrolEngine.h"
#include "ce/midi/Cmidiengine.h"
#include "ce/midi/MidiByteStream.h"
#include "ce/midi/MidiMixing.h"
#include "ce/midi/UsbMidi.h"
#include "console/ConsoleLayout.h"

#include <algorithm>
#include <cmath>

namespace ce
{
namespace
{
// Turns mixing, effects, scene and show state into USB-MIDI words and hands them to usbmidi::send.
// Values come from the tree through midiMixingSeam; mixing controls and effects items other than
// insert on then pass sendCached, which drops a value equal to the one in its cache. The receive
// side writes the same caches, so a change that arrived by MIDI is not echoed. Dumps go round the
// caches and leave them as they are. A negative cable from cableOf or a negative value from the
// tree means that nothing is sent.
constexpr int controlChange = 0xB0;
constexpr int programChange = 0xC0;
/** MIDI channels (from 0) of the channel plan. */
constexpr int stripFaderChannel = 0;
constexpr int stripMuteChannel = 1;
constexpr int stripPanChannel = 2;
constexpr int dcaFaderChannel = 3;
constexpr int groupMuteChannel = 4;
constexpr int sceneChannel = 6;
constexpr int showChannel = 7;
// Eight effects channels from here reach channel 15, the last one a status byte can name.
constexpr int firstFxChannel = 8;
/** Units 9..16 share the channels of units 1..8, forty positions higher. */
constexpr int fxPositionOffset = 40;
constexpr int firstFxParameterItem = 3;
constexpr int bankSize = 128;
// 128 banks of 128 programs, numbered from 1 in sendShowControl.
constexpr int showCount = 16384;

/** The tree's value of a mixing control or an effects item; -1 while no tree answers. */
int mixingValue(MidiMixingControl control, int entry)
{
    const auto* mixing = midiMixingSeam.get();
    return mixing != nullptr ? mixing->getValue(control, entry) : -1;
}

int fxItemValue(int unit, int item)
{
    const auto* mixing = midiMixingSeam.get();
    return mixing != nullptr ? mixing->getFxValue(unit, item) : -1;
}
} // namespace

// The cache keeps the value before the limit to 127, because the next comparison is made with the
// tree's own value. A value of -1 leaves the cache untouched.
void Cmidiengine::sendCached(std::atomic<uint8_t>& cache, int value, int cable, int channel, int position)
{
    if (value < 0 || (int) cache.load() == value)
        return;
    cache.store((uint8_t) value);
    usbmidi::send(
        usbmidi::channelMessage(cable, controlChange + channel, controllerOfPosition(position), std::min(value, 127)));
}

void Cmidiengine::sendStripFader(int strip)
{
    const int cable = cableOf(*channelControl);
    // The range test must come before the cache is indexed. The strip number doubles as the
    // controller position on the fader channel.
    if (cable >= 0 && strip >= 0 && strip < console::strips::count)
        sendCached(stripFaderCache[strip], mixingValue(midiStripFader, strip), cable, stripFaderChannel, strip);
}

void Cmidiengine::sendStripMute(int strip)
{
    const int cable = cableOf(*channelControl);
    if (cable >= 0 && strip >= 0 && strip < console::strips::count)
        sendCached(stripMuteCache[strip], mixingValue(midiStripMute, strip), cable, stripMuteChannel, strip);
}

void Cmidiengine::sendStripPan(int strip)
{
    const int cable = cableOf(*channelControl);
    if (cable >= 0 && strip >= 0 && strip < console::strips::count)
        sendCached(stripPanCache[strip], mixingValue(midiStripPan, strip), cable, stripPanChannel, strip);
}

void Cmidiengine::sendDcaFader(int dca)
{
    const int cable = cableOf(*channelControl);
    if (cable >= 0 && dca >= 0 && dca < console::dcaCount)
        sendCached(dcaFaderCache[dca], mixingValue(midiDcaFader, dca), cable, dcaFaderChannel, dca);
}

void Cmidiengine::sendGroupMute(int group)
{
    const int cable = cableOf(*channelControl);
    // Groups count the DCAs first and then the mute groups, so DCA mutes and mute groups share one
    // channel without overlapping.
    if (cable >= 0 && group >= 0 && group < console::groupCount)
        sendCached(groupMuteCache[group], mixingValue(midiGroupMute, group), cable, groupMuteChannel, group);
}

// Expects unitNumber 0..15 and an item that fxCache holds, since neither is tested before the
// cache is indexed.
void Cmidiengine::sendFxItem(int unitNumber, int item, bool cached)
{
    const int cable = cableOf(*fxControl);
    if (cable < 0)
        return;
    const int value = fxItemValue(unitNumber, item);
    const int channel = firstFxChannel + unitNumber % 8;
    // Unit 10 with item 5 goes out on channel 8 + 2 = 10 at position 5 + 40 = 45; receiveFxControl
    // undoes the same sum.
    const int position = item + (unitNumber >= 8 ? fxPositionOffset : 0);
    if (value < 0)
        return;
    // Insert on has no cache; a dump leaves the caches as they are.
    if (item == 0 || !cached)
        usbmidi::send(usbmidi::channelMessage(cable, controlChange + channel, controllerOfPosition(position), value));
    else
        sendCached(fxCache[unitNumber][item], value, cable, channel, position);
}

void Cmidiengine::sendFxFeedback(int unit, int item)
{
    if (item < 0 || item > 39 || cableOf(*fxControl) < 0)
        return;
    if (item < firstFxParameterItem)
    {
        sendFxItem(unit, item, true);
        return;
    }
    // A change of one parameter offers the whole parameter set again; the caches hold back those
    // whose value is unchanged.
    for (int i = 0; i < console::fxParameterCount; ++i)
        sendFxItem(unit, firstFxParameterItem + i, true);
}

void Cmidiengine::dumpChannel(int channel, int cable)
{
    auto send = [cable, channel](int position, int value)
    {
        if (value >= 0)
            usbmidi::send(usbmidi::channelMessage(cable, controlChange + channel, controllerOfPosition(position),
                                                  std::min(value, 127)));
    };
    // The channel plan's first five channels carry the mixing controls in their order.
    const auto control = (MidiMixingControl) channel;
    // Channels 0 to 2 count strips, 3 counts DCAs and the rest groups; a channel above 4 gets a
    // count too but sends nothing.
    const int entries = channel <= stripPanChannel
                            ? console::strips::count
                            : (channel == dcaFaderChannel ? console::dcaCount : console::groupCount);
    if (channel <= groupMuteChannel)
        for (int entry = 0; entry < entries; ++entry)
            send(entry, mixingValue(control, entry));
}

void Cmidiengine::sendSceneChange(int index)
{
    const auto* local = CcontrolEngine::getLocal();
    const int entries = local != nullptr && local->library != nullptr ? local->library->getCount() : 0;
    const int cable = cableOf(*sceneChange);
    // Without a library the count is 0, so this test refuses whatever index comes in.
    if (index < 0 || index >= entries || cable < 0)
        return;
    // The bank goes first because a receiver applies it at the next program change. In a library
    // of 400 scenes, index 300 gives bank 2 and program 44; with 128 scenes or fewer the program
    // change goes alone.
    if (entries > bankSize)
        usbmidi::send(usbmidi::channelMessage(cable, controlChange + sceneChannel, 0, (index / bankSize) % 128));
    usbmidi::send(usbmidi::channelMessage(cable, programChange + sceneChannel, index % bankSize));
}

void Cmidiengine::sendShowControl(int number)
{
    const int cable = cableOf(*showControl);
    // Checked before the subtraction, so no show number can overflow.
    if (number < 1 || number > showCount || cable < 0)
        return;
    // Number 129 becomes 128, which is bank 1 and program 0; number 16384 becomes bank 127 and
    // program 127.
    const int n = number - 1;
    usbmidi::send(usbmidi::channelMessage(cable, controlChange + showChannel, 0, n / bankSize));
    usbmidi::send(usbmidi::channelMessage(cable, programChange + showChannel, n % bankSize));
}

void Cmidiengine::sendSceneMidi(const char* text, int maxLength)
{
    const int cable = cableOf(*sceneMidi);
    if (cable < 0 || text == nullptr || maxLength <= 0 || text[0] == 0)
        return;
    // The parser lives for one text, so running status or an unfinished message does not carry
    // over into the next scene.
    MidiByteStream stream(&usbmidi::send, cable);
    readSceneMidiText(text, maxLength, stream, cable, usbCable);
}

void Cmidiengine::sendPositionCc(int port, int channel, int position, int value)
{
    const int controller = controllerOfPosition(position);
    // Port 0 or below means off, and a position without a controller comes back negative; both end
    // here before a word is built.
    if (port <= 0 || channel < 0 || channel > 15 || controller < 0)
        return;
    usbmidi::send(usbmidi::channelMessage(port == 1 ? 0 : usbCable, controlChange + channel, controller,
                                          std::clamp(value, 0, 127)));
}
} // namespace ce
