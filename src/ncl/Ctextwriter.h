// A short run of text gathered in front of a text stream and handed over whole, and the formatting that fills it.
#pragma once

#include "ncl/Ctextstream.h"

#include <cstdarg>

/**
    Gathers characters in a small buffer of its own and hands them to the stream with Ctextstream::write when the
    buffer is full, on flush() and when the writer goes: the stream receives exactly the characters it would have
    been put one by one, in a few calls instead of one per character. Every formatted write of Ctextstream fills one,
    and the text dump writes a whole tree through one.

    The writer calls none of the stream's write hooks; whoever makes it brackets what it writes. Nothing reaches the
    stream before a flush, so a text written through a writer must not be read from the part of the stream's own
    buffer that the gathered characters are about to cover. Not shared between threads; nothing here allocates.
*/
class Ctextwriter
{
public:
    explicit Ctextwriter(Ctextstream& stream) : out(stream) {}
    ~Ctextwriter() { flush(); }

    Ctextwriter(const Ctextwriter&) = delete;
    Ctextwriter& operator=(const Ctextwriter&) = delete;

    void put(char c)
    {
        if (used == capacity)
            flush();
        buffer[used++] = c;
    }
    /** Writes len characters (none when len <= 0). */
    void write(const char* text, int len)
    {
        if (len > 0 && len <= capacity - used)
        {
            // Short pieces (digits, names) are copied here; a call of memcpy would cost more than the copy.
            for (int i = 0; i < len; ++i)
                buffer[used + i] = text[i];
            used += len;
        }
        else
            writeLong(text, len);
    }
    /** A zero-terminated text as it is; a null text writes nothing. */
    void writeText(const char* text)
    {
        if (text == nullptr)
            return;
        // Keys and item names are a few characters: copied as they are read rather than measured first.
        char* to = buffer + used;
        for (; *text != 0; ++text)
        {
            if (to == buffer + capacity)
            {
                used = capacity;
                flush();
                to = buffer;
            }
            *to++ = *text;
        }
        used = static_cast<int>(to - buffer);
    }
    /** As Ctextstream::writeText: len < 0 up to the terminating zero, a null text writes nothing, quote escapes. */
    void writeText(const char* text, int len, bool quote);
    /** The value as "%d" writes it. */
    void writeInt(int value)
    {
        // Most of the numbers a dump writes are a single digit.
        if (static_cast<unsigned>(value) < 10u)
            put(static_cast<char>('0' + value));
        else
            writeNumber(value);
    }
    /** As Ctextstream::printf. */
    void printf(const char* fmt, ...);
    void vprintf(const char* fmt, va_list args);
    /** Hands what is gathered to the stream. */
    void flush();

private:
    void writeLong(const char* text, int len);
    void writeNumber(int value);
    void writeQuoted(const char* text, int len);
    void writeUnsigned(unsigned value, unsigned radix, bool negative, bool plus, int width, bool zeroPad);
    void writeDecimal(double value, bool plus, int width, int precision, bool precisionGiven, bool zeroPad, bool kMode);
    void writeTime(long long seconds, int hundredths, bool withHundredths);
    void writeBase64(const unsigned char* data, int count);
    void writeRepeated(char c, int count);

    static constexpr int capacity = 512;
    Ctextstream& out;
    int used = 0;
    char buffer[capacity];
};
