// Meter subscription, meter datagrams into the audio-engine meter setters, the meter tick and the link watchdog.
#pragma once

#include "link/MeterTargets.h"

#include <cstdint>
#include <juce_events/juce_events.h>

namespace ncl
{
class Cpar;
}

namespace nrp
{
class ZarnServer;

/**
    Keeps the set of meters the editor wants (one 64-bit mask per group), subscribes to them on channel 3, renews
    the subscription, and routes each meter datagram's values into the meter setters, then fires the meter tick.
    Its timer doubles as the watchdog: 4000 ms without a datagram while online sets the network status to lost.
    Everything runs on the message thread; the handler has no lock.
*/
class MeterHandler : private juce::Timer, private juce::AsyncUpdater
{
public:
    static constexpr int groupCount = 11;
    static constexpr int storeSize = 2004;
    static constexpr int maxOrder = 256;
    static constexpr int watchdogMs = 4000;

    /** Meter group numbers. */
    enum Group : int
    {
        channels = 0,
        auxChannels = 1,
        buses = 2,
        mains = 3,
        matrices = 4,
        dcas = 5,
        fxUnits = 6,
        inputGroups = 7,
        outputGroups = 8,
        monitors = 9,
        rta = 10
    };

    MeterHandler(ZarnServer* server, MeterTargets* targets);
    ~MeterHandler() override;

    /**
        Marks a meter wanted: sets bit (index mod 64) of the group's mask; groups outside 0..10 are ignored. Mode 1
        with group 0 takes a strip's number within its kind (the dynamics meters' callers) and reduces it by 40,
        8, 16 and 4 in turn wherever it is at least that large.
    */
    void want(int group, int index, int mode);

    /** With the list: sends the subscription with id and rebuilds the order list; without: the renewal (D4 and
        the id). An id of 0 also resets the stored id. */
    void sendSubscription(uint32_t id, bool withList);

    /** Builds the message sendSubscription sends (rebuilding the order list when withList) into out, which holds
        maxMessage bytes; returns its length. */
    int buildSubscription(uint8_t* out, uint32_t id, bool withList);
    static constexpr int maxMessage = 6 + groupCount + 64 * groupCount + 1;

    /** Handles one meter datagram (the id, then big-endian signed 16-bit values in subscription order). */
    void parseDatagram(const uint8_t* data, int len);

    /** Sends the subscription with id 0 and starts the watchdog. */
    void startMeters();

    /**
        The watchdog's time is up: stops the timer and judges once every message queued until now has been handled.
        A message thread that was busy for longer than the watchdog hears its timers before the messages queued
        while it was busy, and datagrams that came in time may still wait among them: any of them restarts the
        timer, and the link stands.
    */
    void timerCallback() override;

    /**
        No datagram for the watchdog's time: while the editor is online, lays every meter to rest (unsetMeters),
        then sets "sync" to 0 and "status" to 1.
    */
    void watchdogExpired();

    /** Hands every meter of every group its unset value (levels unsetLevel, the others 0) and fires the meter
        tick, so that no meter keeps showing a level that no longer arrives. The RTA keeps its bands. */
    void unsetMeters();

    /** The network status parameters the watchdog writes ("sync" and "status" of "_local.setup.network"). */
    void setNetworkStatus(ncl::Cpar* sync, ncl::Cpar* status);

    uint32_t getSubscriptionId() const { return subscriptionId; }
    uint64_t getWantedMask(int group) const { return wanted[group]; }
    bool isWatchdogRunning() const { return isTimerRunning(); }

    /** Values per entry of each group (groups 7 and 8: of the entry). */
    static int valuesPerEntry(int group, int index);
    /** Indices a group's subscription can carry (0 for groups 9 and 10, which carry no index bytes). */
    static int indexCount(int group);
    /** The subscription's selector byte of a group. */
    static uint8_t selectorByte(int group);

private:
    void handleAsyncUpdate() override;
    void resetWanted();
    void applyStore();
    void applyStrip(int strip, const int16_t* v);
    void applyEntry(int group, int index, const int16_t* v);

    ZarnServer* server;
    MeterTargets* targets;
    ncl::Cpar* networkSync = nullptr;
    ncl::Cpar* networkStatus = nullptr;
    int orderCount = 0;
    uint64_t wanted[groupCount] = {};
    uint64_t subscribed[groupCount] = {};
    uint32_t subscriptionId = 0;
    uint32_t lastSendTime = 0;
    uint32_t datagramCount = 0;
    uint8_t orderList[maxOrder][2] = {};
    int16_t store[storeSize] = {};
};
} // namespace nrp
