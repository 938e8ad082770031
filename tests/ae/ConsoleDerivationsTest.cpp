// The console's derivation rules against the audio-engine model's own hooks: the same state, the same values.
#include "ae/ConsoleDerivations.h"

#include "AeTestSupport.h"
#include "ncl/Cpar.h"

#include <set>

namespace
{
using ae::derivations::Derived;

/** The model's tree as the rules read it; every path read that the tree does not have is kept. */
class TreeState final : public ae::derivations::ConsoleState
{
public:
    explicit TreeState(ncl::Cnode& rootIn) : root(rootIn) {}

    float number(const std::string& path, float fallback) const override
    {
        // A path the tree lacks yields the fallback, but find also records it, so a misspelled
        // path in a rule fails the test instead of passing quietly on a default.
        auto* par = find(path);
        return par != nullptr ? par->getValue() : fallback;
    }

    std::string text(const std::string& path) const override
    {
        auto* par = find(path);
        // Parameters other than strings and enums give empty text. That case isn't recorded as
        // missing, because the path itself was found.
        if (par == nullptr || (par->getKind() != ncl::kindString && par->getKind() != ncl::kindEnum))
            return {};
        return par->getText(false);
    }

    ncl::Cpar* find(const std::string& path) const
    {
        auto* node = root.resolvePath(path.c_str());
        // A path that leads to a node which isn't a parameter counts as missing too, as there is
        // no value to read.
        if (node == nullptr || node->asPar() == nullptr)
            missing.insert(path);
        return node != nullptr ? node->asPar() : nullptr;
    }

    // Held by reference, so the tree must outlive this object; disagreements builds a new one for
    // each comparison.
    ncl::Cnode& root;
    // Mutable because the rules read through const methods. Being a set, it reports a path once
    // however often the rules ask for it.
    mutable std::set<std::string> missing;
};

class ConsoleDerivationsTest : public zarn::test::AudioEngineTest
{
protected:
    /** Writes each (path, text) as the editor would, then lets the hooks settle. */
    void set(std::initializer_list<std::pair<const char*, const char*>> values)
    {
        for (const auto& [path, text] : values)
        {
            auto* node = engine->resolvePath(path);
            // A failed ASSERT returns from this helper only: the remaining writes and the wait are
            // skipped, but the calling test carries on.
            ASSERT_NE(node, nullptr) << path;
            ASSERT_TRUE(node->asPar()->setFromText(text, -1, ncl::noForce, ncl::editorSource)) << path;
        }
        engine->waitIdle();
    }

    // One stage of a scenario. Its writes are applied in order on top of what earlier steps left
    // behind, so inserting or moving a step can change the values expected later.
    struct Step
    {
        const char* what;
        std::vector<std::pair<const char*, const char*>> writes;
        /** A value the step derives, so that no step agrees only on values nothing moved. */
        const char* shows;
        float value;
    };

    /** Applies each step in turn; after each, the rules and the model agree on every derived value. */
    void expectAgreementThrough(const std::vector<Step>& steps)
    {
        // Comparing before any write keeps a mismatch in the starting state from being blamed on
        // the first step.
        EXPECT_EQ(disagreements(), std::vector<std::string>()) << "the reset state";
        for (const auto& step : steps)
        {
            SCOPED_TRACE(step.what);
            // Every write gets its own call, and so its own wait for the hooks. This matters where
            // one step writes a path twice, such as ch.40.mute going to 1 and back to 0.
            for (const auto& [path, text] : step.writes)
                set({{path, text}});
            EXPECT_EQ(disagreements(), std::vector<std::string>());
            EXPECT_EQ(engine->resolvePath(step.shows)->asPar()->getValue(), step.value) << step.shows;
        }
    }

    /** Each derived value the rules give and the model disagrees with, as "path: rules / model". */
    std::vector<std::string> disagreements()
    {
        TreeState state(*engine);
        std::vector<std::string> out;
        for (const auto& d : ae::derivations::deriveAll(state))
        {
            // Looking the derived path up through the same state means that a path the tree lacks
            // is listed twice: once with "none" as the model's value and once as not in the tree.
            auto* par = state.find(d.path);
            // The comparison is exact, with no tolerance, so the rules must round and clamp just
            // as the model does.
            if (par == nullptr || par->getValue() != d.value)
                out.push_back(d.path + ": " + std::to_string(d.value) + " / " +
                              (par != nullptr ? std::to_string(par->getValue()) : "none"));
        }
        for (const auto& path : state.missing)
            out.push_back(path + ": not in the tree");
        return out;
    }
};
} // namespace

// The tag lists probe the parser's limits. In ch.5 the group tag is ninth, past the eight slots a
// list reads. In bus.2 the second double comma ends the list before #M1, whereas bus.3 has #M1 in
// front and is held muted.
TEST_F(ConsoleDerivationsTest, StripMutesAndFadersFollowGroupsDcasTheMainLinkAndTalkback)
{
    // A $mute of 1 is the strip's own mute and 2 a hold from elsewhere. Fader offsets add in dB:
    // ch.6 gives -20 - 10 + 5 = -25, and main 2 gives -3 - 5 = -8. For ch.8 the sum of 20 is
    // capped at 10. DCA 3 stays muted into the next step, where cfg.dcamgrp turns the silenced
    // fader of ch.7 into a mute hold.
    expectAgreementThrough({
        {"a muted channel", {{"ch.1.mute", "1"}}, "ch.1.$mute", 1},
        {"a mute group by any spelling of its tag",
         {{"ch.3.tags", "#M1"},
          {"ch.4.tags", "x,#m2"},
          {"ch.5.tags", "a,b,c,d,e,f,g,h,#M1"},
          {"mgrp.1.mute", "1"},
          {"mgrp.2.mute", "1"}},
         "ch.4.$mute",
         2},
        {"a list whose double comma ends it",
         {{"bus.2.tags", "a,,b,,#M1"}, {"bus.3.tags", "#M1,,b"}},
         "bus.3.$mute",
         2},
        {"DCA faders add up",
         {{"ch.6.tags", "#D1,#D2"}, {"dca.1.fdr", "-10"}, {"dca.2.fdr", "5"}, {"ch.6.fdr", "-20"}},
         "ch.6.$fdr",
         -25},
        {"past the top of the law", {{"ch.8.tags", "#D4"}, {"dca.4.fdr", "10"}, {"ch.8.fdr", "10"}}, "ch.8.$fdr", 10},
        {"at the floor the DCAs do nothing", {{"ch.9.tags", "#D1"}, {"ch.9.fdr", "-oo"}}, "ch.9.$fdr", -144},
        {"a muted DCA silences its members",
         {{"ch.7.tags", "#D3"}, {"ch.7.fdr", "0"}, {"dca.3.mute", "1"}},
         "ch.7.$fdr",
         -144},
        {"DCA mute groups: it mutes them instead", {{"cfg.dcamgrp", "1"}}, "ch.7.$mute", 2},
        {"mains 2 and 3 follow main 1",
         {{"cfg.mainlink", "2-3"},
          {"main.1.mute", "1"},
          {"main.1.fdr", "-5"},
          {"main.2.fdr", "-3"},
          {"main.4.fdr", "-3"}},
         "main.2.$fdr",
         -8},
        {"the talkback strip talks",
         {{"cfg.talk.lvl", "-6"}, {"cfg.talk.A.$on", "1"}, {"cfg.talk.assign", "CH40"}},
         "ch.40.$fdr",
         -6},
        {"and is silent otherwise",
         {{"cfg.talk.A.$on", "0"}, {"ch.40.mute", "1"}, {"ch.40.mute", "0"}},
         "ch.40.$mute",
         1},
        {"the override lifts a group's hold",
         {{"$ctl.cfg.muteovr", "1"}, {"ch.14.tags", "#M3"}, {"mgrp.3.mute", "1"}, {"ch.14.$muteovr", "1"}},
         "ch.14.$mute",
         0},
    });
}

TEST_F(ConsoleDerivationsTest, SoloLampsRankListenInputsBusesMainsMatricesAndDcas)
{
    // A lamp of 1 means the solo is heard and 2 that something of higher rank overrides it. Bus 1
    // shows the order: 2 under the channel solo, 1 once that is released, then 2 again under an
    // equalizer listen. DCA 5 stays soloed to the end, so the solo in place steps also run with a
    // DCA solo present.
    expectAgreementThrough({
        {"a channel solos", {{"ch.10.$solo", "1"}}, "$stat.solo", 1},
        {"ranks below it light overridden",
         {{"bus.1.$solo", "1"}, {"mtx.2.$solo", "1"}, {"dca.5.$solo", "1"}},
         "bus.1.$sololed",
         2},
        {"without it the bus solos", {{"ch.10.$solo", "0"}}, "bus.1.$sololed", 1},
        {"a listen switch overrides every solo", {{"ch.11.eq.$solo", "1"}}, "bus.1.$sololed", 2},
        {"an aux listen too", {{"ch.11.eq.$solo", "0"}, {"aux.2.dynsc.$solo", "1"}}, "dca.5.$sololed", 2},
        {"solo in place holds the others muted",
         {{"aux.2.dynsc.$solo", "0"}, {"cfg.solo.mode", "SIP"}, {"ch.12.$solo", "1"}, {"ch.13.solosafe", "1"}},
         "ch.1.$mute",
         2},
        {"and leaves the solo bus to the ranks below", {{"bus.1.$solo", "0"}, {"mtx.2.$solo", "0"}}, "$stat.sip", 1},
        {"back to live", {{"cfg.solo.mode", "LIVE"}}, "ch.12.$sololed", 1},
    });
}

TEST_F(ConsoleDerivationsTest, SourceMutesFollowTheirMuteGroups)
{
    // Groups are matched whatever the case of the tag, as #m4 on OSC.2 shows. DCA 4 stays muted
    // with cfg.dcamgrp on after mute group 4 is released, so the last step also compares a source
    // tagged to a DCA.
    expectAgreementThrough({
        {"a muted source", {{"io.in.LCL.1.mute", "1"}}, "io.in.LCL.1.$mute", 1},
        {"members of a muted group",
         {{"io.in.LCL.2.tags", "#M4"},
          {"io.in.OSC.2.tags", "#m4"},
          {"io.in.A.48.tags", "#D4"},
          {"mgrp.4.mute", "1"},
          {"dca.4.mute", "1"},
          {"cfg.dcamgrp", "1"}},
         "io.in.OSC.2.$mute",
         2},
        {"the group unmuted", {{"mgrp.4.mute", "0"}}, "io.in.LCL.2.$mute", 0},
    });
}
