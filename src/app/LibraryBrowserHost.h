// The library page until its window comes: the file browser over the working folder, and the alerts it prepares.
#pragma once

#include "popups/FileBrowser.h"

#include <juce_gui_basics/juce_gui_basics.h>

/**
    Does for the browser what the library window will: owns its FileList of 1000 entries, places the 548 x 372
    browser where the window has it, shows the working folder of "libhomedir" (creating it when missing) and shows
    the alert the browser prepared when it reports a failed create or rename. Message thread only.
*/
class LibraryBrowserHost : public juce::Component, public juce::MessageListener
{
public:
    static constexpr int browserWidth = 548;
    static constexpr int browserHeight = 372;

    struct Layout
    {
        enum Child : int
        {
            browser,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    LibraryBrowserHost();
    ~LibraryBrowserHost() override;

    FileBrowser& getBrowser() { return *browser; }
    FileList& getList() { return list; }
    juce::Component* childAt(int child, int n = 0);

    void paint(juce::Graphics& g) override;
    void resized() override;
    void handleMessage(const juce::Message& message) override;

private:
    FileList list{FileList::defaultCapacity};
    std::unique_ptr<FileBrowser> browser;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(LibraryBrowserHost)
};
