// Tests of the assignment and DAW function tables: counts, unique names, and that every assignment finds its target.
#include "../FullTreeTestSupport.h"
#include "ce/daw/Cdawengine.h"
#include "ce/user/AssignmentTypes.h"
#include "ce/user/DawFunctions.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace
{
using ce::AssignmentPar;

/** The short names of a list are unique, and so are the long names when it has them. */
void expectUniqueNames(const char* const* names, int count, bool withLongNames, const std::string& what)
{
    // A list with long names holds all its short names first and the long ones after them, so the
    // long name of entry i is at count + i. With 33 button types, entry 33 is the first long name.
    for (int half = 0; half < (withLongNames ? 2 : 1); ++half)
    {
        std::set<std::string> seen;
        for (int i = 0; i < count; ++i)
        {
            const char* name = names[half * count + i];
            // A null name would be dereferenced by the next check, so the loop must stop here. The
            // assertion leaves just this helper; the calling test goes on.
            ASSERT_NE(name, nullptr) << what << " " << i;
            EXPECT_NE(name[0], 0) << what << " " << i;
            EXPECT_TRUE(seen.insert(name).second) << what << " repeats " << name;
        }
    }
}

TEST(AssignmentTables, TypesAndParameterDefinitions)
{
    EXPECT_EQ(ce::getAssignmentTypeCount(true), 13);
    EXPECT_EQ(ce::getAssignmentTypeCount(false), 33);
    expectUniqueNames(ce::getAssignmentTypeNames(true), 13, true, "encoder types");
    expectUniqueNames(ce::getAssignmentTypeNames(false), 33, true, "button types");
    EXPECT_STREQ(ce::getAssignmentTypeNames(false)[33 + ce::buttonMidiProgram], "MIDI PGM CHANGE");

    for (int i = 0; i < (int) AssignmentPar::count; ++i)
    {
        const auto& def = ce::getAssignmentParDef((AssignmentPar) i);
        // Definitions are looked up by enum value, so the table must keep the order of the enum.
        // An entry inserted at a different place in one of the two shows up here.
        EXPECT_EQ((int) def.id, i);
        EXPECT_GE(def.steps(), 1) << def.key;
        // These two lists show the current names of the groups, which a user can set to anything,
        // so they are not held to unique names.
        const bool live = def.id == AssignmentPar::dca || def.id == AssignmentPar::muteGroup;
        if (def.isList() && !live)
            expectUniqueNames(def.names, def.max, def.withLongNames, def.key);
    }

    struct ListSize
    {
        AssignmentPar par;
        int count;
    };
    // These counts are written out by hand, so a list that gains or loses an entry needs its
    // number changed here too.
    const ListSize sizes[] = {
        {AssignmentPar::sendDestination, 28}, {AssignmentPar::dca, 16},         {AssignmentPar::muteGroup, 8},
        {AssignmentPar::spillTarget, 64},     {AssignmentPar::dawButton, 118},  {AssignmentPar::dawEncoder, 49},
        {AssignmentPar::globalPage, 16},      {AssignmentPar::buttonOther, 28}, {AssignmentPar::gpio, 15},
        {AssignmentPar::sdTransportA, 14},    {AssignmentPar::sdMarkerB, 21},   {AssignmentPar::ccBank, 18}};
    for (const auto& size : sizes)
        EXPECT_EQ(ce::getAssignmentParDef(size.par).steps(), size.count) << ce::getAssignmentParDef(size.par).key;

    // Within one type the three parameters have different keys, so a path names each of them.
    for (const bool encoder : {true, false})
        for (int type = 0; type < ce::getAssignmentTypeCount(encoder); ++type)
            for (int first : {0, ce::globalPageSendsView, ce::buttonOtherCcBank})
            {
                // The first parameter's index can decide what the second one is, as with the
                // global page and "other" buttons, hence the three values tried for each type.
                // Unused parameters share one marker and are left out, or they would count as
                // repeats.
                std::set<std::string> keys;
                for (int n = 0; n < 3; ++n)
                {
                    const auto par = ce::getAssignmentPar(encoder, type, n, first);
                    if (par != AssignmentPar::notUsed)
                    {
                        EXPECT_TRUE(keys.insert(ce::getAssignmentParDef(par).key).second) << type;
                    }
                }
            }
    EXPECT_EQ(ce::getAssignmentPar(false, ce::buttonGlobalPage, 1, ce::globalPageSendsView),
              AssignmentPar::sendViewStrip);
    // Item 7 of the "other" list takes no second parameter, and encoder type 13 is one past the
    // last; both give notUsed.
    EXPECT_EQ(ce::getAssignmentPar(false, ce::buttonOther, 1, 7), AssignmentPar::notUsed);
    EXPECT_EQ(ce::getAssignmentPar(true, 13, 0, 0), AssignmentPar::notUsed);
}

TEST(DawFunctionTable, CountsNamesAndLights)
{
    expectUniqueNames(ce::dawFunctionNames.data(), ce::dawFunctionCount, false, "DAW functions");
    std::set<int> mackieLights;
    for (int f = 0; f < ce::firstSelectFunction; ++f)
    {
        const auto& function = *ce::getDawFunction(f);
        EXPECT_TRUE(function.hasMackieNote() || function.hasHuiCode()) << function.shortName;
        const int mackie = ce::getDawButtonLight(f, false);
        // The light of a HUI switch is its number less 64. With 168 lights the numbers 64 to 231
        // have one, so switch 110 has light 46 and switch 232 has none.
        const int hui = ce::getDawButtonLight(f, true);
        EXPECT_EQ(mackie >= 0, function.hasMackieNote()) << function.shortName;
        // The foot switches (zone 29) lie beyond the 168 lights.
        EXPECT_EQ(hui >= 0, function.hasHuiCode() && function.huiSwitch() < 64 + ce::dawButtonLightCount)
            << function.shortName;
        if (mackie >= 0)
        {
            // Two functions on the same Mackie light would show each other's state, so each light
            // may turn up once.
            EXPECT_TRUE(mackieLights.insert(mackie).second) << function.shortName;
        }
    }
    for (int f = ce::firstSelectFunction; f < ce::dawFunctionCount; ++f)
    {
        EXPECT_EQ(ce::getDawButtonLight(f, false), -1);
        EXPECT_TRUE(ce::getDawFunction(f)->hasHuiCode());
        // The first three select functions have a Mackie note and still no Mackie light, unlike
        // the functions before them, where a note and a light go together.
        EXPECT_EQ(ce::getDawFunction(f)->hasMackieNote(), f < ce::firstSelectFunction + 3);
    }
    const auto& shuttle = *ce::getDawFunction(11);
    EXPECT_STREQ(shuttle.longName, "SHUTTLE");
    EXPECT_EQ(shuttle.huiSwitch(), 110);
    EXPECT_EQ(ce::getDawButtonLight(11, true), 46);
    EXPECT_EQ(ce::getDawButtonLight(11, false), -1);
    // The count itself is one past the last valid index and gives null instead of an entry.
    EXPECT_EQ(ce::getDawFunction(ce::dawFunctionCount), nullptr);
}

using AssignmentTargets = zarn::test::FullTreeTest;

TEST_F(AssignmentTargets, EveryAssignmentResolvesToItsTarget)
{
    auto& enc = encoder();
    auto& btn = button();
    for (int type = 1; type < ce::encoderTypeCount; ++type)
    {
        enc.mode->setIndex(type);
        // The V-pot type is the one encoder type here that is expected to resolve to nothing.
        EXPECT_EQ(targetOf(enc) != nullptr, type != ce::encoderDawVpot) << "encoder type " << type;
    }
    for (int type = 1; type < ce::buttonTypeCount; ++type)
    {
        // No parameter is set in this loop, so each type resolves with the positions the element
        // already has. Particular items are covered by the sweeps below.
        btn.mode->setIndex(type);
        EXPECT_NE(targetOf(btn), nullptr) << "button type " << type;
    }

    // Every item of the lists that pick a target one by one.
    struct Sweep
    {
        int type;
        int items;
    };
    // The item counts repeat the list sizes by hand, so entries added to a list stay untested
    // until its number here grows as well.
    for (const auto& sweep :
         {Sweep{ce::buttonOther, 28}, Sweep{ce::buttonGpio, 15}, Sweep{ce::buttonUsb, 11},
          Sweep{ce::buttonSdRecorderA, 14}, Sweep{ce::buttonSdRecorderB, 14}, Sweep{ce::buttonDawEncoder, 49}})
    {
        btn.mode->setIndex(sweep.type);
        for (int item = 0; item < sweep.items; ++item)
        {
            btn.params[0]->setIndex(item);
            EXPECT_NE(targetOf(btn), nullptr) << "button type " << sweep.type << " item " << item;
        }
    }

    // A DAW function has a target where the emulation has its button; only the HUI foot switches have no light.
    auto& daw = *local().dawEngine;
    daw.enable->setIndex(1);
    btn.mode->setIndex(ce::buttonDawButton);
    // Whether a function has a button depends on the emulation, so every function is tried under
    // both.
    for (int emulation : {ce::Cdawengine::emulationMcu, ce::Cdawengine::emulationHui})
    {
        daw.emulation->setIndex(emulation);
        for (int f = 0; f < ce::dawFunctionCount; ++f)
        {
            btn.params[0]->setIndex(f);
            // Functions 96 and 97 can have a HUI button but no light, and so no target. Under the
            // MCU emulation they follow hasButton like the others.
            const bool footSwitch = emulation == ce::Cdawengine::emulationHui && (f == 96 || f == 97);
            EXPECT_EQ(targetOf(btn) != nullptr, daw.hasButton((unsigned) f) && !footSwitch)
                << "emulation " << emulation << " " << f;
        }
    }
}
} // namespace
