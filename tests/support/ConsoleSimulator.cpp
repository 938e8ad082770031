// A console stand-in on 127.0.0.1 for the link tests: sockets, the simulator's thread and its own decoder.
#include "support/ConsoleSimulator.h"

#include "ae/ConsoleDerivations.h"
#include "ae/DeviceChains.h"
#include "ncl/TextHash.h"
#include "support/LoopbackSockets.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace zarn::test
{
namespace
{
// Position tokens (0xD6) are left out on purpose: finishToken logs them but does not hold them, so
// number() and changeRecord deal with 0xD5 as the one real kind.
bool isRealToken(uint8_t token)
{
    return token == 0xD5;
}

/** A fader position (0 to 1) rather than a value: logged, but not a value the console holds. */
constexpr uint8_t positionToken = 0xD6;

/** A meter datagram without values under an id no subscription reaches: the editor applies nothing from it. */
const std::vector<uint8_t> unsubscribedDatagram{0xFF, 0xFF, 0xFF, 0xFF};

// 0x80 to 0xBF carry 1 to 64 characters with the length in the token, 0xD0 is the empty text, and
// 0xD1 is followed by a length byte.
bool isTextToken(uint8_t token)
{
    return (token >= 0x80 && token <= 0xBF) || token == 0xD0 || token == 0xD1;
}

/** The whole of text as a number of the kind T, by strtol or strtof; false when anything is left over. */
template <typename T, typename Parse> bool wholeNumber(const std::string& text, T& out, Parse parse)
{
    // An empty text has to be refused here: the parser would stop at its start, which is also its
    // end, and it would pass as the number 0.
    if (text.empty())
        return false;
    char* end = nullptr;
    // out is written even when the result is false: "12ab" leaves 12 in it, so callers must go by
    // the return value.
    out = parse(text.c_str(), &end);
    return end == text.c_str() + text.size();
}
} // namespace

/** The held values as the console's rules read them; a text that reads as a number is that number. */
class ConsoleSimulator::HeldState final : public ae::derivations::ConsoleState
{
public:
    // Keeps a reference, not a copy, so the object must not outlive the map, and the map must not
    // change while the rules read it; deriveAndSend runs under the mutex for that.
    explicit HeldState(const std::unordered_map<uint32_t, Record>& valuesIn) : values(valuesIn) {}

    // The fallback stands for a path that is not held and for a text that is not a number from end
    // to end: "3.5" gives 3.5, "3.5 dB" gives the fallback.
    float number(const std::string& path, float fallback) const override
    {
        const auto it = values.find(pathHash(path));
        if (it == values.end())
            return fallback;
        const Record& r = it->second;
        if (isRealToken(r.token))
            return r.real;
        if (!isTextToken(r.token))
            return (float) r.integer;
        float v = 0;
        return wholeNumber(r.text, v, [](const char* t, char** e) { return std::strtof(t, e); }) ? v : fallback;
    }

    // Empty for a path that is not held and also for one that holds a number; numbers are not
    // turned into text.
    std::string text(const std::string& path) const override
    {
        const auto it = values.find(pathHash(path));
        return it != values.end() && isTextToken(it->second.token) ? it->second.text : std::string();
    }

private:
    const std::unordered_map<uint32_t, Record>& values;
};

ConsoleSimulator::ConsoleSimulator(int tcpPortIn, int udpPortIn)
{
    // What the console derives from a state it holds nothing of yet: only what moves from here is sent.
    for (const auto& d : ae::derivations::deriveAll(HeldState(held)))
        derived[pathHash(d.path)] = d.value;
    // Comes after the derivation above, which is to start from an empty state.
    holdDeviceChains();

    listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Non-blocking, so a receive with nothing waiting returns at once instead of stalling the
    // simulator's thread.
    udpFd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const int one = 1;
    ::setsockopt(listenFd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
    sockaddr_in a = loopbackAddress(tcpPortIn);
    bound = ::bind(listenFd, reinterpret_cast<sockaddr*>(&a), sizeof(a)) == 0;
    ::listen(listenFd, 4);
    a = loopbackAddress(udpPortIn);
    // The bind stands before "&& bound" so that it still runs when the TCP bind failed; bound ends
    // true when both succeeded.
    bound = ::bind(udpFd, reinterpret_cast<sockaddr*>(&a), sizeof(a)) == 0 && bound;
    tcp = localPort(listenFd);
    udp = localPort(udpFd);
    // Started last: loop() uses both sockets and the held state from its first pass.
    worker = std::thread([this] { loop(); });
}

ConsoleSimulator::~ConsoleSimulator()
{
    // The loop sees the flag after a poll of at most 5 ms. The join comes before the closes, so
    // the thread does not poll descriptors that are gone and cannot accept another client after
    // closeClient.
    running = false;
    worker.join();
    closeClient();
    ::close(listenFd);
    ::close(udpFd);
}

// An empty text makes receiveProbe log probes without answering them.
void ConsoleSimulator::setDiscoveryReply(std::string text)
{
    std::lock_guard<std::mutex> lock(mutex);
    replyText = std::move(text);
}

// A copy of what arrived on the channel, with selectors and escapes already taken out by
// demultiplex.
std::vector<uint8_t> ConsoleSimulator::channelBytes(int channel)
{
    std::lock_guard<std::mutex> lock(mutex);
    return channels[channel];
}

// Bytes go out as they are, without a channel selector or escaping, so a test can send broken or
// split framing; false without a client.
bool ConsoleSimulator::sendRaw(const std::vector<uint8_t>& bytes)
{
    std::lock_guard<std::mutex> lock(mutex);
    return sendLocked(bytes);
}

// Selects the channel, then writes data so that demultiplex's rules give it back unchanged. On
// channel 1 the data DF D5 becomes DF D1 DF DE D5, while DF 41 needs no extra byte and becomes DF
// D1 DF 41.
std::vector<uint8_t> ConsoleSimulator::frame(int channel, const std::vector<uint8_t>& data)
{
    std::vector<uint8_t> out{0xDF, (uint8_t) (0xD0 + channel)};
    for (size_t i = 0; i < data.size(); ++i)
    {
        out.push_back(data[i]);
        if (data[i] == 0xDF)
        {
            // A DF before D0 to DE would read as a selector or an escape, and one at the very end
            // would leave the reader waiting for the next byte to settle it; the DE ends both
            // doubts.
            const bool last = i + 1 == data.size();
            if (last || (data[i + 1] >= 0xD0 && data[i + 1] <= 0xDE))
                out.push_back(0xDE);
        }
    }
    return out;
}

std::vector<uint8_t> ConsoleSimulator::changeRecord(uint32_t hash, float value)
{
    Record r;
    r.hash = hash;
    r.token = 0xD5;
    r.real = value;
    return changeRecord(r);
}

// The record's token picks just the kind (real, text or whole number); the token written follows
// from the size of the value. The whole number 5 is the byte 05, 64 is D3 00 40, -1 is D3 FF FF
// and 40000 is D4 00 00 9C 40.
std::vector<uint8_t> ConsoleSimulator::changeRecord(const Record& r)
{
    const uint32_t h = r.hash;
    std::vector<uint8_t> out{0xD7, (uint8_t) (h >> 24), (uint8_t) (h >> 16), (uint8_t) (h >> 8), (uint8_t) h};
    if (isRealToken(r.token))
    {
        uint32_t bits;
        // Copies the bit pattern, which is then sent high byte first: 1.0 goes out as 3F 80 00 00.
        std::memcpy(&bits, &r.real, 4);
        out.insert(out.end(),
                   {0xD5, (uint8_t) (bits >> 24), (uint8_t) (bits >> 16), (uint8_t) (bits >> 8), (uint8_t) bits});
    }
    else if (isTextToken(r.token))
    {
        // A longer text is cut, because the length byte holds the length less one and so reaches
        // 256. 3 characters give the token 82, 64 give BF, and 65 give D1 40.
        const size_t n = std::min<size_t>(r.text.size(), 256);
        if (n == 0)
            out.push_back(0xD0);
        else if (n <= 64)
            out.push_back((uint8_t) (0x7F + n));
        else
            out.insert(out.end(), {0xD1, (uint8_t) (n - 1)});
        out.insert(out.end(), r.text.begin(), r.text.begin() + (long) n);
    }
    else if (r.integer >= 0 && r.integer <= 0x3F)
        out.push_back((uint8_t) r.integer);
    else if (r.integer >= -32768 && r.integer <= 32767)
        out.insert(out.end(), {0xD3, (uint8_t) (r.integer >> 8), (uint8_t) r.integer});
    else
        out.insert(out.end(), {0xD4, (uint8_t) (r.integer >> 24), (uint8_t) (r.integer >> 16),
                               (uint8_t) (r.integer >> 8), (uint8_t) r.integer});
    return out;
}

void ConsoleSimulator::holdDeviceChains()
{
    auto holdText = [this](const std::string& path, const std::string& text)
    {
        Record r;
        r.hash = pathHash(path);
        // Marks the record as text and nothing more; changeRecord works out the real length token
        // when it is sent.
        r.token = 0x80;
        r.text = text;
        held[r.hash] = r;
    };
    // The letters name the ports in the paths, from "$stat.A.dev" on. A port with an empty chain
    // gets no record at all, so a request for it is answered with the end mark alone.
    const char ports[] = "ABC";
    for (int port = 0; port < 3; ++port)
        if (const auto chain = ae::devices::simulatedAes50Chain(port); !chain.empty())
            holdText(std::string("$stat.") + ports[port] + ".dev", chain);
    holdText("$stat.tx_devices", ae::devices::simulatedStageBoxChain());
    Record status;
    status.hash = pathHash("$stat.tx_stat");
    status.token = 0xD4;
    status.integer = linkStatusOk;
    held[status.hash] = status;
}

// One leading slash is dropped, so "/a.b" and "a.b" name the same value.
uint32_t ConsoleSimulator::pathHash(const std::string& path)
{
    const std::string text = !path.empty() && path[0] == '/' ? path.substr(1) : path;
    return ncl::hashText(text.c_str(), (int) text.size(), true, ncl::pathHashSeed);
}

bool ConsoleSimulator::sendNodeChange(uint32_t hash, float value)
{
    Record r;
    r.hash = hash;
    r.token = 0xD5;
    r.real = value;
    return changeOnConsole(r);
}

// Splits the line at its first blank into path and value, and gives the value the narrowest kind
// that fits: "-12" is a whole number, "0.5" a real, "Lead" a text. False when there is no value,
// else whether the change reached a client.
bool ConsoleSimulator::type(const std::string& line)
{
    const auto space = line.find_first_of(" \t");
    const auto valueStart = line.find_first_not_of(" \t", space);
    if (space == std::string::npos || valueStart == std::string::npos)
        return false;
    Record r;
    r.hash = pathHash(line.substr(0, space));
    const auto valueEnd = line.find_last_not_of(" \t\r");
    // Blanks inside the value stay, those after it and a carriage return go: "path Lead Vox "
    // gives "Lead Vox".
    const std::string value = line.substr(valueStart, valueEnd + 1 - valueStart);
    long whole = 0;
    // long can be wider than the 32 bits a record holds, so 3000000000 fails the range check and
    // is sent as a real.
    if (wholeNumber(value, whole, [](const char* t, char** e) { return std::strtol(t, e, 10); }) &&
        whole >= INT32_MIN && whole <= INT32_MAX)
    {
        r.token = 0xD4;
        r.integer = (int32_t) whole;
    }
    else if (wholeNumber(value, r.real, [](const char* t, char** e) { return std::strtof(t, e); }))
        r.token = 0xD5;
    else
    {
        r.token = 0x80;
        r.text = value;
    }
    return changeOnConsole(r);
}

// Sends the change before the values derived from it, so the editor sees cause before consequence.
// It is held even when no client is connected. With a node channel installed nothing is held or
// derived here.
bool ConsoleSimulator::changeOnConsole(const Record& r)
{
    std::lock_guard<std::mutex> lock(mutex);
    const bool sent = sendLocked(frame(1, changeRecord(r)));
    if (!nodeChannel)
    {
        held[r.hash] = r;
        deriveAndSend();
    }
    return sent;
}

// Copies the record out under the lock; out is left untouched when the path is not held.
bool ConsoleSimulator::heldValue(const std::string& path, Record& out)
{
    std::lock_guard<std::mutex> lock(mutex);
    const auto it = held.find(pathHash(path));
    if (it == held.end())
        return false;
    out = it->second;
    return true;
}

// Works out the derived values again and sends those that moved, together in one frame. The caller
// must hold the mutex. Each new value is also held, so later requests return it even if no client
// was there to receive it now.
void ConsoleSimulator::deriveAndSend()
{
    changed = false;
    std::vector<uint8_t> records;
    for (const auto& d : ae::derivations::deriveAll(HeldState(held)))
    {
        Record r;
        r.hash = pathHash(d.path);
        // A path not seen before starts at 0 here, so a first value of 0 counts as no change.
        float& last = derived[r.hash];
        if (last == d.value)
            continue;
        last = d.value;
        // Levels travel as reals, the rest as whole numbers with any fraction cut off; both fields
        // are filled and the token decides which one is read.
        r.token = d.level ? 0xD5 : 0xD4;
        r.real = d.value;
        r.integer = (int32_t) d.value;
        held[r.hash] = r;
        const auto bytes = changeRecord(r);
        records.insert(records.end(), bytes.begin(), bytes.end());
    }
    if (!records.empty())
        sendLocked(frame(1, records));
}

// Answers with the records asked for and a closing DE. A hash that is not held gets the DE alone,
// so the editor still learns that the reply is over. The whole state comes in the map's order,
// which is not a fixed one. The caller must hold the mutex.
void ConsoleSimulator::answerRequest(bool wholeState)
{
    std::vector<uint8_t> reply;
    auto add = [&reply](const Record& r)
    {
        const auto bytes = changeRecord(r);
        reply.insert(reply.end(), bytes.begin(), bytes.end());
    };
    if (wholeState)
        for (const auto& entry : held)
            add(entry.second);
    else if (const auto it = held.find(hash); it != held.end())
        add(it->second);
    reply.push_back(0xDE);
    sendLocked(frame(1, reply));
}

// The caller must hold the mutex, which also keeps frames sent from different threads from mixing
// on the stream.
bool ConsoleSimulator::sendLocked(const std::vector<uint8_t>& bytes)
{
    return clientFd >= 0 && sendAll(clientFd, bytes);
}

bool ConsoleSimulator::sendDatagram(const std::vector<uint8_t>& bytes)
{
    const int port = announcedPort();
    // No datagram can go out until a usable port is known.
    if (port <= 0)
        return false;
    sockaddr_in to = loopbackAddress(port);
    const ssize_t n = ::sendto(udpFd, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof(to));
    std::lock_guard<std::mutex> lock(mutex);
    // Counted and timed even when the send failed, so the quiet filler in loop() waits a full
    // period after each attempt.
    ++sentDatagrams;
    lastDatagramTime = Clock::now();
    return n == (ssize_t) bytes.size();
}

// Builds the datagram for the newest subscription: its id, then the values of its entries in
// order, 16 bits each, high byte first. One entry of group 5 has 4 values, so the datagram is 4 +
// 8 = 12 bytes. The layout must agree with valuesPerEntry.
std::vector<uint8_t> ConsoleSimulator::meterDatagram(const MeterFill& fill)
{
    const auto subs = subscriptions();
    const Subscription latest = subs.empty() ? Subscription{} : subs.back();
    std::vector<uint8_t> out{(uint8_t) (latest.id >> 24), (uint8_t) (latest.id >> 16), (uint8_t) (latest.id >> 8),
                             (uint8_t) latest.id};
    for (const auto& [group, index] : latest.entries)
        for (int k = 0; k < valuesPerEntry(group, index); ++k)
        {
            const auto v = (uint16_t) fill(group, index, k);
            out.push_back((uint8_t) (v >> 8));
            out.push_back((uint8_t) v);
        }
    return out;
}

// Takes effect on a later pass of loop(), replacing a stream already running. The due time carries
// over, so the first datagram of a faster stream may wait out the old interval.
void ConsoleSimulator::startMeterStream(int intervalMs, MeterFill fill)
{
    std::lock_guard<std::mutex> lock(mutex);
    streamFill = std::move(fill);
    streamInterval = intervalMs;
}

// Ends the quiet filler of keepMetersFlowing as well, so the simulator's thread falls silent.
void ConsoleSimulator::stopMeterStream()
{
    std::lock_guard<std::mutex> lock(mutex);
    streamInterval = 0;
    keepFlowingQuiet = 0;
}

// Makes loop() send an empty datagram whenever none has gone out for quietMs; 0 turns this off.
void ConsoleSimulator::keepMetersFlowing(int quietMs)
{
    std::lock_guard<std::mutex> lock(mutex);
    keepFlowingQuiet = quietMs;
}

// May run while the simulator's thread still has the old descriptor from its poll; receiveStream
// compares it with clientFd again before reading.
void ConsoleSimulator::closeClient()
{
    std::lock_guard<std::mutex> lock(mutex);
    if (clientFd >= 0)
        ::close(clientFd);
    clientFd = -1;
}

// The number of values for one subscribed entry. Groups up to 4 have 11 whatever the index; groups
// 7 and 8 look the index up, so index 1 gives 8 in either, and an index past the table gives 0.
int ConsoleSimulator::valuesPerEntry(int group, int index)
{
    static const int inputCounts[18] = {24, 8, 48, 48, 48, 32, 48, 64, 64, 4, 2, 56, 2, 32, 8, 16, 32, 4};
    static const int outputCounts[11] = {8, 8, 48, 48, 48, 32, 48, 64, 64, 4, 2};
    if (group <= 4)
        return 11;
    switch (group)
    {
        case 5:
            return 4;
        case 6:
            return 10;
        case 7:
            return index < 18 ? inputCounts[index] : 0;
        case 8:
            return index < 11 ? outputCounts[index] : 0;
        case 9:
            return 6;
        default:
            return 120;
    }
}

void ConsoleSimulator::loop()
{
    auto nextMeters = std::chrono::steady_clock::now();
    while (running)
    {
        int client;
        {
            std::lock_guard<std::mutex> lock(mutex);
            client = clientFd;
        }
        // The client is polled just when there is one. The 5 ms limit lets the loop look at the
        // meter times and the running flag without traffic, and is also the coarseness of the
        // meter stream.
        pollfd fds[3] = {{listenFd, POLLIN, 0}, {udpFd, POLLIN, 0}, {client, POLLIN, 0}};
        ::poll(fds, client >= 0 ? 3 : 2, 5);

        if ((fds[0].revents & POLLIN) != 0)
            acceptClient();
        if ((fds[1].revents & POLLIN) != 0)
            receiveProbe();
        if (client >= 0 && (fds[2].revents & (POLLIN | POLLHUP | POLLERR)) != 0)
            receiveStream(client);

        // Copied under the lock but called after it is released, since sendDatagram takes the same
        // mutex.
        MeterFill fill;
        bool quiet = false;
        {
            std::lock_guard<std::mutex> lock(mutex);
            const auto now = std::chrono::steady_clock::now();
            if (streamInterval > 0 && now >= nextMeters)
            {
                fill = streamFill;
                // Counted from now, not from the time it was due: after a late pass one datagram
                // goes out, with no burst to catch up.
                nextMeters = now + std::chrono::milliseconds(streamInterval);
            }
            quiet = keepFlowingQuiet > 0 && now - lastDatagramTime >= std::chrono::milliseconds(keepFlowingQuiet);
        }
        if (fill)
            sendMeters(fill);
        else if (quiet)
            sendDatagram(unsubscribedDatagram);
    }
}

void ConsoleSimulator::acceptClient()
{
    const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0)
        return;
    std::lock_guard<std::mutex> lock(mutex);
    if (clientFd >= 0)
        ::close(clientFd);
    // The newest connection wins; an earlier one has been closed just above.
    clientFd = fd;
    ++accepted;
    // Framing starts afresh, so half an escape from the last connection cannot swallow the first
    // byte of this one, and bytes before the first selector are dropped.
    escape = false;
    channel = -1;
}

void ConsoleSimulator::receiveProbe()
{
    uint8_t buffer[2048];
    sockaddr_in from{};
    socklen_t len = sizeof(from);
    const ssize_t n = ::recvfrom(udpFd, buffer, sizeof(buffer), 0, reinterpret_cast<sockaddr*>(&from), &len);
    if (n < 0)
        return;
    std::string reply;
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Each datagram is logged, whether or not it is a probe that gets an answer.
        probeLog.emplace_back(buffer, buffer + n);
        reply = replyText;
    }
    if (n == 5 && std::memcmp(buffer, "ZARN?", 5) == 0 && !reply.empty())
    {
        // The reply is the four letters, a byte 01 and the text: for "abc" that is 8 bytes.
        std::string datagram = std::string("ZARN") + '\x01' + reply;
        ::sendto(udpFd, datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr*>(&from), len);
    }
}

// Waits for a running callback to finish, so once this returns the old channel is not called
// again. It must not be called from inside the callback, which runs with channelMutex held.
void ConsoleSimulator::setNodeChannel(NodeChannel channel)
{
    std::lock_guard<std::mutex> running(channelMutex);
    std::lock_guard<std::mutex> lock(mutex);
    nodeChannel = std::move(channel);
}

void ConsoleSimulator::receiveStream(int fd)
{
    uint8_t buffer[4096];
    std::unique_lock<std::mutex> lock(mutex);
    // The descriptor may have been closed (and its number reused) since the poll: read only the current one.
    if (clientFd != fd)
        return;
    // Must not wait: the mutex is held here, and a blocked read would stop every other user of it.
    const ssize_t n = ::recv(fd, buffer, sizeof(buffer), MSG_DONTWAIT);
    if (n <= 0)
    {
        // 0 means the other side closed the connection; a negative result, such as nothing to read
        // yet, leaves the client in place.
        if (n == 0)
        {
            ::close(clientFd);
            clientFd = -1;
        }
        return;
    }
    for (ssize_t i = 0; i < n; ++i)
        demultiplex(buffer[i]);
    // Done once for the whole read, so many writes arriving together cause one derivation.
    if (changed)
        deriveAndSend();
    // Each control message is written (and flushed) on its own: an id with nothing after it is a renewal.
    if (control.size() == 5 && control[0] == 0xD4)
    {
        renewalTimes.push_back(Clock::now());
        logEvent("renew");
        control.clear();
    }
    if (!nodeChannel || forwarded.empty())
        return;
    // The model sends from here: it must find the lock free.
    const auto bytes = std::exchange(forwarded, {});
    lock.unlock();
    // Taken after the mutex is released, as setNodeChannel takes the two in the other nesting and
    // holding both here could deadlock. The channel is tested again because it may have been
    // removed in between; channelMutex alone is enough to read it, as it is set under both.
    std::lock_guard<std::mutex> running(channelMutex);
    if (nodeChannel)
        nodeChannel(bytes.data(), (int) bytes.size());
}

// The framing as the console reads it: DF Dn selects, DF DE and DF DF carry DF, DF b carries DF and b.
void ConsoleSimulator::demultiplex(uint8_t b)
{
    // The stream as it came, with selectors and escapes still in it.
    raw.push_back(b);
    if (!escape)
    {
        if (b == 0xDF)
            escape = true;
        else
            onByte(b);
        return;
    }
    if (b == 0xDF)
    {
        // One DF is settled as data, but escape stays set because the second may itself begin a
        // sequence: DF DF D1 gives a DF and then selects channel 1.
        onByte(0xDF);
        return;
    }
    escape = false;
    if (b >= 0xD0 && b <= 0xDD)
        channel = b - 0xD0;
    else if (b == 0xDE)
        onByte(0xDF);
    else
    {
        onByte(0xDF);
        onByte(b);
    }
}

void ConsoleSimulator::onByte(uint8_t b)
{
    if (channel < 0)
        return;
    channels[channel].push_back(b);
    // The installed channel gets these bytes as well as the decoder below, so the logs fill either
    // way.
    if (channel == 1 && nodeChannel)
        forwarded.push_back(b);
    if (channel == 1)
        nodeByte(b);
    else if (channel == 3)
        controlByte(b);
}

// Channel 1: hash jumps, value tokens and requests, enough to see what the editor writes.
void ConsoleSimulator::nodeByte(uint8_t b)
{
    // Inside a token each byte is data, even one that looks like a token. The state lives in
    // members, so a token may be split between reads.
    if (need > 0)
    {
        pending.push_back(b);
        // The length byte holds the length less one, and it counts in pending itself: 40 hex means
        // 65 characters, so 66 bytes are needed.
        if (pendingToken == 0xD1 && pending.size() == 1)
            need = b + 2;
        if ((int) pending.size() < need)
            return;
        need = 0;
        finishToken();
        return;
    }
    pendingToken = b;
    pending.clear();
    if (b == 0xD7 || b == 0xD5 || b == 0xD6 || b == 0xD4)
        need = 4;
    else if (b == 0xD3)
        need = 2;
    else if (b == 0xD1)
        need = 1;
    else if (b >= 0x80 && b <= 0xBF)
        need = b - 0x7F;
    else
        finishToken();
}

// Acts on a complete token. A hash jump sets the target for the next value or request, and either
// one uses it up, so a further value needs a jump of its own.
void ConsoleSimulator::finishToken()
{
    const uint8_t t = pendingToken;
    auto be32 = [this]
    { return (uint32_t) pending[0] << 24 | (uint32_t) pending[1] << 16 | (uint32_t) pending[2] << 8 | pending[3]; };
    if (t == 0xD7)
    {
        hash = be32();
        hasHash = true;
        atBase = false;
        return;
    }
    if (t == 0xDA)
    {
        hasHash = false;
        atBase = true;
        return;
    }
    if (t == 0xDC || t == 0xDD)
    {
        if (hasHash)
        {
            // A DD request is logged without an answer; a DC is answered here unless a node
            // channel is installed to do it.
            logEvent(t == 0xDC ? "values" : "describe");
            requestHashLog.push_back(hash);
            if (t == 0xDC && !nodeChannel)
                answerRequest(false);
        }
        else if (atBase && t == 0xDC)
        {
            // DC with no hash after DA asks for everything held.
            logEvent("state");
            if (!nodeChannel)
                answerRequest(true);
        }
        hasHash = false;
        return;
    }
    if (t == 0xDE)
        return;

    Record r;
    r.hash = hash;
    r.token = t;
    if (t <= 0x3F)
        r.integer = t;
    else if (t == 0xD5 || t == 0xD6)
    {
        const uint32_t bits = be32();
        std::memcpy(&r.real, &bits, 4);
    }
    else if (t == 0xD3)
        r.integer = (int16_t) (pending[0] << 8 | pending[1]);
    else if (t == 0xD4)
        r.integer = (int32_t) be32();
    else if (t >= 0x80 && t <= 0xBF)
        r.text.assign(pending.begin(), pending.end());
    else if (t == 0xD1)
        r.text.assign(pending.begin() + 1, pending.end());
    else if (t != 0xD0)
        return;
    // A value with no hash before it has no target and is dropped.
    if (hasHash)
    {
        recordLog.push_back(r);
        if (!nodeChannel && t != positionToken)
        {
            held[r.hash] = r;
            // receiveStream derives once the whole read is decoded.
            changed = true;
        }
    }
    hasHash = false;
}

// Channel 3: D3 port(2) DE; D4 id(4) then DC, selectors and indices, DE; or D4 id(4) alone (renewal).
void ConsoleSimulator::controlByte(uint8_t b)
{
    control.push_back(b);
    const auto& c = control;
    if (c[0] == 0xD3)
    {
        // The fourth byte ends the message, and the port is high byte first: 27 10 gives 10000.
        if (c.size() == 4)
        {
            editorPort = c[1] << 8 | c[2];
            logEvent("port");
            control.clear();
        }
        return;
    }
    if (c[0] != 0xD4)
    {
        control.clear();
        return;
    }
    // An id alone is five bytes, so it takes the sixth to tell a subscription from a renewal.
    // receiveStream settles the case where no sixth byte came with the read.
    if (c.size() < 6)
        return;
    if (c[5] != 0xDC)
    {
        // A renewal; the byte after its id starts the next message.
        renewalTimes.push_back(Clock::now());
        logEvent("renew");
        control.clear();
        // The message buffer is empty again, so this call takes b as a first byte and goes no
        // deeper.
        controlByte(b);
        return;
    }
    if (b != 0xDE)
        return;
    Subscription s;
    s.id = (uint32_t) c[1] << 24 | (uint32_t) c[2] << 16 | (uint32_t) c[3] << 8 | c[4];
    s.bytes = c;
    s.received = Clock::now();
    int group = -1;
    // Skips the D4, the id and the DC in front and the DE at the end. A selector sets the group
    // for the indices after it: AB 02 A9 gives the entries (0, 2) and (9, 0).
    for (size_t i = 6; i + 1 < c.size(); ++i)
    {
        const uint8_t v = c[i];
        if (v >= 0xAB && v <= 0xAF)
            group = v - 0xAB;
        else if (v >= 0xA5 && v <= 0xAA)
            group = v - 0xA0;
        else
        {
            s.entries.emplace_back(group, v);
            continue;
        }
        // Groups 9 and 10 have no index, so the selector alone makes an entry, with index 0.
        if (group >= 9)
            s.entries.emplace_back(group, 0);
    }
    subscriptionLog.push_back(s);
    logEvent("sub");
    control.clear();
}

// Both logs grow together, so the time at a position belongs to the event at the same position.
// The callers hold the mutex.
void ConsoleSimulator::logEvent(const char* event)
{
    eventLog.push_back(event);
    eventTimeLog.push_back(std::chrono::steady_clock::now());
}

} // namespace zarn::test
