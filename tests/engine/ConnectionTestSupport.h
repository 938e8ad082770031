// A started engine for the connection tests, the connection state and preferences reset, and the link re-pointed.
#pragma once

#include "ae/AudioEngineMeterTargets.h"
#include "ae/CaudioEngine.h"
#include "ce/CcontrolEngine.h"
#include "engine/EngineStart.h"
#include "link/Link.h"
#include "support/TestEnvironment.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace zarn::test
{
/**
    One engine for the test program (started by the first test, stopped after the last), and before each test the
    connection preferences cleared and the editor offline; after it the link disconnected and the status back to 0.
*/
class ConnectionFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        startEngine();
        meterTargets = std::make_unique<ae::AudioEngineMeterTargets>(*audioEngine);
    }

    static void TearDownTestSuite()
    {
        stopEngine();
        meterTargets.reset();
    }

    void SetUp() override
    {
        local = CcontrolEngine::getLocal();
        network = local->localState->setup->network;
        prefs = local->localPrefs;
        for (auto* par : {(ncl::Cpar*) prefs->autoConnect, (ncl::Cpar*) prefs->autoSync,
                          (ncl::Cpar*) prefs->showDisconnect, (ncl::Cpar*) prefs->syncDirection,
                          (ncl::Cpar*) local->localState->tryReconnect, (ncl::Cpar*) prefs->consoleModel})
            par->setIndex(0, ncl::noForce, ncl::editorSource);
        prefs->ipAddress->setFromText("", -1, ncl::noForce, ncl::editorSource);
        prefs->mixerName->setFromText("", -1, ncl::noForce, ncl::editorSource);
    }

    void TearDown() override
    {
        local->setConnected(false);
        linkDisconnect();
        network->status->setInt(0, ncl::noForce, ncl::editorSource);
        network->connect->setIndex(0, ncl::noForce, ncl::editorSource);
        pumpMessages(20);
    }

    /** Creates the link anew on these ports (a simulator's), bound to the loopback. */
    static void linkTo(int tcpPort, int udpPort)
    {
        linkDestroy();
        auto* status = CcontrolEngine::getLocal()->localState->setup->network;
        LinkSetup setup;
        setup.audioEngine = audioEngine;
        setup.meters = meterTargets.get();
        setup.networkSync = status->sync;
        setup.networkStatus = status->status;
        setup.tcpPort = tcpPort;
        setup.discoveryPort = udpPort;
        setup.udpBindAddress = "127.0.0.1";
        linkCreate(setup);
    }

    /** A TCP port of the loopback on which nothing listens. */
    static int closedPort()
    {
        juce::StreamingSocket socket;
        socket.createListener(0, "127.0.0.1");
        const int port = socket.getBoundPort();
        socket.close();
        return port;
    }

    static inline std::unique_ptr<ae::AudioEngineMeterTargets> meterTargets;
    CcontrolEngine* local = nullptr;
    Csetnetwork* network = nullptr;
    Clocalprefs* prefs = nullptr;
};

/** The console simulator program on a port of the loopback (TCP and UDP), its input a pipe the test types into. */
class SimulatorProgram
{
public:
    explicit SimulatorProgram(int portIn) : port(portIn)
    {
        const auto command =
            std::string(ZARN_CONSOLE_SIMULATOR) + " --port " + std::to_string(port) + " > /dev/null 2>&1";
        input = popen(command.c_str(), "w");
    }

    /** Quits the program and waits for it to end. */
    ~SimulatorProgram()
    {
        if (input == nullptr)
            return;
        type("quit");
        pclose(input);
    }

    SimulatorProgram(const SimulatorProgram&) = delete;
    SimulatorProgram& operator=(const SimulatorProgram&) = delete;

    bool isRunning() const { return input != nullptr; }

    /** A line typed on the console: "ch.1.mute 1", "meters off", "meters on". */
    void type(const char* line)
    {
        std::fprintf(input, "%s\n", line);
        std::fflush(input);
    }

    const int port;

private:
    FILE* input = nullptr;
};
} // namespace zarn::test
