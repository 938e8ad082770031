// Tests of the node protocol's token writers.
#include "ncl/BinaryTokens.h"

#include "ncl/Cbin.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using Bytes = std::vector<uint8_t>;

Bytes written(const std::function<void(Cbinarystream&)>& write)
{
    // 512 bytes leave room for the longest token written here, a two-byte prefix and 256
    // characters. A writer that refuses its value leaves the position at 0, which gives an empty
    // vector.
    Cbin<512> out;
    write(out);
    return Bytes(out.getData(), out.getData() + out.getPos());
}

// The prefix is taken by value, so it can be extended and returned without touching the caller's.
Bytes withPrefix(Bytes prefix, const std::string& text)
{
    prefix.insert(prefix.end(), text.begin(), text.end());
    return prefix;
}
} // namespace

TEST(BinaryTokens, NumbersIndexesAndHashes)
{
    struct Case
    {
        const char* name;
        std::function<void(Cbinarystream&)> write;
        Bytes bytes;
    };
    // Integers from 0 to 63 are their own single byte. Others take 0xD3 with 16 bits if they fit,
    // else 0xD4 with 32 bits, high byte first, so 70000 becomes 00 01 11 70. An index is stored
    // less one: 64 gives 0x40 + 63 = 0x7F and 100 gives 0xD2 with 99. Indexes 0 and 65537 are out
    // of range and write nothing. Floats and positions differ only in their tag.
    const Case cases[] = {
        {"int -1", [](Cbinarystream& o) { ncl::writeInt(o, -1); }, {0xD3, 0xFF, 0xFF}},
        {"int 70000", [](Cbinarystream& o) { ncl::writeInt(o, 70000); }, {0xD4, 0x00, 0x01, 0x11, 0x70}},
        {"int 63", [](Cbinarystream& o) { ncl::writeInt(o, 63); }, {0x3F}},
        {"int 0", [](Cbinarystream& o) { ncl::writeInt(o, 0); }, {0x00}},
        {"int 64", [](Cbinarystream& o) { ncl::writeInt(o, 64); }, {0xD3, 0x00, 0x40}},
        {"int -32768", [](Cbinarystream& o) { ncl::writeInt(o, -32768); }, {0xD3, 0x80, 0x00}},
        {"int 32768", [](Cbinarystream& o) { ncl::writeInt(o, 32768); }, {0xD4, 0x00, 0x00, 0x80, 0x00}},
        {"index 1", [](Cbinarystream& o) { ncl::writeIndex(o, 1); }, {0x40}},
        {"index 64", [](Cbinarystream& o) { ncl::writeIndex(o, 64); }, {0x7F}},
        {"index 100", [](Cbinarystream& o) { ncl::writeIndex(o, 100); }, {0xD2, 0x00, 0x63}},
        {"index 65536", [](Cbinarystream& o) { ncl::writeIndex(o, 65536); }, {0xD2, 0xFF, 0xFF}},
        {"index 0", [](Cbinarystream& o) { ncl::writeIndex(o, 0); }, {}},
        {"index 65537", [](Cbinarystream& o) { ncl::writeIndex(o, 65537); }, {}},
        {"float -10", [](Cbinarystream& o) { ncl::writeFloat(o, -10.0f); }, {0xD5, 0xC1, 0x20, 0x00, 0x00}},
        {"position 0.5", [](Cbinarystream& o) { ncl::writePosition(o, 0.5f); }, {0xD6, 0x3F, 0x00, 0x00, 0x00}},
        {"hash", [](Cbinarystream& o) { ncl::writeHash(o, 0x12345678u); }, {0xD7, 0x12, 0x34, 0x56, 0x78}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(written(c.write), c.bytes) << c.name;
}

TEST(BinaryTokens, StringsKeysAndCharacters)
{
    // The lengths sit on the edges of the prefix forms. Up to 64 characters the prefix is 0x80 +
    // length - 1, so 64 gives 0xBF; from 65 it is 0xD1 and a byte holding length - 1. That byte
    // ends at 256, and longer text is cut there.
    const std::string s64(64, 's'), s65(65, 't'), s256(256, 'u'), s300(300, 'v');
    // A length stored less one cannot express zero, so empty text has its own token, and null is
    // written the same way.
    EXPECT_EQ(written([](Cbinarystream& o) { ncl::writeString(o, ""); }), Bytes{0xD0});
    EXPECT_EQ(written([](Cbinarystream& o) { ncl::writeString(o, nullptr); }), Bytes{0xD0});
    EXPECT_EQ(written([](Cbinarystream& o) { ncl::writeString(o, "ab"); }), (Bytes{0x81, 'a', 'b'}));
    EXPECT_EQ(written([&](Cbinarystream& o) { ncl::writeString(o, s64.c_str()); }), withPrefix({0xBF}, s64));
    EXPECT_EQ(written([&](Cbinarystream& o) { ncl::writeString(o, s65.c_str()); }), withPrefix({0xD1, 0x40}, s65));
    EXPECT_EQ(written([&](Cbinarystream& o) { ncl::writeString(o, s256.c_str()); }), withPrefix({0xD1, 0xFF}, s256));
    EXPECT_EQ(written([&](Cbinarystream& o) { ncl::writeString(o, s300.c_str()); }),
              withPrefix({0xD1, 0xFF}, s300.substr(0, 256)));

    // With an explicit length a zero byte is ordinary data and does not end the string.
    const uint8_t withZero[] = {'a', 0, 'b'};
    EXPECT_EQ(written([&](Cbinarystream& o) { ncl::writeString(o, withZero, 3); }), (Bytes{0x82, 'a', 0, 'b'}));

    // Names use 0xC0 + length - 1, which leaves room for 16 characters: 0xC4 for five, and the
    // 17-letter name loses its last.
    EXPECT_EQ(written([](Cbinarystream& o) { ncl::writeName(o, "eq_on"); }), withPrefix({0xC4}, "eq_on"));
    EXPECT_EQ(written([](Cbinarystream& o) { ncl::writeName(o, "abcdefghijklmnopq"); }),
              withPrefix({0xCF}, "abcdefghijklmnop"));
    // Unlike an empty string, an empty name writes no token at all.
    EXPECT_EQ(written([](Cbinarystream& o) { ncl::writeName(o, ""); }), Bytes{});

    // Raw characters carry no tag or length; the flag decides whether a closing zero follows.
    EXPECT_EQ(written([](Cbinarystream& o) { ncl::writeChars(o, "ab", true); }), (Bytes{'a', 'b', 0}));
    EXPECT_EQ(written([](Cbinarystream& o) { ncl::writeChars(o, "ab", false); }), (Bytes{'a', 'b'}));
}
