// A started engine for the setup tests, a fixed interface table, recorded probes and the connection state reset.
#pragma once

#include "ae/AudioEngineMeterTargets.h"
#include "ae/CaudioEngine.h"
#include "ae/EngineStart.h"
#include "ce/CcontrolEngine.h"
#include "link/Link.h"
#include "platform/InterfaceTable.h"
#include "setup/ConnectPage.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <memory>

namespace zarn::test
{
/** The table of the example: a class C network, the loopback and a class A network. */
inline bool exampleInterfaces(std::vector<platform::Ipv4Interface>& rows)
{
    rows = {{0xc0a80114u, 0xffffff00u}, {0x7f000001u, 0xff000000u}, {0x0a000005u, 0xff000000u}};
    return true;
}

/**
    One engine for the test program (started by the first test, stopped after the last), the example interface
    table, scripted message boxes, and the connection state, preferences and link reset before each test.
*/
class SetupFixture : public ::testing::Test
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
        platform::setInterfaceTableReader(&exampleInterfaces);
        local = CcontrolEngine::getLocal();
        network = local->localState->setup->network;
        prefs = local->localPrefs;
        for (auto* par : {(ncl::Cpar*) prefs->autoConnect, (ncl::Cpar*) prefs->autoSync,
                          (ncl::Cpar*) prefs->showDisconnect, (ncl::Cpar*) prefs->syncDirection,
                          (ncl::Cpar*) local->localState->tryReconnect, (ncl::Cpar*) prefs->consoleModel})
            par->setIndex(0, false, 0);
        prefs->ipAddress->setFromText("", -1, false, 0);
        prefs->mixerName->setFromText("", -1, false, 0);
    }

    void TearDown() override
    {
        linkSetDeviceListener(nullptr);
        page.reset();
        local->setConnected(false);
        linkDisconnect();
        network->status->setInt(0, false, 0);
        network->connect->setIndex(0, false, 0);
        pumpMessages(20);
        platform::setInterfaceTableReader({});
    }

    /** A connection page whose probes are recorded (and, for loopback addresses, also sent). */
    ConnectPage& makePage(bool sendLoopbackProbes = false)
    {
        probes.clear();
        page = std::make_unique<ConnectPage>(
            [this, sendLoopbackProbes](const juce::String& address)
            {
                probes.add(address);
                if (sendLoopbackProbes && address.startsWith("127."))
                    linkSendDiscovery(address.toRawUTF8());
            });
        page->setBounds(0, 0, 1214, 396);
        linkSetDeviceListener(page.get());
        return *page;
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
    ScriptedMessageBoxes boxes;
    juce::StringArray probes;
    std::unique_ptr<ConnectPage> page;
};
} // namespace zarn::test
