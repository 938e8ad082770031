// Tests of the channel strip node: children per strip kind, identity, meter pairs, active look and mono buses.
#include "ae/Cchannel.h"

#include "AeTestSupport.h"
#include "ae/Cchinput.h"
#include "ae/Cio.h"
#include "ae/Csource.h"
#include "ae/StripChildren.h"
#include "ce/CcontrolEngine.h"
#include "models/dynamics/Ccompxover.h"
#include "models/dynamics/Cdynamics.h"
#include "models/dynamics/Cdynsidechain.h"
#include "models/eq/Cequalizer.h"
#include "ncl/Cstr.h"
#include "support/ConnectedScope.h"

#include <atomic>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace
{
using namespace zarn::test;
using ae::Cchannel;

using Keys = std::vector<std::string>;

// Compares the keys in creation order for each of the five strip kinds, so both the set of
// children and their order are fixed.
TEST(CchannelChildrenTest, EveryKindHasExactlyItsChildren)
{
    const Keys channel = {"in",       "flt",   "clink", "col",   "name",     "icon", "led",   "$col",
                          "$name",    "$icon", "mute",  "fdr",   "pan",      "wid",  "$solo", "$sololed",
                          "solosafe", "mon",   "proc",  "ptap",  "$presolo", "peq",  "gate",  "gatesc",
                          "eq",       "dyn",   "dynxo", "dynsc", "preins",   "main", "send",  "tapwid",
                          "postins",  "tags",  "$fdr",  "$mute", "$muteovr"};
    const Keys aux = {"in",   "clink", "col",    "name", "icon",  "led",      "$col",     "$name", "$icon",
                      "mute", "fdr",   "pan",    "wid",  "$solo", "$sololed", "solosafe", "mon",   "eq",
                      "dyn",  "dynsc", "preins", "main", "send",  "tags",     "$fdr",     "$mute", "$muteovr"};
    const Keys bus = {"in",     "col",  "name", "icon",    "led",      "$col", "$name", "$icon", "busmono", "mute",
                      "fdr",    "pan",  "wid",  "$solo",   "$sololed", "mon",  "eq",    "dyn",   "dynxo",   "dynsc",
                      "preins", "main", "send", "postins", "dly",      "tags", "$fdr",  "$mute", "$muteovr"};
    Keys main = bus;
    // A main strip has the children of a bus except its sends to the mains. The key must be
    // present in the list, as erasing the end iterator is undefined.
    main.erase(std::find(main.begin(), main.end(), "main"));
    const Keys matrix = {"in",     "dir",      "col",     "name", "icon", "led",   "$col",
                         "$name",  "$icon",    "busmono", "mute", "fdr",  "pan",   "wid",
                         "$solo",  "$sololed", "mon",     "eq",   "dyn",  "dynxo", "dynsc",
                         "preins", "postins",  "dly",     "tags", "$fdr", "$mute", "$muteovr"};
    // Indexed by the numeric strip kind, so the order of this array has to follow the kind values
    // 0 to 4.
    const Keys* expected[5] = {&channel, &aux, &bus, &main, &matrix};
    for (unsigned kind = 0; kind < 5; ++kind)
    {
        Cchannel strip(0, kind, "x");
        EXPECT_EQ(childKeys(strip), *expected[kind]) << "kind " << kind;
    }
}

// A channel has 24 sends, the 16 buses followed by the matrices, so index 16 is MX1.
TEST(CchannelChildrenTest, SendsAndMainSendsByKind)
{
    Cchannel channel(0, ae::stripChannel, "1");
    const auto sends = childKeys(*channel.sendNode);
    ASSERT_EQ(sends.size(), 24u);
    EXPECT_EQ(sends[0], "1");
    EXPECT_EQ(sends[15], "16");
    EXPECT_EQ(sends[16], "MX1");
    EXPECT_EQ(childKeys(*channel.mainNode), (Keys{"1", "2", "3", "4"}));
    EXPECT_EQ(channel.tapwid->getValue(), 100.0f);

    Cchannel main(1, ae::stripMain, "M2");
    EXPECT_EQ(childKeys(*main.sendNode), (Keys{"MX1", "MX2", "MX3", "MX4", "MX5", "MX6", "MX7", "MX8"}));
    // A main strip sends to the matrices alone, yet these keep their slots from 16 on. Code can
    // therefore use one slot number for a target whatever the strip kind, but has to expect null
    // in the slots below.
    EXPECT_EQ(main.send[15], nullptr);
    EXPECT_NE(main.send[16], nullptr);
    EXPECT_EQ(main.mainNode, nullptr);

    Cchannel matrix(0, ae::stripMatrix, "MX1");
    // Nodes that a kind lacks are null pointers, so callers must check the kind or the pointer
    // before using them.
    EXPECT_EQ(matrix.sendNode, nullptr);
    EXPECT_EQ(matrix.filter, nullptr);
    EXPECT_NE(matrix.direct, nullptr);
}

// The key filters and the crossover are separate children of the strip, and the dynamics nodes
// hold pointers to them. Slot 0 of both arrays belongs to the gate and slot 1 to the dynamics.
TEST(CchannelChildrenTest, DynamicsNodesAreWiredToTheirKeyFiltersAndCrossover)
{
    Cchannel channel(0, ae::stripChannel, "1");
    EXPECT_EQ(channel.gate->getKeyFilter(), channel.gateKey);
    EXPECT_EQ(channel.dynamics->getKeyFilter(), channel.dynKey);
    EXPECT_EQ(channel.dynamics->getCrossover(), channel.crossover);
    EXPECT_EQ(channel.dynamicsSlots[0], channel.gate);
    EXPECT_EQ(channel.keyFilters[1], channel.dynKey);
    EXPECT_EQ(channel.preEq->getEqType(), 2u);

    Cchannel aux(3, ae::stripAux, "A4");
    EXPECT_EQ(aux.dynamics->getCrossover(), nullptr);
    EXPECT_EQ(aux.dynamics->getSlotType(), 3);
    EXPECT_EQ(aux.eq->getEqType(), 3u);
    // An aux has no gate. Its slot stays null, and the dynamics do not move up into it.
    EXPECT_EQ(aux.dynamicsSlots[0], nullptr);

    Cchannel matrix(2, ae::stripMatrix, "MX3");
    EXPECT_EQ(matrix.dynamics->getSlotType(), 2);
    // Matrix blocks follow the buses and mains: the bus side index of the first matrix is 20, so
    // the third one gives 22.
    EXPECT_EQ(matrix.dynamics->getBlockIndex(), 22);
    EXPECT_EQ(matrix.eq->getEqType(), 1u);
}

// Checks the table from which the strips get their children. The 37 keys of a channel plus
// busmono, dly and dir, which it lacks, make up the 40 rows.
TEST(CchannelChildrenTest, TableRowsAreWellFormed)
{
    int count = 0;
    const auto* rows = ae::stripChildTable(count);
    ASSERT_EQ(count, 40);
    for (unsigned kind = 0; kind < 5; ++kind)
    {
        std::set<std::string> keys;
        for (int i = 0; i < count; ++i)
        {
            if ((rows[i].kinds & ae::stripKindBit(kind)) != 0)
            {
                // kinds is a bit mask, so one row can serve several strip kinds. A key may not
                // come twice within one kind, because a path could then mean two children.
                EXPECT_TRUE(keys.insert(rows[i].key).second) << rows[i].key;
            }
        }
    }
    for (int i = 0; i < count; ++i)
    {
        EXPECT_NE(rows[i].kinds, 0) << rows[i].key;
        // Relies on the order of the enumeration: the types up to list are parameters, the later
        // ones are nodes. A new parameter type has to be placed before or at list.
        const bool isParameter = rows[i].type <= ae::StripChildType::list;
        EXPECT_EQ(isParameter, rows[i].member != nullptr) << rows[i].key;
        if (rows[i].type == ae::StripChildType::list)
        {
            EXPECT_NE(rows[i].names, nullptr) << rows[i].key;
        }
    }
}

// Each number is a base plus the strip's own number. Strip numbers start at 0 for channels, 40 for
// auxes, 48 for buses, 64 for mains and 68 for matrices, so bus 2 becomes 50. On the bus side,
// mains start at 16 and matrices at 20.
TEST(CchannelChildrenTest, IdentityByKind)
{
    struct Case
    {
        unsigned kind;
        int number, strip, busSide, sendTarget;
    };
    const Case cases[] = {{ae::stripChannel, 39, 39, 39, 39},
                          {ae::stripAux, 0, 40, 0, 0},
                          {ae::stripBus, 2, 50, 2, 2},
                          {ae::stripMain, 1, 65, 17, 1},
                          {ae::stripMatrix, 0, 68, 20, 16}};
    for (const auto& c : cases)
    {
        Cchannel s(c.number, c.kind, "x");
        EXPECT_EQ(s.stripNumber, c.strip);
        EXPECT_EQ(s.busSideIndex, c.busSide);
        EXPECT_EQ(s.sendTargetIndex, c.sendTarget);
        // Node indices count from one, while the number given to the constructor counts from zero.
        EXPECT_EQ(s.getNodeIndex(), c.number + 1);
    }
}

// A pair that was never set reads -32768 on both sides. Values set without a connection read back
// as -30720, whatever was passed in, and those set with one come back unchanged.
TEST(CchannelMeterTest, MeterPairs)
{
    Cchannel strip(5, ae::stripBus, "B6");
    int l = 0, r = 0;
    strip.getMeters(&l, &r, 1);
    EXPECT_EQ(l, -32768);
    EXPECT_EQ(r, -32768);

    strip.setMeters(-100, -200, 0);
    strip.getMeters(&l, &r, 0);
    EXPECT_EQ(l, -30720);
    EXPECT_EQ(r, -30720);

    {
        // The connection lasts to the end of this block, so the values are both written and read
        // while it holds.
        const ConnectedScope connected;
        strip.setMeters(-100, -200, 0);
        strip.getMeters(&l, &r, 0);
    }
    EXPECT_EQ(l, -100);
    EXPECT_EQ(r, -200);
}

using CchannelTest = AudioEngineTest;

TEST_F(CchannelTest, ResetValues)
{
    auto* ch = engine->channels[0];
    EXPECT_EQ(ch->pan->getValue(), 0.0f);
    EXPECT_EQ(ch->wid->getValue(), 100.0f);
    EXPECT_EQ(ch->tapwid->getValue(), 100.0f);
    EXPECT_EQ(ch->col->getValue(), 1.0f);
    EXPECT_STREQ(ch->mon->getText(false), "A");
    EXPECT_STREQ(ch->proc->getText(false), "GEDI");
    EXPECT_STREQ(ch->ptap->getText(true), "INPUT");
    EXPECT_EQ(ch->fdr->getPosition(), 0.0f);
    EXPECT_EQ(ch->pan->getSteps(), 201);
    EXPECT_EQ(ch->wid->getSteps(), 61);
}

// Switching busmono in either direction centres the pan. The width becomes 0 when it goes on and
// 100 when it goes off.
TEST_F(CchannelTest, MonoBusCentresPanAndSetsWidthWhileNotConnected)
{
    // Pan and width come first in the command, so the switch has values other than its own results
    // to overwrite.
    run("/bus.3.pan=40,/bus.3.wid=50,/bus.3.busmono=1");
    auto* bus = engine->busSide[2];
    EXPECT_EQ(bus->pan->getValue(), 0.0f);
    EXPECT_EQ(bus->wid->getValue(), 0.0f);

    run("/bus.3.pan=-20,/bus.3.busmono=0");
    EXPECT_EQ(bus->pan->getValue(), 0.0f);
    EXPECT_EQ(bus->wid->getValue(), 100.0f);

    engine->localControlEngine->setConnected(true);
    // While connected, the same switch leaves the parameters alone: the pan stays at 30 and the
    // width at 100 instead of going to 0.
    run("/bus.3.pan=30,/bus.3.busmono=1");
    engine->localControlEngine->setConnected(false);
    EXPECT_EQ(bus->pan->getValue(), 30.0f);
    EXPECT_EQ(bus->wid->getValue(), 100.0f);
}

// Without a link to the source, the active colour, name and icon are taken from the strip's own
// parameters.
TEST_F(CchannelTest, ActiveLookFollowsTheOwnLook)
{
    run("/ch.7.col=5,/ch.7.name=Kick,/ch.7.icon=12");
    auto* ch = engine->channels[6];
    EXPECT_EQ(ch->activeCol->getValue(), 5.0f);
    EXPECT_EQ(ncl::copiedText(ch->activeName), "Kick");
    EXPECT_EQ(ch->activeIcon->getValue(), 12.0f);
}

// One thread keeps renaming the source while this one copies the name into the strip, and each
// text seen must be one of the two names in full.
TEST_F(CchannelTest, ALinkedLookTakesTheSourcesNameWholeWhileTheSourceIsRenamed)
{
    run("/ch.3.in.conn.grp=LCL,/ch.3.in.conn.in=3,/ch.3.clink=1");
    auto* ch = engine->channels[2];
    // The source is found through the input's active number, so this also proves that the routing
    // above has taken effect.
    auto* source = engine->io->source(ch->input->activeSourceNumber());
    ASSERT_NE(source, nullptr);

    // Same-length names: a text read while the other is half written shows as neither.
    const std::string names[2] = {std::string(16, 'A'), std::string(16, 'B')};
    // Gives the source one of the two names before the thread starts, so that the first read
    // cannot show an older one.
    source->name->setFromText(names[1].c_str());
    std::atomic<bool> done{false};
    // From here to the join no assertion may leave the test early, since destroying a thread that
    // is still joinable ends the program.
    std::thread renamer(
        [&]
        {
            for (int i = 0; !done; ++i)
                source->name->setFromText(names[i & 1].c_str());
        });
    std::set<std::string> shown;
    for (int i = 0; i < 5000; ++i)
    {
        ch->updateActiveLook();
        // The set keeps distinct texts, so a mixed name is reported once and not for each of the
        // 5000 rounds.
        shown.insert(ncl::copiedText(ch->activeName));
    }
    // Must come before the join, because the renaming loop runs until it sees this flag.
    done = true;
    renamer.join();
    for (const auto& text : shown)
        EXPECT_TRUE(text == names[0] || text == names[1]) << '"' << text << '"';
}
} // namespace
