// The channel copy and initialise operations over a started engine: input runs, kind conversions of the EQ and the
// dynamics, models carried by identity, inserts on units that cannot run a model, and the two initialise passes.
#include "shell/ChannelCopy.h"

#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Cchinput.h"
#include "ae/Cchsend.h"
#include "ae/Cinsert.h"
#include "ce/CcontrolEngine.h"
#include "ce/Cscopes.h"
#include "engine/EngineStart.h"
#include "engine/FactoryDocuments.h"
#include "models/dynamics/Ccompxover.h"
#include "models/dynamics/Cdynamics.h"
#include "models/dynamics/Cdynsidechain.h"
#include "models/eq/Cequalizer.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "support/StringStream.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace channeltool;

namespace
{
// Runs copyChannel and initChannels on a live engine and reads the outcome back from the strips'
// parameters. One engine serves the whole suite, so SetUp restores the factory defaults and waits
// for idle before each case. Copy cases prepare a source strip, describe the job with copying()
// and only(), then inspect the destinations. Cases that must change nothing compare text dumps
// taken before and after. The initialise cases hand in the function that restores defaults, which
// lets one of them record the work scopes in place of a real restore.
constexpr int firstAux = 40;
// A strip's index is the first index of its kind plus its number within the kind: bus target 2 is
// strip 48 + 2 = 50.
constexpr int firstBus = 48;
constexpr int firstMatrix = 68;

class ChannelCopyTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { startEngine(); }
    static void TearDownTestSuite() { stopEngine(); }

    void SetUp() override
    {
        applyFactoryDefaults(nullptr);
        audioEngine->waitIdle();
    }

    static ae::Cchannel& strip(int index) { return *audioEngine->strips[index]; }
    static ae::Cfxunit& unit(int u) { return audioEngine->fx->unit(u); }

    /** Choices copying sections (a 15-character scope) from source onto the given strips of kind. */
    static Choices copying(int source, int kind, std::vector<int> targets, std::string sections)
    {
        // Targets are numbers within the destination kind, not strip indices; whatever is not set
        // here keeps the default of Choices.
        Choices c;
        c.source = source;
        c.destKind = kind;
        for (int t : targets)
            c.selected[(size_t) t] = true;
        c.sections = std::move(sections);
        return c;
    }

    // Builds a blank scope with a single '+', so a case copies one section and nothing else can
    // explain its result. Section 1 gives a space, a '+', then spaces up to sectionCount.
    static std::string only(int section)
    {
        std::string s(sectionCount, ' ');
        s[(size_t) section] = '+';
        return s;
    }

    static void set(ncl::Cpar* par, int step) { par->setIndex(step, ncl::noForce, ncl::editorSource); }
    static void setValue(ncl::Cpar* par, float value) { par->setValue(value, ncl::noForce, ncl::editorSource); }
    // The key must exist under the node, since the result of findChild is used without a check.
    static ncl::Cpar* par(ncl::Cnode* node, const char* key) { return node->findChild(key)->asPar(); }

    // Finds the row at which this node lists a model id. Rows differ between strip kinds and
    // units, so cases select models by id through this search; -1 means that none of the first 200
    // rows has it.
    template <typename Node> static int rowOf(const Node& node, int id)
    {
        for (int row = 0; row < 200; ++row)
            if (node.modelId(row) == id)
                return row;
        return -1;
    }

    // Joins the audio engine with the local and the mirror control engine, so a stray write in one
    // of the three trees shows up as a difference.
    static std::string dumpOfTrees()
    {
        zarn::test::StringStream out;
        audioEngine->dumpText(out, true);
        CcontrolEngine::getLocal()->dumpText(out, true);
        CcontrolEngine::getMirror()->dumpText(out, true);
        return out.text;
    }
};
} // namespace

TEST_F(ChannelCopyTest, ConnectionRunsConsecutiveInputsOverSeveralTargets)
{
    auto* from = strip(0).input;
    set(from->mainGroup, 1);
    set(from->mainInput, 0);
    // Five strips are selected but the source is not counted, hence 4. Counting up from the
    // source's input 0, strips 1 to 4 receive inputs 1 to 4.
    EXPECT_EQ(copyChannel(*audioEngine, copying(0, channel, {0, 1, 2, 3, 4}, only(conn))), 4);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(strip(i).input->mainInput->getIndex(), i) << "channel " << i + 1 << " takes input " << i + 1;

    set(strip(1).input->mainInput, 9);
    // Input 9 was set first so that the 0 below can only come from this copy. With a single target
    // there is no run, otherwise the result would be 1.
    EXPECT_EQ(copyChannel(*audioEngine, copying(0, channel, {1}, only(conn))), 1);
    EXPECT_EQ(strip(1).input->mainInput->getIndex(), 0) << "one target takes the source's own input";
}

TEST_F(ChannelCopyTest, OnlyTheSourceSelectedChangesNothing)
{
    // Moves the source away from the factory state, so that a copy landing on another strip would
    // alter the dump.
    setValue(strip(0).fdr, -10.0f);
    const auto before = dumpOfTrees();
    EXPECT_EQ(copyChannel(*audioEngine, copying(0, channel, {0}, allSections)), 0);
    // Changes still under way must have arrived before the second dump, or they would be missed.
    audioEngine->waitIdle();
    EXPECT_EQ(dumpOfTrees(), before);
}

TEST_F(ChannelCopyTest, StandardEqConvertsBetweenAuxChannelAndBusSide)
{
    auto& aux = *strip(firstAux).eq;
    set(aux.modelParam(), 0);
    set(aux.band(inputHighShelfType), cutStep);
    setValue(aux.band(inputHighShelfGain), 6.0f);
    set(aux.band(4), 30); // band 1 gain
    set(aux.band(7), 40); // band 2 gain

    copyChannel(*audioEngine, copying(firstAux, channel, {3}, only(eq)));
    auto& channelEq = *strip(3).eq;
    EXPECT_EQ(channelEq.band(inputHighShelfType)->getIndex(), peqStep) << "a channel has no CUT: PEQ";
    // The aux's 6 dB must not come along: once the type has become PEQ it would act as a boost.
    EXPECT_FLOAT_EQ(channelEq.band(inputHighShelfGain)->getValue(), 0.0f) << "at 0 dB";
    EXPECT_EQ(channelEq.band(4)->getIndex(), 30);

    copyChannel(*audioEngine, copying(firstAux, bus, {2}, only(eq)));
    auto& busEq = *strip(firstBus + 2).eq;
    EXPECT_EQ(busEq.band(25)->getIndex(), bw12Step) << "the aux's CUT arrives as BW12";
    EXPECT_EQ(busEq.band(4)->getIndex(), 30) << "band 1 on band 1";
    // The aux's band 2 gain is place 7 = 4 + 3 * 1; it lands on the third bus band, place 4 + 3 *
    // 2 = 10.
    EXPECT_EQ(busEq.band(10)->getIndex(), 40) << "band 2 on band 3";
    for (const char* key : busGainsCleared)
        EXPECT_FLOAT_EQ(par(&busEq, key)->getValue(), 0.0f) << key;
}

TEST_F(ChannelCopyTest, EqModelsGoByIdentityOrResetWhereTheDestinationCannotRunThem)
{
    auto& from = *strip(0).eq;
    set(from.modelParam(), rowOf(from, 5));
    // Guards the set-up: had rowOf returned -1, the comparison after the copy would prove nothing.
    ASSERT_EQ(from.modelId(), 5);
    copyChannel(*audioEngine, copying(0, aux, {1}, only(eq)));
    EXPECT_EQ(strip(firstAux + 1).eq->modelId(), 5) << "by position it would be another model";

    set(from.modelParam(), rowOf(from, channelOnlyEqModel));
    for (int dest : {firstAux + 2, firstBus + 4})
    {
        // The destination starts on model 3 and switched on, so that model 0 and an off switch can
        // only be the result of a reset.
        auto& to = *strip(dest).eq;
        set(to.modelParam(), rowOf(to, 3));
        set(&to.onSwitch(), 1);
        const int kind = dest < firstBus ? aux : bus;
        // Turns the strip index back into a number within its kind: 42 - 40 is aux 2, 52 - 48 is
        // bus 4.
        copyChannel(*audioEngine, copying(0, kind, {dest - (kind == aux ? firstAux : firstBus)}, only(eq)));
        EXPECT_EQ(to.modelId(), 0) << dest << " is reset to its defaults";
        EXPECT_FALSE(to.onSwitch().isOn()) << dest << " is reset to its defaults";
    }
}

TEST_F(ChannelCopyTest, DynamicsFromAnAuxKeepTheModelAndSwitchKeyAndCrossoverOff)
{
    auto& from = *strip(firstAux).dynamics;
    set(&from.getModel(), rowOf(from, 13));
    ASSERT_EQ(from.modelId(), 13);
    // This local hides the kind constant of the same name, which is why the copy below writes
    // channeltool::bus. Key type, key source and crossover type get non-zero steps first, so the
    // zeros checked later show that the copy cleared them.
    auto& bus = strip(firstBus + 1);
    set(par(bus.dynKey, "type"), 2);
    set(par(bus.dynKey, "src"), 3);
    set(par(bus.crossover, "type"), 4);

    copyChannel(*audioEngine, copying(firstAux, channeltool::bus, {1}, only(dyn)));
    EXPECT_EQ(bus.dynamics->modelId(), 13);
    EXPECT_EQ(par(bus.dynKey, "type")->getIndex(), 0);
    EXPECT_EQ(par(bus.dynKey, "src")->getIndex(), 0);
    EXPECT_EQ(par(bus.crossover, "type")->getIndex(), 0);

    copyChannel(*audioEngine, copying(firstAux, channel, {6}, only(dyn)));
    EXPECT_EQ(strip(6).dynamics->modelId(), 13) << "by position the channel would land on model 10";
}

TEST_F(ChannelCopyTest, PreInsertUnitsTakeTheModelByIdentityOrSwitchOffWhereTheyCannotRunIt)
{
    // unit() counts from 0 while the insert's ins parameter counts from 1 and uses 0 for
    // unassigned: ins 1 is unit(0), ins 12 is unit(11).
    auto& source = unit(0);
    auto& target = unit(11);
    // A model of the reduced table, and a premium one, as unit 1 lists them.
    int sharedRow = -1;
    int premiumRow = -1;
    for (int row = 1; row < source.model().getSteps(); ++row)
    {
        // Keeps the first row of each sort. The shared row must lie past row 1 in both units'
        // lists; comparing with > 1 also drops models the target lacks, for which rowOf gives -1.
        if (source.isPremiumModel(row))
            premiumRow = premiumRow < 0 ? row : premiumRow;
        else if (sharedRow < 0 && row > 1 && rowOf(target, source.modelId(row)) > 1)
            sharedRow = row;
    }
    ASSERT_GT(sharedRow, 0);
    ASSERT_GT(premiumRow, 0);

    auto& from = *strip(0).preInsert;
    auto& to = *strip(firstBus).preInsert;
    set(from.ins, 1);
    set(from.on, 1);
    set(to.ins, 12);
    // The unit assignments settle before models and parameters are set on the source unit.
    audioEngine->waitIdle();

    set(&source.model(), sharedRow);
    // Both at their last step, away from the model's default preset.
    for (int p = 0; p < 2; ++p)
        set(source.param(p), source.param(p)->getSteps() - 1);
    copyChannel(*audioEngine, copying(0, bus, {0}, only(pre)));
    EXPECT_EQ(target.modelId(), source.modelId());
    // Both units run the same model by now, so the source's last step is also the value expected
    // on the target.
    for (int p = 0; p < 2; ++p)
        EXPECT_EQ(target.param(p)->getIndex(), source.param(p)->getSteps() - 1) << p;
    EXPECT_EQ(to.ins->getIndex(), 12) << "the destination keeps its own unit";
    EXPECT_TRUE(to.on->isOn());

    set(&source.model(), premiumRow);
    // The insert is still on and assigned to unit 12 from the first copy, so both checks below see
    // a real change.
    copyChannel(*audioEngine, copying(0, bus, {0}, only(pre)));
    EXPECT_FALSE(to.on->isOn());
    EXPECT_EQ(to.ins->getIndex(), 0) << "unit 12 cannot run a premium model: unassigned";
}

TEST_F(ChannelCopyTest, InitialiseFillsTheWorkScopesOfBothPasses)
{
    ce::Cscopes work(nullptr, false, 0);
    std::vector<std::pair<std::string, std::string>> passes;
    std::vector<std::string> contents;
    // Stands in for the restore. The scopes are refilled for each pass, so their text has to be
    // taken during the call; afterwards only the last filling would be left.
    const ApplyDefaults record = [&](ncl::Cnode*)
    {
        passes.emplace_back(work.buses->getText(false), work.busSends->getText(false));
        contents.emplace_back(work.contents->getText(false));
    };
    Choices c;
    c.destKind = matrix;
    c.selected[1] = c.selected[4] = true;
    c.sections = only(eq);
    // Places in feeds follow the strip index, so 48 to 50 are the first three buses. They come
    // back as places 0 to 2 of the bus scope in the second pass.
    c.feeds = std::string(48, ' ') + "+++";
    EXPECT_TRUE(initChannels(*audioEngine, work, c, record));
    ASSERT_EQ(passes.size(), 2u);
    EXPECT_EQ(contents[0], only(eq));
    EXPECT_EQ(passes[1].first.substr(0, 3), "+++");
    EXPECT_EQ(passes[1].first.find('+', 3), std::string::npos);
    const std::string sends = passes[1].second;
    // Matrix sends start at place 16, so the selected matrices 1 and 4 give 16 + 1 = 17 and 16 + 4
    // = 20.
    for (int k = 0; k < sendCount; ++k)
        EXPECT_EQ(k < (int) sends.size() && sends[(size_t) k] == '+', k == 17 || k == 20) << k;
    EXPECT_EQ(contents[1].find('+'), std::string::npos) << "the second pass touches no section";

    // Once with the real restore: bus 1's send to matrix 2 comes back, its send to matrix 3 stays.
    auto* toSecond = strip(firstBus).send[17]->level;
    auto* toThird = strip(firstBus).send[18]->level;
    // Read before the level is changed, as the restored value is compared with it.
    const float factory = toSecond->getValue();
    setValue(toSecond, -20.0f);
    setValue(toThird, -20.0f);
    initChannels(*audioEngine, work, c, applyFactoryDefaults);
    audioEngine->waitIdle();
    EXPECT_FLOAT_EQ(toSecond->getValue(), factory);
    EXPECT_FLOAT_EQ(toThird->getValue(), -20.0f);
}

TEST_F(ChannelCopyTest, InitialiseSwitchesTheConnectionOffAndWithoutTargetChangesNothing)
{
    ce::Cscopes work(nullptr, false, 0);
    set(strip(2).input->mainGroup, 2);
    Choices c;
    c.destKind = channel;
    c.selected[2] = true;
    c.sections = only(conn);
    initChannels(*audioEngine, work, c, applyFactoryDefaults);
    audioEngine->waitIdle();
    EXPECT_EQ(strip(2).input->mainGroup->getIndex(), 0);

    // One fader of each kind tried below leaves its default, so an unwanted reset would show in
    // the dump.
    setValue(strip(5).fdr, -12.0f);
    setValue(strip(firstMatrix).fdr, -12.0f);
    for (int kind : {channel, matrix})
    {
        // Sections, sends and feeds are all requested but no strip is selected; the missing target
        // alone must make initChannels return false.
        Choices none;
        none.destKind = kind;
        none.sections = allSections;
        none.mainSends = "++++";
        none.sends = std::string(24, '+');
        none.feeds = std::string(68, '+');
        const auto before = dumpOfTrees();
        EXPECT_FALSE(initChannels(*audioEngine, work, none, applyFactoryDefaults));
        audioEngine->waitIdle();
        EXPECT_EQ(dumpOfTrees(), before) << kind;
    }
}
