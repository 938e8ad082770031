// Tests of the token and number readers, and a random-input check that no writer or reader leaves its buffer.
#include "ncl/Cstr.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <string>
#include <utility>

namespace
{
// Empties the stream as it reads, so call it after every other check on the same stream.
std::string rest(Cstrref& s)
{
    std::string out;
    char c;
    while (s.get(c))
        out += c;
    return out;
}

struct TokenResult
{
    bool ok;
    std::string token;
    // Position of the ending delimiter in the delimiter list, counted from 1, or 0 when the input
    // ran out first.
    int delim;
    std::string left;
};

// Keep bufSize at 64 or less, the size of the local array; smaller values test how tokens are cut.
TokenResult readOneToken(const std::string& input, bool skipBlanks, int bufSize = 32, const char* delimiters = ", ")
{
    Cstrref view(input.data(), static_cast<int>(input.size()));
    char buf[64];
    int len = -1;
    int delim = -1;
    const bool ok = view.readToken(buf, &len, &delim, bufSize, delimiters, skipBlanks);
    // Braced initializers run left to right, and rest must come after the token is read. The
    // reader has to set len even when it fails: a leftover -1 would turn into a huge size here.
    return {ok, std::string(buf, static_cast<size_t>(len)), delim, rest(view)};
}
} // namespace

TEST(TokenReaderTest, ReadToken)
{
    struct Case
    {
        std::string input;
        bool skipBlanks;
        bool ok;
        const char* token;
        int delim;
        const char* left;
    };
    // In the first row \41 becomes A, the quotes hide the comma between c and d, and the next
    // comma ends the token as delimiter 1, leaving x. An empty token before a delimiter still
    // succeeds; only input with nothing in it fails.
    const Case cases[] = {
        {"ab\\41'c,d',x", false, true, "abAc,d", 1, "x"},
        {" x", false, true, "", 2, "x"},
        {"  x,y", true, true, "", 2, " x,y"}, // a blank that is a delimiter still ends the token
        {"a\tb c", true, true, "ab", 2, "c"},
        {"'a b' c", true, true, "a b", 2, "c"},
        {"a\\,b", false, true, "a,b", 0, ""},
        {"a\\'b", false, true, "a'b", 0, ""},
        {"\\4\\41", false, true, "A", 0, ""}, // a lone digit is dropped by a new escape
        {"\\4x", false, true, "x", 0, ""},    // and by any other character
        {"\\4,x", false, true, "", 1, "x"},   // which is handled as usual
        {"\\e9", false, true, "\xe9", 0, ""},
        {"abc", false, true, "abc", 0, ""},
        {"", false, false, "", 0, ""},
        {"'unclosed, quote", false, true, "unclosed, quote", 0, ""},
    };
    for (const auto& c : cases)
    {
        const auto r = readOneToken(c.input, c.skipBlanks);
        EXPECT_EQ(r.ok, c.ok) << c.input;
        EXPECT_EQ(r.token, c.token) << c.input;
        EXPECT_EQ(r.delim, c.delim) << c.input;
        EXPECT_EQ(r.left, c.left) << c.input;
    }
}

TEST(TokenReaderTest, LongTokensAreCutButConsumed)
{
    // Four bytes hold abc and the terminator. The characters that do not fit are still consumed up
    // to the comma, so the next read starts at z.
    const auto r = readOneToken("abcdefgh,z", false, 4);
    EXPECT_EQ(r.token, "abc");
    EXPECT_EQ(r.delim, 1);
    EXPECT_EQ(r.left, "z");

    const auto one = readOneToken("abc", false, 1);
    EXPECT_EQ(one.token, "");
    EXPECT_TRUE(one.ok);

    Cstrref view("abc,d");
    int delim = -1;
    EXPECT_TRUE(view.readToken(nullptr, nullptr, &delim, 0, ",", false));
    EXPECT_EQ(delim, 1);
    // With no delimiter list the token runs to the end of the input, and null outputs just discard
    // the results.
    EXPECT_TRUE(view.readToken(nullptr, nullptr, nullptr, 0, nullptr, false));
    EXPECT_TRUE(view.atEnd());
}

TEST(TokenReaderTest, ReadIntAndReadHex)
{
    struct Case
    {
        const char* input;
        int maxChars;
        bool ok;
        int value;
        const char* left;
    };
    // A leading $ selects hex and % binary, and reading stops at the first digit outside that
    // base: %1012 gives 5 and leaves 2. A prefix or sign alone counts as 0, but no sign is taken
    // after a prefix. Overflow wraps at 32 bits, so 4294967297, which is 2^32 + 1, gives 1.
    const Case ints[] = {
        {"$1F", 10, true, 31, ""},       {"%101", 10, true, 5, ""},
        {"-12x", 10, true, -12, "x"},    {"  +7 ", 10, true, 7, " "},
        {"12345", 3, true, 123, "45"},   {"$fFg", 10, true, 255, "g"},
        {"%1012", 10, true, 5, "2"},     {"$", 10, true, 0, ""},
        {"-", 10, true, 0, ""},          {"$-1", 10, true, 0, "-1"},
        {"x1", 10, false, 99, "x1"},     {"", 10, false, 99, ""},
        {"12", 0, false, 99, "12"},      {"1A", 10, true, 1, "A"},
        {"4294967297", 20, true, 1, ""}, {"-2147483648", 20, true, -2147483647 - 1, ""},
    };

    const Case hexes[] = {
        {" 1f", 8, true, 31, ""}, {"abcdef012", 4, true, 0xabcd, "ef012"}, {"g", 8, false, 99, "g"},
        {"1", 0, false, 99, "1"}, {"FFFFFFFF", 8, true, -1, ""},
    };
    // The generic parameter keeps each array's own length for the loop, and the member pointer
    // lets both readers share the checks.
    auto check = [](const auto& cases, bool (Ctextstream::*read)(int*, int))
    {
        for (const Case& c : cases)
        {
            Cstrref view(c.input);
            // A failed read must leave the target alone, which is why the failing rows expect 99.
            int value = 99;
            EXPECT_EQ((view.*read)(&value, c.maxChars), c.ok) << c.input;
            EXPECT_EQ(value, c.value) << c.input;
            EXPECT_EQ(rest(view), c.left) << c.input;
        }
    };
    check(ints, &Ctextstream::readInt);
    check(hexes, &Ctextstream::readHex);
}

TEST(TokenReaderTest, ReadFloat)
{
    struct Case
    {
        const char* input;
        int maxChars;
        bool ok;
        float value;
        const char* left;
    };
    // The k acts as a decimal point and multiplies by 1000: 1k05 is 1.05 * 1000 = 1050. A second
    // point or k, or a k after a point, ends the number and stays unread. Unlike readInt, a lone
    // sign fails here, and it is consumed all the same.
    const Case cases[] = {
        {"1k5", 10, true, 1500.0f, ""},  {"1k05", 10, true, 1050.0f, ""},  {"2k", 10, true, 2000.0f, ""},
        {"k", 10, false, 99.0f, ""},     {"-2.5", 10, true, -2.5f, ""},    {" --+3", 10, true, 3.0f, ""},
        {"1.5.2", 10, true, 1.5f, ".2"}, {"1k5k", 10, true, 1500.0f, "k"}, {"1.5k", 10, true, 1.5f, "k"},
        {"2-", 10, true, 2.0f, "-"},     {"12345", 2, true, 12.0f, "345"}, {"5", 0, false, 99.0f, "5"},
        {".25", 10, true, 0.25f, ""},    {"-", 10, false, 99.0f, ""},
    };
    for (const auto& c : cases)
    {
        Cstrref view(c.input);
        float value = 99.0f;
        EXPECT_EQ(view.readFloat(&value, c.maxChars), c.ok) << c.input;
        EXPECT_FLOAT_EQ(value, c.value) << c.input;
        EXPECT_EQ(rest(view), c.left) << c.input;
    }
}

TEST(TokenReaderTest, SkipHelpers)
{
    // The byte 0x80 is skipped like a blank, so the next character read is x.
    Cstrref view("  \x80x");
    EXPECT_TRUE(view.skipBlanks());
    EXPECT_EQ(view.readChar(), 'x');
    EXPECT_FALSE(view.skipBlanks());
    EXPECT_FALSE(view.skip());
}

TEST(TokenReaderTest, RandomInputStaysInBounds)
{
    // Random formats and inputs over small strings; run under AddressSanitizer this finds any write or read past a
    // buffer. Arguments are chosen per conversion letter so that the varargs always match the format.
    std::mt19937 random(20240611);
    const char pieces[] = "%%%%+0123456789.kdxXbcsfTtIDBn%qz ,:'\\$-";
    // Counts from pick(40) reach 39 at most, so the dumps below never read past this array.
    const uint8_t bytes[40] = {1, 2, 3, 0xFF, 0x80};
    auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };

    // The seed is fixed, so a failing round comes back on every run.
    for (int round = 0; round < 3000; ++round)
    {
        // At most 19 characters and the terminator are written here.
        char format[24];
        const int n = pick(20);
        // Leaves out the terminator of pieces, so a format has no zero before position n.
        for (int i = 0; i < n; ++i)
            format[i] = pieces[pick(sizeof(pieces) - 1)];
        format[n] = 0;

        // Each format gets at most one conversion, and its argument is chosen by the conversion letter.
        const std::string f(format);
        const auto percent = f.find('%');
        // A second percent sign, even in %%, skips the round, since one argument could not serve
        // two conversions.
        if (percent != std::string::npos && f.find('%', percent + 1) != std::string::npos)
            continue;
        char letter = 0;
        if (percent != std::string::npos)
        {
            // Passes over flags, width, precision and k to reach the letter; a format that ends
            // first keeps letter at 0.
            const auto at = f.find_first_not_of("+0123456789.k", percent + 1);
            letter = at == std::string::npos ? 0 : f[at];
        }
        // These conversions read a pointer, and the numbers passed below would be taken for
        // addresses.
        if (letter == 's' || letter == 'D' || letter == 'B')
            continue;

        Cstr<3> tiny;
        Cstr<8> small;
        if (letter == 'f' || letter == 'T' || letter == 't')
        {
            const double v = (pick(2000) - 1000) * 37.25;
            tiny.printf(format, v);
            small.printf(format, v);
        }
        else
        {
            const int v = static_cast<int>(random());
            tiny.printf(format, v);
            small.printf(format, v);
        }
        EXPECT_LE(tiny.getLength(), 2);
        EXPECT_LE(small.getLength(), 7);

        // The random format goes in as the %s argument, so its percent signs are plain text here.
        small.printf("%.D|%B|%s", ':', pick(40), bytes, pick(40), bytes, format);
        EXPECT_LE(small.getLength(), 7);
        small.writeText(format, n, pick(2) == 1);
        EXPECT_EQ(small.getText()[small.getLength()], 0);

        Cstrref view(format, n);
        char buf[4];
        int len = 0;
        int delim = 0;
        int iv = 0;
        float fv = 0.0f;
        // The size passed is 0 to 4, never more than buf holds.
        view.readToken(buf, &len, &delim, pick(5), ",:", pick(2) == 1);
        EXPECT_LT(len, 4);
        // Limits run from -1 to 4, so negative and zero limits are tried too; each reader
        // continues where the last one stopped.
        view.readInt(&iv, pick(6) - 1);
        view.readHex(&iv, pick(6) - 1);
        view.readFloat(&fv, pick(6) - 1);

        Cstr<6> edited;
        edited.assign(format);
        // The source may start at the terminator, which makes it an empty string. Counts and
        // positions in these edits also go below zero and past the five characters that fit.
        edited.insert(format + pick(n + 1), pick(8) - 2);
        edited.remove(pick(8) - 2, pick(16) - 8);
        edited.setCharAt(pick(8) - 1, 'x');
        edited.sortItems(',');
        edited.trim(' ');
        EXPECT_LE(edited.getLength(), 5);
        EXPECT_EQ(edited.getText()[edited.getLength()], 0);
    }
}
