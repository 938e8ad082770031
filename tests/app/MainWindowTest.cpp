// The main window opens at its default size with the product title.
#include "app/MainWindow.h"

#include <gtest/gtest.h>

TEST(MainWindow, OpensAtDefaultSizeWithTitle)
{
    juce::ScopedJuceInitialiser_GUI gui;
    MainWindow window("ZARN-Edit");
    window.setVisible(true);
    EXPECT_EQ(window.getName(), "ZARN-Edit");
    EXPECT_EQ(window.getWidth(), MainWindow::defaultWidth);
    EXPECT_GE(window.getHeight(), MainWindow::defaultHeight);
}
