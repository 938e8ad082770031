// A started engine for the setup tests, a fixed interface table, recorded probes and the connection state reset.
#pragma once

#include "engine/ConnectionTestSupport.h"
#include "platform/InterfaceTable.h"
#include "setup/ConnectPage.h"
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
} // namespace zarn::test
