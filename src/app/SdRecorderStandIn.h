// What the "SD RECORDER" window shows until the full recorder window arrives: SD card 1's tape machine, transport
// strip, time bar and marker bar, and the button that opens the SD card settings pop-up.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/Placement.h"
#include "gui_modules/TextLabel.h"
#include "recorder/BandControl.h"
#include "recorder/BandMaschine.h"
#include "recorder/MarkerBar.h"
#include "recorder/SdCardSettings.h"
#include "recorder/TimeBar.h"

#include <memory>

/**
    The content of floating-window slot 28, 1280 x 620, built once by the main component. SD card 1 (card index 0)
    stands where the full window puts its card field; the settings button writes popupSelect 11, which shows the
    pop-up, and the pop-up's own ways out write 0, which hides it. Message thread only.
*/
class SdRecorderStandIn : public juce::Component
{
public:
    static constexpr int width = 1280;
    static constexpr int height = 620;

    struct Layout
    {
        enum Child : int
        {
            title,
            machine,
            transport,
            timeBar,
            markerBar,
            settingsButton,
            settings,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    explicit SdRecorderStandIn(const SdRecorderNodes& nodes);
    ~SdRecorderStandIn() override;

    void paint(juce::Graphics& g) override;

    juce::Component* childAt(int child, int n = 0);
    BandMaschine& getMachine() { return *machine; }
    BandControl& getTransport() { return *transport; }
    TimeBar& getTimeBar() { return *timeBar; }
    MarkerBar& getMarkerBar() { return *markerBar; }
    gui_modules::IconButton& getSettingsButton() { return *settingsButton; }
    SdCardSettings& getSettings() { return *settings; }

private:
    void followPopup();

    const SdRecorderNodes nodes;
    std::unique_ptr<gui_modules::TextLabel> title;
    std::unique_ptr<BandMaschine> machine;
    std::unique_ptr<BandControl> transport;
    std::unique_ptr<TimeBar> timeBar;
    std::unique_ptr<MarkerBar> markerBar;
    std::unique_ptr<gui_modules::IconButton> settingsButton;
    std::unique_ptr<SdCardSettings> settings;
    // Last, so that it goes first.
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SdRecorderStandIn)
};
