// Tests of the channel connector over a real socket: write sizes and pacing, and failed writes ending the connection.
#include "link/ZarnConnector.h"

#include "LoopbackPeer.h"
#include "support/ConsoleLines.h"
#include "support/LinkTestSupport.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <mutex>

namespace
{
/** What a connect to the loopback peer or a disconnect may take before it is taken for a hung one. */
const int guardMs = zarn::test::scaledMs(1000);

struct Connector : nrp::ZarnConnector
{
    Connector() : nrp::ZarnConnector(nullptr) {}
    ~Connector() override { disconnect(guardMs, false); }
    void onConnected() override { ++connected; }
    void onDisconnected() override { ++disconnected; }
    void onChannelByte(int channel, uint8_t b) override
    {
        const std::lock_guard<std::mutex> lock(mutex);
        received.emplace_back(channel, b);
    }
    std::vector<std::pair<int, uint8_t>> takeReceived()
    {
        const std::lock_guard<std::mutex> lock(mutex);
        return received;
    }

    std::atomic<int> connected{0};
    std::atomic<int> disconnected{0};

private:
    std::mutex mutex;
    std::vector<std::pair<int, uint8_t>> received;
};

TEST(ZarnConnector, FramesSendsPacesWritesAndDemultiplexesReceives)
{
    zarn::test::LoopbackPeer peer;
    Connector c;
    ASSERT_TRUE(c.connectToSocket("127.0.0.1", peer.port, guardMs));
    ASSERT_TRUE(peer.accept());

    const std::vector<uint8_t> data(5000, 0x33);
    const auto start = juce::Time::getMillisecondCounterHiRes();
    c.send(1, data.data(), (int) data.size());
    c.flush();
    const auto elapsed = juce::Time::getMillisecondCounterHiRes() - start;
    EXPECT_GE(elapsed, 4 * 2.0); // four writes: 1400, 1400, 1400, 802

    const auto got = peer.receive(5002);
    ASSERT_EQ(got.size(), 5002u);
    EXPECT_EQ(got[0], 0xDF);
    EXPECT_EQ(got[1], 0xD1);

    // What the peer sends is demultiplexed on the reader thread.
    ASSERT_TRUE(peer.send({0xDF, 0xD1, 0x41, 0xDF, 0xD3, 0x42}));
    ASSERT_TRUE(zarn::test::pumpMessagesUntil([&] { return c.takeReceived().size() == 2; }));
    EXPECT_EQ(c.takeReceived(), (std::vector<std::pair<int, uint8_t>>{{1, 0x41}, {3, 0x42}}));
}

TEST(ZarnConnector, AFailedWriteIsReportedAsTheConnectionLost)
{
    zarn::test::ConsoleLines output;
    zarn::test::LoopbackPeer peer;
    Connector c;
    ASSERT_TRUE(c.connectToSocket("127.0.0.1", peer.port, guardMs));
    ASSERT_TRUE(peer.accept());
    peer.reset();

    // Whichever notices first, the reader or a write, the loss is reported once and no write goes unreported.
    const std::vector<uint8_t> data(1000, 0x10);
    ASSERT_TRUE(zarn::test::pumpMessagesUntil(
        [&]
        {
            c.send(1, data.data(), (int) data.size());
            c.flush();
            return !c.isConnected();
        }));
    // A reader that noticed first reports the loss on its own thread, just after the connection reads as lost.
    ASSERT_TRUE(zarn::test::pumpMessagesUntil([&] { return c.disconnected != 0; }));
    c.flush();
    c.send(1, data.data(), 10);
    c.flush();
    EXPECT_EQ(c.disconnected, 1);
    EXPECT_NE(output.take().find("SOCKET ERROR: "), std::string::npos);
    c.disconnect(guardMs, true);
    EXPECT_EQ(c.disconnected, 1);
}
} // namespace
