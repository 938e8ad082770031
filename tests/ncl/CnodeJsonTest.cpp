// Tests of the JSON mapping of the tree: applying documents to nodes and exporting nodes into documents.
#include "ncl/Json.h"
#include "support/ConsoleLines.h"
#include "support/ProtocolTree.h"

#include <gtest/gtest.h>
#include <string>

using namespace ncl;
using zarn::test::ProtocolTree;

namespace
{
/** A document parsed from text; fails the test when the text is not JSON. */
struct Doc
{
    explicit Doc(const std::string& text) : doc(1 << 20)
    {
        // Only a non-fatal check works here, since the fatal ones return from the function and
        // cannot be used in a constructor. A test therefore goes on after a parse failure.
        EXPECT_EQ(doc.parse(text.data(), text.size()), JsonDocument::ParseResult::ok) << text;
    }
    // With a temporary Doc the result is good until the end of the full expression. That covers a
    // call to execJson() but not a variant kept for later.
    JsonVariant root() { return doc.root(); }
    JsonDocument doc;
};
} // namespace

TEST(CnodeJson, MemberKeysArePathsFromTheNode)
{
    ProtocolTree tree;
    auto& s1 = tree.strip(1);
    auto& s2 = tree.strip(2);

    // An absolute key from deep inside the tree reaches what nested objects reach from the root.
    EXPECT_TRUE(s2.eq->execJson(Doc(R"({"/ch.1.mute": 1})").root(), ncl::editorSource, false));
    EXPECT_TRUE(s1.mute->isOn());
    EXPECT_TRUE(tree.top->execJson(Doc(R"({"ch": {"2": {"mute": true}}})").root(), ncl::editorSource, false));
    EXPECT_TRUE(s2.mute->isOn());

    // One point and a name: a sibling; two points and a name: a sibling of the parent.
    EXPECT_TRUE(
        s1.eq->execJson(Doc(R"({".gain": 3.5, "..2.trim": -7, "//ch..1.eq.6": 42})").root(), ncl::editorSource, false));
    // Traced from /ch.1.eq: ".gain" is /ch.1.gain, "..2.trim" climbs to /ch and ends at
    // /ch.2.trim, and the doubled separators in "//ch..1.eq.6" count as single ones.
    EXPECT_FLOAT_EQ(s1.gain->getValue(), 3.5f);
    EXPECT_FLOAT_EQ(s2.trim->getValue(), -7.0f);
    // Band keys count from 1 and the array from 0, so key "6" is eqBands[5].
    EXPECT_FLOAT_EQ(s1.eqBands[5]->getValue(), 42.0f);
}

TEST(CnodeJson, MissingPathsAreReportedAndTheRestApplied)
{
    ProtocolTree tree;
    auto& s1 = tree.strip(1);
    zarn::test::ConsoleLines console;
    // "on" stands between two keys that fail, which shows that a miss does not stop the walk.
    // "6.x" fails because band 6 is a parameter with no child x. One miss is enough for a false
    // result.
    EXPECT_FALSE(s1.eq->execJson(Doc(R"({"nope": 1, "on": 1, "6.x": 2})").root(), ncl::editorSource, false));
    EXPECT_TRUE(s1.eqOn->isOn());
    EXPECT_EQ(console.text(), "EXECJSON: path not found: /ch.1.eq.nope\n"
                              "EXECJSON: path not found: /ch.1.eq.6.x\n");

    // Without a root there is no absolute path; the node's path is then just "/".
    ProtocolTree rootless(false);
    console.clear();
    EXPECT_FALSE(rootless.strip(1).node->execJson(Doc(R"({"/ch.1.mute": 1})").root(), ncl::editorSource, false));
    EXPECT_FALSE(rootless.strip(1).mute->isOn());
    // The message joins the node's path, a point and the key as it was given: "/" + "." +
    // "/ch.1.mute".
    EXPECT_EQ(console.text(), "EXECJSON: path not found: /./ch.1.mute\n");
}

TEST(CnodeJson, ValuesByTypeAndKind)
{
    ProtocolTree tree;
    auto& s = tree.strip(1);

    // True on a fader is 1 dB, not the top of its range; a string goes through the text setter.
    EXPECT_TRUE(s.node->execJson(Doc(R"({"fader": true, "mode": "B", "name": "Vox", "trim": 4294967295})").root(),
                                 ncl::editorSource, false));
    EXPECT_FLOAT_EQ(s.fader->getValue(), 1.0f);
    EXPECT_EQ(s.mode->getIndex(), 1);
    EXPECT_STREQ(s.name->getText(false), "Vox");
    // The number is 2^32 - 1. Cut down to a signed 32-bit integer it would become -1, a valid
    // trim; the expected result is the value held at the limit of 20.
    EXPECT_FLOAT_EQ(s.trim->getValue(), 20.0f);

    // A string on a plain node runs as text commands; arrays and numbers there are refused.
    EXPECT_TRUE(s.node->execJson(Doc(R"({"eq": "on=1,6=9"})").root(), ncl::editorSource, false));
    EXPECT_TRUE(s.eqOn->isOn());
    EXPECT_FLOAT_EQ(s.eqBands[5]->getValue(), 9.0f);
    EXPECT_FALSE(s.node->execJson(Doc(R"({"eq": 1})").root(), ncl::editorSource, false));
    // One unknown name in a command text makes the whole call return false, just as a missing key
    // does.
    EXPECT_FALSE(s.node->execJson(Doc(R"({"eq": "on=1,nothing=2"})").root(), ncl::editorSource, false));
    EXPECT_FALSE(s.node->execJson(Doc(R"({"trim": [1]})").root(), ncl::editorSource, false));

    // A text the parameter refuses still counts as applied; null changes nothing.
    EXPECT_TRUE(s.node->execJson(Doc(R"({"mode": "nonsense", "gain": null})").root(), ncl::editorSource, false));
    // Index 1 is still the "B" set above, so the refused text left the parameter alone.
    EXPECT_EQ(s.mode->getIndex(), 1);
    // A variant that refers to nothing counts as success, as there is nothing to apply.
    EXPECT_TRUE(s.node->execJson(JsonVariant(), ncl::editorSource, false));
}

TEST(CnodeJson, MarkOnlyMarksWhatTheDocumentNames)
{
    ProtocolTree tree;
    auto& s = tree.strip(1);
    // The last argument switches from applying to marking. Values are then not judged: the array
    // on "on", a kind of value refused on a parameter when applying, still marks it and the call
    // returns true.
    EXPECT_TRUE(
        s.node->execJson(Doc(R"({"gain": 5, "eq": {"on": [1]}, "mode": "nonsense"})").root(), ncl::editorSource, true));
    // Still the starting value and not the 5 of the document.
    EXPECT_FLOAT_EQ(s.gain->getValue(), -12.0f);
    EXPECT_TRUE(s.gain->getFlags() & flagRecorded);
    EXPECT_TRUE(s.eqOn->getFlags() & flagRecorded);
    EXPECT_TRUE(s.mode->getFlags() & flagRecorded);
    EXPECT_FALSE(s.trim->getFlags() & flagRecorded);
}

TEST(CnodeJson, ExportWritesEachKindAndSkipsHiddenAndInternal)
{
    ProtocolTree tree;
    auto& s = tree.strip(1);
    s.mute->setValue(1.0f);
    s.trim->setValue(-3.0f);
    s.mode->setIndex(2);
    s.name->setFromText("Kick");
    s.gain->setValue(0.5f);
    // Both mode and hpf are set by index, but mode is exported as its item text "C" and hpf as the
    // number 40.0.
    s.hpf->setIndex(2);
    // Hides the band with key "2", so the expected text goes from "1" to "3".
    s.eqBands[1]->setVisible(false);

    JsonDocument doc(1 << 20);
    // With no name given, the members go straight into the target. A name, as in the second export
    // below, adds an object of that name around them.
    EXPECT_TRUE(s.node->exportJson(doc.root(), nullptr, false));
    // The whole text is compared, so member order, number format and line ends all count. Adding
    // or moving a parameter in ProtocolTree's strip changes it. The fader was not set, so -144.0
    // is its starting value.
    EXPECT_EQ(doc.toPrettyText(), "{\r\n"
                                  "  \"fader\": -144.0,\r\n"
                                  "  \"mute\": true,\r\n"
                                  "  \"gain\": 0.5,\r\n"
                                  "  \"trim\": -3,\r\n"
                                  "  \"name\": \"Kick\",\r\n"
                                  "  \"mode\": \"C\",\r\n"
                                  "  \"hpf\": 40.0,\r\n"
                                  "  \"eq\": {\r\n"
                                  "    \"on\": false,\r\n"
                                  "    \"1\": 0,\r\n"
                                  "    \"3\": 0,\r\n"
                                  "    \"4\": 0,\r\n"
                                  "    \"5\": 0,\r\n"
                                  "    \"6\": 0\r\n"
                                  "  }\r\n"
                                  "}");

    JsonDocument top(1 << 20);
    EXPECT_TRUE(tree.top->exportJson(top.root(), "ae_data", false));
    auto data = top.root().getMember("ae_data");
    EXPECT_TRUE(data.getMember("list").isObject());
    // A full export writes a node as an object even when nothing in it is exported, while the "$"
    // and "~" keys are left out altogether.
    EXPECT_EQ(data.getMember("list").size(), 0u);
    EXPECT_FALSE(data.getMember("$int").isValid());
    EXPECT_FALSE(data.getMember("~hid").isValid());
}

TEST(CnodeJson, NonFiniteValuesBecomeTheParametersFiniteFloor)
{
    ProtocolTree tree;
    auto& s = tree.strip(1);
    s.hpf->setIndex(0); // the -infinity item
    Cnode holder(nullptr, "h", nullptr, 0);
    Cpar odd(&holder);
    // The lower limit is itself not a number, so this parameter has no finite floor to fall back
    // on; the export must then give 0.
    odd.defineLin("odd", nullptr, 0, std::numeric_limits<float>::quiet_NaN(), 1.0f, 0.0f, "%.1f");

    JsonDocument doc(1 << 20);
    EXPECT_TRUE(s.node->exportJson(doc.root(), nullptr, false));
    // Exports into the same root as the strip. The members are added to those already there, so
    // both results can be read from one document.
    EXPECT_TRUE(holder.exportJson(doc.root(), nullptr, false));
    EXPECT_DOUBLE_EQ(doc.root().getMember("hpf").asDouble(), 20.0);
    EXPECT_DOUBLE_EQ(doc.root().getMember("odd").asDouble(), 0.0);
    const auto text = doc.toPrettyText();
    for (const char* bad : {"null", "nan", "NaN", "inf", "Infinity"})
        EXPECT_EQ(text.find(bad), std::string::npos) << bad;
    JsonDocument again(1 << 20);
    // JSON has no notation for infinity or NaN, so reading the text back confirms that no such
    // value got into it.
    EXPECT_EQ(again.parse(text.data(), text.size()), JsonDocument::ParseResult::ok);
}

TEST(CnodeJson, RecordedOnlyExportKeepsWhatIsMarked)
{
    ProtocolTree tree;
    auto& s1 = tree.strip(1);

    JsonDocument doc(1 << 20);
    // Nothing is marked yet, so the result is false, but the named object is still created and
    // stays empty.
    EXPECT_FALSE(tree.top->exportJson(doc.root(), "snippet", true));
    EXPECT_EQ(doc.toPrettyText(), "{\r\n  \"snippet\": {}\r\n}");

    // Only two parameters are marked. The nodes above them appear as containers, while strip 2 and
    // the unmarked parameters must not show up.
    s1.gain->setRecorded(true);
    s1.eqBands[2]->setRecorded(true);
    // The document still holds the empty "snippet" object from the first export.
    doc.clear();
    EXPECT_TRUE(tree.top->exportJson(doc.root(), "snippet", true));
    EXPECT_EQ(doc.toPrettyText(), "{\r\n"
                                  "  \"snippet\": {\r\n"
                                  "    \"ch\": {\r\n"
                                  "      \"1\": {\r\n"
                                  "        \"gain\": -12.0,\r\n"
                                  "        \"eq\": {\r\n"
                                  "          \"3\": 0\r\n"
                                  "        }\r\n"
                                  "      }\r\n"
                                  "    }\r\n"
                                  "  }\r\n"
                                  "}");

    // A target that is no object receives nothing.
    JsonDocument other(1 << 20);
    other.root().setInt(3);
    // The result is true because marked parameters exist, even though nothing could be written.
    EXPECT_TRUE(tree.top->exportJson(other.root(), "x", true));
    EXPECT_EQ(other.toPrettyText(), "3");
}

TEST(CnodeJson, ExportAppliedToAFreshTreeReproducesIt)
{
    ProtocolTree tree;
    // The two strips get different values, so mixing them up would show: the faders become -12.5
    // and -25, and the bands set are "2" at 11 and "3" at 22.
    for (int n = 1; n <= 2; ++n)
    {
        auto& s = tree.strip(n);
        s.fader->setValue(-12.5f * static_cast<float>(n));
        s.mute->setValue(static_cast<float>(n - 1));
        s.gain->setValue(-7.5f + static_cast<float>(n));
        s.trim->setValue(static_cast<float>(3 * n));
        // The second name holds a comma and quotes. Commas separate assignments in text commands,
        // so the name must reach the parameter as one whole string.
        s.name->setFromText(n == 1 ? "Kick In" : "a,b 'c'");
        s.mode->setIndex(n);
        s.hpf->setIndex(n + 1);
        s.eqOn->setValue(1.0f);
        s.eqBands[static_cast<size_t>(n)]->setValue(11.0f * static_cast<float>(n));
    }
    // A parameter outside the two strips, so the round trip covers another branch of the tree as
    // well.
    tree.bankPars[99]->setValue(9.0f);

    JsonDocument doc(1 << 20);
    EXPECT_TRUE(tree.top->exportJson(doc.root(), "ae_data", false));
    const auto text = doc.toPrettyText();

    JsonDocument read(1 << 20);
    ASSERT_EQ(read.parse(text.data(), text.size()), JsonDocument::ParseResult::ok);
    ProtocolTree fresh;
    // The wrapper is taken off first: keys are paths from the node, and passing the root would
    // make the walk look for a child called "ae_data".
    EXPECT_TRUE(fresh.top->execJson(read.root().getMember("ae_data"), ncl::editorSource, false));

    JsonDocument again(1 << 20);
    fresh.top->exportJson(again.root(), "ae_data", false);
    EXPECT_EQ(again.toPrettyText(), text);
    // Equal texts prove equality only to the digits printed, so the value itself is compared as
    // well.
    EXPECT_FLOAT_EQ(fresh.strip(2).fader->getValue(), tree.strip(2).fader->getValue());
    EXPECT_STREQ(fresh.strip(2).name->getText(false), "a,b 'c'");
}
