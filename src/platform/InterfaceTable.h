// The host's table of IPv4 interfaces, which discovery turns into directed broadcast addresses.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform
{
/** One IPv4 interface: address and mask in host order (a.b.c.d is a << 24 | b << 16 | c << 8 | d). */
struct Ipv4Interface
{
    uint32_t address = 0;
    uint32_t mask = 0;
};

/** Fills the table and returns true, or returns false when the table cannot be read. */
using InterfaceTableReader = std::function<bool(std::vector<Ipv4Interface>& table)>;

/** Reads the table through the installed reader (the system's own until another is installed). */
bool readInterfaceTable(std::vector<Ipv4Interface>& table);

/** Installs the reader the table comes from; an empty one restores the system's (getifaddrs). */
void setInterfaceTableReader(InterfaceTableReader reader);

/** "a.b.c.d" of a host-order address. */
std::string dottedAddress(uint32_t address);

/**
    The directed broadcast address (address OR NOT mask) of every interface whose address is not 127.0.0.1, in
    table order. Empty when the table cannot be read.
*/
std::vector<std::string> directedBroadcastAddresses();
} // namespace platform
