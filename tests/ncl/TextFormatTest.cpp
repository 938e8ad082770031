// Tests of the system's printf, plain and quoted text output.
#include "ncl/Cstr.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace
{
std::string textOf(const Cstrref& s)
{
    // Uses the stored length instead of stopping at a terminator, so a zero byte or a wrong length
    // shows in the comparison.
    return std::string(s.getText(), static_cast<size_t>(s.getLength()));
}

// Counts the write hooks so that every formatted write can be seen to open and close.
class HookCountingStream : public Cstr<64>
{
public:
    void beginWrite() override { ++begins; }
    void endWrite() override { ++ends; }
    int begins = 0;
    int ends = 0;
};
} // namespace

TEST(TextFormatTest, Integers)
{
    struct Case
    {
        // A copy, because the temporary Cstr it comes from is gone before the loop compares.
        std::string result;
        const char* expected;
    };
    const Case cases[] = {
        {textOf(Cstr<32>("%d", 12345)), "12345"},
        {textOf(Cstr<32>("%5d", -42)), "  -42"},
        {textOf(Cstr<32>("%05d", -42)), "-0042"},
        {textOf(Cstr<32>("%+d", 0)), "0"},
        {textOf(Cstr<32>("%+d", 7)), "+7"},
        {textOf(Cstr<32>("%+05d", 7)), "+0007"},
        {textOf(Cstr<32>("%2d", 12345)), "12345"},
        {textOf(Cstr<32>("%d", -2147483647 - 1)), "-2147483648"},
        {textOf(Cstr<32>("%08x", 26u)), "0000001A"},
        {textOf(Cstr<32>("%x %X", 0xabcdefu, 0xABCDEFu)), "ABCDEF ABCDEF"},
        {textOf(Cstr<32>("%x", 0xFFFFFFFFu)), "FFFFFFFF"},
        {textOf(Cstr<32>("%+x", 255u)), "+FF"},
        {textOf(Cstr<32>("%b", 5u)), "101"},
        {textOf(Cstr<32>("%8b", 5u)), "     101"},
        {textOf(Cstr<32>("%.3d", 5)), "5"},
        {textOf(Cstr<32>("%c%c", 'o', 0x100 + 'k')), "ok"},
        {textOf(Cstr<32>("%5c", 'x')), "x"},
        {textOf(Cstr<32>("100%%")), "100%"},
        {textOf(Cstr<32>("%q%y")), "??"},
        {textOf(Cstr<32>("%I", 0xC0A80001u)), "192.168.0.1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.result, c.expected);
}

TEST(TextFormatTest, Decimals)
{
    struct Case
    {
        const char* format;
        double value;
        const char* expected;
    };
    // Without a precision four decimals are kept and the rest is cut (2.71828 gives 2.7182); with
    // one the value is rounded. A fraction that would overrun the width is dropped, so 10.0 in
    // %3.1f becomes " 10". With k, values from 1000 up put the letter in place of the point; 999.9
    // is still below that and rounds to 1000 without it.
    const Case cases[] = {
        {"%f", 2.71828, "2.7182"},
        {"%f", -2.71828, "-2.7182"},
        {"%f", 0.0, "0.0000"},
        {"%.0f", 2.5, "3"},
        {"%.0f", 0.4, "0"},
        {"%+.1f", 1.25, "+1.3"},
        {"%+.1f", -0.04, "0.0"},
        {"%.2f", -1.005, "-1.00"},
        {"%.6f", 0.5, "0.500000"},
        {"%3.1f", 1.5, "1.5"},
        {"%3.1f", 10.0, " 10"},
        {"%3.1f", 100.0, "100"},
        {"%6.1f", 1.5, "   1.5"},
        {"%06.1f", -1.5, "-001.5"},
        {"%8f", 3.25, "   3.2500"}, // without a given precision the point is not counted in the width
        {"%kf", 1500.0, "1k5"},
        {"%kf", 500.0, "500"},
        {"%kf", 15000.0, "15k0"},
        {"%kf", 999.9, "1000"},
        {"%kf", -1500.0, "-1500"},
        {"%k.1f", 1500.0, "1k50"},
        {"%k.1f", 100.0, "100.0"},
        {"%k2f", 12345.0, "12k345"},
        {"%f", 123456.0, "123456.0000"},
    };
    for (const auto& c : cases)
    {
        Cstr<64> s(c.format, c.value);
        EXPECT_EQ(textOf(s), c.expected) << c.format << " " << c.value;
    }
}

TEST(TextFormatTest, NonFiniteDecimalsStayInBounds)
{
    // Written out in full, 1e300 alone needs 301 digits, far more than the 128-byte buffer below
    // holds, so the output has to be limited somewhere.
    const double values[] = {std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN(),
                             1e300,
                             -1e300,
                             1e-300};
    for (double v : values)
    {
        Cstr<128> s("%f|%+12.3f|%kf|%T|%t", v, v, v, v, v);
        EXPECT_GT(s.getLength(), 0);
        EXPECT_LT(s.getLength(), 128);
    }
}

TEST(TextFormatTest, Times)
{
    struct Case
    {
        const char* format;
        double value;
        const char* expected;
    };
    // %T takes seconds and %t milliseconds with hundredths at the end: 83456 ms is 1:23:45.
    // Fractions are cut, not rounded. Hours wrap at 100 and vanish when zero, so 363599 s, which
    // is 100 hours plus 59:59, prints 59:59.
    const Case cases[] = {
        {"%T", 75.0, "1:15"},   {"%T", 3725.0, "1:02:05"},       {"%T", 0.0, "0:00"},       {"%T", 599.9, "9:59"},
        {"%T", 600.0, "10:00"}, {"%T", 360000.0, "0:00"},        {"%T", 363599.0, "59:59"}, {"%t", 83456.0, "1:23:45"},
        {"%t", 0.0, "0:00:00"}, {"%t", 3725999.0, "1:02:05:99"}, {"%T", -5.0, "0:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(textOf(Cstr<32>(c.format, c.value)), c.expected) << c.format << " " << c.value;
}

TEST(TextFormatTest, TextDumpsAndRepeats)
{
    const uint8_t bytes[] = {0x0A, 0xFF};
    const uint8_t abc[] = {'a', 'b', 'c'};
    // The point makes %D take a separator argument first; a count comes from the arguments unless
    // the format already gives it.
    EXPECT_EQ(textOf(Cstr<32>("%.D", ':', 2, bytes)), "0A:FF");
    EXPECT_EQ(textOf(Cstr<32>("%2D", bytes)), "0AFF");
    EXPECT_EQ(textOf(Cstr<32>("%D", 2, bytes)), "0AFF");
    EXPECT_EQ(textOf(Cstr<32>("[%D]", 0, bytes)), "[]");
    EXPECT_EQ(textOf(Cstr<32>("%B", 3, abc)), "YWJj");
    EXPECT_EQ(textOf(Cstr<32>("%1B", abc)), "YQ==");
    EXPECT_EQ(textOf(Cstr<32>("%B", 2, abc)), "YWI=");

    // %n repeats the character that follows it, so at the end of the format there is nothing to
    // repeat.
    EXPECT_EQ(textOf(Cstr<32>("%3n-")), "---");
    EXPECT_EQ(textOf(Cstr<32>("%n-")), "-");
    EXPECT_EQ(textOf(Cstr<32>("a%3n")), "a");

    // For %s the number is an exact field: longer text is cut and shorter text is padded on the
    // right.
    EXPECT_EQ(textOf(Cstr<32>("%3s", "abcdef")), "abc");
    EXPECT_EQ(textOf(Cstr<32>("%3s|", "a")), "a  |");
    EXPECT_EQ(textOf(Cstr<32>("%s", "abcdef")), "abcdef");
    EXPECT_EQ(textOf(Cstr<32>("%s", static_cast<const char*>(nullptr))), "(null)");
}

TEST(TextFormatTest, FormatEndingInsideAConversionStopsThere)
{
    // No argument is passed here, so an unfinished conversion must end without fetching one.
    EXPECT_EQ(textOf(Cstr<32>("ab%")), "ab");
    EXPECT_EQ(textOf(Cstr<32>("ab%+08.")), "ab");
    EXPECT_EQ(textOf(Cstr<32>("ab%k")), "ab");
}

TEST(TextFormatTest, OutputIsCutAtCapacity)
{
    // The capacity includes the terminator: Cstr<4> keeps three characters and Cstr<1> none.
    EXPECT_EQ(textOf(Cstr<4>("%d", 12345)), "123");
    EXPECT_EQ(textOf(Cstr<4>("%s", "abcdef")), "abc");
    EXPECT_EQ(textOf(Cstr<4>("%99999999999d", 1)), "   ");
    EXPECT_EQ(textOf(Cstr<3>("%f", 1.0)), "1.");
    EXPECT_EQ(textOf(Cstr<1>("%d", 5)), "");

    Cstr<6> s;
    s.printf("ab");
    // Appends to the earlier text; abcd123 is then cut to the five characters that fit.
    s.printf("cd%d", 123);
    EXPECT_EQ(textOf(s), "abcd1");
}

TEST(TextFormatTest, EveryFormattedWriteCallsTheHooksOnce)
{
    HookCountingStream s;
    s.printf("%d", 1);
    s.writeText("x");
    s.writeText("x y z", -1, true);
    s.writeLine("y");
    EXPECT_EQ(s.begins, 4);
    EXPECT_EQ(s.ends, 4);
    // Null text returns without opening a write, so the count stays at 4.
    s.writeText(nullptr);
    EXPECT_EQ(s.begins, 4);
    EXPECT_EQ(textOf(s), "1x'x y z'y\n");
}

TEST(TextFormatTest, WriteTextPlainAndQuoted)
{
    struct Case
    {
        std::string text;
        const char* expected;
    };
    // One special character gets a backslash, while two separators, as in "a b c", put the whole
    // text in quotes. Bytes outside printable ASCII become two hex digits, and the explicit length
    // of 3 keeps the zero byte in the text.
    const Case cases[] = {
        {"a b", "a\\ b"},       {"a b c", "'a b c'"},
        {"a,b:c", "'a,b:c'"},   {"a:b", "a\\:b"},
        {"it's", "it\\'s"},     {"x\\y", "x\\\\y"},
        {"\xe9", "\\E9"},       {std::string("a\0b", 3), "a\\00b"},
        {"\t\x7f", "\\09\\7F"}, {"", ""},
        {"plain", "plain"},
    };
    for (const auto& c : cases)
    {
        Cstr<64> s;
        s.writeText(c.text.data(), static_cast<int>(c.text.size()), true);
        EXPECT_EQ(textOf(s), c.expected) << c.text;
    }

    Cstr<16> plain;
    plain.writeText("abcdef", 3);
    plain.writeText("gh");
    plain.writeLine("!");
    EXPECT_EQ(textOf(plain), "abcgh!\n");
}

TEST(TextFormatTest, QuotedTextReadsBackUnchanged)
{
    // The last text is a backslash followed by 41; unless its backslash is escaped, the reader
    // would decode it to A.
    const std::string texts[] = {"a b", "a b c", "it's", "x\\y", "\xe9\x01", "A B,C:D", "'q'", "\\41"};
    for (const auto& text : texts)
    {
        Cstr<64> s;
        s.writeText(text.data(), static_cast<int>(text.size()), true);
        s.seek(0);
        char buf[64];
        int len = -1;
        int delim = -1;
        // Must stop the test on failure, since a length still at -1 would become a huge size in
        // the next line.
        ASSERT_TRUE(s.readToken(buf, &len, &delim, sizeof(buf), ", ", false)) << text;
        EXPECT_EQ(std::string(buf, static_cast<size_t>(len)), text);
        EXPECT_EQ(delim, 0);
    }
}
