// Tests of the datagram dispatcher: discovery replies into the device list, meters only from the connected console.
#include "link/ZarnServer.h"

#include "LoopbackPeer.h"
#include "link/MeterHandler.h"
#include "link/TcpConnection.h"
#include "support/LinkTestSupport.h"
#include "support/TestTime.h"

#include <gtest/gtest.h>

namespace
{
using zarn::test::RecordingDevices;
using zarn::test::RecordingMeters;

// Builds the message a received datagram would arrive as, so the tests need no UDP socket. The
// length is passed on, which keeps zero bytes inside the data.
MyMessage datagram(const std::string& bytes, const char* sender)
{
    return MyMessage(MyMessage::datagram, juce::MemoryBlock(bytes.data(), bytes.size()), sender);
}

TEST(ZarnServer, DiscoveryRepliesFillTheDeviceList)
{
    // A reply passes on its address, two names and everything after the fifth comma; X1 is left
    // out, and a reply one field short gives no call. The byte after ZARN may be 7 instead of a
    // comma. With ",extra" behind the version two calls come, the first with "3.1,extra", the
    // second with "extra" alone.
    const struct
    {
        std::string reply;
        const char* sender;
        std::vector<std::string> calls;
    } cases[] = {
        {"ZARN,10.0.0.5,STAGE,full,X1,3.1", "10.0.0.5", {"10.0.0.5|STAGE|full|3.1"}},
        {"ZARN\x07"
         "10.0.0.5,STAGE,full,X1,3.1,extra",
         "10.0.0.5",
         {"10.0.0.5|STAGE|full|3.1,extra", "10.0.0.5|STAGE|full|extra"}},
        {"ZARN,10.0.0.5,STAGE,full,3.1", "10.0.0.5", {}},
        {"ZARN,", "10.0.0.5", {}},
        {"ZARN,10.0.0.5,STAGE,full,X1,3.1", "10.0.0.6", {}}, // names another address than its sender's
        {"ZARN,10.0.0.5,STAGE,full,X1,3.1", "", {}},
    };
    zarn::test::LinkTree tree;
    nrp::ZarnServer server(tree.root.get());
    for (const auto& c : cases)
    {
        // Each case gets its own list. The server keeps a pointer to it, which is replaced before
        // the next message is handled.
        RecordingDevices devices;
        server.setDeviceListener(&devices);
        server.handleMessage(datagram(c.reply, c.sender));
        EXPECT_EQ(devices.calls, c.calls) << c.reply;
    }
    // Without a listener a valid reply has nowhere to go; the call only has to return.
    server.setDeviceListener(nullptr);
    server.handleMessage(datagram(cases[0].reply, cases[0].sender));
}

TEST(ZarnServer, MetersAreTakenOnlyFromTheConnectedConsole)
{
    zarn::test::LinkTree tree;
    RecordingMeters meters;
    nrp::ZarnServer server(tree.root.get());
    nrp::MeterHandler handler(&server, &meters);
    server.setMeterHandler(&handler);
    // The length is given because the text starts with a zero byte and would otherwise be empty.
    const std::string meterDatagram("\0\0\0\0\1\2", 6);

    // Not connected: nothing is anyone's meter.
    server.handleMessage(datagram(meterDatagram, "127.0.0.1"));
    EXPECT_EQ(meters.ticks, 0);

    zarn::test::LoopbackPeer console;
    const int guardMs = zarn::test::scaledMs(1000);
    ASSERT_TRUE(server.getLink().connectToSocket("127.0.0.1", console.port, guardMs));
    // Another sender, no sender and a datagram of three bytes are each turned down, though the
    // link is up.
    server.handleMessage(datagram(meterDatagram, "10.1.2.3"));
    server.handleMessage(datagram(meterDatagram, ""));
    server.handleMessage(datagram(std::string("\0\0\0", 3), "127.0.0.1"));
    EXPECT_EQ(meters.ticks, 0);

    server.handleMessage(datagram(meterDatagram, "127.0.0.1"));
    EXPECT_EQ(meters.ticks, 1);
    // Ends the link while the handler, the meters and the peer, all declared after the server,
    // still exist.
    server.getLink().disconnect(guardMs, true);
}
} // namespace
