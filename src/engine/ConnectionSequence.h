// Connecting the editor to a console: the automatic connection, the firmware gate, the connection sequence with its
// first synchronisation, disconnecting, the lost link, and the state writes that follow the connection.
#pragma once

#include "console/NetworkStatus.h"
#include "engine/ConnectionPrompts.h"
#include "ncl/Clistener.h"

#include <array>
#include <functional>
#include <memory>

class CcontrolEngine;
class Clocalprefs;
class Csetnetwork;

/** Where the search for consoles sends its first probe and its last one. */
namespace discovery
{
constexpr const char* firstProbeAddress = "192.168.1.1";
constexpr const char* broadcastAddress = "255.255.255.255";

/**
    One round of the search, in order: firstProbeAddress, the directed broadcast of each network of this computer,
    broadcastAddress, and last the address typed under MANUAL IP ADDRESS when it is a dotted IPv4 address not probed
    already. A console on another network never hears the broadcasts: probing its address in every round is how a
    console reached that way is found again after a lost link.
*/
juce::StringArray probeRound(const juce::String& typedAddress);
} // namespace discovery

/**
    The connection with one console, without a display: the connect page lists the consoles and shows the state, this
    class connects, synchronises, disconnects and reacts to a lost link.

    Who calls whom, all on the message thread: the page hands it every discovery reply (consoleAnswered), the console
    the user selected (setSelectedConsole) and the user's CONNECT, SYNCHRONIZE and disconnects. The sequence talks to
    the console link's free functions, blocks the message thread for its three 50 ms pauses, and asks its questions
    through ConnectionPrompts; it goes on in their answers. While a question is open no discovery reply starts a
    connection, but for the reconnection awaited after a lost link, which closes every dialog still open; a lost
    link closes the synchronisation questions of the connection it ended. It hears "status" of "_local" "setup"
    "network" (the link watchdog writes consolesListed while online: the link is lost), the expansion card type and
    the console-model texts, and tells its View what changed.

    The connection state lives in "_local" "setup" "network" and in the editor-local control engine's online flag,
    so that other pages can follow it.
*/
class ConnectionSequence : private ncl::ClistenCallbackHandler
{
public:
    /** The page in front of the sequence: the device list it keeps, and what it shows of the connection. */
    class View
    {
    public:
        virtual ~View() = default;
        /** Consoles listed now: a disconnect leaves consolesListed with some, noConsole without. */
        virtual int listedConsoles() const = 0;
        /** Selects the listed console at row, handing it back through setSelectedConsole. */
        virtual void selectRow(int row) = 0;
        /** "status" changed; called before the sequence reacts to a lost link. */
        virtual void statusChanged(console::NetworkStatus status) = 0;
        /** The connection stands and its first synchronisation is settled (done or declined). */
        virtual void connectionOpened() = 0;
        /** The connection was closed, or refused before it was made. */
        virtual void connectionClosed() = 0;
    };

    static constexpr int pauseMs = 50;

    /** Needs the started engine (the editor-local control engine and the audio-engine tree). Both are kept. */
    ConnectionSequence(ConnectionPrompts& prompts, View& view);
    ~ConnectionSequence();

    /** The console the next connection goes to; tells the link its address. */
    void setSelectedConsole(const ConsoleInfo& console);
    const ConsoleInfo& getSelectedConsole() const { return selected; }

    /**
        A discovery reply, merged by the page into row. The first reply makes the status consolesListed. A console
        answering for the first time (firstAnswer) while nothing is connected or asked, and that is the one the editor
        was last connected to (same address or name), is connected at once when reconnecting or AUTO CONNECT is on;
        otherwise it is offered once, and declining forgets it. While a reconnection is awaited, an open question does
       not hold it back (every open dialog closes first), and a later answer of that console connects too (after a
        refused connection it stays listed).
    */
    void consoleAnswered(const ConsoleInfo& console, int row, bool firstAnswer);

    /** The firmware gate, then connect() or the refusal; nothing while connected. */
    void connectSelected();
    /**
        The connection sequence with the selected console, up to and including its first synchronisation. A console
        that does not accept the connection is reported; with AUTO CONNECT on, a reconnection is awaited: its next
        answer connects again without a question, and such attempts are not reported again while they fail.
    */
    void connect();
    void disconnect();
    /** disconnect() when a connection stands; true when it did. */
    bool disconnectIfConnected();
    /** SYNCHRONIZE: another synchronisation in the stored direction, while connected. */
    void synchronize();
    /** Asks before another console replaces the connected one; answer runs in the question's answer. */
    void confirmSwitchConsole(std::function<void(bool yes)> answer);
    /** The device list was emptied: no console is listed. */
    void markNoConsole();

    bool isOnline() const;
    bool isQuestionOpen() const { return openQuestions > 0; }

private:
    enum Tag : int
    {
        statusTag,
        cardTypeTag,
        consoleModelTextTag,
        modelTag,
        tagCount
    };

    void listenCallback(int tag, ncl::Cnode* node) override;
    console::NetworkStatus status() const;
    void setStatus(console::NetworkStatus status);
    void offerConnection(const ConsoleInfo& console, int row);
    void connectRow(int row);
    void askSynchronisation();
    void syncByDirection();
    void afterSynchronisation();
    void requestConsoleStatus();
    void clearReadOnlyMarks();
    void updateCardNames();
    void applyConsoleModelText();
    void applyModel();
    void handleStatus();
    void handleLostLink();
    /** True while the connection numbered asked stands. */
    bool isStillConnected(int asked) const;
    /** Counts a question while it is open; the answer runs after the count went down. */
    template <typename Answer> std::function<void(Answer)> counted(std::function<void(Answer)> answer);

    ConnectionPrompts& prompts;
    View& view;
    CcontrolEngine* local;
    Csetnetwork* network;
    Clocalprefs* prefs;
    ConsoleInfo selected;
    /** Numbers the connections, counted up as each is made and as it ends (closed or lost): a synchronisation
        answer acts only on the connection it was asked about. */
    int connection = 0;
    int openQuestions = 0;
    bool offerOpen = false;
    /** The attempt under way is one a lost link or a refusal left waiting for (tryreconnect was on). */
    bool reconnecting = false;
    std::array<std::unique_ptr<ncl::Clistener>, tagCount> listeners;

    JUCE_DECLARE_NON_COPYABLE(ConnectionSequence)
};
