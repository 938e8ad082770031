// The routing pages' patch rules: source names and box labels, auto-increment at the ends, the rows of a group, and
// picks patched into a strip or an output of a started tree, with each copy mode, or reverted while locked.
#include "shell/RoutingPatch.h"

#include "ae/Ciooutnode.h"
#include "ae/IoGroups.h"
#include "ae/IoTestSupport.h"
#include "ncl/Cpar.h"

#include <gtest/gtest.h>

using tiles::SourceFacts;

namespace
{
constexpr int off = 0;
constexpr int local = 1;
constexpr int aux = 2;
constexpr int aes50A = 3;
constexpr int bus = 14;
constexpr int fxSend = 17;
} // namespace

TEST(RoutingPatch, SourceNamesAndBoxLabelsByNumberingAndMode)
{
    struct Case
    {
        SourceFacts source;
        const char* name;
        const char* label;
        uint32_t colour;
    };
    const Case cases[] = {
        {{local, 4, tiles::mono}, "LCL 5", "LCL5", tiles::monoConnector},
        {{local, 0, tiles::stereo}, "LCL 1/2", "LCL1/2", tiles::stereoConnector},
        {{aes50A, 2, tiles::stereo}, "A 3/4", "A3/4", tiles::stereoConnector},
        {{aes50A, 3, tiles::stereo}, "A 3/4", "A3/4", tiles::stereoConnector},
        {{aux, 1, tiles::midSide}, "AUX 1/2", "AUX1/2", tiles::midSideConnector},
        // Pair-numbered sources name their pair, whatever their mode, and keep the blank in the label.
        {{bus, 4, tiles::stereo, true}, "BUS 3", "BUS 3", tiles::stereoConnector},
        {{bus, 5, tiles::stereo, true}, "BUS 3", "BUS 3", tiles::stereoConnector},
        {{fxSend, 31, tiles::mono, true}, "SEND 16", "SEND 16", tiles::monoConnector},
        // Nothing connected: no name, so that patching it clears the channel's.
        {{off, 0, tiles::mono, true}, "", "OFF 1", tiles::monoConnector},
        // Built in twelve characters: eleven show.
        {{local, 123456, tiles::stereo}, "LCL 123457/", "LCL123457/1", tiles::stereoConnector},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(patch::defaultSourceName(c.source), c.name);
        EXPECT_EQ(patch::inputBoxLabel(c.source), c.label);
        EXPECT_EQ(patch::sourceModeColour(c.source.mode), c.colour);
    }
}

TEST(RoutingPatch, AutoIncrementWrapsOnTheInputsAndStopsAtAGroupsLastOutput)
{
    EXPECT_EQ(patch::nextInput(0), 1);
    EXPECT_EQ(patch::nextInput(46), 47);
    EXPECT_EQ(patch::nextInput(47), 0); // aux 8 to channel 1

    struct Case
    {
        int selected, shown, selectionGroup, next;
    };
    const Case cases[] = {
        {3, 0, 0, 4},       // LOCAL OUT 4 to 5
        {7, 0, 0, 7},       // the group's last output stays
        {372, 10, 10, 373}, // AES/EBU OUT 1 to 2
        {373, 10, 10, 373}, // the last output of all
        {303, 7, 7, 303},   // EXP CARD 64
        {20, 0, 2, 20},     // another group shown than the selection's: no step
    };
    for (const auto& c : cases)
        EXPECT_EQ(patch::nextOutput(c.selected, c.shown, c.selectionGroup), c.next) << c.selected << " " << c.shown;

    EXPECT_EQ(patch::outputRows(10), 1);
    EXPECT_EQ(patch::outputRows(0), 1);
    EXPECT_EQ(patch::outputRows(5), 4);
    EXPECT_EQ(patch::outputRows(7), 8);
    EXPECT_EQ(patch::outputRows(8), 8);
}

namespace
{
class RoutingPatchTree : public zarn::test::IoTest
{
protected:
    void SetUp() override
    {
        IoTest::SetUp();
        group.defineInt("", nullptr, 0, 0, ae::sourceGroupCount - 1);
        input.defineInt("", nullptr, 0, 1, 64);
    }

    ae::Cchannel& channel(int n) { return *engine->channels[n - 1]; }
    /** The picker's targets at group g, 0-based index i. */
    patch::PickerTargets pick(int g, int i)
    {
        group.setIndex(g);
        input.setIndex(i);
        return {group, input};
    }

    ncl::CparInt group{nullptr};
    ncl::CparInt input{nullptr};
};
} // namespace

TEST_F(RoutingPatchTree, AnUnlockedPickPatchesTheShownConnectionALockedOneRevertsThePicker)
{
    auto& ch5 = channel(5);
    ASSERT_TRUE(patch::applyInputPick(io(), ch5, patch::mainConnection, patch::keep, true, pick(local, 2)));
    engine->waitIdle();
    EXPECT_EQ(ch5.input->mainGroup->getIndex(), local);
    EXPECT_EQ(ch5.input->mainInput->getIndex(), 2);
    EXPECT_EQ(ch5.input->mainId->getIndex(), 3);
    EXPECT_EQ(patch::connectedSource(io(), ch5, patch::mainConnection), &source(3));

    ASSERT_TRUE(patch::applyInputPick(io(), ch5, patch::altConnection, patch::keep, true, pick(aes50A, 9)));
    engine->waitIdle();
    EXPECT_EQ(ch5.input->altId->getIndex(), ae::sourceNumberOf(aes50A, 9));
    EXPECT_EQ(ch5.input->mainId->getIndex(), 3); // the main connection untouched

    // Locked: the strip keeps LCL 3 and the picker is pointed back at it.
    EXPECT_FALSE(patch::applyInputPick(io(), ch5, patch::mainConnection, patch::sourceToChannel, false, pick(aux, 5)));
    engine->waitIdle();
    EXPECT_EQ(ch5.input->mainId->getIndex(), 3);
    EXPECT_EQ(group.getIndex(), local);
    EXPECT_EQ(input.getIndex(), 2);
    EXPECT_EQ(ncl::copiedText(ch5.name), "");
}

TEST_F(RoutingPatchTree, CopyModesCarryNameColourAndIconOneWayOrTheOther)
{
    auto& ch1 = channel(1);
    auto& a3 = source(ae::sourceNumberOf(aes50A, 2));
    a3.mode->setIndex(tiles::stereo);
    a3.colour->setIndex(5);
    a3.icon->setIndex(42);
    a3.name->setFromText("");
    engine->waitIdle();

    // SRC->CH with an unnamed stereo source: its default name, its colour and icon.
    ASSERT_TRUE(patch::applyInputPick(io(), ch1, patch::mainConnection, patch::sourceToChannel, true, pick(aes50A, 2)));
    engine->waitIdle();
    EXPECT_EQ(ncl::copiedText(ch1.name), "A 3/4");
    EXPECT_EQ(ch1.col->getIndex(), 5);
    EXPECT_EQ(ch1.icon->getIndex(), 42);

    // A named source gives its name.
    auto& lcl7 = source(ae::sourceNumberOf(local, 6));
    lcl7.name->setFromText("Kick");
    ASSERT_TRUE(patch::applyInputPick(io(), ch1, patch::mainConnection, patch::sourceToChannel, true, pick(local, 6)));
    engine->waitIdle();
    EXPECT_EQ(ncl::copiedText(ch1.name), "Kick");

    // KEEP leaves both alone.
    ch1.name->setFromText("Snare");
    engine->waitIdle();
    ASSERT_TRUE(patch::applyInputPick(io(), ch1, patch::mainConnection, patch::keep, true, pick(aes50A, 2)));
    engine->waitIdle();
    EXPECT_EQ(ncl::copiedText(ch1.name), "Snare");
    EXPECT_EQ(ncl::copiedText(a3.name), "");

    // CH->SRC gives the source the strip's active look.
    ch1.col->setIndex(8);
    ch1.icon->setIndex(7);
    engine->waitIdle();
    ASSERT_TRUE(patch::applyInputPick(io(), ch1, patch::mainConnection, patch::channelToSource, true, pick(aes50A, 2)));
    engine->waitIdle();
    EXPECT_EQ(ncl::copiedText(a3.name), ncl::copiedText(ch1.activeName));
    EXPECT_EQ(ncl::copiedText(a3.name), "Snare");
    EXPECT_EQ(a3.colour->getIndex(), ch1.activeCol->getIndex());
    EXPECT_EQ(a3.icon->getIndex(), ch1.activeIcon->getIndex());

    // Patching nothing with SRC->CH clears the name; CH->SRC gives the no-source source nothing.
    ASSERT_TRUE(patch::applyInputPick(io(), ch1, patch::mainConnection, patch::channelToSource, true, pick(off, 0)));
    engine->waitIdle();
    EXPECT_EQ(ncl::copiedText(source(0).name), "");
    ASSERT_TRUE(patch::applyInputPick(io(), ch1, patch::mainConnection, patch::sourceToChannel, true, pick(off, 0)));
    engine->waitIdle();
    EXPECT_EQ(ch1.input->mainId->getIndex(), 0);
    EXPECT_EQ(patch::connectedSource(io(), ch1, patch::mainConnection), nullptr);
    EXPECT_EQ(ncl::copiedText(ch1.name), "");
}

TEST_F(RoutingPatchTree, OutputPicksPatchGroupAndInputOrRevert)
{
    auto& out = *io().outputs[ae::outputGroup(2).firstOutput + 4]; // AES50 A 5
    ASSERT_TRUE(patch::applyOutputPick(io(), out, true, pick(bus, 5)));
    engine->waitIdle();
    EXPECT_EQ(out.group->getIndex(), bus);
    EXPECT_EQ(out.input->getIndex(), 5);
    EXPECT_EQ(out.sourceId->getIndex(), ae::sourceNumberOf(bus, 5));
    EXPECT_EQ(patch::connectedSource(io(), out), &source(ae::sourceNumberOf(bus, 5)));

    EXPECT_FALSE(patch::applyOutputPick(io(), out, false, pick(local, 0)));
    engine->waitIdle();
    EXPECT_EQ(out.sourceId->getIndex(), ae::sourceNumberOf(bus, 5));
    EXPECT_EQ(group.getIndex(), bus);
    EXPECT_EQ(input.getIndex(), 5);
}
