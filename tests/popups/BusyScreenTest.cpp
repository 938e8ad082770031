// The busy screen: one counter shared by nested long actions, and the hourglass's place.
#include "popups/BusyScreen.h"

#include <gtest/gtest.h>

TEST(BusyScreen, NestedActionsKeepTheScreenUpUntilTheOuterEnd)
{
    juce::Component area;
    BusyScreen screen;
    area.addChildComponent(screen);
    busyScreen = &screen;

    endBusy(); // without a begin: nothing
    EXPECT_EQ(getBusyCount(), 0);
    EXPECT_FALSE(screen.isVisible());

    beginBusy();
    beginBusy();
    EXPECT_TRUE(screen.isVisible());
    endBusy();
    EXPECT_TRUE(screen.isVisible());
    endBusy();
    EXPECT_FALSE(screen.isVisible());
    EXPECT_EQ(getBusyCount(), 0);

    // Counting only leaves the screen as it is; the end is the same.
    beginBusy(BusyDisplay::countOnly);
    EXPECT_FALSE(screen.isVisible());
    EXPECT_EQ(getBusyCount(), 1);
    endBusy();
    EXPECT_EQ(getBusyCount(), 0);

    busyScreen = nullptr;
}

TEST(BusyScreen, TheHourglassSitsInTheMiddleAndIsClippedInASmallArea)
{
    EXPECT_EQ(BusyScreen::hourglassOrigin(1230, 440), juce::Point<int>(570, 140));
    EXPECT_EQ(BusyScreen::hourglassOrigin(90, 160), juce::Point<int>(0, 0));
    EXPECT_EQ(BusyScreen::hourglassOrigin(61, 101), juce::Point<int>(-15, -30));
}
