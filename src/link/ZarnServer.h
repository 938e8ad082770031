// Owner of the link object and message-thread receiver of every UDP datagram: discovery replies and meters.
#pragma once

#include "link/ZarnHandler.h"

#include <juce_events/juce_events.h>
#include <memory>

namespace nrp
{
class MeterHandler;

/** The connection page's side of discovery: it merges each reply into its device list by address. */
class DeviceListener
{
public:
    virtual ~DeviceListener() = default;
    virtual void addDevice(const char* ip, const char* name, const char* model, const char* firmware) = 0;
};

/**
    Owns the link object and tells discovery replies from meter datagrams on the message thread.

    A datagram that starts with the product word "ZARN" is a discovery reply: it reaches the device listener only
    when the address it names is the sender's own. Any other datagram is a meter datagram: it reaches the meter
    handler only while a connection stands and only from the connected console's address.
*/
class ZarnServer : public juce::MessageListener
{
public:
    static constexpr uint8_t productWord[4] = {'Z', 'A', 'R', 'N'};

    explicit ZarnServer(ncl::Croot* audioEngine);
    ~ZarnServer() override;

    ZarnHandler& getLink() { return *link; }

    void setMeterHandler(MeterHandler* handler) { meters = handler; }
    /** Null while the connection page does not exist. */
    void setDeviceListener(DeviceListener* listener) { devices = listener; }

    /** Sends on channel and flushes; nothing goes out while no connection stands. */
    void sendOnChannel(int channel, const uint8_t* data, int len);

    void handleMessage(const juce::Message& message) override;

    /** Hands a discovery reply (its whole bytes) from sender to the device listener; see the class note. */
    void handleDiscoveryReply(const uint8_t* data, int len, const juce::String& sender);

private:
    std::unique_ptr<ZarnHandler> link;
    MeterHandler* meters = nullptr;
    DeviceListener* devices = nullptr;
};
} // namespace nrp
