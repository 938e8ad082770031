// A Dorvik surface on a started tree, driven through a fake MIDI port: the exact bytes it sends for what the tree
// shows, as the tree changes.
#include "DorvikSurfaceRig.h"

#include <algorithm>

namespace
{
using namespace zarn::test::dorvik;
using DorvikSurfaceTest = DorvikSurfaceRig;
} // namespace

TEST_F(DorvikSurfaceTest, ActivationClearsTheSelectLedsAndSendsTheColoursWithTheModelsDeviceByte)
{
    bridge->activate(0, 1, 1);
    auto messages = sent(0);
    for (int note = 24; note < 32; ++note)
        EXPECT_TRUE(has(messages, {0x90, (uint8_t) note, 0x00})) << note;
    auto colour = std::find_if(messages.begin(), messages.end(), [](const Bytes& m) { return m.size() == 23; });
    ASSERT_NE(colour, messages.end());
    EXPECT_EQ(Bytes(colour->begin(), colour->begin() + 6), (Bytes{0xF0, 0x00, 0x00, 0x66, 0x14, 0x73}));
    EXPECT_EQ(midi(0).encoder->getIndex(), sfc::dorvik::modePan);

    bridge->activate(1, 1, 2);
    messages = sent(1);
    colour = std::find_if(messages.begin(), messages.end(), [](const Bytes& m) { return m.size() == 23; });
    ASSERT_NE(colour, messages.end());
    EXPECT_EQ((*colour)[4], 0x15);
}

TEST_F(DorvikSurfaceTest, StripsShowTheEditorsLayerByBankAndOnlySlotsOfTheirOwnKind)
{
    prefs().faderLayer1->setIndex(0);
    prefs().surfaces[7]->layer->setIndex(2);
    slot(0, 2).assign(1, 5, -1, true);
    slot(1, 2).assign(2, 30, -1, true);
    slot(2, 2).assign(6, 0, 20, true);
    slot(3, 2).assign(3, 16, -1, true);
    activate();
    EXPECT_EQ(surface().shownChannel(0), 4);
    EXPECT_EQ(surface().findStrip(4), 0);
    EXPECT_EQ(surface().shownChannel(1), -1);
    EXPECT_EQ(surface().shownChannel(2), -1);
    EXPECT_EQ(surface().shownChannel(3), 91);

    // The surface named by "midiFdrOffs" shows the next eight: from 88 that is past the layer.
    slot(88, 2).assign(1, 1, -1, true);
    prefs().midiDv2Active->setIndex(1);
    prefs().midiFaderOffset->setIndex(1);
    midi(0).channel->setIndex(88);
    deliver();
    auto messages = sent();
    for (int s = 0; s < 8; ++s)
    {
        EXPECT_EQ(surface().shownChannel(s), -1) << s;
        EXPECT_EQ(lastLine(messages, s, false), "       ") << s;
        EXPECT_TRUE(has(messages, {(uint8_t) (0xE0 + s), 0, 0})) << s;
    }
    prefs().midiFaderOffset->setIndex(2);
    deliver();
    EXPECT_EQ(surface().shownChannel(0), 0);
}

TEST_F(DorvikSurfaceTest, MuteSoloAndSelectLedsFollowTheStripsTheyBelongTo)
{
    slot(0).assign(1, 3, -1, true);
    slot(1).assign(1, 3, -1, true);
    slot(2).assign(3, 2, -1, true);
    activate();
    // The tree's hooks reach the bridge: the SOLO LED comes from the strip's solo hook.
    ASSERT_EQ(dorvikSeam.get(), static_cast<Dorvik*>(bridge.get()));

    // Two strips showing channel 3: its SOLO and SELECT LEDs are the first one's.
    engine->strips[2]->solo->setIndex(1);
    local().selectedStrip->setIndex(2);
    deliver();
    auto messages = sent();
    EXPECT_EQ(lastLed(messages, 8), 127);
    EXPECT_EQ(lastLed(messages, 9), -1);
    EXPECT_EQ(lastLed(messages, 24), 127);
    EXPECT_EQ(lastLed(messages, 25), -1);

    // A DCA's SOLO LED follows its "$solo", through the group's hook.
    engine->dcas[1]->solo->setIndex(1);
    deliver();
    EXPECT_EQ(lastLed(sent(), 10), 127);

    // MUTE shows "$mute": 2 (muted by a group) blinks as 1, 1 is on.
    struct Case
    {
        int mute, velocity;
    };
    for (const Case& c : {Case{1, 127}, Case{2, 1}, Case{0, 0}})
    {
        engine->strips[2]->effectiveMute->setIndex(c.mute, true);
        deliver();
        EXPECT_EQ(lastLed(sent(), 16), c.velocity) << c.mute;
    }

    // Gone, the bridge leaves both seams empty.
    bridge.reset();
    EXPECT_EQ(dorvikSeam.get(), nullptr);
    EXPECT_EQ(sfc::dorvikBridgeSeam.get(), nullptr);
}

TEST_F(DorvikSurfaceTest, AFaderChangeMovesTheMotorFaderOnlyWhenItsPositionChanges)
{
    slot(0).assign(1, 1, -1, true);
    activate();
    ncl::Cpar& fader = *engine->strips[0]->fdr;
    fader.setIndex(fader.getSteps() / 2);
    deliver();
    const int p = fader.getIndex() * 16384 / fader.getSteps();
    EXPECT_TRUE(has(sent(), {0xE0, (uint8_t) (p & 0x7F), (uint8_t) (p >> 7)}));
    engine->strips[0]->fdr->notifyChange();
    deliver();
    EXPECT_TRUE(sent().empty());
}

TEST_F(DorvikSurfaceTest, SendsOnFaderShowTheSendsAndTheirTargetOnBothSurfaces)
{
    slot(0).assign(1, 12, -1, true);
    prefs().midiDv2Active->setIndex(1);
    activate(0);
    activate(1);
    midi(0).sofMaster->setIndex(2);
    midi(0).sendsToFader->setIndex(1);
    deliver();
    auto messages = sent(0);
    EXPECT_EQ(lastLine(messages, 0, false), "12> B3 ");
    EXPECT_TRUE(has(messages, {0xB0, 0x4B, 0x13}));
    EXPECT_TRUE(has(messages, {0xB0, 0x4A, 0x0F}));
    EXPECT_TRUE(has(messages, {0xB0, 0x49, 0x06}));
    EXPECT_EQ(midi(1).sendsToFader->getIndex(), 1);

    // The send's "on" shows inverted: a send switched off lights MUTE.
    ncl::Cpar& on = *engine->strips[11]->send[2]->on;
    on.setIndex(1);
    deliver();
    EXPECT_EQ(lastLed(sent(0), 16), 0);
    on.setIndex(0);
    deliver();
    EXPECT_EQ(lastLed(sent(0), 16), 127);

    // Fader 9 moves the target: matrix 1 for "sofmaster" 20.
    midi(0).sofMaster->setIndex(20);
    deliver();
    sent(0);
    ncl::Cpar& matrixFader = *engine->matrices[0]->fdr;
    matrixFader.setIndex(matrixFader.getSteps() / 4);
    deliver();
    const int p = matrixFader.getIndex() * 16384 / matrixFader.getSteps();
    EXPECT_TRUE(has(sent(0), {0xE8, (uint8_t) (p & 0x7F), (uint8_t) (p >> 7)}));
}

TEST_F(DorvikSurfaceTest, LinkedSurfacesShareGainTrimAndPanAndTheOtherModesLayOutThroughTheirSeams)
{
    struct Layout : sfc::DorvikModeLayout
    {
        void layOut(sfc::DorvikSurface& surface) override { laidOut.push_back(surface.getMode()); }
        std::vector<int> laidOut;
    } eq, custom;
    const ncl::ScopedSeam<sfc::DorvikModeLayout> eqInstalled{sfc::dorvikEqLayoutSeam, &eq};
    const ncl::ScopedSeam<sfc::DorvikModeLayout> customInstalled{sfc::dorvikCustomLayoutSeam, &custom};

    slot(0).assign(1, 1, -1, true);
    prefs().midiFaderLink->setIndex(1);
    activate(0);
    activate(1);
    midi(0).encoder->setIndex(sfc::dorvik::modeTrim);
    deliver();
    EXPECT_EQ(midi(1).encoder->getIndex(), sfc::dorvik::modeTrim);

    midi(0).encoder->setIndex(sfc::dorvik::modeEq);
    deliver();
    EXPECT_EQ(midi(1).encoder->getIndex(), sfc::dorvik::modeTrim);
    EXPECT_EQ(eq.laidOut, std::vector<int>{sfc::dorvik::modeEq});
    // The layout finds every V-pot released, its ring dark.
    const auto messages = sent(0);
    EXPECT_TRUE(has(messages, {0xB0, 0x30, 0x00}));
    EXPECT_TRUE(has(messages, {0x90, 44, 127}));
    midi(0).encoder->setIndex(sfc::dorvik::modeCustom);
    deliver();
    EXPECT_EQ(custom.laidOut, std::vector<int>{sfc::dorvik::modeCustom});
}

TEST_F(DorvikSurfaceTest, AStripOfAnEmptySlotIsClearedInEveryModeItIsSwitchedTo)
{
    using namespace sfc::dorvik;
    // Strip 0 shows channel 1 and strip 1 an empty slot, which names no channel to bind a pan, gain or trim to.
    slot(0).assign(1, 1, -1, true);
    activate();
    for (const int mode : {modeGain, modeTrim, modePan, modeCustom, modeEq, modeGain, modePan})
    {
        SCOPED_TRACE(mode);
        midi(0).encoder->setIndex(mode);
        deliver();
        const auto messages = sent();
        if (mode > modePan)
            continue;
        // Cleared as a refresh clears it: its ring goes out unbound and its lines blank.
        int ring = -1;
        for (const Bytes& m : messages)
            if (m.size() == 3 && m[0] == 0xB0 && m[1] == 0x31)
                ring = m[2];
        EXPECT_EQ(ring, ringUnbound);
        EXPECT_EQ(lastLine(messages, 1, false), "       ");
        EXPECT_EQ(surface().shownChannel(1), -1);
        // Its V-pot turns nothing.
        surface().vpotTurned(1, 3);
        deliver();
        EXPECT_TRUE(sent().empty());
    }
}

TEST_F(DorvikSurfaceTest, PageAndTalkbackLedsFollowTheEditorAndTheTickSendsOnlyMeters)
{
    activate();
    for (auto [page, note] : {std::pair{24, 51}, std::pair{22, 72}, std::pair{19, 80}})
    {
        local().pageIndex->setIndex(page);
        deliver();
        EXPECT_EQ(lastLed(sent(), note), 127) << page;
    }
    // Talkback A and B light UNDO and ENTER.
    engine->config->talkback->channels[1]->on->setIndex(1, ncl::force);
    deliver();
    EXPECT_EQ(lastLed(sent(), 83), 127);
    engine->config->talkback->channels[1]->on->setIndex(0, ncl::force);
    deliver();

    slot(0).assign(1, 1, -1, true);
    slot(1).assign(1, 2, -1, true);
    deliver();
    engine->strips[0]->meters[0][0] = engine->strips[0]->meters[0][1] = -12288;
    engine->strips[1]->meters[0][0] = 0;
    engine->strips[1]->meters[0][1] = -20000;
    ports.takeSent();
    surface().tick();
    std::vector<Bytes> meters;
    for (auto& m : ports.takeSent())
        if (m.output == mainUnit.identifier)
            meters.push_back(m.bytes);
    // Taken right after one tick: the idle surface sent its eight meters and nothing else.
    ASSERT_EQ(meters.size(), 8u);
    EXPECT_EQ(meters[0], (Bytes{0xD0, 0x04}));
    EXPECT_EQ(meters[1], (Bytes{0xD0, 0x1E}));
    EXPECT_EQ(meters[2], (Bytes{0xD0, 0x20}));
}

TEST_F(DorvikSurfaceTest, TheDisplayShowsTheRecordersTimeAndNumberOnlyWhenItHasThem)
{
    local().setConnected(true);
    activate();
    // Past the recorder's name that activation announces.
    clockNow += 1.25;
    surface().tick();
    engine->cards->stat(0).etime.setValue(3600000.0f + 2 * 60000.0f + 3450.0f, true);
    engine->waitIdle();
    surface().showRecorder(1);
    auto messages = sent();
    EXPECT_EQ(display(messages).substr(3), " 1020345 ");
    // Session 0 (none open) shows dashes.
    EXPECT_EQ(display(messages).substr(0, 3), "-- ");

    // A USB player that is not ready: blank time, dashes, transport LEDs left as they were.
    surface().showRecorder(0);
    messages = sent();
    EXPECT_EQ(display(messages), "--          ");
    for (int note = 91; note <= 95; ++note)
        EXPECT_EQ(lastLed(messages, note), -1) << note;
    local().setConnected(false);
}

TEST_F(DorvikSurfaceTest, MidiAndSendSlotsShowTheirControllerAndTheirSend)
{
    slot(0).assign(4, 7, 0, true);
    slot(1).assign(4, 120, 11, true);
    slot(2).assign(5, 12, 17, true);
    bridge->activate(0, 1, 1);
    deliver();
    auto messages = sent();
    EXPECT_EQ(lastLine(messages, 0, false), "MIDI CC");
    EXPECT_EQ(lastLine(messages, 0, true), "CH1   7");
    EXPECT_EQ(lastLine(messages, 1, true), "C12 120");
    EXPECT_EQ(lastLine(messages, 2, false), "12> M2 ");
}
