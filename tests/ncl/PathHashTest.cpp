// Tests of the path and string hash: fixed vectors and agreement with a reference written from the block layout.
#include "ncl/Cstrref.h"
#include "ncl/TextHash.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace
{
// Reference built the other way round: first pick out the hashed bytes, then count the blocks the layout implies.
uint32_t referenceHash(const std::string& text, bool fold, uint32_t seed)
{
    // An empty text hashes to 0, not to the seed. A text of blanks only does not stop here: it
    // goes on to mix one empty block.
    if (text.empty())
        return 0;

    std::vector<uint8_t> bytes;
    size_t lastPos = 0;
    for (size_t i = 0; i < text.size(); ++i)
    {
        auto c = static_cast<uint8_t>(text[i]);
        // Only the blank is skipped; a tab is hashed like any other byte.
        if (c == ' ')
            continue;
        // Folding covers the ASCII letters alone, so bytes from 0x80 up stay as they are.
        if (fold && c >= 'a' && c <= 'z')
            c = static_cast<uint8_t>(c - 32);
        bytes.push_back(c);
        lastPos = i;
    }

    // Rounds up, so 5 bytes need 2 blocks. For "abcd " the 4 bytes give 1 block, and lastPos 3 in
    // a text of 5 adds the empty one; in "ab cd" lastPos is 4, so it stays at 1.
    size_t blocks = (bytes.size() + 3) / 4;
    // Blanks after a completed block open one more, empty block.
    if (bytes.size() % 4 == 0 && (bytes.empty() || lastPos + 1 < text.size()))
        ++blocks;

    // Valid for r from 1 to 31; with 0 the right shift would be by 32, which is undefined.
    auto rotl = [](uint32_t v, unsigned r) { return static_cast<uint32_t>((v << r) | (v >> (32u - r))); };
    uint32_t h = seed;
    for (size_t b = 0; b < blocks; ++b)
    {
        // The first byte ends up highest: folded "abc" packs to 0x414243. An empty block leaves k
        // at 0, yet the step below still changes h.
        uint32_t k = 0;
        for (size_t j = b * 4; j < std::min(bytes.size(), b * 4 + 4); ++j)
            k = (k << 8) | bytes[j];
        k = rotl(k * 0xcc9e2d51u, 15) * 0x1b873593u;
        h = rotl(h ^ k, 13) * 5u + 0xe6546b64u;
    }
    // The count leaves out blanks, which is why "a b c" and "abc" share one hash.
    return h ^ static_cast<uint32_t>(bytes.size());
}

uint32_t hashOf(const std::string& s, bool fold, uint32_t seed)
{
    return ncl::hashText(s.data(), static_cast<int>(s.size()), fold, seed);
}
} // namespace

TEST(PathHash, KnownVectors)
{
    EXPECT_EQ(hashOf("abc", true, ncl::pathHashSeed), 0x103e097cu);
    EXPECT_EQ(hashOf("ABC", true, ncl::pathHashSeed), 0x103e097cu);
    EXPECT_EQ(hashOf("a b c", true, ncl::pathHashSeed), 0x103e097cu);
    EXPECT_EQ(hashOf("abc", true, ncl::stringHashSeed), 0xaac86121u);
    EXPECT_EQ(hashOf("abc", false, ncl::pathHashSeed), 0xcf26efdcu);
    EXPECT_NE(hashOf("ABC", false, ncl::pathHashSeed), 0xcf26efdcu);
}

TEST(PathHash, EmptyAndDegenerateInputs)
{
    EXPECT_EQ(ncl::hashText("abc", 0, true, ncl::pathHashSeed), 0u);
    EXPECT_EQ(ncl::hashText("abc", -1, true, ncl::pathHashSeed), 0u);
    EXPECT_EQ(ncl::hashText(nullptr, 3, true, ncl::pathHashSeed), 0u);
    // Only the given length counts, not the terminator.
    EXPECT_EQ(ncl::hashText("abcdef", 3, true, ncl::pathHashSeed), 0x103e097cu);
}

TEST(PathHash, TrailingBlankAfterFullBlockMixesAnEmptyBlock)
{
    // One trailing blank or three add the same single empty block. In "ab cd" the blank comes
    // before the fourth byte, so no block is added.
    const auto full = hashOf("abcd", true, ncl::pathHashSeed);
    EXPECT_NE(hashOf("abcd ", true, ncl::pathHashSeed), full);
    EXPECT_EQ(hashOf("abcd ", true, ncl::pathHashSeed), hashOf("abcd   ", true, ncl::pathHashSeed));
    EXPECT_EQ(hashOf("abcd ", true, ncl::pathHashSeed), referenceHash("abcd ", true, ncl::pathHashSeed));
    EXPECT_EQ(hashOf("ab cd", true, ncl::pathHashSeed), full);
}

TEST(PathHash, AgreesWithReferenceOnRandomTexts)
{
    // The fixed seed makes a failing text come up again on the next run.
    std::mt19937 rng(12345);
    // The blank, the tab and the bytes above 0x7f are the risky ones: skipping, not skipping, and
    // sign extension of char.
    const std::string alphabet = "abcxyzABCXYZ0123456789._$~/ \t\x80\xff";
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> len(1, 70);

    for (int n = 0; n < 2000; ++n)
    {
        std::string s;
        for (int i = len(rng); i > 0; --i)
            s += alphabet[pick(rng)];

        for (bool fold : {true, false})
            for (uint32_t seed : {ncl::pathHashSeed, ncl::stringHashSeed})
                ASSERT_EQ(hashOf(s, fold, seed), referenceHash(s, fold, seed)) << '"' << s << '"';
    }
}

TEST(PathHash, StringViewHashCoversARangeOfItsText)
{
    const Cstrref text("xxabcyy");
    EXPECT_EQ(text.hash(2, 3, true, ncl::pathHashSeed), 0x103e097cu);
    EXPECT_EQ(text.hash(2, 3, true, ncl::stringHashSeed), 0xaac86121u);
    EXPECT_EQ(text.hash(2, 3, false, ncl::pathHashSeed), 0xcf26efdcu);
    // A length past the end is cut to the text, so 100 covers just "abc".
    EXPECT_EQ(Cstrref("abc").hash(0, 100, true, ncl::pathHashSeed), 0x103e097cu);

    // Empty, negative and out-of-range requests give 0 instead of being moved into range; start 7
    // is already the end of this seven-character text.
    for (auto range : {std::pair<int, int>{0, 0}, {0, -1}, {-1, 3}, {7, 1}, {9, 1}})
        EXPECT_EQ(text.hash(range.first, range.second, true, ncl::pathHashSeed), 0u);
}
