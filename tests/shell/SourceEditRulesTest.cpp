// The source editor's rules on plain tables and on a started tree: the connection search and the boxes' jumps,
// what the panel shows for a source, the copy to marked sources, APPLY TO ALL, INITIALIZE and the colour column.
#include "shell/SourceEditRules.h"

#include "ae/AeTestSupport.h"
#include "ae/Caeconfig.h"
#include "ae/Cchannel.h"
#include "ae/Cchinput.h"
#include "ae/Cio.h"
#include "ae/Ciooutnode.h"
#include "ae/Ciousersignal.h"
#include "ae/Cosccfg.h"
#include "ae/CparTag.h"
#include "ae/Csolocfg.h"
#include "ae/Csource.h"
#include "ae/Cstat.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"

#include <set>

namespace
{
using namespace source_edit;

std::vector<std::pair<int, int>> listOf(const Uses& uses)
{
    std::vector<std::pair<int, int>> list;
    for (int i = 0; i < uses.count; ++i)
        list.emplace_back((int) uses.list[(size_t) i].kind, uses.list[(size_t) i].index);
    return list;
}

TEST(SourceEditRules, TheSearchListsStripsThenUnitsThenOutputsAndStopsAtFive)
{
    constexpr int main = (int) UseKind::stripMain;
    constexpr int alt = (int) UseKind::stripAlternate;
    constexpr int fx = (int) UseKind::effectsUnit;
    constexpr int out = (int) UseKind::output;

    UsageTable table;
    // Channel 5 takes source 3 on its main and its alternate input.
    table.mainIds[4] = 3;
    table.alternateIds[4] = 3;
    EXPECT_EQ(listOf(findUses(table, 3, false)), (std::vector<std::pair<int, int>>{{main, 4}, {alt, 4}}));

    // A stereo source also lists the users of its partner (34 with 33); a mono one does not.
    UsageTable pair;
    pair.mainIds[0] = 33;
    pair.mainIds[1] = 34;
    pair.effectsSources[2] = 33;
    pair.outputIds[7] = 33;
    EXPECT_EQ(listOf(findUses(pair, 34, true)), (std::vector<std::pair<int, int>>{{main, 0}, {main, 1}, {fx, 2}}));
    EXPECT_EQ(listOf(findUses(pair, 34, false)), (std::vector<std::pair<int, int>>{{main, 1}}));

    // Source solo's strip is never listed.
    UsageTable solo;
    solo.mainIds[38] = 9;
    solo.outputIds[0] = 9;
    solo.soloStrip = soloStripOf(ae::Csolocfg::sourceSoloChannel39);
    EXPECT_EQ(listOf(findUses(solo, 9, false)), (std::vector<std::pair<int, int>>{{out, 0}}));
    EXPECT_EQ(soloStripOf(ae::Csolocfg::sourceSoloAux7), 46);
    EXPECT_EQ(soloStripOf(ae::Csolocfg::sourceSoloOff), -1);

    // Six outputs: five boxes.
    UsageTable outputs;
    for (int o : {3, 10, 20, 30, 40, 50})
        outputs.outputIds[(size_t) o] = 12;
    EXPECT_EQ(listOf(findUses(outputs, 12, false)),
              (std::vector<std::pair<int, int>>{{out, 3}, {out, 10}, {out, 20}, {out, 30}, {out, 40}}));

    // Patched nowhere, or no source at all.
    EXPECT_EQ(findUses(outputs, 13, false).count, 0);
    EXPECT_EQ(findUses(table, 0, false).count, 0);
}

TEST(SourceEditRules, InputNumbersConnectorsTapsAndTheColourColumn)
{
    // A stereo pair shows both numbers; the odd index is the right member.
    EXPECT_EQ(inputNumbersOf(4, true).left, 5);
    EXPECT_EQ(inputNumbersOf(4, true).right, 6);
    EXPECT_FALSE(inputNumbersOf(4, true).rightSelected);
    EXPECT_EQ(inputNumbersOf(5, true).left, 5);
    EXPECT_EQ(inputNumbersOf(5, true).right, 6);
    EXPECT_TRUE(inputNumbersOf(5, true).rightSelected);
    EXPECT_EQ(inputNumbersOf(5, false).middle, 6);
    EXPECT_EQ(inputNumbersOf(5, false).left, 0);

    EXPECT_EQ(tappedStripOf(1, 4), 4);
    EXPECT_EQ(tappedStripOf(2, 7), 47);
    EXPECT_EQ(tappedStripOf(2, 8), -1);
    EXPECT_EQ(tappedStripOf(4, 3), 67);
    EXPECT_EQ(tappedStripOf(5, 7), 75);
    EXPECT_EQ(tappedStripOf(0, 0), -1);

    struct Press
    {
        int x, y, step;
    };
    for (const auto& p : std::vector<Press>{{491, 10, swatchOrder[0]},
                                            {492, 10, swatchOrder[9]},
                                            {462, 381, swatchOrder[8]},
                                            {521, 381, swatchOrder[17]},
                                            {470, 382, -1},
                                            {461, 10, -1},
                                            {522, 10, -1},
                                            {470, 50, swatchOrder[1]}})
        EXPECT_EQ(colourStepAt(p.x, p.y), p.step) << p.x << ", " << p.y;
    EXPECT_EQ(std::set<int>(swatchOrder.begin(), swatchOrder.end()).size(), swatchOrder.size());
}

class SourceEditTreeTest : public zarn::test::AudioEngineTest
{
protected:
    ae::Csource& source(int number) { return *engine->io->source(number); }
    void patchOutput(int output, int group, int inputStep)
    {
        engine->io->outputs[output]->group->setIndex(group);
        engine->io->outputs[output]->input->setIndex(inputStep);
        engine->waitIdle();
    }
};

TEST_F(SourceEditTreeTest, TheTableIsReadFromTheTreeAndTheBoxesJumpToTheirUsers)
{
    run("/ch.5.in.conn.grp=LCL,/ch.5.in.conn.in=3,/ch.5.in.conn.altgrp=LCL,/ch.5.in.conn.altin=3");
    run("/cfg.solo.srcsolo=CH39");
    patchOutput(9, 1, 2);
    engine->fx->unit(3).extSource().setIndex(3, ncl::force);
    const auto table = usageTableOf(*engine);
    EXPECT_EQ(table.mainIds[4], 3);
    EXPECT_EQ(table.alternateIds[4], 3);
    EXPECT_EQ(table.outputIds[9], 3);
    EXPECT_EQ(table.effectsSources[3], 3);
    EXPECT_EQ(table.soloStrip, 38);

    const auto uses = findUses(table, 3, false);
    ASSERT_EQ(uses.count, 4);

    const auto strip = jumpOf(*engine, uses.list[1]);
    EXPECT_EQ(strip.selectedStrip, 4);
    EXPECT_EQ(strip.page, stripSetupPage);

    // An effects unit jumps to the insert view of the strip that inserts it, and nowhere while none does.
    auto& unit = engine->fx->unit(3);
    EXPECT_TRUE(jumpOf(*engine, uses.list[2]).isNone());
    unit.assignedChannel().setIndex(8, ncl::force);
    EXPECT_EQ(jumpOf(*engine, uses.list[2]).selectedStrip, 7);
    EXPECT_EQ(jumpOf(*engine, uses.list[2]).page, firstInsertPage);
    unit.assignedPosition().setIndex(1, ncl::force);
    EXPECT_EQ(jumpOf(*engine, uses.list[2]).page, secondInsertPage);

    const auto output = jumpOf(*engine, uses.list[3]);
    EXPECT_EQ(output.outputIndex, 9);
    EXPECT_EQ(output.page, outputPage);
    EXPECT_EQ(output.selectedStrip, -1);
}

TEST_F(SourceEditTreeTest, ThePanelLookFollowsTheSourceKind)
{
    // A user signal 30 fed by LOCAL IN 3 shows LOCAL IN 3's head amp in the short fader.
    run("/io.in.USR.30.user.grp=LCL,/io.in.USR.30.user.in=3");
    auto& user30 = source(ae::sourceGroup(userSignalGroup).start + 29);
    auto& local3 = source(3);
    ASSERT_GT(ncl::indexOf(local3.headampType), 0);
    EXPECT_EQ(effectiveSourceOf(*engine->io, user30), &local3);
    auto look = panelLookOf(*engine, user30);
    EXPECT_TRUE(look.gain);
    EXPECT_FALSE(look.gainTall);
    EXPECT_EQ(look.assignment, Assignment::source);
    EXPECT_EQ(look.assigned, 3);

    // A re-patch beyond its group's size has no feeding source.
    run("/io.in.USR.30.user.grp=AES,/io.in.USR.30.user.in=5");
    EXPECT_EQ(effectiveSourceOf(*engine->io, user30), &user30);
    EXPECT_EQ(panelLookOf(*engine, user30).assignment, Assignment::none);

    // A strip tap names its strip and shows the side as the mono label.
    run("/io.in.USR.2.user.grp=AUX,/io.in.USR.2.user.in=3,/io.in.USR.2.user.lr=R");
    look = panelLookOf(*engine, source(ae::sourceGroup(userSignalGroup).start + 1));
    EXPECT_EQ(look.assignment, Assignment::strip);
    EXPECT_EQ(look.assigned, 42);
    EXPECT_EQ(look.monoLabel, "R");

    // An oscillator: no polarity, frequency only for a sine.
    auto& oscillator = source(ae::sourceGroup(ae::oscillatorSourceGroup).start);
    EXPECT_FALSE(panelLookOf(*engine, oscillator).polarity);
    EXPECT_TRUE(panelLookOf(*engine, oscillator).frequency);
    run("/io.in.OSC.1.osc.mode=PINK");
    EXPECT_FALSE(panelLookOf(*engine, oscillator).frequency);
    run("/io.in.OSC.1.osc.mode=SINE");
    EXPECT_TRUE(panelLookOf(*engine, oscillator).frequency);

    // AES50 B: the remote line needs both the port's device and the source's remote name.
    auto& onB = source(ae::sourceGroup(4).start + 2);
    EXPECT_EQ(panelLookOf(*engine, onB).customisationPort, 1);
    engine->stat->remote[1]->setFromText("STAGE 1", -1, ncl::force);
    EXPECT_FALSE(panelLookOf(*engine, onB).remoteLine);
    onB.remoteDestination->setFromText("IN 12", -1, ncl::force);
    EXPECT_TRUE(panelLookOf(*engine, onB).remoteLine);
    // A remote port chosen by "rmt" wins over the group's.
    onB.remote->setIndex(3);
    EXPECT_EQ(panelLookOf(*engine, onB).customisationPort, 2);
}

TEST_F(SourceEditTreeTest, CopiesGoToTheMarkedSourcesOfTheGroupOnly)
{
    const auto& local = ae::sourceGroup(1);
    source(local.start + 2).name->setFromText("KICK");
    const std::set<int> marks = {0, 2, 5, 7};
    copyToMarked(*engine->io, 1, 2, Copied::name, [&marks](int i) { return marks.count(i) > 0; });
    engine->waitIdle();
    for (int i = 0; i < local.count; ++i)
        EXPECT_EQ(juce::String(ncl::textOf(source(local.start + i).name)) == "KICK",
                  i == 0 || i == 2 || i == 5 || i == 7)
            << i;
    EXPECT_STRNE(ncl::textOf(source(ae::sourceGroup(2).start).name), "KICK");

    // Marked sources lacking the parameter are skipped: oscillators have no polarity.
    copyToMarked(*engine->io, 13, 0, Copied::polarity, [](int) { return true; });
    copyToMarked(*engine->io, 12, 0, Copied::gain, [](int) { return true; });

    // APPLY TO ALL gives every source of the group the edited step.
    auto& edited = source(ae::sourceGroup(3).start + 4);
    edited.remote->setIndex(2);
    applyToGroup(*engine->io, edited, Copied::remote);
    engine->waitIdle();
    for (int i = 0; i < ae::sourceGroup(3).count; ++i)
        EXPECT_EQ(source(ae::sourceGroup(3).start + i).remote->getIndex(), 2) << i;
    EXPECT_EQ(source(ae::sourceGroup(4).start).remote->getIndex(), 0);
}

TEST_F(SourceEditTreeTest, InitializeResetsTheSourceAndDisconnectsItEverywhere)
{
    run("/io.in.LCL.3.name=Vox,/io.in.LCL.3.col=5,/io.in.LCL.3.icon=12,/io.in.LCL.3.g=20,/io.in.LCL.3.vph=1,"
        "/io.in.LCL.3.mute=1,/io.in.LCL.3.tags=Lead,/io.in.LCL.3.mode=ST");
    run("/ch.5.in.conn.grp=LCL,/ch.5.in.conn.in=3,/ch.6.in.conn.altgrp=LCL,/ch.6.in.conn.altin=3");
    run("/ch.7.in.conn.grp=LCL,/ch.7.in.conn.in=4");
    patchOutput(2, 1, 2);
    patchOutput(3, 1, 3);
    engine->fx->unit(1).extSource().setIndex(3, ncl::force);

    initializeSource(*engine, 3);
    engine->waitIdle();

    auto& s = source(3);
    EXPECT_STREQ(ncl::textOf(s.name), "");
    EXPECT_EQ(s.colour->getIndex(), 0);
    EXPECT_EQ(s.icon->getIndex(), 0);
    EXPECT_EQ(s.mode->getIndex(), 0);
    EXPECT_FALSE(s.mute->isOn());
    EXPECT_FALSE(s.phantom->isOn());
    EXPECT_EQ(s.gain->getValue(), 0.0f);
    EXPECT_STREQ(ncl::textOf(s.tags), "");

    EXPECT_EQ(ncl::indexOf(engine->channels[4]->input->mainId), 0);
    EXPECT_EQ(ncl::indexOf(engine->channels[5]->input->altId), 0);
    // The partner's users and other sources' stay.
    EXPECT_EQ(ncl::indexOf(engine->channels[6]->input->mainId), 4);
    EXPECT_EQ(ncl::indexOf(engine->io->outputs[2]->sourceId), 0);
    EXPECT_EQ(ncl::indexOf(engine->io->outputs[3]->sourceId), 4);
    EXPECT_EQ(engine->fx->unit(1).param(0) != nullptr ? engine->fx->unit(1).param(0)->getIndex() : 0, 0);

    // A user signal and an oscillator go back to their defaults.
    run("/io.in.USR.30.user.grp=LCL,/io.in.USR.30.user.in=3,/io.in.OSC.2.osc.lvl=-6");
    initializeSource(*engine, ae::sourceGroup(12).start + 29);
    initializeSource(*engine, ae::sourceGroup(13).start + 1);
    engine->waitIdle();
    EXPECT_EQ(source(ae::sourceGroup(12).start + 29).userSignal->group->getIndex(), 0);
    EXPECT_EQ(source(ae::sourceGroup(13).start + 1).oscillator->level->getValue(), -18.0f);
}

TEST_F(SourceEditTreeTest, TheSelectedStripGivesTheSourceOfItsActiveInput)
{
    run("/ch.1.in.conn.grp=USB,/ch.1.in.conn.in=2,/ch.2.in.conn.grp=LCL,/ch.2.in.conn.in=1");
    run("/ch.2.in.conn.altgrp=AUX,/ch.2.in.conn.altin=3,/ch.2.in.set.altsrc=1,/ch.3.in.conn.grp=BUS");
    EXPECT_EQ(sourceOfSelectedStrip(*engine, 0), ae::sourceGroup(7).start + 1);
    EXPECT_EQ(sourceOfSelectedStrip(*engine, 1), ae::sourceGroup(2).start + 2);
    // A bus source, an unconnected channel and a strip without an input leave the page alone.
    EXPECT_EQ(sourceOfSelectedStrip(*engine, 2), 0);
    EXPECT_EQ(sourceOfSelectedStrip(*engine, 3), 0);
    EXPECT_EQ(sourceOfSelectedStrip(*engine, 50), 0);
}
} // namespace
