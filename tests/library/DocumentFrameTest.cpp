// The document frame: header, version rule, nesting and size limits, and the file write.
#include "library/DocumentFrame.h"

#include "LibraryRig.h"
#include "ae/Csysconfig.h"
#include "library/ChannelPreset.h"
#include "library/ConsoleSnapshot.h"
#include "library/FaderLayerDocument.h"
#include "library/FxPreset.h"
#include "library/ShowFile.h"
#include "library/SnapshotLoad.h"
#include "library/Snippet.h"

#include <functional>
#include <sys/stat.h>

using zarn::test::LibraryRig;

namespace
{
// Checks the rules that documents of different kinds share: the header they start with, how their
// version is read, how deep and how large they may be, and that a refused read or write leaves
// everything as it was. The early tests call the frame's functions directly on small documents.
// The last one sends the same bad files through seven loaders and compares the engine's state
// before and after each load.
class DocumentFrameTest : public LibraryRig
{
};

// Collects the keys in document order, so a comparison with a vector checks the order too.
std::vector<std::string> memberKeys(ncl::JsonVariant object)
{
    std::vector<std::string> keys;
    for (auto member : object.members())
        keys.emplace_back(member.key());
    return keys;
}

// Builds objects one inside another: nested(2) gives {"type":"snapshot.11","a":{"a":1}}. The type
// stands in the outermost object only, and one closing brace is added for each level, so the text
// stays valid JSON and depth is the only thing that varies.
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

    // With an empty console name the header must still carry "creator_name", holding an empty
    // text, instead of dropping the member.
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
    // Puts back the name that the long header's expected values above rely on.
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
    // Reading stops at the first character that is no digit, so "9x" gives 9. Without a usable
    // number the loader's version is 99 and the saved one 0; that covers a missing type, a type
    // that is a number, a type without a point, and "0". A leading zero also separates the two
    // readers: "05" loads as 995, which equals 99 * 10 + 5, but counts as saved by version 5.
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
    // The pool is the size a snapshot gets, so the eleventh level is refused for its depth and not
    // for lack of space.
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
    // create() also makes the parent folders, so the 5000 characters are in place before the write
    // and any remainder would show in the exact comparison below.
    file.create();
    file.replaceWithText(std::string(5000, 'x'));
    ASSERT_TRUE(writeDocument(small, DocumentKind::fxPreset, file));
    EXPECT_EQ(file.loadFileAsString(), "{\r\n  \"type\": \"fxpreset.11\"\r\n}");
    // Nobody has created this folder, so here writeDocument() has to make it.
    EXPECT_TRUE(writeDocument(small, DocumentKind::fxPreset, folder.getChildFile("elsewhere/preset.fx")));

    // Too large for the kind's pool or text buffer: refused whole, the file as it was.
    ncl::JsonDocument overflowed(getDocumentLimits(DocumentKind::fxPreset).pool);
    overflowed.root().getOrAddMember("text").setString(std::string(70000, 'a').c_str());
    ASSERT_TRUE(overflowed.overflowed());
    // This pool has room for the 70,000 characters, so the document itself is complete and is
    // refused only when its text is written out. The one above already fails in its pool.
    ncl::JsonDocument tooLong(1 << 20);
    tooLong.root().getOrAddMember("text").setString(std::string(70000, 'a').c_str());
    for (const auto* document : {&overflowed, &tooLong})
    {
        zarn::test::ConsoleLines console;
        // Alerts pile up across writes; clearing them makes the count below belong to this
        // document alone.
        feedback.alerts.clear();
        EXPECT_FALSE(writeDocument(*document, DocumentKind::fxPreset, file));
        EXPECT_EQ(console.text(), "LIB: document too large to save\nFIO error \n");
        EXPECT_EQ(file.loadFileAsString(), "{\r\n  \"type\": \"fxpreset.11\"\r\n}");
        ASSERT_EQ(feedback.alerts.size(), 1u);
        EXPECT_EQ(feedback.alerts[0].title, "FX PRESET SAVE ERROR");
        EXPECT_EQ(feedback.alerts[0].message, "DOCUMENT TOO LARGE");
    }

    // A plain file where the folder should be: nothing can be written below it.
    zarn::test::ConsoleLines console;
    EXPECT_FALSE(writeDocument(small, DocumentKind::fxPreset, write("blocker", "x").getChildFile("preset.fx")));
    // The line about a too large document is absent here: the document fits, and only the file
    // system refuses it.
    EXPECT_EQ(console.text(), "FIO error \n");
}

TEST_F(DocumentFrameTest, EveryLoaderRefusesWhatIsNoDocumentOfItsKindAndChangesNothing)
{
    struct Loader
    {
        const char* name;
        DocumentKind kind;
        std::function<void(const juce::File&)> load;
        /** How the loader reports an invalid file: an alert title, or a console line. */
        const char* alertTitle;
        // Each entry fills either this or alertTitle and leaves the other null; the loop looks at
        // alertTitle to decide which report to check.
        const char* consoleLine;
    };
    const Loader loaders[] = {
        {"snapshot", DocumentKind::snapshot,
         [](const juce::File& f)
         { loadSnapshotFile(f, nullptr, nullptr, SnapshotApplyMode::Restore, Quiet::no, RoutingOnly::no); },
         "SNAPSHOT LOAD ERROR", nullptr},
        {"snippet", DocumentKind::snippet, [](const juce::File& f) { loadSnippet(f); }, "SNAPSHOT LOAD ERROR", nullptr},
        {"effects preset", DocumentKind::fxPreset, [](const juce::File& f) { loadFxPreset(f, 0, Quiet::no); },
         "PRESET LOAD ERROR", nullptr},
        {"channel preset", DocumentKind::channelPreset,
         [](const juce::File& f) { loadChannelPreset(f, 0, 0, ChannelPresetScope{}, Quiet::no); }, "PRESET LOAD ERROR",
         nullptr},
        {"show", DocumentKind::showFile, [](const juce::File& f) { loadShowFile(f, Quiet::no); }, "SHOW LOAD ERROR",
         nullptr},
        {"fader layer", DocumentKind::faderLayer, [](const juce::File& f) { loadFaderLayerFile(7, 0, f); }, nullptr,
         "Layer: Error parsing the file\n"},
        {"console snapshot", DocumentKind::chooserSnapshot, [](const juce::File& f) { loadConsoleSnapshot(f); },
         nullptr, "LIB: Error parsing the file\n"},
    };

    // The fader-layer loader reads the ".layer" file of the name it is given; the others take any name.
    const auto pipe = folder.getChildFile("pipe.layer");
    // Opening a pipe for reading normally blocks until something opens it for writing. A loader
    // that opened it like a plain file would hang the test, so it has to be recognised first.
    ASSERT_EQ(::mkfifo(pipe.getFullPathName().toRawUTF8(), 0600), 0);
    const auto zeros = folder.getChildFile("zeros.layer");
    // Reading /dev/zero never reaches an end, so a loader cannot read the file whole and judge its
    // size afterwards.
    ASSERT_TRUE(juce::File("/dev/zero").createSymbolicLink(zeros, true));
    // Valid by itself. If a loader applied the good part before noticing what follows it, channel
    // 1 would be named TAKEN.
    const std::string aStrip = R"({"type": "snapshot.11", "ae_data": {"ch": {"1": {"name": "TAKEN"}}}})";
    // The zero byte is added as std::string(1, '\0') because a plain literal would be cut off
    // there. In the last entry the zero is inside a key: read as a C string, that key would be
    // "name" and would reach the parameter.
    const std::pair<const char*, std::string> contents[] = {
        {"null", "null"},
        {"array", "[]"},
        {"text", "\"snapshot.11\""},
        {"number", "7"},
        {"zero byte and garbage", aStrip + std::string(1, '\0') + "{{{"},
        {"garbage", aStrip + " x"},
        {"key with a zero", R"({"type": "snapshot.11", "ae_data": {"ch": {"1": {"name\u0000x": "TAKEN"}}}})"},
    };

    for (const auto& loader : loaders)
    {
        const size_t limit = getDocumentFileLimit(loader.kind);
        std::string oversized = aStrip;
        // Spaces after the opening brace keep the JSON valid and bring it to exactly limit + 1
        // bytes, so size is the only ground for refusal. The limit must not be below the strip's
        // own length, or the unsigned difference would wrap.
        oversized.insert(1, limit + 1 - aStrip.size(), ' ');
        // The oversized file is written anew for each loader, since the limit depends on the
        // document's kind.
        std::vector<std::pair<std::string, juce::File>> files = {
            {"pipe", pipe}, {"link to /dev/zero", zeros}, {"one byte over", write("over.layer", oversized)}};
        for (const auto& [name, content] : contents)
            files.emplace_back(name, write((std::string(name) + ".layer").c_str(), content));

        for (const auto& [name, file] : files)
        {
            SCOPED_TRACE(std::string(loader.name) + ", " + name);
            const auto before = dumpState();
            feedback.alerts.clear();
            zarn::test::ConsoleLines console;
            loader.load(file);
            if (loader.alertTitle != nullptr)
            {
                ASSERT_EQ(feedback.alerts.size(), 1u);
                EXPECT_EQ(feedback.alerts[0].title, loader.alertTitle);
                EXPECT_EQ(feedback.alerts[0].message, "INVALID FILE");
            }
            else
            {
                EXPECT_EQ(console.text(), loader.consoleLine);
            }
            EXPECT_EQ(textOf(ae("ch.1.name")), "");
            // Comparing whole dumps also catches changes to parameters that the files never name.
            EXPECT_TRUE(dumpState() == before) << difference(before, dumpState());
        }
    }
}
