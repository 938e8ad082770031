// Scope record marking on the real trees: what each scope text reaches, what it must not, and filling a scope.
#include "library/ScopeMarking.h"

#include "LibraryRig.h"
#include "ae/Cchannel.h"
#include "ce/CfaderArea.h"
#include "library/DocumentApply.h"
#include "library/ScopeGate.h"
#include "library/SnapshotLayout.h"

using library::RecordMark;
using zarn::test::LibraryRig;

namespace
{
// Marks records through a scope and counts what the engine's trees then hold. Each test puts '+'
// into some of the scope's texts, calls markScope with focus, add or remove, and reads the flags
// on single parameters together with the totals at the root. Text positions count from 0 while
// parameter paths count from 1, so position 4 in channels is ch.5. The marks live in the engine,
// which the suite shares, so they are cleared after each test and between the steps of a test that
// counts afresh.
class ScopeMarkingTest : public LibraryRig
{
protected:
    void SetUp() override
    {
        LibraryRig::SetUp();
        library::setScopeAll(&scope, false);
    }

    void TearDown() override
    {
        // The two calls clear the focus marks and the recorded marks separately. Left in place,
        // either would spoil the counts of the next test, which runs on the same engine.
        audioEngine->clearRecord(true);
        audioEngine->clearRecord(false);
        LibraryRig::TearDown();
    }

    static bool recorded(const ncl::Cnode& node) { return (node.getFlags() & ncl::flagRecorded) != 0; }
    /** A node is marked through its parameters: true when any of them below node is recorded. */
    static bool anyRecorded(const ncl::Cnode& node)
    {
        if (!node.isNode())
            return recorded(node);
        // The node's own flag is not consulted; the search goes down through the children until it
        // reaches parameters.
        bool any = false;
        ncl::forEachChild(node, [&any](ncl::Cnode& child) { any = any || anyRecorded(child); });
        return any;
    }
    static bool focused(const ncl::Cnode& node) { return (node.getFlags() & ncl::flagRecordFocus) != 0; }
    static int recordedCount() { return audioEngine->getRecordCount(false); }
    static int focusCount() { return audioEngine->getRecordCount(true); }

    static void put(ncl::CparStr* text, int position) { text->setChar(position, '+'); }

    ce::Cscopes scope{nullptr, false, 0};
};

TEST_F(ScopeMarkingTest, AScopeWithEverythingOutMarksNothing)
{
    // Two records made by hand beforehand, so the loop also shows that remove with an empty scope
    // takes nothing away.
    ae("ch.3.fdr").setRecorded(true);
    ae("bus.2.mute").setRecorded(true);
    for (auto mark : {RecordMark::focus, RecordMark::add, RecordMark::remove})
    {
        library::markScope(&scope, mark);
        EXPECT_EQ(recordedCount(), 2);
        EXPECT_EQ(focusCount(), 0);
    }
    EXPECT_TRUE(recorded(ae("ch.3.fdr")));
}

TEST_F(ScopeMarkingTest, FocusOnOneFaderRecordsThatFaderOnly)
{
    // Strip and section work together: channel 5 is in and so is the fader section, which leaves a
    // single parameter.
    put(scope.channels, 4);
    put(scope.contents, library::sectionFader);
    library::markScope(&scope, RecordMark::focus);
    EXPECT_EQ(focusCount(), 1);
    EXPECT_TRUE(focused(ae("ch.5.fdr")));

    // Focus alone records nothing. It decides which later value changes become records, so the
    // change on channel 6 goes uncounted and the one on channel 5 counts.
    ae("ch.6.fdr").setValue(-12.0f);
    EXPECT_EQ(recordedCount(), 0) << "another channel's fader is not in focus";
    ae("ch.5.fdr").setValue(-12.0f);
    EXPECT_EQ(recordedCount(), 1);
    EXPECT_TRUE(recorded(ae("ch.5.fdr")));
}

TEST_F(ScopeMarkingTest, ItemsAStripKindLacksMarkNothing)
{
    struct Case
    {
        const char* what;
        // A pointer to member picks which strip text the case fills, so one loop serves buses,
        // matrices and mains.
        ncl::CparStr* ce::Cscopes::*strips;
        int strip;
        int section;   // -1: none
        int firstSend; // bus sends put in: [firstSend, lastSend)
        int lastSend;
        int mainSend; // -1: none
    };
    const Case cases[] = {
        {"a bus's filter", &ce::Cscopes::buses, 0, library::sectionFilter, 0, 0, -1},
        {"a matrix's sends", &ce::Cscopes::matrices, 2, -1, 0, library::sendCount, -1},
        {"a main's sends 1 to 16", &ce::Cscopes::mains, 1, -1, 0, 16, -1},
        {"a matrix's main sends", &ce::Cscopes::matrices, 0, -1, 0, 0, 0},
    };
    for (const auto& c : cases)
    {
        // Empties what the case before put in; otherwise the items of two cases would combine.
        library::setScopeAll(&scope, false);
        put(scope.*c.strips, c.strip);
        if (c.section >= 0)
            put(scope.contents, c.section);
        for (int j = c.firstSend; j < c.lastSend; ++j)
            put(scope.busSends, j);
        if (c.mainSend >= 0)
            put(scope.mainSends, c.mainSend);
        library::markScope(&scope, RecordMark::add);
        // Nothing is cleared between the cases because each must leave the count at 0.
        EXPECT_EQ(recordedCount(), 0) << c.what;
    }

    // A channel's DELAY is its input delay only: it has no output delay node.
    library::setScopeAll(&scope, false);
    put(scope.channels, 0);
    put(scope.contents, library::sectionDelay);
    library::markScope(&scope, RecordMark::add);
    EXPECT_EQ(library::findNode(audioEngine->strips[0], "dly"), nullptr);
    EXPECT_TRUE(recorded(ae("ch.1.in.set.dly")));
    // The input delay accounts for all three records, so the section reached nothing else on the
    // channel.
    EXPECT_EQ(recordedCount(), 3);

    // A main's sends 17 to 24 do exist.
    library::setScopeAll(&scope, false);
    put(scope.mains, 0);
    // Position 16 is send 17, the first one past the range that marked nothing on a main above.
    put(scope.busSends, 16);
    // Drops the three delay records, so that a count above 0 can only come from the main's send.
    audioEngine->clearRecord(false);
    library::markScope(&scope, RecordMark::add);
    EXPECT_GT(recordedCount(), 0);
}

TEST_F(ScopeMarkingTest, RemovingNeverRecordedChangesNothingAndAddingTwiceCountsOnce)
{
    put(scope.buses, 3);
    put(scope.contents, library::sectionMute);
    // An unrelated record that has to survive both the removal of a mute never recorded and the
    // later removal of the real one.
    ae("ch.1.fdr").setRecorded(true);
    library::markScope(&scope, RecordMark::remove);
    EXPECT_EQ(recordedCount(), 1);

    library::markScope(&scope, RecordMark::add);
    library::markScope(&scope, RecordMark::add);
    // The fader and the mute make 2; the second add finds the mute already recorded and must not
    // count it again.
    EXPECT_EQ(recordedCount(), 2);
    EXPECT_TRUE(recorded(ae("bus.4.mute")));
    library::markScope(&scope, RecordMark::remove);
    EXPECT_EQ(recordedCount(), 1);
    EXPECT_FALSE(recorded(ae("bus.4.mute")));
}

TEST_F(ScopeMarkingTest, GroupsTakeOnlyTheMembersTheirSectionsName)
{
    put(scope.dcas, 2);
    put(scope.contents, library::sectionCustom);
    library::markScope(&scope, RecordMark::add);
    for (const char* key : {"name", "col", "icon", "led"})
        EXPECT_TRUE(recorded(ae((std::string("dca.3.") + key).c_str()))) << key;
    EXPECT_FALSE(recorded(ae("dca.3.fdr")));
    // The total confirms that the four members named above are all that was marked.
    EXPECT_EQ(recordedCount(), 4);

    audioEngine->clearRecord(false);
    library::setScopeAll(&scope, false);
    put(scope.muteGroups, 5);
    put(scope.contents, library::sectionCustom);
    library::markScope(&scope, RecordMark::add);
    EXPECT_TRUE(recorded(ae("mgrp.6.name")));
    // For a mute group the same section covers the name alone, one record against a DCA's four.
    EXPECT_EQ(recordedCount(), 1);
}

TEST_F(ScopeMarkingTest, NumberedUserBlocksCarryTheSelectedBlock)
{
    auto* user = CcontrolEngine::getMirror()->userControls;
    auto* sel = library::findNode(user, "sel");
    ASSERT_NE(sel, nullptr);

    // Position 0 is a user item without numbered blocks, so marking it must leave the selection
    // out.
    put(scope.custom, 0);
    library::markScope(&scope, RecordMark::add);
    EXPECT_GT(recordedCount(), 0);
    EXPECT_FALSE(recorded(*sel)) << "gpio alone does not carry the selection";

    audioEngine->clearRecord(false);
    library::setScopeAll(&scope, false);
    put(scope.custom, library::firstSelectingUserLayer);
    library::markScope(&scope, RecordMark::add);
    EXPECT_TRUE(recorded(*sel));
    const int withBlock = recordedCount();
    EXPECT_GT(withBlock, 1) << "block 1 and the selection";
}

TEST_F(ScopeMarkingTest, AFaderLayerInMarksThatLayerAndItsAreasSelection)
{
    auto* area = CcontrolEngine::getMirror()->getArea(0);
    ASSERT_NE(area, nullptr);
    // Layer index 2 is used below, so the area needs at least three layers.
    ASSERT_GT(area->getLayerCount(), 2);
    // Run once with no layer in, to show that the selection is recorded because of a layer and not
    // on every call.
    library::markScope(&scope, RecordMark::add);
    EXPECT_FALSE(recorded(*area->selected)) << "no layer in leaves the selection alone";

    put(scope.areas[0], 2);
    library::markScope(&scope, RecordMark::add);
    EXPECT_TRUE(anyRecorded(*area->getLayer(2)));
    EXPECT_FALSE(anyRecorded(*area->getLayer(1)));
    EXPECT_TRUE(recorded(*area->selected));
}

TEST_F(ScopeMarkingTest, SetScopeAllFillsEveryExaminedTextButTheEditArea)
{
    // A mixed pattern, neither full nor empty, so that filling the scope could not leave it
    // unchanged by chance.
    scope.editLayers->setFromText("+ +", -1, ncl::noForce, ncl::editorSource, false);
    library::setScopeAll(&scope, true);
    EXPECT_TRUE(library::recordFocusCoversAll(scope));
    EXPECT_TRUE(scope.mainSends->allFlagsSet());
    EXPECT_TRUE(scope.busSends->allFlagsSet());
    EXPECT_STREQ(scope.editLayers->getText(false), "+ +");

    // A single position taken out of one source text is enough for the scope to stop covering
    // everything.
    scope.sources[12]->setChar(1, ' ');
    EXPECT_FALSE(library::recordFocusCoversAll(scope));
    library::setScopeAll(&scope, false);
    library::forEachScopeString(scope, [](ncl::CparStr* text) { EXPECT_TRUE(text->noFlagsSet()); });

    // The full scope reaches the whole console: the focus is counted at the root.
    library::setScopeAll(&scope, true);
    library::markScope(&scope, RecordMark::focus);
    EXPECT_GT(focusCount(), 1000);
}
} // namespace
