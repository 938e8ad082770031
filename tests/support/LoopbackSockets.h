// The socket steps the console stand-ins on 127.0.0.1 share: the address, the bound port, a whole send.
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
} // namespace zarn::test
