// Loading snapshots: scope and safes, versions, stored scopes, globals, routing, whole restores and round trips.
#include "library/SnapshotLoad.h"

#include "LibraryRig.h"
#include "ae/Cchannel.h"
#include "library/JsonPath.h"
#include "library/ScopeGate.h"
#include "library/SnapshotSave.h"

#include <cctype>
#include <string_view>

using zarn::test::LibraryRig;

namespace
{
// Each test writes or saves a snapshot document, applies it through load() and then reads the
// engine and the console mirror back. Both outlive a single load, so a test that saves first calls
// resetState() before it loads; only then can a matching value have come from the file.
class SnapshotLoadTest : public LibraryRig
{
protected:
    // Runs the loader with alerts allowed and passes on its result. The mode comes second here but
    // fourth in loadSnapshotFile, after the two scopes. Tests of quiet recalls call
    // loadSnapshotFile themselves, since this helper fixes Quiet::no.
    bool load(const juce::File& file, SnapshotApplyMode mode, ce::Cscopes* scopeOverride = nullptr,
              ce::Cscopes* scopeNode = nullptr, RoutingOnly routing = RoutingOnly::no)
    {
        const bool loaded = loadSnapshotFile(file, scopeOverride, scopeNode, mode, Quiet::no, routing);
        // The wait also follows a failed load, so that a check for "nothing changed" reads a
        // settled state as well.
        audioEngine->waitIdle();
        return loaded;
    }

    // Saves the whole state, as no scope is passed. The result is checked with EXPECT because an
    // ASSERT can't be used in a function that returns a value; after a failed save the caller
    // still gets the file name.
    juce::File saveState(const char* name)
    {
        const auto file = folder.getChildFile(name);
        EXPECT_TRUE(saveSnapshotFile(file, nullptr, SnapshotSaveKind::NewFile));
        return file;
    }

    // Serves two roles: as scopeOverride it limits what a load applies, and as scopeNode it
    // receives the marks that a document stores.
    ce::Cscopes scope{nullptr, false, 0};
};

/** The parts of the state that a load without scope covers: strips, units, groups, configuration, signals, and
    the console mirror's configuration, user controls, fader layers, DAW and MIDI settings. */
std::string coveredState()
{
    zarn::test::StringStream out;
    // The result of findNode is used unchecked, so each path must exist. The audio engine's
    // "$globals" is missing from this list because a plain load leaves those values alone.
    for (const char* path : {"ch", "aux", "bus", "main", "mtx", "fx", "dca", "mgrp", "cfg", "cards", "io.in", "io.out"})
        library::findNode(audioEngine, path)->dumpText(out, true);
    for (const char* path : {"cfg", "user", "layer", "daw", "midi", "$globals"})
        library::findNode(CcontrolEngine::getMirror(), path)->dumpText(out, true);
    // The spill selection is a passing view no document carries; its hook settles it in an order the edits race.
    constexpr std::string_view spill = "spidx=";
    auto& text = out.text;
    // Removes the digits and keeps the key, so "spidx=12" becomes "spidx=". Moving past the key
    // before erasing makes the next search start behind it; otherwise the loop would find the same
    // key for ever.
    for (auto at = text.find(spill); at != std::string::npos; at = text.find(spill, at))
    {
        at += spill.size();
        auto end = at;
        // The cast matters because std::isdigit is undefined for negative char values.
        while (end < text.size() && std::isdigit((unsigned char) text[end]))
            ++end;
        text.erase(at, end - at);
    }
    return text;
}

/** Moves every writable parameter below node away from its value; the RTA settings, which no document carries,
    stay. */
void editBelow(ncl::Cnode& node, int& count)
{
    // Walks the tree depth first. The count is shared by reference over all levels and calls, so
    // neighbouring parameters get different texts and steps.
    ncl::forEachChild(node,
                      [&](ncl::Cnode& child)
                      {
                          // A child that fails this test is skipped with everything below it, as
                          // the recursion comes after.
                          if (!child.isVisible() || child.isInternal() || !child.isNameable())
                              return;
                          if (child.isNode())
                              return editBelow(child, count);
                          auto* par = child.asPar();
                          const std::string key = par->getName();
                          // rfind with start 0 can match only at the beginning of the name, which
                          // makes this a prefix test.
                          if (par->isReadOnly() || key.rfind("rta", 0) == 0)
                              return;
                          // Counts the writable parameters visited, including those with a single
                          // step, which have no other value to take.
                          ++count;
                          // The remainder keeps the text short: parameter 100 gets "E3", since 100
                          // % 97 is 3.
                          if (par->getKind() == ncl::kindString)
                              par->setFromText(("E" + std::to_string(count % 97)).c_str());
                          else if (par->getSteps() > 1)
                              par->setIndex((par->getIndex() + 1 + count % 5) % par->getSteps());
                      });
}
} // namespace

// Separates two failures: a missing file returns false without an alert, while a file that exists
// but doesn't parse also raises one.
TEST_F(SnapshotLoadTest, FilesThatCannotBeReadOrParsedApplyNothing)
{
    EXPECT_FALSE(load(folder.getChildFile("missing.snap"), SnapshotApplyMode::Load));
    EXPECT_TRUE(feedback.alerts.empty());

    // Eleven levels of nesting are one too many; ten load.
    std::string ten =
        R"({"type":"snapshot.11","ae_data":{"ch":{"1":{"name":"DEEP","in":{"set":{"x":{"y":{"z":{"w":{}}}}}}}}}})";
    // The levels are the root, ae_data, ch, 1, in, set, x, y, z and w, which makes ten. The
    // unknown keys from x on don't stop the load.
    EXPECT_TRUE(load(write("ten.snap", ten), SnapshotApplyMode::Load));
    EXPECT_TRUE(feedback.alerts.empty());
    // Clears the name that the ten-level file just set, so that "DEEP" showing up later could come
    // only from the eleven-level one.
    ae("ch.1.name").setFromText("");
    // The only "{}" is the innermost object, so filling it adds exactly one level. replace()
    // changes ten itself as well, which is no longer needed.
    const std::string eleven = ten.replace(ten.find("{}"), 2, R"({"v":{}})");
    // The order fixes the alerts checked below: the first belongs to the loud call, the second to
    // the quiet one.
    for (auto quiet : {Quiet::no, Quiet::yes})
        EXPECT_FALSE(loadSnapshotFile(write("eleven.snap", eleven), nullptr, nullptr, SnapshotApplyMode::Load, quiet,
                                      RoutingOnly::no));
    EXPECT_EQ(textOf(ae("ch.1.name")), "");
    ASSERT_EQ(feedback.alerts.size(), 2u);
    EXPECT_EQ(feedback.alerts[0].title, "SNAPSHOT LOAD ERROR");
    EXPECT_EQ(feedback.alerts[0].message, "INVALID FILE");
    EXPECT_TRUE(feedback.alerts[0].shown);
    EXPECT_FALSE(feedback.alerts[1].shown) << "a quiet recall only prepares the alert";
}

// Channel 2 is the control: it has no safe mark, so its name must arrive in the same load that
// leaves channel 1 untouched.
TEST_F(SnapshotLoadTest, ASafeChannelIsLeftAloneByLoadOnly)
{
    ae("ch.1.name").setFromText("DOC");
    ae("ch.1.fdr").setValue(-5.0f);
    ae("ch.2.name").setFromText("DOC2");
    const auto file = saveState("safes.snap");
    resetState();
    // Position 0 of the string stands for channel 1, so a single "+" protects that channel alone.
    ce("safes.ch").setFromText("+");

    ASSERT_TRUE(load(file, SnapshotApplyMode::Load));
    EXPECT_EQ(textOf(ae("ch.1.name")), "");
    EXPECT_EQ(ae("ch.1.fdr").getIndex(), 0);
    EXPECT_EQ(textOf(ae("ch.2.name")), "DOC2");

    for (auto mode : {SnapshotApplyMode::LoadIgnoringSafes, SnapshotApplyMode::Restore})
    {
        // Name and safe mark are set anew in each round, so the second mode can't pass on what the
        // first one left behind.
        ae("ch.1.name").setFromText("");
        ce("safes.ch").setFromText("+");
        ASSERT_TRUE(load(file, mode));
        EXPECT_EQ(textOf(ae("ch.1.name")), "DOC") << (int) mode;
    }
}

// The number after the dot in "type" is the version. Version 1 is refused by Load but accepted for
// reading scopes and by Restore.
TEST_F(SnapshotLoadTest, AVersionOneDocumentOnlyRestores)
{
    const auto file = write("old.snap", R"({"type":"snapshot.1","ae_data":{"ch":{"1":{"name":"OLD"}}}})");
    EXPECT_FALSE(loadSnapshotFile(file, nullptr, nullptr, SnapshotApplyMode::Load, Quiet::yes, RoutingOnly::no));
    ASSERT_EQ(feedback.alerts.size(), 1u);
    EXPECT_EQ(feedback.alerts[0].title, "SNAPSHOT ERROR");
    EXPECT_EQ(feedback.alerts[0].message, "FILE TOO OLD");
    EXPECT_EQ(feedback.alerts[0].detail, "PLEASE USE RESTORE TO LOAD");
    EXPECT_TRUE(feedback.alerts[0].shown) << "shown even for a quiet recall";
    // The refusal comes before anything is applied, so the name in the document has not reached
    // the channel.
    EXPECT_EQ(textOf(ae("ch.1.name")), "");

    EXPECT_TRUE(load(file, SnapshotApplyMode::ReadScopes, nullptr, &scope));
    EXPECT_TRUE(load(file, SnapshotApplyMode::Restore));
    EXPECT_EQ(textOf(ae("ch.1.name")), "OLD");
}

// One scope object takes all four reads in turn. Each read must therefore overwrite the marks of
// the one before, not add to them.
TEST_F(SnapshotLoadTest, StoredScopesFillTheScopeNode)
{
    // A current document without scopes: everything in, or everything out for a routing load.
    const auto plain = write("plain.snap", R"({"type":"snapshot.7"})");
    ASSERT_TRUE(load(plain, SnapshotApplyMode::ReadScopes, nullptr, &scope));
    library::forEachScopeString(scope, [](ncl::CparStr* s) { EXPECT_TRUE(s->allFlagsSet()) << s->getName(); });
    EXPECT_TRUE(scope.editLayers->noFlagsSet()) << "the editor's own layers are not touched";
    // The same file gives the opposite default once the load is for routing only.
    ASSERT_TRUE(load(plain, SnapshotApplyMode::ReadScopes, nullptr, &scope, RoutingOnly::yes));
    library::forEachScopeString(scope, [](ncl::CparStr* s) { EXPECT_TRUE(s->noFlagsSet()) << s->getName(); });

    // The old form names items and groups of items.
    const auto old = write("old.snap", R"({"type":"snapshot.6","scopes":{"ch":{"2":true,"3":0},"routin":1,
        "cfg":{"groups":true,"audio":0,"surface":"yes"},"area":{"L":true},"data":{"5":1,"7":true,"2":{}}}})");
    ASSERT_TRUE(load(old, SnapshotApplyMode::ReadScopes, nullptr, &scope));
    // The text has 40 positions, one per channel: a blank, the mark for channel 2, then 38 blanks.
    // The 0 stored for channel 3 counts as out.
    EXPECT_EQ(textOf(*scope.channels), " " + std::string("+") + std::string(38, ' '));
    // The number 1 counts as true here, just as the 1 in "data" does. The document has no key that
    // marks outputs, so those stay out.
    EXPECT_TRUE(scope.sources[4]->allFlagsSet());
    EXPECT_TRUE(scope.outputs[0]->noFlagsSet());
    EXPECT_TRUE(scope.dcas->allFlagsSet() && scope.muteGroups->allFlagsSet());
    EXPECT_EQ(textOf(*scope.setup), "+ +");
    EXPECT_TRUE(scope.areas[0]->allFlagsSet());
    EXPECT_TRUE(scope.areas[1]->noFlagsSet());
    // Counted from 0, the marks stand at 1, 3 and 14. The keys in "data" are 2, 5 and 7, so the
    // old numbers are translated and are not positions in this string.
    EXPECT_EQ(textOf(*scope.contents), " + +          +");
    EXPECT_TRUE(scope.mainSends->allFlagsSet());
    EXPECT_TRUE(scope.busSends->noFlagsSet());

    // Its routing variant: one '1' per source or output group; a missing text takes them all.
    const auto routing = write("routing.snap", R"({"type":"snapshot.6","scopes":{"in":"1 1"}})");
    ASSERT_TRUE(load(routing, SnapshotApplyMode::ReadScopes, nullptr, &scope, RoutingOnly::yes));
    // Character k of the text decides source group k: '1' at 0 and 2 marks those groups, the blank
    // at 1 leaves that one out, and group 12 lies beyond the three characters and stays out too.
    EXPECT_TRUE(scope.sources[0]->allFlagsSet());
    EXPECT_TRUE(scope.sources[1]->noFlagsSet());
    EXPECT_TRUE(scope.sources[2]->allFlagsSet());
    EXPECT_TRUE(scope.sources[12]->noFlagsSet());
    EXPECT_TRUE(scope.outputs[10]->allFlagsSet());
    // The read before marked channel 2, so this also shows that a routing read clears the strips.
    EXPECT_TRUE(scope.channels->noFlagsSet());
}

// One document with all four data sections is loaded under different scopes, modes and routing
// choices, so each difference in the result comes from the call and not from the file.
TEST_F(SnapshotLoadTest, ScopeSectionsGlobalsAndRoutingDecideWhatApplies)
{
    const auto file = write("parts.snap", R"({"type":"snapshot.11",
        "ae_data":{"ch":{"1":{"name":"A","mute":true},"2":{"name":"B"}},"io":{"in":{"LCL":{"1":{"g":30}}}}},
        "ae_globals":{"startmute":true},
        "ce_data":{"layer":{"L":{"2":{"name":"SECOND"},"sel":2},"C":{"sel":3}}},
        "routing_data":{"in":{"LCL":{"2":{"g":40}}}}})");
    // The gain before any load. Later checks ask only whether a gain still equals it, not which
    // value 30 or 40 ends up as.
    const float gain = ae("io.in.LCL.1.g").getValue();

    // Channel 1 and its MUTE section only; no setup item, so no globals even in a globals mode.
    scope.channels->setFromText("+");
    // Fourteen blanks put the mark at position 14, the section that holds the mute but not the
    // name. That is why channel 1 is muted below and its name stays empty.
    scope.contents->setFromText((std::string(14, ' ') + "+").c_str());
    ASSERT_TRUE(load(file, SnapshotApplyMode::LoadWithGlobals, &scope));
    EXPECT_EQ(ae("ch.1.mute").getIndex(), 1);
    EXPECT_EQ(textOf(ae("ch.1.name")), "");
    EXPECT_EQ(textOf(ae("ch.2.name")), "");
    EXPECT_EQ(ae("$globals.startmute").getIndex(), 0);
    EXPECT_EQ(ae("io.in.LCL.1.g").getValue(), gain);

    // Without a scope: everything; the audio-engine globals only in the globals modes; a fader area's selected
    // layer only with one of its layers.
    ASSERT_TRUE(load(file, SnapshotApplyMode::Load));
    EXPECT_EQ(textOf(ae("ch.2.name")), "B");
    EXPECT_EQ(ae("$globals.startmute").getIndex(), 0);
    EXPECT_NE(ae("io.in.LCL.1.g").getValue(), gain);
    EXPECT_EQ(textOf(ce("layer.L.2.name")), "SECOND");
    // Area L stores layer 2 along with its selection, so 2 arrives. Area C stores a selection of 3
    // but no layer, so it stays at 1.
    EXPECT_EQ(ce("layer.L.sel").getValue(), 2.0f);
    EXPECT_EQ(ce("layer.C.sel").getValue(), 1.0f);
    ASSERT_TRUE(load(file, SnapshotApplyMode::LoadWithGlobalsIgnoringSafes));
    EXPECT_EQ(ae("$globals.startmute").getIndex(), 1);
    // Takes back the global that the load just set, so that it doesn't carry over into the routing
    // part.
    ae("$globals.startmute").setIndex(0);

    // A routing load takes the signals from "routing_data" and nothing else of the audio engine.
    resetState();
    ASSERT_TRUE(load(file, SnapshotApplyMode::Load, nullptr, nullptr, RoutingOnly::yes));
    EXPECT_EQ(textOf(ae("ch.1.name")), "");
    EXPECT_EQ(ae("io.in.LCL.1.g").getValue(), gain);
    // The baseline was read from input 1 and is taken here as the starting gain of input 2 as
    // well. Input 2 appears only in "routing_data", input 1 only in "ae_data".
    EXPECT_NE(ae("io.in.LCL.2.g").getValue(), gain);
    // The console's own data still loads in a routing load; the restriction concerns the audio
    // engine.
    EXPECT_EQ(textOf(ce("layer.L.2.name")), "SECOND");
}

// Both channels get the same link setting first, but only channel 1 is in the version 4 document.
// The load clears it there, though the file says nothing of it, and leaves channel 2 alone.
TEST_F(SnapshotLoadTest, OlderDocumentsResetWhatTheyDidNotStoreOnTheStripsTheyLoad)
{
    ae("ch.1.clink").setIndex(1);
    ae("ch.2.clink").setIndex(1);
    const auto file = write("v4.snap", R"({"type":"snapshot.4","ae_data":{"ch":{"1":{"name":"V4"}},
        "aux":{"1":{"name":"AUX"}}}})");
    ASSERT_TRUE(load(file, SnapshotApplyMode::Load));
    EXPECT_EQ(ae("ch.1.clink").getIndex(), 0);
    EXPECT_EQ(ae("ch.2.clink").getIndex(), 1) << "not in the document";
    EXPECT_EQ(textOf(ae("aux.1.name")), "AUX");
    // The document gives this strip only a name, so the model comes from the handling of old
    // versions and not from the file.
    EXPECT_STREQ(ae("aux.1.dyn.mdl").getText(false), "CMB");
}

// Compares text dumps of the state before saving and after loading, so one wrong parameter among
// thousands is enough to fail the test. Load and Restore each start from a reset state.
TEST_F(SnapshotLoadTest, AFullSnapshotOfAnEditedStateLoadsBackIntoAResetOne)
{
    int count = 0;
    for (const char* path : {"ch", "aux", "bus", "main", "mtx", "fx", "dca", "mgrp", "cfg", "cards", "io.in", "io.out"})
        editBelow(*library::findNode(audioEngine, path), count);
    for (const char* path : {"cfg", "layer", "daw", "midi"})
        editBelow(*library::findNode(CcontrolEngine::getMirror(), path), count);
    audioEngine->waitIdle();
    // Sends whose pan follows the strip's take it again, as they do whenever the strip's pan moves.
    for (int i = 0; i < CaudioEngine::channelCount + CaudioEngine::auxCount; ++i)
        audioEngine->strips[i]->pan->notifyChange();
    audioEngine->waitIdle();
    // Guards against a walk that finds next to nothing: the dumps would then match without proving
    // much.
    ASSERT_GT(count, 10000);
    const auto edited = coveredState();
    const auto file = saveState("full.snap");

    resetState();
    // Without a real difference here, the comparison after the load would pass even if the load
    // did nothing.
    ASSERT_NE(coveredState(), edited);
    zarn::test::ConsoleLines console;
    ASSERT_TRUE(load(file, SnapshotApplyMode::Load));
    EXPECT_FALSE(console.contains("EXECJSON")) << console.text().substr(0, 2000);
    const auto loaded = coveredState();
    // The strings are compared inside EXPECT_TRUE because EXPECT_EQ would print both complete
    // dumps; difference() is given as the message instead.
    EXPECT_TRUE(loaded == edited) << difference(edited, loaded);

    // The second reset removes what Load has just applied, so Restore has to bring back the whole
    // state by itself.
    resetState();
    ASSERT_TRUE(load(file, SnapshotApplyMode::Restore));
    const auto restored = coveredState();
    EXPECT_TRUE(restored == edited) << difference(edited, restored);
}

// Uses the same call twice, first with a narrow scope and then with a full one. The safe mark on
// channel 1 stays set and must not hold back the defaults.
TEST_F(SnapshotLoadTest, FactoryDefaultsRestoreWhatTheScopeMarks)
{
    ae("ch.1.name").setFromText("ONE");
    ae("ch.2.name").setFromText("TWO");
    ae("ch.1.mute").setIndex(1);
    CcontrolEngine::getLocal()->library->activeScene->setFromText("SHOW", -1, ncl::force, ncl::editorSource);
    ce("safes.ch").setFromText("+");

    // Channel 1's custom section only, safe or not.
    scope.channels->setFromText("+");
    // Ten blanks put the mark at position 10, the section that holds the name. The mute belongs to
    // another section and keeps its 1.
    scope.contents->setFromText((std::string(10, ' ') + "+").c_str());
    applyFactoryDefaults(&scope);
    audioEngine->waitIdle();
    EXPECT_EQ(textOf(ae("ch.1.name")), "");
    EXPECT_EQ(ae("ch.1.mute").getIndex(), 1);
    EXPECT_EQ(textOf(ae("ch.2.name")), "TWO");
    // A partial reset leaves the active scene's name in place; only the full one below clears it.
    EXPECT_EQ(textOf(*CcontrolEngine::getLocal()->library->activeScene), "SHOW");

    // A scope that covers everything is no scope: the whole state and the active scene go.
    library::forEachScopeString(scope, [](ncl::CparStr* s) { s->setFromText(std::string(64, '+').c_str()); });
    applyFactoryDefaults(&scope);
    audioEngine->waitIdle();
    EXPECT_EQ(textOf(ae("ch.2.name")), "");
    EXPECT_EQ(ae("ch.1.mute").getIndex(), 0);
    EXPECT_EQ(textOf(*CcontrolEngine::getLocal()->library->activeScene), "");
}
