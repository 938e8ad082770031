// A Dorvik surface's keys, faders, V-pots and jog wheel acting on the tree, fed through the fake port's input.
#include "DorvikSurfaceRig.h"
#include "ae/Cchinput.h"
#include "ae/Cio.h"
#include "ae/CparTag.h"
#include "ae/Csource.h"
#include "surface/dorvik/DorvikCommands.h"

#include <thread>

namespace
{
using namespace zarn::test::dorvik;

class DorvikSurfaceInputTest : public DorvikSurfaceRig
{
protected:
    /** Shows channel c (surface channel number, 0..47) on strip s. */
    void showChannel(int s, int c) { slot(s).assign(1, c + 1, -1, true); }
    ae::Cchannel& channel(int c) { return *engine->strips[c]; }
    // Gives messages.size() for a message that was not sent, which is larger than the position of
    // one that was.
    static size_t indexOf(const std::vector<Bytes>& messages, const Bytes& m)
    {
        return (size_t) (std::find(messages.begin(), messages.end(), m) - messages.begin());
    }
};

TEST_F(DorvikSurfaceInputTest, SoloTakesAPressAndAReleaseAndNeverSolosTheTalkbackStrip)
{
    engine->config->talkback->assign->setIndex(1);
    ae::Cchannel* talk = engine->config->talkback->talkbackStrip(*engine);
    ASSERT_NE(talk, nullptr);
    // The strips' position in the engine's array is the surface channel number, so searching for
    // the pointer turns the talkback strip into a number a slot can show.
    const int talkChannel = (int) (std::find(engine->strips, engine->strips + 76, talk) - engine->strips);
    showChannel(0, 2);
    showChannel(1, talkChannel);
    activate();

    press(8);
    EXPECT_EQ(channel(2).solo->getIndex(), 1);
    // The press has already toggled the solo; were the release to act too, each click would undo
    // itself.
    release(8);
    EXPECT_EQ(channel(2).solo->getIndex(), 1);
    // Any velocity but 127 is a release.
    input({0x90, 0x08, 0x40});
    EXPECT_EQ(channel(2).solo->getIndex(), 1);
    click(8);
    EXPECT_EQ(channel(2).solo->getIndex(), 0);

    // The solo is set from outside the surface. The key may clear it, as the first click does, but
    // the second click must not set it again.
    talk->solo->setIndex(1);
    deliver();
    click(9);
    EXPECT_EQ(talk->solo->getIndex(), 0);
    click(9);
    EXPECT_EQ(talk->solo->getIndex(), 0);
}

TEST_F(DorvikSurfaceInputTest, SoloAndSelectFollowTheEditorsOwnSoloOptionsNotTheConsoles)
{
    auto& options = *local().config;
    auto& consoles = *mirror().config;
    showChannel(0, 2);
    showChannel(1, 6);
    activate();

    // The console's EXCL SOLO is not the editor's: the other solo stays.
    consoles.exclusiveSolo->setIndex(1);
    // Channel 6 stays soloed from here on. The EXCL SOLO check further down needs it as the other
    // solo to be cleared.
    channel(6).solo->setIndex(1);
    deliver();
    click(8);
    EXPECT_EQ(channel(2).solo->getIndex(), 1);
    EXPECT_EQ(channel(6).solo->getIndex(), 1);
    // Takes channel 2's solo off again, so that the click under the editor's options is one that
    // sets it.
    click(8);
    consoles.exclusiveSolo->setIndex(0);

    options.exclusiveSolo->setIndex(1);
    options.soloSelects->setIndex(1);
    deliver();
    click(8);
    EXPECT_EQ(channel(2).solo->getIndex(), 1);
    EXPECT_EQ(channel(6).solo->getIndex(), 0) << "EXCL SOLO clears the other solos first";
    EXPECT_EQ(local().selectedStrip->getIndex(), 2) << "SOLO->SEL";

    // SEL->SOLO solos the selected channel while the console reports a solo.
    options.selectSolos->setIndex(1);
    engine->stat->solo->setIndex(1);
    deliver();
    // Key 25 is the select key of strip 1, which shows channel 6.
    click(25);
    EXPECT_EQ(channel(6).solo->getIndex(), 1);
    EXPECT_EQ(local().selectedStrip->getIndex(), 6);
    engine->stat->solo->setIndex(0);
    // These options live in the local tree and not in the fixture, so the test switches them off
    // itself.
    for (auto* option : {options.exclusiveSolo, options.soloSelects, options.selectSolos})
        option->setIndex(0);
}

TEST_F(DorvikSurfaceInputTest, MuteOnAChannelHeldByItsMuteGroupSetsTheOverrideWhenThatIsEnabled)
{
    showChannel(0, 3);
    // The tag makes the channel a member of the first mute group. With that group on, the
    // effective mute is 2 while the channel's own mute stays 0.
    channel(3).tags->addTags("#M1", -1);
    engine->muteGroups[0]->mute->setIndex(1);
    mirror().config->muteOverride->setIndex(1);
    activate();
    ASSERT_EQ(channel(3).effectiveMute->getIndex(), 2);

    // The press has to leave the channel's own mute alone: if it set that, the channel would stay
    // muted after the group is released.
    click(16);
    EXPECT_EQ(channel(3).muteOverride->getIndex(), 1);
    EXPECT_EQ(channel(3).mute->getIndex(), 0);
    click(16);
    EXPECT_EQ(channel(3).muteOverride->getIndex(), 0);
    EXPECT_EQ(channel(3).mute->getIndex(), 0);

    // Without the override a press mutes the channel itself.
    mirror().config->muteOverride->setIndex(0);
    deliver();
    // The mute group is still on here, so it is the option alone that decides which of the two
    // parameters a press changes.
    click(16);
    EXPECT_EQ(channel(3).mute->getIndex(), 1);
    EXPECT_EQ(channel(3).muteOverride->getIndex(), 0);
}

TEST_F(DorvikSurfaceInputTest, BankKeysStopAtTheLastAssignedSlotAndGlobalViewTogglesWithTheChannelPages)
{
    // Nine slots are filled, 0 to 8, so the second bank of eight holds just one. The first push
    // moves to 8, and the next would pass the last assigned slot and is ignored.
    for (int s = 0; s < 9; ++s)
        showChannel(s, s);
    activate();
    click(47);
    EXPECT_EQ(midi(0).channel->getIndex(), 8);
    click(47);
    EXPECT_EQ(midi(0).channel->getIndex(), 8);
    click(46);
    EXPECT_EQ(midi(0).channel->getIndex(), 0);

    // Start pages and where key 51 leads from each. Pages 8 and 9 stand on either side of the end
    // of the channel pages.
    const std::pair<int, int> pages[] = {{1, 0}, {8, 0}, {24, 0}, {0, 24}, {9, 24}, {14, 24}, {30, 24}};
    for (auto [from, to] : pages)
    {
        local().pageIndex->setIndex(from);
        deliver();
        click(51);
        EXPECT_EQ(local().pageIndex->getIndex(), to) << from;
    }
    // A channel page key opens its page and, pressed again, the global view.
    local().pageIndex->setIndex(0);
    click(64);
    EXPECT_EQ(local().pageIndex->getIndex(), 4);
    click(64);
    EXPECT_EQ(local().pageIndex->getIndex(), 24);
}

TEST_F(DorvikSurfaceInputTest, ARecPressTogglesPhantomPowerOnlyAfterItsHold)
{
    ae::Csource* source = &usePreampSource(0);
    showChannel(0, 0);
    activate();
    // The starting state is read and not assumed, so the checks compare with it or with its
    // opposite, 1 - phantom.
    const int phantom = source->phantom->getIndex();

    press(0, 2000.0);
    // Held for 1.0 s, which is short of the hold time; the next press lasts 1.3 s and passes it.
    release(0, 2001.0);
    EXPECT_EQ(source->phantom->getIndex(), phantom);
    press(0, 2010.0);
    release(0, 2011.3);
    EXPECT_EQ(source->phantom->getIndex(), 1 - phantom);

    // The tick ends a hold that is still pressed; its release does no more.
    press(0, 2020.0);
    clockNow = 2021.25;
    // The tick sees 1.25 s and toggles without waiting for the release. This is the second toggle
    // of the test, so the value is back at its start. The hold is then used up, which is why the
    // release at 2022 changes nothing.
    surface().tick();
    deliver();
    EXPECT_EQ(source->phantom->getIndex(), phantom);
    release(0, 2022.0);
    EXPECT_EQ(source->phantom->getIndex(), phantom);

    // In the EQ mode REC does nothing.
    click(44);
    press(0, 2030.0);
    // Two seconds would be long enough in the mode before, so only the EQ mode can be what stops
    // it.
    release(0, 2032.0);
    EXPECT_EQ(source->phantom->getIndex(), phantom);
    clockNow = 1000.0;
}

TEST_F(DorvikSurfaceInputTest, AnAutoTalkbackStaysOnAfterAShortPressAndGoesOffAfterALongOne)
{
    activate();
    ae::Ctalkbackch& talk = *engine->config->talkback->channels[0];
    talk.mode->setIndex(0);
    // Mode 0 switches on at once at the press; the length of the press matters only at the
    // release. 0.5 s is below talkbackLatchSeconds and leaves it on, 1.0 s reaches it and switches
    // it off.
    press(81, 3000.0);
    EXPECT_EQ(talk.on->getIndex(), 1);
    release(81, 3000.5);
    EXPECT_EQ(talk.on->getIndex(), 1);

    // The short press left the talkback on, so it is put off before the long one is tried.
    talk.on->setIndex(0);
    press(81, 3010.0);
    EXPECT_EQ(talk.on->getIndex(), 1);
    release(81, 3011.0);
    EXPECT_EQ(talk.on->getIndex(), 0);

    // LATCH keeps what a press made of it; PUSH talks while pressed.
    talk.mode->setIndex(2);
    press(81, 3020.0);
    // In mode 2 even a two-second press leaves it on, and in mode 1 below a release after 0.1 s
    // switches it off: the hold time counts in neither.
    release(81, 3022.0);
    EXPECT_EQ(talk.on->getIndex(), 1);
    talk.mode->setIndex(1);
    talk.on->setIndex(0);
    press(81, 3030.0);
    EXPECT_EQ(talk.on->getIndex(), 1);
    release(81, 3030.1);
    EXPECT_EQ(talk.on->getIndex(), 0);
}

TEST_F(DorvikSurfaceInputTest, RecGainAndTrimDoNothingOnAStripThatShowsADca)
{
    // Type 3 with index 1 is the first DCA, the engine's dcas[0].
    slot(0).assign(3, 1, -1, true);
    activate();
    ae::Cgroup& dca = *engine->dcas[0];
    const int fader = dca.fader->getIndex();
    for (int mode : {sfc::dorvik::modeGain, sfc::dorvik::modeTrim})
    {
        midi(0).encoder->setIndex(mode);
        deliver();
        // Throws away what the change of mode sent, so that the empty check below speaks only of
        // the key and the V-pot.
        ports.takeSent();
        press(0, 4000.0);
        // The press lasts 2 s, long enough to toggle phantom power on a strip that has a source.
        release(0, 4002.0);
        input({0xB0, 0x10, 0x03});
        EXPECT_TRUE(sent().empty()) << mode;
        EXPECT_EQ(dca.fader->getIndex(), fader);
        EXPECT_EQ(dca.mute->getIndex(), 0);
    }
}

TEST_F(DorvikSurfaceInputTest, FlipShowsSendsOnFaderAndTheTargetKeysChooseBusesMainsAndMatrices)
{
    activate();
    press(50);
    release(50);
    const auto messages = sent();
    // The order expected is the FLIP light, then S, O and F from left to right on the display,
    // then the light of the first bus, note 0x3E.
    const size_t flip = indexOf(messages, {0x90, 0x32, 0x7F});
    const size_t s = indexOf(messages, {0xB0, 0x4B, 0x13});
    const size_t o = indexOf(messages, {0xB0, 0x4A, 0x0F});
    const size_t f = indexOf(messages, {0xB0, 0x49, 0x06});
    const size_t bus1 = indexOf(messages, {0x90, 0x3E, 0x7F});
    // Only the last message needs this check. A missing one gets the index messages.size(), so the
    // rising chain below would fail for any of the others.
    ASSERT_LT(bus1, messages.size());
    EXPECT_LT(flip, s);
    EXPECT_LT(s, o);
    EXPECT_LT(o, f);
    EXPECT_LT(f, bus1);

    // The pairs repeat the rules of sofTargetOfNote through the whole surface. Note 62 comes last,
    // since its target 0 is the one shown at first and would prove nothing earlier.
    const std::pair<int, int> targets[] = {{69, 7}, {54, 8}, {61, 15}, {73, 19}, {80, 23}, {82, 27}, {62, 0}};
    for (auto [note, target] : targets)
    {
        click(note);
        EXPECT_EQ(midi(0).sofMaster->getIndex(), target) << note;
    }
    // Without sends on fader the same keys are pages and mute groups again.
    click(50);
    click(54);
    // Note 54 chose bus 9 a moment ago; with the sends off the faders it switches mute group 1.
    EXPECT_EQ(engine->muteGroups[0]->mute->getIndex(), 1);
}

TEST_F(DorvikSurfaceInputTest, FadersAndVpotsMoveTheirParametersAndSelectSelects)
{
    showChannel(0, 5);
    activate();
    input({0xE0, 0x00, 0x40});
    ncl::Cpar& fdr = *channel(5).fdr;
    // The 14-bit position is scaled to the parameter's steps with whole numbers, the reverse of
    // faderPosition: 0x00, 0x40 is 8192, half of 16384.
    EXPECT_EQ(fdr.getIndex(), 8192 * fdr.getSteps() / 16384);

    ncl::Cpar& pan = *channel(5).pan;
    const int before = pan.getIndex();
    input({0xB0, 0x10, 0x41});
    EXPECT_EQ(pan.getIndex(), before - 1);
    // A turn of 2 is accelerated by the parameter's step count, so the expected distance is asked
    // of vpotStep and not written down. A turn of 1, as above, is one step at every size.
    const int k = sfc::dorvik::vpotStep(pan.getSteps(), 2);
    input({0xB0, 0x10, 0x02});
    EXPECT_EQ(pan.getIndex(), before - 1 + k);

    click(24);
    EXPECT_EQ(local().selectedStrip->getIndex(), 5);
}

TEST_F(DorvikSurfaceInputTest, TheJogWheelStepsAStoppedSdSessionAndStartsTheLocateCountdown)
{
    local().setConnected(true);
    ae::Czarnlive_stat& card = engine->cards->stat(0);
    // The card is made ready with a stopped session before the activation below, because that is
    // when the surface chooses its recorder.
    card.sdstate.setIndex(ae::Czarnlive_stat::sdReady, ncl::force);
    card.state.setIndex(ae::Czarnlive_stat::stateStop, ncl::force);
    card.sessionpos.setInt(1, ncl::force);
    card.sessionlen.setValue(60000.0f, ncl::force);
    card.etime.setValue(5000.0f, ncl::force);
    // Activation chooses the recorder as SMPTE/BEATS does: the SD card, present while connected.
    activate();
    ASSERT_EQ(surface().getRecorderShown(), 1);

    const int at = card.etime.getIndex();
    input({0xB0, 0x3C, 0x03});
    // A turn of 3 moves the time by 300 steps, so one click of the wheel is 100.
    EXPECT_EQ(card.etime.getIndex(), at + 300);
    EXPECT_EQ(card.jogLocateCountdown.load(), 2);

    // Playing, the wheel does nothing.
    card.jogLocateCountdown = 0;
    card.state.setIndex(ae::Czarnlive_stat::statePlay, ncl::force);
    input({0xB0, 0x3C, 0x43});
    EXPECT_EQ(card.etime.getIndex(), at + 300);
    EXPECT_EQ(card.jogLocateCountdown.load(), 0);
    local().setConnected(false);
}

TEST_F(DorvikSurfaceInputTest, InputFromTheDevicesThreadActsOnlyOnTheMessageThreadInArrivalOrder)
{
    showChannel(0, 6);
    activate();
    ncl::Cpar& fdr = *channel(6).fdr;
    const int before = fdr.getIndex();
    std::thread device(
        [this]
        {
            ports.inject(mainUnit.identifier, {0xE0, 0x00, 0x20});
            ports.inject(mainUnit.identifier, {0x90, 0x08, 0x7F});
            ports.inject(mainUnit.identifier, {0x90, 0x08, 0x00});
            ports.inject(mainUnit.identifier, {0x90, 0x08, 0x7F});
            ports.inject(mainUnit.identifier, {0xE0, 0x00, 0x60});
            // Not a surface message: dropped on the input thread.
            ports.inject(mainUnit.identifier, {0xF0, 0x00, 0x00, 0x66, 0xF7});
        });
    // The thread has ended before anything is checked, so all five messages have been handed to
    // the port.
    device.join();
    // Idles the engine without running the message queue, so a change seen in the next two checks
    // would have come from the input thread.
    engine->waitIdle();
    EXPECT_EQ(fdr.getIndex(), before);
    EXPECT_EQ(channel(6).solo->getIndex(), 0);
    deliver();
    // The last fader message wins: 0x60 << 7 = 12288, where the first gave 4096. A wrong order
    // would leave the fader at the first value.
    EXPECT_EQ(fdr.getIndex(), 12288 * fdr.getSteps() / 16384);
    // Two presses toggle the solo on and off again; had one been lost, it would be on.
    EXPECT_EQ(channel(6).solo->getIndex(), 0);
}

TEST_F(DorvikSurfaceInputTest, TheRecorderKeyTogglesTheShownRecordersWindowWhileConnected)
{
    struct Commands final : sfc::DorvikCommands
    {
        // Records the command instead of running it, so no recorder window is needed.
        void invokeCommandLater(int id) override { invoked.push_back(id); }
        std::vector<int> invoked;
    } commands;
    // Declared after commands and so destroyed before it; the seam never points at an object that
    // is gone.
    const ncl::ScopedSeam<sfc::DorvikCommands> installed{sfc::dorvikCommandSeam, &commands};
    activate();
    click(87);
    // While not connected the key asks for no window at all.
    EXPECT_TRUE(commands.invoked.empty());

    local().setConnected(true);
    engine->cards->stat(0).sdstate.setIndex(ae::Czarnlive_stat::sdReady, ncl::force);
    // The surface was activated before the connection and still shows recorder 0, so this push
    // asks for the USB window. Key 53 then moves on to the ready card, and the next push asks for
    // the SD window.
    click(87);
    click(53);
    ASSERT_EQ(surface().getRecorderShown(), 1);
    click(87);
    EXPECT_EQ(commands.invoked, (std::vector<int>{sfc::toggleUsbRecorderCommand, sfc::toggleSdRecorderCommand}));
    engine->cards->stat(0).sdstate.setIndex(ae::Czarnlive_stat::sdNone, ncl::force);
    local().setConnected(false);
}
} // namespace
