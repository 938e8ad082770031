// The console simulator program as the editor meets it: its own state model derives what the editor shows.
#include "ConnectionTestSupport.h"
#include "ae/Cchannel.h"
#include "ae/Cgroup.h"
#include "ae/CparTag.h"
#include "link/ZarnServer.h"

#include <optional>

namespace
{
using zarn::test::pumpMessagesUntil;

/** Counts the discovery replies that reach the link's device listener. */
class Replies final : public nrp::DeviceListener
{
public:
    void addDevice(const char*, const char*, const char*, const char*) override { ++count; }
    int count = 0;
};

/** The program on a free port of its own, its input a pipe the test types into; the link pointed at it. */
class ConsoleSimulatorProgram : public zarn::test::ConnectionFixture
{
protected:
    void SetUp() override
    {
        ConnectionFixture::SetUp();
        program.emplace();
        ASSERT_TRUE(program->isRunning());
        linkTo(program->port, program->port);
        linkSetDeviceListener(&replies);
    }

    void TearDown() override
    {
        linkSetDeviceListener(nullptr);
        ConnectionFixture::TearDown();
        program.reset();
    }

    void type(const char* line) { program->type(line); }

    /** Probes until the console answers (its state model takes a moment to start), then connects to it. */
    bool connect()
    {
        const bool answered = pumpMessagesUntil(
            [this]
            {
                linkSendDiscovery("127.0.0.1");
                return zarn::test::pumpMessagesUntil([this] { return replies.count > 0; }, 200);
            },
            20000);
        if (!answered)
            return false;
        local->setConnected(true);
        if (!linkConnect("127.0.0.1"))
            return false;
        linkSendUdpPort();
        linkStartMeters();
        return true;
    }

    std::optional<zarn::test::SimulatorProgram> program;
    Replies replies;
};
} // namespace

TEST_F(ConsoleSimulatorProgram, TypedAndPressedMutesSolosAndAMuteGroupLightAsTheConsoleDerivesThem)
{
    auto** strip = audioEngine->strips;
    strip[35]->fdr->setValue(-20.0f, ncl::noForce, ncl::editorSource);
    // Handed on before the link registers its sink: a change still queued then goes to the link too, reaching the
    // console ahead of the state request, and the console would answer with it.
    audioEngine->waitIdle();
    ASSERT_TRUE(connect());
    for (int s = 30; s <= 35; ++s)
        ASSERT_EQ(strip[s]->effectiveMute->getIndex(), 0) << s;

    // "Mixer -> PC": the console's whole state, its faders at their lowest.
    linkRequestState();
    EXPECT_TRUE(pumpMessagesUntil([&] { return strip[35]->fdr->getValue() == -144.0f; }, 5000));

    type("ch.31.mute 1");
    EXPECT_TRUE(pumpMessagesUntil([&] { return strip[30]->effectiveMute->getIndex() == 1; }, 5000));

    strip[31]->mute->setIndex(1, ncl::noForce, ncl::editorSource);
    strip[32]->solo->setIndex(1, ncl::noForce, ncl::editorSource);
    EXPECT_TRUE(pumpMessagesUntil(
        [&] { return strip[31]->effectiveMute->getIndex() == 1 && strip[32]->soloLed->getIndex() == 1; }, 5000));

    strip[33]->tags->setFromText("#M6", -1, ncl::noForce, ncl::editorSource);
    type("mgrp.6.mute 1");
    EXPECT_TRUE(pumpMessagesUntil(
        [&] { return audioEngine->muteGroups[5]->mute->getIndex() == 1 && strip[33]->effectiveMute->getIndex() == 2; },
        5000));
    EXPECT_EQ(strip[34]->effectiveMute->getIndex(), 0);

    strip[32]->solo->setIndex(0, ncl::noForce, ncl::editorSource);
    type("mgrp.6.mute 0");
    EXPECT_TRUE(pumpMessagesUntil(
        [&] { return strip[33]->effectiveMute->getIndex() == 0 && strip[32]->soloLed->getIndex() == 0; }, 5000));
}
