// The firmware gate compares versions as numbers; the shown text and its kind.
#include "shell/ConsoleFirmware.h"

#include <gtest/gtest.h>

TEST(ConsoleFirmware, TheGateComparesMajorAndMinorAsNumbers)
{
    struct Case
    {
        const char* firmware;
        bool accepted;
    };
    // The lowest accepted version is 3.1. "3.10" passes because 10 is compared with 1 as a number,
    // and both parts must be there: "3" and "3." fail. The last row has a major number too large
    // for 32 bits, which must still count as high.
    const Case cases[] = {
        {"3.1.0", true},           {"3.10", true},   {"4.0", true},          {"10.0", true}, {"3.1", true},
        {"3.2.1-7-release", true}, {"3.0.9", false}, {"2.9", false},         {"", false},    {"3", false},
        {"v3.1", false},           {"3.", false},    {"99999999999.0", true}};
    for (const auto& c : cases)
        EXPECT_EQ(setup::isFirmwareAccepted(c.firmware), c.accepted) << c.firmware;
}

TEST(ConsoleFirmware, ShownTextAndKind)
{
    // Only the "-release" ending is cut, the build number stays.
    EXPECT_EQ(setup::shownFirmware("3.2.1-7-release"), "3.2.1-7");
    EXPECT_EQ(setup::shownFirmware("3.2.1-7"), "3.2.1-7");
    EXPECT_EQ(setup::shownFirmware("3.2.1"), "3.2.1");
    // The text holds both words, and dirty wins over release.
    EXPECT_EQ(setup::firmwareKind("3.2.1-7-dirty-release"), setup::FirmwareKind::dirty);
    EXPECT_EQ(setup::firmwareKind("3.2.1-7-release"), setup::FirmwareKind::release);
    EXPECT_EQ(setup::firmwareKind("3.2.1-7-beta"), setup::FirmwareKind::other);
}
