// The console link's front: creation, connect and disconnect, requests, state push, discovery and meters.
#pragma once

#include <juce_core/juce_core.h>

namespace ncl
{
class Cnode;
class Cpar;
class Croot;
} // namespace ncl

namespace nrp
{
class DeviceListener;
class MeterHandler;
class MeterTargets;
class ZarnServer;
} // namespace nrp

class UdpConnection;

/*
    Who calls whom, on which thread, under which lock:
    - Every function here runs on the message thread: the engine start-up creates the link, the connection page
      probes, connects and disconnects, the models ask for descriptions, values and meters.
    - The link object's reader thread decodes channel 1 into the audio-engine tree; the tree's change thread calls
      the link's change sink; both write through the link's send lock (then the socket lock, never the other way).
    - The UDP receive thread posts every datagram to the message thread, where the server dispatches it.
*/

/** What the link is wired to; the ports and the bind address stay at their defaults outside tests. */
struct LinkSetup
{
    static constexpr int consolePort = 2222;

    /** The audio-engine root: decoder base and owner of change sink 1. */
    ncl::Croot* audioEngine = nullptr;
    /** The audio-engine meter setters the meter datagrams go to. */
    nrp::MeterTargets* meters = nullptr;
    /** "sync" and "status" of "_local.setup.network", written by the watchdog. */
    ncl::Cpar* networkSync = nullptr;
    ncl::Cpar* networkStatus = nullptr;
    /** The console's TCP port and the UDP port probes go to. */
    int tcpPort = consolePort;
    int discoveryPort = consolePort;
    /** The local address the UDP socket binds to; empty for every interface. */
    juce::String udpBindAddress;
};

/** Creates the server with its link object, the UDP connection (started on "255.255.255.255") and the meter
    handler. Called once at start-up; a second call changes nothing. */
void linkCreate(const LinkSetup& setup);

/** Disconnects and deletes the link objects (at exit, and between tests). */
void linkDestroy();

/** Connects to host at the console port within 500 ms, closing any current connection first. False when the
    console did not accept: nothing has been reported as connected then. */
bool linkConnect(const juce::String& host);

/** Re-applies the stored meter values once (offline marks when the editor is offline), closes the connection
    (reporting it lost unless already done) and stops the watchdog. */
void linkDisconnect();

/** True while a connection stands. */
bool linkIsConnected();

/** Asks the console for the description of node (D7 hash DE DD on channel 1) and flushes. */
void linkDescribeNode(ncl::Cnode* node);
/** Asks for the values of node's subtree (D7 hash DC) and flushes. */
void linkRequestNodeValues(ncl::Cnode* node);
/** Asks for the values of the whole tree (DA DC) and flushes. */
void linkRequestState();
/** Pushes the editor's state to the console; the last partial buffer leaves with the next flush. */
void linkPushState();
/** Announces the UDP port meters are to go to (D3, port high, port low, DE on channel 3) and flushes. */
void linkSendUdpPort();
/** Stores the address and, when it differs, restarts the UDP connection on it (a new local port). */
void linkSetBroadcastAddress(const char* address);
/** Sends the discovery probe "ZARN?" to address at the discovery port. */
void linkSendDiscovery(const char* address);
/** Sends the meter subscription with id 0 and starts the watchdog. */
void linkStartMeters();
/** Marks a meter wanted for the next subscription (groups 0..10; mode 1 see MeterHandler::want). */
void linkWantMeter(int group, int index, int mode);
/** The connection page registers itself here while it exists (null when it goes). */
void linkSetDeviceListener(nrp::DeviceListener* listener);

/** The link objects, null before linkCreate. */
nrp::ZarnServer* linkServer();
UdpConnection* linkUdpConnection();
nrp::MeterHandler* linkMeterHandler();
