// The DAW engine's further controls (faders, encoders, assign buttons) and its reading of what a DAW sends to a
// Mackie Control or HUI surface: lights, rings, faders, meters, display texts and identification queries.
#include "ce/daw/Cdawengine.h"
#include "ce/midi/MidiByteStream.h"
#include "ce/midi/UsbMidi.h"
#include "driver/BuildVersion.h"
#include "ncl/Cstr.h"
#include "ncl/OptionBlock.h"

#include <cstring>

namespace ce
{
namespace
{
// Sends fader, encoder and assign-button moves to the DAW and decodes the DAW's words into the
// nodes that displays listen to. Outgoing values go through sendToUnit or sendToMaster, so enable
// state and configuration decide what really leaves. Incoming words enter at receiveMackie or
// receiveHui with their unit, which selects the block of eight strips they change. System
// exclusive words are first gathered by collectSysex in one shared buffer and read once a message
// ends. HUI splits fader moves and switch states over two words, so the first half is remembered
// between calls and word order matters.
constexpr int noteOn = 0x90;
constexpr int controlChange = 0xB0;
constexpr int channelPressure = 0xD0;
constexpr int polyPressure = 0xA0;
constexpr int pitchBend = 0xE0;
constexpr int masterPitchBend = 0xE8;
constexpr int sysexStart = 0xF0;
constexpr int sysexEnd = 0xF7;
constexpr int stripsPerUnit = 8;
constexpr int stripsPerPage = 4;
constexpr int huiEditPage = 6;
constexpr int lastStripPage = 5;
constexpr int holdCount = 7;
constexpr int stepCounts = 8;
constexpr int jogAccumulator = 0;
constexpr int firstVpotAccumulator = 1;
constexpr int firstHuiEditAccumulator = 25;
constexpr int lastEncoder = 23;
/** Mackie note of the play button, and the HUI light of the play button (zone 14, port 4). */
constexpr int mackiePlayLight = 0x5E - 40;
// The light index counts from zone 8, hence the − 64: 112 + 4 − 64 = 52.
constexpr int huiPlayLight = 14 * 8 + 4 - 64;

/** Segments lit for meter levels 0..14 (bit k lights segment k). */
constexpr uint8_t meterPatterns[] = {0x00, 0x02, 0x02, 0x02, 0x06, 0x06, 0x06, 0x0E,
                                     0x0E, 0x1E, 0x1E, 0x3E, 0x3E, 0x3E, 0x7E};
constexpr int meterLevels = (int) std::size(meterPatterns);

/** An assign button: its Mackie note and its HUI zone and port. */
struct AssignButton
{
    int note;
    int zone;
    int port;
};

// Indexed by button number. The HUI codes repeat every ten entries, so buttons 0, 10 and 20, for
// example, send the same switch.
constexpr AssignButton assignButtons[] = {
    {0x34, 0x0B, 2}, {0x32, 0x0B, 7}, {0x2A, 0x0B, 6}, {0x29, 0x0B, 5}, {0x2C, 0x0B, 4}, {0x2B, 0x0B, 3},
    {0x2E, 0x0A, 1}, {0x2F, 0x0A, 3}, {0x30, 0x0A, 0}, {0x31, 0x0A, 2}, {0x34, 0x0B, 2}, {0x28, 0x0B, 7},
    {0x2A, 0x0B, 6}, {0x29, 0x0B, 5}, {0x2C, 0x0B, 4}, {0x2B, 0x0B, 3}, {0x2E, 0x0A, 1}, {0x2F, 0x0A, 3},
    {0x30, 0x0A, 0}, {0x31, 0x0A, 2}, {0x34, 0x0B, 2}, {0x28, 0x0B, 7}, {0x2A, 0x0B, 6}, {0x29, 0x0B, 5},
    {0x2C, 0x0B, 4}, {0x2B, 0x0B, 3}, {0x2E, 0x0A, 1}, {0x2F, 0x0A, 3}, {0x30, 0x0A, 0}, {0x31, 0x0A, 2}};

/** The headers: Mackie 00 00 66 and the unit's device id; HUI 00 00 66 05 00. */
constexpr uint8_t mackieHeader[] = {0x00, 0x00, 0x66};
constexpr int mackieHeaderSize = 4;
constexpr uint8_t mackieMasterId = 0x14;
constexpr uint8_t mackieExtenderId = 0x15;
constexpr uint8_t huiHeader[] = {0x00, 0x00, 0x66, 0x05, 0x00};
constexpr int huiHeaderSize = 5;
constexpr int lcdRow = 56;
constexpr int stripTextSize = 7;
constexpr int identityTextSize = 11;

/** HUI ports of the strip states: port 1 select, 2 mute, 3 solo, 4 auto, 5 V-select, 6 insert, 7 record. */
constexpr int huiPortStates[] = {-1,
                                 DawStrip::stateSelect,
                                 DawStrip::stateMute,
                                 DawStrip::stateSolo,
                                 DawStrip::stateAuto,
                                 DawStrip::stateVselect,
                                 DawStrip::stateInsert,
                                 DawStrip::stateRecord};

// Velocity 0 is off, 1 is flashing (2) and everything else is on (1), matching the values the
// light and state nodes hold.
int lightValue(int velocity)
{
    return velocity == 0 ? 0 : (velocity == 1 ? 2 : 1);
}

// The length is passed explicitly because the callers hand over slices of buffers that have no
// terminating null.
void setText(ncl::Cpar& par, const char* text, int length)
{
    par.setFromText(text, length, ncl::noForce, ncl::editorSource);
}
} // namespace

void DawStrip::setMeter(int level, int side)
{
    // Level 15 can arrive from the four-bit meter fields but has no pattern; the check keeps it
    // from reading past the table.
    if (level < 0 || level >= meterLevels || side > 1)
        return;
    for (int s = 0; s < 2; ++s)
        if (side < 0 || side == s)
        {
            holdCounts[s] = holdCount;
            // The qualified name is needed: inside this method the plain name means the strip's
            // own two-byte member, which hides the table.
            meterPatterns[s] = ::ce::meterPatterns[level];
        }
}

// Splits the 12-bit position into the upper seven bits and the lower five, the latter shifted to
// the top of their data byte. Position 2050 gives 64 and 2 · 4 = 8. Pitch bend carries the low
// byte first, while HUI sends the high part first in a controller of its own.
void Cdawengine::sendFader(DawStrip* strip, int value)
{
    if (strip == nullptr || !dawOn->isOn() || value < 0 || value > 4095)
        return;
    const int number = strip->number;
    if (!isHui())
    {
        // Strip 24 would compute to unit 3, which sendToUnit drops, so Mackie mode sends the
        // master fader to unit 0 on the ninth pitch bend channel.
        if (number == masterStrip)
            sendToUnit(0, usbmidi::channelMessage(0, masterPitchBend, (value % 32) * 4, value / 32));
        else
            sendToUnit(number / stripsPerUnit,
                       usbmidi::channelMessage(0, pitchBend + number % stripsPerUnit, (value % 32) * 4, value / 32));
        return;
    }
    const int zone = number % stripsPerUnit;
    sendToUnit(number / stripsPerUnit, usbmidi::channelMessage(0, controlChange, zone, value / 32));
    sendToUnit(number / stripsPerUnit, usbmidi::channelMessage(0, controlChange, 0x20 + zone, (value % 32) * 4));
}

void Cdawengine::sendAssignButton(int button, bool pressed)
{
    if (button < 0 || button >= (int) std::size(assignButtons))
        return;
    const auto& b = assignButtons[button];
    if (isHui())
        sendHuiSwitch(b.zone * 8 + b.port, pressed);
    else
        sendMackieNote(b.note, pressed);
}

// Turns fine counts into steps and keeps the remainder for the next call. The comparison is
// strict: 8 counts stay pending and the ninth sends a step and leaves 1. A delta of 20 from zero
// sends two steps and leaves 4. A negative unit stands for the master unit.
void Cdawengine::accumulate(int& accumulator, int delta, uint32_t clockwise, uint32_t counterClockwise, int unit)
{
    const auto step = [this, unit](uint32_t word)
    {
        if (unit < 0)
            sendToMaster(word);
        else
            sendToUnit(unit, word);
    };
    accumulator += delta;
    // Steps are counted off also while nothing can be sent.
    while (accumulator > stepCounts)
    {
        accumulator -= stepCounts;
        step(clockwise);
    }
    while (accumulator < -stepCounts)
    {
        accumulator += stepCounts;
        step(counterClockwise);
    }
}

// Mackie and HUI use bit 0x40 in opposite senses: clockwise is 0x01 in Mackie and 0x41 in HUI.
// V-pot 10 collects in accumulator 11 and sends controller 0x12 or 0x42 to unit 1.
void Cdawengine::turnEncoder(int encoder, int delta)
{
    if (encoder < -1 || encoder > lastEncoder)
        return;
    const bool hui = isHui();
    const auto cc = [](int controller, int value)
    { return usbmidi::channelMessage(0, controlChange, controller, value); };
    if (encoder < 0)
    {
        if (hui && jogToEdit)
        {
            // Encoder 4 is the fifth HUI edit encoder. This cannot loop: if the page has changed
            // meanwhile, turnUserEncoder calls back with a strip number of 0 or more, which skips
            // the jog branch.
            turnUserEncoder(4, delta);
            return;
        }
        // The wheel may rest while the DAW plays.
        if (disableJog->isOn() && lights[hui ? huiPlayLight : mackiePlayLight]->getIndex() == 1)
            return;
        accumulate(accumulators[jogAccumulator], delta, hui ? cc(0x0D, 0x41) : cc(0x3C, 0x01),
                   hui ? cc(0x0D, 0x01) : cc(0x3C, 0x41), -1);
        return;
    }
    const int vpot = encoder % stripsPerUnit;
    accumulate(accumulators[firstVpotAccumulator + encoder], delta, hui ? cc(0x40 + vpot, 0x41) : cc(0x10 + vpot, 0x01),
               hui ? cc(0x40 + vpot, 0x01) : cc(0x10 + vpot, 0x41), encoder / stripsPerUnit);
}

void Cdawengine::turnUserEncoder(int encoder, int delta)
{
    if (encoder < 0 || encoder > 4)
        return;
    const int page = stripPage->getIndex();
    if (page != huiEditPage)
        jogToEdit = false;
    // Strip pages map the encoder onto a V-pot, so encoder 2 on page 3 turns strip 14. Only the
    // HUI edit page goes on to the edit controllers 0x48..0x4C, which always go to the master
    // unit.
    if (!isHui() || page <= lastStripPage)
    {
        turnEncoder(encoder + stripsPerPage * page, delta);
        return;
    }
    accumulate(accumulators[firstHuiEditAccumulator + encoder], delta,
               usbmidi::channelMessage(0, controlChange, 0x48 + encoder, 0x41),
               usbmidi::channelMessage(0, controlChange, 0x48 + encoder, 0x01), -1);
}

// The buffer receives only the data bytes between start and end, so the header begins at index 0.
// A new 0xF0 discards what was gathered so far, and any other byte from 0x80 up ends the message.
// Bytes beyond the capacity are dropped while the message continues.
bool Cdawengine::collectSysex(uint32_t word)
{
    const int bytes[3] = {usbmidi::byte1(word), usbmidi::byte2(word), usbmidi::byte3(word)};
    const int count = usbmidi::sysexByteCount(usbmidi::cin(word));
    bool ended = false;
    for (int i = 0; i < count; ++i)
    {
        if (bytes[i] == sysexStart)
        {
            inSysex = true;
            sysexLength = 0;
        }
        else if (inSysex && bytes[i] < 0x80)
        {
            if (sysexLength < sysexCapacity - 1)
                sysexBuffer[sysexLength++] = (uint8_t) bytes[i];
        }
        else if (inSysex)
        {
            ended = true;
            break;
        }
    }
    return ended;
}

// Each finished word passes sendToUnit, which replaces the stream's cable 0 and drops the reply
// when the unit is not configured.
void Cdawengine::sendSysex(int unit, const uint8_t* bytes, int count)
{
    MidiByteStream stream([this, unit](uint32_t word) { sendToUnit(unit, word); }, 0);
    for (int i = 0; i < count; ++i)
        stream.put(bytes[i]);
}

// Characters 0 and 1 of the display are the assignment digits; the remaining ten are the timecode.
void Cdawengine::refreshDisplayTexts()
{
    setText(*assignmentText, display, 2);
    setText(*timecodeText, display + 2, displaySize - 2);
}

void Cdawengine::receiveMackie(int unit, uint32_t word)
{
    if (unit < 0 || unit >= lcdUnitCount || usbmidi::cable(word) != 0)
        return;
    int status = usbmidi::byte1(word);
    const int second = usbmidi::byte2(word);
    int third = usbmidi::byte3(word);
    // A note-off is rewritten as a note-on with velocity 0, so the light code below handles a
    // single form.
    if ((word >> 24) == usbmidi::cinNoteOff && (status & 0xF0) == 0x80)
    {
        status = noteOn | (status & 0x0F);
        third = 0;
    }
    const int cin = usbmidi::cin(word);
    if (cin >= usbmidi::cinSysexStart && cin <= usbmidi::cinSysexEnd3)
    {
        if (collectSysex(word))
            receiveMackieSysex(unit);
        return;
    }

    const int firstStrip = unit * stripsPerUnit;
    if (status == noteOn)
    {
        static constexpr int noteStates[] = {DawStrip::stateRecord, DawStrip::stateSolo, DawStrip::stateMute,
                                             DawStrip::stateSelect};
        // Notes 0..31 form four rows of eight in the order record, solo, mute, select, as in the
        // send table. Note 0x15 from unit 1 is row 2, column 5: mute of strip 13.
        if (second < 0x20)
            strips[firstStrip + second % 8]->states[noteStates[second / 8]]->setIndex(lightValue(third));
        else if (second >= 40 && second <= 115)
            lights[second - 40]->setIndex(lightValue(third));
        return;
    }
    if ((status & 0xF0) == controlChange)
    {
        if (status == controlChange && second >= 0x30 && second <= 0x37)
        {
            auto& strip = *strips[firstStrip + second - 0x30];
            // The ring keeps the whole value, including bit 6, which is also split off as the
            // centre light.
            strip.ring->setIndex(third);
            strip.ringCentre->setIndex((third >> 6) & 1);
        }
        else if (status == controlChange && second >= 0x38 && second <= 0x3B)
        {
            displayValues[second - 0x38]->setIndex(third);
        }
        else if (second >= 0x40 && second <= 0x4B)
        {
            // Digits arrive from right to left: controller 0x40 is the last character and 0x4B the
            // first. With bit 0x20 set, the low six bits already are the character, so 0x31 is
            // '1'; otherwise 0x40 is added to the low five, so 0x01 becomes 'A'. Zero is a blank.
            char& c = display[11 - (second - 0x40)];
            c = (third & 0x20) != 0 ? (char) (third % 64) : (third != 0 ? (char) (third % 32 + 0x40) : ' ');
            refreshDisplayTexts();
        }
        return;
    }
    if (status == channelPressure)
    {
        // One byte holds strip and level: 0x3C is level 12 on the fourth strip of the unit. Mackie
        // meters have no sides, so both are set.
        const int level = second % 16;
        if (level < meterLevels)
            strips[firstStrip + (second / 16) % 8]->setMeter(level, -1);
        return;
    }
    if (status >= pitchBend && (status <= pitchBend + 7 || (status == masterPitchBend && unit == 0)))
    {
        auto* strip = status == masterPitchBend ? strips[masterStrip] : strips[firstStrip + status - pitchBend];
        // The reverse of the split in sendFader: 64 and 8 give 64 · 32 + 2 = 2050.
        strip->fader->setIndex((third % 128) * 32 + (second / 4) % 32);
    }
}

// Answers or applies one complete Mackie message. The length check must precede the header
// comparison, because the buffer may still hold bytes of an earlier, longer message. The device id
// must fit the unit: 0x14 for unit 0 and 0x15 for the extenders.
void Cdawengine::receiveMackieSysex(int unit)
{
    const uint8_t* m = sysexBuffer;
    const int n = sysexLength;
    if (n < mackieHeaderSize)
    {
        inSysex = false;
        return;
    }
    const uint8_t id = unit == 0 ? mackieMasterId : mackieExtenderId;
    if (std::memcmp(m, mackieHeader, sizeof mackieHeader) != 0 || m[3] != id)
        return;
    inSysex = false;
    const int command = n > mackieHeaderSize ? m[mackieHeaderSize] : -1;
    uint8_t reply[32] = {sysexStart, mackieHeader[0], mackieHeader[1], mackieHeader[2], id};
    int length = 5;

    if (command == 0x12 && n >= 7)
    {
        auto* block = lcd[unit];
        // Byte 5 is the start position and the text follows from byte 6. A position may be as high
        // as 127, so the limit of 111 keeps writes inside the 112 characters; the excess is
        // dropped.
        for (int from = m[5], i = 6; from <= lcdUnitSize - 1 && i < n; ++i, ++from)
            block[from] = m[i] < 0x21 ? ' ' : (char) m[i];
        // The message may touch any part of the two rows of 56, so all sixteen texts of the unit
        // are set again. Position 63, for instance, is the start of the second strip's lower text.
        for (int s = 0; s < stripsPerUnit; ++s)
        {
            setText(*strips[unit * stripsPerUnit + s]->upperText, block + stripTextSize * s, stripTextSize);
            setText(*strips[unit * stripsPerUnit + s]->lowerText, block + lcdRow + stripTextSize * s, stripTextSize);
        }
        return;
    }
    if (command == 0x00 && n == 5)
    {
        int mac[5] = {};
        if (!readOptionHexList(systemOptionBlock, "MAC", mac, 1, 5))
            std::memset(mac, 0, sizeof mac);
        // The unit digit and five two-digit bytes always make 11 characters; the masks keep a
        // larger value from widening a field. The whole reply is then 18 bytes, well within its
        // 32.
        Cstr<identityTextSize + 1> identity("%d%02X%02X%02X%02X%02X", unit, mac[0] & 0xFF, mac[1] & 0xFF, mac[2] & 0xFF,
                                            mac[3] & 0xFF, mac[4] & 0xFF);
        reply[length++] = 0x01;
        for (int i = 0; i < identity.getLength(); ++i)
            reply[length++] = (uint8_t) identity.getText()[i];
    }
    else if (command == 0x1A && n >= 6)
    {
        reply[length++] = 0x1B;
        reply[length++] = 0x70;
    }
    else if (command == 0x13)
    {
        const char* version = buildVersion;
        // Only a string of the form a.bc is copied, giving Va.bc; any other gives V0.00. The
        // length test comes first so that characters 1 to 3 exist when they are read.
        const bool dotted = std::strlen(version) >= 4 && version[1] == '.';
        const char text[5] = {'V', dotted ? version[0] : '0', '.', dotted ? version[2] : '0',
                              dotted ? version[3] : '0'};
        reply[length++] = 0x14;
        for (char c : text)
            reply[length++] = (uint8_t) c;
    }
    else
    {
        return;
    }
    reply[length++] = sysexEnd;
    sendSysex(unit, reply, length);
}

void Cdawengine::receiveHui(int unit, uint32_t word)
{
    if (unit < 0 || unit >= lcdUnitCount)
        return;
    // The top byte holds cable and message kind together, so the comparisons with it below match
    // cable 0 only.
    const uint32_t top = word >> 24;
    int status = usbmidi::byte1(word);
    const int second = usbmidi::byte2(word);
    int third = usbmidi::byte3(word);
    if (top == usbmidi::cinNoteOff)
        third = 0;
    const int cin = usbmidi::cin(word);
    if (cin >= usbmidi::cinSysexStart && cin <= usbmidi::cinSysexEnd3)
    {
        if (collectSysex(word))
            receiveHuiSysex(unit);
        return;
    }

    const int firstStrip = unit * stripsPerUnit;
    // This is the HUI keep-alive: the DAW sends note 0 with velocity 0 and expects it back with
    // velocity 0x7F. The reply goes to the same unit and takes the normal route, so a disabled
    // engine stays silent.
    if (top == usbmidi::cinNoteOn && status == noteOn && second == 0 && third == 0)
    {
        sendToUnit(unit, usbmidi::channelMessage(0, noteOn, 0x00, 0x7F));
        return;
    }
    if (status == controlChange)
    {
        if (second <= 0x07)
        {
            huiFaderHigh = third;
            huiFaderZone = second;
        }
        else if (huiFaderZone >= 0 && second == 0x20 + huiFaderZone)
        {
            // Completes the position begun by controller 0..7. Controller 3 with 64, then 0x23
            // with 8, sets the fourth strip to 2050. A low part for another zone than the stored
            // one does not match and is ignored here.
            strips[firstStrip + huiFaderZone]->fader->setIndex(huiFaderHigh * 32 + (third / 4) % 32);
        }
        else if (second == 0x0C)
        {
            // Stored unchecked; the range is tested when the port word uses it.
            huiSelectedZone = third;
        }
        else if (second >= 0x10 && second <= 0x17)
        {
            auto& strip = *strips[firstStrip + second - 0x10];
            strip.ring->setIndex(third);
            strip.ringCentre->setIndex((third >> 6) & 1);
        }
        else if (second == 0x2C && (third & 0x30) == 0)
        {
            const int port = third % 8;
            const int state = (third >> 6) & 1;
            const int zone = huiSelectedZone;
            // Zones 0..7 are strips, where port 0 has no state and is ignored. Zones 8..28 are
            // lights, from 8 · 8 − 64 = 0 to 28 · 8 + 7 − 64 = 167, which just fills the array.
            // Zone 14 with 0x44 switches on light 52, the play light.
            if (zone >= 0 && zone <= 7 && huiPortStates[port] >= 0)
                strips[firstStrip + zone]->states[huiPortStates[port]]->setIndex(state);
            else if (zone >= 8 && zone <= 28)
                lights[zone * 8 + port - 64]->setIndex(state);
        }
        return;
    }
    if (status == polyPressure && second <= 7)
    {
        // Unknown side bits become −2 and are skipped below, since setMeter would take a negative
        // side as both.
        const int side = (third & 0x30) == 0 ? 0 : ((third & 0x30) == 0x10 ? 1 : -2);
        // A level of 15 has no pattern and is left alone.
        if (side >= 0)
            strips[firstStrip + second]->setMeter(third % 16, side);
    }
}

void Cdawengine::receiveHuiSysex(int unit)
{
    const uint8_t* m = sysexBuffer;
    const int n = sysexLength;
    if (n < huiHeaderSize)
    {
        inSysex = false;
        return;
    }
    if (std::memcmp(m, huiHeader, sizeof huiHeader) != 0)
        return;
    inSysex = false;
    const int command = n > huiHeaderSize ? m[huiHeaderSize] : -1;
    const char* text = reinterpret_cast<const char*>(m);
    const int firstStrip = unit * stripsPerUnit;

    if (command == 0x10 && n >= 11)
    {
        // Each group is a zone byte and four characters; the loop condition ignores an incomplete
        // group at the end.
        for (int at = 6; at + 5 <= n; at += 5)
        {
            const int zone = m[at];
            const char* chars = text + at + 1;
            if (zone <= 7)
            {
                // The four characters are set into the seven-character field with one blank before
                // and two after.
                const char upper[stripTextSize] = {' ', chars[0], chars[1], chars[2], chars[3], ' ', ' '};
                setText(*strips[firstStrip + zone]->upperText, upper, stripTextSize);
            }
            else if (zone == 8)
            {
                // Trailing blanks are cut, but at least two characters remain: "AB  " has length 2
                // and "ABC " length 3.
                const int length = chars[2] == ' ' && chars[3] == ' ' ? 2 : (chars[3] == ' ' ? 3 : 4);
                setText(*assignmentText, chars, length);
            }
        }
    }
    else if (command == 0x11 && n >= 7)
    {
        // Digits come from right to left and fill characters 11 down to 4; a shorter message
        // leaves the others as they were. Only the timecode is refreshed, because in HUI mode the
        // assignment text comes from zone 8 of command 0x10 and would be overwritten.
        for (int k = 0; k < 8 && 6 + k < n; ++k)
            display[11 - k] = "0123456789ABCDEF"[m[6 + k] % 16];
        setText(*timecodeText, display + 2, displaySize - 2);
    }
    else if (command == 0x12 && n >= 17)
    {
        // Each group is a zone byte and ten characters. A zone above 7 is skipped, which keeps the
        // index within the eight texts.
        for (int at = 6; at + 11 <= n; at += 11)
            if (m[at] <= 7)
                setText(*zoneTexts[m[at]], text + at + 1, 10);
    }
}
} // namespace ce
