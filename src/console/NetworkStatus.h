// The connection status the setup node's "status" parameter holds, as the link, the start-up and the pages read it.
#pragma once

namespace console
{
/** The values of "_local" "setup" "network" "status". */
enum class NetworkStatus : int
{
    /** No console answers the search. */
    noConsole = 0,
    /** Consoles are listed and none is connected; the link watchdog also sets it when a connection is lost. */
    consolesListed = 1,
    connected = 2
};

constexpr int toInt(NetworkStatus status)
{
    return static_cast<int>(status);
}
} // namespace console
