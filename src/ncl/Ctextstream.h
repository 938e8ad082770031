// The abstract character stream that every text source and sink of the system derives from.
#pragma once

#include <cstdarg>

/**
    A source and sink of single characters.

    Subclasses provide the first four virtual operations; the formatted output (printf, writeText, writeLine) and the
    readers (readToken, readHex, readInt, readFloat) are built only on them, on write and on the two write hooks, so
    they work on every kind of stream. Formatted output gathers its characters in a Ctextwriter and hands them over
    with write. Nothing here allocates; a stream that cannot take a character simply drops it.

    Streams are not owned through this base: the destructor is protected and not virtual.
*/
class Ctextstream
{
public:
    /** Takes the next character; false when none is left (c is then untouched). */
    virtual bool get(char& c) = 0;
    /** Writes one character; a stream that is full drops it. */
    virtual void put(char c) = 0;
    /** Looks at the next character without taking it; false when none is left. */
    virtual bool peek(char& c) = 0;
    /** True when no character is left to read. */
    virtual bool atEnd() = 0;
    /** Writes len characters (none when len <= 0) as len calls of put would; a stream over memory takes them at
        once. */
    virtual void write(const char* text, int len);
    /** Called before every formatted write. */
    virtual void beginWrite() {}
    /** Called after every formatted write. */
    virtual void endWrite() {}
    /** Spare hook kept for subclasses; nothing calls it. */
    virtual void reservedHook() {}

    /**
        The system's own printf. Differs from the C library: hex digits are always upper case, "%f" without a precision
        writes four decimals cut (not rounded), "%kf" writes values above 999.9 with k in place of the point ("1k5"),
        and there are conversions for times (T seconds, t milliseconds), IPv4 addresses (I), hex dumps (D), Base64 (B)
        and repeated characters (n).
    */
    void printf(const char* fmt, ...);
    void vprintf(const char* fmt, va_list args);

    /**
        Writes len bytes of text (len < 0: up to its terminating zero; a null text writes nothing). With quote the text
        is escaped so that readToken reads it back unchanged: two or more spaces, commas or colons put it between
        single quotes, fewer escape each of them with a backslash; control and non-ASCII bytes become "\XX".
    */
    void writeText(const char* text, int len = -1, bool quote = false);
    /** Writes the text and a line feed. */
    void writeLine(const char* text);

    /**
        Reads up to the next delimiter outside single quotes into buf (at most bufSize - 1 characters are kept, the
        rest of the token is still consumed). Backslash escapes a character or gives a byte as two hex digits.
        outDelim receives the 1-based position of the ending delimiter in delimiters, or 0 at the end of the stream.
        False only when the stream was empty.
    */
    bool readToken(char* buf, int* outLen, int* outDelim, int bufSize, const char* delimiters, bool skipBlanks);
    /** Reads up to maxDigits hex digits (either case) after blanks; false when none is waiting. */
    bool readHex(int* out, int maxDigits);
    /** Reads a decimal ("+"/"-" sign allowed), "$" hexadecimal or "%" binary integer of up to maxChars characters. */
    bool readInt(int* out, int maxChars);
    /** Reads a decimal number of up to maxChars characters; accepts the k form ("1k5" reads 1500). */
    bool readFloat(float* out, int maxChars);
    /** Takes one character and drops it; false when none was left. */
    bool skip();
    /** Takes waiting blanks; true when a non-blank character is waiting. */
    bool skipBlanks();
    /** Takes one character and returns it; 0 at the end. */
    char readChar();

    /** A blank is any byte whose signed value is at most 32, which includes every byte from 0x80 up. */
    static bool isBlank(char c) { return static_cast<signed char>(c) <= 32; }
    /** The value of a hexadecimal digit (either case), or -1 for any other character. */
    static int hexDigit(char c);

protected:
    Ctextstream() = default;
    Ctextstream(const Ctextstream&) = default;
    Ctextstream& operator=(const Ctextstream&) = default;
    ~Ctextstream() = default;

private:
    void takeBlanks();
};
