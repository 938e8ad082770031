// Older snapshot documents brought to the current layout, and the resets their versions imply.
#include "library/DocumentUpgrade.h"

#include "LibraryRig.h"
#include "ae/Cglobals.h"
#include "library/JsonPath.h"

using library::jsonAt;

namespace
{
/** Parses text, runs the upgrade chain on it and keeps the result. */
struct Upgraded
{
    // Parses with EXPECT because a gtest ASSERT returns from its function, which a constructor
    // does not allow. The upgrade then rewrites the document in place, so at() and text() see the
    // new layout.
    explicit Upgraded(const std::string& text)
    {
        EXPECT_EQ(document.parse(text.data(), text.size()), ncl::JsonDocument::ParseResult::ok) << text;
        version = upgradeSnapshotDocument(document.root());
    }

    ncl::JsonVariant at(const char* path) { return jsonAt(document.root(), path); }
    // The substitute text keeps a missing member from passing for an empty one, a difference that
    // matters where a test expects "".
    std::string text(const char* path) { return at(path).isString() ? at(path).asString() : "<not a text>"; }

    ncl::JsonDocument document{1 << 20};
    int version = 0;
};

// A null type leaves the member out altogether. The body must hold at least one member, because a
// comma follows the type: snapshot.2 with "a":1 gives {"type":"snapshot.2","a":1}.
std::string withType(const char* type, const char* body)
{
    return std::string("{") + (type != nullptr ? std::string("\"type\":\"") + type + "\"," : "") + body + "}";
}
} // namespace

TEST(DocumentUpgrade, EachVersionRunsItsStepsOfTheChain)
{
    // One member for each step to leave its mark on.
    const char* body = R"("ae_data":{"bus":{"1":{"send":{"1":{"on":true}}}},"io":{"in":{"LCL":{"1":{}}}},
        "cfg":{"clkrate":44100,"talk":{"A":{}},"rta":{"rtasrc":1,"eqgain":2}},
        "ch":{"1":{"flt":{},"dynxo":{"type":"LO6"}}}})";
    // None of these paths exists in the body above, so finding one afterwards shows that its step
    // ran. Their order matters: the position in this list becomes the step's letter.
    const char* const marks[] = {"ae_data.bus.1.send.MX1", "ae_data.io.in.LCL.1.pol", "ae_data.cfg.mainlink",
                                 "ae_data.cfg.amix.x",     "ae_globals.clkrate",      "ae_data.cfg.talk.A.MX1",
                                 "ae_data.ch.1.flt.lcs",   "ae_data.ch.1.dynxo.q"};
    // A version runs the steps from its own onwards, so 9 leaves GH and 11 leaves nothing. C
    // breaks the row: versions 4 and 5 run it, while 1 to 3 run B instead. The word before the
    // point makes no difference, as fxpreset.7 shows, and a document without a type runs no step.
    const struct
    {
        const char* type;
        const char* steps;
    } cases[] = {{"snapshot.1", "ABDEFGH"}, {"snapshot.2", "ABDEFGH"}, {"snapshot.3", "BDEFGH"},
                 {"snapshot.4", "CDEFGH"},  {"snapshot.5", "CDEFGH"},  {"snapshot.6", "DEFGH"},
                 {"fxpreset.7", "EFGH"},    {"snapshot.8", "FGH"},     {"snapshot.9", "GH"},
                 {"snapshot.10", "H"},      {"snapshot.11", ""},       {nullptr, ""}};
    for (const auto& c : cases)
    {
        Upgraded doc(withType(c.type, body));
        std::string steps;
        // Turns the marks found into letters, 0 into A and 7 into H. For snapshot.9 only the last
        // two are valid, which gives "GH".
        for (int step = 0; step < (int) std::size(marks); ++step)
            if (doc.at(marks[step]).isValid())
                steps += (char) ('A' + step);
        EXPECT_EQ(steps, c.steps) << (c.type != nullptr ? c.type : "no type");
        EXPECT_FALSE(doc.at("ae_data.cfg.rta.rtasrc").isValid()) << "RTA settings never stay";
        EXPECT_TRUE(doc.at("ae_data.cfg.rta.eqgain").isValid());
    }
}

TEST(DocumentUpgrade, StepsRewriteTheirMembersAsGiven)
{
    // Version 2: the bus sends that held the matrix sends move to "MX" and are cleared.
    Upgraded v2(withType("snapshot.2", R"("ae_data":{"bus":{"3":{"send":{"2":{"on":true,"lvl":-10}}}}})"));
    // The old send had no "pre", so the moved one gets it as false.
    EXPECT_EQ(v2.at("ae_data.bus.3.send.MX2").toPrettyText(),
              "{\r\n  \"on\": true,\r\n  \"lvl\": -10,\r\n  \"pre\": false\r\n}");
    EXPECT_EQ(v2.at("ae_data.bus.3.send.2").toPrettyText(),
              "{\r\n  \"on\": false,\r\n  \"lvl\": -144,\r\n  \"pre\": false\r\n}");

    // Version 5: the main link becomes a text, "2-4" unless it was off.
    Upgraded v5(withType("snapshot.5", R"("ae_data":{"cfg":{}})"));
    // The member is absent here, which counts as not off.
    EXPECT_EQ(v5.text("ae_data.cfg.mainlink"), "2-4");
    Upgraded v5off(withType("snapshot.5", R"("ae_data":{"cfg":{"mainlink":false}})"));
    EXPECT_EQ(v5off.text("ae_data.cfg.mainlink"), "OFF");

    // Version 6: groups named for the monitors, and tags that name groups, become references.
    Upgraded v6(withType("snapshot.6", R"("ae_data":{"dca":{"2":{"name":"DRUMS"},"3":{"name":"MON A"}},
        "mgrp":{"1":{"name":"BAND"}},"ch":{"1":{"tags":"DRUMS,BAND,,LEAD"}},
        "io":{"in":{"LCL":{"1":{"tags":"DRUMS,BAND"}}}},"cfg":{}})"));
    EXPECT_EQ(v6.text("ae_data.cfg.mon.1.tags"), "#D3");
    EXPECT_EQ(v6.text("ae_data.cfg.mon.2.tags"), "");
    // DRUMS is the name of DCA 2 and BAND that of mute group 1, so they become #D2 and #M1. The
    // empty entry between the two commas disappears, and LEAD stays because no group has that
    // name.
    EXPECT_EQ(v6.text("ae_data.ch.1.tags"), "#D2,#M1,LEAD");
    EXPECT_EQ(v6.text("ae_data.io.in.LCL.1.tags"), "DRUMS,#M1") << "inputs take mute groups only";

    // Version 7: the old filter texts become scope texts of the opposite sense.
    Upgraded v7(withType("snapshot.7", R"("scopes":{"filters":"+ +","sendflt":7})"));
    // Each character is reversed: plus, blank, plus becomes blank, plus, blank.
    EXPECT_EQ(v7.text("scopes.contents"), " + ");
    EXPECT_FALSE(v7.at("scopes.bussend").isValid());

    // Version 10: crossover types renamed; a high type turns its depth round. Aux channels keep theirs.
    Upgraded v10(withType("snapshot.10", R"("ae_data":{"bus":{"1":{"dynxo":{"type":"hi12","depth":3}}},
        "aux":{"1":{"dynxo":{"type":"HI12","depth":3}}},"ch":{"1":{"gate":{"mdl":"h241"},"dyn":{"mdl":"H241"}}}})"));
    EXPECT_EQ(v10.text("ae_data.bus.1.dynxo.type"), "S12");
    EXPECT_EQ(v10.at("ae_data.bus.1.dynxo.depth").asDouble(), -3.0);
    EXPECT_EQ(v10.text("ae_data.aux.1.dynxo.type"), "HI12");
    // The same model name gets a different ending in the gate and in the dynamics, and is
    // recognised in either case.
    EXPECT_EQ(v10.text("ae_data.ch.1.gate.mdl"), "H241G");
    EXPECT_EQ(v10.text("ae_data.ch.1.dyn.mdl"), "H241C");
}

// Uses the rig because the resets act on live parameters, not on a document.
class VersionResetsTest : public zarn::test::LibraryRig
{
};

TEST_F(VersionResetsTest, OlderVersionsResetWhatTheirLayoutDidNotStore)
{
    // Several entries stand on both sides of a limit: clink is cleared at version 4 and kept at 5,
    // dirin cleared at 10 and kept at 11. At version 9 the tap width depends on its value, as 150
    // goes to 100 but 140 stays. At version 8 send 9 of a bus is cleared and send 8 is not.
    const struct
    {
        const char* path;
        int version;
        float before;
        float after;
    } cases[] = {
        {"ch.1.clink", 4, 1, 0},          {"ch.1.clink", 5, 1, 1},       {"$globals.harmt.a", 6, 0, 1},
        {"$globals.custsync.c", 7, 0, 0}, {"ch.1.tapwid", 8, 20, 100},   {"ch.1.tapwid", 9, 150, 100},
        {"ch.1.tapwid", 9, 140, 140},     {"cfg.mon.2.dirin", 10, 3, 0}, {"cfg.mon.2.dirin", 11, 3, 3},
        {"bus.2.send.9.on", 8, 1, 0},     {"bus.2.send.8.on", 8, 1, 1},
    };
    for (const auto& c : cases)
    {
        auto& par = parameterAt(audioEngine, c.path);
        // Paths repeat in the table, so each case sets its own start and does not depend on what
        // the previous one left.
        par.setValue(c.before, ncl::noForce, ncl::editorSource);
        applyVersionResets(c.version);
        EXPECT_FLOAT_EQ(par.getValue(), c.after) << c.path << " version " << c.version;
    }
}
