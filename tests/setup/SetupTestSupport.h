// A started engine for the setup tests, a fixed interface table, recorded probes and the connection state reset.
#pragma once

#include "engine/ConnectionTestSupport.h"
#include "engine/EngineStart.h"
#include "gui_modules/Palette.h"
#include "gui_modules/Textbox.h"
#include "gui_modules/TxtButton.h"
#include "platform/InterfaceTable.h"
#include "setup/ConnectPage.h"
#include "support/ConsoleSimulator.h"
#include "support/PlacementChecks.h"
#include "support/ScriptedMessageBoxes.h"

#include <gtest/gtest.h>
#include <memory>

namespace zarn::test
{
/** An interface table of a class C network, the loopback and a class A network. */
inline bool exampleInterfaces(std::vector<platform::Ipv4Interface>& rows)
{
    rows = {{0xc0a80114u, 0xffffff00u}, {0x7f000001u, 0xff000000u}, {0x0a000005u, 0xff000000u}};
    return true;
}

/**
    The connection fixture (one engine, the connection state reset around each test) with the example interface
    table, scripted message boxes and a connection page whose probes are recorded.
*/
class SetupFixture : public ConnectionFixture
{
protected:
    void SetUp() override
    {
        platform::setInterfaceTableReader(&exampleInterfaces);
        ConnectionFixture::SetUp();
    }

    void TearDown() override
    {
        linkSetDeviceListener(nullptr);
        page.reset();
        ConnectionFixture::TearDown();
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

    ScriptedMessageBoxes boxes;
    juce::StringArray probes;
    std::unique_ptr<ConnectPage> page;
};

/** The setup fixture with the console simulator on the loopback, which the editor goes online with as a user does. */
class SimulatorFixture : public SetupFixture
{
protected:
    void SetUp() override
    {
        SetupFixture::SetUp();
        ASSERT_TRUE(console.isBound());
        console.setDiscoveryReply("127.0.0.1,FOH,kpl-full,x,3.2.1-7-release");
        // A test that takes its time on a loaded machine keeps its link, as with a console; one that wants the
        // silence of a lost console stops the meters.
        console.keepMetersFlowing();
        linkTo(console.tcpPort(), console.udpPort());
    }

    void TearDown() override
    {
        console.stopMeterStream();
        SetupFixture::TearDown();
    }

    /** Types the simulator's address, SCAN, picks it, CONNECT and "Mixer -> PC"; true once the editor is online. */
    bool connectAsUser()
    {
        auto& connect = makePage(true);
        boxes.queueAnswer("Synchronize (recommended)", "Mixer -> PC");
        connect.getAddressBox().setText("127.0.0.1");
        connect.getScanButton().triggerClick();
        if (!pumpMessagesUntil([&] { return connect.getDeviceCount() == 1; }))
            return false;
        connect.selectRow(0);
        connect.getConnectButton().triggerClick();
        return pumpMessagesUntil([&] { return network->status->getIndex() == 2; });
    }

    ConsoleSimulator console;
};

/**
    The simulator fixture with the engine started as the program starts it, with the palette's gamma, before the
    connection fixture's part: without it every grey of the palette is transparent, and what a window paints with one
    leaves the pixels beneath it as they were.
*/
class SimulatorFixtureWithPalette : public SimulatorFixture
{
protected:
    static void SetUpTestSuite()
    {
        EngineStartOptions options;
        options.setPaletteGamma = &gui_modules::setPaletteGamma;
        startEngine(options);
        SimulatorFixture::SetUpTestSuite();
    }
};
} // namespace zarn::test
