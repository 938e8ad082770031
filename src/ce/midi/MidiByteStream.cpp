// MIDI bytes to USB-MIDI words, and the scene MIDI text that spells such bytes in hexadecimal.
#include "ce/midi/MidiByteStream.h"

#include "ce/midi/UsbMidi.h"
#include "ncl/Ctextstream.h"

namespace ce
{
namespace
{
// Assembles single MIDI bytes into USB-MIDI words and reads the scene text that spells such bytes.
// put sorts a byte by its range and passes data bytes to dataByte, which collects them until the
// message of the current status is full; send then adds the cable. readSceneMidiText drives put
// and changes the cable on the way, while the parser keeps its status.
constexpr uint8_t sysexStart = 0xF0;
constexpr uint8_t sysexEnd = 0xF7;
constexpr uint8_t tuneRequest = 0xF6;
constexpr uint8_t songPosition = 0xF2;
constexpr uint8_t firstRealTime = 0xF8;
constexpr uint8_t activeSensing = 0xFE;
} // namespace

MidiByteStream::MidiByteStream(Sink sinkIn, int cableIn) : sink(std::move(sinkIn)), cable(cableIn) {}

void MidiByteStream::send(int cin, int byte1, int byte2, int byte3)
{
    if (sink)
        sink(usbmidi::word(cable, cin, byte1, byte2, byte3));
}

void MidiByteStream::closeSysex()
{
    // The count is 0 to 2 here, since dataByte sends and resets at three. For F0 01 02 03 F7 the
    // first word takes F0 01 02, and 03 F7 leave with CIN 6.
    if (sysexCount == 0)
        send(usbmidi::cinSysexEnd1, sysexEnd);
    else if (sysexCount == 1)
        send(usbmidi::cinSysexEnd2, sysex[0], sysexEnd);
    else
        send(usbmidi::cinSysexEnd3, sysex[0], sysex[1], sysexEnd);
    inSysex = false;
    sysexCount = 0;
}

void MidiByteStream::dataByte(uint8_t byte)
{
    if (inSysex)
    {
        sysex[sysexCount++] = byte;
        if (sysexCount == 3)
        {
            send(usbmidi::cinSysexStart, sysex[0], sysex[1], sysex[2]);
            sysexCount = 0;
        }
        return;
    }
    if (status == 0)
        return;
    if (status >= 0xF0)
    {
        // System common: no running status.
        data[dataCount++] = byte;
        const int needed = status == songPosition ? 2 : 1;
        if (dataCount == needed)
        {
            send(needed == 2 ? usbmidi::cinCommon3 : usbmidi::cinCommon2, status, data[0], needed == 2 ? data[1] : 0);
            // Cleared so that further data bytes are dropped until a new status arrives.
            status = 0;
            dataCount = 0;
        }
        return;
    }
    // The upper nibble of a channel status is also its CIN.
    const int type = status >> 4;
    if (type == usbmidi::cinProgramChange || type == usbmidi::cinChannelPressure)
    {
        send(type, status, byte);
        return;
    }
    data[dataCount++] = byte;
    if (dataCount == 2)
    {
        send(type, status, data[0], data[1]);
        // The status stays in force: 90 3C 64 40 00 gives two note-on words, 90 3C 64 and 90 40
        // 00.
        dataCount = 0;
    }
}

void MidiByteStream::put(uint8_t byte)
{
    // Tested first and without touching the state, so a clock byte may fall between the bytes of
    // another message.
    if (byte >= firstRealTime)
    {
        if (byte != activeSensing)
            send(usbmidi::cinSingleByte, byte);
        return;
    }
    if (byte == tuneRequest)
    {
        // Inside a system exclusive it drops the bytes not yet sent; the message goes on.
        sysexCount = 0;
        send(usbmidi::cinCommon1, byte);
        return;
    }
    if (byte < 0x80)
    {
        dataByte(byte);
        return;
    }
    // Any other status ends an open system exclusive and then counts as itself.
    if (inSysex)
        closeSysex();
    // A new status discards a half-collected message.
    dataCount = 0;
    if (byte == sysexStart)
    {
        inSysex = true;
        sysex[0] = byte;
        sysexCount = 1;
        status = 0;
    }
    else if (byte <= 0xF3)
    {
        status = byte;
    }
    else
    {
        // 0xF4, 0xF5 and 0xF7.
        status = 0;
    }
}

void readSceneMidiText(const char* text, int maxLength, MidiByteStream& stream, int startCable, int usbCable)
{
    stream.setCable(startCable);
    // A first hexadecimal digit waiting for its second, -1 for none. One still waiting when the
    // text ends is not sent.
    int pending = -1;
    bool afterU = false;
    for (int i = 0; text != nullptr && i < maxLength && text[i] != 0; ++i)
    {
        const char c = text[i];
        if (afterU && c == ':')
        {
            afterU = false;
            // A digit before "U:" is dropped, whereas "5U7" sends 05 and keeps 7 waiting.
            pending = -1;
            stream.setCable(usbCable);
            continue;
        }
        if (afterU)
        {
            // A "U" without its colon separates like any other character.
            afterU = false;
            if (pending >= 0)
                stream.put((uint8_t) pending);
            pending = -1;
        }
        const int digit = Ctextstream::hexDigit(c);
        if (digit >= 0)
        {
            if (pending >= 0)
            {
                stream.put((uint8_t) (pending * 16 + digit));
                pending = -1;
            }
            else
            {
                pending = digit;
            }
        }
        else if (c == 'U' || c == 'u')
        {
            afterU = true;
        }
        else if (c == ':')
        {
            // "D" is read as a digit first, and the colon turns it into the cable switch. In "3D:"
            // the D has already completed byte 3D, so the cable stays.
            if (pending == 0xD)
                stream.setCable(0);
            pending = -1;
        }
        else if (pending >= 0)
        {
            stream.put((uint8_t) pending);
            pending = -1;
        }
    }
}
} // namespace ce
