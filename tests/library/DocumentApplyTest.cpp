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

TEST_F(DocumentApplyTest, NumbersThatAreNoNumbersChangeNothingAndHugeOnesGoToTheNearerEnd)
{
    struct Case
    {
        const char* value;
        float fader; // unchanged: the value before
        float pan;
        // A text applied in a section goes through the parameter's own text reader, which reads "1e30" as 1.
        bool readAsNumberOnly;
    };
    constexpr float unchanged = -1000.0f;
    const Case cases[] = {
        {R"("nan")", unchanged, unchanged, false},  {R"("inf")", unchanged, unchanged, false},
        {R"("-inf")", unchanged, unchanged, false}, {R"("-NaN")", unchanged, unchanged, false},
        {R"("1e999")", unchanged, unchanged, true}, {"1e30", 10.0f, 100.0f, false},
        {"-1e30", -144.0f, -100.0f, false},         {R"("1e30")", 10.0f, 100.0f, true},
    };
    auto& fader = ae("ch.1.fdr");
    auto& pan = ae("ch.1.pan");
    for (const auto& c : cases)
    {
        const std::string text = std::string("{\"fdr\": ") + c.value + ", \"pan\": " + c.value + "}";
        ncl::JsonDocument document(4096);
        ASSERT_EQ(document.parse(text.data(), text.size()), ncl::JsonDocument::ParseResult::ok) << text;
        // A member read as a number, as the groups' faders are, and a document section applied whole.
        for (int form = 0; form < (c.readAsNumberOnly ? 1 : 2); ++form)
        {
            fader.setValue(-10.0f, ncl::noForce, ncl::editorSource);
            pan.setValue(20.0f, ncl::noForce, ncl::editorSource);
            if (form == 0)
            {
                library::applyNumber(&fader, document.root().getMember("fdr"));
                library::applyNumber(&pan, document.root().getMember("pan"));
            }
            else
            {
                library::applyJson(*library::findNode(audioEngine, "ch.1"), document.root());
            }
            EXPECT_NEAR(fader.getValue(), c.fader == unchanged ? -10.0f : c.fader, 0.1f) << text << " form " << form;
            EXPECT_NEAR(pan.getValue(), c.pan == unchanged ? 20.0f : c.pan, 0.1f) << text << " form " << form;
        }
    }
}
