// Formatted and plain text output and the single-character helpers of every text stream.
#include "ncl/Ctextstream.h"

#include "ncl/Ctextwriter.h"

#include <cstring>

// Formatted calls put beginWrite and endWrite around their output, so a subclass can act once per
// call. printf and quoted text pass through a Ctextwriter in an inner scope, which ends the
// writer's life before endWrite runs; unquoted text goes directly to write, here a loop of put.
// The blank helpers peek before they get, so the first non-blank character stays in the stream.
void Ctextstream::write(const char* text, int len)
{
    for (int i = 0; i < len; ++i)
        put(text[i]);
}

void Ctextstream::printf(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    vprintf(fmt, args);
    va_end(args);
}

void Ctextstream::vprintf(const char* fmt, va_list args)
{
    if (fmt == nullptr)
        return;
    beginWrite();
    {
        Ctextwriter writer(*this);
        writer.vprintf(fmt, args);
    }
    endWrite();
}

void Ctextstream::writeText(const char* text, int len, bool quote)
{
    if (text == nullptr)
        return;
    const int n = len < 0 ? static_cast<int>(std::strlen(text)) : len;
    beginWrite();
    if (quote)
    {
        Ctextwriter writer(*this);
        writer.writeText(text, n, true);
    }
    else
        write(text, n);
    endWrite();
}

void Ctextstream::writeLine(const char* text)
{
    beginWrite();
    if (text != nullptr)
        write(text, static_cast<int>(std::strlen(text)));
    put('\n');
    endWrite();
}

bool Ctextstream::skip()
{
    char c;
    return get(c);
}

void Ctextstream::takeBlanks()
{
    char c;
    while (peek(c) && isBlank(c))
        get(c);
}

bool Ctextstream::skipBlanks()
{
    takeBlanks();
    char c;
    return peek(c);
}

char Ctextstream::readChar()
{
    // A stored zero byte and the end of the stream give the same result.
    char c = 0;
    return get(c) ? c : 0;
}
