// The text writer: the system's own printf engine and the quoted text form, shared by every text stream.
#include "ncl/Ctextwriter.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

namespace
{
const char upperHexDigits[] = "0123456789ABCDEF";
const char base64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

bool isQuotingSeparator(char c)
{
    return c == ' ' || c == ',' || c == ':';
}

/** A character the quoted form writes otherwise than as itself (or that makes it quote the text). */
bool needsEscape(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return isQuotingSeparator(c) || byte < 0x20 || byte >= 0x7F || c == '\'' || c == '\\';
}

// Widths and precisions are capped so that a stray "%999999999d" cannot keep a writer busy for minutes; the cap is
// the capacity of the largest string of the system.
constexpr int maxFieldSize = 32767;

struct ConversionSpec
{
    bool plus = false;
    bool zeroPad = false;
    bool widthDigitSeen = false;
    bool pointGiven = false;
    bool precisionGiven = false;
    bool inPrecision = false;
    bool kMode = false;
    int width = 0;
    int precision = 4;
};

int addDigit(int value, char digit)
{
    return std::min(value * 10 + (digit - '0'), maxFieldSize);
}

// Reads the flags, width and precision behind a "%"; returns the position of the conversion letter.
const char* parseSpec(const char* p, ConversionSpec& spec)
{
    for (;; ++p)
    {
        const char c = *p;
        if (c == '+')
            spec.plus = true;
        else if (c == '0' && !spec.inPrecision && !spec.widthDigitSeen)
            spec.zeroPad = true;
        else if (c >= '0' && c <= '9')
        {
            if (spec.inPrecision)
                spec.precision = addDigit(spec.precision, c);
            else
            {
                spec.width = addDigit(spec.width, c);
                spec.widthDigitSeen = true;
            }
        }
        else if (c == '.' || c == 'k')
        {
            spec.pointGiven = spec.pointGiven || c == '.';
            spec.kMode = spec.kMode || c == 'k';
            spec.precisionGiven = true;
            spec.inPrecision = true;
            spec.precision = 0;
        }
        else
            return p;
    }
}

float roundingFor(int precision)
{
    static const float halves[] = {0.5f, 0.05f, 0.005f, 0.0005f};
    return halves[precision];
}

// The whole part of x as a digit value; anything that is not a finite value from 0 up counts as 0.
double wholePart(double x)
{
    return x >= 0.0 && std::isfinite(x) ? std::floor(x) : 0.0;
}
} // namespace

void Ctextwriter::writeLong(const char* text, int len)
{
    if (len <= 0)
        return;
    flush();
    // A text longer than the buffer goes on as it is rather than through the buffer piece by piece.
    if (len >= capacity)
    {
        out.write(text, len);
        return;
    }
    std::memcpy(buffer, text, (size_t) len);
    used = len;
}

void Ctextwriter::flush()
{
    if (used > 0)
        out.write(buffer, used);
    used = 0;
}

void Ctextwriter::writeText(const char* text, int len, bool quote)
{
    if (text == nullptr)
        return;
    if (len < 0 && !quote)
    {
        writeText(text);
        return;
    }
    const int n = len < 0 ? static_cast<int>(std::strlen(text)) : len;
    if (quote)
        writeQuoted(text, n);
    else
        write(text, n);
}

void Ctextwriter::writeQuoted(const char* text, int len)
{
    // Most texts hold nothing to escape and go as they are.
    int plain = 0;
    while (plain < len && !needsEscape(text[plain]))
        ++plain;
    if (plain == len)
    {
        write(text, len);
        return;
    }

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

void Ctextwriter::writeNumber(int value)
{
    const unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    writeUnsigned(magnitude, 10, value < 0, false, 0, false);
}

void Ctextwriter::printf(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    vprintf(fmt, args);
    va_end(args);
}

void Ctextwriter::vprintf(const char* fmt, va_list args)
{
    if (fmt == nullptr)
        return;
    const char* p = fmt;
    while (*p != 0)
    {
        if (*p != '%')
        {
            put(*p++);
            continue;
        }
        ConversionSpec spec;
        p = parseSpec(p + 1, spec);
        // A format that stops inside a conversion ends the output there.
        if (*p == 0)
            break;
        const char conversion = *p++;
        switch (conversion)
        {
            case 'd':
            {
                const int v = va_arg(args, int);
                const unsigned magnitude = v < 0 ? 0u - static_cast<unsigned>(v) : static_cast<unsigned>(v);
                writeUnsigned(magnitude, 10, v < 0, spec.plus, spec.width, spec.zeroPad);
                break;
            }
            case 'x':
            case 'X':
                writeUnsigned(va_arg(args, unsigned), 16, false, spec.plus, spec.width, spec.zeroPad);
                break;
            case 'b':
                writeUnsigned(va_arg(args, unsigned), 2, false, spec.plus, spec.width, spec.zeroPad);
                break;
            case 'c':
                put(static_cast<char>(va_arg(args, int)));
                break;
            case 's':
            {
                const char* text = va_arg(args, const char*);
                if (text == nullptr)
                    text = "(null)";
                if (spec.width <= 0)
                {
                    while (*text != 0)
                        put(*text++);
                    break;
                }
                for (int i = 0; i < spec.width; ++i)
                    put(*text != 0 ? *text++ : ' ');
                break;
            }
            case 'f':
                writeDecimal(va_arg(args, double), spec.plus, spec.width, spec.precision, spec.precisionGiven,
                             spec.zeroPad, spec.kMode);
                break;
            case 'T':
            case 't':
            {
                const double v = va_arg(args, double);
                // Times are never negative; anything below zero or not a number shows as zero, and the cap keeps the
                // conversion to a whole number defined.
                const double units = v > 0.0 ? std::min(v, 1e15) : 0.0;
                const auto whole = static_cast<long long>(units);
                if (conversion == 'T')
                    writeTime(whole, 0, false);
                else
                    writeTime(whole / 1000, static_cast<int>(whole % 1000) / 10, true);
                break;
            }
            case 'I':
            {
                const unsigned address = va_arg(args, unsigned);
                for (int shift = 24; shift >= 0; shift -= 8)
                {
                    writeUnsigned((address >> shift) & 0xFF, 10, false, false, 0, false);
                    if (shift > 0)
                        put('.');
                }
                break;
            }
            case 'D':
            {
                const char separator = spec.pointGiven ? static_cast<char>(va_arg(args, int)) : 0;
                const int count = spec.width > 0 ? spec.width : va_arg(args, int);
                const auto* data = va_arg(args, const unsigned char*);
                for (int i = 0; data != nullptr && i < count; ++i)
                {
                    if (i > 0 && spec.pointGiven)
                        put(separator);
                    put(upperHexDigits[data[i] >> 4]);
                    put(upperHexDigits[data[i] & 15]);
                }
                break;
            }
            case 'B':
            {
                const int count = spec.width > 0 ? spec.width : va_arg(args, int);
                const auto* data = va_arg(args, const unsigned char*);
                if (data != nullptr)
                    writeBase64(data, count);
                break;
            }
            case 'n':
                if (spec.width > 0 && *p != 0)
                    writeRepeated(*p++, spec.width);
                break;
            case '%':
                put('%');
                break;
            default:
                put('?');
                break;
        }
    }
}

void Ctextwriter::writeRepeated(char c, int count)
{
    for (int i = 0; i < count; ++i)
        put(c);
}

void Ctextwriter::writeUnsigned(unsigned value, unsigned radix, bool negative, bool plus, int width, bool zeroPad)
{
    // The digits are formed from the last one back, at the end of the array.
    char digits[32];
    char* first = digits + sizeof digits;
    const bool showSign = value != 0 && (negative || plus);
    // Decimal numbers are most of what the dump writes; a fixed divisor costs a multiplication, not a division.
    if (radix == 10)
    {
        do
        {
            *--first = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value != 0);
    }
    else
    {
        do
        {
            *--first = upperHexDigits[value % radix];
            value /= radix;
        } while (value != 0);
    }
    const int n = static_cast<int>(digits + sizeof digits - first);

    const char sign = negative ? '-' : '+';
    if (showSign && zeroPad)
        put(sign);
    writeRepeated(zeroPad ? '0' : ' ', width - n - (showSign ? 1 : 0));
    if (showSign && !zeroPad)
        put(sign);
    write(first, n);
}

void Ctextwriter::writeDecimal(double value, bool plus, int width, int precision, bool precisionGiven, bool zeroPad,
                               bool kMode)
{
    const bool negative = value < 0.0;
    double magnitude = std::fabs(value);
    if (kMode && value > 999.9)
    {
        magnitude /= 1000.0;
        ++precision;
    }
    else
        kMode = false;

    // Only short precisions are rounded; longer ones are cut, which keeps "%f" from inventing digits.
    if (precision <= 3)
    {
        const float r = roundingFor(precision);
        magnitude = magnitude < r ? 0.0 : magnitude + r;
    }
    const bool showSign = magnitude != 0.0 && (negative || plus);

    // Integer digits, counted against a power of ten held in single precision like the digits below use it.
    int intDigits = 1;
    float power = 1.0f;
    for (float next = 10.0f; intDigits < 40 && magnitude >= next; next *= 10.0f)
    {
        ++intDigits;
        power = next;
    }

    const char pad = zeroPad ? '0' : ' ';
    const char sign = negative ? '-' : '+';
    if (showSign && zeroPad)
        put(sign);
    int rem = width - (precisionGiven ? 1 : 0) - (showSign ? 1 : 0) - intDigits;
    if (rem == 0 && precisionGiven && !kMode)
        put(pad);
    if (rem > precision)
    {
        writeRepeated(pad, rem - precision);
        rem = precision;
    }
    if (showSign && !zeroPad)
        put(sign);

    for (int i = 0; i < intDigits; ++i)
    {
        const double quotient = magnitude / power;
        const bool overflow = !(quotient < 10.0);
        const double digit = overflow ? (std::isfinite(quotient) ? std::floor(quotient) : 0.0) : wholePart(quotient);
        put(overflow ? '#' : static_cast<char>('0' + static_cast<int>(digit)));
        magnitude -= static_cast<float>(std::min(digit, static_cast<double>(FLT_MAX))) * power;
        power /= 10.0f;
    }

    const int decimals = width > 0 ? rem : precision;
    if (decimals <= 0)
        return;
    put(kMode ? 'k' : '.');
    for (int i = 0; i < decimals; ++i)
    {
        magnitude *= 10.0;
        const double digit = wholePart(magnitude);
        put(static_cast<char>('0' + static_cast<int>(std::min(digit, 9.0))));
        magnitude -= digit;
    }
}

void Ctextwriter::writeTime(long long seconds, int hundredths, bool withHundredths)
{
    const auto hours = static_cast<unsigned>((seconds / 3600) % 100);
    const auto minutes = static_cast<unsigned>((seconds / 60) % 60);
    if (hours != 0)
    {
        writeUnsigned(hours, 10, false, false, 0, false);
        put(':');
    }
    writeUnsigned(minutes, 10, false, false, hours != 0 || minutes > 9 ? 2 : 1, true);
    put(':');
    writeUnsigned(static_cast<unsigned>(seconds % 60), 10, false, false, 2, true);
    if (withHundredths)
    {
        put(':');
        writeUnsigned(static_cast<unsigned>(hundredths), 10, false, false, 2, true);
    }
}

void Ctextwriter::writeBase64(const unsigned char* data, int count)
{
    for (int i = 0; i < count; i += 3)
    {
        const int left = count - i;
        const unsigned chunk =
            (static_cast<unsigned>(data[i]) << 16) | (left > 1 ? data[i + 1] << 8 : 0) | (left > 2 ? data[i + 2] : 0);
        put(base64Alphabet[(chunk >> 18) & 63]);
        put(base64Alphabet[(chunk >> 12) & 63]);
        put(left > 1 ? base64Alphabet[(chunk >> 6) & 63] : '=');
        put(left > 2 ? base64Alphabet[chunk & 63] : '=');
    }
}
