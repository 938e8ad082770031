// The MIDI engine's sends: channel-strip and effects feedback, scene change, show control and scene MIDI texts.
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Cgroup.h"
#include "ae/Cinsert.h"
#include "ce/CcontrolEngine.h"
#include "ce/ConsoleAudioEngine.h"
#include "ce/midi/Cmidiengine.h"
#include "ce/midi/MidiByteStream.h"
#include "ce/midi/UsbMidi.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"

#include <algorithm>
#include <cmath>

namespace ce
{
namespace
{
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
constexpr int firstFxChannel = 8;
/** Units 9..16 share the channels of units 1..8, forty positions higher. */
constexpr int fxPositionOffset = 40;
constexpr int fxParameterCount = 40;
constexpr int firstFxParameterItem = 3;
constexpr int bankSize = 128;
constexpr int showCount = 16384;

int faderValue(const ncl::Cpar& fader)
{
    return (fader.getIndexScaled(1024) * 128 + 512) / 1024;
}

int onValue(const ncl::Cpar& on)
{
    return on.isOn() ? 127 : 0;
}

int panValue(const ncl::Cpar& pan)
{
    const int p = (int) (((double) pan.getValue() * 63.0 + 50.0) / 100.0 + 64.0);
    return std::max(p, 0);
}

ae::Cfxunit* fxUnit(int unit)
{
    auto* engine = getConsoleAudioEngine();
    if (engine == nullptr || engine->fx == nullptr || unit < 0 || unit >= CaudioEngine::fxUnitCount)
        return nullptr;
    return &engine->fx->unit(unit);
}

/** The "on" switch of the insert that holds the unit, or null while it sits in none. */
ncl::Cpar* insertSwitchOf(ae::Cfxunit& unit)
{
    auto* engine = getConsoleAudioEngine();
    const int strip = unit.assignedChannel().getIndex() - 1;
    if (engine == nullptr || strip < 0 || strip >= CaudioEngine::stripCount || engine->strips[strip] == nullptr)
        return nullptr;
    auto* insert =
        unit.assignedPosition().getIndex() == 0 ? engine->strips[strip]->preInsert : engine->strips[strip]->postInsert;
    return insert != nullptr ? insert->on : nullptr;
}

/** The converted value of an effects item: 0 insert on (-1 when not inserted), 1 mix, 2 model, 3.. parameters. */
int fxItemValue(ae::Cfxunit& unit, int item)
{
    if (item == 0)
    {
        const auto* on = insertSwitchOf(unit);
        return on != nullptr ? onValue(*on) : -1;
    }
    if (item == 1)
    {
        auto& mix = unit.fxMix();
        if (mix.getIndex() <= 0)
            return 0;
        return std::clamp((int) (((double) mix.getValue() * 126.0 + 50.0) / 100.0 + 1.0), 0, 127);
    }
    if (item == 2)
        return std::clamp(unit.model().getIndex(), 0, 127);
    const auto* par = unit.param(item - firstFxParameterItem);
    if (par == nullptr || !par->isVisible())
        return -1;
    return std::min((int) (par->getPosition() * 128.0f), 127);
}
} // namespace

int Cmidiengine::stripValue(int channelContent, int strip)
{
    auto* engine = getConsoleAudioEngine();
    const auto* s = engine != nullptr && strip >= 0 && strip < stripCount ? engine->strips[strip] : nullptr;
    if (s == nullptr)
        return -1;
    switch (channelContent)
    {
        case stripFaderChannel:
            return faderValue(*s->fdr);
        case stripMuteChannel:
            return onValue(*s->mute);
        default:
            return panValue(*s->pan);
    }
}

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
    if (cable >= 0 && strip >= 0 && strip < stripCount)
        sendCached(stripFaderCache[strip], stripValue(stripFaderChannel, strip), cable, stripFaderChannel, strip);
}

void Cmidiengine::sendStripMute(int strip)
{
    const int cable = cableOf(*channelControl);
    if (cable >= 0 && strip >= 0 && strip < stripCount)
        sendCached(stripMuteCache[strip], stripValue(stripMuteChannel, strip), cable, stripMuteChannel, strip);
}

void Cmidiengine::sendStripPan(int strip)
{
    const int cable = cableOf(*channelControl);
    if (cable >= 0 && strip >= 0 && strip < stripCount)
        sendCached(stripPanCache[strip], stripValue(stripPanChannel, strip), cable, stripPanChannel, strip);
}

void Cmidiengine::sendDcaFader(int dca)
{
    auto* engine = getConsoleAudioEngine();
    const int cable = cableOf(*channelControl);
    if (engine == nullptr || cable < 0 || dca < 0 || dca >= dcaCount)
        return;
    sendCached(dcaFaderCache[dca], faderValue(*engine->dcas[dca]->fader), cable, dcaFaderChannel, dca);
}

void Cmidiengine::sendGroupMute(int group)
{
    auto* engine = getConsoleAudioEngine();
    const int cable = cableOf(*channelControl);
    if (engine == nullptr || cable < 0 || group < 0 || group >= groupCount)
        return;
    sendCached(groupMuteCache[group], onValue(*engine->groups[group]->mute), cable, groupMuteChannel, group);
}

void Cmidiengine::sendFxItem(int unitNumber, int item, bool cached)
{
    auto* unit = fxUnit(unitNumber);
    const int cable = cableOf(*fxControl);
    if (unit == nullptr || cable < 0)
        return;
    const int value = fxItemValue(*unit, item);
    const int channel = firstFxChannel + unitNumber % 8;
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
    for (int i = 0; i < fxParameterCount; ++i)
        sendFxItem(unit, firstFxParameterItem + i, true);
}

void Cmidiengine::dumpChannel(int channel, int cable)
{
    auto* engine = getConsoleAudioEngine();
    if (engine == nullptr)
        return;
    auto send = [cable, channel](int position, int value)
    {
        if (value >= 0)
            usbmidi::send(usbmidi::channelMessage(cable, controlChange + channel, controllerOfPosition(position),
                                                  std::min(value, 127)));
    };
    if (channel <= stripPanChannel)
        for (int strip = 0; strip < stripCount; ++strip)
            send(strip, stripValue(channel, strip));
    else if (channel == dcaFaderChannel)
        for (int dca = 0; dca < dcaCount; ++dca)
            send(dca, faderValue(*engine->dcas[dca]->fader));
    else if (channel == groupMuteChannel)
        for (int group = 0; group < groupCount; ++group)
            send(group, onValue(*engine->groups[group]->mute));
}

void Cmidiengine::sendSceneChange(int index)
{
    const auto* local = CcontrolEngine::getLocal();
    const int entries = local != nullptr && local->library != nullptr ? local->library->getCount() : 0;
    const int cable = cableOf(*sceneChange);
    if (index < 0 || index >= entries || cable < 0)
        return;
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
    const int n = number - 1;
    usbmidi::send(usbmidi::channelMessage(cable, controlChange + showChannel, 0, n / bankSize));
    usbmidi::send(usbmidi::channelMessage(cable, programChange + showChannel, n % bankSize));
}

void Cmidiengine::sendSceneMidi(const char* text, int maxLength)
{
    const int cable = cableOf(*sceneMidi);
    if (cable < 0 || text == nullptr || maxLength <= 0 || text[0] == 0)
        return;
    MidiByteStream stream(&usbmidi::send, cable);
    readSceneMidiText(text, maxLength, stream, cable, usbCable);
}

void Cmidiengine::sendPositionCc(int port, int channel, int position, int value)
{
    const int controller = controllerOfPosition(position);
    if (port <= 0 || channel < 0 || channel > 15 || controller < 0)
        return;
    usbmidi::send(usbmidi::channelMessage(port == 1 ? 0 : usbCable, controlChange + channel, controller,
                                          std::clamp(value, 0, 127)));
}
} // namespace ce
