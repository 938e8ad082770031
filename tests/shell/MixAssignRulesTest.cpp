// The mix assignment rules over a started tree: which send each tile stands for, the titles and stepping, the tile
// state, and APPLY with every row, its members that some sends lack, and over a matrix's 68 tiles.
#include "shell/MixAssignRules.h"

#include "ae/AeTestSupport.h"
#include "ae/Cchannel.h"
#include "ae/Cchsend.h"

namespace
{
// Strip numbers count from 0 and buses start at 48, so bus 5 is 48 + 4. The same offset, 4, is the
// index of the send that feeds it.
constexpr int bus5 = 52;
constexpr int main2 = 65;
constexpr int matrix1 = 68;
constexpr int lastMatrix = 75;
constexpr int channel1 = 0;

class MixAssignRulesTest : public zarn::test::AudioEngineTest
{
protected:
    // Takes the same strip number as tileTarget, which lets the tests compare a tile's send with
    // the strip's own.
    ae::Cchannel& strip(int i) { return *engine->strips[i]; }
};
} // namespace

TEST_F(MixAssignRulesTest, ABusShowsEveryOtherInputAndBusAMatrixEveryTileAChannelNone)
{
    // Of the 68 tiles, the bus's own and the four mains, 64 to 67, stay empty: 68 - 1 - 4 = 63.
    int shown = 0;
    for (int t = 0; t < mixassign::tileCount; ++t)
        shown += mixassign::tileTarget(*engine, bus5, t).visible() ? 1 : 0;
    EXPECT_EQ(shown, 63);
    EXPECT_FALSE(mixassign::tileTarget(*engine, bus5, bus5).visible());
    EXPECT_FALSE(mixassign::tileTarget(*engine, bus5, 64).visible());
    EXPECT_EQ(mixassign::tileTarget(*engine, bus5, 3).send, strip(3).send[4]);

    for (int t = 0; t < mixassign::tileCount; ++t)
    {
        const auto target = mixassign::tileTarget(*engine, matrix1, t);
        ASSERT_TRUE(target.visible()) << t;
        // A matrix's sends follow those of the sixteen buses, so matrix 1 is fed by send 16. A
        // main is fed through mainSend instead, with an index of its own.
        EXPECT_EQ(target.send, strip(t).send[16]);
    }
    EXPECT_EQ(mixassign::tileTarget(*engine, main2, 7).mainSend, strip(7).mainSend[1]);
    EXPECT_FALSE(mixassign::tileTarget(*engine, main2, 64).visible());
    EXPECT_FALSE(mixassign::tileTarget(*engine, channel1, 3).visible());

    EXPECT_EQ(mixassign::title(bus5), "BUS 5 FEED CONFIGURATION");
    EXPECT_EQ(mixassign::title(main2), "MAIN 2 FEED CONFIGURATION");
    EXPECT_EQ(mixassign::title(lastMatrix), "MATRIX 8 FEED CONFIGURATION");
    EXPECT_EQ(mixassign::title(channel1), "");
    // Stepping stops at the first bus and the last matrix instead of wrapping round.
    EXPECT_EQ(mixassign::previousStrip(48), 48);
    EXPECT_EQ(mixassign::nextStrip(lastMatrix), lastMatrix);
    EXPECT_EQ(mixassign::nextStrip(bus5), bus5 + 1);
}

TEST_F(MixAssignRulesTest, TileStateFollowsTapPointPonAndPre)
{
    auto& send = *strip(channel1).send[4];
    const auto target = mixassign::tileTarget(*engine, bus5, channel1);
    // Mode PRE and preOn stay set while the tap point changes, so the move from 2 to 6 alone
    // changes the tile's kind. GROUP then wins over the tap point.
    send.mode->setIndex(ae::Cchsend::modePre);
    send.preOn->setIndex(1);
    strip(channel1).ptap->setIndex(2);
    EXPECT_EQ(mixassign::tileState(target, 55).tapKind, mixassign::tapIgnoringMute);
    strip(channel1).ptap->setIndex(6);
    EXPECT_EQ(mixassign::tileState(target, 55).tapKind, mixassign::tapFromPostFader);
    send.mode->setIndex(ae::Cchsend::modeGroup);
    EXPECT_EQ(mixassign::tileState(target, 55).tapKind, mixassign::group);

    // A bus's send is driven by its pre switch rather than by a mode, and its tile shows no pan.
    auto& busSend = *strip(48).send[4];
    busSend.pre->setIndex(1);
    const auto busState = mixassign::tileState(mixassign::tileTarget(*engine, bus5, 48), 55);
    EXPECT_EQ(busState.tapKind, mixassign::tapOrPre);
    EXPECT_TRUE(busState.hasPre);
    EXPECT_FALSE(busState.panShown);
}

TEST_F(MixAssignRulesTest, ApplyWritesEachRowAndLeavesMembersASendLacks)
{
    using C = mixassign::Choices;
    // GROUP has no meaning for a main's feed or for a bus's sends.
    auto& mainSend = *strip(3).mainSend[1];
    // Switched on first, so that a stray write by the GROUP choice would show; the bus send below
    // starts from off for the same reason. The result of apply counts the changes made, and 0
    // means nothing was written.
    mainSend.pre->setIndex(1);
    EXPECT_EQ(mixassign::apply({C::groupMode}, mixassign::tileTarget(*engine, main2, 3)), 0);
    EXPECT_TRUE(mainSend.pre->isOn());
    auto& busToBus = *strip(48).send[4];
    busToBus.pre->setIndex(0);
    EXPECT_EQ(mixassign::apply({C::groupMode}, mixassign::tileTarget(*engine, bus5, 48)), 0);
    EXPECT_FALSE(busToBus.pre->isOn());

    // Level from the fader in dB; a fader at -oo gives -oo.
    strip(5).fdr->setValue(-6.0f);
    // Index 0 is the fader's lowest step, -oo, and must arrive as index 0 of the send's level.
    strip(6).fdr->setIndex(0);
    for (int s : {5, 6})
        mixassign::apply({C::keepMode, C::keepMute, C::keepPan, C::levelFromFader},
                         mixassign::tileTarget(*engine, bus5, s));
    // Compared with what the fader reads back rather than with -6, so the check does not depend on
    // the fader's step size.
    EXPECT_FLOAT_EQ(strip(5).send[4]->level->getValue(), strip(5).fdr->getValue());
    EXPECT_EQ(strip(6).send[4]->level->getIndex(), 0);

    // Enable from the channel's mute.
    strip(7).mute->setIndex(1);
    strip(8).mute->setIndex(0);
    for (int s : {7, 8})
    {
        // Each send starts in the state opposite to the expected one: the muted strip's send is on
        // and the other's is off. A row that did nothing would fail both checks.
        strip(s).send[4]->on->setIndex(s == 7 ? 1 : 0);
        mixassign::apply({C::keepMode, C::keepMute, C::keepPan, C::keepLevel, C::enableFromMute},
                         mixassign::tileTarget(*engine, bus5, s));
    }
    EXPECT_FALSE(strip(7).send[4]->on->isOn());
    EXPECT_TRUE(strip(8).send[4]->on->isOn());

    // Mode, ignore mute and a reversed pan link on a channel's send.
    auto& send = *strip(9).send[4];
    // Rows are given in the order mode, mute, pan, level, enable. Those left out keep what the
    // send has, as the empty choice at the end confirms by changing nothing.
    mixassign::apply({C::postMode, C::ignoreOn, C::panReversed}, mixassign::tileTarget(*engine, bus5, 9));
    EXPECT_EQ(send.mode->getIndex(), ae::Cchsend::modePost);
    EXPECT_TRUE(send.preOn->isOn());
    EXPECT_EQ(send.panLink->getIndex(), 2);
    EXPECT_EQ(mixassign::apply({}, mixassign::tileTarget(*engine, bus5, 9)), 0);
}

TEST_F(MixAssignRulesTest, ApplyOverAMatrixsSixtyEightTilesWithEveryRowSet)
{
    using C = mixassign::Choices;
    // No row is left on keep, so each tile gets every write its send has a member for.
    const C all{C::tapOrPreMode, C::ignoreOn, C::panFromStrip, C::levelMinus10, C::enableOn};
    int changes = 0;
    for (int t = 0; t < mixassign::tileCount; ++t)
        changes += mixassign::apply(all, mixassign::tileTarget(*engine, matrix1, t));
    engine->waitIdle();
    // More changes than tiles shows that more than one row took effect on at least one tile.
    EXPECT_GT(changes, 68);
    for (int t = 0; t < mixassign::tileCount; ++t)
        EXPECT_TRUE(strip(t).send[16]->on->isOn()) << t;
}
