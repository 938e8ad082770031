// A document writes parameters only, and only below the node it is applied to.
#include "LibraryRig.h"
#include "ae/Csysconfig.h"

using zarn::test::LibraryRig;

namespace
{
class DocumentApplyTest : public LibraryRig
{
};
} // namespace

TEST_F(DocumentApplyTest, ADocumentSetsParametersBelowItsTargetAndNothingElse)
{
    const std::string text = R"({
        "ch": {"1": {"name": "KICK", "fdr": -10, "mute": true}},
        "ch.2.name": "SNARE",
        "$syscfg": {"consolename": "TAKEN"},
        "/$syscfg.consolename": "TAKEN",
        "..ch.3.name": "TAKEN",
        "$ctl": {"cfg": {"muteovr": true}},
        "ch.4": "name=TAKEN",
        "ch.5.nosuch": 1
    })";
    ncl::JsonDocument document(1 << 16);
    ASSERT_EQ(document.parse(text.data(), text.size()), ncl::JsonDocument::ParseResult::ok);

    zarn::test::ConsoleLines console;
    EXPECT_FALSE(library::applyJson(*audioEngine, document.root()));
    EXPECT_EQ(textOf(ae("ch.1.name")), "KICK");
    EXPECT_NEAR(ae("ch.1.fdr").getValue(), -10.0f, 0.1f);
    EXPECT_EQ(ae("ch.1.mute").getIndex(), 1);
    EXPECT_EQ(textOf(ae("ch.2.name")), "SNARE");

    // Internal nodes, the root, a climb and a text command are out of a document's reach.
    EXPECT_STREQ(getSystemConfig()->consolename.getString()->getText(), "Zarn-Edit");
    EXPECT_EQ(textOf(ae("ch.3.name")), "");
    EXPECT_EQ(textOf(ae("ch.4.name")), "");
    EXPECT_EQ(ce("cfg.muteovr").getIndex(), 0);
    for (const char* key : {"$syscfg", "/$syscfg.consolename", "..ch.3.name", "$ctl", "ch.5.nosuch"})
        EXPECT_TRUE(console.contains(std::string("EXECJSON: path not found: /.") + key)) << key << console.text();
}
