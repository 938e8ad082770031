// Tests of the TCP transport: chunked delivery, once-per-connection reports, peer close, failed connects, writes.
#include "link/TcpConnection.h"

#include "LoopbackPeer.h"
#include "support/PlainWait.h"
#include "support/TestEnvironment.h"

#include <atomic>
#include <gtest/gtest.h>
#include <mutex>
#include <numeric>

namespace
{
using zarn::test::LoopbackPeer;

// Keeps what TcpConnection reports, so that a test can compare it with what it asked for. The
// counters are atomic and the blocks are behind a mutex, because a callback may come from the
// connection's reader or from the message thread while the test thread is looking.
class Recorder : public TcpConnection
{
public:
    explicit Recorder(bool onMessageThread = false) : TcpConnection(onMessageThread) {}
    // Disconnects while the counters, the mutex and the blocks still exist, since a callback on
    // the reader thread would touch them. The false asks for no report of the loss.
    ~Recorder() override { disconnect(4000, false); }

    void connectionMade() override
    {
        ++made;
        madeOnMessageThread = juce::MessageManager::existsAndIsCurrentThread();
    }
    void connectionLost() override { ++lost; }
    void messageReceived(const juce::MemoryBlock& data) override
    {
        const std::lock_guard<std::mutex> lock(mutex);
        // The bytes are copied out here, so nothing of the callback's block is needed later. One
        // callback makes one entry, which keeps the chunk borders visible to the test.
        const auto* b = static_cast<const uint8_t*>(data.getData());
        blocks.emplace_back(b, b + data.getSize());
    }

    std::vector<std::vector<uint8_t>> takeBlocks()
    {
        // Returns a copy made under the lock and leaves the recorded blocks in place, so a second
        // call gives them again.
        const std::lock_guard<std::mutex> lock(mutex);
        return blocks;
    }

    size_t receivedBytes()
    {
        const std::lock_guard<std::mutex> lock(mutex);
        size_t n = 0;
        for (auto& b : blocks)
            n += b.size();
        return n;
    }

    std::atomic<int> made{0};
    std::atomic<int> lost{0};
    std::atomic<bool> madeOnMessageThread{false};

private:
    std::mutex mutex;
    std::vector<std::vector<uint8_t>> blocks;
};

/** What a connect to the loopback peer or a disconnect may take before it is taken for a hung one. */
const int guardMs = zarn::test::scaledMs(1000);

// Runs the message loop between checks, so that callbacks posted to the message thread can arrive
// during the wait.
bool waitFor(const std::function<bool()>& done)
{
    return zarn::test::pumpMessagesUntil(done);
}

TEST(TcpConnection, DeliversALargeSendInOrderedChunksOfAtMost1514Bytes)
{
    LoopbackPeer peer;
    Recorder c;
    ASSERT_TRUE(c.connectToSocket("127.0.0.1", peer.port, guardMs));
    // With direct callbacks the report is made before connectToSocket returns, so no wait is
    // needed. The connect itself completes from the listen queue, before the peer accepts.
    EXPECT_EQ(c.made, 1);
    ASSERT_TRUE(peer.accept());

    std::vector<uint8_t> data(3000);
    // The byte values wrap at 256, and 1514 is no multiple of that: chunks of 1514 and 1486 joined
    // the wrong way round would start with 0, then break at the border.
    std::iota(data.begin(), data.end(), 0);
    ASSERT_TRUE(peer.send(data));
    ASSERT_TRUE(waitFor([&] { return c.receivedBytes() == data.size(); }));

    const auto blocks = c.takeBlocks();
    // 3000 bytes need at least two reads of 1514. TCP may split them further, so only the lower
    // bound is fixed.
    EXPECT_GE(blocks.size(), 2u);
    std::vector<uint8_t> joined;
    for (const auto& b : blocks)
    {
        EXPECT_LE(b.size(), (size_t) TcpConnection::readChunkSize);
        joined.insert(joined.end(), b.begin(), b.end());
    }
    EXPECT_EQ(joined, data);
    EXPECT_EQ(c.getPeerAddress(), "127.0.0.1");
}

TEST(TcpConnection, ReportsEachConnectionLostExactlyOnce)
{
    LoopbackPeer peer;
    Recorder c;

    // Reconnecting closes the old connection and reports it on the calling thread first.
    ASSERT_TRUE(c.connectToSocket("127.0.0.1", peer.port, guardMs));
    ASSERT_TRUE(c.connectToSocket("127.0.0.1", peer.port, guardMs));
    EXPECT_EQ(c.made, 2);
    EXPECT_EQ(c.lost, 1);

    // The peer closing (a zero-byte read) is reported once by the reader; disconnect adds nothing.
    ASSERT_TRUE(peer.accept());
    // The listen queue holds both connections in order. The first accept takes the one already
    // dropped, the second the live one that closeClient has to end.
    ASSERT_TRUE(peer.accept());
    peer.closeClient();
    ASSERT_TRUE(waitFor([&] { return c.lost == 2; }));
    EXPECT_FALSE(c.isConnected());
    c.disconnect(guardMs, true);
    EXPECT_EQ(c.lost, 2);
    EXPECT_EQ(c.writeData("x", 1), 0);
}

TEST(TcpConnection, DisconnectAndDestructionReportAsAsked)
{
    LoopbackPeer peer;
    {
        Recorder c;
        ASSERT_TRUE(c.connectToSocket("127.0.0.1", peer.port, guardMs));
        c.disconnect(guardMs, true);
        EXPECT_EQ(c.lost, 1);
        // There is no connection left to lose, so asking for a report again adds none.
        c.disconnect(guardMs, true);
        EXPECT_EQ(c.lost, 1);
    }
    // Counts into a variable outside the object, which can still be read once the object is gone.
    struct Counting : Recorder
    {
        explicit Counting(std::atomic<int>& counter) : total(counter) {}
        void connectionLost() override { ++total; }
        std::atomic<int>& total;
    };
    std::atomic<int> lostAfterDestruction{0};
    {
        Counting c(lostAfterDestruction);
        ASSERT_TRUE(c.connectToSocket("127.0.0.1", peer.port, guardMs));
    }
    EXPECT_EQ(lostAfterDestruction, 0);
}

TEST(TcpConnection, AFailedConnectReportsNothing)
{
    Recorder c;
    EXPECT_FALSE(c.connectToSocket("127.0.0.1", LoopbackPeer::closedPort(), guardMs));
    EXPECT_EQ(c.made, 0);
    EXPECT_EQ(c.lost, 0);
    EXPECT_FALSE(c.isConnected());
    EXPECT_EQ(c.writeData("x", 1), 0);
}

TEST(TcpConnection, WritesEveryByteOfALargeBlock)
{
    LoopbackPeer peer;
    Recorder c;
    ASSERT_TRUE(c.connectToSocket("127.0.0.1", peer.port, guardMs));
    ASSERT_TRUE(peer.accept());

    // Far more than the socket buffers hold: the write has to go on after partial sends.
    std::vector<uint8_t> data(8 << 20);
    // i * 7 alone repeats every 256 bytes; i >> 13 moves the pattern on by one every 8192, so byte
    // 0 is 0 and byte 8192 is 1. A dropped or doubled block of 8192 bytes therefore shows.
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = (uint8_t) (i * 7 + (i >> 13));
    std::vector<uint8_t> got;
    // The peer has to read on a thread of its own while writeData runs: with nobody emptying the
    // buffers the write could not finish.
    std::thread reader([&] { got = peer.receive(data.size()); });
    EXPECT_EQ(c.writeData(data.data(), (int) data.size()), (int) data.size());
    // Joined before the comparison, since the reader thread fills got.
    reader.join();
    EXPECT_TRUE(got == data);
}

TEST(TcpConnection, CallbacksCanGoToTheMessageThread)
{
    LoopbackPeer peer;
    Recorder c(true);
    ASSERT_TRUE(c.connectToSocket("127.0.0.1", peer.port, guardMs));
    ASSERT_TRUE(peer.accept());
    ASSERT_TRUE(peer.send({1, 2, 3}));
    ASSERT_TRUE(waitFor([&] { return c.made == 1 && c.receivedBytes() == 3; }));
    EXPECT_TRUE(c.madeOnMessageThread);

    // A loss the reader posted before the disconnect calls nothing when it is delivered after it.
    peer.closeClient();
    // This wait must leave the message loop alone. Otherwise the posted loss would be delivered
    // here, ahead of the disconnect, and lost would be 1.
    ASSERT_TRUE(zarn::test::waitWithoutMessages([&] { return !c.isConnected(); }));
    c.disconnect(guardMs, false);
    ASSERT_TRUE(zarn::test::pumpPostedMessages());
    EXPECT_EQ(c.lost, 0);
}
} // namespace
