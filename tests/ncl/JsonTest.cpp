// Tests of the JSON layer: types and conversions, member order, writes, limits and the pretty text form.
#include "ncl/Json.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using ncl::JsonDocument;
using ncl::JsonVariant;

namespace
{
// Hands over the length explicitly, so zero bytes inside the text reach the parser instead of
// ending it.
JsonDocument::ParseResult parseText(JsonDocument& doc, const std::string& text, int limit = 10)
{
    return doc.parse(text.data(), text.size(), limit);
}

// nested(2) gives {"a":{"a":1}}; a depth of 0 gives the bare number 1.
std::string nested(int depth)
{
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += "{\"a\":";
    text += "1";
    for (int i = 0; i < depth; ++i)
        text += "}";
    return text;
}
} // namespace

TEST(Json, TypeTestsAndConversions)
{
    JsonDocument doc(4096);
    ASSERT_EQ(parseText(doc, R"({"n":null,"t":true,"u":7,"i":-3,"f":1.5,"s":"2.5","a":[1],"o":{}})"),
              JsonDocument::ParseResult::ok);
    auto root = doc.root();

    struct Case
    {
        // One row holds the expected answer of each type test for one member, then its conversions
        // to double and bool.
        const char* key;
        bool null, boolean, integer, isUnsigned, floating, string, array, object;
        double asDouble;
        bool asBool;
    };
    // The type tests overlap for numbers: 7 is both integer and unsigned, while -3 is integer
    // alone. The text "2.5" converts to the double 2.5 but to false as a bool, and containers
    // convert to 0 and false.
    const Case cases[] = {
        {"n", true, false, false, false, false, false, false, false, 0.0, false},
        {"t", false, true, false, false, false, false, false, false, 1.0, true},
        {"u", false, false, true, true, false, false, false, false, 7.0, true},
        {"i", false, false, true, false, false, false, false, false, -3.0, true},
        {"f", false, false, false, false, true, false, false, false, 1.5, true},
        {"s", false, false, false, false, false, true, false, false, 2.5, false},
        {"a", false, false, false, false, false, false, true, false, 0.0, false},
        {"o", false, false, false, false, false, false, false, true, 0.0, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.key);
        auto v = root.getMember(c.key);
        // A member holding null is valid, unlike a missing one, so this check comes before the
        // type tests.
        ASSERT_TRUE(v.isValid());
        EXPECT_EQ(v.isNull(), c.null);
        EXPECT_EQ(v.isBool(), c.boolean);
        EXPECT_EQ(v.isInteger(), c.integer);
        EXPECT_EQ(v.isUnsigned(), c.isUnsigned);
        EXPECT_EQ(v.isFloat(), c.floating);
        EXPECT_EQ(v.isNumber(), c.integer || c.floating);
        EXPECT_EQ(v.isString(), c.string);
        EXPECT_EQ(v.isArray(), c.array);
        EXPECT_EQ(v.isObject(), c.object);
        EXPECT_DOUBLE_EQ(v.asDouble(), c.asDouble);
        EXPECT_EQ(v.asBool(), c.asBool);
    }
    EXPECT_STREQ(root.getMember("s").asString(), "2.5");
    // Numbers are not turned into text: asString gives a null pointer for a float, so callers must
    // check before using the result.
    EXPECT_EQ(root.getMember("f").asString(), nullptr);
    EXPECT_EQ(root.getMember("i").asInt64(), -3);

    // A missing member also reports isNull, so isValid is what tells it from a stored null.
    // Writing to it fails with false instead of creating the member.
    auto missing = root.getMember("nothing");
    EXPECT_FALSE(missing.isValid());
    EXPECT_TRUE(missing.isNull());
    EXPECT_FALSE(missing.setInt(1));
    EXPECT_EQ(missing.size(), 0u);
}

TEST(Json, MembersKeepDocumentOrderAndCanBeRemoved)
{
    JsonDocument doc(4096);
    ASSERT_EQ(parseText(doc, R"({"z":1,"a":2,"m":3})"), JsonDocument::ParseResult::ok);
    auto root = doc.root();
    // A new member goes to the end, so removing "a" afterwards leaves z, m, b in that order.
    root.getOrAddMember("b").setInt(4);
    EXPECT_TRUE(root.removeMember("a"));
    EXPECT_FALSE(root.removeMember("a"));

    std::vector<std::string> keys;
    std::vector<int64_t> values;
    for (auto m : root.members())
    {
        keys.push_back(m.key());
        values.push_back(m.value().asInt64());
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"z", "m", "b"}));
    EXPECT_EQ(values, (std::vector<int64_t>{1, 3, 4}));

    // An existing member is taken, not duplicated.
    root.getOrAddMember("z").setString("x");
    // Setting a string on "z" replaces its integer in place, so the count stays at 3.
    EXPECT_EQ(root.size(), 3u);
    EXPECT_STREQ(root.getMember("z").asString(), "x");
    // A non-object cannot take members.
    EXPECT_FALSE(root.getMember("m").getOrAddMember("k").isValid());
}

TEST(Json, PrettyTextUsesTwoSpacesCrLfAndColonBlank)
{
    JsonDocument doc(4096);
    // The root of a new document holds no object yet; adding the first member makes it one.
    auto root = doc.root();
    root.getOrAddMember("type").setString("snapshot.11");
    auto data = root.getOrAddMember("data");
    // The float must print with its own short digits. Widened to double first, 0.1f would read
    // about 0.100000001.
    data.getOrAddMember("gain").setFloat(0.1f);
    data.getOrAddMember("on").setBool(true);
    data.getOrAddMember("empty").setEmptyObject();
    auto list = root.getOrAddMember("list");
    // Adding an element to the new, still empty member turns it into an array.
    list.addElement().setInt(1);
    list.addElement().setInt(-2);

    EXPECT_EQ(doc.toPrettyText(), "{\r\n"
                                  "  \"type\": \"snapshot.11\",\r\n"
                                  "  \"data\": {\r\n"
                                  "    \"gain\": 0.1,\r\n"
                                  "    \"on\": true,\r\n"
                                  "    \"empty\": {}\r\n"
                                  "  },\r\n"
                                  "  \"list\": [\r\n"
                                  "    1,\r\n"
                                  "    -2\r\n"
                                  "  ]\r\n"
                                  "}");

    // Line breaks inside texts stay escaped, and bytes that are not UTF-8 never stop the writer.
    JsonDocument other(256);
    // The byte 0xff cannot occur in UTF-8. It comes out as the replacement character U+FFFD, whose
    // bytes are EF BF BD, while the line feed becomes a backslash and an n.
    other.root().getOrAddMember("t").setString("a\nb\xff");
    EXPECT_EQ(other.toPrettyText(), "{\r\n  \"t\": \"a\\nb\xef\xbf\xbd\"\r\n}");

    // The text parses back to the same document.
    JsonDocument again(4096);
    const auto text = doc.toPrettyText();
    ASSERT_EQ(parseText(again, text), JsonDocument::ParseResult::ok);
    // Comparing the texts covers member order, number form and nesting in one step.
    EXPECT_EQ(again.toPrettyText(), text);
}

TEST(Json, NestingLimitRefusesDeeperDocuments)
{
    // The limit counts open containers: ten nested objects pass at the default limit of 10, the
    // eleventh is refused.
    JsonDocument doc(4096);
    EXPECT_EQ(parseText(doc, nested(10)), JsonDocument::ParseResult::ok);
    EXPECT_EQ(parseText(doc, nested(11)), JsonDocument::ParseResult::tooDeep);
    // The failed parse also discards the document that the successful parse before it had left.
    EXPECT_TRUE(doc.root().isNull());
    // Arrays count towards the limit like objects: three levels against a limit of 2.
    EXPECT_EQ(parseText(doc, "[[[1]]]", 2), JsonDocument::ParseResult::tooDeep);
    // Text that breaks off after the colon is invalid input; the separate empty result is for text
    // of length zero.
    EXPECT_EQ(parseText(doc, "{\"a\":", 10), JsonDocument::ParseResult::invalidInput);
    EXPECT_EQ(parseText(doc, "", 10), JsonDocument::ParseResult::emptyInput);
}

TEST(Json, OnlyWhiteSpaceMayFollowTheValueAndNoKeyHoldsAZero)
{
    using R = JsonDocument::ParseResult;
    // The explicit lengths keep zero bytes in the strings: the object takes 10 characters, so 11
    // adds the zero and 14 adds three braces too. An escaped zero is refused in a key but accepted
    // in a value.
    const std::pair<std::string, R> cases[] = {
        {"{\"mute\":1} \r\n\t", R::ok},
        {"{\"mute\":1} x", R::invalidInput},
        {std::string("{\"mute\":1}\0{{{", 14), R::invalidInput},
        {std::string("{\"mute\":1}\0", 11), R::invalidInput},
        {R"({"mute\u0000x":1})", R::invalidInput},
        {R"({"name":"a\u0000b"})", R::ok},
    };
    for (const auto& [text, result] : cases)
    {
        JsonDocument doc(4096);
        EXPECT_EQ(parseText(doc, text), result) << text;
        // The root is non-null exactly when parsing succeeded, so trailing rubbish also discards
        // the value read before it.
        EXPECT_EQ(doc.root().isNull(), result != R::ok) << text;
    }
}

TEST(Json, SizeLimitRefusesWritesAndParses)
{
    JsonDocument doc(4 * JsonDocument::slotSize);
    auto root = doc.root();
    int added = 0;
    // Adds k0, k1 and so on until the document refuses one, which it signals with an invalid
    // variant.
    while (root.getOrAddMember(("k" + std::to_string(added)).c_str()).isValid())
        ++added;
    EXPECT_GT(added, 0);
    EXPECT_LT(added, 4);
    EXPECT_TRUE(doc.overflowed());
    EXPECT_LE(doc.memoryUsage(), doc.capacity());
    // The refused member must leave no half-made entry behind, so the size equals the number of
    // successful additions.
    EXPECT_EQ(root.size(), static_cast<size_t>(added));

    // Clearing gives the space back and resets the overflow flag, so the next failure is seen on
    // its own.
    doc.clear();
    EXPECT_FALSE(doc.overflowed());
    EXPECT_EQ(parseText(doc, R"({"a":"a text far too long to fit in four slots"})"),
              JsonDocument::ParseResult::noMemory);
    EXPECT_TRUE(doc.overflowed());
    EXPECT_EQ(parseText(doc, R"({"a":1})"), JsonDocument::ParseResult::ok);
    // The exact figure shows that the memory of the failed parse before it was given back and not
    // added to.
    EXPECT_EQ(doc.memoryUsage(), 2 * JsonDocument::slotSize + 2);
}

TEST(Json, DeepCopyWorksAcrossDocumentsAndIntoItself)
{
    JsonDocument source(4096);
    ASSERT_EQ(parseText(source, R"({"a":{"b":[1,"x"]}})"), JsonDocument::ParseResult::ok);
    JsonDocument target(4096);
    ASSERT_TRUE(target.root().getOrAddMember("copy").setCopyOf(source.root().getMember("a")));
    EXPECT_EQ(target.root().getMember("copy").getMember("b").getElement(1).asString(), std::string("x"));

    auto inner = source.root().getMember("a");
    // The target is already a member of the object being copied when the copy starts. A copy that
    // followed its own growing output would not end, so the source has to be fixed first.
    ASSERT_TRUE(inner.getOrAddMember("self").setCopyOf(inner));
    EXPECT_EQ(source.root().getMember("a").getMember("self").getMember("b").size(), 2u);
}
