// A console stand-in on 127.0.0.1 for the link tests, written from the wire formats alone (own framing and parsing).
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace zarn::test
{
/**
    Listens for the editor's TCP connection and its UDP probes on 127.0.0.1 (ephemeral ports), and plays the
    console's side:
    - answers the discovery probe with "ZARN", one byte and the reply text;
    - accepts one TCP connection, splits the stream into channels with its own decoder and parses channel 1
      (change records and requests) and channel 3 (port announcement, subscriptions, renewals);
    - keeps a console state of its own: every value the editor writes and every change made on the console (type,
      sendNodeChange) by hash. After each change it derives what a console derives (ae::derivations: solo lamps,
      effective mutes and faders) and sends each derived value that moved as a change record; a request for values
      is answered from the state (a parameter it holds, or all it holds);
    - sends framed channel-1 bytes, raw bytes, and meter datagrams following the latest subscription.
    It never reuses the editor's encoder or decoder, so it catches their faults. One thread, bounded waits; the
    state and the socket are guarded by one mutex.
*/
class ConsoleSimulator
{
public:
    using Clock = std::chrono::steady_clock;

    struct Record
    {
        uint32_t hash = 0;
        uint8_t token = 0; // the value token's first byte
        float real = 0;
        int32_t integer = 0;
        std::string text;
    };

    struct Subscription
    {
        uint32_t id = 0;
        std::vector<std::pair<int, int>> entries; // (group, index) in order
        std::vector<uint8_t> bytes;               // the whole message, D4 to DE
        Clock::time_point received;
    };

    using MeterFill = std::function<int16_t(int group, int index, int k)>;

    /** Ports 0 (the tests) take free ones; the simulator program passes the console's port 2222. */
    explicit ConsoleSimulator(int tcpPortIn = 0, int udpPortIn = 0);
    ~ConsoleSimulator();

    ConsoleSimulator(const ConsoleSimulator&) = delete;
    ConsoleSimulator& operator=(const ConsoleSimulator&) = delete;

    /** False when a port was taken already (another console or simulator on this computer). */
    bool isBound() const { return bound; }
    int tcpPort() const { return tcp; }
    int udpPort() const { return udp; }

    /** The text after the product word and the unexamined byte; empty: no reply at all. */
    void setDiscoveryReply(std::string text);
    /** Where replies claim to come from (the first field of the default text). */
    static constexpr const char* defaultReply = "127.0.0.1,SIM,full,X1,3.1";

    // ---- observations -------------------------------------------------------------------------------------

    std::vector<std::vector<uint8_t>> probes() { return locked(probeLog); }
    bool hasClient() { return locked(clientFd) >= 0; }
    int acceptedCount() { return locked(accepted); }
    std::vector<uint8_t> rawReceived() { return locked(raw); }
    std::vector<uint8_t> channelBytes(int channel);
    /** Control and request events in arrival order: "port", "sub", "renew", "state", "values", "describe". */
    std::vector<std::string> events() { return locked(eventLog); }
    /** When each event arrived. */
    std::vector<Clock::time_point> eventTimes() { return locked(eventTimeLog); }
    int announcedPort() { return locked(editorPort); }
    std::vector<Subscription> subscriptions() { return locked(subscriptionLog); }
    int renewals() { return (int) locked(renewalTimes).size(); }
    /** When each renewal arrived. */
    std::vector<Clock::time_point> renewalArrivals() { return locked(renewalTimes); }
    std::vector<Record> records() { return locked(recordLog); }
    std::vector<uint32_t> requestHashes() { return locked(requestHashLog); }
    int datagramsSent() { return locked(sentDatagrams); }
    /** When the last meter datagram went out. */
    Clock::time_point lastDatagramSent() { return locked(lastDatagramTime); }

    // ---- actions ------------------------------------------------------------------------------------------

    /** Bytes onto the TCP stream as they are. */
    bool sendRaw(const std::vector<uint8_t>& bytes);

    /** Data framed onto a channel: a selection, then each data byte, DF escaped where the next byte needs it. */
    static std::vector<uint8_t> frame(int channel, const std::vector<uint8_t>& data);

    /** A change record with a real value (D5). */
    static std::vector<uint8_t> changeRecord(uint32_t hash, float value);
    /** A change record with the value token a console writes for the record's kind: an integer, a real, a text. */
    static std::vector<uint8_t> changeRecord(const Record& record);

    /** A change made on the console: applied to its state, sent as a real value, then what it derives. False when
        no editor is connected (the state keeps the change). */
    bool sendNodeChange(uint32_t hash, float value);

    /** The "tx_stat" the console holds from the start: the stage-box link is up ("OK"). */
    static constexpr int linkStatusOk = 1;

    /**
        A line typed on the console, "path value" ("ch.1.mute 1", "ch.1.fdr -10.5", "cfg.solo.mode SIP",
        "ch.2.tags #M1,#D2"): the path is the numeric path below the audio-engine root; a whole number travels as
        an integer, another number as a real value, anything else as a text. Applied and sent as sendNodeChange;
        false also for a line without a value.
    */
    bool type(const std::string& line);

    /** The hash a console addresses a parameter by: that of its path below the root, without a leading "/". */
    static uint32_t pathHash(const std::string& path);

    /** The value the console holds at path (as the editor or the console last set it, or derived), if any. */
    bool heldValue(const std::string& path, Record& out);

    /** Receives the channel-1 bytes of the editor, in order, on the simulator's thread and outside its lock. */
    using NodeChannel = std::function<void(const uint8_t* data, int length)>;

    /**
        Hands channel 1 to a console model of its own (the simulator program's state model): from then on every
        channel-1 byte goes to it, and the simulator's own state no longer follows, derives or answers; the records
        are still parsed and logged. Set it before a connection is made; once it returns, the previous channel is
        not called any more.
    */
    void setNodeChannel(NodeChannel channel);

    /** One datagram from the simulator's UDP socket to the editor's announced port. */
    bool sendDatagram(const std::vector<uint8_t>& bytes);

    /** The meter datagram for the latest subscription: its id, then every entry's values from fill. */
    std::vector<uint8_t> meterDatagram(const MeterFill& fill);

    bool sendMeters(const MeterFill& fill) { return sendDatagram(meterDatagram(fill)); }

    /** Sends a meter datagram every intervalMs from the simulator's thread until stopMeterStream. */
    void startMeterStream(int intervalMs, MeterFill fill);
    /** Ends the stream and the datagrams of keepMetersFlowing. */
    void stopMeterStream();

    /**
        As a console sends meters all along (four silent seconds count as a lost link): from now on, whenever no meter
        datagram has gone out for quietMs, sends one under an id the editor never subscribed with, which sets no meter
        and only feeds the editor's watchdog (and ticks its meters), until stopMeterStream.
    */
    void keepMetersFlowing(int quietMs = 2000);

    /** Closes the accepted connection, as a console that goes away. */
    void closeClient();

    /** Values per subscription entry, from the console's side of the table. */
    static int valuesPerEntry(int group, int index);

private:
    template <typename T> T locked(const T& value)
    {
        std::lock_guard<std::mutex> lock(mutex);
        return value;
    }

    void loop();
    void acceptClient();
    void receiveProbe();
    void receiveStream(int fd);
    void demultiplex(uint8_t b);
    void onByte(uint8_t b);
    void nodeByte(uint8_t b);
    void finishToken();
    void controlByte(uint8_t b);
    void logEvent(const char* event);

    // The console's state; all under the mutex.
    class HeldState;
    /** The devices on the AES50 ports and the stage-box link, from the editor's device tables, held from the start. */
    void holdDeviceChains();
    /** A change made on the console: held, sent, and followed by what it derives. */
    bool changeOnConsole(const Record& record);
    /** Derives, and sends each derived value that moved since the last derivation. */
    void deriveAndSend();
    void answerRequest(bool wholeState);
    bool sendLocked(const std::vector<uint8_t>& bytes);

    int listenFd = -1;
    int udpFd = -1;
    int tcp = 0;
    int udp = 0;
    bool bound = false;
    std::atomic<bool> running{true};
    std::thread worker;

    std::mutex mutex;
    int clientFd = -1;
    int accepted = 0;
    std::string replyText = defaultReply;
    std::vector<std::vector<uint8_t>> probeLog;
    std::vector<uint8_t> raw;
    std::map<int, std::vector<uint8_t>> channels;
    std::vector<std::string> eventLog;
    std::vector<Clock::time_point> eventTimeLog;
    std::vector<Subscription> subscriptionLog;
    std::vector<Record> recordLog;
    std::vector<uint32_t> requestHashLog;
    int editorPort = 0;
    std::vector<Clock::time_point> renewalTimes;
    int sentDatagrams = 0;
    Clock::time_point lastDatagramTime;
    MeterFill streamFill;
    int streamInterval = 0;
    int keepFlowingQuiet = 0;
    std::unordered_map<uint32_t, Record> held;
    std::unordered_map<uint32_t, float> derived;
    bool changed = false;
    NodeChannel nodeChannel;
    std::vector<uint8_t> forwarded;
    // Held while the node channel runs, which takes the mutex to send: always this one first, then the mutex.
    std::mutex channelMutex;

    // The decoder's state, touched only by the simulator's thread under the mutex.
    bool escape = false;
    int channel = -1;
    uint8_t pendingToken = 0;
    int need = 0;
    std::vector<uint8_t> pending;
    uint32_t hash = 0;
    bool hasHash = false;
    bool atBase = false;
    std::vector<uint8_t> control;
};
} // namespace zarn::test
