// Tests of fader areas, layers and faders: shapes, spill in the console mirror, MIDI fader slots.
#include "ControlEngineTestSupport.h"
#include "ce/CcontrolEngine.h"
#include "ce/MidiFaderPort.h"

#include <gtest/gtest.h>

namespace
{
using zarn::test::childKeys;

/** (type, index, destination index) of a spill fader. */
using Slot = std::tuple<int, int, int>;

Slot slotOf(const ce::Cfader& fader)
{
    return {fader.type->getIndex(), fader.index->getIndex(), fader.destination->getIndex()};
}

// Runs the spill on area 0 of the mirror, where the update hooks do the work. A test fills in the
// console's state, calls select() and reads the result with filled(); the state has to be set
// first because the spill is built from it during the selection.
class CfaderAreaSpill : public ::testing::Test
{
protected:
    ce::CfaderArea& area() { return *fixture.mirror->getArea(0); }
    ce::CfaderLayer& spill() { return *area().getLayer(ce::spillLayer); }

    /** Writes the spill selection as the console would and waits for the mirror's hooks. */
    void select(int selection)
    {
        area().spillSelection->setIndex(selection);
        fixture.root.waitIdle();
    }

    // Leaves out the faders that are off, so the result shows the order of the filled ones but not
    // their positions or any gaps between them.
    std::vector<Slot> filled()
    {
        std::vector<Slot> slots;
        for (int f = 0; f < ce::spillFaderCount; ++f)
            if (spill().getFader(f)->type->getIndex() != ce::faderOff)
                slots.push_back(slotOf(*spill().getFader(f)));
        return slots;
    }

    // Has to stay before the fixture: members are built in this order and destroyed in reverse, so
    // the console state is there for as long as the mirror can read it.
    zarn::test::FakeConsoleState console;
    zarn::test::MirrorFixture fixture;
};

TEST(CfaderArea, ShapesOfAreasAndLayers)
{
    CcontrolEngine local(nullptr);
    auto& left = *local.getArea(0);
    // Only the first seven layers are children with a key. The fixed banks and the spill layer
    // come after them and are reached through getLayer(), which counts from 0.
    EXPECT_EQ(childKeys(left), (std::vector<std::string>{"sel", "spidx", "1", "2", "3", "4", "5", "6", "7"}));
    EXPECT_EQ(left.getLayer(0)->getFaderCount(), 24);
    EXPECT_EQ(left.getLayer(0)->offset->getSteps(), 13);
    EXPECT_EQ(left.getLayer(7)->getParent(), nullptr);
    EXPECT_EQ(left.getLayer(7)->getFaderCount(), 8);
    EXPECT_TRUE(left.getLayer(7)->name->isReadOnly());
    EXPECT_EQ(left.getLayer(21)->getFaderCount(), 92);
    // Unlike the read-only banks, the spill layer can be written, since its faders are assigned
    // anew for each spill.
    EXPECT_FALSE(left.getLayer(21)->getFader(0)->type->isReadOnly());
    EXPECT_EQ(left.copiedLayerName(21), "SPILL");
    EXPECT_EQ(left.daw->getParent(), nullptr);

    auto& rack = *local.getArea(4);
    EXPECT_EQ(rack.getLayer(0)->getFaderCount(), 40);
    EXPECT_EQ(rack.getLayer(0)->offset->getSteps(), 37);
    EXPECT_EQ(rack.getLayer(1)->getFaderCount(), 16);
    // The offset range doesn't follow from the fader count alone: 16 faders here and 24 in the
    // left area both give 13 steps.
    EXPECT_EQ(rack.getLayer(1)->offset->getSteps(), 13);
    EXPECT_EQ(local.getArea(2)->getLayer(2)->getFaderCount(), 40);
    EXPECT_EQ(local.getArea(2)->getLayer(1)->offset->getSteps(), 13);
    EXPECT_TRUE(local.getArea(6)->isWide());
    EXPECT_FALSE(local.getArea(5)->isWide());
    for (int a = 0; a < ce::areaCount; ++a)
        EXPECT_EQ(ce::getAreaLayerCount(a), ce::getAreaShape(a).layers);
    // Paths count from 1 and the getters from 0, so layer 11 and fader 96 in the path are
    // getLayer(10) and getFader(95).
    EXPECT_EQ(local.resolvePath("layer.ZEDIT.11.96.dst"), local.getArea(7)->getLayer(10)->getFader(95)->destination);
}

TEST_F(CfaderAreaSpill, DcaSpillAndBack)
{
    // Each pair is a strip counted from 0 and its DCA. For DCA 2, strips 2 and 4 become channels 3
    // and 5, and strip 48, the first after the 48 channels, becomes bus 1. Strip 7 belongs to DCA
    // 3 and is left out.
    console.dcaMembers = {{2, 2}, {4, 2}, {48, 2}, {7, 3}};
    area().selected->setInt(3);
    fixture.root.waitIdle();
    select(2);
    EXPECT_EQ(filled(), (std::vector<Slot>{{ce::faderChannel, 3, 0}, {ce::faderChannel, 5, 0}, {ce::faderBus, 1, 0}}));
    int off = 0;
    for (int f = 0; f < ce::spillFaderCount; ++f)
        off += spill().getFader(f)->type->getIndex() == ce::faderOff ? 1 : 0;
    // The faders a spill doesn't need are turned off: 92 minus the 3 members leaves 89.
    EXPECT_EQ(off, 89);
    EXPECT_EQ(area().selected->getIndex(), ce::spillLayer);

    // Ending the spill goes back to layer 3, the one selected before it began.
    select(0);
    EXPECT_EQ(area().selected->getValue(), 3.0f);

    select(2);
    // Choosing a layer by hand during a spill ends the spill as well. The selection drops to 0,
    // and the chosen layer 5 stays instead of the remembered 3.
    area().selected->setInt(5);
    fixture.root.waitIdle();
    EXPECT_EQ(area().spillSelection->getIndex(), 0);
    EXPECT_EQ(area().selected->getValue(), 5.0f);
}

TEST_F(CfaderAreaSpill, SendAndAutomixSpills)
{
    // Each pair is a source counted from 0 and a bus; the selection is the bus plus 33. So 35
    // means bus 2 and takes sources 0 and 63 as 1 and 64, but not 64. Selection 53 means bus 20
    // and takes source 66 as 67. Selection 49 means bus 16, whose only source, 67, gets no fader.
    console.sendsOn = {{0, 2}, {63, 2}, {64, 2}, {66, 20}, {67, 16}};
    select(35);
    EXPECT_EQ(filled(), (std::vector<Slot>{{ce::faderSends, 1, 2}, {ce::faderSends, 64, 2}}));
    select(53);
    EXPECT_EQ(filled(), (std::vector<Slot>{{ce::faderSends, 67, 20}}));
    select(49);
    EXPECT_EQ(filled(), (std::vector<Slot>{}));

    console.automix = {{5, 1}, {7, 2}, {9, 1}};
    select(61);
    // Channel faders leave the destination of the previous spill alone.
    EXPECT_EQ(filled(), (std::vector<Slot>{{ce::faderChannel, 5, 20}, {ce::faderChannel, 9, 2}}));
}

TEST_F(CfaderAreaSpill, FxSpillKeepsItsOffsetPerUnit)
{
    console.fxUnit = 4;
    console.fxInfo = {10, 12, 3};
    select(21);
    auto slots = filled();
    // Twelve parameters, numbered 1 to 12, and one more fader with index 0 at the end make 13. The
    // destination of each checked fader is the unit, 4.
    ASSERT_EQ(slots.size(), 13u);
    EXPECT_EQ(slots.front(), (Slot{ce::faderFx, 1, 4}));
    EXPECT_EQ(slots[11], (Slot{ce::faderFx, 12, 4}));
    EXPECT_EQ(slots.back(), (Slot{ce::faderFx, 0, 4}));

    // The offset belongs to the spill and outlasts it: after a visit to layer 2, the same
    // selection comes back with offset 5. Choosing that layer also resets the selection, so 21 is
    // a real change again.
    spill().offset->setInt(5);
    area().selected->setInt(2);
    fixture.root.waitIdle();
    select(21);
    EXPECT_EQ(spill().offset->getValue(), 5.0f);

    // The graphic equaliser's first parameter gets no fader.
    console.fxInfo = {37, 12, 0};
    // Going through 0 makes the next 21 a change, so the spill is built again from the new console
    // data. Of 12 parameters the first is skipped, which leaves 11 faders starting with index 2.
    select(0);
    select(21);
    slots = filled();
    ASSERT_EQ(slots.size(), 11u);
    EXPECT_EQ(slots.front(), (Slot{ce::faderFx, 2, 4}));
    // An offset beyond the faders the spill now has starts again at 0.
    spill().offset->setInt(40);
    select(0);
    select(21);
    EXPECT_EQ(spill().offset->getValue(), 0.0f);

    select(22);
    EXPECT_TRUE(filled().empty());
}

class FakeMidiPort : public ce::MidiFaderPort
{
public:
    int findControllerValue(int channel, int controller, const ce::Cfader&) override
    {
        // Knows a value for a single pair, channel 2 with controller 7; -1 tells the fader that
        // there is none.
        return channel == 2 && controller == 7 ? 64 : -1;
    }
    void sendControlChange(int channel, int controller, int value, const ncl::Cnode*) override
    {
        // The mirror sends from the tree's thread while the test reads the list from its own, so
        // both take the lock.
        const std::lock_guard<std::mutex> lock(mutex);
        sent.push_back({channel, controller, value});
    }

    std::mutex mutex;
    std::vector<std::array<int, 3>> sent;
    // Declared last so that the mutex and the list exist before the port can be called, and are
    // destroyed only after it has been taken out again.
    const ncl::ScopedSeam<ce::MidiFaderPort> installed{ce::midiFaderPortSeam, this};
};

TEST(Cfader, MidiTypeTurnsTheVariableIntoAControllerValue)
{
    CcontrolEngine local(nullptr);
    // Installed after the engine, whose own MIDI engine serves the fader slots otherwise.
    FakeMidiPort port;
    auto& fader = *local.getArea(1)->getLayer(0)->getFader(3);
    EXPECT_FALSE(fader.value->isVisible());
    EXPECT_STREQ(fader.value->getName(), "n/a");

    // The arguments are type, index and destination. For a MIDI fader the index is the controller
    // and the destination the channel, so this asks the port for controller 7 on channel 2 and
    // takes over its 64.
    fader.assign(ce::faderMidi, 7, 2, ncl::noForce);
    EXPECT_TRUE(fader.value->isVisible());
    EXPECT_STREQ(fader.value->getName(), "val");
    EXPECT_STREQ(fader.value->getLabel(), "CC VALUE");
    EXPECT_EQ(fader.value->getCode(), 4);
    EXPECT_EQ(fader.value->getIndex(), 64);
    // The value found also counts as the last one sent, so taking it over doesn't send it straight
    // back. The empty list at the end of the test confirms this.
    EXPECT_EQ(fader.getLastSentValue(), 64);
    EXPECT_EQ(local.getArea(1)->getLayer(0)->resolvePath("4.1"), fader.value);

    // The port has no value for controller 8, so the last sent value becomes -1, meaning nothing
    // is known.
    fader.index->setIndex(8);
    EXPECT_EQ(fader.getLastSentValue(), -1);
    fader.type->setIndex(ce::faderDca);
    EXPECT_FALSE(fader.value->isVisible());
    EXPECT_STREQ(fader.value->getName(), "n/a");
    EXPECT_TRUE(port.sent.empty());
}

TEST(Cfader, MirrorSendsMovedControllerValues)
{
    // Comes before the fixture so that the port outlives the mirror that sends to it.
    FakeMidiPort port;
    zarn::test::MirrorFixture fixture;
    auto& fader = *fixture.mirror->getArea(1)->getLayer(0)->getFader(3);
    fader.assign(ce::faderMidi, 7, 2, ncl::noForce);
    fixture.root.waitIdle();
    // The fader has taken over 64 from the port, so 70 is a move and is sent. Setting 70 a second
    // time changes nothing, and the list keeps its single entry.
    fader.value->setIndex(70);
    fixture.root.waitIdle();
    fader.value->setIndex(70);
    fixture.root.waitIdle();
    const std::lock_guard<std::mutex> lock(port.mutex);
    EXPECT_EQ(port.sent, (std::vector<std::array<int, 3>>{{2, 7, 70}}));
}
} // namespace
