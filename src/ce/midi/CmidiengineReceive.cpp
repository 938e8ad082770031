// The MIDI engine's input: external, channel, effects and custom control, dumps, and the system exclusive remote
// channel that identifies the console and runs, reads and describes nodes of the audio-engine tree.
#include "ce/CcontrolEngine.h"
#include "ce/midi/Cmidiengine.h"
#include "ce/midi/MidiByteStream.h"
#include "ce/midi/MidiMixing.h"
#include "ce/midi/UsbMidi.h"
#include "ce/user/CuserControls.h"
#include "console/ConsoleLayout.h"

namespace ce
{
namespace
{
// Takes each received USB-MIDI word and offers it to the controls that listen on its port:
// external, channel, effects, custom and system exclusive. Channel and effects values are written
// into the feedback caches first and into the tree through midiMixingSeam second, an order that
// keeps the feedback from returning them. System exclusive bytes are collected over several words
// in sysexText, and the closing status byte starts runRemoteCommand, which answers through
// sendRemoteReply. The uses are independent, so one word can serve more than one of them.
constexpr int noteOn = 0x90;
constexpr int controlChange = 0xB0;
/** The top byte (cable 0 and CIN) of the words that channel, effects and custom control take. */
constexpr uint32_t noteOnTop = 0x09;
constexpr uint32_t noteOffTop = 0x08;
constexpr uint32_t controlChangeTop = 0x0B;
constexpr int dumpController = 9;
constexpr int lastStripChannel = 4;
constexpr int customChannel = 5;
constexpr int firstFxChannel = 8;
// Two units share a channel, with forty positions each.
constexpr int fxPositions = 80;
constexpr int fxUnitPositions = 40;
// Sixteen layers of four encoders.
constexpr int customEncoderPositions = 64;
/** Items of an effects unit: 0 insert on, 1 mix, 2 model, 3..42 parameters 1..40. */
constexpr int lastFxItem = 42;

constexpr int sysexStart = 0xF0;
constexpr int sysexEnd = 0xF7;
constexpr int headerSize = 4;
constexpr int commandIdentify = 0x00;
constexpr int commandRun = 0x02;
constexpr int commandGet = 0x03;
constexpr int commandDescribe = 0x05;
// The replies to identify, get and describe carry the command's number plus one: 0 gives 1, 3
// gives 4 and 5 gives 6.
constexpr int replyIdentify = 1;
constexpr int replyValue = 4;
constexpr int replyDescription = 6;
constexpr int replyError = 7;
} // namespace

void Cmidiengine::receive(int port, uint32_t word)
{
    // Cable and CIN are compared together, so a control change on cable 1 (top 0x1B) fails the
    // channel, effects and custom tests, while external control looks at the status byte alone.
    const uint32_t top = word >> 24;
    int status = usbmidi::byte1(word);
    int type = status & 0xF0;
    const int channel = status & 0x0F;
    const int number = usbmidi::byte2(word) & 0x7F;
    int value = usbmidi::byte3(word) & 0x7F;
    // A note-off is rewritten as a note-on with value 0, so external control sees one kind of note
    // message. The top byte stays 0x08, which keeps releases out of the custom control test
    // further down.
    if (top == noteOffTop)
    {
        type = noteOn;
        value = 0;
    }

    if ((type == noteOn || type == controlChange) && listensOn(*externalControl, port))
        applyMidiToControls(type, channel, number, value);

    const bool controller = type == controlChange && top == controlChangeTop;
    const int position = positionOfController(number);
    if (controller && listensOn(*channelControl, port) && channel <= lastStripChannel)
    {
        if (position >= 0)
            receiveChannelControl(channel, position, value);
        // A dump request: the channel picks the control and the value does not matter. Controller
        // 9 on channel 3 returns the DCA faders.
        if (number == dumpController)
            dumpChannel(channel, cableOf(*channelControl));
    }
    if (controller && listensOn(*fxControl, port))
    {
        if (channel >= firstFxChannel && position >= 0 && position < fxPositions)
            receiveFxControl(channel, position, value);
        // Here the value picks the unit: controller 9 with value 3 on channel 8 sends items 0 to
        // 42 of unit 3, without the caches.
        if (number == dumpController && channel == firstFxChannel && value < console::fxUnitCount)
            for (int item = 0; item < lastFxItem + 1; ++item)
                sendFxItem(value, item, false);
    }
    if (listensOn(*customControl, port) && channel == customChannel &&
        ((controller && position >= 0 && position < customEncoderPositions) || (top == noteOnTop && type == noteOn)))
        receiveCustomControl(type == noteOn, type == noteOn ? number : position);

    const int cin = usbmidi::cin(word);
    if (cin >= usbmidi::cinSysexStart && cin <= usbmidi::cinSysexEnd3 && listensOn(*sysexControl, port))
        receiveSysex(port, word);
}

// Expects a position of 0 or more, which receive has tested; the upper end is tested here per
// control, and a position beyond it is dropped.
void Cmidiengine::receiveChannelControl(int channel, int position, int value)
{
    auto* mixing = midiMixingSeam.get();
    if (mixing == nullptr)
        return;
    // Switches turn on from 64 upwards, so a mute received as 100 is cached as 127.
    const uint8_t on = value >= 64 ? 127 : 0;
    // The cache takes the value first, so that the feedback of the change does not send it back.
    std::atomic<uint8_t>* cache = nullptr;
    if (channel == midiStripFader && position < console::strips::count)
        cache = &stripFaderCache[position];
    else if (channel == midiStripMute && position < console::strips::count)
        cache = &stripMuteCache[position];
    else if (channel == midiStripPan && position < console::strips::count)
        cache = &stripPanCache[position];
    else if (channel == midiDcaFader && position < console::dcaCount)
        cache = &dcaFaderCache[position];
    else if (channel == midiGroupMute && position < console::groupCount)
        cache = &groupMuteCache[position];
    if (cache == nullptr)
        return;
    const bool isSwitch = channel == midiStripMute || channel == midiGroupMute;
    cache->store(isSwitch ? on : (uint8_t) value);
    // The tree gets the value as received, not the 0 or 127 that a switch leaves in its cache.
    mixing->setValue((MidiMixingControl) channel, position, value);
}

void Cmidiengine::receiveFxControl(int channel, int position, int value)
{
    auto* mixing = midiMixingSeam.get();
    if (mixing == nullptr)
        return;
    // Channel 10 with position 45 gives 10 - 8 + 8 = unit 10 and, by the remainder of 40, item 5.
    const int unitNumber = channel - firstFxChannel + (position >= fxUnitPositions ? 8 : 0);
    const int item = position % fxUnitPositions;
    // Insert on has no cache.
    if (item != 0)
        fxCache[unitNumber][item].store((uint8_t) value);
    mixing->setFxValue(unitNumber, item, value);
}

void Cmidiengine::receiveCustomControl(bool note, int number)
{
    const auto* mirror = CcontrolEngine::getMirror();
    if (mirror == nullptr || mirror->userControls == nullptr)
        return;
    // Eight notes make a layer: four upper buttons, then four lower ones. Note 13 is layer offset
    // 1, column 1, and its bit 4 selects the lower row. Encoders come four to a layer, so position
    // 22 is layer offset 5, column 2.
    const auto* element =
        note ? mirror->userControls->getElement(CuserControls::firstNumberedLayer + number / 8, number % 4,
                                                (number & 4) == 0 ? CuserControlElement::upperButton
                                                                  : CuserControlElement::lowerButton)
             : mirror->userControls->getElement(CuserControls::firstNumberedLayer + number / 4, number % 4,
                                                CuserControlElement::encoderElement);
    // The element's target is resolved and nothing further is done with it.
    ncl::Cpar* target = nullptr;
    if (element != nullptr)
        element->resolveTarget(&target, nullptr, nullptr);
}

void Cmidiengine::receiveSysex(int port, uint32_t word)
{
    const int bytes[3] = {usbmidi::byte1(word), usbmidi::byte2(word), usbmidi::byte3(word)};
    // The CIN tells how many bytes count; without it the zero padding of a short last word would
    // be read as data.
    const int count = usbmidi::sysexByteCount(usbmidi::cin(word));
    for (int i = 0; i < count; ++i)
    {
        const int byte = bytes[i];
        // A start byte begins afresh even inside an open message and discards what was collected.
        if (byte == sysexStart)
        {
            inSysex = true;
            sysexText->clear();
        }
        else if (inSysex && byte < 0x80)
        {
            // A full buffer keeps its first 32767 bytes.
            sysexText->appendChar((char) byte);
        }
        else if (inSysex)
        {
            // A status byte other than 0xF0 ends the message here. Neither it nor the start byte
            // is stored, so the text begins with the header.
            runRemoteCommand(port);
        }
    }
}

void Cmidiengine::runRemoteCommand(int port)
{
    const auto& message = *sysexText;
    // Four header bytes and the command byte are the least a command needs; the argument may be
    // empty.
    if (message.getLength() < headerSize + 1)
    {
        inSysex = false;
        return;
    }
    for (int i = 0; i < headerSize; ++i)
        if ((uint8_t) message.getText()[i] != remoteHeader[i])
            return; // another device's message: ignored until the next start byte
    inSysex = false;

    auto* mixing = midiMixingSeam.get();
    // The reply goes back where the request came from: port 0 on cable 0, other ports on usbCable.
    const int cable = port == 0 ? 0 : usbCable;
    if (mixing == nullptr || !listensOn(*sysexControl, port))
        return;
    const int command = (uint8_t) message.getText()[headerSize];
    // The buffer keeps a terminating zero after the argument, so path lookups stay inside it.
    const char* argument = message.getText() + headerSize + 1;
    const int argumentLength = message.getLength() - headerSize - 1;
    auto& reply = *replyText;
    reply.clear();
    int code = replyError;

    switch (command)
    {
        case commandIdentify:
            mixing->writeIdentity(reply);
            code = replyIdentify;
            break;
        case commandRun:
        {
            const int result = mixing->runText(argument, argumentLength);
            // A successful run is silent; the sender gets a reply when the parser reports a
            // failure, with the status text under the error code.
            if (result == ncl::statusOk)
                return;
            reply.writeText(ncl::statusText(result));
            break;
        }
        case commandGet:
        case commandDescribe:
            if (mixing->writeNode(argument, command == commandDescribe, reply))
                code = command == commandDescribe ? replyDescription : replyValue;
            else
                reply.writeText("NODE NOT FOUND");
            break;
        default:
            return;
    }

    // A reply that fills the buffer may have been cut, so it is replaced as a whole by an error.
    if (reply.getLength() >= reply.getCapacity() - 1)
    {
        reply.clear();
        reply.writeText("BUFFER OVERFLOW");
        code = replyError;
    }
    sendRemoteReply(cable, code, reply);
}

void Cmidiengine::sendRemoteReply(int cable, int code, const Cstrref& text)
{
    MidiByteStream stream(&usbmidi::send, cable);
    stream.put(sysexStart);
    for (uint8_t b : remoteHeader)
        stream.put(b);
    stream.put((uint8_t) code);
    // Texts are 7-bit; a byte from 0x80 up would end the message.
    for (int i = 0; i < text.getLength(); ++i)
        stream.put((uint8_t) (text.getText()[i] & 0x7F));
    // The parser adds the 0xF7 itself when it closes the message, so the end byte goes out once.
    stream.put(sysexEnd);
}
} // namespace ce
