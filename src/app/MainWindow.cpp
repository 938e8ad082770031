// The editor's main window.
#include "app/MainWindow.h"

MainWindow::MainWindow(const juce::String& title)
    : juce::DocumentWindow(title, juce::Colours::black, juce::DocumentWindow::allButtons)
{
    setUsingNativeTitleBar(true);
    setResizable(true, true);
    centreWithSize(defaultWidth, defaultHeight);
}

void MainWindow::closeButtonPressed()
{
    if (auto* app = juce::JUCEApplicationBase::getInstance())
        app->systemRequestedQuit();
}
