// Benchmarks of the console link: bytes per second through the framing and the channel-1 decoding, and the latency
// from a parameter write to the bytes at the console's socket (127.0.0.1).
#include "link/ChannelFraming.h"
#include "link/ZarnHandler.h"
#include "ncl/BinaryTokens.h"
#include "ncl/Cbinbuf.h"
#include "ncl/Cpar.h"
#include "ncl/Croot.h"
#include "ncl/NodeProtocol.h"

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <chrono>
#include <deque>
#include <netinet/in.h>
#include <poll.h>
#include <random>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
/** A root "ae" with 64 strips of a level and an integer, started. */
struct BenchTree
{
    BenchTree()
    {
        // Children are built on the addresses of their parents. A deque keeps those addresses
        // valid while it grows at the end, which a vector would not.
        auto& ch = nodes.emplace_back(&root, "ch", nullptr, 0);
        for (int i = 1; i <= 64; ++i)
        {
            auto& strip = nodes.emplace_back(&ch, i, nullptr, 0);
            pars.emplace_back(&strip).defineLevel("fdr", nullptr, 0);
            pars.emplace_back(&strip).defineInt("mute", nullptr, 0, 0, 1);
        }
        root.start();
    }
    ~BenchTree() { root.stop(); }

    // Members are destroyed in reverse order, so the parameters go before their nodes and the root
    // goes last, after the destructor has stopped it.
    ncl::Croot root{"ae"};
    std::deque<ncl::Cnode> nodes;
    std::deque<ncl::Cpar> pars;
};

std::vector<uint8_t> randomBytes(size_t n)
{
    // The fixed seed gives the framing and demultiplexing benchmarks the same bytes on every run.
    std::mt19937 random(5);
    std::vector<uint8_t> data(n);
    // About a quarter of the bytes are forced to 0xDF; the rest are random and can hit that value
    // too.
    for (auto& b : data)
        b = (uint8_t) (random() % 4 == 0 ? 0xDF : random());
    return data;
}

void discard(void*, const uint8_t* data, int length)
{
    benchmark::DoNotOptimize(data);
    benchmark::DoNotOptimize(length);
}

void BM_LinkFraming(benchmark::State& state)
{
    const auto data = randomBytes(64 * 1024);
    nrp::ChannelEncoder encoder(&discard, nullptr);
    for (auto _ : state)
    {
        encoder.send(1, data.data(), (int) data.size());
        encoder.flush();
    }
    // Counts the payload before framing, 64 KiB per iteration, not the bytes the encoder puts out.
    state.SetBytesProcessed((int64_t) state.iterations() * (int64_t) data.size());
}
BENCHMARK(BM_LinkFraming);

void BM_LinkDemultiplexing(benchmark::State& state)
{
    const auto data = randomBytes(64 * 1024);
    nrp::ChannelDecoder decoder;
    // Adding up every delivered byte and its channel keeps the callback's work from being
    // optimised away; unsigned overflow simply wraps.
    uint32_t sum = 0;
    for (auto _ : state)
        decoder.feed(data.data(), (int) data.size(), [&](int channel, uint8_t b) { sum += (uint32_t) channel + b; });
    benchmark::DoNotOptimize(sum);
    state.SetBytesProcessed((int64_t) state.iterations() * (int64_t) data.size());
}
BENCHMARK(BM_LinkDemultiplexing);

/** Framed channel-1 change records, as the console sends them, through the link object's demultiplexer and
    decoder into the tree (no socket). */
void BM_LinkDecodeChanges(benchmark::State& state)
{
    // Creates the message manager on this thread, which makes it the message thread.
    juce::MessageManager::getInstance();
    BenchTree tree;
    std::vector<uint8_t> records;
    {
        uint8_t record[16];
        // 16 rounds over 128 parameters give 2,048 records. Levels step from 0 down to -45 and
        // integers alternate 0 and 1, so successive rounds carry different values, also when the
        // chunk starts over: -45 is followed by 0, and 1 by 0.
        for (int round = 0; round < 16; ++round)
            for (auto& par : tree.pars)
            {
                Cbinbuf out(record, (int) sizeof(record));
                ncl::writeHash(out, par.getPathHash());
                if (par.getKind() == ncl::kindLevel)
                    ncl::writeFloat(out, -(float) (round * 3));
                else
                    ncl::writeInt(out, round & 1);
                // Only the part written is copied, since the scratch buffer is reused for every
                // record.
                records.insert(records.end(), record, record + out.getPos());
            }
    }
    std::vector<uint8_t> chunk;
    nrp::ChannelEncoder framer(
        [](void* to, const uint8_t* d, int n)
        { static_cast<std::vector<uint8_t>*>(to)->insert(static_cast<std::vector<uint8_t>*>(to)->end(), d, d + n); },
        &chunk);
    framer.send(1, records.data(), (int) records.size());
    framer.flush();

    nrp::ZarnHandler handler(nullptr, &tree.root);
    // The stream is cut every 1514 bytes regardless of record boundaries, so a record may begin in
    // one message and end in the next; the last piece is shorter.
    for (auto _ : state)
        for (size_t at = 0; at < chunk.size(); at += 1514)
            handler.messageReceived(juce::MemoryBlock(chunk.data() + at, std::min<size_t>(1514, chunk.size() - at)));
    tree.root.waitIdle();
    // Counts framed bytes, unlike the framing benchmark, which counts payload.
    state.SetBytesProcessed((int64_t) state.iterations() * (int64_t) chunk.size());
}
BENCHMARK(BM_LinkDecodeChanges);

/** From setValue on the message thread to the record's last byte read at the console's socket. */
void BM_LinkWriteToSocketLatency(benchmark::State& state)
{
    juce::MessageManager::getInstance();
    BenchTree tree;
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // The port stays zero, so the system picks a free one; getsockname reads it back for the
    // connect below.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    ::listen(listener, 1);
    socklen_t length = sizeof(address);
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);

    nrp::ZarnHandler handler(nullptr, &tree.root);
    if (!handler.connectToSocket("127.0.0.1", ntohs(address.sin_port), 1000))
    {
        state.SkipWithError("no connection");
        return;
    }
    // The listen backlog lets the connect complete before this call, so one thread can play both
    // ends.
    const int console = ::accept(listener, nullptr, nullptr);
    auto& fader = tree.pars.front();
    uint8_t buffer[256];
    int round = 0;
    for (auto _ : state)
    {
        // Let the previous flush's pause end so it does not count.
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
        const auto start = std::chrono::steady_clock::now();
        // Runs through -1 to -59, then 0 at round 60, so every write differs from the one before.
        fader.setValue(-(float) (++round % 60), ncl::noForce, ncl::editorSource);
        // The hash jump and the float token: 10 bytes (12 with the channel selection before the first).
        size_t got = 0;
        // TCP may deliver the record in pieces, so lengths are added up until it is complete. The
        // round was already incremented above, so the first pass sees 1 and expects 12 bytes.
        while (got < (round == 1 ? 12u : 10u))
        {
            pollfd p{console, POLLIN, 0};
            if (::poll(&p, 1, 1000) != 1)
                break;
            const ssize_t n = ::recv(console, buffer, sizeof(buffer), 0);
            if (n <= 0)
                break;
            got += (size_t) n;
        }
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count());
    }
    handler.disconnect(1000, false);
    ::close(console);
    ::close(listener);
}
// Only the span from write to last byte is reported; the 3 ms sleeps add about 0.9 s over the 300
// rounds.
BENCHMARK(BM_LinkWriteToSocketLatency)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(300);
} // namespace
