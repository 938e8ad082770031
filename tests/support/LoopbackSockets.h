// The socket steps the console stand-ins on 127.0.0.1 share: the address, the bound port, a whole send, and what the
// system still holds for a socket to read.
#pragma once

#include <cstdint>
#include <netinet/in.h>
#include <vector>

namespace zarn::test
{
/** 127.0.0.1 at port (0: any free port when bound). */
sockaddr_in loopbackAddress(int port);

/** The local port the socket is bound to. */
int localPort(int fd);

/** Sends every byte on a connected stream socket, in as many calls as it takes; false when the connection fails. */
bool sendAll(int fd, const std::vector<uint8_t>& bytes);

/** The bytes waiting to be read by the UDP socket bound to port, as the system lists them; -1 when none is. */
long unreadDatagramBytes(int port);

/** The bytes on their way between the TCP server at serverPort and its clients, in either direction, as the system
    lists them: sent but not yet taken, or taken but not yet read. 0 once every side has read what it was sent. */
long streamBytesInFlight(int serverPort);
} // namespace zarn::test
