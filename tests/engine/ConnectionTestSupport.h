// A started engine for the connection tests, the connection state and preferences reset, and the link re-pointed.
#pragma once

#include "ae/AudioEngineMeterTargets.h"
#include "ae/CaudioEngine.h"
#include "ce/CcontrolEngine.h"
#include "engine/EngineStart.h"
#include "link/Link.h"
#include "support/TestEnvironment.h"

#include <csignal>
#include <cstdio>
#include <gtest/gtest.h>
#include <juce_core/juce_core.h>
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
public:
    /** A TCP port of the loopback on which nothing listens. */
    static int closedPort()
    {
        juce::StreamingSocket socket;
        socket.createListener(0, "127.0.0.1");
        const int port = socket.getBoundPort();
        socket.close();
        return port;
    }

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

    static inline std::unique_ptr<ae::AudioEngineMeterTargets> meterTargets;
    CcontrolEngine* local = nullptr;
    Csetnetwork* network = nullptr;
    Clocalprefs* prefs = nullptr;
};

/**
    The console simulator program on a free port of the loopback (TCP and UDP), its input a pipe the test types into.
    A port is free only when it is chosen: another process may take it (as its TCP or its UDP port) before the program
    binds it, and the program then ends at once, so it is started on another port until it binds one.
*/
class SimulatorProgram
{
public:
    SimulatorProgram()
    {
        // A program that ended leaves a closed pipe: typing into it then fails the test instead of ending it.
        std::signal(SIGPIPE, SIG_IGN);
        for (int attempt = 0; attempt < attempts && input == nullptr; ++attempt)
            start(ConnectionFixture::closedPort());
    }

    /** Quits the program and waits for it to end. */
    ~SimulatorProgram()
    {
        if (input != nullptr)
        {
            type("quit");
            pclose(input);
        }
        output.deleteFile();
    }

    SimulatorProgram(const SimulatorProgram&) = delete;
    SimulatorProgram& operator=(const SimulatorProgram&) = delete;

    /** The program runs and has bound its port. */
    bool isRunning() const { return input != nullptr; }

    /** A line typed on the console: "ch.1.mute 1", "meters off", "meters on". */
    void type(const char* line)
    {
        std::fprintf(input, "%s\n", line);
        std::fflush(input);
    }

    int port = 0;

private:
    static constexpr int attempts = 5;

    /** Starts the program on portIn and waits until it has bound the port, or has ended because it could not. */
    void start(int portIn)
    {
        output.deleteFile();
        const auto command = std::string(ZARN_CONSOLE_SIMULATOR) + " --port " + std::to_string(portIn) + " > '" +
                             output.getFullPathName().toStdString() + "' 2>&1";
        input = popen(command.c_str(), "w");
        if (input == nullptr)
            return;
        // It tells which once it has bound both sockets, a line of its own either way.
        juce::String said;
        pumpMessagesUntil(
            [&]
            {
                said = output.loadFileAsString();
                return said.contains("Console simulator on") || said.contains("is taken");
            });
        if (said.contains("Console simulator on"))
        {
            port = portIn;
            return;
        }
        pclose(input);
        input = nullptr;
    }

    const juce::File output = juce::File::createTempFile(".simulator");
    FILE* input = nullptr;
};
} // namespace zarn::test
