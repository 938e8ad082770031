// The console link's free functions over the link globals: server, UDP connection and meter handler.
#include "link/Link.h"

#include "link/MeterHandler.h"
#include "link/UdpConnection.h"
#include "link/ZarnServer.h"
#include "ncl/BinaryTokens.h"
#include "ncl/Cnode.h"

#include <memory>

namespace
{
// State shared by the functions below: linkCreate fills it, linkDestroy empties it, and the
// functions in between test its pointers for null instead of a separate created flag.
struct LinkGlobals
{
    LinkSetup setup;
    juce::String broadcastAddress;
    std::unique_ptr<nrp::ZarnServer> server;
    std::unique_ptr<UdpConnection> udp;
    std::unique_ptr<nrp::MeterHandler> meters;
    // Borrowed, and may be set before a server exists: linkCreate hands it to the new server, and
    // linkDestroy leaves it in place for the next one.
    nrp::DeviceListener* devices = nullptr;
};

LinkGlobals& globals()
{
    // Built on the first call, so no other static object's constructor can find it unbuilt.
    static LinkGlobals g;
    return g;
}

constexpr int connectTimeoutMs = 500;
constexpr const char* startBroadcastAddress = "255.255.255.255";
// An array of characters without a closing zero, so sizeof gives exactly the 5 bytes to send.
constexpr uint8_t discoveryProbe[] = {'Z', 'A', 'R', 'N', '?'};

/** Sends one request on a channel and flushes it, only while connected: a request never goes into no socket. */
void sendRequest(int channel, const uint8_t* data, int len)
{
    if (auto* server = globals().server.get())
        server->sendOnChannel(channel, data, len);
}

// Writes the jump token and the hash, high byte first, and returns the 5 bytes used, which is
// where the caller appends its own tokens. Hash 0x12345678 gives the token, then 12 34 56 78.
int putHash(uint8_t* out, uint32_t hash)
{
    out[0] = ncl::token::hashJump;
    for (int i = 0; i < 4; ++i)
        out[1 + i] = (uint8_t) (hash >> (24 - 8 * i));
    return 5;
}
} // namespace

void linkCreate(const LinkSetup& setup)
{
    auto& g = globals();
    if (g.server != nullptr)
        return;
    g.setup = setup;
    // The server comes first because the UDP connection and the meter handler are both built with
    // its raw pointer.
    g.server = std::make_unique<nrp::ZarnServer>(setup.audioEngine);
    g.udp = std::make_unique<UdpConnection>(g.server.get(), true);
    g.udp->start(startBroadcastAddress, setup.discoveryPort, setup.udpBindAddress);
    g.meters = std::make_unique<nrp::MeterHandler>(g.server.get(), setup.meters);
    g.meters->setNetworkStatus(setup.networkSync, setup.networkStatus);
    g.server->setMeterHandler(g.meters.get());
    g.server->setDeviceListener(g.devices);
}

void linkDestroy()
{
    auto& g = globals();
    if (g.udp != nullptr)
        g.udp->stop();
    if (g.server != nullptr)
        g.server->getLink().disconnect(4000, true);
    g.meters.reset();
    g.udp.reset();
    // Deleted after the meter handler and the UDP connection, which were both given this server's
    // raw pointer.
    g.server.reset();
    g.broadcastAddress = {};
}

bool linkConnect(const juce::String& host)
{
    auto& g = globals();
    if (g.server == nullptr)
        return false;
    return g.server->getLink().connectToSocket(host, g.setup.tcpPort, connectTimeoutMs);
}

void linkDisconnect()
{
    auto& g = globals();
    if (g.server == nullptr)
        return;
    if (g.meters != nullptr)
    {
        // Hands the meter handler a datagram that holds only the current id: the id matches, no
        // new values overwrite the store, and the values received last are applied again. This can
        // also send a subscription, so it comes before the connection closes.
        const uint32_t id = g.meters->getSubscriptionId();
        const uint8_t bare[4] = {(uint8_t) (id >> 24), (uint8_t) (id >> 16), (uint8_t) (id >> 8), (uint8_t) id};
        g.meters->parseDatagram(bare, 4);
    }
    g.server->getLink().disconnect(4000, true);
    // Handling the datagram above restarted the watchdog timer; this ends it now instead of 4000
    // ms later.
    if (g.meters != nullptr)
        g.meters->watchdogExpired();
}

bool linkIsConnected()
{
    auto* server = globals().server.get();
    return server != nullptr && server->getLink().isConnected();
}

void linkDescribeNode(ncl::Cnode* node)
{
    if (node == nullptr)
        return;
    // The longest request takes 7 bytes: 5 from putHash and two tokens.
    uint8_t request[8];
    int n = putHash(request, node->getPathHash());
    request[n++] = ncl::token::endMark;
    request[n++] = ncl::token::describeRequest;
    sendRequest(nrp::ZarnHandler::nodeChannel, request, n);
}

void linkRequestNodeValues(ncl::Cnode* node)
{
    if (node == nullptr)
        return;
    uint8_t request[8];
    int n = putHash(request, node->getPathHash());
    request[n++] = ncl::token::dumpRequest;
    sendRequest(nrp::ZarnHandler::nodeChannel, request, n);
}

void linkRequestState()
{
    const uint8_t request[] = {ncl::token::toBase, ncl::token::dumpRequest};
    sendRequest(nrp::ZarnHandler::nodeChannel, request, (int) sizeof(request));
}

void linkPushState()
{
    auto* server = globals().server.get();
    if (server != nullptr && server->getLink().isConnected())
        server->getLink().pushState();
}

void linkSendUdpPort()
{
    auto& g = globals();
    const int port = g.udp != nullptr ? g.udp->getBoundPort() : -1;
    // The port goes high byte first: 50000 is 0xC350 and is sent as D3 C3 50 DE.
    const uint8_t message[] = {0xD3, (uint8_t) (port >> 8), (uint8_t) port, 0xDE};
    sendRequest(nrp::ZarnHandler::controlChannel, message, (int) sizeof(message));
}

void linkSetBroadcastAddress(const char* address)
{
    auto& g = globals();
    const juce::String text(juce::CharPointer_UTF8(address != nullptr ? address : ""));
    if (text == g.broadcastAddress)
        return;
    g.broadcastAddress = text;
    if (g.udp == nullptr)
        return;
    // The setup kept by linkCreate supplies the same port and bind address again; only the
    // broadcast address changes.
    g.udp->stop();
    g.udp->start(g.broadcastAddress, g.setup.discoveryPort, g.setup.udpBindAddress);
}

void linkSendDiscovery(const char* address)
{
    auto& g = globals();
    if (g.udp != nullptr && address != nullptr)
        g.udp->sendTo(juce::String(juce::CharPointer_UTF8(address)), discoveryProbe, (int) sizeof(discoveryProbe));
}

void linkStartMeters()
{
    if (auto* meters = globals().meters.get())
        meters->startMeters();
}

void linkWantMeter(int group, int index, int mode)
{
    if (auto* meters = globals().meters.get())
        meters->want(group, index, mode);
}

void linkSetDeviceListener(nrp::DeviceListener* listener)
{
    auto& g = globals();
    g.devices = listener;
    if (g.server != nullptr)
        g.server->setDeviceListener(listener);
}

nrp::ZarnServer* linkServer()
{
    return globals().server.get();
}

UdpConnection* linkUdpConnection()
{
    return globals().udp.get();
}

nrp::MeterHandler* linkMeterHandler()
{
    return globals().meters.get();
}
