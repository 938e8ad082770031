// Meter subscription, datagram routing, meter tick and the link watchdog.
#include "link/MeterHandler.h"

#include "console/ConsoleLayout.h"
#include "console/NetworkStatus.h"
#include "link/ZarnServer.h"
#include "ncl/Cpar.h"

#include <algorithm>
#include <iterator>

namespace nrp
{
namespace
{
// One table row: how many values an entry carries and where they land. The rows of each table
// follow on without gaps: input entry 1 has 8 values from 25, so entry 2 starts at 33.
struct Range
{
    int count;
    int first;
};

// Group 7: entry e covers count sources of the I/O node's source list from running position first.
constexpr Range inputGroupTable[] = {{24, 1},   {8, 25},   {48, 33},  {48, 81},  {48, 129}, {32, 177},
                                     {48, 209}, {64, 257}, {64, 321}, {4, 385},  {2, 389},  {56, 391},
                                     {2, 447},  {32, 449}, {8, 481},  {16, 489}, {32, 505}, {4, 537}};
// Group 8: entry e covers count output signals from first.
constexpr Range outputGroupTable[] = {{8, 0},    {8, 8},    {48, 16},  {48, 64}, {48, 112}, {32, 160},
                                      {48, 192}, {64, 240}, {64, 304}, {4, 368}, {2, 372}};

/** The most values an entry below the RTA carries: an input group of 64 sources. */
constexpr int largestEntry = 64;
// Checked at compile time because unsetMeters fills an array of largestEntry values by a row's
// count and does no check of its own.
constexpr bool entriesFit()
{
    for (const auto& r : inputGroupTable)
        if (r.count > largestEntry)
            return false;
    for (const auto& r : outputGroupTable)
        if (r.count > largestEntry)
            return false;
    return true;
}
static_assert(entriesFit(), "every entry below the RTA fits the unset values");

namespace strips = console::strips;
static_assert(std::size(strips::byKind) == MeterHandler::matrices + 1, "one strip meter group per strip kind");

// Groups 0..4 are the strip kinds in strip order; the monitors and the RTA take no index.
constexpr int indexCounts[MeterHandler::groupCount] = {strips::channels.count,
                                                       strips::aux.count,
                                                       strips::buses.count,
                                                       strips::mains.count,
                                                       strips::matrices.count,
                                                       console::dcaCount,
                                                       console::fxUnitCount,
                                                       (int) std::size(inputGroupTable),
                                                       (int) std::size(outputGroupTable),
                                                       0,
                                                       0};
// Two level pairs, three values for each of the two dynamics blocks and one insert value;
// applyStrip finds them from 0, 4, 7 and 10.
constexpr int stripValues = 11;

constexpr uint8_t subscribeToken = 0xD4;
constexpr uint8_t listStart = 0xDC;
constexpr uint8_t listEnd = 0xDE;
constexpr int dualDynamicEqModel = 6;
} // namespace

MeterHandler::MeterHandler(ZarnServer* serverIn, MeterTargets* targetsIn) : server(serverIn), targets(targetsIn)
{
    resetWanted();
}

MeterHandler::~MeterHandler()
{
    stopTimer();
    cancelPendingUpdate();
}

void MeterHandler::setNetworkStatus(ncl::Cpar* sync, ncl::Cpar* status)
{
    networkSync = sync;
    networkStatus = status;
}

int MeterHandler::indexCount(int group)
{
    return group >= 0 && group < groupCount ? indexCounts[group] : 0;
}

// Strip groups 0..4 move up by 11 to AB..AF, past the bytes A5..AA of groups 5..10, so no two
// groups share a selector. Group 2 gives A2 + 11 = AD.
uint8_t MeterHandler::selectorByte(int group)
{
    const int base = 0xA0 | group;
    return (uint8_t) (group <= matrices ? base + 11 : base);
}

int MeterHandler::valuesPerEntry(int group, int index)
{
    switch (group)
    {
        case dcas:
            return 4;
        case fxUnits:
            return 10;
        case inputGroups:
            return index >= 0 && index < (int) std::size(inputGroupTable) ? inputGroupTable[index].count : 0;
        case outputGroups:
            return index >= 0 && index < (int) std::size(outputGroupTable) ? outputGroupTable[index].count : 0;
        case monitors:
            return 6;
        case rta:
            return MeterTargets::rtaBands;
        default:
            return group >= channels && group <= matrices ? stripValues : 0;
    }
}

void MeterHandler::resetWanted()
{
    std::fill(std::begin(wanted), std::end(wanted), uint64_t(0));
    wanted[channels] = 1; // channel 1's meters are always subscribed
}

void MeterHandler::want(int group, int index, int mode)
{
    if (group < 0 || group >= groupCount)
        return;
    if (mode == 1 && group == channels)
        for (int step : {strips::channels.count, strips::aux.count, strips::buses.count, strips::mains.count})
            if (index >= step)
                index -= step;
    // The mask keeps the shift within 0..63, so index 64 lands on bit 0. In a group with indices,
    // a bit at or above its index count is stored but never sent.
    wanted[group] |= uint64_t(1) << (unsigned) (index & 63);
}

void MeterHandler::sendSubscription(uint32_t id, bool withList)
{
    uint8_t message[maxMessage];
    // Built even without a server, since building also refreshes the order list and the stored id.
    const int n = buildSubscription(message, id, withList);
    if (server != nullptr)
        server->sendOnChannel(3, message, n);
}

// Writes the token and the id, then for a list each wanted group's selector followed by its index
// bytes. The order list records the same entries in the same order; datagrams carry values without
// labels, so applyStore depends on that match. With id 1 and only channel index 0 wanted, the
// bytes are D4 00 00 00 01 DC AB 00 DE.
int MeterHandler::buildSubscription(uint8_t* message, uint32_t id, bool withList)
{
    if (id == 0)
        subscriptionId = 0;

    int n = 0;
    message[n++] = subscribeToken;
    for (int shift = 24; shift >= 0; shift -= 8)
        message[n++] = (uint8_t) (id >> shift);
    if (!withList)
        return n;

    orderCount = 0;
    message[n++] = listStart;
    for (int group = 0; group < groupCount; ++group)
    {
        if (wanted[group] == 0)
            continue;
        message[n++] = selectorByte(group);
        // The monitors and the RTA send their selector alone and count as one entry with index 0,
        // whichever bit was set.
        if (indexCounts[group] == 0)
        {
            orderList[orderCount][0] = (uint8_t) group;
            orderList[orderCount++][1] = 0;
            continue;
        }
        for (int index = 0; index < indexCounts[group]; ++index)
        {
            if ((wanted[group] & (uint64_t(1) << index)) == 0)
                continue;
            message[n++] = (uint8_t) index;
            orderList[orderCount][0] = (uint8_t) group;
            orderList[orderCount++][1] = (uint8_t) index;
        }
    }
    message[n++] = listEnd;
    return n;
}

void MeterHandler::startMeters()
{
    sendSubscription(0, true);
    startTimer(watchdogMs);
}

// Stores the values, applies them if the id is current, ticks, then renews or replaces the
// subscription and restarts the watchdog. A datagram with another id still ticks and still counts
// as a sign of life; one shorter than 4 bytes does nothing.
void MeterHandler::parseDatagram(const uint8_t* data, int len)
{
    if (data == nullptr || len < 4)
        return;
    const uint32_t id = (uint32_t) data[0] << 24 | (uint32_t) data[1] << 16 | (uint32_t) data[2] << 8 | data[3];

    // Values beyond the store are dropped (a datagram may carry more than it holds); an odd last byte has no
    // partner and is ignored.
    const int values = std::min((len - 4) / 2, storeSize);
    // High byte first: 88 00 becomes 0x8800, which is -30720 as a signed value. Places past the
    // datagram's last value keep what they held before.
    for (int i = 0; i < values; ++i)
        store[i] = (int16_t) (uint16_t) (data[4 + 2 * i] << 8 | data[5 + 2 * i]);

    // Under another id the values follow another list, and the current order list would hand them
    // to the wrong meters.
    if (id == subscriptionId && orderCount > 0 && targets != nullptr)
        applyStore();

    // With reduceMeter on, datagrams 0, 2 and 4 tick while 1 and 3 do not.
    const uint32_t count = datagramCount++;
    if (targets != nullptr && (!targets->reduceMeter() || count % 2 == 0))
        targets->meterTick();

    juce::Thread::sleep(1);

    // wanted starts over after each new list. Apart from channel 0, a meter not marked again by
    // the next datagram therefore drops out: the masks differ and a list without it is sent. While
    // the masks are equal, wanted is kept and only a renewal may be due.
    if (std::equal(std::begin(wanted), std::end(wanted), std::begin(subscribed)))
    {
        const uint32_t now = juce::Time::getApproximateMillisecondCounter();
        // The unsigned difference stays right when the millisecond counter wraps to zero.
        if (now - lastSendTime > (uint32_t) watchdogMs)
        {
            lastSendTime = now;
            sendSubscription(subscriptionId, false);
        }
    }
    else
    {
        lastSendTime = juce::Time::getApproximateMillisecondCounter();
        std::copy(std::begin(wanted), std::end(wanted), std::begin(subscribed));
        // The new id belongs to the new order list, so datagrams still under way for the old list
        // fail the id test above.
        ++subscriptionId;
        sendSubscription(subscriptionId, true);
        // Must follow the send, which reads wanted to build the list.
        resetWanted();
    }
    startTimer(watchdogMs);
}

// Walks the order list and cuts the store into entries by their value counts. With channel 0 and
// then DCA 2 subscribed, places 0..10 go to the strip and 11..14 to the DCA group.
void MeterHandler::applyStore()
{
    int position = 0;
    for (int i = 0; i < orderCount; ++i)
    {
        const int group = orderList[i][0];
        const int index = orderList[i][1];
        bool inRange = index < indexCounts[group] || indexCounts[group] == 0;
        if (group <= matrices)
            inRange = inRange && strips::byKind[group].first + index < strips::count;
        if (group == inputGroups)
            inRange = inRange && targets->hasInputGroup(index);
        // A skipped entry uses up no values: the next one reads from the same position.
        if (!inRange)
            continue;

        const int count = valuesPerEntry(group, index);
        // An entry the store cannot hold whole is not applied, nor is anything after it.
        if (position + count > storeSize)
            return;
        applyEntry(group, index, store + position);
        position += count;
    }
}

void MeterHandler::applyStrip(int strip, const int16_t* v)
{
    targets->setStripMeters(strip, 0, v[0], v[1]);
    targets->setStripMeters(strip, 1, v[2], v[3]);
    for (auto block : {MeterTargets::gate, MeterTargets::dyn})
    {
        // The gate reads v[4..6] and the dyn block v[7..9]. The offsets are fixed, so a strip
        // without one block still finds the other in its place.
        const int16_t* d = v + 4 + 3 * block;
        const int model = targets->dynamicsModel(strip, block);
        if (model < 0)
            continue;
        targets->setKeyLevel(strip, block, d[0]);
        if (model == dualDynamicEqModel)
        {
            // Gains arrive in steps of 1/256: a raw -512 becomes -2.0.
            targets->setBand1Gain(strip, block, (float) d[1] / 256.0f);
            targets->setBand2Gain(strip, block, (float) d[2] / 256.0f);
        }
        else
        {
            targets->setGainReduction(strip, block, (float) d[1] / 256.0f);
            targets->setMeterState(strip, block, d[2]);
        }
    }
    targets->setInsertMeter(strip, v[10]);
}

void MeterHandler::applyEntry(int group, int index, const int16_t* v)
{
    switch (group)
    {
        case dcas:
            targets->setGroupMeters(index, 0, v[0], v[1]);
            targets->setGroupMeters(index, 1, v[2], v[3]);
            break;
        case fxUnits:
            targets->setFxInputMeters(index, v[0], v[1]);
            targets->setFxOutputMeters(index, v[2], v[3]);
            for (int k = 0; k < 6; ++k)
                targets->setFxExtraMeter(index, k, v[4 + k]);
            break;
        case inputGroups:
            for (int j = 0; j < inputGroupTable[index].count; ++j)
            {
                // A position without a source gives -1; its value is passed over but still holds
                // its place in v.
                const int signal = targets->inputSignal(inputGroupTable[index].first + j);
                if (signal >= 0)
                    targets->setInputLevel(signal, v[j]);
            }
            break;
        case outputGroups:
            for (int j = 0; j < outputGroupTable[index].count; ++j)
                targets->setOutputLevel(outputGroupTable[index].first + j, v[j]);
            break;
        case monitors:
            targets->setSoloMeters(v[0], v[1]);
            targets->setMonitorMeters(0, v[2], v[3]);
            targets->setMonitorMeters(1, v[4], v[5]);
            break;
        case rta:
        {
            int16_t* bands = targets->rtaBuffer();
            if (bands != nullptr)
            {
                // The doubling shifts an unsigned copy and cuts it back to 16 bits, so negative
                // levels work too: -100 becomes -200.
                const bool doubled = targets->rtaDetector() > 0;
                for (int j = 0; j < MeterTargets::rtaBands; ++j)
                    bands[j] = doubled ? (int16_t) (uint16_t) ((uint16_t) v[j] << 1) : v[j];
            }
            targets->updateRtaDisplay();
            break;
        }
        default:
            applyStrip(strips::byKind[group].first + index, v);
            break;
    }
}

void MeterHandler::unsetMeters()
{
    if (targets == nullptr)
        return;
    int16_t unset[largestEntry];
    // Ends before the RTA, whose 120 values would not fit the array. The monitors have an index
    // count of 0, and the max gives them their single pass.
    for (int group = 0; group < rta; ++group)
        for (int index = 0; index < std::max(indexCounts[group], 1); ++index)
        {
            if (group <= matrices && strips::byKind[group].first + index >= strips::count)
                continue;
            if (group == inputGroups && !targets->hasInputGroup(index))
                continue;
            const int count = valuesPerEntry(group, index);
            std::fill(unset, unset + count, (int16_t) MeterTargets::unsetLevel);
            // Past the four levels, a strip's dynamics and insert values and a unit's extra meters rest at 0.
            if (group <= matrices || group == fxUnits)
                std::fill(unset + 4, unset + count, (int16_t) 0);
            // Goes straight to the setters, so the store still holds the values received last.
            applyEntry(group, index, unset);
        }
    targets->meterTick();
}

void MeterHandler::timerCallback()
{
    stopTimer();
    triggerAsyncUpdate();
}

void MeterHandler::handleAsyncUpdate()
{
    // A running timer means that a datagram was handled after the timeout, so the link stands.
    if (!isTimerRunning())
        watchdogExpired();
}

void MeterHandler::watchdogExpired()
{
    stopTimer();
    // linkDisconnect calls this directly, when a timeout may still be queued; left there, it would
    // run all this a second time.
    cancelPendingUpdate();
    if (!ncl::isEditorConnected())
        return;
    // The link is lost: the last levels received are no longer the signal's.
    unsetMeters();
    if (networkSync != nullptr)
        networkSync->setInt(0, ncl::noForce, ncl::editorSource);
    if (networkStatus != nullptr)
        networkStatus->setInt(console::toInt(console::NetworkStatus::consolesListed), ncl::noForce, ncl::editorSource);
}
} // namespace nrp
