// MIDI bytes to USB-MIDI words: the byte-stream parser of scene MIDI texts and the "midi" console command.
#pragma once

#include <cstdint>
#include <functional>

namespace ce
{
/**
    Turns MIDI bytes into USB-MIDI words on one cable. Channel messages keep their running status; 0xF1 and 0xF3
    take one data byte (CIN 2), 0xF2 two (CIN 3); 0xF6 goes at once (CIN 5); 0xF4, 0xF5 and 0xF7 clear the status.
    A system exclusive goes in words of three bytes (CIN 4) and is closed by the next status byte up to 0xF7 other
    than 0xF6 with 0xF7 added (CIN 5, 6 or 7); a 0xF6 inside it drops the bytes not yet sent. Real-time bytes go at
    once (CIN 0xF), active sensing (0xFE) is dropped, data bytes without a status are dropped. What is incomplete when
    the bytes end is dropped; an open system exclusive is not closed.
*/
class MidiByteStream
{
public:
    using Sink = std::function<void(uint32_t word)>;

    MidiByteStream(Sink sink, int cable);

    /** The cable of the words that follow. */
    void setCable(int newCable) { cable = newCable; }
    void put(uint8_t byte);

private:
    void send(int cin, int byte1, int byte2 = 0, int byte3 = 0);
    void closeSysex();
    void dataByte(uint8_t byte);

    Sink sink;
    int cable;
    /** The status in force for data bytes (0 none), and the data bytes of its message so far. */
    int status = 0;
    uint8_t data[2] = {};
    int dataCount = 0;
    bool inSysex = false;
    uint8_t sysex[3] = {};
    int sysexCount = 0;
};

/**
    Reads a scene's MIDI text of at most maxLength characters (it ends earlier at a zero) into stream, starting on
    startCable. Hexadecimal digits (either case) make bytes: a second digit completes a byte at once, a single digit
    is completed by the next character that is neither a digit, "U" nor ":". "U:" switches the following bytes to
    usbCable and "D:" to cable 0; a colon after any other single digit drops it; every other character separates.
    A "U" that no colon follows separates like any other character. No number here can exceed a byte.
*/
void readSceneMidiText(const char* text, int maxLength, MidiByteStream& stream, int startCable, int usbCable);
} // namespace ce
