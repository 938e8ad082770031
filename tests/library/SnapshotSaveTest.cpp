// Saving snapshots: new files of the whole state, scoped updates of existing ones, stored scopes, and refusals.
#include "library/SnapshotSave.h"

#include "LibraryRig.h"
#include "library/JsonPath.h"
#include "library/ScopeGate.h"
#include "support/ChangeCounter.h"

using library::jsonAt;
using zarn::test::LibraryRig;

namespace
{
// The tests change the live state, save it and parse the file again to see which members were
// written. Scopes start empty, so a test marks exactly the strips and sections it wants saved; a
// null scope stands for everything.
class SnapshotSaveTest : public LibraryRig
{
protected:
    /** A standalone scope as the library pages build one: everything out until marked. */
    ce::Cscopes scope{nullptr, false, 0};

    // Positions count from 0, so {0} marks the first strip. Only the named positions are set and
    // earlier marks stay.
    static void mark(ncl::CparStr* string, std::initializer_list<int> positions)
    {
        for (int p : positions)
            string->setChar(p, '+');
    }
};
} // namespace

TEST_F(SnapshotSaveTest, ANewFileHoldsTheWholeStateAfterItsHeader)
{
    // The test doesn't create the folder "show"; the save has to provide it.
    const auto file = folder.getChildFile("show/first.snap");
    ASSERT_TRUE(saveSnapshotFile(file, nullptr, SnapshotSaveKind::NewFile));
    // A save switches the busy display on once and off once, in that order.
    EXPECT_EQ(feedback.busy, (std::vector<bool>{true, false}));

    ncl::JsonDocument document(1 << 23);
    read(file, document);
    auto root = document.root();
    // The keys are compared as a list, so their order in the file counts as well as their
    // presence.
    EXPECT_EQ(keysOf(root),
              (std::vector<std::string>{"type", "creator_fw", "creator_sn", "creator_model", "creator_version",
                                        "creator_name", "created", "ae_data", "ce_data", "ae_globals", "ce_globals"}));
    EXPECT_STREQ(root.getMember("type").asString(), "snapshot.11");
    EXPECT_EQ(jsonAt(root, "ae_data.ch.40.fdr").asDouble(), -144.0) << "a silent fader is its floor, not -inf";
    const auto rta = jsonAt(root, "ae_data.cfg.rta");
    ASSERT_TRUE(rta.isObject());
    // Single settings are dropped, not the whole object: "eqgain" in the same place is still
    // saved.
    for (const char* dropped : {"rtasrc", "rtatap", "rtadecay", "rtadet"})
        EXPECT_FALSE(rta.getMember(dropped).isValid()) << dropped;
    EXPECT_TRUE(rta.getMember("eqgain").isValid());

    // With a scope it comes last, every string of it; an existing file is overwritten.
    ASSERT_TRUE(saveSnapshotFile(file, &scope, SnapshotSaveKind::NewFile));
    ncl::JsonDocument scoped(1 << 23);
    read(file, scoped);
    EXPECT_EQ(keysOf(scoped.root()).back(), "scopes");
    // Nothing is marked in this scope, yet all sixteen strings are written. An empty string is
    // therefore stored as such and not left out.
    EXPECT_EQ(keysOf(scoped.root().getMember("scopes")),
              (std::vector<std::string>{"ch", "aux", "bus", "main", "mtx", "dca", "mute", "fx", "source", "output",
                                        "area", "custom", "setup", "contents", "mainsend", "bussend"}));
}

// The expected file is built by hand from the first save, so any extra change the update makes
// shows up in the final text comparison.
TEST_F(SnapshotSaveTest, AnUpdateInScopeChangesOnlyWhatTheScopeCovers)
{
    const auto file = folder.getChildFile("update.snap");
    ASSERT_TRUE(saveSnapshotFile(file, nullptr, SnapshotSaveKind::NewFile));
    ncl::JsonDocument expected(1 << 23);
    read(file, expected);

    // Five mutes change but only three are in scope. Channel 2 and mute group 2 must keep their
    // old values in the file, and so must the names set below, because the mute section is the
    // only one marked.
    for (const char* path : {"ch.1.mute", "ch.2.mute", "dca.1.mute", "mgrp.1.mute", "mgrp.2.mute"})
        ae(path).setIndex(1);
    ae("ch.1.name").setFromText("KICK");
    ae("dca.1.name").setFromText("DRUMS");
    mark(scope.channels, {0});
    mark(scope.dcas, {0});
    mark(scope.muteGroups, {0});
    mark(scope.contents, {library::sectionMute});
    ASSERT_TRUE(saveSnapshotFile(file, &scope, SnapshotSaveKind::UpdateInScope));

    // The file is the old one with the three mutes in scope changed and the update stamped.
    auto root = expected.root();
    for (const char* path : {"ae_data.ch.1.mute", "ae_data.dca.1.mute", "ae_data.mgrp.1.mute"})
        jsonAt(root, path).setBool(true);
    // A missing member is added by this call. The stamp is compared as plain text, so the test
    // depends on a clock that stands still.
    root.getOrAddMember("updated").setString("2025-03-09 14:05:07");
    // Comparing the text rather than the values also covers the order of the members and the
    // layout of the file.
    EXPECT_EQ(file.loadFileAsString().toStdString(), expected.toPrettyText());
}

// The small document has one example for each rule: a section to rebuild, a send to write into, a
// value of the wrong type and a section out of scope.
TEST_F(SnapshotSaveTest, AnUpdateWritesIntoWhatTheFileHas)
{
    const auto file = write("partial.snap", R"({"type":"snapshot.7","ae_data":{"ch":{"1":{
        "flt":{"gone":1},"main":{"1":{"kept":1}},"tapwid":"wide","in":{"conn":{"kept":2}}}}},"ce_data":{}})");
    ae("ch.1.tapwid").setValue(40.0f);
    scope.channels->setFromText("+");
    // The blank at position 0 leaves out the CONN section; the marks after it bring in the others.
    scope.contents->setFromText(" ++++++++++++++");
    scope.mainSends->setFromText("++++");
    ASSERT_TRUE(saveSnapshotFile(file, &scope, SnapshotSaveKind::UpdateInScope));

    ncl::JsonDocument document(1 << 20);
    read(file, document);
    auto channel = jsonAt(document.root(), "ae_data.ch.1");
    // The file held the text "wide"; the update replaces it with a number, so the old type doesn't
    // matter.
    EXPECT_TRUE(jsonAt(channel, "tapwid").isNumber());
    EXPECT_EQ(jsonAt(channel, "tapwid").asDouble(), 40.0);
    EXPECT_FALSE(jsonAt(channel, "flt.gone").isValid()) << "rebuilt from the strip";
    EXPECT_TRUE(jsonAt(channel, "flt.lcf").isValid());
    EXPECT_TRUE(jsonAt(channel, "main.1.kept").isValid()) << "written into, not replaced";
    EXPECT_TRUE(jsonAt(channel, "main.1.lvl").isValid());
    // All four main sends are marked, but the file has only the first. The update fills that one
    // and doesn't add the others.
    EXPECT_FALSE(jsonAt(channel, "main.2").isValid()) << "no object the file lacks";
    EXPECT_FALSE(jsonAt(channel, "in.conn.grp").isValid()) << "CONN is out of scope";
    // The file's "in" object had no "set", so this section is added, unlike a missing main send.
    EXPECT_TRUE(jsonAt(channel, "in.set.trim").isValid());
    EXPECT_FALSE(jsonAt(document.root(), "ae_data.cfg").isValid());
    EXPECT_FALSE(jsonAt(document.root(), "ae_data.fx").isValid());

    // Without a scope every strip the file has is written whole, and every effects unit is rebuilt.
    ASSERT_TRUE(saveSnapshotFile(file, nullptr, SnapshotSaveKind::UpdateInScope));
    ncl::JsonDocument whole(1 << 20);
    read(file, whole);
    EXPECT_TRUE(jsonAt(whole.root(), "ae_data.ch.1.in.conn.grp").isValid());
    // With no scope the strip is written as a whole, so the sends that the scoped update left out
    // now appear.
    EXPECT_TRUE(jsonAt(whole.root(), "ae_data.ch.1.main.4").isValid());
    // Effects units are written even though the file had none, while channel 2, also missing from
    // the file, is not added.
    EXPECT_TRUE(jsonAt(whole.root(), "ae_data.fx.16").isObject());
    EXPECT_FALSE(jsonAt(whole.root(), "ae_data.ch.2").isValid());
}

// Versions 6 and 7 mark the two sides of the limit. A document without a type is treated like one
// that is too old.
TEST_F(SnapshotSaveTest, FilesTooOldToUpdateAreLeftAlone)
{
    const struct
    {
        const char* type;
        bool accepted;
    } cases[] = {{R"("type":"snapshot.6",)", false},
                 {R"("type":"snapshot.0",)", false},
                 {"", false},
                 {R"("type":"snapshot.7",)", true}};
    for (const auto& c : cases)
    {
        feedback.alerts.clear();
        const std::string text = std::string("{") + c.type + R"("ae_data":{}})";
        const auto file = write("old.snap", text);
        EXPECT_EQ(saveSnapshotFile(file, nullptr, SnapshotSaveKind::UpdateInScope), c.accepted) << c.type;
        // The accepted file has been rewritten by now, so the checks for an unchanged file and an
        // alert don't apply to it.
        if (c.accepted)
            continue;
        // The comparison is on the raw text, so even a new time stamp or a changed layout would
        // fail.
        EXPECT_EQ(file.loadFileAsString().toStdString(), text);
        ASSERT_EQ(feedback.alerts.size(), 1u) << c.type;
        EXPECT_EQ(feedback.alerts[0].title, "SNAPSHOT ERROR");
        EXPECT_EQ(feedback.alerts[0].message, "FILE TOO OLD");
        EXPECT_EQ(feedback.alerts[0].detail, "PLEASE SAVE/OVERWRITE FILE FIRST");
        EXPECT_TRUE(feedback.alerts[0].shown);
    }

    feedback.alerts.clear();
    // A missing file fails without an alert, a broken one with an alert, the same split as on
    // loading.
    EXPECT_FALSE(saveSnapshotFile(folder.getChildFile("missing.snap"), nullptr, SnapshotSaveKind::UpdateInScope));
    EXPECT_TRUE(feedback.alerts.empty());
    // The parse error ends the call before a scope is needed, so null can be passed here.
    EXPECT_FALSE(saveSnapshotFile(write("broken.snap", "{\"type\":"), nullptr, SnapshotSaveKind::RewriteScopes));
    ASSERT_EQ(feedback.alerts.size(), 1u);
    EXPECT_EQ(feedback.alerts[0].title, "SNAPSHOT LOAD ERROR");
    EXPECT_EQ(feedback.alerts[0].message, "INVALID FILE");
}

// The old scopes stand between the two data sections, which shows whether the rewrite keeps their
// place or moves them to the end.
TEST_F(SnapshotSaveTest, RewritingScopesLeavesEverythingElse)
{
    const auto file = write("scoped.snap", R"({"type":"snapshot.11","ae_data":{"ch":{"1":{"name":"X"}}},
        "scopes":{"ch":"+","old":1},"ce_data":{}})");
    mark(scope.fx, {2});
    ASSERT_TRUE(saveSnapshotFile(file, &scope, SnapshotSaveKind::RewriteScopes));
    ncl::JsonDocument document(1 << 20);
    read(file, document);
    // "scopes" keeps its place, and no "updated" member is added as it is for an update in scope.
    EXPECT_EQ(keysOf(document.root()), (std::vector<std::string>{"type", "ae_data", "scopes", "ce_data"}));
    EXPECT_STREQ(jsonAt(document.root(), "ae_data.ch.1.name").asString(), "X");
    // Position 2 is the third unit, so the stored text is two blanks and one mark, with nothing
    // after it.
    EXPECT_STREQ(jsonAt(document.root(), "scopes.fx").asString(), "  +");
    // The scopes object is replaced as a whole; merging would have kept the unknown member.
    EXPECT_FALSE(jsonAt(document.root(), "scopes.old").isValid());

    // A kind outside the three writes nothing.
    const auto untouched = folder.getChildFile("never.snap");
    // The unknown kind still returns true, so the result alone doesn't prove that a file was
    // written.
    EXPECT_TRUE(saveSnapshotFile(untouched, &scope, (SnapshotSaveKind) 3));
    EXPECT_FALSE(untouched.exists());
}

TEST_F(SnapshotSaveTest, AFailedSaveIsReportedAndStillTellsTheBrowsers)
{
    zarn::test::ChangeCounter changes(*CcontrolEngine::getLocal()->localState->trigger);

    // An ordinary file is used as if it were a folder, so nothing can be created below it and the
    // write has to fail.
    const auto blocker = write("blocker", "x");
    zarn::test::ConsoleLines console;
    EXPECT_FALSE(saveSnapshotFile(blocker.getChildFile("snapshot.snap"), nullptr, SnapshotSaveKind::NewFile));
    EXPECT_EQ(console.text(), "FIO error \n");
    // The change notice arrives through the message loop, so messages must be pumped before the
    // counter can move.
    EXPECT_TRUE(zarn::test::pumpMessagesUntil([&] { return changes.count > 0; }));
    // The busy display is switched off after a failure too.
    EXPECT_EQ(feedback.busy, (std::vector<bool>{true, false}));
}
