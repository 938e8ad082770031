// The host's IPv4 interface table over getifaddrs, replaceable by a fixed table in tests.
#include "platform/InterfaceTable.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <mutex>
#include <netinet/in.h>

namespace platform
{
namespace
{
// Turns the host's IPv4 interfaces into broadcast addresses. directedBroadcastAddresses asks
// readInterfaceTable for the rows, which come from the installed reader or, without one, from
// getifaddrs. The installed reader is shared state behind readerLock; addresses stay in host order
// until dottedAddress formats them.
constexpr uint32_t loopbackAddress = 0x7f000001u;

bool readSystemTable(std::vector<Ipv4Interface>& table)
{
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return false;
    for (auto* entry = list; entry != nullptr; entry = entry->ifa_next)
    {
        // getifaddrs may list an interface without an address or a mask, so the null tests must
        // come before the family is read.
        if (entry->ifa_addr == nullptr || entry->ifa_netmask == nullptr || entry->ifa_addr->sa_family != AF_INET)
            continue;
        Ipv4Interface row;
        row.address = ntohl(reinterpret_cast<sockaddr_in*>(entry->ifa_addr)->sin_addr.s_addr);
        row.mask = ntohl(reinterpret_cast<sockaddr_in*>(entry->ifa_netmask)->sin_addr.s_addr);
        table.push_back(row);
    }
    freeifaddrs(list);
    return true;
}

std::mutex readerLock;
InterfaceTableReader installedReader;
} // namespace

bool readInterfaceTable(std::vector<Ipv4Interface>& table)
{
    table.clear();
    InterfaceTableReader reader;
    {
        // The lock covers only the copy. The reader runs after its release, so a slow reader holds
        // up nobody and a reader may itself call setInterfaceTableReader without a deadlock.
        const std::lock_guard<std::mutex> lock(readerLock);
        reader = installedReader;
    }
    return reader ? reader(table) : readSystemTable(table);
}

void setInterfaceTableReader(InterfaceTableReader reader)
{
    const std::lock_guard<std::mutex> lock(readerLock);
    installedReader = std::move(reader);
}

std::string dottedAddress(uint32_t address)
{
    // The highest byte comes first: 0x7f000001 gives 127, 0, 0 and 1.
    return std::to_string(address >> 24) + "." + std::to_string((address >> 16) & 0xff) + "." +
           std::to_string((address >> 8) & 0xff) + "." + std::to_string(address & 0xff);
}

std::vector<std::string> directedBroadcastAddresses()
{
    std::vector<std::string> result;
    std::vector<Ipv4Interface> table;
    if (!readInterfaceTable(table))
        return result;
    // The inverted mask sets the host bits: with mask 0xffffff00 the last byte becomes 255. Two
    // interfaces on one network yield the same address twice.
    for (const auto& row : table)
        if (row.address != loopbackAddress)
            result.push_back(dottedAddress(row.address | ~row.mask));
    return result;
}
} // namespace platform
