// Datagram dispatch of the console link: discovery replies to the connection page, meters to the meter handler.
#include "link/ZarnServer.h"

#include "link/MeterHandler.h"
#include "link/TcpConnection.h"

#include <cstring>
#include <vector>

namespace nrp
{
ZarnServer::ZarnServer(ncl::Croot* audioEngine) : link(std::make_unique<ZarnHandler>(this, audioEngine)) {}

ZarnServer::~ZarnServer() = default;

void ZarnServer::sendOnChannel(int channel, const uint8_t* data, int len)
{
    if (!link->isConnected())
        return;
    const juce::ScopedLock lock(link->getSendLock());
    link->send(channel, data, len);
    link->flush();
}

void ZarnServer::handleMessage(const juce::Message& message)
{
    const auto* datagram = dynamic_cast<const MyMessage*>(&message);
    if (datagram == nullptr || datagram->kind != MyMessage::datagram)
        return;
    const auto* bytes = static_cast<const uint8_t*>(datagram->data.getData());
    const int len = (int) datagram->data.getSize();
    if (len < 4)
        return;

    if (std::memcmp(bytes, productWord, sizeof(productWord)) == 0)
    {
        handleDiscoveryReply(bytes, len, datagram->sender);
        return;
    }
    // Meters come only from the console this link is connected to; anyone else could write the meter values.
    if (meters == nullptr || !link->isConnected() || datagram->sender.isEmpty() ||
        datagram->sender != link->getPeerAddress())
        return;
    meters->parseDatagram(bytes, len);
}

void ZarnServer::handleDiscoveryReply(const uint8_t* data, int len, const juce::String& sender)
{
    if (len < 6)
        return;
    std::vector<char> text(data + 5, data + len);
    text.push_back(0);

    // Fields: ip, name, model, an unused fourth, firmware. From the fourth comma on, each comma gives one call
    // whose last argument is the text after it (the earlier call sees the text to the end, later commas included).
    char* fields[3] = {};
    char* start = text.data();
    int commas = 0;
    for (char* p = text.data(); *p != 0; ++p)
    {
        if (*p != ',')
            continue;
        *p = 0;
        if (commas < 3)
            fields[commas] = start;
        start = p + 1;
        ++commas;
        // A reply naming another address than its sender's would plant a foreign console in the list.
        if (commas >= 4 && devices != nullptr && std::strcmp(sender.toRawUTF8(), fields[0]) == 0)
            devices->addDevice(fields[0], fields[1], fields[2], p + 1);
    }
}
} // namespace nrp
