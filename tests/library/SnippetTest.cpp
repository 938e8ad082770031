// Snippets: the recorded parameters saved with their values, their count, and their selection loaded as marks.
#include "library/Snippet.h"

#include "LibraryRig.h"
#include "library/JsonPath.h"

using library::jsonAt;
using zarn::test::LibraryRig;

namespace
{
// A snippet is defined by the record marks on the parameters, so the tests set marks, save or
// load, and then look at the file and at the marks. The values matter only when saving; a load
// must leave them alone.
class SnippetTest : public LibraryRig
{
protected:
    void TearDown() override
    {
        // The marks sit on the engine's own parameters, so they are cleared before the rig's
        // teardown and can't be counted in the next test.
        audioEngine->clearRecord(false);
        LibraryRig::TearDown();
    }

    static bool recorded(ncl::Cpar& par) { return (par.getFlags() & ncl::flagRecorded) != 0; }

    /** Two parameters of channel 1 and one of the console mirror, recorded. */
    static void recordThree()
    {
        for (auto* par : {&ae("ch.1.fdr"), &ae("ch.1.mute"), &ce("cfg.muteovr")})
            par->setRecorded(true);
    }
};
} // namespace

TEST_F(SnippetTest, ASnippetHoldsTheRecordedParametersOnly)
{
    recordThree();
    ae("ch.1.fdr").setValue(-7.5f);
    // Lets the fader change settle, so that the file holds -7.5 and not the value before it.
    audioEngine->waitIdle();
    const auto file = folder.getChildFile("snips/three.snip");
    ASSERT_TRUE(saveSnippet(file));
    EXPECT_EQ(feedback.busy, (std::vector<bool>{true, false}));

    ncl::JsonDocument document(1 << 20);
    read(file, document);
    auto root = document.root();
    EXPECT_STREQ(root.getMember("type").asString(), "snippet.11");
    EXPECT_EQ(root.getMember("num_pars").asInt64(), 3);
    EXPECT_EQ(keysOf(jsonAt(root, "ae_data")), (std::vector<std::string>{"ch"}));
    // The size of 2 shows that the fader and the mute brought no unmarked neighbours with them.
    EXPECT_EQ(jsonAt(root, "ae_data.ch.1").size(), 2u);
    EXPECT_EQ(jsonAt(root, "ae_data.ch.1.fdr").asDouble(), -7.5);
    EXPECT_TRUE(jsonAt(root, "ae_data.ch.1.mute").isValid());
    EXPECT_TRUE(jsonAt(root, "ce_data.cfg.muteovr").isValid());
    EXPECT_EQ(keysOf(root).back(), "ce_data") << "globals without recorded parameters are left out";

    // RTA settings never travel, recorded or not.
    ae("cfg.rta.rtasrc").setRecorded(true);
    ASSERT_TRUE(saveSnippet(file));
    ncl::JsonDocument withRta(1 << 20);
    read(file, withRta);
    EXPECT_FALSE(jsonAt(withRta.root(), "ae_data.cfg.rta.rtasrc").isValid());

    // Nothing recorded: the header and a count of 0.
    audioEngine->clearRecord(false);
    ASSERT_TRUE(saveSnippet(file));
    ncl::JsonDocument empty(1 << 20);
    read(file, empty);
    EXPECT_EQ(keysOf(empty.root()).back(), "num_pars");
    EXPECT_EQ(empty.root().getMember("num_pars").asInt64(), 0);
}

// Marks and values are both changed after the save. That way the test can tell a load that
// replaces the marks from one that adds to them or writes values.
TEST_F(SnippetTest, LoadingASnippetSetsOnlyItsRecordMarks)
{
    recordThree();
    const auto file = folder.getChildFile("marks.snip");
    ASSERT_TRUE(saveSnippet(file));
    // Parsed now because the later save overwrites the same file, and its keys are compared with
    // these at the end.
    ncl::JsonDocument saved(1 << 20);
    read(file, saved);

    audioEngine->clearRecord(false);
    // A mark that is not in the file. After the load the count must be 3 and not 4, so old marks
    // are cleared first.
    ae("ch.2.mute").setRecorded(true);
    // Differs from the value in the file, so a load that wrote values would show up in the dump.
    ae("ch.1.fdr").setValue(-20.0f);
    audioEngine->waitIdle();
    const std::string values = dumpState();
    ASSERT_TRUE(loadSnippet(file));
    audioEngine->waitIdle();
    EXPECT_EQ(dumpState(), values);
    EXPECT_EQ(audioEngine->getRecordCount(false), 3);
    EXPECT_TRUE(recorded(ae("ch.1.fdr")) && recorded(ae("ch.1.mute")) && recorded(ce("cfg.muteovr")));
    EXPECT_FALSE(recorded(ae("ch.2.mute")));

    // Saved again: the same parameters with the values they have now.
    ASSERT_TRUE(saveSnippet(file));
    ncl::JsonDocument again(1 << 20);
    read(file, again);
    EXPECT_EQ(jsonAt(again.root(), "ae_data.ch.1.fdr").asDouble(), -20.0);
    EXPECT_EQ(keysOf(jsonAt(again.root(), "ae_data.ch.1")), keysOf(jsonAt(saved.root(), "ae_data.ch.1")));

    // A snippet naming an RTA setting does not mark it; one that does not parse leaves the marks.
    const auto rta = write("rta.snip", R"({"type":"snippet.11","ae_data":{"cfg":{"rta":{"rtasrc":1}}}})");
    // The load succeeds and clears the three marks from before, which is why the count is 0 and
    // not 3.
    ASSERT_TRUE(loadSnippet(rta));
    EXPECT_EQ(audioEngine->getRecordCount(false), 0);
    ae("ch.2.mute").setRecorded(true);
    // The file is parsed before any mark is cleared, so a broken one leaves the mark on channel 2.
    EXPECT_FALSE(loadSnippet(write("broken.snip", "{")));
    EXPECT_TRUE(recorded(ae("ch.2.mute")));
    ASSERT_EQ(feedback.alerts.size(), 1u);
    EXPECT_EQ(feedback.alerts[0].title, "SNAPSHOT LOAD ERROR");
    EXPECT_EQ(feedback.alerts[0].message, "INVALID FILE");
}

// Tells three outcomes apart: the stored count, ~0u for a document without a usable one, and an
// untouched variable when the document doesn't parse.
TEST_F(SnippetTest, TheCountIsReadWhereTheDocumentHasOne)
{
    struct Case
    {
        const char* document;
        unsigned count;
    };
    const Case cases[] = {
        {R"({"num_pars":3})", 3u},
        {R"({"num_pars":null})", ~0u},
        {R"({})", ~0u},
        {R"({"num_pars":)", 42u},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.document);
        // 42 is none of the results a readable document gives here, so finding it afterwards
        // proves that the function didn't write to the variable.
        unsigned count = 42;
        readSnippetInfo(write("count.snip", c.document), &count);
        EXPECT_EQ(count, c.count);
    }
    // Only the broken document raises an alert; a missing or null count doesn't. The title differs
    // from the one loadSnippet uses for the same kind of error.
    ASSERT_EQ(feedback.alerts.size(), 1u);
    EXPECT_EQ(feedback.alerts[0].title, "PRESET LOAD ERROR");
}

TEST_F(SnippetTest, AFailedWriteIsShownAndKeepsTheOldFile)
{
    // The parent of the target is an ordinary file, so the snippet can't be written there.
    const auto blocked = write("blocker", "x").getChildFile("a.snip");
    zarn::test::ConsoleLines quiet(zarn::test::ConsoleLines::discard);
    EXPECT_FALSE(saveSnippet(blocked));
    ASSERT_EQ(feedback.alerts.size(), 1u);
    EXPECT_EQ(feedback.alerts[0].title, "FILE WRITE ERROR");
    EXPECT_EQ(feedback.alerts[0].message, "DURING SNIPPET SAVE");
    EXPECT_TRUE(feedback.alerts[0].shown);
    // The failed save must give back its busy count, or the display would stay busy.
    EXPECT_EQ(library::getBusyCount(), 0);
}
