// The editor's main window: a document window that asks the application to quit when closed.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class MainWindow final : public juce::DocumentWindow
{
public:
    static constexpr int defaultWidth = 1400;
    static constexpr int defaultHeight = 1000;

    explicit MainWindow(const juce::String& title);

    void closeButtonPressed() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MainWindow)
};
