// Tests of the UDP transport: binding and restarting, sends without a socket, posting, and oversized datagrams.
#include "link/UdpConnection.h"

#include "link/TcpConnection.h"
#include "support/LoopbackSockets.h"
#include "support/PlainWait.h"
#include "support/TestEnvironment.h"
#include "support/ThreadStates.h"

#include <gtest/gtest.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
// Collects posted datagrams. JUCE calls handleMessage on the message thread, the same one that
// pumps and reads the list in these tests, so there is no lock.
struct Inbox : juce::MessageListener
{
    void handleMessage(const juce::Message& m) override
    {
        // Messages of another type are passed over. Only the length of the data is kept, not its
        // bytes.
        if (auto* d = dynamic_cast<const MyMessage*>(&m))
            received.push_back({d->kind, (int) d->data.getSize(), d->sender.toStdString()});
    }
    struct Item
    {
        int kind;
        int size;
        std::string sender;
    };
    std::vector<Item> received;
};

/** Sends datagrams from 127.0.0.1 to a local port. */
struct Sender
{
    // The socket is not bound, so the system picks its port at the first send; the tests look only
    // at the sender's address.
    Sender() : fd(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {}
    ~Sender() { ::close(fd); }
    void send(int port, size_t size)
    {
        const sockaddr_in to = zarn::test::loopbackAddress(port);
        std::vector<uint8_t> bytes(size, 0x5A);
        ::sendto(fd, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof(to));
    }
    int fd;
};

TEST(UdpConnection, BindsRestartsAndPostsDatagramsWithTheirSender)
{
    Inbox inbox;
    UdpConnection udp(&inbox, true);
    EXPECT_EQ(udp.getBoundPort(), -1);
    // Before start there is no socket: an empty datagram still counts as sent, while one with
    // bytes fails.
    EXPECT_TRUE(udp.sendTo("127.0.0.1", nullptr, 0));
    EXPECT_FALSE(udp.sendTo("127.0.0.1", "ZARN?", 5));

    udp.start("255.255.255.255", 2222, "127.0.0.1");
    const int first = udp.getBoundPort();
    EXPECT_GT(first, 0);
    // A start while running keeps the socket, even with another target, which the unchanged port
    // shows.
    udp.start("127.0.0.1", 1, "127.0.0.1");
    EXPECT_EQ(udp.getBoundPort(), first);
    EXPECT_TRUE(udp.isThreadRunning());

    Sender sender;
    // Both go through one socket to one port over loopback, and the checks below rely on them
    // arriving in this order: 12 bytes at index 0, the cut one at index 1.
    sender.send(first, 12);
    sender.send(first, 6000); // cut to the largest datagram the link reads
    ASSERT_TRUE(zarn::test::pumpMessagesUntil([&] { return inbox.received.size() == 2; }));
    EXPECT_EQ(inbox.received[0].kind, MyMessage::datagram);
    EXPECT_EQ(inbox.received[0].size, 12);
    EXPECT_EQ(inbox.received[0].sender, "127.0.0.1");
    EXPECT_EQ(inbox.received[1].size, UdpConnection::maxDatagram);

    udp.stop();
    EXPECT_EQ(udp.getBoundPort(), -1);
    udp.start("255.255.255.255", 2222, "127.0.0.1");
    // The port is read again because the restart binds a new socket, which may get another number.
    const int second = udp.getBoundPort();
    EXPECT_GT(second, 0);
    sender.send(second, 3);
    // The inbox is not emptied between the two runs, so the datagram after the restart is the
    // third.
    ASSERT_TRUE(zarn::test::pumpMessagesUntil([&] { return inbox.received.size() == 3; }));
}

TEST(UdpConnection, WithoutPostingDatagramsAreReadAndDropped)
{
    Inbox inbox;
    UdpConnection udp(&inbox, false);
    udp.start("255.255.255.255", 2222, "127.0.0.1");
    const int port = udp.getBoundPort();
    Sender sender;
    sender.send(port, 8);
    // Read once the socket holds nothing and the thread sleeps again: a datagram it posted is posted by then.
    ASSERT_TRUE(zarn::test::waitWithoutMessages(
        [&] { return zarn::test::unreadDatagramBytes(port) == 0 && zarn::test::threadsNamedSleep("UDP connection"); }));
    // A posted datagram reaches the inbox only through the message loop, so the loop has to run
    // before an empty inbox proves anything.
    ASSERT_TRUE(zarn::test::pumpPostedMessages());
    EXPECT_TRUE(inbox.received.empty());
}
} // namespace
