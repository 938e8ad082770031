// The strips' rules as plain functions: processing order, layer slots with their range checks, sends on faders,
// send and insert colours, source numbers, the polarity box, the dynamics meter set-up and channel icon numbers.
#include "strips/StripRules.h"

#include "gui_modules/Palette.h"
#include "strips/ChannelIcon.h"

#include <gtest/gtest.h>

namespace
{
using namespace strips;

// The rules take plain values and return plain values, so these tests need no tree, strip or
// message loop.
class StripRulesTest : public ::testing::Test
{
protected:
    // The palette's gamma is shared state that other tests change, to 1.3 for instance. It is set
    // here so that the palette entries the rules read do not depend on the order of the tests.
    void SetUp() override { gui_modules::setPaletteGamma(1.0f); }
};

TEST_F(StripRulesTest, ProcessOrderPlacesEachBlockAtItsLetterAndLeavesMissingLettersAlone)
{
    struct Case
    {
        const char* order;
        int gate, dynamics, eq, insert;
    };
    // The position of a letter gives the slot, counted from 2: in "EDIG" E gets 2, D 3, I 4 and G
    // 5, so the gate ends up in 5 and the insert in 4.
    const Case cases[] = {
        {"GDEI", 2, 3, 4, 5},
        {"EDIG", 5, 3, 2, 4},
        {"IGDE", 3, 4, 5, 2},
        {"DEGI", 4, 2, 3, 5},
        // A broken text moves only what it names; the rest keeps its slot.
        {"E", 9, 9, 2, 9},
        {"", 9, 9, 9, 9},
    };
    for (const auto& c : cases)
    {
        // The array is indexed by view and holds slots. The letters can give 2 to 5, so a 9 left
        // at one of the four movable views shows that it was not written.
        int slots[viewCount] = {0, 1, 9, 9, 9, 9, 6, 7, 8, 9};
        applyProcessOrder(c.order, slots);
        EXPECT_EQ(slots[viewGate], c.gate) << c.order;
        EXPECT_EQ(slots[viewDynamics], c.dynamics) << c.order;
        EXPECT_EQ(slots[viewEq], c.eq) << c.order;
        EXPECT_EQ(slots[viewPreInsert], c.insert) << c.order;
        // The input comes before the movable blocks and keeps its slot whatever the text says.
        EXPECT_EQ(slots[viewInput], 1) << c.order;
    }
}

TEST_F(StripRulesTest, LayerSlotsDecodeToTheirTargetsAndIndicesBeyondTheTablesDecodeToNothing)
{
    using Mode = LayerTarget::Mode;
    struct Case
    {
        SlotType type;
        int index, dest;
        Mode mode;
        int strip, dca, unit;
    };
    // Differs from each fixed strip expected below, so a slot that follows the selection cannot be
    // mistaken for one that names a strip.
    constexpr int selected = 7;
    // Index 0 of a channel, bus or send slot means the selected strip, and others count from 1:
    // channel 76 is strip 75, bus 1 is strip 47 + 1 = 48. Past the end the kinds differ: channels
    // and buses become empty, a DCA falls back to the first and a send to strip 0. For effects and
    // sends the destination is checked too, with 15 and 27 as the highest.
    const Case cases[] = {
        {SlotType::off, 5, 0, Mode::empty, -1, -1, -1},      {SlotType::channel, 0, 0, Mode::channel, selected, -1, -1},
        {SlotType::channel, 1, 0, Mode::channel, 0, -1, -1}, {SlotType::channel, 76, 0, Mode::channel, 75, -1, -1},
        {SlotType::channel, 77, 0, Mode::empty, -1, -1, -1}, {SlotType::channel, 127, 0, Mode::empty, -1, -1, -1},
        {SlotType::bus, 1, 0, Mode::channel, 48, -1, -1},    {SlotType::bus, 28, 0, Mode::channel, 75, -1, -1},
        {SlotType::bus, 29, 0, Mode::empty, -1, -1, -1},     {SlotType::bus, 0, 0, Mode::channel, selected, -1, -1},
        {SlotType::dca, 1, 0, Mode::dca, -1, 0, -1},         {SlotType::dca, 16, 0, Mode::dca, -1, 15, -1},
        {SlotType::dca, 17, 0, Mode::dca, -1, 0, -1},        {SlotType::dca, 0, 0, Mode::empty, -1, -1, -1},
        {SlotType::fx, 3, 15, Mode::fx, -1, -1, 15},         {SlotType::fx, 3, 16, Mode::empty, -1, -1, -1},
        {SlotType::fx, 41, 0, Mode::empty, -1, -1, -1},      {SlotType::send, 0, 27, Mode::send, selected, -1, -1},
        {SlotType::send, 100, 3, Mode::send, 0, -1, -1},     {SlotType::send, 5, 28, Mode::empty, -1, -1, -1},
        {(SlotType) 9, 1, 1, Mode::empty, -1, -1, -1},
    };
    for (const auto& c : cases)
    {
        const auto t = decodeLayerSlot((int) c.type, c.index, c.dest, selected);
        const auto where = ::testing::Message() << "type " << (int) c.type << " i " << c.index << " dst " << c.dest;
        EXPECT_EQ(t.mode, c.mode) << where;
        // Just the member that belongs to the mode is compared; the -1 in the other columns makes
        // no statement about what the decoder leaves there.
        if (c.mode == Mode::channel || c.mode == Mode::send)
        {
            EXPECT_EQ(t.strip, c.strip) << where;
        }
        if (c.mode == Mode::dca)
        {
            EXPECT_EQ(t.dca, c.dca) << where;
        }
        if (c.mode == Mode::fx)
        {
            EXPECT_EQ(t.unit, c.unit) << where;
        }
    }
    // The two send types decode alike here except for this flag, which tells them apart later.
    EXPECT_TRUE(decodeLayerSlot((int) SlotType::send, 1, 2, 0).busSource);
    EXPECT_FALSE(decodeLayerSlot((int) SlotType::sends, 1, 2, 0).busSource);
    // For a MIDI slot the index is the controller and the destination is the channel.
    const auto midi = decodeLayerSlot((int) SlotType::midi, 64, 15, 0);
    EXPECT_EQ(midi.midiChannel, 15);
    EXPECT_EQ(midi.controller, 64);
}

TEST_F(StripRulesTest, SendsOnFaderFindTheSendOfEachKindAndNoneBeyondTheDestinations)
{
    struct Case
    {
        Kind kind;
        int busMaster;
        DestKind dest;
        int slot;
        bool framed;
    };
    // Destinations run through 16 buses, 4 mains and 8 matrices. A main's slot is its number less
    // 16, so 17 gives 1; a matrix's is the number less 4, so 20 gives 16 and 27 gives 23. Mains
    // reach just the matrices, and matrices reach nothing.
    const Case cases[] = {
        {Kind::channel, 3, DestKind::bus, 3, true},     {Kind::channel, 17, DestKind::main, 1, true},
        {Kind::aux, 20, DestKind::matrix, 16, true},    {Kind::bus, 15, DestKind::bus, 15, true},
        {Kind::main, 3, DestKind::none, -1, false},     {Kind::main, 27, DestKind::matrix, 23, true},
        {Kind::matrix, 20, DestKind::none, -1, false},  {Kind::matrix, 3, DestKind::none, -1, false},
        {Kind::channel, 28, DestKind::none, -1, false}, {Kind::channel, 29, DestKind::none, -1, false},
        {Kind::channel, -1, DestKind::none, -1, false},
    };
    for (const auto& c : cases)
    {
        const auto route = sendsOnFaderRoute(c.kind, c.busMaster);
        EXPECT_EQ(route.kind, c.dest) << (int) c.kind << " " << c.busMaster;
        EXPECT_EQ(route.slot, c.slot) << (int) c.kind << " " << c.busMaster;
        // The frame follows the route: in these cases it is on exactly where a send was found.
        EXPECT_EQ(framesForDestination(c.kind, c.busMaster), c.framed) << (int) c.kind << " " << c.busMaster;
    }
}

TEST_F(StripRulesTest, SendColoursFollowTapModeAndSwitch)
{
    const auto grey4 = gui_modules::palette[gui_modules::grey4];
    // The members are the switch, the mode, the flag that ignores the mute, and pre. A mode or pre
    // of -1 means that the send has no such setting, and the colour rule then looks at the other
    // one.
    SendState off{false, sendModePost, false, -1};
    SendState pre{true, sendModePre, false, -1};
    SendState preOn{true, sendModePre, true, -1};
    SendState post{true, sendModePost, false, -1};
    SendState group{true, sendModeGroup, false, -1};
    SendState busPre{true, -1, false, 1};
    SendState busPost{true, -1, false, 0};
    SendState plain{true, -1, false, -1};

    EXPECT_EQ(sofFaderFill(DestKind::bus, off, 0), grey4);
    EXPECT_EQ(sofFaderFill(DestKind::bus, pre, 0), 0xffe50041u);
    EXPECT_EQ(sofFaderFill(DestKind::bus, preOn, 0), 0xffe7d600u);
    // From tap point 6 on the signal is taken after the fader, so a PRE send counts as POST and
    // turns green.
    EXPECT_EQ(sofFaderFill(DestKind::bus, pre, 6), 0xff00bf3fu) << "post-fader tap point";
    EXPECT_EQ(sofFaderFill(DestKind::bus, post, 0), 0xff00bf3fu);
    EXPECT_EQ(sofFaderFill(DestKind::bus, plain, 0), 0xff00a5ffu) << "a bus send without mode";
    EXPECT_EQ(sofFaderFill(DestKind::main, busPre, 0), 0xff4a90e2u);
    EXPECT_EQ(sofFaderFill(DestKind::matrix, group, 0), 0xff00a5ffu);
    EXPECT_EQ(sofFaderFill(DestKind::matrix, busPre, 0), 0xffff4343u);
    // Without mode and pre the destination decides: this blue for a matrix, a brighter one for a
    // bus above.
    EXPECT_EQ(sofFaderFill(DestKind::matrix, plain, 0), 0xff4a90e2u);

    EXPECT_EQ(sendStripFill(Kind::channel, DestKind::bus, post), 0xff00bf3fu);
    EXPECT_EQ(sendStripFill(Kind::channel, DestKind::main, busPost), 0xff00bf3fu);
    EXPECT_EQ(sendStripFill(Kind::bus, DestKind::matrix, busPre), 0xffff4343u);

    // The send field's bars: a PRE send of a channel tapped after the fader is drawn green like a POST send.
    EXPECT_EQ(sendBarFill(true, 0, off, 0), 0xff5f5f5fu);
    // The bars use shades of their own: PRE is 0xffff4343 here but 0xffe50041 in sofFaderFill, and
    // the two yellows differ as well, so the constants cannot be shared.
    EXPECT_EQ(sendBarFill(true, 0, pre, 0), 0xffff4343u);
    EXPECT_EQ(sendBarFill(true, 0, pre, 7), 0xff00bf3fu);
    EXPECT_EQ(sendBarFill(true, 0, preOn, 0), 0xffe7e600u);
    EXPECT_EQ(sendBarFill(false, 3, busPre, 0), 0xffff4343u);
    EXPECT_EQ(sendBarFill(false, 3, busPost, 0), 0xff00bf3fu);
    // From send 16 on the bars belong to matrices, where a send that is not pre is blue and not
    // green.
    EXPECT_EQ(sendBarFill(false, 20, busPost, 0), 0xff4a90e2u);
}

TEST_F(StripRulesTest, SendViewColumnsNumberTheirSendAndDestinationByPage)
{
    struct Case
    {
        int column;
        bool matrixPage;
        int send;
        int destination;
    };
    // On the matrix page the eight sends repeat over the sixteen columns: 16 + column % 8, so
    // column 3 gives 19 and column 8 gives 16. The destination is 4 higher, as the mains lie
    // between the buses and the matrices.
    const Case cases[] = {
        {0, false, 0, 0}, {15, false, 15, 15}, {8, true, 16, 20}, {15, true, 23, 27}, {3, true, 19, 23}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(sendOfColumn(c.column, c.matrixPage), c.send) << c.column << " " << c.matrixPage;
        EXPECT_EQ(destinationOfColumn(c.column, c.matrixPage), c.destination) << c.column << " " << c.matrixPage;
    }
    // Sends run from 0 to 23, so 24 is the first one without a destination.
    EXPECT_EQ(destinationOfSend(24), -1);
    EXPECT_EQ(destinationOfSend(-1), -1);
}

TEST_F(StripRulesTest, SendColumnCaptionsLevelsAndPanLinkFollowTheSendsState)
{
    struct Case
    {
        const char* what;
        bool inputStrip;
        int send;
        SendState state;
        int tapPoint;
        uint32_t tapCaption; // 0: not asked
        uint32_t level;
    };
    // Caption and level follow the same tap rule while the mode is PRE. They part in the POST row,
    // where the caption goes grey because the send does not tap and the level stays green. A tap
    // point of -1 counts as before the fader.
    const Case cases[] = {
        {"TAP before the fader", true, 0, {true, sendModePre, false, -1}, 2, 0xffff4343, 0xffff4343},
        {"TAP ignoring the mute", true, 0, {true, sendModePre, true, -1}, 5, 0xffe7e600, 0xffe7e600},
        {"TAP at POST FDR", true, 0, {true, sendModePre, true, -1}, 6, 0xff00bf3f, 0xff00bf3f},
        {"TAP at POST PROC", true, 0, {true, sendModePre, false, -1}, 7, 0xff00bf3f, 0xff00bf3f},
        {"TAP of an aux (no ptap)", true, 0, {true, sendModePre, false, -1}, -1, 0xffff4343, 0xffff4343},
        {"POST", true, 0, {true, sendModePost, true, -1}, 2, 0xff5f5f5f, 0xff00bf3f},
        {"GROUP keeps the tap rule", true, 0, {true, sendModeGroup, true, -1}, 2, 0, 0xffe7e600},
        {"input send without mode", true, 0, {true, -1, false, -1}, 0, 0, 0xff00a5ff},
        {"input send off", true, 0, {false, sendModePost, false, -1}, 0, 0, 0xff8e8e8e},
        {"bus send, pre", false, 3, {true, -1, false, 1}, -1, 0, 0xffff4343},
        {"bus send", false, 3, {true, -1, false, 0}, -1, 0, 0xff00bf3f},
        {"matrix send", false, 17, {true, -1, false, 0}, -1, 0, 0xff4a90e2},
        {"bus-side send off", false, 17, {false, -1, false, 1}, -1, 0, 0xff8e8e8e},
    };
    for (const auto& c : cases)
    {
        if (c.tapCaption != 0)
        {
            EXPECT_EQ(tapCaptionColour(c.state, c.tapPoint), c.tapCaption) << c.what;
        }
        // On the bus side the mode is absent and pre decides; send 17 is a matrix send and
        // therefore blue where send 3 is green.
        EXPECT_EQ(sendLevelColour(c.inputStrip, c.send, c.state, c.tapPoint), c.level) << c.what;
    }
    EXPECT_EQ(panLinkColour(0), 0xff5f5f5fu);
    EXPECT_EQ(panLinkColour(1), 0xfe41ab1fu);
    EXPECT_EQ(panLinkColour(2), 0xffff4343u);
    EXPECT_EQ(sendCapColour(true), 0xffffffffu);
    EXPECT_EQ(sendCapColour(false), 0xff8e8e8eu);
}

TEST_F(StripRulesTest, MainSendSquaresAreBlueAtUnityGreyBelowLightRedAboveAndBlackWhileOff)
{
    EXPECT_EQ(mainSendColour(true, true, false, 0.0f), 0xff3e63ccu);
    // Half a decibel still counts as unity; the limit to light red lies somewhere between 0.5 and
    // 6.
    EXPECT_EQ(mainSendColour(true, true, false, 0.5f), 0xff3e63ccu);
    EXPECT_EQ(mainSendColour(true, true, false, -10.0f), gui_modules::palette[gui_modules::grey5]);
    EXPECT_EQ(mainSendColour(true, true, false, 6.0f), 0xffff7a7au);
    // The third flag outranks the level, as the same 0 dB is blue without it.
    EXPECT_EQ(mainSendColour(true, true, true, 0.0f), 0xffe02040u);
    EXPECT_EQ(mainSendColour(false, true, false, 0.0f), gui_modules::palette[gui_modules::grey0]);
    // Either of the first two flags being false gives black, whatever the level.
    EXPECT_EQ(mainSendColour(true, false, false, -90.0f), gui_modules::palette[gui_modules::grey0]);
}

TEST_F(StripRulesTest, RouteTextsNameChannelsWithChAndSpaceOutTheMains)
{
    // A channel's name is a bare number and gets "Ch" in front, while the other kinds bring their
    // own letter. The spaces depend on the destination: 16 to 19 are mains.
    EXPECT_EQ(sendRouteText(Kind::channel, "5", 3, "B4"), "Ch5>B4");
    EXPECT_EQ(sendRouteText(Kind::channel, "1", 17, "M2"), "Ch1 > M2");
    EXPECT_EQ(sendRouteText(Kind::aux, "A1", 21, "MX2"), "A1>MX2");
    EXPECT_EQ(sendRouteText(Kind::bus, "B3", 16, "M1"), "B3 > M1");
}

TEST_F(StripRulesTest, SendAvailabilityByKindOfSource)
{
    // A strip of -1 sets no limit. The other pairs sit on the borders: 63 is the last bus, 64 to
    // 67 are the mains, which reach destinations from 20 up, and 68 is the first matrix.
    EXPECT_TRUE(sendAvailable(-1, 0));
    EXPECT_TRUE(sendAvailable(63, 16));
    EXPECT_FALSE(sendAvailable(64, 0));
    EXPECT_FALSE(sendAvailable(64, 19));
    EXPECT_TRUE(sendAvailable(67, 20));
    EXPECT_FALSE(sendAvailable(68, 27));
}

TEST_F(StripRulesTest, SourceNumbersShowTheStereoPairAndTheMonoNumber)
{
    // The first argument is the mode and the second an index from 0. Modes 1 and 2 both go back to
    // the even index of the pair, so 3 becomes 2 and shows "3/4"; mode 0 shows the index plus one.
    EXPECT_EQ(sourceNumberText(1, 2), "3/4");
    EXPECT_EQ(sourceNumberText(1, 3), "3/4");
    EXPECT_EQ(sourceNumberText(2, 0), "1/2");
    EXPECT_EQ(sourceNumberText(1, 1), "1/2");
    EXPECT_EQ(sourceNumberText(0, 2), "3");
}

TEST_F(StripRulesTest, PolarityBoxShowsTrimOnlyForAChannelOffCentre)
{
    struct Case
    {
        bool offCentre, inverted;
        const char* text;
        uint32_t colour;
        bool lit;
    };
    // The box is lit when either condition holds, and orange is kept for trim without inversion.
    const Case cases[] = {{false, false, "INV", 0xff1ee760, false},
                          {false, true, "INV", 0xff1ee760, true},
                          {true, false, "TRM", 0xffc06a1f, true},
                          {true, true, "I/TR", 0xff1ee760, true}};
    for (const auto& c : cases)
    {
        const auto look = invertLook(c.offCentre, c.inverted);
        // Compares the characters, as plain equality on C strings would compare addresses.
        EXPECT_STREQ(look.text, c.text);
        EXPECT_EQ(look.onColour, c.colour) << c.text;
        EXPECT_EQ(look.lit, c.lit) << c.text;
    }
}

TEST_F(StripRulesTest, InsertCaptionsAndColours)
{
    const auto amber = gui_modules::palette[gui_modules::paletteAmber];
    const auto red = gui_modules::palette[gui_modules::paletteRed];
    const auto grey5 = gui_modules::palette[gui_modules::grey5];

    // The arguments are the switch, the effect number from 1, the automix mode and the status.
    // Effect 3 becomes unit 2, as units count from 0.
    auto fx3 = insertLook(true, 3, 0, 1);
    EXPECT_EQ(fx3.caption, "FX 3");
    EXPECT_EQ(fx3.boxColour, amber);
    EXPECT_EQ(fx3.unit, 2);
    EXPECT_TRUE(fx3.showValue);
    EXPECT_FALSE(fx3.showMeter);

    // Status 2 means the unit is not available, and this outranks the amber of an insert that is
    // on.
    auto unavailable = insertLook(true, 3, 0, 2);
    EXPECT_EQ(unavailable.boxColour, red);
    EXPECT_EQ(unavailable.valueColour, red);

    auto none = insertLook(false, 0, 0, 0);
    EXPECT_EQ(none.caption, "INS");
    EXPECT_EQ(none.boxColour, grey5);
    EXPECT_FALSE(none.showValue);
    EXPECT_EQ(none.unit, -1);

    auto automix = insertLook(true, 0, 2, 1);
    EXPECT_EQ(automix.caption, "AUTO");
    EXPECT_EQ(automix.autoText, "Y  -");
    EXPECT_TRUE(automix.showMeter);
    // Automix occupies no effect unit, so there is none to look up.
    EXPECT_EQ(automix.unit, -1);
}

TEST_F(StripRulesTest, DynamicsMeterSetUpPerModel)
{
    EXPECT_EQ(dynMeterLook(0, true).meterType, graphs::meters::tripleScaleGain);
    EXPECT_EQ(dynMeterLook(1, true).indicatorMode, 3);
    const auto deq = dynMeterLook(12, true);
    EXPECT_EQ(deq.meterType, graphs::meters::markerCentred);
    EXPECT_EQ(deq.litColour, 0xff1ee760u);
    EXPECT_EQ(deq.indicatorMode, 2);
    EXPECT_TRUE(deq.followsTick);
    EXPECT_FALSE(dynMeterLook(5, true).followsTick);
    EXPECT_EQ(dynMeterLook(28, true).meterType, graphs::meters::markerTop);
    // A model number outside the known ones gets the plain gain meter.
    EXPECT_EQ(dynMeterLook(99, true).meterType, graphs::meters::gain);
    EXPECT_EQ(dynMeterLook(13, false).indicatorMode, 1) << "a gate field without a gate";

    EXPECT_EQ(indicatorColour(2, true, 1), 0xff1ee760u);
    EXPECT_EQ(indicatorColour(2, true, 0), 0xff000000u);
    // In mode 1 the value is ignored, so 0 lights it too, whereas mode 2 needs a 1. The second
    // argument has to be true for any light, as the last line shows.
    EXPECT_EQ(indicatorColour(1, true, 0), 0xff1ee760u);
    EXPECT_EQ(indicatorColour(4, true, 3), 0xffe7e600u);
    EXPECT_EQ(indicatorColour(4, false, 3), 0xff000000u);
}

TEST_F(StripRulesTest, IconNumbersOutsideTheCatalogueDrawTheFirstPictureOfTheirCategoryOrIconZero)
{
    struct Case
    {
        int number, category, index;
    };
    // The hundreds are the category and the rest the index: 224 is picture 24 of category 2. An
    // index too high gives the category's first picture, as 250 does, and an unknown category such
    // as 7 gives icon 0. Only the low 16 bits count: 65636 - 65536 = 100, which is category 1.
    const Case cases[] = {{0, 0, 0},    {15, 0, 0},   {700, 0, 0},   {-1, 0, 0},   {250, 2, 0},
                          {224, 2, 24}, {614, 6, 14}, {65636, 1, 0}, {-100, 0, 0}, {409, 4, 9}};
    for (const auto& c : cases)
    {
        const auto cell = normaliseIcon(c.number);
        EXPECT_EQ(cell.category, c.category) << c.number;
        EXPECT_EQ(cell.index, c.index) << c.number;
    }
}
} // namespace

// Although it stands after the unnamed namespace, this test still finds the fixture and the names
// of strips, because the names of an unnamed namespace are visible in the scope around it.
TEST_F(StripRulesTest, SendDotsColourByModeTapPointAndPreAndDarkenAtMinusInfinityExceptGroup)
{
    constexpr int noTap = -1;
    // Tap points 5 and 6 lie on either side of the fader, so these two cover the border of the
    // green rule.
    constexpr int afl = 6;
    constexpr int preFader = 5;
    struct Case
    {
        const char* what;
        SendState send;
        int tapPoint;
        bool atLowest;
        uint32_t colour;
        uint32_t caption;
    };
    // A send at its lowest level is mixed about half and half with the off colour: POST's green
    // part 0xbf and the 0x1b of off give (191 + 27) / 2 = 109, and the result holds 0x6c, or 108.
    // A group send has no level that matters and stays bright, and a send that is off looks the
    // same at any level.
    const Case cases[] = {
        {"group", {true, sendModeGroup, false, -1}, noTap, false, 0xff00a5ffu, 0xff000000u},
        {"group at -oo stays bright", {true, sendModeGroup, false, -1}, noTap, true, 0xff00a5ffu, 0xff000000u},
        {"tap with pon", {true, sendModePre, true, -1}, preFader, false, 0xffe7e600u, 0xff000000u},
        {"tap without pon", {true, sendModePre, false, -1}, preFader, false, 0xffff4343u, 0xff000000u},
        {"tap without a tap point", {true, sendModePre, false, -1}, noTap, false, 0xffff4343u, 0xff000000u},
        {"tap from AFL", {true, sendModePre, true, -1}, afl, false, 0xff00bf3fu, 0xff000000u},
        {"post", {true, sendModePost, false, -1}, preFader, false, 0xff00bf3fu, 0xff000000u},
        {"bus send with pre", {true, -1, false, 1}, noTap, false, 0xffff4343u, 0xff000000u},
        {"bus send post", {true, -1, false, 0}, noTap, false, 0xff00bf3fu, 0xff000000u},
        {"post at -oo", {true, sendModePost, false, -1}, preFader, true, 0xfe0d6c2cu, 0xff000000u},
        {"tap at -oo", {true, sendModePre, false, -1}, preFader, true, 0xfe8c2e2eu, 0xff000000u},
        {"off", {false, sendModePost, false, -1}, preFader, false, 0xff1b1b1bu, 0xff545454u},
        {"off at -oo", {false, sendModeGroup, false, -1}, noTap, true, 0xff1b1b1bu, 0xff545454u},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const auto look = sendDotLook(c.send, c.tapPoint, c.atLowest);
        EXPECT_EQ(look.colour, c.colour);
        EXPECT_EQ(look.caption, c.caption);
    }
    EXPECT_EQ(mainSendDotLook(true, true, false).colour, 0xffff4343u);
    // The arguments are the switch, pre and lowest level; the dark green is the same as for an
    // ordinary POST send.
    EXPECT_EQ(mainSendDotLook(true, false, true).colour, 0xfe0d6c2cu);
    EXPECT_EQ(mainSendDotLook(false, false, false).colour, 0xff1b1b1bu);
}
