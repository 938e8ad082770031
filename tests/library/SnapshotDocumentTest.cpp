// Applying a snapshot document: sections to their targets, missing paths reported, other sections still applied.
#include "library/SnapshotDocument.h"

#include "engine/StateStorageSupport.h"
#include "support/ConsoleLines.h"

#include <gtest/gtest.h>

// Applies one document with four sections to four small trees and checks a value in each. The
// unknown member "nosuch" makes the call return false and prints a console line, yet "gain" beside
// it and the later sections still take effect.
TEST(SnapshotDocument, SectionsGoToTheirTargets)
{
    zarn::test::SmallTrees state;
    const std::string text = R"({"type":"snapshot.11","ae_data":{"gain":17,"nosuch":{"x":1}},
        "ae_globals":{"clkrate":44100},"ce_data":{"name":"FOH"},"ce_globals":{"mode":2}})";
    ncl::JsonDocument document(1 << 16);
    ASSERT_EQ(document.parse(text.data(), text.size()), ncl::JsonDocument::ParseResult::ok);

    zarn::test::ConsoleLines console;
    SnapshotTargets targets{&state.audio, &state.audioGlobals, &state.mirror, &state.mirrorGlobals};
    EXPECT_FALSE(applySnapshotSections(document.root(), targets));
    EXPECT_TRUE(console.contains("EXECJSON: path not found"));
    EXPECT_EQ(state.gain.getIndex(), 17);
    EXPECT_EQ((int) state.clockRate.getValue(), 44100);
    EXPECT_STREQ(state.name.getString()->getText(), "FOH");
    EXPECT_EQ(state.mode.getIndex(), 2);

    // Nothing was parsed into this document, so its root has no sections, and that too counts as
    // failure.
    ncl::JsonDocument empty(64);
    EXPECT_FALSE(applySnapshotSections(empty.root(), targets));
}
