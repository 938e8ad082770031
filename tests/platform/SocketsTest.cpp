// Tests of the platform socket layer's address helpers.
#include "platform/Sockets.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>

TEST(Sockets, AddressHelpers)
{
    EXPECT_EQ(platform::resolveIPv4("127.0.0.1"), "127.0.0.1");
    EXPECT_EQ(platform::resolveIPv4(""), "");

    // Never connected, so each call has to report failure through its return value: readFailed for
    // reading, -1 for writing and waiting, an empty text for the address.
    platform::TcpSocket unconnected;
    EXPECT_EQ(unconnected.read(nullptr, 0), platform::readFailed);
    EXPECT_EQ(unconnected.writeAll("x", 1), -1);
    EXPECT_EQ(unconnected.waitReadable(0), -1);
    EXPECT_EQ(unconnected.peerAddress(), "");
}
