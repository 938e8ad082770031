// Feeds arbitrary bytes to the link's receive paths (TCP stream, meter datagrams, discovery replies); used by the
// fuzzer and the corpus test.
#pragma once

#include "link/MeterHandler.h"
#include "link/TcpConnection.h"
#include "link/ZarnServer.h"
#include "support/LinkTestSupport.h"

#include <cstddef>
#include <cstdint>

namespace zarn::test
{
/**
    The first byte picks the path, the rest is its input:
    - 0: the TCP stream: the bytes reach the link object's demultiplexer and decoder in chunks of 1, 7, 300 and
      1514 bytes in turn (no socket: replies are dropped);
    - 1: meter datagrams: up to 8 bytes name wanted meters (group, index pairs), then a subscription with id 0 is
      built and the rest is cut into datagrams, each preceded by a 2-byte length (at most 4040 bytes taken);
    - 2: one discovery reply from 127.0.0.1 and the same bytes as a datagram through the dispatcher.
    The meter targets check every index they are given (std::array::at), so a routing fault throws.
*/
class LinkFuzzRig
{
public:
    LinkFuzzRig() : server(tree.root.get()), meters(&server, &targets)
    {
        server.setMeterHandler(&meters);
        server.setDeviceListener(&devices);
    }

    void run(const uint8_t* data, size_t size)
    {
        if (size == 0)
            return;
        const uint8_t mode = data[0] % 3;
        ++data;
        --size;
        if (mode == 0)
            feedStream(data, size);
        else if (mode == 1)
            feedMeters(data, size);
        else
            feedDiscovery(data, size);
        devices.calls.clear();
    }

private:
    void feedStream(const uint8_t* data, size_t size)
    {
        static constexpr size_t chunks[] = {1, 7, 300, 1514};
        size_t at = 0;
        for (int i = 0; at < size; ++i)
        {
            const size_t n = std::min(size - at, chunks[i % 4]);
            server.getLink().messageReceived(juce::MemoryBlock(data + at, n));
            at += n;
        }
    }

    void feedMeters(const uint8_t* data, size_t size)
    {
        size_t at = 0;
        for (; at + 1 < size && at < 8; at += 2)
            meters.want(data[at] % 12, data[at + 1] % 70, data[at] >= 0x80 ? 1 : 0);
        uint8_t message[nrp::MeterHandler::maxMessage];
        meters.buildSubscription(message, 0, true);
        while (at + 2 <= size)
        {
            const size_t length = std::min<size_t>((size_t) (data[at] << 8 | data[at + 1]), size - at - 2);
            at += 2;
            meters.parseDatagram(data + at, (int) std::min<size_t>(length, 4040));
            at += length;
        }
    }

    void feedDiscovery(const uint8_t* data, size_t size)
    {
        server.handleDiscoveryReply(data, (int) size, "127.0.0.1");
        server.handleMessage(MyMessage(MyMessage::datagram, juce::MemoryBlock(data, size), "127.0.0.1"));
    }

    LinkTree tree;
    RecordingMeters targets;
    RecordingDevices devices;
    nrp::ZarnServer server;
    nrp::MeterHandler meters;
};
} // namespace zarn::test
