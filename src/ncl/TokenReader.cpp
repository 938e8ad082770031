// The token and number readers shared by every text stream.
#include "ncl/Ctextstream.h"

#include <cstring>

// Reads tokens and numbers from a character stream through get(), which consumes a character, and
// peek(), which only looks. readToken() consumes the delimiter that ends a token and collects the
// text in a TokenBuffer. The number readers peek first, so the character that stops a number stays
// in the stream for the next read. They take leading blanks before deciding whether a number is
// there, so a failed read can still move the stream.
int Ctextstream::hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

namespace
{
// Positions count from 1 so that 0 can mean no delimiter: with ",;" a ';' gives 2. The zero
// character is ruled out first because strchr would match the terminator.
int delimiterPosition(char c, const char* delimiters)
{
    if (c == 0 || delimiters == nullptr)
        return 0;
    const char* found = std::strchr(delimiters, c);
    return found == nullptr ? 0 : static_cast<int>(found - delimiters) + 1;
}

// A limit below zero means no limit.
bool withinLimit(int taken, int limit)
{
    return limit < 0 || taken < limit;
}

// Collects a token into a caller's buffer, keeping what fits and always leaving it terminated.
struct TokenBuffer
{
    char* buf;
    int size;
    int stored = 0;

    void store(char c)
    {
        // Characters beyond size - 1 are dropped without an error, and finish() reports the stored
        // count, not the full length of the token.
        if (buf != nullptr && stored < size - 1)
            buf[stored++] = c;
    }

    void finish(int* outLen)
    {
        if (buf != nullptr && size > 0)
            buf[stored] = 0;
        if (outLen != nullptr)
            *outLen = stored;
    }
};
} // namespace

bool Ctextstream::readToken(char* buf, int* outLen, int* outDelim, int bufSize, const char* delimiters, bool skipBlanks)
{
    if (outDelim != nullptr)
        *outDelim = 0;
    TokenBuffer token{buf, bufSize};
    char c;
    // Only a stream with nothing left gives false; a token cut off by the end of the stream gives
    // true with outDelim at 0.
    if (!get(c))
    {
        token.finish(outLen);
        return false;
    }

    enum class Escape
    {
        none,
        started,
        oneDigit
    };
    bool inQuotes = false;
    Escape escape = Escape::none;
    int firstDigit = 0;
    do
    {
        // Escapes come before quotes, blanks and delimiters, so an escaped character that is no
        // hex digit is stored as it is. Two hex digits form one character: \41 becomes 4 * 16 + 1
        // = 65, 'A'. Each continue goes to the get() in the loop condition.
        if (escape == Escape::started)
        {
            escape = Escape::none;
            if (Ctextstream::hexDigit(c) >= 0)
            {
                firstDigit = Ctextstream::hexDigit(c);
                escape = Escape::oneDigit;
            }
            else
                token.store(c);
            continue;
        }
        if (escape == Escape::oneDigit)
        {
            escape = Escape::none;
            if (Ctextstream::hexDigit(c) >= 0)
            {
                token.store(static_cast<char>(firstDigit * 16 + Ctextstream::hexDigit(c)));
                continue;
            }
            // A lone digit is dropped; the character after it counts as if the escape had not been there.
        }
        // The delimiter is looked up before blanks are skipped, so a blank listed as a delimiter
        // still ends the token; inside quotes neither rule applies.
        const int delimiter = inQuotes ? 0 : delimiterPosition(c, delimiters);
        if (!inQuotes && skipBlanks && isBlank(c) && delimiter == 0)
            continue;
        if (c == '\'')
            inQuotes = !inQuotes;
        else if (c == '\\')
            escape = Escape::started;
        else if (delimiter != 0)
        {
            token.finish(outLen);
            if (outDelim != nullptr)
                *outDelim = delimiter;
            return true;
        }
        else
            token.store(c);
    } while (get(c));

    token.finish(outLen);
    return true;
}

bool Ctextstream::readHex(int* out, int maxDigits)
{
    takeBlanks();
    char c;
    if (maxDigits == 0 || !peek(c) || Ctextstream::hexDigit(c) < 0)
        return false;
    unsigned value = 0;
    for (int taken = 0; withinLimit(taken, maxDigits) && peek(c) && Ctextstream::hexDigit(c) >= 0; ++taken)
    {
        // Unsigned arithmetic wraps at 32 bits, so of more than eight digits the last eight
        // remain.
        value = value * 16 + static_cast<unsigned>(Ctextstream::hexDigit(c));
        get(c);
    }
    if (out != nullptr)
        *out = static_cast<int>(value);
    return true;
}

bool Ctextstream::readInt(int* out, int maxChars)
{
    takeBlanks();
    char c;
    if (maxChars == 0 || !peek(c))
        return false;
    unsigned radix = 10;
    bool negative = false;
    unsigned value = 0;
    if (c == '$')
        radix = 16;
    else if (c == '%')
        radix = 2;
    else if (c == '-')
        negative = true;
    else if (c != '+' && (c < '0' || c > '9'))
        return false;
    if (c >= '0' && c <= '9')
        value = static_cast<unsigned>(c - '0');
    get(c);

    // Counting starts at 1 because the first character, be it digit, sign or radix prefix, already
    // uses up one of maxChars. "%101" gives 5 and "$1F" gives 31.
    for (int taken = 1; withinLimit(taken, maxChars) && peek(c); ++taken)
    {
        const int digit = Ctextstream::hexDigit(c);
        if (digit < 0 || static_cast<unsigned>(digit) >= radix)
            break;
        value = value * radix + static_cast<unsigned>(digit);
        get(c);
    }
    if (negative)
        value = 0u - value;
    if (out != nullptr)
        *out = static_cast<int>(value);
    return true;
}

bool Ctextstream::readFloat(float* out, int maxChars)
{
    takeBlanks();
    if (maxChars == 0)
        return false;
    bool negative = false;
    bool digitSeen = false;
    bool inFraction = false;
    float value = 0.0f;
    float weight = 0.0f;
    char c;
    for (int taken = 0; withinLimit(taken, maxChars) && peek(c); ++taken)
    {
        if (!digitSeen && (c == '-' || c == '+'))
            negative = c == '-';
        else if ((c == '.' || c == 'k') && !inFraction)
        {
            inFraction = true;
            weight = 0.1f;
            // A 'k' is a decimal point for thousands: in "2k5" the 2 becomes 2000 and the 5 adds 5
            // * 100, giving 2500. A second point or 'k' stops the reading, so "1.5k" gives 1.5 and
            // leaves the 'k' unread.
            if (c == 'k')
            {
                value *= 1000.0f;
                weight = 100.0f;
            }
        }
        else if (c >= '0' && c <= '9')
        {
            digitSeen = true;
            if (inFraction)
            {
                value += static_cast<float>(c - '0') * weight;
                weight /= 10.0f;
            }
            else
                value = value * 10.0f + static_cast<float>(c - '0');
        }
        else
            break;
        get(c);
    }
    // A sign or point alone is no number; it has been consumed by then, but out stays untouched.
    if (!digitSeen)
        return false;
    if (out != nullptr)
        *out = negative ? -value : value;
    return true;
}
