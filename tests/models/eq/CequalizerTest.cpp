// Tests of the equaliser node: children by type, model tables, model change, reset, band listen, countdown and the
// fixed pre and monitor equalisers.
#include "EqTestRig.h"
#include "models/ExclusiveSolo.h"
#include "models/eq/StandardEq.h"
#include "models/filters/BilinearDesigns.h"
#include "models/filters/Biquad.h"
#include "models/filters/CorrectedDesigns.h"
#include "models/filters/MatchedDesigns.h"
#include "ncl/Cstr.h"
#include "support/ConnectedScope.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using zarn::test::EqTestRig;

// Follows the sibling links from the first child and stops either at null or when it arrives back
// at the first child, so it ends on an open list as well as on a ring. Hidden children are left
// out. A child without a name is listed as "", which is the second entry of the key lists expected
// below.
std::vector<std::string> visibleKeys(ncl::Cnode& node)
{
    std::vector<std::string> keys;
    for (auto* child = node.getFirstChild(); child != nullptr;)
    {
        if (child->isVisible())
            keys.push_back(child->getName() != nullptr ? child->getName() : "");
        child = child->getNextSibling();
        // On a ring of siblings the null test never fires, and without this break the loop would
        // not end.
        if (child == node.getFirstChild())
            break;
    }
    return keys;
}

// The text is built in a fixed-size local buffer, and returning a std::string copies it out before
// that buffer goes away.
std::string dump(ncl::Cnode& node)
{
    Cstr<4096> out;
    node.dumpText(out, false);
    return out.getText();
}

using zarn::test::ConnectedScope;

// The name list is one array in two halves, short names first and long names from index count on.
// With the channel's 7 rows, row 6 has its short name at index 6 and its long name at 13.
TEST(EqModelTablesTest, TablesHoldTheirRowsAndNameLists)
{
    struct Case
    {
        int eqType;
        std::vector<int> ids;
        const char* lastShort;
        const char* lastLong;
    };
    // The bus ids skip 6, so a row number is not a model id: bus row 6 holds model 7.
    const Case cases[] = {
        {eqTypeChannel, {0, 1, 2, 3, 4, 5, 6}, "VANTA4", "VANTA EQ4"},
        {eqTypeAux, {0, 1, 2, 3, 4, 5}, "NORVO", "NORVO"},
        {eqTypeBus, {0, 1, 2, 3, 4, 5, 7}, "TAVI", "TAVI 560 GEQ"},
    };
    for (const auto& c : cases)
    {
        const auto table = eqModelTable(c.eqType);
        // The row loop runs to the table's count and indexes ids with it, so a mismatch has to end
        // the test here.
        ASSERT_EQ(table.count, (int) c.ids.size());
        for (int row = 0; row < table.count; ++row)
        {
            EXPECT_EQ(table.rows[row].modelId, c.ids[(size_t) row]);
            EXPECT_STREQ(table.names[row], table.rows[row].shortName);
            EXPECT_STREQ(table.names[table.count + row], table.rows[row].longName);
        }
        EXPECT_STREQ(table.rows[0].longName, "ZARN EQ");
        EXPECT_STREQ(table.rows[table.count - 1].shortName, c.lastShort);
        EXPECT_STREQ(table.rows[table.count - 1].longName, c.lastLong);
    }
    EXPECT_EQ(eqModelTable(eqTypePre).count, 0);
    EXPECT_EQ(eqModelTable(eqTypeMonitor).count, 0);
}

// Looks at the tree as built, before any reset, so the channel shows its own controls but none of
// its band slots.
TEST(CequalizerTest, ChildrenFollowTheType)
{
    EqTestRig rig;
    EXPECT_STREQ(rig.pre.getName(), "peq");
    EXPECT_STREQ(rig.pre.getLabel(), "PRE EQ");
    EXPECT_STREQ(rig.channel.getName(), "eq");
    EXPECT_EQ(visibleKeys(rig.channel), (std::vector<std::string>{"on", "", "mdl", "mix", "$solo", "$solobd"}));
    EXPECT_EQ(visibleKeys(rig.pre),
              (std::vector<std::string>{"on", "", "1g", "1f", "1q", "2g", "2f", "2q", "3g", "3f", "3q"}));
    const auto monitorKeys = visibleKeys(rig.monitor);
    // The 24 keys are two leading children plus the 22 band slots. The low shelf takes indices 2
    // and 3, the six bells take three each from 4 to 21, and the high shelf ends the list at 23.
    // The size is asserted first because the checks below index into the vector.
    ASSERT_EQ(monitorKeys.size(), 24u);
    EXPECT_EQ(monitorKeys[2], "lsg");
    EXPECT_EQ(monitorKeys[4], "1g");
    EXPECT_EQ(monitorKeys[21], "6q");
    EXPECT_EQ(monitorKeys[23], "hsf");

    EXPECT_EQ(rig.channel.getBandSlots(), 20);
    EXPECT_EQ(rig.bus.getBandSlots(), 27);
    EXPECT_EQ(rig.pre.getBandSlots(), 9);
    EXPECT_EQ(rig.monitor.getBandSlots(), 22);
    // The model parameter has one step per row of the type's model table: 7 for the channel and 6
    // for the aux.
    EXPECT_EQ(rig.channel.modelParam()->getSteps(), 7);
    EXPECT_EQ(rig.aux.modelParam()->getSteps(), 6);
    EXPECT_EQ(rig.channel.soloBandParam()->getSteps(), 6);
    EXPECT_EQ(rig.bus.soloBandParam()->getSteps(), 8);
    EXPECT_EQ(rig.aux.modelStripIndex(), 42);
    EXPECT_EQ(rig.pre.modelId(), 0);

    // Band slots start as hidden "n/a" integers until the first model change or reset.
    EXPECT_FALSE(rig.channel.band(0)->isVisible());
    EXPECT_STREQ(rig.channel.band(0)->getName(), "n/a");
}

TEST(CequalizerTest, ResetSelectsTheStandardModelWithItsDefaults)
{
    EqTestRig rig;
    // Switched on first, so that finding it off afterwards proves the reset acted on it.
    rig.channel.onSwitch().setIndex(1);
    rig.resetAll();

    EXPECT_FALSE(rig.channel.onSwitch().isOn());
    EXPECT_EQ(rig.channel.modelId(), 0);
    EXPECT_FLOAT_EQ(rig.channel.mixParam()->getValue(), 100.0f);
    // EqTestRig::par dereferences the child it finds without a check, so these keys must exist. If
    // the reset did not bring in the standard model, the lookup would crash rather than report a
    // failure.
    auto value = [&](ae::Cequalizer& eq, const char* key) { return EqTestRig::par(eq, key).getValue(); };
    EXPECT_STREQ(EqTestRig::par(rig.channel, "leq").getText(false), "SHV");
    EXPECT_STREQ(EqTestRig::par(rig.channel, "heq").getText(false), "SHV");
    EXPECT_NEAR(value(rig.channel, "lf"), 80.0f, 1.0f);
    EXPECT_NEAR(value(rig.channel, "hf"), 12000.0f, 100.0f);
    const char* bellKeys[] = {"1f", "2f", "3f", "4f"};
    const float bellFreqs[] = {200.0f, 600.0f, 1500.0f, 4000.0f};
    // The tolerance is 1 % of each frequency, 2 Hz at 200 Hz and 40 Hz at 4000 Hz.
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(value(rig.channel, bellKeys[k]), bellFreqs[k], bellFreqs[k] * 0.01f) << bellKeys[k];
    EXPECT_NEAR(value(rig.channel, "2q"), 1.0f, 0.02f);
    EXPECT_NEAR(value(rig.bus, "lf"), 60.0f, 1.0f);
    EXPECT_NEAR(value(rig.bus, "6f"), 6000.0f, 60.0f);
    EXPECT_FLOAT_EQ(value(rig.bus, "tilt"), 0.0f);

    // The fixed equalisers take their reset values, not their definitions' defaults.
    EXPECT_NEAR(value(rig.pre, "1q"), 1.0f, 0.02f);
    EXPECT_NEAR(value(rig.pre, "3f"), 10000.0f, 100.0f);
    EXPECT_NEAR(value(rig.monitor, "lsf"), 60.0f, 1.0f);
    EXPECT_NEAR(value(rig.monitor, "hsf"), 12000.0f, 120.0f);
    EXPECT_NEAR(value(rig.monitor, "3f"), 700.0f, 7.0f);

    // The cached response of every kind reads about 0 dB everywhere (bells of -0.001 dB stand in for 0 dB).
    for (auto* eq : {&rig.pre, &rig.channel, &rig.bus, &rig.aux, &rig.monitor})
        for (int column = 0; column <= 100; ++column)
            ASSERT_NEAR(eq->responseAt((float) column / 100.0f), 0.0f, 0.02f) << eq->getEqType() << " " << column;
}

TEST(CequalizerTest, ModelChangeOfflineRetypesAndLoadsDefaults)
{
    EqTestRig rig;
    rig.resetAll();
    // These three values are moved off their defaults so that the model change has something
    // visible to overwrite.
    EqTestRig::par(rig.channel, "2g").setValue(5.0f);
    rig.channel.mixParam()->setValue(40.0f);
    rig.channel.soloParam()->setIndex(1);

    rig.channel.modelParam()->setIndex(3);
    EXPECT_EQ(rig.channel.modelId(), 3);
    EXPECT_EQ(rig.channel.getModelChangeCountdown(), 3);
    // OVETA 84 takes the first eight slots with its preset; the rest are hidden "n/a" slots that the dump skips.
    for (int i = 0; i < rig.channel.getBandSlots(); ++i)
        EXPECT_EQ(rig.channel.band(i)->isVisible(), i < 8) << i;
    // The slots themselves are retyped, so a key of the previous model can no longer be found, and
    // a parameter looked up by key before the change may now stand for something else.
    EXPECT_EQ(rig.channel.findChild("2g"), nullptr);
    EXPECT_STREQ(EqTestRig::par(rig.channel, "mf").getText(false), "1k6");
    EXPECT_EQ(dump(rig.channel).find("n/a"), std::string::npos);
    EXPECT_FLOAT_EQ(rig.channel.mixParam()->getValue(), 100.0f);
    EXPECT_FALSE(rig.channel.soloParam()->isOn());

    // Going back does not restore the earlier 5 dB: offline, each model change loads the new
    // model's preset.
    rig.channel.modelParam()->setIndex(0);
    EXPECT_FLOAT_EQ(EqTestRig::par(rig.channel, "2g").getValue(), 0.0f);
    EXPECT_NEAR(EqTestRig::par(rig.channel, "2f").getValue(), 600.0f, 6.0f);
    rig.settle();
}

// Counterpart of the offline test: while connected, a model change must not load presets over the
// values already held. The trip to model 3 and back returns the slot to its first definition, so
// its position can be compared with the one saved before.
TEST(CequalizerTest, ModelChangeWhileConnectedKeepsValues)
{
    EqTestRig rig;
    rig.resetAll();
    EqTestRig::par(rig.channel, "2g").setValue(5.0f);
    const float gainPosition = EqTestRig::par(rig.channel, "2g").getPosition();
    rig.channel.mixParam()->setValue(40.0f);
    rig.channel.soloParam()->setIndex(1);
    // Runs the hooks of the edits above before the connection begins, so they do not mix with
    // those of the model changes.
    rig.settle();

    const ConnectedScope connected(true);
    rig.channel.modelParam()->setIndex(3);
    rig.channel.modelParam()->setIndex(0);
    EXPECT_FLOAT_EQ(EqTestRig::par(rig.channel, "2g").getPosition(), gainPosition);
    EXPECT_FLOAT_EQ(rig.channel.mixParam()->getValue(), 40.0f);
    // The channel equaliser still switches its band listen off in the update hook.
    rig.settle();
    EXPECT_FALSE(rig.channel.soloParam()->isOn());
}

TEST(CequalizerTest, ModelResetGivesTheModelsDefaultsAndSendsThemOfflineAndConnected)
{
    struct Sink
    {
        // The sink is registered as a plain function with a context pointer, so this has to be
        // static and gets its object back from the context.
        static void record(void* context, ncl::Cnode* node) { static_cast<Sink*>(context)->sunk.push_back(node); }
        std::vector<ncl::Cnode*> sunk;
    };

    for (const bool online : {false, true})
    {
        SCOPED_TRACE(online ? "connected" : "offline");
        EqTestRig rig;
        rig.resetAll();
        // A model of its own, moved away from its preset, with band listen on.
        rig.bus.modelParam()->setIndex(3);
        auto& first = *rig.bus.band(0);
        const float preset = first.getPosition();
        // Moves to the far side of the range, so the new position differs from the preset by at
        // least 0.4 whatever the preset is: 0.7 goes to 0.1, and 0.3 goes to 0.9.
        first.setPosition(preset > 0.5f ? 0.1f : 0.9f);
        rig.bus.mixParam()->setValue(40.0f);
        rig.bus.soloParam()->setIndex(1);
        rig.settle();

        Sink sink;
        // Registered after the settle above, so the list holds what the reset causes and not the
        // edits that prepared it.
        rig.root.registerSink(1, &sink, &Sink::record);
        const ConnectedScope connected(online);
        rig.bus.resetToModelDefaults();
        rig.settle();
        // The sink is declared after the rig and is destroyed before it, so the tree must let go
        // of the pointer first. The settle above lets queued hooks finish while the sink is still
        // registered.
        rig.root.registerSink(1, nullptr, nullptr);

        EXPECT_EQ(rig.bus.modelId(), 3) << "the model stays";
        EXPECT_FLOAT_EQ(first.getPosition(), preset);
        EXPECT_FLOAT_EQ(rig.bus.mixParam()->getValue(), 100.0f);
        EXPECT_FALSE(rig.bus.soloParam()->isOn());
        // The editor's own edits: every sink hears them, so they reach the console while connected.
        for (const ncl::Cnode* changed : {(ncl::Cnode*) &first, (ncl::Cnode*) rig.bus.mixParam()})
            EXPECT_NE(std::find(sink.sunk.begin(), sink.sunk.end(), changed), sink.sunk.end());
    }
}

// Unlike resetToDefaults and resetBand(-1), which switch the equaliser off, a model reset leaves
// the on switch alone. Band slot 0 of the monitor equaliser is the low shelf's gain.
TEST(CequalizerTest, ModelResetOfAFixedEqualiserResetsItsBandsAndKeepsItOn)
{
    EqTestRig rig;
    rig.resetAll();
    rig.monitor.onSwitch().setIndex(1);
    rig.monitor.band(0)->setValue(6.0f);
    rig.monitor.resetToModelDefaults();
    EXPECT_FLOAT_EQ(rig.monitor.band(0)->getValue(), 0.0f);
    EXPECT_TRUE(rig.monitor.onSwitch().isOn());
    rig.settle();
}

// Model 6 sets the routing word to 2, and leaving it for another model must bring the word back to
// 0. Both reads wait for the update hooks.
TEST(CequalizerTest, ParallelModelSetsTheChannelEqMode)
{
    EqTestRig rig;
    rig.resetAll();
    rig.channel.modelParam()->setIndex(6);
    rig.settle();
    EXPECT_EQ(rig.channel.modelId(), 6);
    EXPECT_EQ(rig.channelBlock().routing[routingEq].word, 2);
    rig.channel.modelParam()->setIndex(5);
    rig.settle();
    EXPECT_EQ(rig.channelBlock().routing[routingEq].word, 0);
}

// Band -1 means the whole equaliser, including its model and on switch. Other numbers count from 0
// within the type: channel band 3 is "3g" because the low shelf is band 0, while pre band 1 is
// "2g" because that type starts with a bell.
TEST(CequalizerTest, ResetBandHandlesWholeAndSingleBandsByType)
{
    EqTestRig rig;
    rig.resetAll();
    rig.channel.modelParam()->setIndex(3);
    rig.channel.onSwitch().setIndex(1);
    rig.channel.resetBand(-1);
    EXPECT_FALSE(rig.channel.onSwitch().isOn());
    EXPECT_EQ(rig.channel.modelId(), 0);
    EXPECT_NEAR(EqTestRig::par(rig.channel, "lf").getValue(), 80.0f, 1.0f);

    EqTestRig::par(rig.channel, "3g").setValue(4.0f);
    EqTestRig::par(rig.channel, "4g").setValue(4.0f);
    rig.channel.onSwitch().setIndex(1);
    rig.channel.resetBand(3);
    EXPECT_FLOAT_EQ(EqTestRig::par(rig.channel, "3g").getValue(), 0.0f);
    EXPECT_FLOAT_EQ(EqTestRig::par(rig.channel, "4g").getValue(), 4.0f);
    EXPECT_TRUE(rig.channel.onSwitch().isOn());

    EqTestRig::par(rig.monitor, "hsg").setValue(3.0f);
    EqTestRig::par(rig.monitor, "lsg").setValue(3.0f);
    // The monitor's bands run from 0 for the low shelf to 7 for the high shelf, so 8 is out of
    // range and must change nothing. Band 3 of the three-band pre equaliser below is the same
    // case.
    rig.monitor.resetBand(8);
    EXPECT_FLOAT_EQ(EqTestRig::par(rig.monitor, "hsg").getValue(), 3.0f);
    rig.monitor.resetBand(7);
    EXPECT_FLOAT_EQ(EqTestRig::par(rig.monitor, "hsg").getValue(), 0.0f);
    EXPECT_FLOAT_EQ(EqTestRig::par(rig.monitor, "lsg").getValue(), 3.0f);

    EqTestRig::par(rig.pre, "2g").setValue(3.0f);
    rig.pre.resetBand(3);
    EXPECT_FLOAT_EQ(EqTestRig::par(rig.pre, "2g").getValue(), 3.0f);
    rig.pre.resetBand(1);
    EXPECT_FLOAT_EQ(EqTestRig::par(rig.pre, "2g").getValue(), 0.0f);
    rig.settle();
}

TEST(CequalizerTest, FixedEqualisersComputeTheirSections)
{
    EqTestRig rig;
    rig.resetAll();
    // Drops the writes made by start-up and reset, so the checks below see those caused by the
    // edits that follow.
    rig.rate.driver.clear();
    EqTestRig::par(rig.pre, "2g").setValue(6.0f);
    EqTestRig::par(rig.pre, "2f").setValue(1000.0f);
    EqTestRig::par(rig.monitor, "3g").setValue(-6.0f);
    rig.settle();
    // Read at the frequency the parameter really holds, which may differ slightly from the one
    // asked for.
    EXPECT_NEAR(rig.pre.responseDb(EqTestRig::par(rig.pre, "2f").getValue()), 6.0f, 0.05f);
    EXPECT_NEAR(rig.monitor.responseDb(EqTestRig::par(rig.monitor, "3f").getValue()), -6.0f, 0.05f);

    // The pre EQ writes its 15 words; its tap solo is off, so the listen path stays untouched.
    const uint32_t preArea = 928068 + 85 * EqTestRig::channelIndex;
    ASSERT_TRUE(rig.rate.driver.wordAt(preArea).has_value());
    EXPECT_TRUE(rig.rate.driver.writesTo(931418).empty());
    rig.preSolo.setIndex(1);
    // An edit of the pre equaliser makes its update hook run again, now with the tap solo on.
    EqTestRig::par(rig.pre, "1g").setValue(1.0f);
    rig.settle();
    EXPECT_FALSE(rig.rate.driver.writesTo(931418).empty());
}

struct LastSolo : ae::ExclusiveSolo
{
    void setExclusiveSolo(ncl::Cpar* soloSwitch) override { last = soloSwitch; }
    ncl::Cpar* last = nullptr;
};

TEST(CequalizerTest, BandListenUsesTheSoloBandAndTheExclusiveSolo)
{
    LastSolo solo;
    // Declared before the rig, so the replacement stays installed, and solo stays alive, until the
    // rig has been destroyed.
    const ncl::ScopedSeam<ae::ExclusiveSolo> useSolo(ae::exclusiveSoloSeam, &solo);

    EqTestRig rig;
    rig.resetAll();
    // The parameter counts from 1, so 1 selects band 0 and 6 selects band 5.
    rig.channel.soloBandParam()->setValue(1.0f);
    rig.channel.soloParam()->setIndex(1);
    rig.settle();
    EXPECT_EQ(solo.last, rig.channel.soloParam());

    // Band 0 on SHV listens through a low-pass at the shelf frequency.
    EqTestRig::par(rig.channel, "lg").setValue(1.0f);
    rig.settle();
    float expected[5];
    // The expected filter uses whole hertz, because the equaliser drops the fraction of the held
    // frequency before it designs the section.
    designLowPass2(expected, std::trunc(EqTestRig::par(rig.channel, "lf").getValue()), 0.70710677f, layoutB2B0B1A2A1);
    for (int i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(rig.channelBlock().bandSoloSections[i], expected[i]);
    // The remaining two sections must be identities. In the b2, b0, b1, a2, a1 order the b0 of a
    // section is its second word, so the ones stand at 5 + 1 and 10 + 1.
    for (int i = 5; i < 15; ++i)
        EXPECT_FLOAT_EQ(rig.channelBlock().bandSoloSections[i], i == 6 || i == 11 ? 1.0f : 0.0f);

    // The solo configuration pushes the listen filter of a newly chosen band: band 5 on SHV listens above the shelf.
    rig.channel.soloBandParam()->setValue(6.0f);
    // The block is read straight after this call with no settle, so the push has to write the
    // listen sections before it returns.
    rig.channel.pushBandSolo();
    designHighPass2Corrected(expected, std::trunc(EqTestRig::par(rig.channel, "hf").getValue()), layoutB2B0B1A2A1);
    for (int i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(rig.channelBlock().bandSoloSections[i], expected[i]);
}

TEST(CequalizerTest, CountdownKeepsTheDspOffUntilItRunsOut)
{
    EqTestRig rig;
    rig.resetAll();
    rig.channel.onSwitch().setIndex(1);
    EqTestRig::par(rig.channel, "2g").setValue(6.0f);
    rig.settle();
    const uint32_t eqArea = 928038 + 85 * EqTestRig::channelIndex;
    // Reads b0 of section 2, the "2g" bell: 10 words in for two sections of five, plus 1 for b0.
    // An address never written reads as -1, so a missing write fails the comparison with 1 instead
    // of passing as an identity.
    auto writtenB0 = [&] { return rig.rate.driver.floatAt(eqArea + 10 + 1).value_or(-1.0f); };
    // Still counting after the start-up model selection: the identity set goes out.
    EXPECT_EQ(rig.channel.getModelChangeCountdown(), 3);
    EXPECT_FLOAT_EQ(writtenB0(), 1.0f);

    rig.channel.countdownTick();
    rig.channel.countdownTick();
    rig.settle();
    EXPECT_FLOAT_EQ(writtenB0(), 1.0f);
    // The third tick takes the count from 1 to 0, and that is when the computed sections replace
    // the identities.
    rig.channel.countdownTick();
    rig.settle();
    EXPECT_EQ(rig.channel.getModelChangeCountdown(), 0);
    EXPECT_FLOAT_EQ(writtenB0(), rig.channelBlock().eqSections[10 + 1]);
    // A 6 dB bell does not have a b0 of 1, so this shows that the match above is not just two
    // identities agreeing.
    EXPECT_NE(writtenB0(), 1.0f);
    // A tick at zero must stay at zero and not count below it.
    rig.channel.countdownTick();
    EXPECT_EQ(rig.channel.getModelChangeCountdown(), 0);
}
} // namespace
