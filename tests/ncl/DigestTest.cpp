// Tests for the MD5 and SHA-1 digests against published vectors, with one-shot and piecewise feeding.
#include "ncl/Md5.h"
#include "ncl/Sha1.h"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
// Holds one message with its two expected digests as lower-case hex text, the form hex() produces,
// so a failed comparison prints readable strings.
struct Vector
{
    std::string message;
    const char* md5;
    const char* sha1;
};

// Zero times gives an empty string.
std::string repeat(const std::string& s, size_t times)
{
    std::string out;

    for (size_t i = 0; i < times; ++i)
        out += s;

    return out;
}

// Messages around the 56-byte length-field limit and the 64-byte block edge.
std::string digits(size_t length)
{
    // Twenty repeats give 200 characters, so a length above 200 would quietly yield a shorter
    // message. digits(65) is six full runs plus "01234".
    return repeat("0123456789", 20).substr(0, length);
}

// Built on the first call and shared by reference afterwards. checkCopyAndCompare picks the "abc"
// row by its index 2, so new rows belong after that one.
const std::vector<Vector>& vectors()
{
    static const std::vector<Vector> table = {
        // RFC 1321 test suite (SHA-1 values for the same messages from FIPS 180 / RFC 3174 where published there).
        {"", "d41d8cd98f00b204e9800998ecf8427e", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"a", "0cc175b9c0f1b6a831c399e269772661", "86f7e437faa5a7fce15d1ddcb9eaeaea377667b8"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0", "c12252ceda8be8994d5fa0290a47231c1d16aae3"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b", "32d10c7b8cf96570ca04ce37f2a19d84240d3a89"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f",
         "761c457bf73b14d27e9e9265c46f4b4dda11f940"},
        {repeat("1234567890", 8), "57edf4a22be3c955ac49da2e2107b67a", "50abf5706a150990a08b2c5ea40fa0e585554732"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "8215ef0796a20bcaaae116d3876c664a",
         "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {repeat("01234567", 80), "ffeaeb581c29c85301f6d7252808fa3d", "dea356a2cddd90c7a7ecedc5ebb563934f460452"},
        {digits(55), "6e7a4fc92eb1c3f6e652425bcc8d44b5", "9f3a4ce7f66b1b74c34da2c5d732c39f81e0f8df"},
        {digits(56), "8af270b2847610e742b0791b53648c09", "0a40b8fbdaafb7c29651618ac15d27e772287130"},
        {digits(63), "c5e256437e758092dbfe06283e489019", "984b0f2f6d78c24020f5a79d409f67ab99302891"},
        {digits(64), "7f7bfd348709deeaace19e3f535f8c54", "cf0800f7644ace3cb4c3fa33388d3ba0ea3c8b6e"},
        {digits(65), "beb9f48bc802ca5ca043bcc15e219a5a", "92de3a8444fe6d15268f0ba810aa43bc8b3a4ffe"},
        {digits(119), "42eec8502cb0ed8f0d05aa5a24463b6a", "d1ba16c5f745875597b6d0b9061f30b5a5c89092"},
        {digits(120), "71877a6051c58e0e9246babc177ca5f2", "deb4cf0a6f315d8403e5eff0923a8c5c52f21ac8"},
    };
    return table;
}

// Two digits per byte keep leading zeros: the byte 0x0a becomes "0a", and a 16-byte digest becomes
// 32 characters.
std::string hex(const uint8_t* bytes, int length)
{
    std::string out;
    // Room for two hex digits and the terminating zero that snprintf writes.
    char digit[3];

    for (int i = 0; i < length; ++i)
    {
        std::snprintf(digit, sizeof(digit), "%02x", bytes[i]);
        out += digit;
    }

    return out;
}

// The pointer lives no longer than the string. A temporary made from a literal lasts until the end
// of the call it is passed to, which is enough for an update.
const uint8_t* bytesOf(const std::string& s)
{
    return reinterpret_cast<const uint8_t*>(s.data());
}

// Each digest behind one face, so both run through the same cases.
struct Md5
{
    using Context = Md5Context;
    static constexpr int digestSize = 16;
    static void init(Context* c) { md5Init(c); }
    static void update(Context* c, const uint8_t* d, uint32_t n) { md5Update(c, d, n); }
    static void finish(Context* c) { md5Final(c); }
    static const uint8_t* digest(Context* c) { return md5Digest(c); }
    // Selects the column of the table that belongs to this digest; the templates below name
    // neither column themselves.
    static const char* expected(const Vector& v) { return v.md5; }
    static void copy(Context* c, uint8_t* out) { md5CopyDigest(c, out); }
    static bool equals(const uint8_t* a, const uint8_t* b) { return md5DigestEquals(a, b); }
};

struct Sha1
{
    using Context = Sha1Context;
    static constexpr int digestSize = 20;
    static void init(Context* c) { sha1Init(c); }
    static void update(Context* c, const uint8_t* d, uint32_t n) { sha1Update(c, d, n); }
    static void finish(Context* c) { sha1Final(c); }
    static const uint8_t* digest(Context* c) { return sha1Digest(c); }
    static const char* expected(const Vector& v) { return v.sha1; }
    static void copy(Context* c, uint8_t* out) { sha1CopyDigest(c, out); }
    static bool equals(const uint8_t* a, const uint8_t* b) { return sha1DigestEquals(a, b); }
};

/** Feeds the message in pieces that end at the given cut positions. */
template <typename D> std::string digestInPieces(const std::string& message, const std::vector<size_t>& cuts)
{
    typename D::Context ctx;
    D::init(&ctx);
    size_t from = 0;

    for (size_t cut : cuts)
    {
        // Cuts must ascend and stay within the message, since cut - from is unsigned and would
        // wrap otherwise. A cut at 0 makes this an update of zero bytes, which must leave the
        // digest unchanged.
        D::update(&ctx, bytesOf(message) + from, static_cast<uint32_t>(cut - from));
        from = cut;
    }

    // Feeds what follows the last cut: the whole message when there are no cuts, and nothing when
    // the last cut is at the end. "abc" with cuts 1 and 2 goes in as "a", "b", "c".
    D::update(&ctx, bytesOf(message) + from, static_cast<uint32_t>(message.size() - from));
    D::finish(&ctx);
    return hex(D::digest(&ctx), D::digestSize);
}

template <typename D> void checkPublishedVectors()
{
    for (const auto& v : vectors())
    {
        SCOPED_TRACE("length " + std::to_string(v.message.size()) + ": " + v.message.substr(0, 20));
        EXPECT_EQ(digestInPieces<D>(v.message, {}), D::expected(v));

        // Both ends count as cuts, so a 64-byte message is split in 65 ways, including an empty
        // first and an empty last piece. ASSERT leaves the function at the first wrong split, so
        // one fault does not print a failure for each position.
        for (size_t cut = 0; cut <= v.message.size(); ++cut)
            ASSERT_EQ(digestInPieces<D>(v.message, {cut}), D::expected(v)) << "split at " << cut;

        std::vector<size_t> everyByte;

        // Starts at 1 and stops before the size because digestInPieces feeds the last byte itself.
        // For the messages "" and "a" the list stays empty and the message goes in with one
        // update.
        for (size_t i = 1; i < v.message.size(); ++i)
            everyByte.push_back(i);

        EXPECT_EQ(digestInPieces<D>(v.message, everyByte), D::expected(v)) << "byte at a time";
    }
}

// Feeds 1000 chunks of 1000 bytes. As 1000 is 15 * 64 + 40, the chunk edges fall at changing
// offsets within the 64-byte blocks, so the buffered remainder differs from call to call.
template <typename D> std::string millionAs()
{
    const std::string chunk(1000, 'a');
    typename D::Context ctx;
    D::init(&ctx);

    for (int i = 0; i < 1000; ++i)
        D::update(&ctx, bytesOf(chunk), static_cast<uint32_t>(chunk.size()));

    D::finish(&ctx);
    return hex(D::digest(&ctx), D::digestSize);
}

template <typename D> void checkCopyAndCompare()
{
    // Two contexts are in use at the same time, so state shared between them would show up as a
    // wrong digest.
    typename D::Context a, b;
    D::init(&a);
    D::init(&b);
    D::update(&a, bytesOf("abc"), 3);
    D::update(&b, bytesOf("abd"), 3);
    D::finish(&a);
    D::finish(&b);

    // One spare byte past the digest shows that only the digest's own bytes are copied and compared.
    uint8_t copy[D::digestSize + 1];
    uint8_t other[D::digestSize + 1];
    copy[D::digestSize] = 1;
    D::copy(&a, copy);
    EXPECT_EQ(copy[D::digestSize], 1);
    // Row 2 of the table is "abc", the message fed to the first context.
    EXPECT_EQ(hex(copy, D::digestSize), D::expected(vectors()[2]));
    EXPECT_TRUE(D::equals(copy, D::digest(&a)));
    EXPECT_FALSE(D::equals(D::digest(&a), D::digest(&b)));

    // Copies the digest without the spare byte, which is then set to 2 against the 1 in the first
    // buffer. A comparison that read one byte too far would report a difference.
    std::copy(copy, copy + D::digestSize, other);
    other[D::digestSize] = 2;
    EXPECT_TRUE(D::equals(copy, other));
    // Flips one bit in the last digest byte, so a comparison that stopped early would miss it.
    other[D::digestSize - 1] ^= 1;
    EXPECT_FALSE(D::equals(copy, other));
}
} // namespace

TEST(Md5, PublishedVectorsInOneOrManyPieces)
{
    checkPublishedVectors<Md5>();
}

TEST(Sha1, PublishedVectorsInOneOrManyPieces)
{
    checkPublishedVectors<Sha1>();
}

TEST(Md5, MillionAsInChunks)
{
    EXPECT_EQ(millionAs<Md5>(), "7707d6ae4e027c70eea2a935c2296f21");
}

TEST(Sha1, MillionAsInChunks)
{
    EXPECT_EQ(millionAs<Sha1>(), "34aa973cd4c4daa4f61eeb2bdbad27316534016f");
}

TEST(Md5, CopyAndCompareDigests)
{
    checkCopyAndCompare<Md5>();
}

TEST(Sha1, CopyAndCompareDigests)
{
    checkCopyAndCompare<Sha1>();
}
