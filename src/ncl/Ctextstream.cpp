// Plain and quoted text output and the single-character helpers of every text stream.
#include "ncl/Ctextstream.h"

#include <cstring>

namespace
{
const char upperHexDigits[] = "0123456789ABCDEF";

bool isQuotingSeparator(char c)
{
    return c == ' ' || c == ',' || c == ':';
}
} // namespace

void Ctextstream::writeText(const char* text, int len, bool quote)
{
    if (text == nullptr)
        return;
    const int n = len < 0 ? static_cast<int>(std::strlen(text)) : len;
    beginWrite();
    if (quote)
        writeQuoted(text, n);
    else
    {
        for (int i = 0; i < n; ++i)
            put(text[i]);
    }
    endWrite();
}

void Ctextstream::writeQuoted(const char* text, int len)
{
    int separators = 0;
    for (int i = 0; i < len; ++i)
        separators += isQuotingSeparator(text[i]) ? 1 : 0;
    // Several separators read more easily between quotes than each behind its own backslash.
    const bool quoted = separators >= 2;
    if (len > 0 && quoted)
        put('\'');
    for (int i = 0; i < len; ++i)
    {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        if (isQuotingSeparator(c))
        {
            if (!quoted)
                put('\\');
            put(c);
        }
        else if (byte < 0x20 || byte >= 0x7F)
        {
            put('\\');
            put(upperHexDigits[byte >> 4]);
            put(upperHexDigits[byte & 15]);
        }
        else
        {
            if (c == '\'' || c == '\\')
                put('\\');
            put(c);
        }
    }
    if (len > 0 && quoted)
        put('\'');
}

void Ctextstream::writeLine(const char* text)
{
    beginWrite();
    for (const char* p = text; p != nullptr && *p != 0; ++p)
        put(*p);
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
    char c = 0;
    return get(c) ? c : 0;
}
