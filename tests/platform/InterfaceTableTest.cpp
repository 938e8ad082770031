// Tests of the interface table layer: directed broadcasts from a fixed table and from the system's.
#include "platform/InterfaceTable.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>

namespace
{
struct ScopedTable
{
    explicit ScopedTable(platform::InterfaceTableReader reader)
    {
        platform::setInterfaceTableReader(std::move(reader));
    }
    ~ScopedTable() { platform::setInterfaceTableReader({}); }
};
} // namespace

TEST(InterfaceTable, DirectedBroadcastsSkipTheLoopbackAndKeepTheTableOrder)
{
    const ScopedTable table(
        [](std::vector<platform::Ipv4Interface>& rows)
        {
            rows = {{0xc0a80114u, 0xffffff00u},
                    {0x7f000001u, 0xff000000u},
                    {0x0a000005u, 0xff000000u},
                    {0x7f000002u, 0xff000000u}};
            return true;
        });
    // 127.0.0.2 is not the address the rule leaves out, so it is probed like any other.
    EXPECT_EQ(platform::directedBroadcastAddresses(),
              (std::vector<std::string>{"192.168.1.255", "10.255.255.255", "127.255.255.255"}));
}

TEST(InterfaceTable, AnUnreadableTableGivesNoAddress)
{
    const ScopedTable table(
        [](std::vector<platform::Ipv4Interface>& rows)
        {
            rows = {{0x0a000005u, 0xff000000u}};
            return false;
        });
    EXPECT_TRUE(platform::directedBroadcastAddresses().empty());
}

TEST(InterfaceTable, TheSystemTableGivesDottedAddresses)
{
    for (const auto& address : platform::directedBroadcastAddresses())
    {
        in_addr parsed{};
        EXPECT_EQ(inet_pton(AF_INET, address.c_str(), &parsed), 1) << address;
        EXPECT_NE(address, "127.255.255.255");
    }
}
