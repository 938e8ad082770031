// The document frame: header, version rule, nesting and size limits, and the file write.
#include "library/DocumentFrame.h"

#include "LibraryRig.h"
#include "ae/Csysconfig.h"

using zarn::test::LibraryRig;

namespace
{
class DocumentFrameTest : public LibraryRig
{
};

std::vector<std::string> memberKeys(ncl::JsonVariant object)
{
    std::vector<std::string> keys;
    for (auto member : object.members())
        keys.emplace_back(member.key());
    return keys;
}

std::string nested(int levels)
{
    std::string text;
    for (int i = 0; i < levels; ++i)
        text += i == 0 ? "{\"type\":\"snapshot.11\",\"a\":" : "{\"a\":";
    text += "1";
    text.append((size_t) levels, '}');
    return text;
}
} // namespace

TEST_F(DocumentFrameTest, HeadersHoldTheirMembersInOrder)
{
    ncl::JsonDocument document(4096);
    auto root = document.root();
    root.setEmptyObject();
    writeDocumentHeader(root, "snapshot.11");
    EXPECT_EQ(memberKeys(root), (std::vector<std::string>{"type", "creator_fw", "creator_sn", "creator_model",
                                                          "creator_version", "creator_name", "created"}));
    const char* const expected[][2] = {{"type", "snapshot.11"},           {"creator_fw", "VERSION_FULL"},
                                       {"creator_sn", "NO_SERIAL"},       {"creator_model", "ZARN-EDIT"},
                                       {"creator_version", "3.3.4"},      {"creator_name", "Zarn-Edit"},
                                       {"created", "2025-03-09 14:05:07"}};
    for (const auto& member : expected)
        EXPECT_STREQ(root.getMember(member[0]).asString(), member[1]) << member[0];

    getSystemConfig()->consolename.setFromText("", -1, ncl::noForce, ncl::editorSource);
    ncl::JsonDocument shortForm(4096);
    auto shortRoot = shortForm.root();
    shortRoot.setEmptyObject();
    writeShortDocumentHeader(shortRoot, "faderlayer.1");
    EXPECT_EQ(memberKeys(shortRoot),
              (std::vector<std::string>{"type", "creator", "creator_vers", "creator_model", "creator_name"}));
    EXPECT_STREQ(shortRoot.getMember("creator").asString(), "ZARN Edit");
    EXPECT_STREQ(shortRoot.getMember("creator_model").asString(), "zarn");
    EXPECT_STREQ(shortRoot.getMember("creator_name").asString(), "");
    getSystemConfig()->consolename.setFromText("Zarn-Edit", -1, ncl::noForce, ncl::editorSource);
}

TEST_F(DocumentFrameTest, VersionsAreReadFromTheDigitsAfterThePoint)
{
    struct Case
    {
        const char* document;
        int loaded;
        int saved;
    };
    const Case cases[] = {
        {R"({"type":"snapshot.11"})", 11, 11},
        {R"({"type":"fxpreset.7"})", 7, 7},
        {R"({"type":"snapshot.9x"})", 9, 9},
        {R"({"type":"snapshot.0"})", 99, 0},
        {R"({"type":"snapshot.05"})", 995, 5},
        {R"({"type":"snapshot.6"})", 6, 6},
        {R"({"type":"snapshot"})", 99, 0},
        {R"({"type":11})", 99, 0},
        {R"({})", 99, 0},
    };
    for (const auto& c : cases)
    {
        ncl::JsonDocument document(1024);
        ASSERT_EQ(document.parse(c.document, std::strlen(c.document)), ncl::JsonDocument::ParseResult::ok);
        EXPECT_EQ(readDocumentVersion(document.root()), c.loaded) << c.document;
        EXPECT_EQ(readSavedSnapshotVersion(document.root()), c.saved) << c.document;
    }
}

TEST_F(DocumentFrameTest, TenLevelsOfNestingParseAndElevenDoNot)
{
    ncl::JsonDocument document(getDocumentLimits(DocumentKind::snapshot).pool);
    const auto ten = nested(10), eleven = nested(11);
    EXPECT_EQ(parseDocument(document, juce::MemoryBlock(ten.data(), ten.size())), ncl::JsonDocument::ParseResult::ok);
    EXPECT_EQ(parseDocument(document, juce::MemoryBlock(eleven.data(), eleven.size())),
              ncl::JsonDocument::ParseResult::tooDeep);
}

TEST_F(DocumentFrameTest, AWriteReplacesTheWholeFileOrNothing)
{
    ncl::JsonDocument small(getDocumentLimits(DocumentKind::fxPreset).pool);
    small.root().getOrAddMember("type").setString("fxpreset.11");

    // Over a longer file nothing of the old content stays; a missing folder is made.
    const auto file = folder.getChildFile("new/folder/preset.fx");
    file.create();
    file.replaceWithText(std::string(5000, 'x'));
    ASSERT_TRUE(writeDocument(small, DocumentKind::fxPreset, file));
    EXPECT_EQ(file.loadFileAsString(), "{\r\n  \"type\": \"fxpreset.11\"\r\n}");
    EXPECT_TRUE(writeDocument(small, DocumentKind::fxPreset, folder.getChildFile("elsewhere/preset.fx")));

    // Too large for the kind's pool or text buffer: refused whole, the file as it was.
    ncl::JsonDocument overflowed(getDocumentLimits(DocumentKind::fxPreset).pool);
    overflowed.root().getOrAddMember("text").setString(std::string(70000, 'a').c_str());
    ASSERT_TRUE(overflowed.overflowed());
    ncl::JsonDocument tooLong(1 << 20);
    tooLong.root().getOrAddMember("text").setString(std::string(70000, 'a').c_str());
    for (const auto* document : {&overflowed, &tooLong})
    {
        zarn::test::ConsoleLines console;
        EXPECT_FALSE(writeDocument(*document, DocumentKind::fxPreset, file));
        EXPECT_EQ(console.text(), "LIB: document too large to save\nFIO error \n");
        EXPECT_EQ(file.loadFileAsString(), "{\r\n  \"type\": \"fxpreset.11\"\r\n}");
    }

    // A plain file where the folder should be: nothing can be written below it.
    zarn::test::ConsoleLines console;
    EXPECT_FALSE(writeDocument(small, DocumentKind::fxPreset, write("blocker", "x").getChildFile("preset.fx")));
    EXPECT_EQ(console.text(), "FIO error \n");
}
