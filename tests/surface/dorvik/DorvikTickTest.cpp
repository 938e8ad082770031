// A Dorvik surface over time: the 12-character display's announcements, the value displays and V-pot holds that the
// 50 ms tick ends, the SMPTE/BEATS LEDs, BUSSOF->SOLO, and the EQ mode's refresh on its band and selection.
#include "DorvikSurfaceRig.h"
#include "ae/Csolocfg.h"
#include "surface/dorvik/DorvikRules.h"

namespace
{
using namespace zarn::test::dorvik;
using sfc::dorvik::AssignmentField;

TEST(DorvikAssignmentField, SendsOnFaderThenTheAnnouncedModeThenTheAnnouncedRecorderThenTheNumber)
{
    struct Case
    {
        AssignmentField field;
        const char* shown;
    };
    auto field = [](bool sof, bool modeShown, int mode, int layerStep, bool recorderShown, int recorder)
    {
        AssignmentField f;
        f.sendsOnFader = sof;
        f.modeNameShown = modeShown;
        f.mode = mode;
        f.layerStepIndex = layerStep;
        f.recorderNameShown = recorderShown;
        f.recorder = recorder;
        return f;
    };
    const Case cases[] = {
        {field(true, true, 0, 6, true, 1), "SOF"},      {field(false, true, 0, 6, true, 1), "GN "},
        {field(false, true, 1, 6, false, 0), "TR "},    {field(false, true, 3, 6, false, 0), "CC1"},
        {field(false, true, 3, 21, false, 0), "C16"},   {field(false, true, 3, 2, false, 0), "CC "},
        {field(false, false, 3, 6, true, 2), "SD2"},    {field(false, false, 2, 6, true, 0), "USB"},
        {field(false, false, 2, 6, false, 1), nullptr},
    };
    for (const Case& c : cases)
    {
        const char* shown = sfc::dorvik::assignmentName(c.field);
        if (c.shown == nullptr)
            EXPECT_EQ(shown, nullptr);
        else
            EXPECT_STREQ(shown, c.shown) << c.shown;
    }
}

class DorvikTickTest : public DorvikSurfaceRig
{
protected:
    void TearDown() override
    {
        local().setConnected(false);
        DorvikSurfaceRig::TearDown();
    }

    /** Moves the surface's clock on and runs one tick. */
    void tickAt(double seconds)
    {
        clockNow = seconds;
        surface().tick();
        deliver();
    }
    static std::string field(const std::vector<Bytes>& messages) { return display(messages).substr(0, 3); }
    /** Text as the display receives it: letters from 64 on as their code AND 1F. */
    static std::string shown(std::string text)
    {
        for (char& c : text)
            c = c >= 64 ? (char) (c & 0x1F) : c;
        return text;
    }
    /** The last ring value sent for strip s, -1 when none was. */
    static int lastRing(const std::vector<Bytes>& messages, int s)
    {
        int value = -1;
        for (const Bytes& m : messages)
            if (m.size() == 3 && m[0] == 0xB0 && m[1] == 0x30 + s)
                value = m[2];
        return value;
    }
    void showChannel(int s, int c) { slot(s).assign(1, c + 1, -1, true); }
};

TEST_F(DorvikTickTest, TheFieldAnnouncesTheRecorderAndTheModeForAWhileAndHooksLeaveTheNamesInPlace)
{
    // Not connected: activation chooses the USB recorder and says so, on BEATS.
    bridge->activate(0, 1, 1);
    deliver();
    auto messages = sent();
    EXPECT_EQ(field(messages), shown("USB"));
    EXPECT_EQ(lastLed(messages, 113), 0);
    EXPECT_EQ(lastLed(messages, 114), 127);

    // A hook's refresh while the name is announced leaves it.
    surface().refreshRecorderNumber(0, false);
    EXPECT_EQ(field(sent()), "???");
    tickAt(clockNow + 1.1);
    EXPECT_EQ(field(sent()), "???");
    tickAt(clockNow + 0.15);
    EXPECT_EQ(field(sent()), "-- ");

    click(40);
    EXPECT_EQ(field(sent()), shown("GN "));
    tickAt(clockNow + 1.25);
    EXPECT_EQ(field(sent()), "-- ");

    // Connected with SD card 1 present, SMPTE/BEATS chooses it: SMPTE lit, its name, then its number and time.
    local().setConnected(true);
    engine->cards->stat(0).sdstate.setIndex(ae::Czarnlive_stat::sdReady, ncl::force);
    engine->waitIdle();
    click(53);
    messages = sent();
    EXPECT_EQ(surface().getRecorderShown(), 1);
    EXPECT_EQ(field(messages), shown("SD1"));
    EXPECT_EQ(lastLed(messages, 113), 127);
    EXPECT_EQ(lastLed(messages, 114), 0);
    tickAt(clockNow + 1.25);
    messages = sent();
    EXPECT_EQ(field(messages), "-- ");
    EXPECT_EQ(display(messages).substr(3), " 0000000 ");
}

TEST_F(DorvikTickTest, TheCustomControlLayerIsAnnouncedAndKeptWhileTheModeLasts)
{
    prefs().customControls[4]->setInt(1);
    showChannel(0, 0);
    activate();
    tickAt(clockNow + 1.25);
    ports.takeSent();

    click(43);
    ASSERT_EQ(surface().getMode(), sfc::dorvik::modeCustom);
    EXPECT_EQ(field(sent()), shown("CC1"));
    // The announcement ends without taking the layer's name away.
    tickAt(clockNow + 1.25);
    EXPECT_FALSE(surface().isModeNameShown());
    EXPECT_EQ(field(sent()), "???");

    // A layer chosen from anywhere (here the preference itself) is laid out and announced.
    prefs().customControls[4]->setInt(12);
    deliver();
    EXPECT_EQ(field(sent()), shown("C12"));
    EXPECT_TRUE(surface().isModeNameShown());

    // Back in PAN mode the strips show their channels again, not the blocks' names.
    click(42);
    const auto messages = sent();
    EXPECT_EQ(lastLine(messages, 0, false), "1      ");
    EXPECT_EQ(lastLine(messages, 4, false), "       ");
    EXPECT_EQ(lastRing(messages, 0), 6);
}

TEST_F(DorvikTickTest, AValueShownAfterAFaderMoveStaysBelowTheNameUntilItsTimeIsUp)
{
    prefs().midiFaderValue->setIndex(1);
    showChannel(0, 0);
    activate();
    input({0xE0, 0x00, 0x40});
    auto messages = sent();
    const std::string value = lastLine(messages, 0, true);
    ASSERT_FALSE(value.empty());

    // A refresh of the strip while the value is shown rewrites only its upper line.
    engine->strips[0]->activeName->setFromText("Vox", -1, ncl::force, ncl::editorSource);
    deliver();
    messages = sent();
    EXPECT_EQ(lastLine(messages, 0, false), "1      ");
    EXPECT_EQ(lastLine(messages, 0, true), "");

    tickAt(clockNow + 1.1);
    EXPECT_EQ(lastLine(sent(), 0, true), "");
    tickAt(clockNow + 0.15);
    EXPECT_EQ(lastLine(sent(), 0, true), "Vox    ");

    // A mode change ends a V-pot's value display at once.
    input({0xB0, 0x10, 0x01});
    ASSERT_NE(lastLine(sent(), 0, true), "Vox    ");
    click(41);
    EXPECT_EQ(lastLine(sent(), 0, true), "Vox    ");
}

TEST_F(DorvikTickTest, AShortVpotPushShowsTheWidthOnTheRingAndAHeldOneCentresThePan)
{
    showChannel(0, 0);
    ncl::Cpar& pan = *engine->strips[0]->pan;
    ncl::Cpar& wid = *engine->strips[0]->wid;
    pan.setValue(0.0f, ncl::force);
    activate();

    // Short: the V-pot edits the width, and the ring shows it.
    press(32, clockNow);
    release(32, clockNow + 0.2);
    auto messages = sent();
    EXPECT_EQ(lastRing(messages, 0), sfc::dorvik::ringPosition(wid.getIndex(), wid.getSteps()));
    EXPECT_EQ(lastLine(messages, 0, false), "WIDTH  ");
    const int panBefore = pan.getIndex();
    const int widBefore = wid.getIndex();
    input({0xB0, 0x10, 0x41});
    EXPECT_EQ(pan.getIndex(), panBefore);
    EXPECT_EQ(wid.getIndex(), widBefore - 1);

    // When the width's display ends the V-pot is the pan's again, its ring centred.
    tickAt(clockNow + 5.0);
    EXPECT_EQ(lastRing(sent(), 0), 6);
    input({0xB0, 0x10, 0x01});
    EXPECT_EQ(pan.getIndex(), panBefore + 1);
    EXPECT_EQ(wid.getIndex(), widBefore - 1);

    // Held through a tick 1.2 s on, the push centres the pan before the key comes up; the release toggles nothing.
    press(32, clockNow);
    tickAt(clockNow + 1.25);
    EXPECT_FLOAT_EQ(pan.getValue(), 0.0f);
    EXPECT_EQ(lastRing(sent(), 0), 6);
    release(32, clockNow);
    input({0xB0, 0x10, 0x41});
    EXPECT_EQ(pan.getIndex(), panBefore - 1);
}

TEST_F(DorvikTickTest, AHeldRecKeyTogglesPhantomPowerOnlyWhileItsStripStillShowsThatChannel)
{
    ae::Csource* source = &usePreampSource(0);
    showChannel(0, 0);
    activate();
    const int phantom = source->phantom->getIndex();

    press(0, clockNow);
    tickAt(clockNow + 1.1);
    EXPECT_EQ(source->phantom->getIndex(), phantom);
    tickAt(clockNow + 0.15);
    EXPECT_EQ(source->phantom->getIndex(), 1 - phantom);
    release(0, clockNow);
    EXPECT_EQ(source->phantom->getIndex(), 1 - phantom);

    // The strip shows another channel by the end of the hold: nothing toggles.
    press(0, clockNow);
    showChannel(0, 1);
    deliver();
    tickAt(clockNow + 1.25);
    release(0, clockNow);
    EXPECT_EQ(source->phantom->getIndex(), 1 - phantom);
}

TEST_F(DorvikTickTest, BusSofSoloSolosTheTargetAloneAndClearsTheSolosWhenSendsOnFaderEnds)
{
    ae::Cchannel& channel = *engine->strips[3];
    ae::Cchannel& bus1 = *engine->strips[48];
    ae::Cchannel& matrix1 = *engine->strips[68];
    showChannel(0, 3);
    channel.solo->setIndex(1);
    activate();

    // Off, sends on fader solos nothing and keeps the channel's solo.
    click(50);
    EXPECT_EQ(channel.solo->getIndex(), 1);
    EXPECT_EQ(bus1.solo->getIndex(), 0);
    click(50);
    EXPECT_EQ(channel.solo->getIndex(), 1);

    local().config->busSofSolo->setIndex(1);
    click(50);
    EXPECT_EQ(channel.solo->getIndex(), 0);
    EXPECT_EQ(bus1.solo->getIndex(), 1);
    click(74);
    EXPECT_EQ(bus1.solo->getIndex(), 0);
    EXPECT_EQ(matrix1.solo->getIndex(), 1);
    ports.takeSent();
    click(50);
    EXPECT_EQ(matrix1.solo->getIndex(), 0);
    EXPECT_NE(lastLed(sent(), 115), -1);
    local().config->busSofSolo->setIndex(0);
}

TEST_F(DorvikTickTest, TheRudeSoloLedFollowsTheConsolesSoloStatus)
{
    showChannel(0, 3);
    activate();
    engine->strips[3]->solo->setIndex(1);
    deliver();
    ASSERT_TRUE(ncl::isOn(engine->stat->solo));
    EXPECT_EQ(lastLed(sent(), 115), 1);
    engine->strips[3]->solo->setIndex(0);
    deliver();
    EXPECT_EQ(lastLed(sent(), 115), 0);
}

TEST_F(DorvikTickTest, TheEqModeLaysOutAgainForANewBandOrSelectionButNotUnderSendsOnFader)
{
    struct Layout : sfc::DorvikModeLayout
    {
        void layOut(sfc::DorvikSurface&) override { ++count; }
        int count = 0;
    } eq;
    const ncl::ScopedSeam<sfc::DorvikModeLayout> installed{sfc::dorvikEqLayoutSeam, &eq};
    showChannel(0, 0);
    activate();
    midi(0).encoder->setIndex(sfc::dorvik::modeEq);
    deliver();
    ASSERT_EQ(eq.count, 1);

    local().eqBand->setInt(3);
    deliver();
    EXPECT_EQ(eq.count, 2);
    local().selectedStrip->setIndex(4);
    deliver();
    EXPECT_GE(eq.count, 3);

    midi(0).sendsToFader->setIndex(1);
    deliver();
    const int before = eq.count;
    local().eqBand->setInt(5);
    deliver();
    EXPECT_EQ(eq.count, before);
}
} // namespace
